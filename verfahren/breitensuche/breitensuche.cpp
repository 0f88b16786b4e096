// "Breitensuche mit Queue": breadth-first with a TQueue.
#include "verfahren/breitensuche/breitensuche.h"

#include <array>

#include "adt/adt.h"

namespace graphen {

namespace {

template <class Melden>
using Schlangenlauf =
    MitBehaelter<Melden, adt::TQueue, &adt::TQueue::Enqueue, &adt::TQueue::Front, &adt::TQueue::Dequeue>;

constexpr std::array<std::string_view, 7> Code{
    "für jeden Knoten i = 1 … n:",
    "  wenn i nicht markiert ist: markiere i, Enqueue(i)",
    "  solange die Schlange nicht leer ist:",
    "    a := Front",
    "    j := der kleinste unmarkierte Nachbar von a mit nutzbarer Kante",
    "    wenn es j gibt: Enqueue(j), Schritt a→j, markiere j",
    "    sonst: Dequeue",
};

}  // namespace

TDurchlauf BreitensucheMitQueue(const TGraph& G) {
  Schlangenlauf<OhneMelder> D(G, {});
  D.Laufe();
  return D.Gefunden;
}

void TGraph::BreitensucheMitQueue(TKantenliste& Liste) const {
  DurchlaufListe(*this, graphen::BreitensucheMitQueue(*this), Liste);
}

std::span<const std::string_view> TSchlangeSchritte::Pseudocode() { return Code; }

int TSchlangeSchritte::Zeile(const Schritt& S) {
  switch (S.Was) {
    case Schritt::Art::Start:
      return 1;
    case Schritt::Art::Entdeckt:
      return 5;
    default:
      return 6;
  }
}

std::string TSchlangeSchritte::Satz(const TGraph& G, const Schritt& S, const Zustand& /*Nachher*/) {
  const std::string A = Name(G, S.Knoten);
  switch (S.Was) {
    case Schritt::Art::Heraus:
      return A + " hat keinen unmarkierten Nachbarn mehr und verlässt die Schlange.";
    case Schritt::Art::Start:
      return StartSatz(G, S.Knoten, S.NeuesStueck, " und in die Schlange gestellt");
    default:
      return A + " wird über die Kante " + KanteMitGewicht(G, S.Von, S.Knoten, S.Kante) +
             " entdeckt und hinten in die Schlange gestellt.";
  }
}

TAnsicht TSchlangeSchritte::Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z) {
  return BehaelterAnsicht(G, Letzter, Z, "Schlange (vorne zuerst)", false);
}

void TSchlangeSchritte::Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E) {
  Schlangenlauf<MitMelder<Schritt, Zustand>>(G, {E}).Laufe();
}

}  // namespace graphen
