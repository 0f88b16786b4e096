// "Adjazenzliste": a line per node with its neighbours as the matrix holds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/listen.h"
#include "verfahren/katalog.h"

namespace graphen {
namespace {

struct ListenFall {
  const char* Name;
  // GoogleTest finds this friend by argument-dependent lookup and prints the case's name when a
  // check fails, in place of a byte dump of the struct.
  friend void PrintTo(const ListenFall& F, std::ostream* os) { *os << F.Name; }
  std::vector<std::string> Knoten;
  std::vector<std::string> Kanten;
  std::string Text;
};

class AdjazenzlisteTest : public testing::TestWithParam<ListenFall> {};

TEST_P(AdjazenzlisteTest, EineZeileJeKnoten) {
  // The lines go through the same parser as in the other tests of the catalogue, so the expected
  // text also fixes how repeated, odd or unusable edge lines are read.
  EXPECT_EQ(Befehl("adjazenzliste").Ausfuehren(GraphAusZeilen(GetParam().Knoten, GetParam().Kanten)).Text,
            GetParam().Text);
}

// Of two lines for one pair the later counts: BC,5 and BC,6 give C(6) at B and B(6) at C. DB,5
// shows up at both ends. In "Bearbeitet" the loop AA and the weight 2147483647 yield no neighbour,
// while 0 and -2 are listed as they are. A node without neighbours keeps its colon, and without
// nodes the edge line AB,1 is dropped and the text is empty.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AdjazenzlisteTest,
    testing::Values(ListenFall{"Beispiel",
                               {"A", "B", "C", "D", "E", "F"},
                               {"AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10"},
                               "A: B(1), C(2), D(3), E(4)\nB: A(1), C(6), E(7)\nC: A(2), B(6), E(8)\n"
                               "D: A(3), F(9)\nE: A(4), B(7), C(8), F(10)\nF: D(9), E(10)"},
                    ListenFall{"Bearbeitet",
                               {"A", "B", "C", "D"},
                               {"AA,3", "AB,0", "BC,-2", "AC,2147483647", "DB,5"},
                               "A: B(0)\nB: A(0), C(-2), D(5)\nC: B(-2)\nD: B(5)"},
                    ListenFall{"KnotenOhneNachbarn", {"A", "B"}, {}, "A:\nB:"}, ListenFall{"Leer", {}, {"AB,1"}, ""}),
    [](const testing::TestParamInfo<ListenFall>& I) { return std::string(I.param.Name); });

}  // namespace
}  // namespace graphen
