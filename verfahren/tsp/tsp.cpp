// "TSP": the exhaustive search from node 1 for the shortest round trip; it
// delivers the first round trip of least length.
#include <array>
#include <string_view>

#include "verfahren/rundsuche/rundsuche.h"

namespace graphen {

namespace {

struct Kuerzeste : Rundsuche {
  using Rundsuche::Rundsuche;

  /// The first round trip becomes the best; only a strictly shorter one
  /// replaces it. Lengths are summed in 64 bits. Every usable weight is at
  /// least 1, so a path that is already as long as the best round trip
  /// cannot lead to a shorter one and is not followed.
  void SucheRundreise(int a) {
    if (BesteTiefe >= 0 && Laenge >= BesteLaenge) return;
    Markiere(a);
    if (AlleMarkiert()) {
      if (IstNutzbar(M[a][1])) {
        const std::int64_t Rund = Laenge + M[a][1];
        if (BesteTiefe < 0 || Rund < BesteLaenge) {
          BesteLaenge = Rund;
          Merke();
        }
      }
    } else {
      for (unsigned Rest = Frei(a); Rest != 0; Rest &= Rest - 1) {
        const int j = std::countr_zero(Rest);
        Weg[static_cast<std::size_t>(++Tiefe)] = j;
        Laenge += M[a][j];
        SucheRundreise(j);
        Laenge -= M[a][j];
        --Tiefe;
      }
    }
    Entmarkiere(a);
  }
};

constexpr std::array<std::string_view, 11> Pseudocode{
    "SucheRundreise(a):",
    "  markiere a",
    "  wenn alle Knoten markiert sind:",
    "    wenn [a, 1] nutzbar ist: Rundreise der Länge L + [a, 1] gefunden",
    "      wenn sie kürzer ist als die beste: sie wird die beste",
    "  sonst für jeden Knoten j = 1 … n:",
    "    wenn [a, j] nutzbar ist und j nicht markiert:",
    "      hänge den Schritt a→j an, L := L + [a, j]",
    "      SucheRundreise(j)",
    "      entferne den Schritt a→j wieder, L := L − [a, j]",
    "  hebe die Markierung von a auf",
};

int Zeile(const TEreignis& E) {
  switch (E.Art) {
    case Ereignis::Anfang:
      return 1;
    case Ereignis::Vor:
      return 7;
    case Ereignis::Schranke:
      return 8;
    case Ereignis::Zurueck:
      return 9;
    case Ereignis::Gefunden:
      return 3;
    case Ereignis::NeueBeste:
      return 4;
    default:
      return 0;
  }
}

std::string Satz(const TGraph& G, const TEreignis& E, const TZustand& Z) {
  const std::string Laenge = std::to_string(E.Wert);
  const std::string Beste = std::to_string(Z.BesteLaenge);
  switch (E.Art) {
    case Ereignis::Gefunden:
      if (!Z.HatBesten || E.Wert < Z.BesteLaenge)
        return "Rundreise gefunden: " + RundreiseText(G, Z.Pfad) + ", Länge " + Laenge + ".";
      return "Rundreise gefunden: " + RundreiseText(G, Z.Pfad) + ", Länge " + Laenge +
             "; sie ist nicht kürzer als die beste bisher (" + Beste + ").";
    case Ereignis::NeueBeste:
      return Z.Rundreisen == 1 ? "Sie ist die erste und damit die beste bisher: Länge " + Laenge + "."
                               : "Sie ist kürzer als jede zuvor: die neue beste Rundreise, Länge " + Laenge + ".";
    case Ereignis::Schranke:
      return "Der Weg " + Knotennamen(G, Z.Pfad) + " ist mit der Länge " + Laenge +
             " schon nicht kürzer als die beste Rundreise (" + Beste +
             "): eine Schranke könnte die Suche hier abbrechen, doch sie geht jedem Weg bis an sein Ende nach.";
    default:
      return RundreiseSatz(G, E, Z);
  }
}

void Anwenden(const TGraph& /*G*/, const TEreignis& E, TZustand& Z) { RundreiseAnwenden(E, Z, true); }

}  // namespace

const TVerfahren& TspVerfahren() {
  static const TVerfahren V{Pseudocode, Zeile, Satz, "", Anwenden};
  return V;
}

void TGraph::KuerzesteRundreise(TKantenliste& Liste) const {
  Kuerzeste S(*this);
  S.SucheRundreise(1);
  S.Liefere(Liste);
}

Ergebnis TspBefehl(const TGraph& G) {
  Kuerzeste S(G);
  S.SucheRundreise(1);
  return S.Auswerten("Es gibt keine Rundreise");
}

void TspProtokoll(const TGraph& G, TMelder& Empfaenger) {
  Vollsuche<true, MitEreignisMelder> S(G, MitEreignisMelder{Empfaenger});
  S.Laufe();
}

}  // namespace graphen
