/*
 * Tests that the answer whether a circuit over all edges exists agrees with the construction of
 * one. Fixed cases run both commands on the same graph; random graphs compare the answer with a
 * check of the built step list. The construction follows the highest-numbered unused edge at the
 * current node and, when stuck, rotates the walk so that it ends at another node. It also ends
 * where no circuit exists and then leaves a partial list, so its result has to be checked before
 * it counts as a circuit.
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
#include "verfahren/eulerkreis/eulerkreis.h"
#include "verfahren/existenz/existenz.h"
#include "verfahren/katalog.h"

namespace graphen {
namespace {

// Existenz and Kreis are the texts of the two commands. Without a circuit both are the same Nein
// sentence; without edges the answer is Ja and the circuit is empty.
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

// A loop adds two to the degree of its node, weights play no part (0, -4 and 2147483647 still form
// a circuit), and edges count even when their ends are not in the node list. Two triangles have
// even degrees throughout but fall into two pieces, hence Nein. In LeereKnotenliste the walk takes
// edge 3 from A to C, edge 2 to B and edge 1 back to A.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EulerTest,
    testing::Values(EulerFall{"Beispiel",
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
                    EulerFall{"KnotenOhneKanten", {"A", "B"}, {}, Ja, ""}, EulerFall{"AllesLeer", {}, {}, Ja, ""},
                    EulerFall{"EndenAusserhalbDerListe", {"A"}, {"AB,1", "BA,1"}, Ja, "AB-BA-"},
                    EulerFall{"UngeradeAusserhalbDerListe", {"A"}, {"AB,1", "BC,1", "CA,1", "CD,1"}, Nein, Nein},
                    EulerFall{"ZweiDreiecke", AbisF, {"AB,1", "BC,1", "CA,1", "DE,1", "EF,1", "FD,1"}, Nein, Nein},
                    EulerFall{"Stern", {"A", "B", "C", "D"}, {"AB,1", "AC,1", "AD,1"}, Nein, Nein},
                    EulerFall{"PfadVonDerMitte", {"B", "A", "C"}, {"AB,1", "BC,1"}, Nein, Nein},
                    EulerFall{"LeereKnotenliste", {}, {"AB,1", "BC,1", "CA,1"}, Ja, "AC-CB-BA-"},
                    EulerFall{"ErsterKnotenOhneKante", {"X", "A", "B", "C"}, {"AB,1", "BC,1", "CA,1"}, Ja, "AC-CB-BA-"},
                    EulerFall{
                        "GewichteZaehlenNicht", {"A", "B", "C"}, {"AB,0", "BC,-4", "CA,2147483647"}, Ja, "AC-CB-BA-"},
                    EulerFall{"KleinUndGross", {"a", "A"}, {"aA,1", "Aa,1"}, Ja, "aA-Aa-"}),
    [](const testing::TestParamInfo<EulerFall>& I) { return std::string(I.param.Name); });

TEST(FindeEulerkreis, StecktFestUndEndet) {
  // Two triangles: the walk closes the first one and can never reach the second.
  const TGraph G = GraphAusZeilen(AbisF, {"AB,1", "BC,1", "CA,1", "DE,1", "EF,1", "FD,1"});
  TKantenliste L;
  G.FindeEulerkreis(L);
  EXPECT_EQ(SchrittListenText(L, "-"), "AC-CB-BA-");
  // Three of the six edges are used, so the walk is closed but no circuit of the whole graph.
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
  // Each call advances Zustand. Unsigned arithmetic wraps without undefined behaviour, and the
  // upper bits are taken because the low ones repeat quickly. n must not be 0.
  const auto Zufall = [&Zustand](unsigned n) {
    Zustand = Zustand * 1103515245U + 12345U;
    return (Zustand >> 16U) % n;
  };
  int Kreise = 0;
  for (int Runde = 0; Runde < 3000; ++Runde) {
    std::vector<std::string> Knoten;
    const unsigned n = 1 + Zufall(6);
    for (unsigned i = 0; i < n; ++i) Knoten.emplace_back(1, static_cast<char>('A' + i));
    std::vector<std::string> Kanten;
    const unsigned m = Zufall(12);
    // Ends are drawn from n + 1 letters, one of them outside the node list: with n = 2 that is C.
    // Loops and repeated edges can occur as well.
    for (unsigned k = 0; k < m; ++k)
      Kanten.push_back(std::string{static_cast<char>('A' + Zufall(n + 1)), static_cast<char>('A' + Zufall(n + 1))} +
                       ",1");
    const TGraph G = GraphAusZeilen(Knoten, Kanten);
    TKantenliste L;
    G.FindeEulerkreis(L);
    ASSERT_LE(L.Anzahl, G.AnzahlKanten);
    const bool Existiert = G.ExistiertEulerkreis();
    // Without edges the answer must be yes, whatever IstEulerkreis says of an empty list.
    EXPECT_EQ(Existiert, G.AnzahlKanten == 0 || IstEulerkreis(G, L)) << SchrittListenText(L, "-");
    Kreise += Existiert && G.AnzahlKanten > 0 ? 1 : 0;
  }
  // Makes sure graphs with a real circuit came up often enough, not just the no side.
  EXPECT_GT(Kreise, 100);
}

using test::Folge;
using test::Kanten;
using test::MitGewicht;
using test::Verfolgt;

TEST(Protokoll, EulerMitDrehung) {
  // The edges BD, BE, DE, AB, AC, BC: from A the walk closes A-C-B-A first,
  // gets stuck and rotates until B, where the second triangle waits.
  const TGraph G = GraphAusZeilen({"A", "B", "C", "D", "E"}, {"BD,1", "BE,1", "DE,1", "AB,1", "AC,1", "BC,1"});
  const Folge M = Verfolgt("eulerkreis", G);
  ASSERT_GE(M.Zeilen.size(), 6U);
  EXPECT_EQ(M.Zeilen[0], "Der Weg beginnt bei A, dem ersten Knoten der Liste mit einer Kante.");
  EXPECT_EQ(M.Zeilen[1],
            "Von A geht es über die Kante AC (Nummer 5) nach C: sie ist die unbenutzte Kante an A mit "
            "der höchsten Nummer.");
  // The walk AC, CB, BA is stuck at A. Moving its first step to the end gives CB, BA, AC, ending
  // at C; a second turn ends at B, where BD and BE are still free.
  EXPECT_EQ(M.Zeilen[4],
            "An A ist keine Kante mehr frei: der Weg wird um einen Schritt gedreht und endet jetzt bei C.");
  EXPECT_EQ(M.Zeilen.back(), "Alle Kanten sind benutzt: der Weg ist fertig.");
  const TProtokoll<TEulerkreisSchritte> P = Protokollieren<TEulerkreisSchritte>(G);
  const TEulerkreisZustand Ende = P.Zustand(P.Anzahl());
  EXPECT_EQ(AlsKantenliste(Ende.Weg).Anzahl, 6);
  // Indexed by edge number 1 to 6 with slot 0 unused, hence seven entries.
  EXPECT_EQ(Ende.Unbenutzt, std::vector<bool>(7, false));
}

}  // namespace
}  // namespace graphen
