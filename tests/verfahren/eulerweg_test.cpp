/*
 * Tests the Euler path procedure on three levels: the walk as text for hand-picked graphs, the
 * result fields and the "eulerweg" command, and the recorded steps of a run. GraphAusZeilen builds
 * each fixed graph from lines, Eulerweg computes the walk, and EulerwegText or the command turns
 * it into text. Random graphs are judged by HatEulerweg and UngeraderStart, which read the node
 * and edge lists directly. Recorded runs are replayed state by state and must end in the same
 * steps as the command.
 */
#include "verfahren/eulerweg/eulerweg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "graph/listen.h"
#include "graph/schritte.h"
#include "tests/verfahren/mitschrift.h"
#include "tests/zufall.h"
#include "verfahren/eulerkreis/eulerkreis.h"
#include "verfahren/katalog.h"

namespace graphen {
namespace {

const char* const KeinWeg = "Nein, es gibt keinen Eulerweg!";

// GoogleTest finds PrintTo by argument-dependent lookup and shows a failing case by its name.
struct WegFall {
  const char* Name;
  friend void PrintTo(const WegFall& F, std::ostream* os) { *os << F.Name; }
  // The order matters, as the start is picked from it: on the same eight edges, the list A to E
  // starts at D and the list E to A starts at E.
  std::vector<std::string> Knoten;
  // Two end characters, a comma and the weight. The position in this list, counted from 1, is the
  // edge number that W.Kanten reports.
  std::vector<std::string> Kanten;
  std::string Text;
};

class EulerwegTest : public testing::TestWithParam<WegFall> {};

TEST_P(EulerwegTest, Text) {
  const WegFall& F = GetParam();
  const TGraph G = GraphAusZeilen(F.Knoten, F.Kanten);
  EXPECT_EQ(EulerwegText(Eulerweg(G)), F.Text);
}

// Edge numbers by position: AB 1, AC 2, BC 3, BD 4, CD 5, CE 6, DE 7, BE 8. A has two ends, B and
// C four, D and E three, so a path exists but no circuit.
const std::vector<std::string> Nikolaus = {"AB,1", "AC,1", "BC,1", "BD,1", "CD,1", "CE,1", "DE,1", "BE,1"};

// The expected walks leave a node by its free edge with the highest number. KreisMitUmweg from A:
// AC (5), CB (6), BA (4), stuck at A; BA becomes the last step, and from B the walk goes on with
// BE (2), ED (3), DB (1). A change to that choice alters most texts here even if the walks stay
// valid.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EulerwegTest,
    testing::Values(
        // Every node even: a circuit from A, the walk of "Finde Eulerkreis".
        WegFall{"Beispiel",
                {"A", "B", "C", "D", "E", "F"},
                {"AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10"},
                "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-"},
        // D and E are odd; D comes first in the node list. From D: DE (7), EB (8),
        // BD (4), DC (5), CE (6), stuck at E; back to C: CB (3), BA (1), AC (2).
        WegFall{"Nikolaus", {"A", "B", "C", "D", "E"}, Nikolaus, "DE-EB-BD-DC-CB-BA-AC-CE-"},
        WegFall{"NikolausVonE", {"E", "D", "C", "B", "A"}, Nikolaus, "EB-BD-DE-EC-CB-BA-AC-CD-"},
        // "Finde Eulerkreis" needs two rotations here; the path starts at A all the same.
        WegFall{"KreisMitUmweg",
                {"A", "B", "C", "D", "E"},
                {"BD,1", "BE,1", "DE,1", "AB,1", "AC,1", "BC,1"},
                "AC-CB-BE-ED-DB-BA-"},
        WegFall{"EineKante", {"A", "B"}, {"AB,1"}, "AB-"}, WegFall{"EineKanteAndersHerum", {"B", "A"}, {"AB,1"}, "BA-"},
        // Neither odd end is listed: the first odd end in the edge list.
        WegFall{"UngeradeNichtGelistet", {"X"}, {"AB,1", "BC,1"}, "AB-BC-"},
        WegFall{"UngeradeNichtGelistetUmgekehrt", {"X"}, {"BC,1", "AB,1"}, "CB-BA-"},
        WegFall{"EinUngeraderGelistet", {"C"}, {"AB,1", "BC,1"}, "CB-BA-"}, WegFall{"Schleife", {"A"}, {"AA,1"}, "AA-"},
        // A has three ends (the loop two), B one: from A, the loop on the way back.
        WegFall{"SchleifeImWeg", {"A", "B"}, {"AA,1", "AB,1"}, "AA-AB-"},
        WegFall{"Parallel", {"A", "B", "C"}, {"AB,1", "AB,1", "BC,1"}, "BA-AB-BC-"},
        WegFall{"GewichteZaehlenNicht", {"A", "B", "C"}, {"AB,0", "BC,-4", "CA,2147483647"}, "AC-CB-BA-"},
        WegFall{"EndenAusserhalbDerListe", {"A"}, {"AB,1", "BA,1"}, "AB-BA-"},
        WegFall{"VierUngerade", {"A", "B", "C", "D"}, {"AB,1", "AC,1", "AD,1"}, KeinWeg},
        WegFall{"ZweiStuecke", {"A", "B", "C", "D"}, {"AB,1", "CD,1"}, KeinWeg},
        WegFall{
            "ZweiDreiecke", {"A", "B", "C", "D", "E", "F"}, {"AB,1", "BC,1", "CA,1", "DE,1", "EF,1", "FD,1"}, KeinWeg},
        WegFall{"OhneKanten", {"A", "B"}, {}, ""}, WegFall{"AllesLeer", {}, {}, ""}),
    [](const testing::TestParamInfo<WegFall>& I) { return std::string(I.param.Name); });

TEST(Eulerweg, NikolausHatWegAberKeinenKreis) {
  const TGraph G = GraphAusZeilen({"A", "B", "C", "D", "E"}, Nikolaus);
  const TEulerweg W = Eulerweg(G);
  EXPECT_TRUE(W.Existiert);
  EXPECT_FALSE(W.Geschlossen);
  EXPECT_EQ(W.Ungerade, "DE");
  ASSERT_EQ(W.Liste.Anzahl, 8);
  const std::array<int, 8> Kanten = {7, 8, 4, 5, 3, 1, 2, 6};
  // W.Kanten counts from 1 and the array from 0, hence s - 1. Step 1 is DE, edge 7; step 8 is CE,
  // edge 6.
  for (int s = 1; s <= 8; ++s) EXPECT_EQ(W.Kanten[s], Kanten[static_cast<std::size_t>(s - 1)]) << s;
  EXPECT_FALSE(G.ExistiertEulerkreis());
  // Two odd nodes allow an open path but no circuit, so both circuit commands must refuse the
  // graph that just gave a path.
  EXPECT_EQ(Befehl("existenz").Ausfuehren(G).Text, "Nein, es gibt keinen Eulerkreis!");
  EXPECT_EQ(Befehl("eulerkreis").Ausfuehren(G).Text, "Nein, es gibt keinen Eulerkreis!");
}

TEST(Eulerweg, OhneWegBleibtDerBefundFuerDieZeichnung) {
  // Four odd nodes rule out a path, yet Ungerade names all four and Befund keeps the counts: A has
  // one end on each of the three edges.
  const TEulerweg Stern = Eulerweg(GraphAusZeilen({"A", "B", "C", "D"}, {"AB,1", "AC,1", "AD,1"}));
  EXPECT_FALSE(Stern.Existiert);
  EXPECT_EQ(Stern.Ungerade, "ABCD");
  EXPECT_EQ(Stern.Liste.Anzahl, 0);
  EXPECT_EQ(Stern.Befund.Enden[static_cast<unsigned char>('A')], 3);

  // The other reason for failure: each node has two ends, so Ungerade stays empty and only the
  // number of pieces tells why. ABC comes first in the edge list, so E lies in piece 2.
  const TEulerweg Dreiecke =
      Eulerweg(GraphAusZeilen({"A", "B", "C", "D", "E", "F"}, {"AB,1", "BC,1", "CA,1", "DE,1", "EF,1", "FD,1"}));
  EXPECT_FALSE(Dreiecke.Existiert);
  EXPECT_TRUE(Dreiecke.Ungerade.empty());
  EXPECT_EQ(Dreiecke.Befund.Stuecke, 2);
  EXPECT_EQ(Dreiecke.Befund.Stueck[static_cast<unsigned char>('E')], 2);
}

TEST(Eulerweg, BefehlMitSchrittenOderMitBefund) {
  // A path: its steps along their own edges, no findings to mark.
  const Ergebnis Weg = Befehl("eulerweg").Ausfuehren(GraphAusZeilen({"A", "B", "C", "D", "E"}, Nikolaus));
  EXPECT_TRUE(Weg.HatSchritte && Weg.Gueltig);
  EXPECT_EQ(Weg.Text, "DE-EB-BD-DC-CB-BA-AC-CE-");
  ASSERT_EQ(Weg.Schritte.size(), 8U);
  // Edge 7 from D to E, then the places of D and E in the node list, 4 and 5.
  EXPECT_EQ(Weg.Schritte.front(), (TSchritt{'D', 'E', 7, 4, 5}));
  EXPECT_FALSE(Weg.Befund);
  // No path: nothing to walk, and the findings as after "Prüfe Existenz".
  const TGraph Stern = GraphAusZeilen({"A", "B", "C", "D"}, {"AB,1", "AC,1", "AD,1"});
  const Ergebnis Kein = Befehl("eulerweg").Ausfuehren(Stern);
  EXPECT_EQ(Kein.Text, KeinWeg);
  EXPECT_FALSE(Kein.Gueltig);
  EXPECT_TRUE(Kein.Schritte.empty());
  // Has to hold before the next check dereferences Befund.
  ASSERT_TRUE(Kein.Befund);
  EXPECT_EQ(Kein.Befund->Enden, Befehl("existenz").Ausfuehren(Stern).Befund->Enden);
  EXPECT_EQ(Kein.Hinweise, (std::vector<std::string>{"Ungerade Anzahl von Kantenenden: A, B, C, D"}));
  // No edges: the empty path, which is no failure.
  const Ergebnis Leer = Befehl("eulerweg").Ausfuehren(GraphAusZeilen({"A", "B"}, {}));
  EXPECT_TRUE(Leer.Gueltig);
  EXPECT_EQ(Leer.Text, "");
  EXPECT_TRUE(Leer.Schritte.empty() && Leer.Hinweise.empty() && !Leer.Befund);
}

/// Second implementation of the existence rule: odd ends counted per
/// character, the edges' characters joined by a plain flood fill.
bool HatEulerweg(const TGraph& G) {
  std::array<int, 256> Enden{};
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    // The cast keeps characters above 127 from becoming negative indices where char is signed. A
    // loop adds two at its character and so leaves odd or even unchanged.
    ++Enden[static_cast<unsigned char>(G.Kanten[k].Von)];
    ++Enden[static_cast<unsigned char>(G.Kanten[k].Nach)];
  }
  // The ends add up to twice the number of edges, so the count of odd characters is even. Ruling
  // out more than two leaves none or exactly two.
  if (std::count_if(Enden.begin(), Enden.end(), [](int n) { return n % 2 != 0; }) > 2) return false;
  // Without edges the empty path counts, and there is no first edge to start the fill from.
  if (G.AnzahlKanten == 0) return true;
  std::array<bool, 256> Erreicht{};
  Erreicht[static_cast<unsigned char>(G.Kanten[1].Von)] = true;
  // Sweeps until nothing changes, as one pass can miss edges. With AB, CD, BC the first sweep
  // reaches B and C but passes CD too early; the second reaches D, the third changes nothing and
  // ends the loop.
  for (bool Weiter = true; Weiter;) {
    Weiter = false;
    for (int k = 1; k <= G.AnzahlKanten; ++k) {
      bool& V = Erreicht[static_cast<unsigned char>(G.Kanten[k].Von)];
      bool& N = Erreicht[static_cast<unsigned char>(G.Kanten[k].Nach)];
      // V and N refer into Erreicht, so the assignment marks both ends. For a loop they are the
      // same slot and cannot differ.
      if (V != N) {
        V = N = true;
        Weiter = true;
      }
    }
  }
  // Looking at one end is enough: the fill stops only when both ends of each edge agree.
  for (int k = 1; k <= G.AnzahlKanten; ++k)
    if (!Erreicht[static_cast<unsigned char>(G.Kanten[k].Von)]) return false;
  return true;
}

