/*
 * Checks the shortest-path search from node 1 at three levels: the text it prints, the tree and
 * lengths it returns, and the recorded steps with their states. Fixed cases build a graph from
 * node and edge lines and compare the rendered paths. A random test compares the lengths with an
 * independent Floyd-Warshall and then follows the tree edge by edge. The protocol tests hold the
 * last recorded state against both the search result and the catalogue command. Node, edge and
 * step numbers start at 1, while several expected tables start at slot 0, hence the many shifts by
 * one.
 */
#include "verfahren/dijkstra/dijkstra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "graph/listen.h"
#include "graph/schritte.h"
#include "tests/verfahren/mitschrift.h"
#include "tests/zufall.h"
#include "verfahren/katalog.h"

namespace graphen {
namespace {

// One case: the graph as node and edge lines, and the full text expected for it. The table gives
// the values by position, so the order of the fields must stay. PrintTo makes GoogleTest show the
// name of a case instead of its raw content.
struct WegeFall {
  const char* Name;
  friend void PrintTo(const WegeFall& F, std::ostream* os) { *os << F.Name; }
  std::vector<std::string> Knoten;
  std::vector<std::string> Kanten;
  std::string Text;
};

class DijkstraTest : public testing::TestWithParam<WegeFall> {};

TEST_P(DijkstraTest, Text) {
  const WegeFall& F = GetParam();
  const TGraph G = GraphAusZeilen(F.Knoten, F.Kanten);
  EXPECT_EQ(DijkstraText(G, Dijkstra(G)), F.Text);
}

// Node order decides the start and the ties, not the letter: with nodes A, C, B, D the node C is
// number 2 and D hangs on C. Weights 0, -3 and 2147483647 count as no edge, and edges have no
// direction, so a later BA,0 cancels AB,5. The last argument makes Name part of the test name, so
// names must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DijkstraTest,
    testing::Values(
        // B to C weighs 6 (the later of BC,5 and BC,6); F only through D or E: 3 + 9.
        WegeFall{"Beispiel",
                 {"A", "B", "C", "D", "E", "F"},
                 {"AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10"},
                 "A: 0 (A)\nB: 1 (A-B)\nC: 2 (A-C)\nD: 3 (A-D)\nE: 4 (A-E)\nF: 12 (A-D-F)"},
        // C finished first (1) shortens B to 3; B then shortens D from 6 to 4.
        WegeFall{"Umwege",
                 {"A", "B", "C", "D", "E"},
                 {"AB,4", "AC,1", "CB,2", "BD,1", "CD,5", "DE,3"},
                 "A: 0 (A)\nB: 3 (A-C-B)\nC: 1 (A-C)\nD: 4 (A-C-B-D)\nE: 7 (A-C-B-D-E)"},
        // B and C tie at 1: the lower node number is finished first and
        // reaches D first; the equally long path through the other one does
        // not replace it.
        WegeFall{"GleichstandNachNummer",
                 {"A", "B", "C", "D"},
                 {"AB,1", "AC,1", "BD,1", "CD,1"},
                 "A: 0 (A)\nB: 1 (A-B)\nC: 1 (A-C)\nD: 2 (A-B-D)"},
        WegeFall{"GleichstandNachNummerNichtZeichen",
                 {"A", "C", "B", "D"},
                 {"AB,1", "AC,1", "BD,1", "CD,1"},
                 "A: 0 (A)\nC: 1 (A-C)\nB: 1 (A-B)\nD: 2 (A-C-D)"},
        WegeFall{"StartIstKnotenEins", {"C", "A", "B"}, {"CA,1", "AB,1"}, "C: 0 (C)\nA: 1 (C-A)\nB: 2 (C-A-B)"},
        WegeFall{"NichtErreichbar",
                 {"A", "B", "C", "D", "E", "F"},
                 {"AB,1", "CD,1", "EF,2"},
                 "A: 0 (A)\nB: 1 (A-B)\nC: nicht erreichbar\nD: nicht erreichbar\nE: nicht erreichbar\nF: nicht "
                 "erreichbar"},
        WegeFall{"UnbrauchbareGewichte",
                 {"A", "B", "C", "D", "E"},
                 {"AB,0", "AC,-3", "AD,2147483647", "AE,5"},
                 "A: 0 (A)\nB: nicht erreichbar\nC: nicht erreichbar\nD: nicht erreichbar\nE: 5 (A-E)"},
        // The later AB,9 replaces AB,1: B is nearer through C.
        WegeFall{"SpaeteresGewichtZaehlt",
                 {"A", "B", "C"},
                 {"AB,1", "BC,1", "AC,1", "AB,9"},
                 "A: 0 (A)\nB: 2 (A-C-B)\nC: 1 (A-C)"},
        WegeFall{"SpaetereNullTrennt", {"A", "B"}, {"AB,5", "BA,0"}, "A: 0 (A)\nB: nicht erreichbar"},
        WegeFall{"Schleife", {"A", "B"}, {"AA,1", "AB,2"}, "A: 0 (A)\nB: 2 (A-B)"},
        WegeFall{"OhneKanten", {"A", "B"}, {}, "A: 0 (A)\nB: nicht erreichbar"},
        WegeFall{"EinKnoten", {"A"}, {}, "A: 0 (A)"}, WegeFall{"LeereKnotenliste", {}, {"AB,1"}, ""}),
    [](const testing::TestParamInfo<WegeFall>& I) { return std::string(I.param.Name); });

TEST(Dijkstra, BaumDerKuerzestenWegeMitKanten) {
  const TGraph G = BeispielGraph();
  const TKuerzesteWege W = Dijkstra(G);
  ASSERT_EQ(W.Knoten, 6);
  // Slot 0 stands for node 1. The start has predecessor 0 and edge 0, meaning none; F has
  // predecessor 4 (D) and edge 9, the ninth line DF,9, so its length is 3 + 9 = 12.
  const std::array<int, 6> Vorgaenger = {0, 1, 1, 1, 1, 4};
  const std::array<int, 6> Kanten = {0, 1, 2, 3, 4, 9};
  const std::array<std::int64_t, 6> Laengen = {0, 1, 2, 3, 4, 12};
  for (int i = 1; i <= 6; ++i) {
    const auto I = static_cast<std::size_t>(i - 1);
    EXPECT_TRUE(W.Erreicht[i]);
    EXPECT_EQ(W.Vorgaenger[i], Vorgaenger[I]) << i;
    EXPECT_EQ(W.Kante[i], Kanten[I]) << i;
    EXPECT_EQ(W.Laenge[i], Laengen[I]) << i;
    // The lengths rise with the node numbers here, so the nodes are finished in the order 1 to 6
    // and the entry equals its index.
    EXPECT_EQ(W.Fertig[i], i);
  }
  EXPECT_EQ(W.AnzahlFertig, 6);

  // The edge of a step is the last one between the two characters.
  const TGraph Doppelt = GraphAusZeilen({"A", "B"}, {"AB,9", "BA,1"});
  const TKuerzesteWege D = Dijkstra(Doppelt);
  EXPECT_EQ(D.Kante[2], 2);
  EXPECT_EQ(D.Laenge[2], 1);
}

TEST(Dijkstra, BefehlBaumUndLaengenNebenDenKnoten) {
  const Ergebnis E = Befehl("dijkstra").Ausfuehren(BeispielGraph());
  EXPECT_EQ(E.Text, "A: 0 (A)\nB: 1 (A-B)\nC: 2 (A-C)\nD: 3 (A-D)\nE: 4 (A-E)\nF: 12 (A-D-F)");
  EXPECT_EQ(E.KnotenWerte, (std::vector<std::string>{"0", "1", "2", "3", "4", "12"}));
  ASSERT_EQ(E.Schritte.size(), 5U);
  EXPECT_EQ(E.Schritte.back(), (TSchritt{'D', 'F', 9, 4, 6}));
  EXPECT_TRUE(E.AufMatrix);
  // Not reachable: no step, and "∞" beside the node.
  const Ergebnis Getrennt = Befehl("dijkstra").Ausfuehren(GraphAusZeilen({"A", "B", "C"}, {"BC,1"}));
  EXPECT_EQ(Getrennt.KnotenWerte, (std::vector<std::string>{"0", "∞", "∞"}));
  // HatSchritte stays true with an empty list: the command does yield steps, but this graph gives
  // none.
  EXPECT_TRUE(Getrennt.HatSchritte && Getrennt.Schritte.empty());
  const Ergebnis Leer = Befehl("dijkstra").Ausfuehren(GraphAusZeilen({}, {"AB,1"}));
  EXPECT_EQ(Leer.Text, "");
  EXPECT_TRUE(Leer.KnotenWerte.empty() && Leer.Schritte.empty());
}

// Nine edges of 2147483646, the largest usable weight, add up to 19327352814, which a 32-bit sum
// could not hold.
TEST(Dijkstra, LaengenIn64Bit) {
  std::vector<std::string> Knoten, Kanten;
  for (char c = 'A'; c <= 'J'; ++c) {
    Knoten.emplace_back(1, c);
    if (c > 'A') Kanten.push_back(std::string{static_cast<char>(c - 1), c} + ",2147483646");
  }
  const TGraph G = GraphAusZeilen(Knoten, Kanten);
  const std::string Text = DijkstraText(G, Dijkstra(G));
  EXPECT_EQ(Text.substr(Text.rfind('\n') + 1), "J: 19327352814 (A-B-C-D-E-F-G-H-I-J)");
}

/// Floyd-Warshall on the usable entries between different nodes, in 64
/// bits; -1 for no path.
std::vector<std::vector<std::int64_t>> FloydWarshall(const TGraph& G) {
  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  const int n = G.AnzahlKnoten;
  // -1 cannot clash with a real length, because usable weights are positive and the diagonal is 0.
  constexpr std::int64_t Keiner = -1;
  std::vector<std::vector<std::int64_t>> D(static_cast<std::size_t>(n + 1),
                                           std::vector<std::int64_t>(static_cast<std::size_t>(n + 1), Keiner));
  const auto Z = [](int i) { return static_cast<std::size_t>(i); };
  for (int i = 1; i <= n; ++i) {
    D[Z(i)][Z(i)] = 0;
    for (int j = 1; j <= n; ++j)
      if (i != j && IstNutzbar(M[i][j])) D[Z(i)][Z(j)] = M[i][j];
  }
  // The inner node k has to be the outermost loop: after round k, D holds the shortest lengths
  // over paths whose inner nodes are at most k. With k further in, pairs would be settled before
  // the parts they build on.
  for (int k = 1; k <= n; ++k)
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        // Without this the marker would be added like a length: -1 + 5 would pass for a path of 4.
        if (D[Z(i)][Z(k)] == Keiner || D[Z(k)][Z(j)] == Keiner) continue;
        const std::int64_t Ueber = D[Z(i)][Z(k)] + D[Z(k)][Z(j)];
        if (D[Z(i)][Z(j)] == Keiner || Ueber < D[Z(i)][Z(j)]) D[Z(i)][Z(j)] = Ueber;
      }
  return D;
}

