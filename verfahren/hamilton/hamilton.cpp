// "Hamilton": the exhaustive search from node 1 for a Hamiltonian cycle;
// it delivers the last round trip it meets.
#include <array>
#include <string_view>

#include "verfahren/rundsuche/rundsuche.h"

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

constexpr std::array<std::string_view, 9> Pseudocode{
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

int Zeile(const TEreignis& E) {
  switch (E.Art) {
    case Ereignis::Anfang:
      return 1;
    case Ereignis::Vor:
      return 6;
    case Ereignis::Zurueck:
      return 7;
    case Ereignis::Gefunden:
      return 3;
    default:
      return 0;
  }
}

std::string Satz(const TGraph& G, const TEreignis& E, const TZustand& Z) {
  if (E.Art != Ereignis::Gefunden) return RundreiseSatz(G, E, Z);
  return "Rundreise gefunden: " + RundreiseText(G, Z.Pfad) + ", Länge " + std::to_string(E.Wert) +
         (Z.Rundreisen == 1 ? "; sie ist die erste." : "; sie ersetzt die zuletzt gefundene.");
}

void Anwenden(const TGraph& /*G*/, const TEreignis& E, TZustand& Z) { RundreiseAnwenden(E, Z, false); }

}  // namespace

const TVerfahren& HamiltonVerfahren() {
  static const TVerfahren V{Pseudocode, Zeile, Satz, "", Anwenden};
  return V;
}

void TGraph::Hamiltonkreis(TKantenliste& Liste) const {
  Absteigend S(*this);
  (void)S.SucheKreis(1);
  S.Liefere(Liste);
}

Ergebnis HamiltonBefehl(const TGraph& G) {
  Absteigend S(G);
  (void)S.SucheKreis(1);
  return S.Auswerten("Es gibt keinen Hamiltonkreis");
}

void HamiltonProtokoll(const TGraph& G, TMelder& Empfaenger) {
  Vollsuche<false, MitEreignisMelder> S(G, MitEreignisMelder{Empfaenger});
  S.Laufe();
}

}  // namespace graphen
