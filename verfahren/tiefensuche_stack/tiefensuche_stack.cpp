// "Tiefensuche mit Stack": depth-first with a TStack.
#include "verfahren/tiefensuche_stack/tiefensuche_stack.h"

#include <array>

#include "adt/adt.h"
#include "verfahren/tiefensuche/tiefensuche.h"

namespace graphen {

namespace {

// The alias fixes how MitBehaelter works its container: new nodes go in by Push, the current one
// is read by Top and leaves by Pop. Melden stays open, so the silent run and the step protocol
// share one walk and cannot drift apart in order.
template <class Melden>
using Stapellauf = MitBehaelter<Melden, adt::TStack, &adt::TStack::Push, &adt::TStack::Top, &adt::TStack::Pop>;

constexpr std::array<std::string_view, 7> Code{
    "für jeden Knoten i = 1 … n:",
    "  wenn i nicht markiert ist: markiere i, Push(i)",
    "  solange der Stapel nicht leer ist:",
    "    a := Top",
    "    j := der kleinste unmarkierte Nachbar von a mit nutzbarer Kante",
    "    wenn es j gibt: Push(j), Schritt a→j, markiere j",
    "    sonst: Pop",
};

constexpr TBehaelterWorte Worte{" und auf den Stapel gelegt", " entdeckt und auf den Stapel gelegt.",
                                " hat keinen unmarkierten Nachbarn mehr und wird vom Stapel genommen."};

}  // namespace

TDurchlauf TiefensucheMitStack(const TGraph& G) {
  Stapellauf<OhneMelder> D(G, {});
  D.Laufe();
  return D.Gefunden;
}

// The graphen:: is needed: inside the member the plain name would find the member itself, not the
// free function that does the search.
void TGraph::TiefensucheMitStack(TKantenliste& Liste) const {
  DurchlaufListe(*this, graphen::TiefensucheMitStack(*this), Liste);
}

// Vectors compare element by element, so the recursive search must agree in order as well as in
// content. Changing which neighbour either search takes first makes this fail.
void PruefeTiefensucheMitStack(const TGraph& G, const Ergebnis& E, TPruefung& P) {
  PruefeDurchlauf(G, E, P);
  const Ergebnis Rekursiv = DurchlaufErgebnis(G, Tiefensuche(G));
  GRAPHEN_PRUEFE(P, E.Schritte == Rekursiv.Schritte && E.Neuanfaenge == Rekursiv.Neuanfaenge);
}

std::span<const std::string_view> TStapelSchritte::Pseudocode() { return Code; }

int TStapelSchritte::Zeile(const Schritt& S) { return BehaelterCodezeile(S); }

std::string TStapelSchritte::Satz(const TGraph& G, const Schritt& S, const Zustand& /*Nachher*/) {
  return BehaelterSatz(G, S, Worte);
}

TAnsicht TStapelSchritte::Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z) {
  return BehaelterAnsicht(G, Letzter, Z, "Stapel (oben zuerst)", true);
}

void TStapelSchritte::Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E) {
  // MitMelder wraps E, so the walk reports its steps there; its result is not read.
  Stapellauf<MitMelder<Schritt, Zustand>>(G, {E}).Laufe();
}

}  // namespace graphen