TEST(Dijkstra, ZufallsgraphenWieFloydWarshall) {
  std::mt19937 Zufall(2);
  std::uniform_int_distribution<int> Wuerfel(0, 7);
  int Unerreicht = 0;
  for (int Runde = 0; Runde < 3000; ++Runde) {
    TGraph G = test::ZufallsGraph(Zufall, MaxKnoten, 25, true);
    // Now and then the largest usable weights, and Unendlich.
    for (int k = 1; k <= G.AnzahlKanten; ++k) {
      // The throw is 0 to 7: about one edge in eight becomes unusable, one in eight gets a weight
      // from Unendlich - 8 to Unendlich - 1, and the others keep theirs. Two such large weights on
      // one path already exceed a 32-bit int.
      const int w = Wuerfel(Zufall);
      if (w == 0) G.Kanten[k].Gewicht = Unendlich;
      if (w == 1) G.Kanten[k].Gewicht = Unendlich - 1 - Wuerfel(Zufall);
    }
    SCOPED_TRACE(testing::PrintToString(KantenZeilen(G)));
    const TKuerzesteWege W = Dijkstra(G);
    const auto D = FloydWarshall(G);
    TAdjazenzmatrix M{};
    G.BildeAdjazenzmatrix(M);
    ASSERT_EQ(W.Knoten, G.AnzahlKnoten);
    for (int i = 1; i <= G.AnzahlKnoten; ++i) {
      // Row 1, because the search starts at node 1; -1 there means unreachable, so Soll >= 0 is
      // the expected flag.
      const std::int64_t Soll = D[1][static_cast<std::size_t>(i)];
      ASSERT_EQ(W.Erreicht[i], Soll >= 0) << i;
      if (!W.Erreicht[i]) {
        ++Unerreicht;
        continue;
      }
      EXPECT_EQ(W.Laenge[i], Soll) << i;
      // The tree: each reached node hangs on its predecessor by the edge the matrix holds.
      const int v = W.Vorgaenger[i];
      if (i == 1) {
        EXPECT_EQ(v, 0);
        continue;
      }
      // Stops before v serves as an index: a reached node other than the start must have a
      // predecessor.
      ASSERT_GE(v, 1);
      EXPECT_EQ(W.Laenge[i], W.Laenge[v] + M[v][i]) << i;
      const TKante& K = G.Kanten[W.Kante[i]];
      EXPECT_EQ(K.Gewicht, M[v][i]);
      EXPECT_TRUE((K.Von == G.Knoten[v] && K.Nach == G.Knoten[i]) || (K.Von == G.Knoten[i] && K.Nach == G.Knoten[v]));
      // A later line for the same pair overrides the earlier weight, so no edge after the chosen
      // one may join these two characters in either direction.
      for (int k = W.Kante[i] + 1; k <= G.AnzahlKanten; ++k)
        EXPECT_FALSE((G.Kanten[k].Von == K.Von && G.Kanten[k].Nach == K.Nach) ||
                     (G.Kanten[k].Von == K.Nach && G.Kanten[k].Nach == K.Von))
            << "edge " << k << " comes later between the same characters";
    }
  }
  // Makes sure the random graphs left enough nodes unreached for that branch to be tested.
  EXPECT_GT(Unerreicht, 500);
}

