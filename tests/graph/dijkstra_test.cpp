/*
 * Checks the shortest-path search from the first node of a graph against expected texts, expected
 * tables and a second algorithm. Each graph is built from lines of nodes and edges or drawn at
 * random, passed to Dijkstra, and the result is read as text, field by field, or through the
 * "dijkstra" command. The random part recomputes the lengths with Floyd-Warshall on the same
 * adjacency matrix, then follows the tree edge by edge. Nodes and edges are numbered from 1, and 0
 * stands for no predecessor and no edge.
 */
#include "verfahren/dijkstra/dijkstra.h"

#include <gtest/gtest.h>

#include <random>

#include "verfahren/katalog.h"
#include "graph/listen.h"
#include "zufall.h"

namespace graphen {
namespace {

// One row of the table: a graph as node and edge lines, and the whole text expected for it. The
// order in Knoten sets the node numbers, so it decides the start, the order of the output lines
// and how ties end.
struct WegeFall {
  const char* Name;
  // googletest finds this by argument-dependent lookup and prints the name of a failed case
  // instead of the bytes of the struct.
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

// The names become parts of test names, so they must be unique and hold only letters, digits and
// underscores. In UnbrauchbareGewichte the weights 0, -3 and 2147483647 count as no edge, so only
// E with 5 is reached. GleichstandNachNummerNichtZeichen lists C before B: C is node 2, is
// finished first, and D is reached through C.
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

// The expected arrays start at 0 and the result's at 1, hence the index I = i - 1. F is node 6: it
// hangs on node 4 (D) by edge 9, and its length is 3 + 9 = 12.
TEST(Dijkstra, BaumDerKuerzestenWegeMitKanten) {
  const TGraph G = BeispielGraph();
  const TKuerzesteWege W = Dijkstra(G);
  ASSERT_EQ(W.Knoten, 6);
  const std::array<int, 6> Vorgaenger = {0, 1, 1, 1, 1, 4};
  const std::array<int, 6> Kanten = {0, 1, 2, 3, 4, 9};
  const std::array<std::int64_t, 6> Laengen = {0, 1, 2, 3, 4, 12};
  for (int i = 1; i <= 6; ++i) {
    const auto I = static_cast<std::size_t>(i - 1);
    EXPECT_TRUE(W.Erreicht[i]);
    EXPECT_EQ(W.Vorgaenger[i], Vorgaenger[I]) << i;
    EXPECT_EQ(W.Kante[i], Kanten[I]) << i;
    EXPECT_EQ(W.Laenge[i], Laengen[I]) << i;
    // Fertig holds the nodes in the order they were finished. The lengths 0, 1, 2, 3, 4, 12 rise
    // with the node number here, so the i-th finished node is node i.
    EXPECT_EQ(W.Fertig[i], i);
  }
  EXPECT_EQ(W.AnzahlFertig, 6);

  // The edge of a step is the last one between the two characters.
  const TGraph Doppelt = GraphAusZeilen({"A", "B"}, {"AB,9", "BA,1"});
  // Edge 2 is written from B to A and still serves the way from A to B, because edges have no
  // direction.
  const TKuerzesteWege D = Dijkstra(Doppelt);
  EXPECT_EQ(D.Kante[2], 2);
  EXPECT_EQ(D.Laenge[2], 1);
}

TEST(Dijkstra, BefehlBaumUndLaengenNebenDenKnoten) {
  const Ergebnis E = Befehl("dijkstra").Ausfuehren(BeispielGraph());
  EXPECT_EQ(E.Text, "A: 0 (A)\nB: 1 (A-B)\nC: 2 (A-C)\nD: 3 (A-D)\nE: 4 (A-E)\nF: 12 (A-D-F)");
  EXPECT_EQ(E.KnotenWerte, (std::vector<std::string>{"0", "1", "2", "3", "4", "12"}));
  // Six nodes are reached but the start needs no edge, which leaves five steps. They follow the
  // order of finishing, so the edge to F comes last.
  ASSERT_EQ(E.Schritte.size(), 5U);
  EXPECT_EQ(E.Schritte.back(), (TSchritt{'D', 'F', 9, 4, 6}));
  EXPECT_TRUE(E.AufMatrix);
  // Not reachable: no step, and "∞" beside the node.
  const Ergebnis Getrennt = Befehl("dijkstra").Ausfuehren(GraphAusZeilen({"A", "B", "C"}, {"BC,1"}));
  EXPECT_EQ(Getrennt.KnotenWerte, (std::vector<std::string>{"0", "∞", "∞"}));
  // HatSchritte stays true although the list is empty, so the flag cannot be derived from the
  // number of steps.
  EXPECT_TRUE(Getrennt.HatSchritte && Getrennt.Schritte.empty());
  // The edge AB names characters that are not in the empty node list. It is accepted, but there is
  // no start, so text, values and steps all stay empty.
  const Ergebnis Leer = Befehl("dijkstra").Ausfuehren(GraphAusZeilen({}, {"AB,1"}));
  EXPECT_EQ(Leer.Text, "");
  EXPECT_TRUE(Leer.KnotenWerte.empty() && Leer.Schritte.empty());
}

// A chain of nine edges, each with the largest usable weight: 9 * 2147483646 = 19327352814, which
// no 32-bit sum can hold.
TEST(Dijkstra, LaengenIn64Bit) {
  std::vector<std::string> Knoten, Kanten;
  for (char c = 'A'; c <= 'J'; ++c) {
    Knoten.emplace_back(1, c);
    // Joins each letter to the one before it, "AB,2147483646" up to "IJ,2147483646". A has none
    // before it and adds no edge.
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
  constexpr std::int64_t Keiner = -1;
  // One row and column more than there are nodes, so that node numbers index directly; row and
  // column 0 stay unused.
  std::vector<std::vector<std::int64_t>> D(static_cast<std::size_t>(n + 1),
                                           std::vector<std::int64_t>(static_cast<std::size_t>(n + 1), Keiner));
  const auto Z = [](int i) { return static_cast<std::size_t>(i); };
  for (int i = 1; i <= n; ++i) {
    // The way from a node to itself is 0, and the i != j test below keeps the weight of a loop
    // from replacing it.
    D[Z(i)][Z(i)] = 0;
    for (int j = 1; j <= n; ++j)
      if (i != j && IstNutzbar(M[i][j])) D[Z(i)][Z(j)] = M[i][j];
  }
  // The intermediate node k must be the outermost loop: after round k the table holds the shortest
  // ways that pass only through nodes 1 to k.
  for (int k = 1; k <= n; ++k)
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        // The marker -1 has to be caught before adding, or -1 + 5 = 4 would look like a real way.
        if (D[Z(i)][Z(k)] == Keiner || D[Z(k)][Z(j)] == Keiner) continue;
        const std::int64_t Ueber = D[Z(i)][Z(k)] + D[Z(k)][Z(j)];
        if (D[Z(i)][Z(j)] == Keiner || Ueber < D[Z(i)][Z(j)]) D[Z(i)][Z(j)] = Ueber;
      }
  return D;
}

TEST(Dijkstra, ZufallsgraphenWieFloydWarshall) {
  // A fixed seed makes a failing round come back on the next run.
  std::mt19937 Zufall(2);
  std::uniform_int_distribution<int> Wuerfel(0, 7);
  int Unerreicht = 0;
  for (int Runde = 0; Runde < 3000; ++Runde) {
    TGraph G = test::ZufallsGraph(Zufall, MaxKnoten, 25, true);
    // Now and then the largest usable weights, and Unendlich.
    for (int k = 1; k <= G.AnzahlKanten; ++k) {
      // One edge in eight gets Unendlich and counts as missing. Another one in eight gets a second
      // roll from 0 to 7 and so a weight from Unendlich - 8 to Unendlich - 1. This happens before
      // either algorithm runs, so both see the same weights.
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
      // Dijkstra starts at node 1, so only row 1 is compared; -1 there means not reachable.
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
      ASSERT_GE(v, 1);
      EXPECT_EQ(W.Laenge[i], W.Laenge[v] + M[v][i]) << i;
      const TKante& K = G.Kanten[W.Kante[i]];
      EXPECT_EQ(K.Gewicht, M[v][i]);
      // An edge may be stored in either direction, so both orders of its ends are accepted.
      EXPECT_TRUE((K.Von == G.Knoten[v] && K.Nach == G.Knoten[i]) || (K.Von == G.Knoten[i] && K.Nach == G.Knoten[v]));
      for (int k = W.Kante[i] + 1; k <= G.AnzahlKanten; ++k)
        EXPECT_FALSE((G.Kanten[k].Von == K.Von && G.Kanten[k].Nach == K.Nach) ||
                     (G.Kanten[k].Von == K.Nach && G.Kanten[k].Nach == K.Von))
            << "edge " << k << " comes later between the same characters";
    }
  }
  // Guards the test itself: without enough unreachable nodes that branch would hardly be tried.
  EXPECT_GT(Unerreicht, 500);
}

}  // namespace
}  // namespace graphen
