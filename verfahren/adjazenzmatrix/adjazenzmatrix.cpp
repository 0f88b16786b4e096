// "Adjazenzmatrix": the adjacency matrix in the grid.
#include "verfahren/adjazenzmatrix/adjazenzmatrix.h"

#include "graph/textform.h"
#include "graph/zeichensatz.h"

namespace graphen {

// Puts the finished grid of cells into a result together with its text form, and checks both
// against a matrix built again from the graph. The check compares the cells first and then
// rebuilds the text from them.
Ergebnis AdjazenzmatrixErgebnis(const TGraph& G, const TMatrixZellen& Zellen) {
  Ergebnis E = MatrixErgebnis(G);
  E.Zellen = Zellen;
  E.Text = ZellenText(Zellen, G.AnzahlKnoten);
  return E;
}

void PruefeAdjazenzmatrix(const TGraph& G, const Ergebnis& E, TPruefung& P) {
  if (!GRAPHEN_PRUEFE(P, E.Zellen.has_value())) return;
  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  const int n = std::max(G.AnzahlKnoten, 0);
  const TMatrixZellen& Z = *E.Zellen;
  GRAPHEN_PRUEFE(P, Z[0][0].empty());
  for (std::size_t c = 1; c <= MaxKnoten; ++c) {
    GRAPHEN_PRUEFE(P, Z[c][0] == Zeichen(G.Knoten[static_cast<int>(c)]) && Z[0][c] == Z[c][0]);
    for (std::size_t r = 1; r <= MaxKnoten; ++r) {
      const auto i = static_cast<int>(c), j = static_cast<int>(r);
      if (i > n || j > n)
        GRAPHEN_PRUEFE(P, Z[c][r].empty());
      else
        GRAPHEN_PRUEFE(P, Z[c][r] == (M[i][j] == Unendlich ? "---" : IntToStr(M[i][j])) && Z[c][r] == Z[r][c]);
    }
  }
  std::string Text;
  // The first index of Z is the column, so the row runs outside. A newline opens each row but row
  // 0, a TAB each cell after the first.
  for (std::size_t r = 0; r <= static_cast<std::size_t>(n); ++r)
    for (std::size_t c = 0; c <= static_cast<std::size_t>(n); ++c) Text += (c > 0 ? "\t" : r > 0 ? "\n" : "") + Z[c][r];
  GRAPHEN_PRUEFE(P, E.Text == Text);
}

}  // namespace graphen
