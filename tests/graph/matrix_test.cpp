/*
 * Pins how edges become a symmetric 10 by 10 adjacency matrix and how that matrix is turned into
 * the cell texts of a grid. Graphs are built from text lines, and the full matrix is compared,
 * including the places no node uses. Edges are matched to places by character, which decides what
 * happens with duplicate names and with blanks. Matrix indices start at 1, while row and column 0
 * of the cells hold the headings.
 */
#include <gtest/gtest.h>

#include "graph/ergebnis.h"
#include "graph/listen.h"

namespace graphen {
namespace {

constexpr std::int32_t U = Unendlich;

[[nodiscard]] TAdjazenzmatrix Matrix(const std::vector<std::string>& Knoten, const std::vector<std::string>& Kanten) {
  TAdjazenzmatrix M{};
  GraphAusZeilen(Knoten, Kanten).BildeAdjazenzmatrix(M);
  return M;
}

TEST(BildeAdjazenzmatrix, BeispielGraph) {
  TAdjazenzmatrix M{};
  BeispielGraph().BildeAdjazenzmatrix(M);
  const std::int32_t Erwartet[6][6] = {{0, 1, 2, 3, 4, U}, {1, 0, 6, U, 7, U},   {2, 6, 0, U, 8, U},
                                       {3, U, U, 0, U, 9}, {4, 7, 8, U, 0, 10}, {U, U, U, 9, 10, 0}};
  for (int i = 1; i <= MaxKnoten; ++i)
    for (int j = 1; j <= MaxKnoten; ++j) {
      // Erwartet starts at 0 and covers just the six used places. Beyond them the matrix must
      // still be filled, with 0 on the diagonal and Unendlich elsewhere.
      const std::int32_t Soll = i <= 6 && j <= 6 ? Erwartet[i - 1][j - 1] : (i == j ? 0 : U);
      EXPECT_EQ(M[i][j], Soll) << i << "," << j;
    }
}

struct Eintrag {
  int i, j;
  std::int32_t Wert;
};

struct MatrixFall {
  const char* Name;
  friend void PrintTo(const MatrixFall& F, std::ostream* os) { *os << F.Name; }
  std::vector<std::string> Knoten;
  std::vector<std::string> Kanten;
  std::vector<Eintrag> Eintraege;  // every other entry: 0 on the diagonal, Unendlich elsewhere
};

class MatrixTest : public testing::TestWithParam<MatrixFall> {};

TEST_P(MatrixTest, AlleHundertEintraege) {
  const MatrixFall& F = GetParam();
  const TAdjazenzmatrix M = Matrix(F.Knoten, F.Kanten);
  for (int i = 1; i <= MaxKnoten; ++i)
    for (int j = 1; j <= MaxKnoten; ++j) {
      std::int32_t Soll = i == j ? 0 : U;
      // An entry stands for both directions, so a case lists each pair once: {1, 2, -3} is
      // expected at [1][2] and at [2][1].
      for (const Eintrag& E : F.Eintraege)
        if ((E.i == i && E.j == j) || (E.i == j && E.j == i)) Soll = E.Wert;
      EXPECT_EQ(M[i][j], Soll) << i << "," << j;
    }
}

// With three nodes, places 4 to 10 hold a blank as their name, so an edge from A to a blank
// reaches all seven of them.
std::vector<Eintrag> LeerZuA(std::int32_t Wert) {
  std::vector<Eintrag> E;
  for (int j = 4; j <= MaxKnoten; ++j) E.push_back({1, j, Wert});
  return E;
}

// Later edges overwrite earlier ones, even with 0 or Unendlich, and a loop replaces the 0 on the
// diagonal. An edge applies to every place bearing its character: with nodes A, A, B the edge AB,2
// sets [1][3] and [2][3]. Characters that match no place change nothing.
INSTANTIATE_TEST_SUITE_P(
    Faelle, MatrixTest,
    testing::Values(MatrixFall{"OhneKanten", {"A", "B", "C"}, {}, {}},
                    MatrixFall{"Schleife", {"A", "B"}, {"AA,4"}, {{1, 1, 4}}},
                    MatrixFall{"SpaetereNullErsetzt", {"A", "B"}, {"AB,5", "BA,0"}, {{1, 2, 0}}},
                    MatrixFall{"SpaeteresUnendlich", {"A", "B"}, {"AB,5", "AB,2147483647"}, {}},
                    MatrixFall{"Negativ", {"A", "B"}, {"BA,-3"}, {{1, 2, -3}}},
                    MatrixFall{"UnbekanntesZeichen", {"A", "B"}, {"AX,5", "XY,1"}, {}},
                    MatrixFall{"GleicheNamen", {"A", "A", "B"}, {"AB,2"}, {{1, 3, 2}, {2, 3, 2}}},
                    MatrixFall{"GleicheNamenMitSchleife",
                               {"A", "A"},
                               {"AA,7"},
                               {{1, 1, 7}, {2, 2, 7}, {1, 2, 7}}},
                    MatrixFall{"KanteZumLeerzeichen", {"A", "B", "C"}, {"A ,7"}, LeerZuA(7)}),
    [](const testing::TestParamInfo<MatrixFall>& I) { return std::string(I.param.Name); });

TEST(BildeAdjazenzmatrix, ZweiLeereEndenFuellenDieLeerenPlaetze) {
  const TAdjazenzmatrix M = Matrix({"A"}, {"  ,3"});
  EXPECT_EQ(M[1][1], 0);
  EXPECT_EQ(M[1][2], U);
  // Both ends match every unused place, so the diagonal from 2 to 10 also becomes 3, while A at
  // place 1 is untouched.
  for (int i = 2; i <= MaxKnoten; ++i)
    for (int j = 2; j <= MaxKnoten; ++j) EXPECT_EQ(M[i][j], 3);
}

TEST(IstNutzbar, NurZwischenNullUndUnendlich) {
  EXPECT_FALSE(IstNutzbar(0));
  EXPECT_FALSE(IstNutzbar(-1));
  EXPECT_FALSE(IstNutzbar(INT32_MIN));
  EXPECT_FALSE(IstNutzbar(Unendlich));
  EXPECT_TRUE(IstNutzbar(1));
  EXPECT_TRUE(IstNutzbar(Unendlich - 1));
}

TEST(MatrixZellen, BeispielWieImGitter) {
  const TMatrixZellen Z = MatrixZellen(BeispielGraph());
  EXPECT_EQ(Z[0][0], "");
  // The four blanks are the headings of the unused places 7 to 10.
  const char* Kopf = "ABCDEF    ";
  for (std::size_t c = 1; c <= 10; ++c) {
    EXPECT_EQ(Z[c][0], std::string(1, Kopf[c - 1]));
    EXPECT_EQ(Z[0][c], std::string(1, Kopf[c - 1]));
  }
  EXPECT_EQ(Z[2][3], "6");
  EXPECT_EQ(Z[1][6], "---");
  EXPECT_EQ(Z[6][5], "10");
  EXPECT_EQ(Z[4][4], "0");
  // Unused rows and columns show empty text, although the matrix holds 0 or Unendlich there. "---"
  // is kept for used nodes without an edge.
  for (std::size_t r = 1; r <= 10; ++r) EXPECT_EQ(Z[7][r], "");
  for (std::size_t c = 1; c <= 10; ++c) EXPECT_EQ(Z[c][8], "");
}

TEST(MatrixZellen, LeereKnotenlisteZeigtNurLeerzeichenKoepfe) {
  // The second edge writes 4 into the matrix at every unused place, yet none of it may show in the
  // cells.
  const TMatrixZellen Z = MatrixZellen(GraphAusZeilen({}, {"AB,1", "  ,4"}));
  for (std::size_t c = 1; c <= 10; ++c) {
    EXPECT_EQ(Z[c][0], " ");
    EXPECT_EQ(Z[0][c], " ");
    for (std::size_t r = 1; r <= 10; ++r) EXPECT_EQ(Z[c][r], "");
  }
}

TEST(MatrixZellen, GanzerTextVorzeichenUndUnendlich) {
  const TMatrixZellen Z = MatrixZellen(GraphAusZeilen({"A", "B", "C"}, {"AB,-12345", "BC,2147483647", "AC,0"}));
  EXPECT_EQ(Z[1][2], "-12345");
  EXPECT_EQ(Z[2][1], "-12345");
  EXPECT_EQ(Z[2][3], "---");
  EXPECT_EQ(Z[1][3], "0");
}

}  // namespace
}  // namespace graphen
