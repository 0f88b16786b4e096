// "Breitensuche mit Queue": breadth-first with a TQueue.
#include "verfahren/breitensuche/breitensuche.h"

#include <array>

#include "adt/adt.h"

namespace graphen {

namespace {

// Runs the breadth-first search by giving the queue's Enqueue, Front and Dequeue to the shared
// loop of MitBehaelter. The plain search uses it without reports and takes what it found; the
// protocol runs the same loop with a reporter. Code line, sentence and view come from the shared
// Behaelter functions, which get the queue's wording from here.
template <class Melden>
using Schlangenlauf =
    MitBehaelter<Melden, adt::TQueue, &adt::TQueue::Enqueue, &adt::TQueue::Front, &adt::TQueue::Dequeue>;

// BehaelterCodezeile gives a position in this list, so the order of the lines must match it.
constexpr std::array<std::string_view, 7> Code{
    "für jeden Knoten i = 1 … n:",
    "  wenn i nicht markiert ist: markiere i, Enqueue(i)",
    "  solange die Schlange nicht leer ist:",
    "    a := Front",
    "    j := der kleinste unmarkierte Nachbar von a mit nutzbarer Kante",
    "    wenn es j gibt: Enqueue(j), Schritt a→j, markiere j",
    "    sonst: Dequeue",
};

constexpr TBehaelterWorte Worte{" und in die Schlange gestellt", " entdeckt und hinten in die Schlange gestellt.",
                                " hat keinen unmarkierten Nachbarn mehr und verlässt die Schlange."};

}  // namespace

TDurchlauf BreitensucheMitQueue(const TGraph& G) {
  Schlangenlauf<OhneMelder> D(G, {});
  D.Laufe();
  return D.Gefunden;
}

void TGraph::BreitensucheMitQueue(TKantenliste& Liste) const {
  // The qualification is needed: inside this member the bare name would find the member itself.
  DurchlaufListe(*this, graphen::BreitensucheMitQueue(*this), Liste);
}

std::span<const std::string_view> TSchlangeSchritte::Pseudocode() { return Code; }

int TSchlangeSchritte::Zeile(const Schritt& S) { return BehaelterCodezeile(S); }

std::string TSchlangeSchritte::Satz(const TGraph& G, const Schritt& S, const Zustand& /*Nachher*/) {
  return BehaelterSatz(G, S, Worte);
}

TAnsicht TSchlangeSchritte::Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z) {
  return BehaelterAnsicht(G, Letzter, Z, "Schlange (vorne zuerst)", false);
}

void TSchlangeSchritte::Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E) {
  Schlangenlauf<MitMelder<Schritt, Zustand>>(G, {E}).Laufe();
}

}  // namespace graphen
