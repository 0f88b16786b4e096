// "Tiefensuche": depth-first by recursion.
#include <array>
#include <string_view>

#include "verfahren/durchlauf/durchlauf.h"

namespace graphen {

namespace {

template <class Melden>
struct Rekursion : Durchlauf<Melden> {
  using Durchlauf<Melden>::Durchlauf;
  using D = Durchlauf<Melden>;

  void Besuche(int a, int Rufer) {
    if constexpr (Melden::An) D::Aufrufe.Hinzu(a);
    D::Melden_(TEreignis{Ereignis::Aufruf, D::Nr(a), 0, 0, 0, 0}, a);
    for (int j = 1; j <= D::G.AnzahlKnoten; ++j) {
      if (D::Frei(a, j)) {
        D::Entdecke(a, j);
        if constexpr (Melden::An)
          D::Melden_(TEreignis{Ereignis::Entdeckt, D::Nr(a), D::Nr(j), D::KanteNr(a, j), 0, 0}, j);
        Besuche(j, a);
      }
    }
    if constexpr (Melden::An) D::Aufrufe.Weg();
    D::Melden_(TEreignis{Ereignis::Rueckkehr, D::Nr(a), D::Nr(Rufer), 0, 0, 0}, Rufer);
  }

  void Laufe() {
    for (int i = 1; i <= D::G.AnzahlKnoten; ++i) {
      if (!D::Markiert[static_cast<std::size_t>(i)]) {
        const std::uint8_t Art = D::Beginne(i);
        D::Melden_(TEreignis{Ereignis::Start, D::Nr(i), 0, 0, Art, 0}, i);
        Besuche(i, 0);
      }
    }
  }
};

constexpr std::array<std::string_view, 7> Pseudocode{
    "für jeden Knoten i = 1 … n:",
    "  wenn i nicht markiert ist: markiere i, Besuche(i)",
    "Besuche(a):",
    "  für jeden Knoten j = 1 … n:",
    "    wenn j nicht markiert ist und [a, j] nutzbar:",
    "      Schritt a→j, markiere j, Besuche(j)",
    "  zurück zum Aufrufer",
};

int Zeile(const TEreignis& E) {
  switch (E.Art) {
    case Ereignis::Start:
      return 1;
    case Ereignis::Aufruf:
      return 2;
    case Ereignis::Entdeckt:
      return 5;
    case Ereignis::Rueckkehr:
      return 6;
    default:
      return 0;
  }
}

std::string Satz(const TGraph& G, const TEreignis& E, const TZustand& /*Nachher*/) {
  const std::string A = Name(G, E.A);
  const std::string B = Name(G, E.B);
  switch (E.Art) {
    case Ereignis::Start:
      return StartSatz(G, E.A, E.Merkmal, ", die Tiefensuche beginnt bei " + A);
    case Ereignis::Aufruf:
      return "Besuche(" + A + "): die Nachbarn von " + A + " werden der Reihe nach angesehen.";
    case Ereignis::Entdeckt:
      return B + " wird über die Kante " + KanteMitGewicht(G, E.A, E.B, E.Kante) + " entdeckt und markiert.";
    case Ereignis::Rueckkehr:
      if (E.B == 0)
        return A + " hat keinen unmarkierten Nachbarn mehr: Besuche(" + A + ") endet, die äußere Schleife geht weiter.";
      return A + " hat keinen unmarkierten Nachbarn mehr: Besuche(" + A + ") endet, zurück zu " + B + ".";
    default:
      return {};
  }
}

}  // namespace

const TVerfahren& TiefensucheVerfahren() {
  static const TVerfahren V{Pseudocode, Zeile, Satz, ""};
  return V;
}

void TGraph::Tiefensuche(TKantenliste& Liste) const { Rekursion<OhneMelder>(*this, Liste).Laufe(); }

Ergebnis TiefensucheBefehl(const TGraph& G) {
  TKantenliste Liste;
  Rekursion<OhneMelder> D(G, Liste);
  D.Laufe();
  return D.Auswerten();
}

void TiefensucheProtokoll(const TGraph& G, TMelder& Empfaenger) {
  TKantenliste Liste;
  Rekursion<MitMelder>(G, Liste, MitMelder{Empfaenger}).Laufe();
}

}  // namespace graphen
