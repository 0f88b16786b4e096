/*
 * Tests three walks through a graph: depth-first by recursion, depth-first with an explicit stack,
 * and breadth-first with a queue. A fixed table compares the edges over which nodes are
 * discovered, and random graphs check that both depth-first forms agree step for step and that
 * breadth-first finds as many nodes. The step records are compared sentence by sentence on small
 * graphs, then against a plain replay that notes the container after each change. The
 * lowest-numbered unmarked neighbour over a usable edge comes next, so expected outputs depend on
 * the order of the node list.
 */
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
#include "verfahren/breitensuche/breitensuche.h"
#include "verfahren/katalog.h"
#include "verfahren/tiefensuche/tiefensuche.h"
#include "verfahren/tiefensuche_stack/tiefensuche_stack.h"

namespace graphen {
namespace {

// One graph with the text each walk must give. Tief serves the recursive and the stack form alike,
// so a difference between the two fails the case. The table fills the fields by position.
struct DurchlaufFall {
  const char* Name;
  friend void PrintTo(const DurchlaufFall& F, std::ostream* os) { *os << F.Name; }
  std::vector<std::string> Knoten;
  std::vector<std::string> Kanten;
  std::string Tief;   // both depth-first forms
  std::string Breit;  // breadth-first
};

class DurchlaufTest : public testing::TestWithParam<DurchlaufFall> {};

TEST_P(DurchlaufTest, SchritteInEntdeckungsfolge) {
  const DurchlaufFall& F = GetParam();
  const TGraph G = GraphAusZeilen(F.Knoten, F.Kanten);
  EXPECT_EQ(Befehl("tiefensuche").Ausfuehren(G).Text, F.Tief);
  EXPECT_EQ(Befehl("tiefensuche-stack").Ausfuehren(G).Text, F.Tief);
  EXPECT_EQ(Befehl("breitensuche").Ausfuehren(G).Text, F.Breit);
}

// A step is written in walking direction, FD although the line says DF. The first node of a piece
// brings no step, so the two pieces AB and CD give just those two edges. In the last case
// depth-first reaches E from D and then C from E, while breadth-first lets C leave the queue
// before D, so E is found over CE.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DurchlaufTest,
    testing::Values(
        DurchlaufFall{"Beispiel",
                      {"A", "B", "C", "D", "E", "F"},
                      {"AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10"},
                      "AB, BC, CE, EF, FD, ",
                      "AB, AC, AD, AE, DF, "},
        DurchlaufFall{
            "Quadrat", {"A", "B", "C", "D"}, {"AB,1", "AC,1", "BD,1", "CD,1"}, "AB, BD, DC, ", "AB, AC, BD, "},
        DurchlaufFall{"ZweiKomponenten", {"A", "B", "C", "D"}, {"AB,1", "CD,1"}, "AB, CD, ", "AB, CD, "},
        DurchlaufFall{"KnotenOhneKante", {"A", "B", "C"}, {"AC,1"}, "AC, ", "AC, "},
        DurchlaufFall{"RichtungEgal", {"A", "B"}, {"BA,1"}, "AB, ", "AB, "},
        DurchlaufFall{"GewichtNull", {"A", "B"}, {"AB,0"}, "", ""},
        DurchlaufFall{"GewichtNegativ", {"A", "B"}, {"AB,-1"}, "", ""},
        DurchlaufFall{"GewichtUnendlich", {"A", "B"}, {"AB,2147483647"}, "", ""},
        DurchlaufFall{"SpaetereNullTrennt", {"A", "B"}, {"AB,5", "BA,0"}, "", ""},
        DurchlaufFall{"Schleife", {"A"}, {"AA,3"}, "", ""}, DurchlaufFall{"LeereKnotenliste", {}, {"AB,1"}, "", ""},
        DurchlaufFall{"TiefUndBreitVerschieden",
                      {"A", "B", "C", "D", "E"},
                      {"AB,1", "AC,1", "BD,1", "DE,1", "CE,1"},
                      "AB, BD, DE, EC, ",
                      "AB, AC, BD, CE, "}),
    [](const testing::TestParamInfo<DurchlaufFall>& I) { return std::string(I.param.Name); });

TEST(Durchlauf, RekursivUndMitStackGleichAufZufallsgraphen) {
  std::mt19937 Zufall(7);
  for (int Runde = 0; Runde < 2000; ++Runde) {
    const TGraph G = test::ZufallsGraph(Zufall, MaxKnoten, 25, true);
    TKantenliste Rekursiv, Stapel, Schlange;
    G.Tiefensuche(Rekursiv);
    G.TiefensucheMitStack(Stapel);
    G.BreitensucheMitQueue(Schlange);
    ASSERT_EQ(SchrittListenText(Rekursiv, "-"), SchrittListenText(Stapel, "-"));
    // Both forms discover the same nodes, each once, along usable entries.
    ASSERT_EQ(Rekursiv.Anzahl, Schlange.Anzahl);
    // The first node of a piece is not discovered over an edge, so n nodes give at most n - 1
    // steps. An empty node list would make the bound -1, so the generator has to supply at least
    // one node.
    ASSERT_LE(Rekursiv.Anzahl, G.AnzahlKnoten - 1);
    TAdjazenzmatrix M{};
    G.BildeAdjazenzmatrix(M);
    for (int k = 1; k <= Schlange.Anzahl; ++k) {
      // Turns a character into its node number, 'C' into 3, which holds only if the nodes are
      // named A, B, C and so on in list order.
      const int a = Schlange.Kanten[k].Von - 'A' + 1;
      const int j = Schlange.Kanten[k].Nach - 'A' + 1;
      ASSERT_TRUE(IstNutzbar(M[a][j]));
    }
  }
}

using test::Folge;
using test::Kanten;
using test::MitGewicht;
using test::Verfolgt;

// Wort picks the command; Zeilen holds one sentence per step, followed in brackets by the content
// of the container, stack top or queue front first.
struct BehaelterFall {
  const char* Name;
  friend void PrintTo(const BehaelterFall& F, std::ostream* os) { *os << F.Name; }
  const char* Wort;
  std::vector<std::string> Zeilen;
};

class BeispielProtokoll : public testing::TestWithParam<BehaelterFall> {};

TEST_P(BeispielProtokoll, SchrittFuerSchrittMitDemInhalt) {
  EXPECT_EQ(Verfolgt(GetParam().Wort, BeispielGraph()).Zeilen, GetParam().Zeilen);
}

// The example: A to F; AB 1, AC 2, AD 3, AE 4, BC 5, BC 6, BE 7, CE 8, DF 9,
// EF 10. Depth-first takes from the top of the stack its lowest unmarked
// neighbour (the matrix holds 6 between B and C); breadth-first lets the
// front discover all its neighbours before it leaves.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BeispielProtokoll,
    testing::Values(
        BehaelterFall{"Stapel",
                      "tiefensuche-stack",
                      {"A ist der erste Knoten: A wird markiert und auf den Stapel gelegt. [A]",
                       "B wird über die Kante AB (Gewicht 1) entdeckt und auf den Stapel gelegt. [B A]",
                       "C wird über die Kante BC (Gewicht 6) entdeckt und auf den Stapel gelegt. [C B A]",
                       "E wird über die Kante CE (Gewicht 8) entdeckt und auf den Stapel gelegt. [E C B A]",
                       "F wird über die Kante EF (Gewicht 10) entdeckt und auf den Stapel gelegt. [F E C B A]",
                       "D wird über die Kante FD (Gewicht 9) entdeckt und auf den Stapel gelegt. [D F E C B A]",
                       "D hat keinen unmarkierten Nachbarn mehr und wird vom Stapel genommen. [F E C B A]",
                       "F hat keinen unmarkierten Nachbarn mehr und wird vom Stapel genommen. [E C B A]",
                       "E hat keinen unmarkierten Nachbarn mehr und wird vom Stapel genommen. [C B A]",
                       "C hat keinen unmarkierten Nachbarn mehr und wird vom Stapel genommen. [B A]",
                       "B hat keinen unmarkierten Nachbarn mehr und wird vom Stapel genommen. [A]",
                       "A hat keinen unmarkierten Nachbarn mehr und wird vom Stapel genommen. []"}},
        BehaelterFall{"Schlange",
                      "breitensuche",
                      {"A ist der erste Knoten: A wird markiert und in die Schlange gestellt. [A]",
                       "B wird über die Kante AB (Gewicht 1) entdeckt und hinten in die Schlange gestellt. [A B]",
                       "C wird über die Kante AC (Gewicht 2) entdeckt und hinten in die Schlange gestellt. [A B C]",
                       "D wird über die Kante AD (Gewicht 3) entdeckt und hinten in die Schlange gestellt. [A B C D]",
                       "E wird über die Kante AE (Gewicht 4) entdeckt und hinten in die Schlange gestellt. [A B C D E]",
                       "A hat keinen unmarkierten Nachbarn mehr und verlässt die Schlange. [B C D E]",
                       "B hat keinen unmarkierten Nachbarn mehr und verlässt die Schlange. [C D E]",
                       "C hat keinen unmarkierten Nachbarn mehr und verlässt die Schlange. [D E]",
                       "F wird über die Kante DF (Gewicht 9) entdeckt und hinten in die Schlange gestellt. [D E F]",
                       "D hat keinen unmarkierten Nachbarn mehr und verlässt die Schlange. [E F]",
                       "E hat keinen unmarkierten Nachbarn mehr und verlässt die Schlange. [F]",
                       "F hat keinen unmarkierten Nachbarn mehr und verlässt die Schlange. []"}}),
    [](const testing::TestParamInfo<BehaelterFall>& I) { return std::string(I.param.Name); });

