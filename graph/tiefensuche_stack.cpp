// "Tiefensuche mit Stack": depth-first with a TStack.
#include "adt/adt.h"
#include "durchlauf.h"

namespace graphen {

namespace {

void Laufe(Durchlauf& D) { D.MitBehaelter<adt::TStack>(&adt::TStack::Push, &adt::TStack::Top, &adt::TStack::Pop); }

}  // namespace

void TGraph::TiefensucheMitStack(TKantenliste& Liste) const {
  Durchlauf D(*this, Liste);
  Laufe(D);
}

Ergebnis TiefensucheMitStackBefehl(const TGraph& G) {
  TKantenliste Liste;
  Durchlauf D(G, Liste);
  Laufe(D);
  return D.Auswerten();
}

}  // namespace graphen
