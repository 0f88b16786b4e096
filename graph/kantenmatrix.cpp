#include "kantenmatrix.h"

namespace graphen {

TKantenmatrix Kantenmatrix(const TGraph& G) {
  TKantenmatrix K;
  G.BildeAdjazenzmatrix(K.Gewicht);
  // The same loops as BildeAdjazenzmatrix, so that the edge recorded for an
  // entry is the one whose weight it holds: LetzteKante of the two nodes'
  // characters, for all pairs at once (asking LetzteKante pair by pair
  // takes three times as long on ten nodes).
  for (int k = 1; k <= G.AnzahlKanten; ++k)
    for (int i = 1; i <= MaxKnoten; ++i) {
      if (G.Knoten[i] != G.Kanten[k].Von) continue;
      for (int j = 1; j <= MaxKnoten; ++j) {
        if (G.Knoten[j] != G.Kanten[k].Nach) continue;
        K.Kante[i][j] = k;
        K.Kante[j][i] = k;
      }
    }
  return K;
}

}  // namespace graphen
