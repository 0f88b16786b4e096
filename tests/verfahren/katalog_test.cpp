// The command catalogue and what its results mean: the edges the steps
// run along, the round trip's length, the new starts of a traversal.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "graph/listen.h"
#include "verfahren/katalog.h"

namespace graphen {
namespace {

// One pass over the catalogue checks each command by itself and collects the menu names in
// catalogue order, which are compared after the loop. The order in which commands are listed is
// therefore part of what is tested.
TEST(Katalog, WoerterEindeutigUndMenuesInDerOrdnungDesEntwurfs) {
  std::set<std::string_view> Woerter;
  std::vector<std::string_view> Menues;
  for (const TBefehl& B : Befehle()) {
    // The set's insert reports false for a word it already holds, so a second command with the
    // same word fails here and is named.
    EXPECT_TRUE(Woerter.insert(B.Wort).second) << B.Wort;
    // Compares addresses, not contents: the lookup must give back the catalogue's own entry. That
    // is why the loop binds by reference; a copy would have another address.
    EXPECT_EQ(BefehlZumWort(B.Wort), &B);
    EXPECT_FALSE(B.Hilfe.empty()) << B.Wort;
    // A command without a menu needs neither entry nor title, but its word and help text have been
    // checked by now.
    if (B.Menue.empty()) continue;
    EXPECT_FALSE(B.Eintrag.empty() || B.Titel.empty()) << B.Wort;
    // Only the last collected name is compared, so a menu is noted once per unbroken run of its
    // commands. Menus X, X, Y, X would be collected as X, Y, X, and the comparison below would
    // fail: the commands of one menu have to stand together.
    if (Menues.empty() || Menues.back() != B.Menue) Menues.push_back(B.Menue);
  }
  // The design's menus (but "Datei", which the form holds alone), then the
  // menu of the lessons after them.
  const std::vector<std::string_view> Entwurf{"Eulerkreis", "Darstellung als...", "Traversierung", "Rundreiseproblem",
                                              "Weitere Verfahren"};
  EXPECT_EQ(Menues, Entwurf);
  // The two lookups treat an unknown word differently: this one returns a null pointer that its
  // caller has to test, the next one throws.
  EXPECT_EQ(BefehlZumWort("gibt-es-nicht"), nullptr);
  EXPECT_THROW((void)Befehl("gibt-es-nicht"), std::out_of_range);
}

// The handlers are named as the design names them, after their entries.
TEST(Katalog, HandlerDesEntwurfs) {
  // Pairs of command word and expected handler name. The name does not follow from the word alone:
  // "existenz" leads to "MI_ExistenzEulerkreisClick". Commands outside this list, such as
  // "dijkstra", are not checked here.
  const std::vector<std::pair<std::string_view, std::string>> Entwurf{
      {"existenz", "MI_ExistenzEulerkreisClick"},
      {"eulerkreis", "MI_FindeEulerkreisClick"},
      {"adjazenzmatrix", "MI_AdjazenzmatrixClick"},
      {"tiefensuche", "MI_TiefensucheClick"},
      {"tiefensuche-stack", "MI_Tiefensuche_mit_StackClick"},
      {"breitensuche", "MI_Breitensuche_mit_QueueClick"},
      {"hamilton", "MI_HamiltonClick"},
      {"tsp", "MI_TSPClick"}};
  // A word missing from the catalogue makes Befehl throw, which ends the whole test instead of
  // failing just one row.
  for (const auto& [Wort, Handler] : Entwurf) EXPECT_EQ(Handlername(Befehl(Wort)), Handler) << Wort;
}

/// Word, then for each step "XY@k" (its characters and its edge).
struct KantenFall {
  // Also the suffix of the generated test's name, so it must be unique within the suite and free
  // of spaces and punctuation.
  const char* Name;
  // GoogleTest finds this friend by argument-dependent lookup and prints the case's name instead
  // of the raw bytes of the struct.
  friend void PrintTo(const KantenFall& F, std::ostream* os) { *os << F.Name; }
  std::string Wort;
  std::vector<std::string> Knoten;
  std::vector<std::string> Kanten;
  // The number after the @ is the edge's position in Kanten, counted from 1, and the two
  // characters give the direction walked. With the example's edges, "FD@9" is the ninth line,
  // "DF,9", walked from F to D.
  std::vector<std::string> Schritte;
};

class SchrittKanten : public testing::TestWithParam<KantenFall> {};

TEST_P(SchrittKanten, JederSchrittKenntSeineKante) {
  const KantenFall& F = GetParam();
  const Ergebnis E = Befehl(F.Wort).Ausfuehren(GraphAusZeilen(F.Knoten, F.Kanten));
  // Stops here if the command yields no steps at all, so that the failure is not blurred by a
  // comparison of lists.
  ASSERT_TRUE(E.HatSchritte);
  std::vector<std::string> Ist;
  // Each step becomes a short string such as "BC@6", so a failed comparison shows readable steps.
  // Their order counts as well.
  for (const TSchritt& S : E.Schritte) Ist.push_back(std::string{S.Von, S.Nach, '@'} + std::to_string(S.Kante));
  EXPECT_EQ(Ist, F.Schritte);
}

const std::vector<std::string> BeispielKnoten{"A", "B", "C", "D", "E", "F"};
// In this list each weight equals the edge's position, so a step's number is also its weight. BC
// occurs twice, as edges 5 and 6, to tell commands that work on the matrix from those that use up
// every edge. All nodes have an even number of edge ends (A, B, C and E four, D and F two), so an
// Euler circuit exists.
const std::vector<std::string> BeispielKanten{"AB,1", "AC,2", "AD,3", "AE,4", "BC,5",
                                              "BC,6", "BE,7", "CE,8", "DF,9", "EF,10"};

// Prim and Kruskal get the same small graph and choose the same edges, but Prim names the end
// already in the tree first (CB@2) and Kruskal the node with the smaller number (BC@2). In the
// last case Kruskal takes the weights 1, 2, 3 and 4, passes over 6, 7 and 8 because each would
// close a cycle, and ends with DF,9.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SchrittKanten,
    testing::Values(
        // BC,5 and BC,6: a step on the matrix runs along the later one, an
        // Euler walk along each of them once.
        KantenFall{"TspAufDerLetztenKante",
                   "tsp",
                   BeispielKnoten,
                   BeispielKanten,
                   {"AB@1", "BC@6", "CE@8", "EF@10", "FD@9", "DA@3"}},
        KantenFall{"TiefensucheAufDerLetztenKante",
                   "tiefensuche",
                   BeispielKnoten,
                   BeispielKanten,
                   {"AB@1", "BC@6", "CE@8", "EF@10", "FD@9"}},
        KantenFall{"EulerJedeKanteEinmal",
                   "eulerkreis",
                   BeispielKnoten,
                   BeispielKanten,
                   {"AE@4", "EF@10", "FD@9", "DA@3", "AC@2", "CE@8", "EB@7", "BC@6", "CB@5", "BA@1"}},
        KantenFall{"RueckwaertsGeschrieben", "breitensuche", {"A", "B"}, {"BA,3"}, {"AB@1"}},
        // The Euler path along each edge once; of the two AB the later is walked first.
        KantenFall{"EulerwegImHausVomNikolaus",
                   "eulerweg",
                   {"A", "B", "C", "D", "E"},
                   {"AB,1", "AC,1", "BC,1", "BD,1", "CD,1", "CE,1", "DE,1", "BE,1"},
                   {"DE@7", "EB@8", "BD@4", "DC@5", "CB@3", "BA@1", "AC@2", "CE@6"}},
        KantenFall{"EulerwegParallel", "eulerweg", {"A", "B", "C"}, {"AB,1", "AB,1", "BC,1"}, {"BA@2", "AB@1", "BC@3"}},
        // Dijkstra's tree from predecessor to node, in the order the nodes are
        // finished: C (1), B (3), D (4), E (7).
        KantenFall{"DijkstraInDerReihenfolgeFertig",
                   "dijkstra",
                   {"A", "B", "C", "D", "E"},
                   {"AB,4", "AC,1", "CB,2", "BD,1", "CD,5", "DE,3"},
                   {"AC@2", "CB@3", "BD@4", "DE@6"}},
        KantenFall{"DijkstraAufDerLetztenKante",
                   "dijkstra",
                   {"A", "B", "C"},
                   {"AB,1", "BC,5", "AC,9", "BC,2"},
                   {"AB@1", "BC@4"}},
        KantenFall{"PrimBaumseiteZuerst", "prim", {"A", "B", "C"}, {"AC,1", "BC,2"}, {"AC@1", "CB@2"}},
        KantenFall{"KruskalKleinereNummerZuerst", "kruskal", {"A", "B", "C"}, {"AC,1", "BC,2"}, {"AC@1", "BC@2"}},
        KantenFall{"KruskalAufDerLetztenKante",
                   "kruskal",
                   BeispielKnoten,
                   BeispielKanten,
                   {"AB@1", "AC@2", "AD@3", "AE@4", "DF@9"}}),
    [](const testing::TestParamInfo<KantenFall>& I) { return std::string(I.param.Name); });

TEST(Ergebnis, RundreiseMitLaenge) {
  const Ergebnis T = Befehl("tsp").Ausfuehren(BeispielGraph());
  // The trip A-B-C-E-F-D-A costs 1 + 6 + 8 + 10 + 9 + 3 = 37; the step from B to C counts 6, the
  // later of the two parallel weights.
  EXPECT_EQ(T.Laenge, 37);
  EXPECT_EQ(Befehl("hamilton").Ausfuehren(BeispielGraph()).Laenge, 37);
  // A round trip whose length leaves the 32-bit range.
  const TGraph Gross = GraphAusZeilen({"A", "B", "C"}, {"AB,2147483646", "BC,2147483646", "CA,2147483646"});
  // The expected length is 6442450938. The factor is widened to 64 bits before multiplying, since
  // the product would overflow a 32-bit int.
  EXPECT_EQ(Befehl("tsp").Ausfuehren(Gross).Laenge, 3 * std::int64_t{2147483646});
  // C has no edge, so there is no round trip, and the length must then test as false.
  EXPECT_FALSE(Befehl("tsp").Ausfuehren(GraphAusZeilen({"A", "B", "C"}, {"AB,1"})).Laenge);
}

TEST(Ergebnis, DurchlaufNenntSeineNeuanfaenge) {
  // A-B, C alone, D-E: the walk starts afresh at C (before step 2) and at D.
  const TGraph G = GraphAusZeilen({"A", "B", "C", "D", "E"}, {"AB,1", "DE,1"});
  // All three traversals must agree here, although they may visit nodes in different orders on
  // other graphs.
  for (const char* Wort : {"tiefensuche", "tiefensuche-stack", "breitensuche"}) {
    const Ergebnis E = Befehl(Wort).Ausfuehren(G);
    // Each pair is the node started from and the number of the step that comes next. Both pairs
    // end in 2: AB is step 1, C adds no step of its own, and so DE is still step 2 when the walk
    // starts at D.
    EXPECT_EQ(E.Neuanfaenge, (std::vector<TNeuanfang>{{3, 2}, {4, 2}})) << Wort;
    // The text lists only steps, so the lone node C does not appear in it; the trailing comma and
    // space belong to the expected text.
    EXPECT_EQ(E.Text, "AB, DE, ") << Wort;
  }
  // In a connected graph the list stays empty: the very first start is not counted as a new one.
  EXPECT_TRUE(Befehl("tiefensuche").Ausfuehren(BeispielGraph()).Neuanfaenge.empty());
}

TEST(Ergebnis, EulerOhneKreisMarkiertNichts) {
  const Ergebnis E = Befehl("eulerkreis").Ausfuehren(GraphAusZeilen({"A", "B"}, {"AB,1"}));
  // The single edge leaves A and B with one edge end each, and a circuit needs an even number at
  // every node.
  EXPECT_FALSE(E.Gueltig);
  EXPECT_EQ(E.Text, "Nein, es gibt keinen Eulerkreis!");
  const Ergebnis J = Befehl("existenz").Ausfuehren(GraphAusZeilen({"A", "B"}, {"AB,1"}));
  // Guards the access below, which must not happen without a finding.
  ASSERT_TRUE(J.Befund);
  // The counts of edge ends are indexed by the node's character, not by its number.
  EXPECT_EQ(J.Befund->Enden['A'], 1);
}

}  // namespace
}  // namespace graphen

