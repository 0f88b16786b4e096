// The adjacency matrix, the rule of which edge it holds between two nodes,
// and "Adjazenzmatrix", which shows it in the grid.
#include "ergebnis.h"
#include "graph.h"
#include "textform.h"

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

int LetzteKante(const TGraph& G, char a, char b) {
  for (int k = G.AnzahlKanten; k >= 1; --k) {
    const TKante& K = G.Kanten[k];
    if ((K.Von == a && K.Nach == b) || (K.Von == b && K.Nach == a)) return k;
  }
  return 0;
}

TMatrixZellen MatrixZellen(const TGraph& G) {
  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  TMatrixZellen Z;  // no {}: clang 14 crashes on value-initialising this array of strings
  for (int c = 1; c <= MaxKnoten; ++c) {
    const auto C = static_cast<std::size_t>(c);
    Z[C][0] = std::string(1, G.Knoten[c]);
    Z[0][C] = Z[C][0];
    for (int r = 1; r <= MaxKnoten; ++r) {
      auto& Zelle = Z[C][static_cast<std::size_t>(r)];
      if (c > G.AnzahlKnoten || r > G.AnzahlKnoten)
        Zelle.clear();
      else
        Zelle = M[c][r] == Unendlich ? "---" : IntToStr(M[c][r]);
    }
  }
  return Z;
}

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
