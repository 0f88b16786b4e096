/*
 * Checks the German explanation of why a graph has no round trip, and the findings that
 * explanation is built from. A table of small graphs goes through the Hamilton search, which must
 * come back empty; the expected sentence is then compared with the text made from the findings and
 * with the first hint of the commands hamilton and tsp. A separate case reads the findings of one
 * star graph field by field. A seeded random run holds the findings against the search and the
 * depth-first traversal.
 */
#include "verfahren/rundsuche/keinerundreise.h"

#include <gtest/gtest.h>

#include <random>

#include "graph/listen.h"
#include "tests/zufall.h"
#include "verfahren/katalog.h"

namespace graphen {
namespace {

// Follows the list of nodes with too few usable edges in the expected texts. As a std::string it
// also lets the table join literals with +, which two literals alone cannot do.
const std::string Zwei = "Eine Rundreise kommt über eine Kante in jeden Knoten und verlässt ihn über eine andere.";
// Expected for Petersen's graph, where each node has three edges and no single node cuts the
// graph, so no simple reason applies.
const std::string NurSuche =
    "Jeder Knoten hat mindestens zwei nutzbare Kanten, der Graph hängt zusammen und kein Knoten trennt ihn; "
    "trotzdem hat die vollständige Suche keine Rundreise gefunden.";

// One row of the table: the node and edge lines of a graph and the whole text expected for it.
// GoogleTest finds PrintTo and shows the row by its name in messages.
struct GrundFall {
  const char* Name;
  friend void PrintTo(const GrundFall& F, std::ostream* os) { *os << F.Name; }
  std::vector<std::string> Knoten;
  std::vector<std::string> Kanten;
  std::string Text;
};

class KeineRundreiseTest : public testing::TestWithParam<GrundFall> {};

TEST_P(KeineRundreiseTest, Gruende) {
  const GrundFall& F = GetParam();
  const TGraph G = GraphAusZeilen(F.Knoten, F.Kanten);
  TKantenliste Kreis;
  G.Hamiltonkreis(Kreis);
  // Stops the case here, since a reason compared on a graph that does have a round trip would mean
  // nothing.
  ASSERT_EQ(Kreis.Anzahl, 0) << "the case must have no round trip";
  EXPECT_EQ(KeineRundreiseText(G, WarumKeineRundreise(G)), F.Text);
  // Both commands keep their box and say why below the drawing, first.
  for (const auto& [Wort, Box] :
       {std::pair{"hamilton", "Es gibt keinen Hamiltonkreis"}, std::pair{"tsp", "Es gibt keine Rundreise"}}) {
    const Ergebnis E = Befehl(Wort).Ausfuehren(G);
    EXPECT_EQ(E.Text, Box);
    // Has to be an ASSERT: front() on an empty list is undefined, and the next line calls it.
    ASSERT_FALSE(E.Hinweise.empty()) << Wort;
    EXPECT_EQ(E.Hinweise.front(), F.Text) << Wort;
    EXPECT_TRUE(E.Schritte.empty());
  }
}

// The rows go from one reason to several joined in one text. In Pfad, A and C are short of edges
// and B also cuts the graph, so both sentences are expected; in ZweiDreieckeAmKnotenC each node
// has at least two edges and only the cut at C is left. Name becomes part of the test's name, so
// it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KeineRundreiseTest,
    testing::Values(
        GrundFall{"Pfad",
                  {"A", "B", "C"},
                  {"AB,1", "BC,1"},
                  "A und C haben nur eine nutzbare Kante. " + Zwei +
                      " Ohne B zerfällt der Graph in 2 Teile: {A} und {C}; eine Rundreise müsste zweimal durch B."},
        GrundFall{"Stern",
                  {"A", "B", "C", "D"},
                  {"AB,1", "AC,1", "AD,1"},
                  "B, C und D haben nur eine nutzbare Kante. " + Zwei +
                      " Ohne A zerfällt der Graph in 3 Teile: {B}, {C} und {D}; eine Rundreise müsste zweimal "
                      "durch A."},
        GrundFall{"ZweiDreieckeAmKnotenC",
                  {"A", "B", "C", "D", "E"},
                  {"AB,1", "BC,1", "CA,1", "CD,1", "DE,1", "EC,1"},
                  "Ohne C zerfällt der Graph in 2 Teile: {A, B} und {D, E}; eine Rundreise müsste zweimal durch "
                  "C."},
        GrundFall{"Petersen",
                  {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"},
                  {"AB,1", "BC,1", "CD,1", "DE,1", "EA,1", "AF,1", "BG,1", "CH,1", "DI,1", "EJ,1", "FH,1", "HJ,1",
                   "JG,1", "GI,1", "IF,1"},
                  NurSuche},
        // CA,0 is no edge for the search: the triangle is a path.
        GrundFall{"GewichtNull",
                  {"A", "B", "C"},
                  {"AB,1", "BC,1", "CA,0"},
                  "A und C haben nur eine nutzbare Kante. " + Zwei +
                      " Ohne B zerfällt der Graph in 2 Teile: {A} und {C}; eine Rundreise müsste zweimal durch B."},
        GrundFall{"DreieckUndEinzelner",
                  {"A", "B", "C", "D"},
                  {"AB,1", "BC,1", "CA,1"},
                  "D hat keine nutzbare Kante. " + Zwei +
                      " Der Graph zerfällt in 2 Teile, zwischen denen keine nutzbare Kante liegt: {A, B, C} und {D}."},
        GrundFall{"ZweiKomponenten",
                  {"A", "B", "C", "D"},
                  {"AB,1", "CD,1"},
                  "A, B, C und D haben nur eine nutzbare Kante. " + Zwei +
                      " Der Graph zerfällt in 2 Teile, zwischen denen keine nutzbare Kante liegt: {A, B} und {C, D}."},
        GrundFall{"ZweiKnotenOhneKante",
                  {"A", "B"},
                  {"AB,-1"},
                  "Der Graph zerfällt in 2 Teile, zwischen denen keine nutzbare Kante liegt: {A} und {B}."},
        GrundFall{"EinKnoten", {"A"}, {"AA,0"}, "A ist der einzige Knoten und hat keine nutzbare Schleife."},
        GrundFall{"Leer", {}, {}, "Der Graph hat keine Knoten."}),
    [](const testing::TestParamInfo<GrundFall>& I) { return std::string(I.param.Name); });

TEST(KeineRundreise, BefundFuerDieZeichnung) {
  const TGraph G = GraphAusZeilen({"A", "B", "C", "D"}, {"AB,1", "AC,1", "AD,1"});
  const TKeineRundreise R = WarumKeineRundreise(G);
  EXPECT_EQ(R.Knoten, 4);
  // A is node 1 and has AB, AC and AD, three usable edges, so it is not short of them; B, C and D
  // have one each, below the two a round trip needs.
  EXPECT_EQ(R.Kanten[1], 3);
  EXPECT_FALSE(R.ZuWenig[1]);
  for (int i = 2; i <= 4; ++i) EXPECT_TRUE(R.ZuWenig[i]) << i;
  EXPECT_EQ(R.Teile, 1);
  EXPECT_TRUE(R.Schnitt[1]);
  EXPECT_EQ(R.TeileOhne[1], 3);
  // Without A the nodes B, C and D are a piece each, so D lies in piece 3, while the removed node
  // itself has 0.
  EXPECT_EQ(R.TeilOhne[1][1], 0);
  EXPECT_EQ(R.TeilOhne[1][4], 3);
  for (int i = 2; i <= 4; ++i) EXPECT_FALSE(R.Schnitt[i]) << i;
  EXPECT_FALSE(R.NurSuche);
}

TEST(KeineRundreise, EinfacheGruendeNieBeiEinerRundreise) {
  // Each simple test is sound: on a graph with a round trip none of them
  // fires. The pieces agree with the traversal, which starts once per piece.
  std::mt19937 Zufall(4);
  int MitReise = 0;
  int OhneGrund = 0;
  for (int Runde = 0; Runde < 3000; ++Runde) {
    const TGraph G = test::ZufallsGraph(Zufall, 7, 14, Runde % 3 == 0);
    SCOPED_TRACE(testing::PrintToString(KantenZeilen(G)));
    const TKeineRundreise R = WarumKeineRundreise(G);
    TKantenliste Kreis, Tief;
    G.Hamiltonkreis(Kreis);
    G.Tiefensuche(Tief);
    // The traversal keeps one edge for each node except the one a piece starts from. With 7 nodes
    // in 2 pieces it keeps 5 edges, and 7 - 5 = 2.
    EXPECT_EQ(R.Teile, G.AnzahlKnoten - Tief.Anzahl);
    if (Kreis.Anzahl > 0) {
      // NurSuche says that no simple reason fired, so it is true on a graph with a round trip as
      // well; only together with an empty search result does it mean that the search alone
      // decided.
      EXPECT_TRUE(R.NurSuche);
      ++MitReise;
    } else if (R.NurSuche) {
      ++OhneGrund;
    }
  }
  // Keeps the loop from passing without having tested anything: enough graphs must have had a
  // round trip, and at least one must have had neither a round trip nor a simple reason.
  EXPECT_GT(MitReise, 300);
  EXPECT_GT(OhneGrund, 0);
}

}  // namespace
}  // namespace graphen
