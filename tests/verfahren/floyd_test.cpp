#include "verfahren/floyd/floyd.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "graph/kantenmatrix.h"
#include "graph/listen.h"
#include "graph/schritte.h"
#include "tests/verfahren/lehrgraphen.h"
#include "tests/verfahren/mitschrift.h"
#include "tests/zufall.h"
#include "verfahren/katalog.h"

namespace graphen {
namespace {

/// The table as the command writes it, from the heads ("ABC") and one row
/// of cells a text, separated by blanks ("0 3 ---").
std::string Tafel(const std::string& Koepfe, const std::vector<std::string>& Zeilen) {
  std::string Text;
  for (const char c : Koepfe) Text += std::string("\t") + c;
  for (std::size_t r = 0; r < Zeilen.size(); ++r) {
    Text += std::string("\n") + Koepfe[r];
    std::istringstream Zellen(Zeilen[r]);
    for (std::string Zelle; Zellen >> Zelle;) Text += "\t" + Zelle;
  }
  return Text;
}

struct FloydFall {
  const char* Name;
  friend void PrintTo(const FloydFall& F, std::ostream* os) { *os << F.Name; }
  test::TLehrgraph Graph;
  std::string Text;
};

class FloydTest : public testing::TestWithParam<FloydFall> {};

TEST_P(FloydTest, Tafel) {
  const TGraph G = GetParam().Graph.Graph();
  EXPECT_EQ(Befehl("floyd").Ausfuehren(G).Text, GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FloydTest,
    testing::Values(
        FloydFall{"Pfad", test::Pfad, Tafel("ABCD", {"0 2 5 9", "2 0 3 7", "5 3 0 4", "9 7 4 0"})},
        // A to D the other way round (1 + 5) beats the way over B and C (9).
        FloydFall{"UngeraderKreis", test::UngeraderKreis,
                  Tafel("ABCDE", {"0 3 5 6 1", "3 0 2 6 4", "5 2 0 4 6", "6 6 4 0 5", "1 4 6 5 0"})},
        // B to D: both ways weigh 5.
        FloydFall{"GeraderKreis", test::GeraderKreis, Tafel("ABCD", {"0 1 3 4", "1 0 2 5", "3 2 0 3", "4 5 3 0"})},
        FloydFall{"Stern", test::Stern, Tafel("ABCD", {"0 1 2 3", "1 0 3 4", "2 3 0 5", "3 4 5 0"})},
        // A to C over B (2, not 3); C to E over D (4, not 5); A to E through C.
        FloydFall{"ZweiDreiecke", test::ZweiDreiecke,
                  Tafel("ABCDE", {"0 1 2 4 6", "1 0 1 3 5", "2 1 0 2 4", "4 3 2 0 2", "6 5 4 2 0"})},
        // B to C over A (3, not the later 6); F from A over D (12, not over E 14).
        FloydFall{"Beispiel", test::Beispiel,
                  Tafel("ABCDEF", {"0 1 2 3 4 12", "1 0 3 4 5 13", "2 3 0 5 6 14", "3 4 5 0 7 9", "4 5 6 7 0 10",
                                   "12 13 14 9 10 0"})},
        // A to E over C (8) rather than over B (9); B to C direct and over A
        // both 3.
        FloydFall{"Nikolaus", test::Nikolaus,
                  Tafel("ABCDE", {"0 1 2 5 8", "1 0 3 4 8", "2 3 0 5 6", "5 4 5 0 7", "8 8 6 7 0"})},
        // Every two nodes lie at most two edges apart.
        FloydFall{"Petersen", test::Petersen,
                  Tafel("ABCDEFGHIJ", {"0 1 2 2 1 1 2 2 2 2", "1 0 1 2 2 2 1 2 2 2", "2 1 0 1 2 2 2 1 2 2",
                                       "2 2 1 0 1 2 2 2 1 2", "1 2 2 1 0 2 2 2 2 1", "1 2 2 2 2 0 2 1 1 2",
                                       "2 1 2 2 2 2 0 2 1 1", "2 2 1 2 2 1 2 0 2 1", "2 2 2 1 2 1 1 2 0 2",
                                       "2 2 2 2 1 2 1 1 2 0"})},
        FloydFall{"InStuecken", test::InStuecken,
                  Tafel("ABCD", {"0 2 --- ---", "2 0 --- ---", "--- --- 0 3", "--- --- 3 0"})},
        // AB weighs the later 1; the later AC,0 leaves A to C only over B.
        FloydFall{"Parallel", test::Parallel, Tafel("ABC", {"0 1 3", "1 0 2", "3 2 0"})},
        // Between the two A only the way over B: the loop AA does not count.
        FloydFall{"GleicheZeichen", test::GleicheZeichen, Tafel("ABA", {"0 4 8", "4 0 4", "8 4 0"})},
        FloydFall{"UnbrauchbareGewichte",
                  {{"A", "B", "C", "D", "E"}, {"AB,0", "AC,-3", "AD,2147483647", "AE,5"}},
                  Tafel("ABCDE", {"0 --- --- --- 5", "--- 0 --- --- ---", "--- --- 0 --- ---", "--- --- --- 0 ---",
                                  "5 --- --- --- 0"})},
        FloydFall{"EinKnoten", {{"A"}, {"AA,3"}}, Tafel("A", {"0"})},
        FloydFall{"OhneKnoten", {{}, {"AB,1"}}, ""}),
    [](const testing::TestParamInfo<FloydFall>& I) { return std::string(I.param.Name); });

TEST(Floyd, LaengenIn64Bit) {
  std::vector<std::string> Knoten, Kanten;
  for (char c = 'A'; c <= 'J'; ++c) {
    Knoten.emplace_back(1, c);
    if (c > 'A') Kanten.push_back(std::string{static_cast<char>(c - 1), c} + ",2147483646");
  }
  const TAbstaende A = Floyd(GraphAusZeilen(Knoten, Kanten));
  EXPECT_EQ(A.Laenge[1][10], 19327352814);
  EXPECT_EQ(A.Laenge[10][1], 19327352814);
}

TEST(Floyd, BefehlTafelFuerDasArbeitsblattUndKeineMarken) {
  const TGraph G = BeispielGraph();
  const Ergebnis E = Befehl("floyd").Ausfuehren(G);
  ASSERT_TRUE(E.Zellen.has_value());
  EXPECT_EQ((*E.Zellen)[0][6], "F");
  EXPECT_EQ((*E.Zellen)[6][1], "12");
  EXPECT_EQ((*E.Zellen)[7][1], "");
  EXPECT_EQ(ZellenText(*E.Zellen, 6), E.Text);
  EXPECT_FALSE(E.HatSchritte);
  EXPECT_TRUE(E.KnotenWerte.empty() && E.KantenWerte.empty() && E.Schnitt.empty());
  // Only BC,6 counts of the two lines between B and C.
  EXPECT_EQ(E.Verdeckt, std::vector<int>{5});
}

using test::Kanten;

TEST(FloydProtokoll, BeispielSaetzeTafelUndWeg) {
  const TGraph G = BeispielGraph();
  const TProtokoll<TFloydSchritte> P = Protokollieren<TFloydSchritte>(G);
  // The start, six rounds, six pairs shorter through A and three through D,
  // the end.
  ASSERT_EQ(P.Anzahl(), 17U);
  EXPECT_EQ(P.Satz(1),
            "Die Tafel beginnt mit der Adjazenzmatrix: 0 auf der Diagonale, das Gewicht, wo eine nutzbare Kante zwei "
            "Knoten verbindet, sonst ---.");
  EXPECT_EQ(P.Satz(2), "Zwischenknoten A: die Wege dürfen nun über A führen; 6 Wege werden dadurch kürzer.");
  EXPECT_EQ(P.Satz(3), "BC wird über A kürzer: 3 statt 6.");
  EXPECT_EQ(P.Satz(4), "BD wird über A kürzer: 4 statt ---.");
  EXPECT_EQ(P.Satz(9), "Zwischenknoten B: die Wege dürfen nun über A und B führen; kein Weg wird dadurch kürzer.");
  EXPECT_EQ(P.Satz(11),
            "Zwischenknoten D: die Wege dürfen nun über A, B, C und D führen; 3 Wege werden dadurch kürzer.");
  EXPECT_EQ(P.Satz(12), "AF wird über D kürzer: 12 statt ---.");
  EXPECT_EQ(P.Satz(17),
            "Jeder Knoten war Zwischenknoten: die Tafel hält die Längen der kürzesten Wege zwischen allen Paaren.");
  const std::vector<int> Zeilen{0, 1, 4, 4, 4, 4, 4, 4, 1, 1, 1, 4, 4, 4, 1, 1, 5};
  for (std::size_t k = 1; k <= P.Anzahl(); ++k) EXPECT_EQ(P.Zeile(k), Zeilen[k - 1]) << k;

  // Before the first step there is no table yet; after it, the matrix.
  EXPECT_FALSE(P.Stelle(0).Ansicht.Tafel.has_value());
  const TAnsicht Anfang = P.Stelle(1).Ansicht;
  ASSERT_TRUE(Anfang.Tafel.has_value());
  EXPECT_EQ(Anfang.Tafel->Zellen[1], (std::vector<std::string>{"1", "0", "6", "---", "7", "---"}));
  EXPECT_TRUE(Anfang.Tafel->Hell.empty());

  // CF through D: the two cells lit, the new path C-A-D-F drawn as steps
  // from C, D ringed, A, B and C marked as done.
  const TAnsicht CF = P.Stelle(14).Ansicht;
  ASSERT_TRUE(CF.Tafel.has_value());
  EXPECT_EQ(CF.Tafel->Titel, "Kürzeste Längen bisher");
  EXPECT_EQ(CF.Tafel->Koepfe, (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));
  EXPECT_EQ(CF.Tafel->Zellen[2][5], "14");
  EXPECT_EQ(CF.Tafel->Hell, (std::vector<std::pair<int, int>>{{2, 5}, {5, 2}}));
  EXPECT_EQ(Kanten(CF.Schritte), "CA AD DF");
  EXPECT_EQ(CF.Schritte[2].Kante, 9);
  EXPECT_EQ(CF.Aktuell, 4);
  EXPECT_TRUE(CF.Markiert[1] && CF.Markiert[2] && CF.Markiert[3]);
  EXPECT_FALSE(CF.Markiert[4]);
  EXPECT_EQ(CF.Zeilen[0].Scheiben, (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(CF.Zeilen[1].Titel, "Neuer kürzester Weg");
  EXPECT_EQ(CF.Zeilen[1].Scheiben, (std::vector<std::string>{"C", "A", "D", "F"}));
  EXPECT_EQ(CF.Zeilen[1].Text, "Länge 14");

  const TAnsicht Ende = P.Stelle(17).Ansicht;
  EXPECT_EQ(Ende.Tafel->Titel, "Kürzeste Längen");
  EXPECT_TRUE(Ende.Tafel->Hell.empty() && Ende.Schritte.empty());
  EXPECT_EQ(Ende.Aktuell, 0);
  EXPECT_FALSE(Ende.Zeilen[1].Da);
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(Ende.Markiert[static_cast<std::size_t>(i)]) << i;
}

struct EndeFall {
  const char* Name;
  friend void PrintTo(const EndeFall& F, std::ostream* os) { *os << F.Name; }
  test::TLehrgraph Graph;
  std::string Satz;
};

class FloydEnde : public testing::TestWithParam<EndeFall> {};

TEST_P(FloydEnde, LetzterSatz) {
  const test::Folge F = test::Verfolgt("floyd", GetParam().Graph.Graph());
  ASSERT_FALSE(F.Zeilen.empty());
  EXPECT_EQ(F.Zeilen.back(), GetParam().Satz);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FloydEnde,
    testing::Values(EndeFall{"Verbunden", test::Stern,
                             "Jeder Knoten war Zwischenknoten: die Tafel hält die Längen der kürzesten Wege zwischen "
                             "allen Paaren."},
                    EndeFall{"InStuecken", test::InStuecken,
                             "Jeder Knoten war Zwischenknoten: die Tafel hält die Längen der kürzesten Wege zwischen "
                             "allen Paaren. 4 Paare sind durch keinen Weg verbunden (---)."},
                    EndeFall{"EinPaarOhneWeg",
                             {{"A", "B", "C"}, {"AB,1"}},
                             "Jeder Knoten war Zwischenknoten: die Tafel hält die Längen der kürzesten Wege zwischen "
                             "allen Paaren. 2 Paare sind durch keinen Weg verbunden (---)."},
                    EndeFall{"ZweiKnotenOhneKante",
                             {{"A", "B"}, {}},
                             "Jeder Knoten war Zwischenknoten: die Tafel hält die Längen der kürzesten Wege zwischen "
                             "allen Paaren. 1 Paar ist durch keinen Weg verbunden (---)."},
                    EndeFall{"OhneKnoten", {{}, {}}, "Der Graph hat keine Knoten: die Tafel ist leer."}),
    [](const testing::TestParamInfo<EndeFall>& I) { return std::string(I.param.Name); });

/// Every step of a run: a shorter pair's new path runs from its lower node
/// over K to its higher one along usable entries and is as long as the
/// sentence says; a round announces as many shorter pairs as follow it; the
/// last table is the command's.
TEST(FloydProtokoll, ZufallsgraphenWegeRundenUndErgebnis) {
  std::mt19937 Zufall(24);
  for (int Runde = 0; Runde < 1500; ++Runde) {
    TGraph G = test::ZufallsGraph(Zufall, MaxKnoten, 30, true);
    // Now and then two nodes of one character.
    if (Runde % 4 == 0 && G.AnzahlKnoten >= 3) G.Knoten[G.AnzahlKnoten] = G.Knoten[1];
    SCOPED_TRACE(testing::PrintToString(KnotenZeilen(G)) + testing::PrintToString(KantenZeilen(G)));
    const TKantenmatrix M = Kantenmatrix(G);
    const TProtokoll<TFloydSchritte> P = Protokollieren<TFloydSchritte>(G);
    int Angesagt = 0;
    for (std::size_t k = 1; k <= P.Anzahl(); ++k) {
      const TFloydSchritt& S = P.Schritt(k);
      if (S.Was == TFloydSchritt::Art::Zwischenknoten) {
        ASSERT_EQ(Angesagt, 0) << k;
        Angesagt = S.Anzahl;
      }
      if (S.Was != TFloydSchritt::Art::Kuerzer) continue;
      --Angesagt;
      ASSERT_LT(S.I, S.J);
      ASSERT_TRUE(S.Alt == KeinWeg || S.Neu < S.Alt);
      const TAnsicht A = P.Stelle(k).Ansicht;
      ASSERT_FALSE(A.Schritte.empty());
      ASSERT_EQ(A.Schritte.front().VonKnoten, S.I);
      ASSERT_EQ(A.Schritte.back().NachKnoten, S.J);
      std::int64_t Laenge = 0;
      bool UeberK = false;
      for (const TSchritt& T : A.Schritte) {
        ASSERT_TRUE(M.BaumKandidat(T.VonKnoten, T.NachKnoten, G));
        Laenge += M.Gewicht[T.VonKnoten][T.NachKnoten];
        UeberK = UeberK || T.NachKnoten == S.K;
      }
      ASSERT_TRUE(UeberK);
      ASSERT_EQ(Laenge, S.Neu);
    }
    ASSERT_EQ(Angesagt, 0);
    const Ergebnis E = Befehl("floyd").Ausfuehren(G);
    ASSERT_EQ(P.Zustand(P.Anzahl()).Abstaende, Floyd(G));
    const TAnsicht Ende = P.Stelle(P.Anzahl()).Ansicht;
    if (G.AnzahlKnoten == 0) continue;
    ASSERT_TRUE(Ende.Tafel.has_value());
    for (int i = 1; i <= G.AnzahlKnoten; ++i)
      for (int j = 1; j <= G.AnzahlKnoten; ++j)
        ASSERT_EQ(Ende.Tafel->Zellen[i - 1U][j - 1U], (*E.Zellen)[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]);
  }
}

}  // namespace
}  // namespace graphen
