// "Tiefensuche mit Stack": depth-first with a TStack.
#include <array>
#include <string_view>

#include "adt/adt.h"
#include "verfahren/durchlauf/durchlauf.h"

namespace graphen {

namespace {

template <class Melden>
void Laufe(Durchlauf<Melden>& D) {
  D.template MitBehaelter<adt::TStack>(&adt::TStack::Push, &adt::TStack::Top, &adt::TStack::Pop, Ereignis::Push,
                                       Ereignis::Pop);
}

constexpr std::array<std::string_view, 7> Pseudocode{
    "für jeden Knoten i = 1 … n:",
    "  wenn i nicht markiert ist: markiere i, Push(i)",
    "  solange der Stapel nicht leer ist:",
    "    a := Top",
    "    j := der kleinste unmarkierte Nachbar von a mit nutzbarer Kante",
    "    wenn es j gibt: Push(j), Schritt a→j, markiere j",
    "    sonst: Pop",
};

int Zeile(const TEreignis& E) {
  if (E.Art == Ereignis::Push) return E.Merkmal != 0 ? 1 : 5;
  return 6;
}

std::string Satz(const TGraph& G, const TEreignis& E, const TZustand& /*Nachher*/) {
  const std::string A = Name(G, E.A);
  if (E.Art == Ereignis::Pop) return A + " hat keinen unmarkierten Nachbarn mehr und wird vom Stapel genommen.";
  if (E.Merkmal != 0) return StartSatz(G, E.A, E.Merkmal, " und auf den Stapel gelegt");
  return A + " wird über die Kante " + KanteMitGewicht(G, E.B, E.A, E.Kante) + " entdeckt und auf den Stapel gelegt.";
}

}  // namespace

const TVerfahren& TiefensucheMitStackVerfahren() {
  static const TVerfahren V{Pseudocode, Zeile, Satz, "Stapel"};
  return V;
}

void TGraph::TiefensucheMitStack(TKantenliste& Liste) const {
  Durchlauf<> D(*this, Liste);
  Laufe(D);
}

Ergebnis TiefensucheMitStackBefehl(const TGraph& G) {
  TKantenliste Liste;
  Durchlauf<> D(G, Liste);
  Laufe(D);
  return D.Auswerten();
}

void TiefensucheMitStackProtokoll(const TGraph& G, TMelder& Empfaenger) {
  TKantenliste Liste;
  Durchlauf<MitMelder> D(G, Liste, MitMelder{Empfaenger});
  Laufe(D);
}

}  // namespace graphen
