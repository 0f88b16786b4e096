// "Adjazenzliste": each node with the nodes the matrix joins it to.
#include "verfahren/adjazenzliste/adjazenzliste.h"

#include "graph/ansicht.h"
#include "graph/textform.h"

namespace graphen {

Ergebnis AdjazenzlisteBefehl(const TGraph& G) {
  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  Ergebnis E = MatrixErgebnis(G);
  for (int i = 1; i <= G.AnzahlKnoten; ++i) {
    if (i > 1) E.Text += '\n';
    E.Text += Name(G, i);
    E.Text += ':';
    bool Erster = true;
    for (int j = 1; j <= G.AnzahlKnoten; ++j) {
      if (j == i || M[i][j] == Unendlich) continue;
      if (!Erster) E.Text += ',';
      Erster = false;
      E.Text += ' ';
      E.Text += Name(G, j);
      E.Text += '(' + IntToStr(M[i][j]) + ')';
    }
  }
  return E;
}

}  // namespace graphen
