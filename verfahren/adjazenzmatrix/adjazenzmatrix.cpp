// "Adjazenzmatrix": the adjacency matrix in the grid.
#include "verfahren/adjazenzmatrix/adjazenzmatrix.h"

namespace graphen {

Ergebnis AdjazenzmatrixErgebnis(const TGraph& G, const TMatrixZellen& Zellen) {
  Ergebnis E = MatrixErgebnis(G);
  E.Zellen = Zellen;
  const int n = G.AnzahlKnoten < 0 ? 0 : G.AnzahlKnoten;
  for (int r = 0; r <= n; ++r) {
    if (r > 0) E.Text += '\n';
    for (int c = 0; c <= n; ++c) {
      if (c > 0) E.Text += '\t';
      E.Text += Zellen[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
    }
  }
  return E;
}

}  // namespace graphen