/// The start rule for two odd characters, read straight off the lists: the
/// first odd node of the node list, else the first odd end in the edge list.
char UngeraderStart(const TGraph& G) {
  const auto Ungerade = [&G](char c) {
    int Enden = 0;
    for (int k = 1; k <= G.AnzahlKanten; ++k) Enden += (G.Kanten[k].Von == c ? 1 : 0) + (G.Kanten[k].Nach == c ? 1 : 0);
    return Enden % 2 != 0;
  };
  for (int i = 1; i <= G.AnzahlKnoten; ++i)
    if (Ungerade(G.Knoten[i])) return G.Knoten[i];
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    // Von is asked before Nach. With BC, AB and neither odd end listed, B has two ends and C one,
    // so the start is C.
    if (Ungerade(G.Kanten[k].Von)) return G.Kanten[k].Von;
    if (Ungerade(G.Kanten[k].Nach)) return G.Kanten[k].Nach;
  }
  return '\0';
}

TEST(Eulerweg, ZufallsgraphenGueltigGenauWennEinWegExistiert) {
  // The fixed seed repeats the same numbers, but the standard leaves the algorithm of
  // uniform_int_distribution open, so another library may draw other graphs.
  std::mt19937 Zufall(16);
  int Wege = 0;
  int Kreise = 0;
  int Keine = 0;
  for (int Runde = 0; Runde < 4000; ++Runde) {
    // Ends among one letter more than the node list holds.
    const int n = std::uniform_int_distribution<int>(1, 6)(Zufall);
    // The upper bound is included: with n = 3 the list holds A to C and an end may also be D.
    std::uniform_int_distribution<int> Ende(0, n);
    std::vector<std::string> Knoten;
    for (int i = 0; i < n; ++i) Knoten.emplace_back(1, static_cast<char>('A' + i));
    std::vector<std::string> Kanten;
    const int m = std::uniform_int_distribution<int>(0, 10)(Zufall);
    for (int k = 0; k < m; ++k)
      Kanten.push_back(std::string{static_cast<char>('A' + Ende(Zufall)), static_cast<char>('A' + Ende(Zufall))} +
                       ",1");
    const TGraph G = GraphAusZeilen(Knoten, Kanten);
    const TEulerweg W = Eulerweg(G);
    const std::string Text = EulerwegText(W);
    SCOPED_TRACE(testing::PrintToString(Kanten) + " -> " + Text);

    ASSERT_EQ(W.Existiert, HatEulerweg(G));
    EXPECT_EQ(Text, EulerwegText(Eulerweg(G)));
    if (!W.Existiert) {
      EXPECT_EQ(Text, KeinWeg);
      ++Keine;
      continue;
    }
    EXPECT_EQ(W.Geschlossen, G.ExistiertEulerkreis());
    // An empty walk has no first or last step to inspect, and it counts in none of the three
    // totals.
    if (m == 0) {
      EXPECT_EQ(Text, "");
      continue;
    }
    // Walk it: every edge once, each step along its edge, joined up.
    ASSERT_EQ(W.Liste.Anzahl, m);
    std::vector<int> Nummern;
    for (int s = 1; s <= m; ++s) {
      const TKante& Schritt = W.Liste.Kanten[s];
      // A walk may cross an edge against its listed direction, so the step may match the edge
      // either way round.
      const TKante& Kante = G.Kanten[W.Kanten[s]];
      EXPECT_TRUE((Schritt.Von == Kante.Von && Schritt.Nach == Kante.Nach) ||
                  (Schritt.Von == Kante.Nach && Schritt.Nach == Kante.Von))
          << s;
      if (s > 1) {
        EXPECT_EQ(W.Liste.Kanten[s - 1].Nach, Schritt.Von) << s;
      }
      Nummern.push_back(W.Kanten[s]);
    }
    // Sorted, the edge numbers must be exactly 1 to m, which rules out a missing edge and a
    // repeated one at once.
    std::sort(Nummern.begin(), Nummern.end());
    std::vector<int> Alle(static_cast<std::size_t>(m));
    std::iota(Alle.begin(), Alle.end(), 1);
    EXPECT_EQ(Nummern, Alle);
    if (W.Geschlossen) {
      EXPECT_EQ(W.Liste.Kanten[1].Von, EulerStartKnoten(G));
      EXPECT_EQ(W.Liste.Kanten[m].Nach, W.Liste.Kanten[1].Von);
      ++Kreise;
    } else {
      ASSERT_EQ(W.Ungerade.size(), 2U);
      EXPECT_EQ(W.Liste.Kanten[1].Von, UngeraderStart(G));
      EXPECT_NE(W.Liste.Kanten[m].Nach, W.Liste.Kanten[1].Von);
      // With two odd characters, the second entry of Ungerade is where the walk ends: "DE" for a
      // walk from D to E.
      EXPECT_EQ(W.Liste.Kanten[m].Nach, W.Ungerade[1]);
      ++Wege;
    }
  }
  // Lower bounds well under the 4000 rounds: they fail if the drawn graphs hardly reach one of the
  // three outcomes.
  EXPECT_GT(Wege, 300);
  EXPECT_GT(Kreise, 100);
  EXPECT_GT(Keine, 300);
}

