#include "graph.h"

namespace graphen {

TGraph::TGraph() { Knoten.Werte.fill(' '); }

void TGraph::BildeAdjazenzmatrix(TAdjazenzmatrix& M) const {
  for (int i = 1; i <= MaxKnoten; ++i)
    for (int j = 1; j <= MaxKnoten; ++j) M[i][j] = i == j ? 0 : Unendlich;
  // Edge by edge in list order, so the last edge between two nodes decides,
  // in either orientation.
  for (int k = 1; k <= AnzahlKanten; ++k) {
    const TKante& K = Kanten[k];
    for (int i = 1; i <= MaxKnoten; ++i) {
      if (Knoten[i] != K.Von) continue;
      for (int j = 1; j <= MaxKnoten; ++j) {
        if (Knoten[j] != K.Nach) continue;
        M[i][j] = K.Gewicht;
        M[j][i] = K.Gewicht;
      }
    }
  }
}

}  // namespace graphen