namespace graphen {
namespace {

struct HinweisFall {
  const char* Name;
  friend void PrintTo(const HinweisFall& F, std::ostream* os) { *os << F.Name; }
  std::string Wort;
  std::vector<std::string> Knoten;
  std::vector<std::string> Kanten;
  // The complete expected list in its order; a missing, additional or moved hint fails the case.
  std::vector<std::string> Hinweise;
  // Positions, counted from 1, of the edges that a later edge between the same nodes replaces in
  // the matrix. Being later decides, not being lighter or heavier: after "BC,5", even "CB,0" takes
  // the entry.
  std::vector<int> Verdeckt;
};

class Hinweise : public testing::TestWithParam<HinweisFall> {};

TEST_P(Hinweise, UnterDerZeichnung) {
  const HinweisFall& F = GetParam();
  const Ergebnis E = Befehl(F.Wort).Ausfuehren(GraphAusZeilen(F.Knoten, F.Kanten));
  EXPECT_EQ(E.Hinweise, F.Hinweise);
  // Checked apart from the hint texts, because the numbers identify the edge itself: for "BC,5"
  // and "BC,6" in the example the list is {5}.
  EXPECT_EQ(E.Verdeckt, F.Verdeckt);
}

// The Euler checks go by the edges, so the undeclared X counts: AB, CD and DX give A, B, C and X
// one end each and D two, in the two pieces A-B and C-D-X. The matrix commands go by the node
// list, so two parallel edges XY without their nodes bring no hint. In the forest case the weight
// is 1 + 2 + 3 = 6, and F, which has no edge, counts as the third tree.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Hinweise,
    testing::Values(
        HinweisFall{"RundreiseMitLaengeUndVerdeckterKante",
                    "tsp",
                    {"A", "B", "C", "D", "E", "F"},
                    {"AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10"},
                    {"Länge 37", "BC,5 zählt nicht: die Matrix hält BC,6"},
                    {5}},
        // CB,0 holds the entry: BC,5 does not count, whichever way it is written.
        HinweisFall{"SpaetereKanteAndersHerum",
                    "adjazenzmatrix",
                    {"A", "B", "C"},
                    {"BC,5", "CB,0"},
                    {"BC,5 zählt nicht: die Matrix hält CB,0"},
                    {1}},
        HinweisFall{"OhneKnotenKeinHinweis", "adjazenzliste", {"A"}, {"XY,1", "XY,2"}, {}, {}},
        HinweisFall{"EulerHatKeineMatrix", "eulerkreis", {"A", "B"}, {"AB,1", "AB,2"}, {}, {}},
        HinweisFall{"NeueStuecke",
                    "breitensuche",
                    {"A", "B", "C", "D"},
                    {"AB,1"},
                    {"Neu begonnen bei C, D: von den Knoten davor aus nicht erreichbar"},
                    {}},
        HinweisFall{"UngeradeUndStuecke",
                    "existenz",
                    {"A", "B", "C", "D"},
                    {"AB,1", "CD,1", "DX,1"},
                    {"Ungerade Anzahl von Kantenenden: A, B, C, X", "Die Kanten bilden 2 getrennte Stücke"},
                    {}},
        // Without a path the Euler path names what "Prüfe Existenz" names.
        HinweisFall{"KeinEulerweg",
                    "eulerweg",
                    {"A", "B", "C", "D"},
                    {"AB,1", "CD,1", "DX,1"},
                    {"Ungerade Anzahl von Kantenenden: A, B, C, X", "Die Kanten bilden 2 getrennte Stücke"},
                    {}},
        HinweisFall{"EulerwegVonDNachE",
                    "eulerweg",
                    {"A", "B", "C", "D", "E"},
                    {"AB,1", "AC,1", "BC,1", "BD,1", "CD,1", "CE,1", "DE,1", "BE,1"},
                    {"Der Eulerweg führt von D nach E, den beiden Knoten mit ungerader Anzahl von Kantenenden"},
                    {}},
        HinweisFall{"EulerwegAlsKreis",
                    "eulerweg",
                    {"A", "B", "C"},
                    {"AB,1", "BC,1", "CA,1"},
                    {"Kein Knoten hat eine ungerade Anzahl von Kantenenden: der Eulerweg ist ein Kreis"},
                    {}},
        HinweisFall{"EulerwegOhneKanten", "eulerweg", {"A"}, {}, {}, {}},
        HinweisFall{
            "DijkstraMitVerdeckterKante",
            "dijkstra",
            {"A", "B", "C", "D", "E", "F"},
            {"AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10"},
            {"Neben jedem Knoten die Länge seines kürzesten Weges von A", "BC,5 zählt nicht: die Matrix hält BC,6"},
            {5}},
        HinweisFall{
            "DijkstraNichtErreichbar",
            "dijkstra",
            {"A", "B", "C", "D"},
            {"AB,1", "CD,1"},
            {"Neben jedem Knoten die Länge seines kürzesten Weges von A", "Von A aus nicht erreichbar (∞): C und D"},
            {}},
        HinweisFall{"DijkstraOhneKnoten", "dijkstra", {}, {"AB,1"}, {}, {}},
        HinweisFall{"PrimGesamtgewicht",
                    "prim",
                    {"A", "B", "C", "D", "E", "F"},
                    {"AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10"},
                    {"Gesamtgewicht 19", "BC,5 zählt nicht: die Matrix hält BC,6"},
                    {5}},
        HinweisFall{"KruskalWald",
                    "kruskal",
                    {"A", "B", "C", "D", "E", "F"},
                    {"AB,1", "CD,2", "DE,3"},
                    {"Gesamtgewicht 6", "Wald aus 3 Bäumen: {A, B}, {C, D, E} und {F}"},
                    {}},
        HinweisFall{"SpannbaumOhneKnoten", "kruskal", {}, {}, {}, {}},
        // No round trip: the reasons come first, then the edges that do not count.
        HinweisFall{"KeinHamiltonkreis",
                    "hamilton",
                    {"A", "B", "C"},
                    {"AB,1", "BC,2", "BC,1"},
                    {"A und C haben nur eine nutzbare Kante. Eine Rundreise kommt über eine Kante in jeden Knoten und "
                     "verlässt ihn über eine andere. Ohne B zerfällt der Graph in 2 Teile: {A} und {C}; eine Rundreise "
                     "müsste zweimal durch B.",
                     "BC,2 zählt nicht: die Matrix hält BC,1"},
                    {2}},
        HinweisFall{"KeineRundreiseOhneKnoten", "tsp", {}, {}, {"Der Graph hat keine Knoten."}, {}}),
    [](const testing::TestParamInfo<HinweisFall>& I) { return std::string(I.param.Name); });

}  // namespace
}  // namespace graphen