using test::Folge;
using test::Kanten;
using test::MitGewicht;
using test::PruefeSaetze;
using test::Verfolgt;

const TGraph NikolausGraph =
    GraphAusZeilen({"A", "B", "C", "D", "E"}, {"AB,1", "AC,1", "BC,1", "BD,1", "CD,1", "CE,1", "DE,1", "BE,1"});

// The 19 records are one check, one start, eight steps walked, eight steps laid down and one end.
TEST(WeitereProtokolle, EulerwegImHausVomNikolaus) {
  // From D: DE, EB, BD, DC, CE, stuck at E; CE is the last step. Back at C:
  // CB, BA, AC, stuck; then every open step is laid down, back to D.
  const TProtokoll<TEulerwegSchritte> P = Protokollieren<TEulerwegSchritte>(NikolausGraph);
  ASSERT_EQ(P.Anzahl(), 19U);
  EXPECT_EQ(P.Satz(1),
            "Genau zwei Knoten haben eine ungerade Anzahl von Kantenenden, D und E, und alle Kanten "
            "hängen zusammen: es gibt einen Eulerweg, er führt von D nach E.");
  EXPECT_EQ(P.Satz(2), "Der Weg beginnt bei D, dem ersten ungeraden Knoten der Knotenliste.");
  EXPECT_EQ(P.Satz(8),
            "An E ist keine Kante mehr frei: der letzte offene Schritt CE kommt als 8. Schritt vorn an den "
            "fertigen Teil des Weges, weiter bei C.");
  EXPECT_EQ(P.Satz(19),
            "Der offene Weg ist leer und an D ist keine Kante mehr frei: der fertige Teil ist der "
            "Eulerweg.");
  // Weg holds the open steps first and the finished ones behind them. Here DE EB BD DC are open
  // and CE is finished; AB, AC and BC are still free. Slot 0 of Unbenutzt belongs to no edge.
  const TEulerwegZustand Gestaut = P.Zustand(8);
  EXPECT_EQ(Kanten(Gestaut.Weg), "DE EB BD DC CE");
  EXPECT_EQ(Gestaut.Fertige, 1);
  EXPECT_EQ(Gestaut.Standort, 'C');
  EXPECT_EQ(Gestaut.Aktuell, 3);
  EXPECT_EQ(Gestaut.Unbenutzt, (std::vector<bool>{false, true, true, true, false, false, false, false, false}));
  const TEulerwegZustand Ende = P.Zustand(19);
  EXPECT_EQ(Kanten(Ende.Weg), "DE EB BD DC CB BA AC CE");
  EXPECT_EQ(Ende.Fertige, 8);
  // Per record: 0 for the check, 2 for the start, 4 for a step walked, 5 for one laid down, 6 for
  // the end. A check that finds no path gives 1, as the star below shows.
  const std::vector<int> Zeilen{0, 2, 4, 4, 4, 4, 4, 5, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 6};
  for (std::size_t k = 1; k <= P.Anzahl(); ++k) EXPECT_EQ(P.Zeile(k), Zeilen[k - 1]) << k;

  const auto Stern = Protokollieren<TEulerwegSchritte>(GraphAusZeilen({"A", "B", "C", "D"}, {"AB,1", "AC,1", "AD,1"}));
  ASSERT_EQ(Stern.Anzahl(), 1U);
  EXPECT_EQ(Stern.Satz(1),
            "A, B, C und D haben eine ungerade Anzahl von Kantenenden, mehr als zwei: es gibt keinen "
            "Eulerweg.");
  EXPECT_EQ(Stern.Zeile(1), 1);
  // Both reasons at once, six odd nodes and two pieces, so the sentence must name both.
  const auto Beides = Protokollieren<TEulerwegSchritte>(
      GraphAusZeilen({"A", "B", "C", "D", "E", "F"}, {"AB,1", "AC,1", "AD,1", "EF,1"}));
  EXPECT_EQ(Beides.Satz(1),
            "A, B, C, D, E und F haben eine ungerade Anzahl von Kantenenden, mehr als zwei, und die "
            "Kanten bilden 2 getrennte Stücke: es gibt keinen Eulerweg.");
  EXPECT_EQ(Protokollieren<TEulerwegSchritte>(GraphAusZeilen({"A"}, {})).Satz(1),
            "Der Graph hat keine Kanten: der Eulerweg ist leer.");
}