using test::Folge;
using test::Kanten;
using test::MitGewicht;
using test::PruefeSaetze;
using test::Verfolgt;

TEST(WeitereProtokolle, DijkstraVorlaeufigeLaengen) {
  const TGraph G = BeispielGraph();
  const TProtokoll<TDijkstraSchritte> P = Protokollieren<TDijkstraSchritte>(G);
  // Start, A finished, its four neighbours; B finished, C and E no shorter
  // through it; C finished, E no shorter; D finished, F gets 12; E
  // finished, F no shorter; F finished; the end.
  ASSERT_EQ(P.Anzahl(), 17U);
  using L = std::optional<std::int64_t>;
  // Step 1 is the start, 2 finishes A, 3 to 6 give B, C, D and E their lengths; F has none yet,
  // hence nullopt.
  const TDijkstraZustand NachA = P.Zustand(6);
  EXPECT_EQ(NachA.Laengen, (std::vector<L>{0, 1, 2, 3, 4, std::nullopt}));
  EXPECT_EQ(Kanten(NachA.Kandidaten), "AB AC AD AE");
  // An edge stays a candidate until its far node is finished and then joins the tree, which is why
  // the tree is still empty here.
  EXPECT_EQ(Kanten(NachA.Baum), "");
  // Fertig is indexed by node number, unlike Laengen, where node 1 sits in slot 0.
  EXPECT_TRUE(NachA.Fertig[1]);
  EXPECT_FALSE(NachA.Fertig[2]);
  EXPECT_EQ(P.Satz(7),
            "B hat unter den unfertigen Knoten die kleinste Länge, 1: B ist fertig, sein kürzester Weg ist "
            "A-B.");
  EXPECT_EQ(P.Satz(8),
            "Über die Kante BC (Gewicht 6) wäre C 7 lang, nicht kürzer als 2: C behält Länge und "
            "Vorgänger.");
  EXPECT_EQ(P.Satz(13), "Über die Kante DF (Gewicht 9) erhält F die Länge 12; sein Vorgänger ist D.");
  EXPECT_EQ(P.Satz(16),
            "F hat unter den unfertigen Knoten die kleinste Länge, 12: F ist fertig, sein kürzester Weg "
            "ist A-D-F.");
  EXPECT_EQ(P.Satz(17), "Jeder Knoten ist fertig: alle kürzesten Wege von A sind gefunden.");
  const TDijkstraZustand Ende = P.Zustand(17);
  EXPECT_EQ(Ende.Laengen, (std::vector<L>{0, 1, 2, 3, 4, 12}));
  EXPECT_EQ(Kanten(Ende.Baum), "AB AC AD AE DF");
  EXPECT_TRUE(Ende.Kandidaten.empty());
  // Expected Zeile for steps 1 to 17: 0 for the start, 2 when a node is finished, 5 when a length
  // is set, 4 when the edge is no shorter, 6 for the end.
  const std::vector<int> Zeilen{0, 2, 5, 5, 5, 5, 2, 4, 4, 2, 4, 2, 5, 2, 4, 2, 6};
  for (std::size_t k = 1; k <= P.Anzahl(); ++k) EXPECT_EQ(P.Zeile(k), Zeilen[k - 1]) << k;

  // B and C tie at 1: B has the lower number; C's path through A stays.
  const auto Gleich =
      Protokollieren<TDijkstraSchritte>(GraphAusZeilen({"A", "B", "C", "D"}, {"AB,1", "AC,1", "BD,1", "CD,1"}));
  EXPECT_EQ(Gleich.Satz(5),
            "B hat unter den unfertigen Knoten die kleinste Länge, 1: B ist fertig, sein kürzester "
            "Weg ist A-B. C hat dieselbe Länge, doch B hat die kleinere Nummer.");
  const auto Getrennt = Protokollieren<TDijkstraSchritte>(GraphAusZeilen({"A", "B", "C", "D"}, {"AB,1", "CD,1"}));
  EXPECT_EQ(Getrennt.Satz(Getrennt.Anzahl()),
            "Kein unfertiger Knoten hat eine Länge: C und D sind von A aus nicht erreichbar.");
  EXPECT_EQ(Getrennt.Schritt(Getrennt.Anzahl()).NichtErreicht, 2);
}

