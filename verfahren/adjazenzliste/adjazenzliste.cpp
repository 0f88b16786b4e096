// "Adjazenzliste": each node with the nodes the matrix joins it to.
#include "verfahren/adjazenzliste/adjazenzliste.h"

#include "graph/ansicht.h"
#include "graph/textform.h"

#include <algorithm>
#include <string>

namespace graphen {

// Writes the adjacency matrix as text, one line per node in node order, and checks such a text
// against a matrix built again from the same graph. Both sides use the same rule for a neighbour:
// an entry off the diagonal that is not Unendlich.
Ergebnis AdjazenzlisteBefehl(const TGraph& G) {
  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  Ergebnis E = MatrixErgebnis(G);
  for (int i = 1; i <= G.AnzahlKnoten; ++i) {
    // The break goes before a line, not after it, so the text has no trailing newline.
    if (i > 1) E.Text += '\n';
    ZeichenAnhaengen(E.Text, G.Knoten[i]);
    E.Text += ':';
    bool Erster = true;
    for (int j = 1; j <= G.AnzahlKnoten; ++j) {
      if (j == i || M[i][j] == Unendlich) continue;
      if (!Erster) E.Text += ',';
      Erster = false;
      E.Text += ' ';
      ZeichenAnhaengen(E.Text, G.Knoten[j]);
      E.Text += '(' + IntToStr(M[i][j]) + ')';
    }
  }
  return E;
}

void PruefeAdjazenzliste(const TGraph& G, const Ergebnis& E, TPruefung& P) {
  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  std::size_t Anfang = 0;
  for (int i = 1; i <= G.AnzahlKnoten; ++i) {
    const std::size_t Ende = std::min(E.Text.find('\n', Anfang), E.Text.size());
    const std::string Zeile = E.Text.substr(Anfang, Ende - Anfang);
    if (!GRAPHEN_PRUEFE(P, Zeile.starts_with(Name(G, i) + ":"))) return;
    for (int j = 1; j <= G.AnzahlKnoten; ++j)
      if (j != i && M[i][j] != Unendlich) {
        std::string Nachbar(" ");
        Nachbar.append(Name(G, j)).append("(").append(IntToStr(M[i][j])).append(")");
        GRAPHEN_PRUEFE(P, Zeile.find(Nachbar) != std::string::npos);
      }
    Anfang = Ende + 1;
  }
  // After the last line Anfang is one past the size; a surplus line would leave it smaller.
  // Without nodes it stays 0, so the text must be empty.
  GRAPHEN_PRUEFE(P, Anfang >= E.Text.size());
}

}  // namespace graphen
