// "Breitensuche mit Queue": breadth-first with a TQueue.
#include <array>
#include <string_view>

#include "adt/adt.h"
#include "verfahren/durchlauf/durchlauf.h"

namespace graphen {

namespace {

template <class Melden>
void Laufe(Durchlauf<Melden>& D) {
  D.template MitBehaelter<adt::TQueue>(&adt::TQueue::Enqueue, &adt::TQueue::Front, &adt::TQueue::Dequeue,
                                       Ereignis::Enqueue, Ereignis::Dequeue);
}

constexpr std::array<std::string_view, 7> Pseudocode{
    "für jeden Knoten i = 1 … n:",
    "  wenn i nicht markiert ist: markiere i, Enqueue(i)",
    "  solange die Schlange nicht leer ist:",
    "    a := Front",
    "    j := der kleinste unmarkierte Nachbar von a mit nutzbarer Kante",
    "    wenn es j gibt: Enqueue(j), Schritt a→j, markiere j",
    "    sonst: Dequeue",
};

int Zeile(const TEreignis& E) {
  if (E.Art == Ereignis::Enqueue) return E.Merkmal != 0 ? 1 : 5;
  return 6;
}

std::string Satz(const TGraph& G, const TEreignis& E, const TZustand& /*Nachher*/) {
  const std::string A = Name(G, E.A);
  if (E.Art == Ereignis::Dequeue) return A + " hat keinen unmarkierten Nachbarn mehr und verlässt die Schlange.";
  if (E.Merkmal != 0) return StartSatz(G, E.A, E.Merkmal, " und in die Schlange gestellt");
  return A + " wird über die Kante " + KanteMitGewicht(G, E.B, E.A, E.Kante) +
         " entdeckt und hinten in die Schlange gestellt.";
}

}  // namespace

const TVerfahren& BreitensucheVerfahren() {
  static const TVerfahren V{Pseudocode, Zeile, Satz, "Schlange"};
  return V;
}

void TGraph::BreitensucheMitQueue(TKantenliste& Liste) const {
  Durchlauf<> D(*this, Liste);
  Laufe(D);
}

Ergebnis BreitensucheBefehl(const TGraph& G) {
  TKantenliste Liste;
  Durchlauf<> D(G, Liste);
  Laufe(D);
  return D.Auswerten();
}

void BreitensucheProtokoll(const TGraph& G, TMelder& Empfaenger) {
  TKantenliste Liste;
  Durchlauf<MitMelder> D(G, Liste, MitMelder{Empfaenger});
  Laufe(D);
}

}  // namespace graphen