TEST(Protokoll, RekursionUndNeuesStueck) {
  // A-B and C alone: the walk calls Besuche(A), finds B, returns twice and
  // starts afresh at C.
  const TGraph G = GraphAusZeilen({"A", "B", "C"}, {"AB,2"});
  const Folge M = Verfolgt("tiefensuche", G);
  EXPECT_EQ(M.Zeilen,
            (std::vector<std::string>{
                "A ist der erste Knoten: A wird markiert, die Tiefensuche beginnt bei A.",
                "Besuche(A): die Nachbarn von A werden der Reihe nach angesehen.",
                "B wird über die Kante AB (Gewicht 2) entdeckt und markiert.",
                "Besuche(B): die Nachbarn von B werden der Reihe nach angesehen.",
                "B hat keinen unmarkierten Nachbarn mehr: Besuche(B) endet, zurück zu A.",
                "A hat keinen unmarkierten Nachbarn mehr: Besuche(A) endet, die äußere Schleife geht weiter.",
                "C ist von den bisher markierten Knoten aus nicht erreichbar: ein neues Stück beginnt, C wird "
                "markiert, die Tiefensuche beginnt bei C.",
                "Besuche(C): die Nachbarn von C werden der Reihe nach angesehen.",
                "C hat keinen unmarkierten Nachbarn mehr: Besuche(C) endet, die äußere Schleife geht weiter.",
            }));
  // Step 4 is the call Besuche(B), so the open calls are nodes 1 and 2, outermost first; the stack
  // contents above run the other way, top first.
  EXPECT_EQ(Protokollieren<TTiefensucheSchritte>(G).Zustand(4).Aufrufe.Liste(), (std::vector<int>{1, 2}));
}

