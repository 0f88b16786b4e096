#include "graph.h"

namespace graphen {

TGraph::TGraph() { Knoten.Werte.fill(' '); }

void TGraph::BildeAdjazenzmatrix(TAdjazenzmatrix& M) const {
  for (int i = 1; i <= MaxKnoten; ++i) {
    for (int j = 1; j <= MaxKnoten; ++j) {
      M[i][j] = i == j ? 0 : Unendlich;
      for (int k = 1; k <= AnzahlKanten; ++k) {
        const TKante& K = Kanten[k];
        if ((Knoten[i] == K.Von && Knoten[j] == K.Nach) || (Knoten[i] == K.Nach && Knoten[j] == K.Von))
          M[i][j] = K.Gewicht;
      }
    }
  }
}

}  // namespace graphen
