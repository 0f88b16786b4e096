/*
 * Checks the order in which depth-first and breadth-first search discover nodes. Fixed graphs go
 * through the named commands and are compared as text; random graphs go through the TGraph
 * methods. There the recursive and the stack form must agree step for step, breadth-first search
 * only in the number of steps.
 */
#include <gtest/gtest.h>

#include <random>

#include "verfahren/katalog.h"
#include "graph/listen.h"
#include "zufall.h"

namespace graphen {
namespace {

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

// A step names the known node first: in Beispiel F discovers D, written FD although the line is
// DF,9. Weights of 0, below 0 or Unendlich are no edge, and a later line for the same pair
// replaces the earlier one, so AB,5 then BA,0 leaves nothing. A new component starts without a
// step of its own.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DurchlaufTest,
    testing::Values(
        DurchlaufFall{"Beispiel",
                      {"A", "B", "C", "D", "E", "F"},
                      {"AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10"},
                      "AB, BC, CE, EF, FD, ",
                      "AB, AC, AD, AE, DF, "},
        DurchlaufFall{"Quadrat", {"A", "B", "C", "D"}, {"AB,1", "AC,1", "BD,1", "CD,1"}, "AB, BD, DC, ", "AB, AC, BD, "},
        DurchlaufFall{"ZweiKomponenten", {"A", "B", "C", "D"}, {"AB,1", "CD,1"}, "AB, CD, ", "AB, CD, "},
        DurchlaufFall{"KnotenOhneKante", {"A", "B", "C"}, {"AC,1"}, "AC, ", "AC, "},
        DurchlaufFall{"RichtungEgal", {"A", "B"}, {"BA,1"}, "AB, ", "AB, "},
        DurchlaufFall{"GewichtNull", {"A", "B"}, {"AB,0"}, "", ""},
        DurchlaufFall{"GewichtNegativ", {"A", "B"}, {"AB,-1"}, "", ""},
        DurchlaufFall{"GewichtUnendlich", {"A", "B"}, {"AB,2147483647"}, "", ""},
        DurchlaufFall{"SpaetereNullTrennt", {"A", "B"}, {"AB,5", "BA,0"}, "", ""},
        DurchlaufFall{"Schleife", {"A"}, {"AA,3"}, "", ""},
        DurchlaufFall{"LeereKnotenliste", {}, {"AB,1"}, "", ""},
        DurchlaufFall{"TiefUndBreitVerschieden",
                      {"A", "B", "C", "D", "E"},
                      {"AB,1", "AC,1", "BD,1", "DE,1", "CE,1"},
                      "AB, BD, DE, EC, ",
                      "AB, AC, BD, CE, "}),
    [](const testing::TestParamInfo<DurchlaufFall>& I) { return std::string(I.param.Name); });

TEST(Durchlauf, RekursivUndMitStackGleichAufZufallsgraphen) {
  // The fixed seed lets a failing round be repeated.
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
    // A step discovers one node and the first start node has none, hence n - 1. The bound needs at
    // least one node, as 0 steps would exceed -1.
    ASSERT_LE(Rekursiv.Anzahl, G.AnzahlKnoten - 1);
    TAdjazenzmatrix M{};
    G.BildeAdjazenzmatrix(M);
    for (int k = 1; k <= Schlange.Anzahl; ++k) {
      // Relies on node letters running from A in node order: C becomes index 3.
      const int a = Schlange.Kanten[k].Von - 'A' + 1;
      const int j = Schlange.Kanten[k].Nach - 'A' + 1;
      ASSERT_TRUE(IstNutzbar(M[a][j]));
    }
  }
}

}  // namespace
}  // namespace graphen
