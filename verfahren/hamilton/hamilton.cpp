// "Hamilton": the exhaustive search from node 1 for a Hamiltonian cycle;
// it delivers the last round trip it meets.
#include "verfahren/hamilton/hamilton.h"

#include <array>

namespace graphen {

namespace {

/// The round trip the search meets last, with the neighbours tried in
/// ascending order, is the one it meets first with them tried in descending
/// order: this search stops there.
struct Absteigend : Rundsuche {
  using Rundsuche::Rundsuche;

  /// True once a round trip is found.
  bool SucheKreis(int a) {
    Markiere(a);
    bool Gefunden = false;
    if (AlleMarkiert()) {
      if (IstNutzbar(M[a][1])) {
        Merke();
        Gefunden = true;
      }
    } else {
      const bool Letzter = AnzahlMarkiert + 1 == Ziel;
      for (unsigned Rest = Frei(a); Rest != 0 && !Gefunden;) {
        const int j = std::bit_width(Rest) - 1;  // descending node numbers
        Rest &= ~(1U << static_cast<unsigned>(j));
        Weg[static_cast<std::size_t>(++Tiefe)] = j;
        // The step into the last node, done here: that node would only
        // test its closing entry and return.
        if (!Letzter) {
          Gefunden = SucheKreis(j);
        } else if (IstNutzbar(M[j][1])) {
          Merke();
          Gefunden = true;
        }
        --Tiefe;
      }
    }
    Entmarkiere(a);
    return Gefunden;
  }
};

constexpr std::array<std::string_view, 9> Code{
    "SucheKreis(a):",
    "  markiere a",
    "  wenn alle Knoten markiert sind:",
    "    wenn [a, 1] nutzbar ist: Rundreise gefunden, sie ersetzt die vorige",
    "  sonst für jeden Knoten j = 1 … n:",
    "    wenn [a, j] nutzbar ist und j nicht markiert:",
    "      hänge den Schritt a→j an, SucheKreis(j)",
    "      entferne den Schritt a→j wieder",
    "  hebe die Markierung von a auf",
};

}  // namespace

TRundreise Hamiltonkreis(const TGraph& G) {
  Absteigend S(G);
  (void)S.SucheKreis(1);
  return S.Bester;
}

void TGraph::Hamiltonkreis(TKantenliste& Liste) const { RundreiseListe(*this, graphen::Hamiltonkreis(*this), Liste); }

Ergebnis HamiltonErgebnis(const TGraph& G, const TRundreise& R) {
  return RundreiseErgebnis(G, R, "Es gibt keinen Hamiltonkreis");
}

void PruefeHamilton(const TGraph& G, const Ergebnis& E, TPruefung& P) { PruefeRundreise(G, E, false, P); }

std::span<const std::string_view> THamiltonSchritte::Pseudocode() { return Code; }

int THamiltonSchritte::Zeile(const Schritt& S) {
  switch (S.Was) {
    case Schritt::Art::Anfang:
      return 1;
    case Schritt::Art::Vor:
      return 6;
    case Schritt::Art::Zurueck:
      return 7;
    case Schritt::Art::Gefunden:
      return 3;
    default:
      return 0;
  }
}

std::string THamiltonSchritte::Satz(const TGraph& G, const Schritt& S, const Zustand& Z) {
  if (S.Was != Schritt::Art::Gefunden) return RundreiseSatz(G, S, Z);
  return "Rundreise gefunden: " + RundreiseText(G, Z.Pfad) + ", Länge " + std::to_string(S.Laenge) +
         (Z.Rundreisen == 1 ? "; sie ist die erste." : "; sie ersetzt die zuletzt gefundene.");
}

TAnsicht THamiltonSchritte::Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z) {
  return RundreiseAnsicht(G, Letzter, Z, false);
}

void THamiltonSchritte::Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E) {
  Vollsuche<false, MitMelder<Schritt, Zustand>>(G, {E}).Laufe();
}

void THamiltonSchritte::Anwenden(const TGraph& /*G*/, const Schritt& S, Zustand& Z) { RundreiseAnwenden(S, Z, false); }

THamiltonRichter::THamiltonRichter(const TGraph& G, TReihenfolge R)
    : TRundreiseRichter(G, R, false, Hamiltonkreis(G), "Es gibt keinen Hamiltonkreis") {}

}  // namespace graphen