/// Every state of Dijkstra: a finished node keeps its length, nodes are
/// finished in ascending length, and a tentative edge gives its length.
void PruefeDijkstra(const TGraph& G, const TProtokoll<TDijkstraSchritte>& P) {
  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  // Holds a node's length from the step that finished it, at node number minus 1; empty means not
  // finished yet.
  std::vector<std::optional<std::int64_t>> Fertig(static_cast<std::size_t>(G.AnzahlKnoten));
  std::int64_t Zuletzt = 0;
  for (std::size_t k = 1; k <= P.Anzahl(); ++k) {
    const TDijkstraZustand Z = P.Zustand(k);
    const TDijkstraSchritt& E = P.Schritt(k);
    if (E.Was == TDijkstraSchritt::Art::Fertig) {
      // Equal lengths are allowed, since tied nodes are finished one after the other.
      ASSERT_GE(E.Laenge, Zuletzt);
      Zuletzt = E.Laenge;
      Fertig[E.A - 1U] = E.Laenge;
    }
    // Runs again for each later state, so a finished length that changes afterwards is caught at
    // its step k.
    for (std::size_t i = 0; i < Fertig.size(); ++i)
      if (Fertig[i]) {
        ASSERT_EQ(Z.Laengen[i], Fertig[i]) << k;
      }
    for (const TSchritt& S : Z.Kandidaten) {
      ASSERT_FALSE(Z.Fertig[static_cast<std::size_t>(S.NachKnoten)]);
      // Both ends need a length, as the optionals are dereferenced. In the example, F as a
      // candidate through D must have 3 + 9 = 12.
      ASSERT_EQ(*Z.Laengen[S.NachKnoten - 1U], *Z.Laengen[S.VonKnoten - 1U] + M[S.VonKnoten][S.NachKnoten]);
    }
  }
}

