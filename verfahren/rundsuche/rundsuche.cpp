// What the two round-trip searches share: their result, the replay of a
// step and the sentences of the steps both take, and their view.
#include "verfahren/rundsuche/rundsuche.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "graph/textform.h"
#include "verfahren/rundsuche/keinerundreise.h"

namespace graphen {

// Weg counts from 0 but Liste from 1, so the counter goes up before each write. Weg 1, 2, 3 with
// Tiefe 2 gives the edges 1-2, 2-3 and 3-1; Tiefe -1 runs no pass and leaves the list empty.
void RundreiseListe(const TGraph& G, const TRundreise& R, TKantenliste& Liste) {
  Liste.Anzahl = 0;
  for (int s = 0; s <= R.Tiefe; ++s) {
    ++Liste.Anzahl;
    Liste.Kanten[Liste.Anzahl] = TKante{G.Knoten[R.Weg[static_cast<std::size_t>(s)]], G.Knoten[R.Ziel(s)], 0};
  }
}

Ergebnis RundreiseErgebnis(const TGraph& G, const TRundreise& R, const char* Keine) {
  Ergebnis E = MatrixErgebnis(G);
  E.HatSchritte = true;
  if (!R.Gefunden()) {
    E.Text = Keine;
    // The reasons go in front of any hints MatrixErgebnis has set; PruefeRundreise expects them,
    // or the length, as the first hint.
    E.Hinweise.insert(E.Hinweise.begin(), KeineRundreiseText(G, WarumKeineRundreise(G)));
    return E;
  }
  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  std::int64_t Summe = 0;
  for (int s = 0; s <= R.Tiefe; ++s) {
    const int a = R.Weg[static_cast<std::size_t>(s)];
    E.Schritte.push_back(MatrixSchritt(G, a, R.Ziel(s)));
    Summe += M[a][R.Ziel(s)];
  }
  E.Laenge = Summe;
  E.Hinweise.insert(E.Hinweise.begin(), "Länge " + std::to_string(Summe));
  TKantenliste Liste;
  RundreiseListe(G, R, Liste);
  E.Text = SchrittListenText(Liste, "-");
  return E;
}

namespace {

/// The round trips of the exhaustive search from node 1, by trying every
/// order of the other nodes: the last one in search order (Hamilton) and the
/// first one of least length (TSP), as node numbers. Empty when there is none.
struct Rundreisen {
  std::vector<int> Letzte;
  std::vector<int> Kuerzeste;
};

// Serves PruefeRundreise as an independent answer to compare with. Node 1 stays fixed in front and
// only the rest is permuted, so four nodes give 3! = 6 orders. It needs n >= 1.
[[nodiscard]] Rundreisen AlleRundreisen(const TAdjazenzmatrix& M, int n) {
  Rundreisen R;
  std::vector<int> Weg(static_cast<std::size_t>(n));
  // The ascending start matters: next_permutation then yields every order in lexicographic
  // sequence, the same sequence in which a search with ascending neighbours meets them, so "first"
  // and "last" agree.
  std::iota(Weg.begin(), Weg.end(), 1);
  std::int64_t Beste = 0;
  do {
    std::int64_t Laenge = 0;
    bool Geht = true;
    for (std::size_t s = 0; s < Weg.size() && Geht; ++s) {
      const std::int32_t e = M[Weg[s]][s + 1 < Weg.size() ? Weg[s + 1] : 1];
      Geht = IstNutzbar(e);
      // An unusable entry is added too, but Geht then ends the loop and the sum is thrown away.
      Laenge += e;
    }
    // In a do-while loop this jumps to the condition, so the next order is still produced.
    if (!Geht) continue;
    R.Letzte = Weg;
    // The strict comparison keeps the earlier of two trips of equal length.
    if (R.Kuerzeste.empty() || Laenge < Beste) {
      R.Kuerzeste = Weg;
      Beste = Laenge;
    }
  } while (std::next_permutation(Weg.begin() + 1, Weg.end()));
  return R;
}

}  // namespace

void PruefeRundreise(const TGraph& G, const Ergebnis& E, bool Kuerzeste, TPruefung& P) {
  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  const int Knoten = std::max(G.AnzahlKnoten, 0);
  const int n = std::max(Knoten, 1);  // with no nodes node 1 is the only one
  const TKantenliste L = AlsKantenliste(E.Schritte);
  const char* Keine = Kuerzeste ? "Es gibt keine Rundreise" : "Es gibt keinen Hamiltonkreis";
  GRAPHEN_PRUEFE(P, E.Text == (L.Anzahl == 0 ? Keine : SchrittListenText(L, "-")));
  const TKeineRundreise Gruende = WarumKeineRundreise(G);
  if (L.Anzahl == 0) {
    GRAPHEN_PRUEFE(P, !E.Laenge);
    GRAPHEN_PRUEFE(P, !E.Hinweise.empty() && E.Hinweise.front() == KeineRundreiseText(G, Gruende));
  } else {
    // Without exactly n edges the checks below would compare the wrong positions, so the check
    // stops here.
    if (!GRAPHEN_PRUEFE(P, L.Anzahl == n)) return;
    GRAPHEN_PRUEFE(P, L.Kanten[1].Von == G.Knoten[1]);
    GRAPHEN_PRUEFE(P, L.Kanten[L.Anzahl].Nach == G.Knoten[1]);
    for (int s = 1; s < L.Anzahl; ++s) GRAPHEN_PRUEFE(P, L.Kanten[s].Nach == L.Kanten[s + 1].Von);
    std::string Besucht, Alle;
    for (int s = 1; s <= L.Anzahl; ++s) Besucht += L.Kanten[s].Von;
    for (int i = 1; i <= n; ++i) Alle += G.Knoten[i];
    std::sort(Besucht.begin(), Besucht.end());
    std::sort(Alle.begin(), Alle.end());
    // Comparing the sorted characters shows that the start nodes of the edges are all nodes, each
    // as often as it is in the node list, whatever their order on the trip.
    GRAPHEN_PRUEFE(P, Besucht == Alle);
    std::int64_t Summe = 0;
    for (const TSchritt& S : E.Schritte) {
      // The numbers index the matrix on the next line, so a value out of range has to end the
      // check first.
      if (!GRAPHEN_PRUEFE(P, S.VonKnoten >= 1 && S.VonKnoten <= n && S.NachKnoten >= 1 && S.NachKnoten <= n)) return;
      Summe += M[S.VonKnoten][S.NachKnoten];
    }
    if (!GRAPHEN_PRUEFE(P, E.Laenge.has_value())) return;
    GRAPHEN_PRUEFE(P, *E.Laenge == Summe);
    // With a round trip no simple reason may fire (with no nodes the search
    // still starts at the empty slot 1 and may close a loop of blanks there,
    // while the reasons say that there are no nodes).
    GRAPHEN_PRUEFE(P, Gruende.NurSuche || Knoten == 0);
    GRAPHEN_PRUEFE(P, !E.Hinweise.empty() && E.Hinweise.front() == "Länge " + std::to_string(*E.Laenge));
  }
  // At eight nodes this means 7! = 5040 orders; each further node multiplies the work.
  if (Knoten > VollSucheBis) return;
  const Rundreisen Alle = AlleRundreisen(M, n);
  const std::vector<int>& Soll = Kuerzeste ? Alle.Kuerzeste : Alle.Letzte;
  // When no order closes, Soll is empty and the list must be empty as well, so a wrongly reported
  // "no round trip" is caught here too.
  if (!GRAPHEN_PRUEFE(P, static_cast<std::size_t>(L.Anzahl) == Soll.size())) return;
  for (std::size_t s = 0; s < Soll.size(); ++s) {
    const TKante& K = L.Kanten[static_cast<int>(s) + 1];
    GRAPHEN_PRUEFE(P, K.Von == G.Knoten[Soll[s]] && K.Nach == G.Knoten[s + 1 < Soll.size() ? Soll[s + 1] : 1]);
  }
}

// Brings Z from the state before step S to the one after it. The steps must be applied in the
// order they were reported, because Vor and Zurueck change only the end of the path.
void RundreiseAnwenden(const TRundreiseSchritt& S, TRundreiseZustand& Z, bool Kuerzeste) {
  using Art = TRundreiseSchritt::Art;
  switch (S.Was) {
    case Art::Anfang:
      Z = TRundreiseZustand{};
      Z.Pfad.Hinzu(S.A);
      Z.Markiert[S.A] = true;
      Z.Aktuell = S.A;
      return;
    case Art::Vor:
      Z.Pfad.Hinzu(S.B);
      Z.Markiert[S.B] = true;
      // The step carries the length after the move, so it is copied rather than added up; going
      // back needs no edge weight for the same reason.
      Z.Laenge = S.Laenge;
      Z.Aktuell = S.B;
      return;
    case Art::Zurueck:
      // B is the node being left and must be the last on the path; A becomes the end again.
      Z.Pfad.Weg();
      Z.Markiert[S.B] = false;
      Z.Laenge = S.Laenge;
      Z.Aktuell = S.A;
      return;
    case Art::Gefunden:
      ++Z.Rundreisen;
      // For TSP a trip found is only counted; the best one changes with the step NeueBeste that
      // follows if it is shorter. Hamilton keeps each trip it finds, so it goes on into that case.
      if (Kuerzeste) return;
      [[fallthrough]];
    case Art::NeueBeste:
      Z.Bester = Z.Pfad;
      Z.HatBesten = true;
      Z.BesteLaenge = S.Laenge;
      return;
    case Art::Schranke:
      return;
  }
}

std::string RundreiseText(const TGraph& G, const TKnotenfolge& Pfad) {
  // The closing node is added to a copy, as paths are stored without the way back.
  TKnotenfolge Rund = Pfad;
  Rund.Hinzu(1);
  return Knotennamen(G, Rund);
}

// Z has to be the state after the step, since the sentence for Vor prints the path with B already
// on it. Steps other than the three shared ones give an empty string.
std::string RundreiseSatz(const TGraph& G, const TRundreiseSchritt& S, const TRundreiseZustand& Z) {
  const std::string A = Name(G, S.A);
  const std::string B = Name(G, S.B);
  switch (S.Was) {
    case TRundreiseSchritt::Art::Anfang:
      return "Die Suche beginnt bei " + A + ", dem ersten Knoten; " + A + " wird markiert.";
    case TRundreiseSchritt::Art::Vor:
      return "Von " + A + " geht es über die Kante " + KanteMitGewicht(G, S.A, S.B, S.Kante) + " nach " + B + "; " + B +
             " wird markiert, der Weg " + Knotennamen(G, Z.Pfad) + " hat die Länge " + std::to_string(S.Laenge) + ".";
    case TRundreiseSchritt::Art::Zurueck:
      switch (S.Grund) {
        case TRueckweg::Sackgasse:
          return "Sackgasse bei " + B + ": zurück zu " + A + ".";
        case TRueckweg::Ausgeschoepft:
          return "Von " + B + " aus ist jeder Weg versucht: zurück zu " + A + ".";
        case TRueckweg::NachRundreise:
          return B + " war der letzte Knoten: zurück zu " + A + ".";
        case TRueckweg::OhneRueckkante:
          // Leaves only the inner switch, to the sentence below it about the missing way back.
          break;
      }
      return B + " war der letzte Knoten, doch keine nutzbare Kante führt von " + B + " zurück zu " + Name(G, 1) +
             ": zurück zu " + A + ".";
    default:
      return {};
  }
}

TAnsicht RundreiseAnsicht(const TGraph& G, const TRundreiseSchritt* Letzter, const TRundreiseZustand& Z,
                          bool Kuerzeste) {
  TAnsicht A;
  // With an empty node list the search still stands at node 1, which the drawing does not have;
  // Aktuell then keeps its default.
  if (Z.Aktuell >= 1 && Z.Aktuell <= G.AnzahlKnoten) A.Aktuell = Z.Aktuell;
  A.Markiert = Z.Markiert;
  A.Schritte = Entlang(G, Z.Pfad, false);
  A.Betrachtet = Letzter != nullptr ? Letzter->Kante : 0;
  // Until a round trip is kept, neither the closed route nor its band is set, and the row below
  // gets a null pointer for it.
  if (Z.HatBesten) {
    A.Rundreise = Entlang(G, Z.Bester, true);
    A.Band = Kuerzeste ? TBand::Beste : TBand::Letzte;
  }
  A.Zeilen = {MarkiertZeile(G, Z.Markiert), WegZeile(G, Z.Pfad, Z.Laenge),
              RundreiseZeile(G, Kuerzeste, Z.HatBesten ? &Z.Bester : nullptr, Z.BesteLaenge, Z.Rundreisen,
                             Z.Pfad.Anzahl > 0 || Z.HatBesten || Z.Rundreisen > 0)};
  return A;
}

}  // namespace graphen
