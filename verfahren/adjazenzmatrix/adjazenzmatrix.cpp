// "Adjazenzmatrix": the adjacency matrix in the grid.
#include "graph/ergebnis.h"
#include "graph/graph.h"

namespace graphen {

/// The grid's cells, and as text its rows 0 to the node count, the cells of
/// a row separated by a TAB.
Ergebnis AdjazenzmatrixBefehl(const TGraph& G) {
  Ergebnis E = MatrixErgebnis(G);
  E.Zellen = MatrixZellen(G);
  const int n = G.AnzahlKnoten < 0 ? 0 : G.AnzahlKnoten;
  for (int r = 0; r <= n; ++r) {
    if (r > 0) E.Text += '\n';
    for (int c = 0; c <= n; ++c) {
      if (c > 0) E.Text += '\t';
      E.Text += (*E.Zellen)[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
    }
  }
  return E;
}

}  // namespace graphen