TEST(DijkstraProtokoll, ZufallsgraphenJederStandUndDasErgebnis) {
  std::mt19937 Zufall(18);
  for (int Runde = 0; Runde < 3000; ++Runde) {
    const TGraph G = Runde % 2 == 0 ? test::EulerGraph(Zufall) : test::ZufallsGraph(Zufall, MaxKnoten, 25, true);
    SCOPED_TRACE(testing::PrintToString(KantenZeilen(G)));
    const int n = std::max(G.AnzahlKnoten, 0);
    {
      const TProtokoll<TDijkstraSchritte> P = Protokollieren<TDijkstraSchritte>(G);
      const Ergebnis E = Befehl("dijkstra").Ausfuehren(G);
      PruefeSaetze(P);
      const TDijkstraZustand Ende = P.Zustand(P.Anzahl());
      // The tree of the last state must list the same steps in the same order as the command.
      ASSERT_EQ(Ende.Baum, E.Schritte);
      ASSERT_TRUE(Ende.Kandidaten.empty());
      const TKuerzesteWege W = Dijkstra(G);
      ASSERT_EQ(Ende.Laengen.size(), static_cast<std::size_t>(n));
      for (int i = 1; i <= n; ++i) {
        ASSERT_EQ(Ende.Laengen[i - 1U].has_value(), W.Erreicht[i]);
        if (W.Erreicht[i]) {
          ASSERT_EQ(*Ende.Laengen[i - 1U], W.Laenge[i]);
        }
        ASSERT_EQ(Ende.Fertig[static_cast<std::size_t>(i)], W.Erreicht[i]);
      }
      // A failed ASSERT in the helper leaves only the helper; the loop goes on with the next
      // graph.
      PruefeDijkstra(G, P);
    }
  }
}

}  // namespace
}  // namespace graphen
