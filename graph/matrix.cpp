// The adjacency matrix, the rule of which edge it holds between two nodes,
// and the cells of the grid that shows it.
#include <algorithm>

#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "graph/textform.h"
#include "graph/zeichensatz.h"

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
    Z[C][0] = Zeichen(G.Knoten[c]);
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

std::string ZellenText(const TMatrixZellen& Zellen, int Knoten) {
  std::string Text;
  const auto n = static_cast<std::size_t>(std::clamp(Knoten, 0, MaxKnoten));
  for (std::size_t r = 0; r <= n; ++r) {
    if (r > 0) Text += '\n';
    for (std::size_t c = 0; c <= n; ++c) {
      if (c > 0) Text += '\t';
      Text += Zellen[c][r];
    }
  }
  return Text;
}

}  // namespace graphen
