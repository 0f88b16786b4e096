/*
 * Checks that the test for an Euler circuit and the construction of one agree. Tables run the
 * commands "existenz" and "eulerkreis" on the same graph and compare both texts. Further tests
 * call FindeEulerkreis directly, also on graphs without a circuit, and judge its edge list with
 * IstEulerkreis. The last table looks at what the decision rests on: the number of edge ends per
 * character and the connected pieces.
 */
#include <gtest/gtest.h>

#include "verfahren/eulerkreis/eulerkreis.h"
#include "verfahren/existenz/existenz.h"
#include "verfahren/katalog.h"
#include "graph/listen.h"

namespace graphen {
namespace {

// Existenz is the answer of the first command. Kreis is the edge list, each edge followed by "-",
// or the same refusal as in Existenz when there is no circuit.
struct EulerFall {
  const char* Name;
  friend void PrintTo(const EulerFall& F, std::ostream* os) { *os << F.Name; }
  std::vector<std::string> Knoten;
  std::vector<std::string> Kanten;
  const char* Existenz;
  const char* Kreis;
};

const char* const Ja = "Ja, es gibt einen Eulerkreis!";
const char* const Nein = "Nein, es gibt keinen Eulerkreis!";

class EulerTest : public testing::TestWithParam<EulerFall> {};

TEST_P(EulerTest, ExistenzUndKreisStimmenUeberein) {
  const EulerFall& F = GetParam();
  const TGraph G = GraphAusZeilen(F.Knoten, F.Kanten);
  EXPECT_EQ(Befehl("existenz").Ausfuehren(G).Text, F.Existenz);
  EXPECT_EQ(Befehl("eulerkreis").Ausfuehren(G).Text, F.Kreis);
}

const std::vector<std::string> AbisF = {"A", "B", "C", "D", "E", "F"};

// Edges count by their characters, whether or not the node list holds them. In
// UngeradeAusserhalbDerListe, C has three ends (BC, CA, CD) and D one, so the answer is no
// although only A is listed. A loop gives its node two ends, which keeps it even. ZweiDreiecke has
// even nodes only and fails because it falls into two pieces. A graph without edges has a circuit,
// and its text is empty.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EulerTest,
    testing::Values(
        EulerFall{"Beispiel",
                  AbisF,
                  {"AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10"},
                  Ja,
                  "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-"},
        EulerFall{"MitDrehungen",
                  {"A", "B", "C", "D", "E"},
                  {"BD,1", "BE,1", "DE,1", "AB,1", "AC,1", "BC,1"},
                  Ja,
                  "BA-AC-CB-BE-ED-DB-"},
        EulerFall{"EineKante", {"A", "B"}, {"AB,1"}, Nein, Nein},
        EulerFall{"SchleifeZaehltZwei", {"A"}, {"AA,1"}, Ja, "AA-"},
        EulerFall{"KnotenOhneKanten", {"A", "B"}, {}, Ja, ""},
        EulerFall{"AllesLeer", {}, {}, Ja, ""},
        EulerFall{"EndenAusserhalbDerListe", {"A"}, {"AB,1", "BA,1"}, Ja, "AB-BA-"},
        EulerFall{"UngeradeAusserhalbDerListe", {"A"}, {"AB,1", "BC,1", "CA,1", "CD,1"}, Nein, Nein},
        EulerFall{"ZweiDreiecke", AbisF, {"AB,1", "BC,1", "CA,1", "DE,1", "EF,1", "FD,1"}, Nein, Nein},
        EulerFall{"Stern", {"A", "B", "C", "D"}, {"AB,1", "AC,1", "AD,1"}, Nein, Nein},
        EulerFall{"PfadVonDerMitte", {"B", "A", "C"}, {"AB,1", "BC,1"}, Nein, Nein},
        EulerFall{"LeereKnotenliste", {}, {"AB,1", "BC,1", "CA,1"}, Ja, "AC-CB-BA-"},
        EulerFall{"ErsterKnotenOhneKante", {"X", "A", "B", "C"}, {"AB,1", "BC,1", "CA,1"}, Ja, "AC-CB-BA-"},
        EulerFall{"GewichteZaehlenNicht", {"A", "B", "C"}, {"AB,0", "BC,-4", "CA,2147483647"}, Ja, "AC-CB-BA-"},
        EulerFall{"KleinUndGross", {"a", "A"}, {"aA,1", "Aa,1"}, Ja, "aA-Aa-"}),
    [](const testing::TestParamInfo<EulerFall>& I) { return std::string(I.param.Name); });

TEST(FindeEulerkreis, StecktFestUndEndet) {
  // Two triangles: the walk closes the first one and can never reach the second.
  const TGraph G = GraphAusZeilen(AbisF, {"AB,1", "BC,1", "CA,1", "DE,1", "EF,1", "FD,1"});
  TKantenliste L;
  G.FindeEulerkreis(L);
  EXPECT_EQ(SchrittListenText(L, "-"), "AC-CB-BA-");
  // The walk is closed but holds three of the six edges. FindeEulerkreis reports no failure
  // through the list's form, so the result has to be checked separately.
  EXPECT_FALSE(IstEulerkreis(G, L));
}

TEST(FindeEulerkreis, HundertKantenEinKreis) {
  // A-B joined a hundred times: every node even, one piece.
  std::vector<std::string> Kanten(100, "AB,1");
  const TGraph G = GraphAusZeilen({"A", "B"}, Kanten);
  TKantenliste L;
  G.FindeEulerkreis(L);
  EXPECT_EQ(L.Anzahl, 100);
  EXPECT_TRUE(IstEulerkreis(G, L));
  EXPECT_TRUE(G.ExistiertEulerkreis());
}

TEST(FindeEulerkreis, ZufaelligeGraphenStimmenMitExistenzUeberein) {
  // On any graph the construction ends, and it yields a circuit exactly
  // when the test says there is one.
  unsigned Zustand = 12345;
  // A linear congruential generator; the unsigned arithmetic wraps around by definition. The upper
  // bits are used because the low ones repeat after short periods. n must not be 0.
  const auto Zufall = [&Zustand](unsigned n) {
    Zustand = Zustand * 1103515245U + 12345U;
    return (Zustand >> 16U) % n;
  };
  int Kreise = 0;
  for (int Runde = 0; Runde < 3000; ++Runde) {
    std::vector<std::string> Knoten;
    // One to six nodes, and below 0 to 11 edges. The ends are drawn from n + 1 characters, one
    // more than the node list has, so edges to unlisted characters occur too.
    const unsigned n = 1 + Zufall(6);
    for (unsigned i = 0; i < n; ++i) Knoten.emplace_back(1, static_cast<char>('A' + i));
    std::vector<std::string> Kanten;
    const unsigned m = Zufall(12);
    for (unsigned k = 0; k < m; ++k)
      Kanten.push_back(std::string{static_cast<char>('A' + Zufall(n + 1)), static_cast<char>('A' + Zufall(n + 1))} +
                       ",1");
    const TGraph G = GraphAusZeilen(Knoten, Kanten);
    TKantenliste L;
    G.FindeEulerkreis(L);
    ASSERT_LE(L.Anzahl, G.AnzahlKanten);
    const bool Existiert = G.ExistiertEulerkreis();
    // Without edges the answer is yes by rule, so IstEulerkreis is not asked about the empty list.
    EXPECT_EQ(Existiert, G.AnzahlKanten == 0 || IstEulerkreis(G, L)) << SchrittListenText(L, "-");
    Kreise += Existiert && G.AnzahlKanten > 0 ? 1 : 0;
  }
  // Both sides could agree on "no" throughout; this makes sure that enough graphs with edges
  // really have a circuit.
  EXPECT_GT(Kreise, 100);
}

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
  // The node list is left empty because the findings come from the edges alone.
  const TGraph G = GraphAusZeilen({}, F.Kanten);
  const TEulerBefund B = EulerBefund(G);
  std::string Ungerade;
  std::vector<std::string> Stuecke(static_cast<std::size_t>(B.Stuecke));
  for (int c = 0; c < 256; ++c) {
    const auto i = static_cast<std::size_t>(c);
    if (B.Enden[i] % 2 != 0) Ungerade += static_cast<char>(c);
    // Piece number 0 means that no edge touches the character, so the two zeros must coincide.
    EXPECT_EQ(B.Stueck[i] == 0, B.Enden[i] == 0) << c;
    // Pieces are numbered from 1. at() throws on a number above B.Stuecke, which fails the test
    // instead of writing past the vector.
    if (B.Stueck[i] > 0) Stuecke.at(static_cast<std::size_t>(B.Stueck[i] - 1)) += static_cast<char>(c);
  }
  EXPECT_EQ(Ungerade, F.Ungerade);
  EXPECT_EQ(Stuecke, F.Stuecke);
  // Euler's condition: no odd node and at most one piece. Zero pieces, a graph without edges,
  // passes.
  EXPECT_EQ(G.ExistiertEulerkreis(), Ungerade.empty() && B.Stuecke <= 1);
}

// In StueckeWachsenZusammen, AB and CD begin as two pieces until BC joins them; one number
// remains, and A and D are odd. Bytes uses values above 127, each a character of its own with two
// ends.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EulerBefundTest,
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