/// Every state of the Euler path: the open walk runs from the start to
/// where the walk stands, the finished part is a trail that begins at a node
/// of the open walk, and together they use exactly the used edges, each once.
void PruefeEulerweg(const TGraph& G, const TProtokoll<TEulerwegSchritte>& P, const Ergebnis& E) {
  for (std::size_t k = 1; k <= P.Anzahl(); ++k) {
    const TEulerwegZustand Z = P.Zustand(k);
    // Also the index of the first finished step: five steps with one finished give 4.
    const std::size_t Offen = Z.Weg.size() - static_cast<std::size_t>(Z.Fertige);
    std::vector<bool> Genutzt(static_cast<std::size_t>(G.AnzahlKanten) + 1, false);
    std::string Orte;  // the nodes the open walk passes
    for (std::size_t s = 0; s < Z.Weg.size(); ++s) {
      const TSchritt& S = Z.Weg[s];
      ASSERT_FALSE(Genutzt[static_cast<std::size_t>(S.Kante)]) << k;
      Genutzt[static_cast<std::size_t>(S.Kante)] = true;
      // The two parts need not touch. After record 9 above, the open walk ends with CB at B while
      // the finished part starts with CE at C.
      const bool TeilBeginnt = s == 0 || s == Offen;
      if (!TeilBeginnt) {
        ASSERT_EQ(Z.Weg[s - 1].Nach, S.Von) << k;
      }
      if (s < Offen) Orte += {S.Von, S.Nach};
    }
    if (Offen > 0) {
      ASSERT_EQ(Z.Weg.front().Von, E.Schritte.front().Von) << k;
      ASSERT_EQ(Z.Weg[Offen - 1].Nach, Z.Standort) << k;
      // The finished part has to start at a node the open walk passes, or stepping back could not
      // join the two.
      if (Z.Fertige > 0) {
        ASSERT_NE(Orte.find(Z.Weg[Offen].Von), std::string::npos) << k;
      }
    }
    if (!Z.Unbenutzt.empty()) {
      for (int e = 1; e <= G.AnzahlKanten; ++e)
        ASSERT_EQ(Z.Unbenutzt[static_cast<std::size_t>(e)], !Genutzt[static_cast<std::size_t>(e)]) << k;
    }
  }
}

