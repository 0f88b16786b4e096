// "TSP": the exhaustive search from node 1 for the shortest round trip; it
// delivers the first round trip of least length.
#include "verfahren/tsp/tsp.h"

#include <array>

#include "verfahren/hamilton/hamilton.h"

namespace graphen {

namespace {

// The search state (marks, Weg, Tiefe, Laenge) is shared by all levels of the recursion. Each
// level undoes its own changes before it returns, so the caller finds the state as it left it.
struct Kuerzeste : Rundsuche {
  using Rundsuche::Rundsuche;

  /// The first round trip becomes the best; only a strictly shorter one
  /// replaces it. Lengths are summed in 64 bits. Every usable weight is at
  /// least 1, so a path that is already as long as the best round trip
  /// cannot lead to a shorter one and is not followed.
  void SucheRundreise(int a) {
    // The test stands before Markiere, so returning here leaves nothing to undo. With a best of 10
    // and a path of 10, even the closing entry alone would make at least 11.
    if (Bester.Gefunden() && Laenge >= BesteLaenge) return;
    Markiere(a);
    if (AlleMarkiert()) {
      if (IstNutzbar(M[a][1])) {
        const std::int64_t Rund = Laenge + M[a][1];
        // Strict, so the first of several equally short trips stays. Gefunden is asked first
        // because BesteLaenge has no meaning until a trip was stored.
        if (!Bester.Gefunden() || Rund < BesteLaenge) {
          BesteLaenge = Rund;
          Merke();
        }
      }
    } else {
      // Rest is a copy of the free neighbours with bit j for node j, and each round clears its
      // lowest set bit. From binary 10100 it takes node 2, then from 10000 node 4, hence the
      // ascending order.
      for (unsigned Rest = Frei(a); Rest != 0; Rest &= Rest - 1) {
        const int j = std::countr_zero(Rest);
        Weg[static_cast<std::size_t>(++Tiefe)] = j;
        Laenge += M[a][j];
        SucheRundreise(j);
        Laenge -= M[a][j];
        --Tiefe;
      }
    }
    // Frees a for other branches that reach it by a different path; without this, later paths
    // would miss it.
    Entmarkiere(a);
  }
};

constexpr std::array<std::string_view, 11> Code{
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

}  // namespace

// A round trip passes through every node, so starting at node 1 alone loses none.
TRundreise KuerzesteRundreise(const TGraph& G) {
  Kuerzeste S(G);
  S.SucheRundreise(1);
  return S.Bester;
}

void TGraph::KuerzesteRundreise(TKantenliste& Liste) const {
  RundreiseListe(*this, graphen::KuerzesteRundreise(*this), Liste);
}

Ergebnis TspErgebnis(const TGraph& G, const TRundreise& R) {
  return RundreiseErgebnis(G, R, "Es gibt keine Rundreise");
}

// Hamilton's search serves as a second opinion: both must agree on whether a trip exists, and the
// shortest can't be longer than one Hamilton happened to find. The lengths are compared when both
// results carry one.
void PruefeTsp(const TGraph& G, const Ergebnis& E, TPruefung& P) {
  PruefeRundreise(G, E, true, P);
  const Ergebnis H = HamiltonErgebnis(G, Hamiltonkreis(G));
  GRAPHEN_PRUEFE(P, H.Schritte.empty() == E.Schritte.empty());
  if (E.Laenge && H.Laenge) GRAPHEN_PRUEFE(P, *E.Laenge <= *H.Laenge);
}

std::span<const std::string_view> TTspSchritte::Pseudocode() { return Code; }

// The numbers are indices into Code counted from 0, so inserting a line there shifts them: Vor
// gives 7, the line that appends a→j.
int TTspSchritte::Zeile(const Schritt& S) {
  switch (S.Was) {
    case Schritt::Art::Anfang:
      return 1;
    case Schritt::Art::Vor:
      return 7;
    case Schritt::Art::Schranke:
      return 8;
    case Schritt::Art::Zurueck:
      return 9;
    case Schritt::Art::Gefunden:
      return 3;
    case Schritt::Art::NeueBeste:
      return 4;
  }
  return 0;
}

std::string TTspSchritte::Satz(const TGraph& G, const Schritt& S, const Zustand& Z) {
  const std::string Laenge = std::to_string(S.Laenge);
  const std::string Beste = std::to_string(Z.BesteLaenge);
  switch (S.Was) {
    case Schritt::Art::Gefunden:
      // Relies on Z still holding the earlier best at this step. With a best of 10, a trip of 12
      // gets the longer sentence below and a trip of 9 this one, followed by NeueBeste.
      if (!Z.HatBesten || S.Laenge < Z.BesteLaenge)
        return "Rundreise gefunden: " + RundreiseText(G, Z.Pfad) + ", Länge " + Laenge + ".";
      return "Rundreise gefunden: " + RundreiseText(G, Z.Pfad) + ", Länge " + Laenge +
             "; sie ist nicht kürzer als die beste bisher (" + Beste + ").";
    case Schritt::Art::NeueBeste:
      return Z.Rundreisen == 1 ? "Sie ist die erste und damit die beste bisher: Länge " + Laenge + "."
                               : "Sie ist kürzer als jede zuvor: die neue beste Rundreise, Länge " + Laenge + ".";
    case Schritt::Art::Schranke:
      return "Der Weg " + Knotennamen(G, Z.Pfad) + " ist mit der Länge " + Laenge +
             " schon nicht kürzer als die beste Rundreise (" + Beste +
             "): eine Schranke könnte die Suche hier abbrechen, doch sie geht jedem Weg bis an sein Ende nach.";
    default:
      return RundreiseSatz(G, S, Z);
  }
}

TAnsicht TTspSchritte::Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z) {
  return RundreiseAnsicht(G, Letzter, Z, true);
}

// Runs Vollsuche, not Kuerzeste, because the protocol follows paths that Kuerzeste cuts off at its
// bound.
void TTspSchritte::Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E) {
  Vollsuche<true, MitMelder<Schritt, Zustand>>(G, {E}).Laufe();
}

void TTspSchritte::Anwenden(const TGraph& /*G*/, const Schritt& S, Zustand& Z) { RundreiseAnwenden(S, Z, true); }

TTspRichter::TTspRichter(const TGraph& G, TReihenfolge R)
    : TRundreiseRichter(G, R, true, KuerzesteRundreise(G), "Es gibt keine Rundreise") {}

}  // namespace graphen
