// "Tiefensuche": depth-first by recursion.
#include "durchlauf.h"

namespace graphen {

namespace {

// Tries neighbours in ascending number, following each one to its end before the next.
struct Rekursion : Durchlauf {
  using Durchlauf::Durchlauf;

  void Besuche(int a) {
    for (int j = 1; j <= G.AnzahlKnoten; ++j) {
      // Asked afresh for each j, since the deeper calls may have marked nodes that were free when
      // this loop began.
      if (Frei(a, j)) {
        Entdecke(a, j);
        Besuche(j);
      }
    }
  }

  void Laufe() {
    for (int i = 1; i <= G.AnzahlKnoten; ++i) {
      // Nodes that earlier trees did not reach start their own.
      if (!Markiert[static_cast<std::size_t>(i)]) {
        Beginne(i);
        Besuche(i);
      }
    }
  }
};

}  // namespace

void TGraph::Tiefensuche(TKantenliste& Liste) const { Rekursion(*this, Liste).Laufe(); }

Ergebnis TiefensucheBefehl(const TGraph& G) {
  TKantenliste Liste;
  Rekursion D(G, Liste);
  D.Laufe();
  return D.Auswerten();
}

}  // namespace graphen
