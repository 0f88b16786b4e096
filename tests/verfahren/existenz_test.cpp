// "Prüfe Existenz": the edge ends and pieces it decides on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/listen.h"
#include "verfahren/existenz/existenz.h"

namespace graphen {
namespace {

struct BefundFall {
  const char* Name;
  friend void PrintTo(const BefundFall& F, std::ostream* os) { *os << F.Name; }
  std::vector<std::string> Kanten;
  /// The characters with an odd number of edge ends, ascending.
  std::string Ungerade;
  /// Per piece in its number's order, the characters it holds, ascending.
  std::vector<std::string> Stuecke;
};

class EulerBefundTest : public testing::TestWithParam<BefundFall> {};

TEST_P(EulerBefundTest, EndenUndStuecke) {
  const BefundFall& F = GetParam();
  const TGraph G = GraphAusZeilen({}, F.Kanten);
  const TEulerBefund B = EulerBefund(G);
  std::string Ungerade;
  std::vector<std::string> Stuecke(static_cast<std::size_t>(B.Stuecke));
  for (int c = 0; c < 256; ++c) {
    const auto i = static_cast<std::size_t>(c);
    if (B.Enden[i] % 2 != 0) Ungerade += static_cast<char>(c);
    EXPECT_EQ(B.Stueck[i] == 0, B.Enden[i] == 0) << c;
    if (B.Stueck[i] > 0) Stuecke.at(static_cast<std::size_t>(B.Stueck[i] - 1)) += static_cast<char>(c);
  }
  EXPECT_EQ(Ungerade, F.Ungerade);
  EXPECT_EQ(Stuecke, F.Stuecke);
  EXPECT_EQ(G.ExistiertEulerkreis(), Ungerade.empty() && B.Stuecke <= 1);
}

INSTANTIATE_TEST_SUITE_P(Faelle, EulerBefundTest,
                         testing::Values(BefundFall{"OhneKanten", {}, "", {}},
                                         BefundFall{"Schleife", {"AA,1"}, "", {"A"}},
                                         BefundFall{"Weg", {"AB,1", "BC,1"}, "AC", {"ABC"}},
                                         // Numbered by first appearance; the later edge CG joins the second piece.
                                         BefundFall{"ZweiDreieckeUndAnhang",
                                                    {"DE,1", "EF,1", "FD,1", "AB,1", "BC,1", "CA,1", "CG,1"},
                                                    "CG",
                                                    {"DEF", "ABCG"}},
                                         BefundFall{"StueckeWachsenZusammen", {"AB,1", "CD,1", "BC,1"}, "AD", {"ABCD"}},
                                         BefundFall{"Bytes", {"\xC4\x80,1", "\x80\xC4,1"}, "", {"\x80\xC4"}}),
                         [](const testing::TestParamInfo<BefundFall>& I) { return std::string(I.param.Name); });

}  // namespace
}  // namespace graphen
