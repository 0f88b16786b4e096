/*
 * Checks the round trip searches behind the commands "hamilton" and "tsp" at three levels: their
 * result text, the protocol of their steps, and the view shown for a step. A table fixes results
 * for small graphs, while larger and random graphs are compared with a plain enumeration of node
 * orders. Both searches are expected to meet round trips in ascending lexicographic order of node
 * numbers. That order settles the results: Hamilton ends with the last round trip found, TSP with
 * the first among the shortest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "graph/listen.h"
#include "graph/schritte.h"
#include "tests/verfahren/mitschrift.h"
#include "tests/zufall.h"
#include "verfahren/hamilton/hamilton.h"
#include "verfahren/katalog.h"
#include "verfahren/tsp/tsp.h"

namespace graphen {
namespace {

const char* const KeinKreis = "Es gibt keinen Hamiltonkreis";
const char* const KeineReise = "Es gibt keine Rundreise";

// Filled by position in the table below, so the order of the fields matters: nodes, edges, then
// the Hamilton text before the TSP text.
struct RundFall {
  // Also becomes the suffix of the test's name, so it must be unique in the table and made of
  // letters, digits or underscores.
  const char* Name;
  // GoogleTest finds this by argument-dependent lookup and prints the case by name instead of
  // dumping its bytes.
  friend void PrintTo(const RundFall& F, std::ostream* os) { *os << F.Name; }
  std::vector<std::string> Knoten;
  std::vector<std::string> Kanten;
  std::string Hamilton;
  std::string TSP;
};

class RundreiseTest : public testing::TestWithParam<RundFall> {};

// Runs both commands on the same graph. EXPECT rather than ASSERT lets a failure in Hamilton still
// show the TSP result.
TEST_P(RundreiseTest, HamiltonUndTSP) {
  const RundFall& F = GetParam();
  const TGraph G = GraphAusZeilen(F.Knoten, F.Kanten);
  EXPECT_EQ(Befehl("hamilton").Ausfuehren(G).Text, F.Hamilton);
  EXPECT_EQ(Befehl("tsp").Ausfuehren(G).Text, F.TSP);
}

// Edge lines of the complete graph on n nodes named from A, each pair once. The weights follow
// from the indices and lie in 1 to 10: AB has i = 0, j = 1 and gives 1 + 3 % 10 = 4, so "AB,4"; BC
// gives 1 + 13 % 10 = 4. Names stay capital letters only up to n = 26.
std::vector<std::string> Vollstaendig(int n) {
  std::vector<std::string> Kanten;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      Kanten.push_back(std::string{static_cast<char>('A' + i), static_cast<char>('A' + j), ','} +
                       std::to_string(1 + (i * 7 + j * 3) % 10));
  return Kanten;
}

// ZweiKurzeTouren shows how the two rules part. A-C-B-D-A and A-D-B-C-A both have length 4, and
// TSP keeps the earlier one; Hamilton ends with A-D-C-B-A although its length is 12. The last two
// cases reach 2147483647 and 2147483648, so a length equal to or above the largest 32-bit value
// must not be taken for "no round trip".
INSTANTIATE_TEST_SUITE_P(
    Faelle, RundreiseTest,
    testing::Values(
        RundFall{"Beispiel",
                 {"A", "B", "C", "D", "E", "F"},
                 {"AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10"},
                 "AD-DF-FE-EC-CB-BA-",
                 "AB-BC-CE-EF-FD-DA-"},
        RundFall{"ZweiKurzeTouren",
                 {"A", "B", "C", "D"},
                 {"AB,9", "BC,1", "CD,1", "DA,1", "AC,1", "BD,1"},
                 "AD-DC-CB-BA-",
                 "AC-CB-BD-DA-"},
        RundFall{"Dreieck", {"A", "B", "C"}, {"AB,1", "BC,2", "CA,3"}, "AC-CB-BA-", "AB-BC-CA-"},
        RundFall{"ZweiKnoten", {"A", "B"}, {"AB,4"}, "AB-BA-", "AB-BA-"},
        RundFall{"EinKnoten", {"A"}, {}, KeinKreis, KeineReise},
        RundFall{"EinKnotenMitSchleife", {"A"}, {"AA,2"}, "AA-", "AA-"},
        RundFall{"Pfad", {"A", "B", "C"}, {"AB,1", "BC,1"}, KeinKreis, KeineReise},
        RundFall{"ZweiKomponenten", {"A", "B", "C", "D"}, {"AB,1", "CD,1"}, KeinKreis, KeineReise},
        RundFall{"Leer", {}, {}, KeinKreis, KeineReise},
        RundFall{"GewichtNull", {"A", "B", "C"}, {"AB,1", "BC,1", "CA,0"}, KeinKreis, KeineReise},
        RundFall{"GewichtNegativ", {"A", "B", "C"}, {"AB,1", "BC,1", "CA,-5"}, KeinKreis, KeineReise},
        RundFall{"GewichtUnendlich", {"A", "B", "C"}, {"AB,1", "BC,1", "CA,2147483647"}, KeinKreis, KeineReise},
        // 1 + 1 + 2147483645 = 2147483647: a round trip all the same.
        RundFall{"LaengeGenauUnendlich", {"A", "B", "C"}, {"AB,1", "BC,1", "CA,2147483645"}, "AC-CB-BA-", "AB-BC-CA-"},
        RundFall{"LaengeGenauUnendlichAbgezogen",
                 {"A", "B", "C"},
                 {"AB,1", "BC,1", "CA,2147483646"},
                 "AC-CB-BA-",
                 "AB-BC-CA-"}),
    [](const testing::TestParamInfo<RundFall>& I) { return std::string(I.param.Name); });

/// The round trips of a graph, found by enumerating every order of the
/// nodes 2..n in ascending lexicographic order: what the search must
/// deliver, computed independently of it.
struct Aufzaehlung {
  // Touren and Laengen run in parallel: entry k of one belongs to entry k of the other.
  std::vector<std::vector<int>> Touren;  // node numbers, starting with 1
  std::vector<std::int64_t> Laengen;
};

// Tries (n - 1)! orders, so it suits small graphs only. Node 1 is fixed as the start, but both
// directions of a round trip count separately.
Aufzaehlung AlleTouren(const TGraph& G) {
  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  // An empty graph is treated like one node, which keeps the size n - 1 below from going negative.
  const int n = std::max(G.AnzahlKnoten, 1);
  std::vector<int> Rest(static_cast<std::size_t>(n - 1));
  std::iota(Rest.begin(), Rest.end(), 2);
  Aufzaehlung A;
  // The body must run once even when Rest is empty: the only candidate is then 1, 1, which counts
  // if node 1 has a usable loop.
  do {
    std::vector<int> Tour{1};
    Tour.insert(Tour.end(), Rest.begin(), Rest.end());
    Tour.push_back(1);
    // 64 bits, because a few weights near 2147483647 already exceed the 32-bit range.
    std::int64_t Laenge = 0;
    bool Geht = true;
    for (std::size_t s = 0; s + 1 < Tour.size() && Geht; ++s) {
      // An unusable entry ends the loop. Its weight is still added in the next line, but the sum
      // is then discarded.
      Geht = IstNutzbar(M[Tour[s]][Tour[s + 1]]);
      Laenge += M[Tour[s]][Tour[s + 1]];
    }
    if (Geht) {
      A.Touren.push_back(Tour);
      A.Laengen.push_back(Laenge);
    }
  } while (std::next_permutation(Rest.begin(), Rest.end()));
  return A;
}

// Writes a tour as the commands do. The repeated 1 at the end yields the closing edge: 1, 3, 2, 1
// on A, B, C becomes "AC-CB-BA-".
std::string TourText(const TGraph& G, const std::vector<int>& Tour) {
  std::string Text;
  for (std::size_t s = 0; s + 1 < Tour.size(); ++s) {
    Text += G.Knoten[Tour[s]];
    Text += G.Knoten[Tour[s + 1]];
    Text += '-';
  }
  return Text;
}

TEST(Rundreise, UeberlaufUndZehnKnoten) {
  // Checked apart from the table: the expected tours are computed here.
  const TGraph U = GraphAusZeilen({"A", "B", "C", "D"},
                                  {"AB,2147483646", "BC,2147483646", "CD,2147483646", "DA,2147483646", "AC,1", "BD,1"});
  // Two heavy and two light edges give 4294967294, the square of four heavy ones 8589934584.
  // Wrapped to 32 bits these would be -2 and -8, and the square would wrongly win. A-C-B-D-A is
  // equally short but comes later.
  EXPECT_EQ(Befehl("tsp").Ausfuehren(U).Text, "AB-BD-DC-CA-");
  const TGraph Z = GraphAusZeilen({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}, Vollstaendig(10));
  const Aufzaehlung A = AlleTouren(Z);
  // 9! orders of the nodes 2 to 10, each usable since no edge is missing. The lookups below also
  // need a non-empty list.
  ASSERT_EQ(A.Touren.size(), 362880U);
  // min_element returns the first of equal minima, which matches the rule that TSP keeps the
  // earlier of two equally short round trips.
  const auto Beste = std::min_element(A.Laengen.begin(), A.Laengen.end()) - A.Laengen.begin();
  EXPECT_EQ(Befehl("tsp").Ausfuehren(Z).Text, TourText(Z, A.Touren[static_cast<std::size_t>(Beste)]));
  EXPECT_EQ(Befehl("hamilton").Ausfuehren(Z).Text, TourText(Z, A.Touren.back()));
  EXPECT_EQ(Befehl("hamilton").Ausfuehren(Z).Schritte.size(), 10U);
}

TEST(Rundreise, ZufallsgraphenWieDieAufzaehlung) {
  // The fixed seed makes the generator deliver the same sequence on each run.
  std::mt19937 Zufall(11);
  int MitTour = 0;
  for (int Runde = 0; Runde < 1500; ++Runde) {
    // Large weights now and then, so that sums leave the 32-bit range.
    TGraph G = test::ZufallsGraph(Zufall, 7, 22, true);
    // Only weights above 10 are turned around, so 11 becomes Unendlich - 11: still usable, yet two
    // such edges overflow 32 bits. Smaller weights stay, which mixes light and heavy edges in one
    // graph.
    if (Runde % 5 == 0)
      for (int k = 1; k <= G.AnzahlKanten; ++k)
        if (G.Kanten[k].Gewicht > 10) G.Kanten[k].Gewicht = Unendlich - G.Kanten[k].Gewicht;
    const Aufzaehlung A = AlleTouren(G);
    const Ergebnis H = Befehl("hamilton").Ausfuehren(G);
    const Ergebnis T = Befehl("tsp").Ausfuehren(G);
    if (A.Touren.empty()) {
      ASSERT_EQ(H.Text, "Es gibt keinen Hamiltonkreis");
      ASSERT_EQ(T.Text, "Es gibt keine Rundreise");
      continue;
    }
    ++MitTour;
    const auto Beste = std::min_element(A.Laengen.begin(), A.Laengen.end()) - A.Laengen.begin();
    ASSERT_EQ(T.Text, TourText(G, A.Touren[static_cast<std::size_t>(Beste)]));
    ASSERT_EQ(H.Text, TourText(G, A.Touren.back()));
    // A round trip has as many edges as nodes; a single node with a loop has one.
    ASSERT_EQ(T.Schritte.size(), static_cast<std::size_t>(std::max(G.AnzahlKnoten, 1)));
    ASSERT_EQ(T.Laenge, A.Laengen[static_cast<std::size_t>(Beste)]);
    ASSERT_EQ(H.Laenge, A.Laengen.back());
  }
  // Guards against a run that passes merely because hardly any graph has a round trip.
  EXPECT_GT(MitTour, 300);
}

using test::Folge;
using test::Kanten;
using test::MitGewicht;
using test::Verfolgt;

TEST(Protokoll, SackgasseUndSchranke) {
  // A path A-B-C has no round trip: from A the search reaches B, then C,
  // where every node is on the path but no edge leads back.
  const Folge Weg = Verfolgt("hamilton", GraphAusZeilen({"A", "B", "C"}, {"AB,1", "BC,1"}));
  EXPECT_EQ(Weg.Zeilen.back(), "Von B aus ist jeder Weg versucht: zurück zu A.");
  EXPECT_EQ(Weg.Zeilen[3], "C war der letzte Knoten, doch keine nutzbare Kante führt von C zurück zu A: zurück zu B.");
  // In the square A-B-C-D with the diagonal AC, the second round trip's
  // path grows no shorter than the first round trip.
  const Folge T =
      Verfolgt("tsp", GraphAusZeilen({"A", "B", "C", "D"}, {"AB,1", "BC,1", "CD,1", "DA,1", "AC,5", "BD,5"}));
  std::size_t Schranken = 0;
  // Only the presence of the hint is required, not how often it appears.
  for (const std::string& Z : T.Zeilen) Schranken += Z.find("eine Schranke könnte") != std::string::npos ? 1 : 0;
  EXPECT_GT(Schranken, 0U);
  // On the example, the path A B E C can go nowhere: C's neighbours are on it.
  const Folge B = Verfolgt("tsp", BeispielGraph());
  // The length is AB 1 + BE 7 + EC 8 = 16.
  EXPECT_EQ(B.Zeilen[13],
            "Von E geht es über die Kante EC (Gewicht 8) nach C; C wird markiert, der Weg A B E C hat "
            "die Länge 16.");
  EXPECT_EQ(B.Zeilen[14], "Sackgasse bei C: zurück zu E.");
}

TEST(Protokoll, HamiltonAufZehnVerbundenenKnoten) {
  std::vector<std::string> Knoten, Kanten;
  for (char a = 'A'; a <= 'J'; ++a) {
    Knoten.emplace_back(1, a);
    for (char b = static_cast<char>(a + 1); b <= 'J'; ++b) Kanten.push_back(std::string{a, b, ',', '1'});
  }
  const TGraph K10 = GraphAusZeilen(Knoten, Kanten);
  const TProtokoll<THamiltonSchritte> P = Protokollieren<THamiltonSchritte>(K10);
  std::size_t Gefunden = 0, Vor = 0;
  for (std::size_t k = 1; k <= P.Anzahl(); ++k) {
    Gefunden += P.Schritt(k).Was == TRundreiseSchritt::Art::Gefunden ? 1 : 0;
    Vor += P.Schritt(k).Was == TRundreiseSchritt::Art::Vor ? 1 : 0;
  }
  EXPECT_EQ(Gefunden, 362880U);
  // Sum of 9!/(9 - k)! for k = 1 to 9, one term per path depth: 9 + 72 + 504 + ... + 362880 +
  // 362880.
  EXPECT_EQ(Vor, 986409U);
  // One opening step, a step back for each step forward, and one step per round trip found.
  EXPECT_EQ(P.Anzahl(), 1 + 2 * Vor + Gefunden);
  // Jumps between round trips found, and the last one is the result.
  const std::size_t Erste = P.Naechster(0, RundreiseGefunden);
  EXPECT_EQ(P.Satz(Erste), "Rundreise gefunden: A B C D E F G H I J A, Länge 10; sie ist die erste.");
  // Steps count from 1, so 0 means that there is no such step.
  EXPECT_EQ(P.Voriger(Erste, RundreiseGefunden), 0U);
  // Starting one past the end finds the last round trip; nothing may follow it.
  EXPECT_EQ(P.Naechster(P.Voriger(P.Anzahl() + 1, RundreiseGefunden), RundreiseGefunden), 0U);
  const TRundreiseZustand Ende = P.Zustand(P.Anzahl());
  EXPECT_EQ(Ende.Rundreisen, 362880);
  // The last order lexicographically, listed without the return to node 1.
  EXPECT_EQ(Ende.Bester.Liste(), (std::vector<int>{1, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
}

// The round trip a search keeps is named for its search, also before any
// is found: TSP keeps the shortest, Hamilton the last found.
TEST(RundreiseAnsicht, ZeileUndBandNachDerSuche) {
  const TGraph Pfad = GraphAusZeilen({"A", "B", "C"}, {"AB,1", "BC,1"});
  const TGraph Dreieck = GraphAusZeilen({"A", "B", "C"}, {"AB,1", "BC,2", "CA,3"});
  const auto Titel = [](const TAnsicht& A) { return A.Zeilen.back().Titel; };
  const auto T = Protokollieren<TTspSchritte>(Pfad);
  const TAnsicht OhneRundreise = T.Stelle(T.Anzahl()).Ansicht;
  EXPECT_EQ(Titel(OhneRundreise), "Beste Rundreise bisher");
  EXPECT_EQ(OhneRundreise.Zeilen.back().Text, "noch keine; 0 Rundreisen gefunden");
  EXPECT_EQ(OhneRundreise.Band, TBand::Keins);
  const auto H = Protokollieren<THamiltonSchritte>(Dreieck);
  const TAnsicht Gefunden = H.Stelle(H.Anzahl()).Ansicht;
  EXPECT_EQ(Titel(Gefunden), "Zuletzt gefundene Rundreise");
  EXPECT_EQ(Gefunden.Band, TBand::Letzte);
  // A-B-C-A and A-C-B-A count as two round trips, each of length 1 + 2 + 3 = 6.
  EXPECT_EQ(Gefunden.Zeilen.back().Text, "Länge 6; 2 Rundreisen gefunden");
  const auto K = Protokollieren<TTspSchritte>(Dreieck);
  EXPECT_EQ(K.Stelle(K.Anzahl()).Ansicht.Band, TBand::Beste);
}

}  // namespace
}  // namespace graphen
