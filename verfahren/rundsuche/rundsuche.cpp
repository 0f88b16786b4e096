// What the two round-trip searches share in their step protocols: the
// replay of a step and the sentences of the steps both take.
#include "verfahren/rundsuche/rundsuche.h"

#include "graph/textform.h"

namespace graphen {

void RundreiseAnwenden(const TEreignis& E, TZustand& Z, bool Kuerzeste) {
  switch (E.Art) {
    case Ereignis::Anfang:
      Z = TZustand{};
      Z.Pfad.Hinzu(E.A);
      Z.Markiert[E.A] = true;
      Z.Aktuell = E.A;
      return;
    case Ereignis::Vor:
      Z.Pfad.Hinzu(E.B);
      Z.Markiert[E.B] = true;
      Z.Laenge = E.Wert;
      Z.Aktuell = E.B;
      return;
    case Ereignis::Zurueck:
      Z.Pfad.Weg();
      Z.Markiert[E.B] = false;
      Z.Laenge = E.Wert;
      Z.Aktuell = E.A;
      return;
    case Ereignis::Gefunden:
      ++Z.Rundreisen;
      if (Kuerzeste) return;
      [[fallthrough]];
    case Ereignis::NeueBeste:
      Z.Bester = Z.Pfad;
      Z.HatBesten = true;
      Z.BesteLaenge = E.Wert;
      return;
    default:
      return;
  }
}

std::string RundreiseText(const TGraph& G, const TKnotenfolge& Pfad) {
  TKnotenfolge Rund = Pfad;
  Rund.Hinzu(1);
  return Knotennamen(G, Rund);
}

std::string RundreiseSatz(const TGraph& G, const TEreignis& E, const TZustand& Z) {
  const std::string A = Name(G, E.A);
  const std::string B = Name(G, E.B);
  switch (E.Art) {
    case Ereignis::Anfang:
      return "Die Suche beginnt bei " + A + ", dem ersten Knoten; " + A + " wird markiert.";
    case Ereignis::Vor:
      return "Von " + A + " geht es über die Kante " + KanteMitGewicht(G, E.A, E.B, E.Kante) + " nach " + B + "; " +
             B + " wird markiert, der Weg " + Knotennamen(G, Z.Pfad) + " hat die Länge " + std::to_string(E.Wert) +
             ".";
    case Ereignis::Zurueck:
      switch (E.Merkmal) {
        case Sackgasse:
          return "Sackgasse bei " + B + ": zurück zu " + A + ".";
        case Ausgeschoepft:
          return "Von " + B + " aus ist jeder Weg versucht: zurück zu " + A + ".";
        case NachRundreise:
          return B + " war der letzte Knoten: zurück zu " + A + ".";
        default:
          return B + " war der letzte Knoten, doch keine nutzbare Kante führt von " + B + " zurück zu " + Name(G, 1) +
                 ": zurück zu " + A + ".";
      }
    default:
      return {};
  }
}

}  // namespace graphen