TEST(EulerwegProtokoll, ZufallsgraphenJederStandUndDasErgebnis) {
  std::mt19937 Zufall(17);
  int Wege = 0;
  for (int Runde = 0; Runde < 3000; ++Runde) {
    const TGraph G = Runde % 2 == 0 ? test::EulerGraph(Zufall) : test::ZufallsGraph(Zufall, MaxKnoten, 25, true);
    SCOPED_TRACE(testing::PrintToString(KantenZeilen(G)));
    {
      const TProtokoll<TEulerwegSchritte> P = Protokollieren<TEulerwegSchritte>(G);
      const Ergebnis E = Befehl("eulerweg").Ausfuehren(G);
      PruefeSaetze(P);
      const TEulerwegZustand Ende = P.Zustand(P.Anzahl());
      ASSERT_EQ(Ende.Weg, E.Schritte);
      ASSERT_EQ(Ende.Fertige, static_cast<int>(E.Schritte.size()));
      ASSERT_EQ(P.Schritt(1).Was, TEulerwegSchritt::Art::Pruefung);
      // The check in the first record and the command must agree on whether a path exists.
      ASSERT_EQ(P.Schritt(1).Fund == TEulerwegSchritt::Befund::Keiner, !E.Gueltig);
      PruefeEulerweg(G, P, E);
      // An empty path is valid but proves little, so only paths with steps count towards the bound
      // below.
      Wege += E.Gueltig && !E.Schritte.empty() ? 1 : 0;
    }
  }
  EXPECT_GT(Wege, 500);
}

}  // namespace
}  // namespace graphen
