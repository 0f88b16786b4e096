/*
 * Checks the two-colouring of a graph at three depths: the sentence it yields, the result of the
 * command "zweiteilig", and the command's trace step by step. Graphs are built from node names and
 * edge lines, and each test compares the outcome with values that can be worked out by hand from a
 * breadth-first search. The search gives the first node side 1, gives neighbours the opposite
 * side, starts again at side 1 for an unreached node, and stops at the first edge whose ends share
 * a side. Because the expected cycles and steps follow the order in which nodes and neighbours are
 * visited, a change of that order fails here even when the yes or no stays right.
 */
#include "verfahren/zweiteilig/zweiteilig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/listen.h"
#include "tests/verfahren/lektionsgraphen.h"
#include "tests/verfahren/mitschrift.h"
#include "verfahren/katalog.h"

namespace graphen {
namespace {

class ZweiteiligTest : public testing::TestWithParam<test::TextFall> {};

TEST_P(ZweiteiligTest, Text) {
  const test::TextFall& F = GetParam();
  // Zweiteilung computes the sides or the odd cycle, and ZweiteilungText turns that into words, so
  // a failure here may lie in either of the two.
  const TGraph G = GraphAusZeilen(F.Graph.Knoten, F.Graph.Kanten);
  EXPECT_EQ(ZweiteilungText(G, Zweiteilung(G)), F.Text);
}

// Shared by the four cases whose search closes the triangle A-B-C first. Unqualified, the name
// means this sentence; test::Dreieck is the graph.
constexpr const char* Dreieck = "Nein: der Kreis A-B-C-A hat ungerade Länge.";

// The first set holds the first node and the start of every further piece, so isolated nodes land
// there too: without edges the second set is empty. A loop such as AA does not make the answer no,
// and an empty node list gives an empty text instead of a yes.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ZweiteiligTest,
    testing::Values(test::TextFall{"Pfad", test::Pfad, "Ja: {A, C} und {B, D}"},
                    test::TextFall{"UngeraderKreis", test::Dreieck, Dreieck},
                    test::TextFall{"GeraderKreis", test::Quadrat, "Ja: {A, C} und {B, D}"},
                    // C and D, both reached from the neighbours of A, share side 1.
                    test::TextFall{"Fuenfeck", test::Fuenfeck, "Nein: der Kreis A-B-C-D-E-A hat ungerade Länge."},
                    test::TextFall{"Stern", test::Stern, "Ja: {A} und {B, C, D, E}"},
                    // B's neighbour C (side 2 from A) ends the search before D and E.
                    test::TextFall{"ZweiDreieckeAnEinemKnoten", test::Fliege, Dreieck},
                    test::TextFall{"Beispiel", test::Beispiel, Dreieck},
                    test::TextFall{"HausVomNikolaus", test::Nikolaus, Dreieck},
                    test::TextFall{"Petersen", test::Petersen, "Nein: der Kreis A-B-C-D-E-A hat ungerade Länge."},
                    test::TextFall{"InStuecken", test::Stuecke, "Ja: {A, C, D, F} und {B, E}"},
                    // E and F meet below B, not below A.
                    test::TextFall{"KreisUnterDerWurzel",
                                   {{"A", "B", "C", "D", "E", "F"}, {"AB,1", "BC,1", "BD,1", "CE,1", "DF,1", "EF,1"}},
                                   "Nein: der Kreis B-C-E-F-D-B hat ungerade Länge."},
                    test::TextFall{"ParalleleKanten", test::Parallel, "Ja: {A, C} und {B}"},
                    test::TextFall{"SpaetereNullNimmtDieKanteWeg", test::SpaetereNull, "Ja: {A, B} und {C}"},
                    test::TextFall{"GleicheZeichen", test::Gleichnamig, "Ja: {A, A} und {B}"},
                    test::TextFall{"OhneKanten", test::OhneKanten, "Ja: {A, B, C} und {}"},
                    test::TextFall{"Schleife", {{"A", "B"}, {"AA,1", "AB,1"}}, "Ja: {A} und {B}"},
                    test::TextFall{"EinKnoten", test::EinKnoten, "Ja: {A} und {}"},
                    test::TextFall{"LeereKnotenliste", test::Leer, ""}),
    test::FallName);

// The pieces are A-B, C alone and D-E-F. C and D each start again at side 1; both restarts carry
// the number 2, because C adds no edge to the tree before D begins.
TEST(Zweiteilig, BefehlMitSeitenBaumUndKreis) {
  const Ergebnis Ja = Befehl("zweiteilig").Ausfuehren(GraphAusZeilen(test::Stuecke.Knoten, test::Stuecke.Kanten));
  EXPECT_EQ(Ja.Auszeichnung.Farben, (std::vector<int>{1, 2, 1, 1, 2, 1}));
  EXPECT_EQ(Ja.Auszeichnung.Farbenname, "Seite Nr.");
  EXPECT_EQ(test::Kanten(Ja.Schritte), "AB DE EF");
  EXPECT_EQ(Ja.Neuanfaenge, (std::vector<TNeuanfang>{{3, 2}, {4, 2}}));
  EXPECT_TRUE(Ja.HatStart);
  ASSERT_FALSE(Ja.Hinweise.empty());
  EXPECT_EQ(Ja.Hinweise[0], "In jedem Knoten seine Seite: jede Kante verbindet Seite 1 mit Seite 2");

  // The odd cycle as a walk from W, along the edges the matrix holds; the
  // sides given before the search ended, F none.
  const TGraph G = GraphAusZeilen({"A", "B", "C", "D", "E", "F"}, {"AB,1", "BC,1", "BD,1", "CE,1", "DF,1", "EF,1"});
  const Ergebnis Nein = Befehl("zweiteilig").Ausfuehren(G);
  EXPECT_EQ(test::Kanten(Nein.Schritte), "BC CE EF FD DB");
  // BC is the second edge, and B and C are nodes 2 and 3.
  EXPECT_EQ(Nein.Schritte.front(), (TSchritt{'B', 'C', 2, 2, 3}));
  // A has 1, B 2, C and D 1; E gets 2 from C and F gets 2 from D. When E is taken up, its edge to
  // F joins side 2 with side 2 and ends the search.
  EXPECT_EQ(Nein.Auszeichnung.Farben, (std::vector<int>{1, 2, 1, 1, 2, 2}));
  EXPECT_EQ(Nein.Hinweise[0], "Ungerader Kreis B-C-E-F-D-B: E und F liegen beide auf Seite 2");
  const Ergebnis Leer = Befehl("zweiteilig").Ausfuehren(GraphAusZeilen({}, {}));
  EXPECT_TRUE(Leer.Text.empty() && Leer.Schritte.empty() && Leer.Auszeichnung.Leer() && Leer.Hinweise.empty());
}

TEST(Zweiteilig, SchritteMitSchlangeUndSeiten) {
  const TGraph G = GraphAusZeilen(test::Fuenfeck.Knoten, test::Fuenfeck.Kanten);
  const test::Folge F = test::Verfolgt("zweiteilig", G);
  // The brackets show the queue after the step: A is already gone from it in the line that says it
  // leaves.
  const std::vector<std::string> Soll{
      "A ist der erste Knoten: A bekommt Seite 1 und kommt in die Schlange. [A]",
      "A verlässt die Schlange; seine Nachbarn werden der Reihe nach angesehen. []",
      "B bekommt Seite 2, weil A Seite 1 hat. [B]",
      "E bekommt Seite 2, weil A Seite 1 hat. [B E]",
      "B verlässt die Schlange; seine Nachbarn werden der Reihe nach angesehen. [E]",
      "C bekommt Seite 1, weil B Seite 2 hat. [E C]",
      "E verlässt die Schlange; seine Nachbarn werden der Reihe nach angesehen. [C]",
      "D bekommt Seite 1, weil E Seite 2 hat. [C D]",
      "C verlässt die Schlange; seine Nachbarn werden der Reihe nach angesehen. [D]",
      "Die Kante CD (Gewicht 1) verbindet C und D, die beide Seite 1 haben: der Kreis A-B-C-D-E-A hat ungerade "
      "Länge, der Graph ist nicht zweiteilig. [D]"};
  EXPECT_EQ(F.Zeilen, Soll);
  std::vector<int> Zeilen;
  for (const auto& [k, Ort] : F.Stellen) Zeilen.push_back(Ort.Zeile);
  // The line each stop points to: 1 for the first node, 3 for a node leaving the queue, 5 for a
  // side given, 6 for the edge within one side. Neighbours that already have the other side make
  // no stop.
  EXPECT_EQ(Zeilen, (std::vector<int>{1, 3, 5, 5, 3, 5, 3, 5, 3, 6}));
  // Index 5 counts from zero: it is the stop where C has just received side 1. D still has 0, no
  // side yet.
  const TAnsicht& Mitte = F.Stellen[5].second.Ansicht;
  EXPECT_EQ(Mitte.Auszeichnung.Farben, (std::vector<int>{1, 2, 1, 0, 2}));
  EXPECT_EQ(test::Kanten(Mitte.Schritte), "AB AE BC");
  EXPECT_EQ(Mitte.Aktuell, 3);
  EXPECT_EQ(Mitte.Zeilen[1].Farben, (std::vector<int>{1, 2, 1, 0, 2}));
  // The row for the cycle stays hidden until a cycle is found; at the last stop it holds the text.
  EXPECT_FALSE(Mitte.Zeilen[3].Da);
  // The last step shows the cycle in place of the tree.
  const TAnsicht& Ende = F.Stellen.back().second.Ansicht;
  // The walk goes down the tree from A to C, crosses CD, and climbs back through E to A.
  EXPECT_EQ(test::Kanten(Ende.Schritte), "AB BC CD DE EA");
  EXPECT_EQ(Ende.Zeilen[3].Text, "A-B-C-D-E-A");
  EXPECT_EQ(Ende.Betrachtet, 3);

  const test::Folge Ja = test::Verfolgt("zweiteilig", GraphAusZeilen({"A", "B"}, {}));
  EXPECT_EQ(Ja.Zeilen.back(),
            "Die Schlange ist leer und jeder Knoten hat seine Seite; keine Kante verbindet zwei Knoten derselben "
            "Seite: der Graph ist zweiteilig. []");
  // A's start and A's leaving come first, so B's new piece is the third line.
  EXPECT_EQ(Ja.Zeilen[2],
            "B ist von den Knoten davor aus nicht erreichbar: ein neues Stück beginnt, B bekommt Seite "
            "1 und kommt in die Schlange. [B]");
  EXPECT_EQ(test::Verfolgt("zweiteilig", GraphAusZeilen({}, {})).Zeilen,
            std::vector<std::string>{"Der Graph hat keine Knoten. []"});
}

}  // namespace
}  // namespace graphen