/// The plain containers, step by step: what each step puts in or takes
/// out, and the container after it.
std::vector<std::pair<bool, std::vector<int>>> Nachgespielt(const TGraph& G, bool Stapel) {
  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  // Indexed by node number, slot 0 unused. A node is marked as it goes in, not when it comes out,
  // so it cannot enter the container twice.
  std::vector<bool> Markiert(MaxKnoten + 1);
  std::vector<int> Folge;  // stack: top last; queue: front first
  std::vector<std::pair<bool, std::vector<int>>> Schritte;
  // Reads Folge at the moment of the call and reverses the stack, so that the top comes first as
  // in the record's list.
  const auto Inhalt = [&] { return Stapel ? std::vector<int>(Folge.rbegin(), Folge.rend()) : Folge; };
  for (int i = 1; i <= G.AnzahlKnoten; ++i) {
    if (Markiert[static_cast<std::size_t>(i)]) continue;
    Markiert[static_cast<std::size_t>(i)] = true;
    Folge.push_back(i);
    Schritte.emplace_back(true, Inhalt());
    while (!Folge.empty()) {
      // The node is looked at but left in place; it goes out only once it has no unmarked
      // neighbour left.
      const int a = Stapel ? Folge.back() : Folge.front();
      // Starts again at 1 on each pass, which gives the lowest number. The bound is tested before
      // Markiert and M are read, and j = AnzahlKnoten + 1 means nothing was found.
      int j = 1;
      while (j <= G.AnzahlKnoten && (Markiert[static_cast<std::size_t>(j)] || !IstNutzbar(M[a][j]))) ++j;
      if (j <= G.AnzahlKnoten) {
        Markiert[static_cast<std::size_t>(j)] = true;
        Folge.push_back(j);
        Schritte.emplace_back(true, Inhalt());
      } else {
        // A stack gives up its back, a queue its front, the same end that a was read from. As each
        // node goes in once and out once, n nodes give 2n entries, 12 for the six of the example.
        if (Stapel)
          Folge.pop_back();
        else
          Folge.erase(Folge.begin());
        Schritte.emplace_back(false, Inhalt());
      }
    }
  }
  return Schritte;
}

// Compares the record of type V with the replay. Stapel must match V, true for TStapelSchritte and
// false for TSchlangeSchritte; the compiler does not check the pairing.
template <class V>
void PruefeBehaelter(const TGraph& G, bool Stapel) {
  const TProtokoll<V> P = Protokollieren<V>(G);
  const auto Soll = Nachgespielt(G, Stapel);
  ASSERT_EQ(P.Anzahl(), Soll.size());
  for (std::size_t s = 0; s < Soll.size(); ++s) {
    // Starting a piece and discovering a node both count as putting in, so the question is just
    // whether the step is Heraus. Soll counts from 0, the record from 1.
    ASSERT_EQ(P.Schritt(s + 1).Was != TBehaelterSchritt::Art::Heraus, Soll[s].first);
    ASSERT_EQ(P.Zustand(s + 1).Behaelter.Liste(), Soll[s].second);
  }
}

TEST(Protokoll, BehaelterWieEinEinfacherStapelUndEineSchlange) {
  std::mt19937 Zufall(14);
  for (int Runde = 0; Runde < 3000; ++Runde) {
    const TGraph G = test::ZufallsGraph(Zufall, Runde % 3 == 0 ? 7 : 9, 16, true);
    PruefeBehaelter<TStapelSchritte>(G, true);
    PruefeBehaelter<TSchlangeSchritte>(G, false);
  }
}

}  // namespace
}  // namespace graphen
