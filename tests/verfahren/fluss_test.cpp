#include "verfahren/fluss/fluss.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "graph/listen.h"
#include "graph/schritte.h"
#include "tests/verfahren/lehrgraphen.h"
#include "tests/verfahren/mitschrift.h"
#include "tests/zufall.h"
#include "verfahren/katalog.h"

namespace graphen {
namespace {

/// The second augmenting path A-D-C-B-E-F runs against the flow B→C of
/// the first, A-B-C-F, and takes it back.
const test::TLehrgraph Zurueck{{"A", "B", "C", "D", "E", "F"}, {"AB,1", "BC,1", "CF,1", "AD,1", "DC,1", "BE,1", "EF,1"}};

struct FlussFall {
  const char* Name;
  friend void PrintTo(const FlussFall& F, std::ostream* os) { *os << F.Name; }
  test::TLehrgraph Graph;
  std::string Text;
};

class FlussTest : public testing::TestWithParam<FlussFall> {};

TEST_P(FlussTest, Text) {
  const TGraph G = GetParam().Graph.Graph();
  EXPECT_EQ(Befehl("fluss").Ausfuehren(G).Text, GetParam().Text);
}

/// The source's edges block the flow of the example, Petersen's graph and
/// the Nikolaus house; a cycle takes both ways round.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FlussTest,
    testing::Values(
        FlussFall{"Pfad", test::Pfad,
                  "Maximaler Fluss von A nach D: 2\nA→B: 2 von 2\nB→C: 2 von 3\nC→D: 2 von 4\n"
                  "Minimaler Schnitt: {A} | {B, C, D}"},
        // First AE alone, then A-B-C-D-E with its bottleneck BC.
        FlussFall{"UngeraderKreis", test::UngeraderKreis,
                  "Maximaler Fluss von A nach E: 3\nA→B: 2 von 3\nA→E: 1 von 1\nB→C: 2 von 2\nC→D: 2 von 4\n"
                  "D→E: 2 von 5\nMinimaler Schnitt: {A, B} | {C, D, E}"},
        FlussFall{"GeraderKreis", test::GeraderKreis,
                  "Maximaler Fluss von A nach D: 5\nA→B: 1 von 1\nA→D: 4 von 4\nB→C: 1 von 2\nC→D: 1 von 3\n"
                  "Minimaler Schnitt: {A} | {B, C, D}"},
        FlussFall{"SternAusDerMitte", test::Stern,
                  "Maximaler Fluss von A nach D: 3\nA→D: 3 von 3\nMinimaler Schnitt: {A, B, C} | {D}"},
        // Source and sink are the first and the last line, whatever their
        // characters; the lines follow the node list.
        FlussFall{"SternVonBlattZuBlatt",
                  {{"B", "A", "C", "D"}, test::Stern.Kanten},
                  "Maximaler Fluss von B nach D: 1\nB→A: 1 von 1\nA→D: 1 von 3\nMinimaler Schnitt: {B} | {A, C, D}"},
        // Everything passes C; A's two edges (1 and 3) are the cut.
        FlussFall{"ZweiDreiecke", test::ZweiDreiecke,
                  "Maximaler Fluss von A nach E: 4\nA→B: 1 von 1\nA→C: 3 von 3\nB→C: 1 von 1\nC→E: 4 von 5\n"
                  "Minimaler Schnitt: {A} | {B, C, D, E}"},
        // A's four edges carry 10; BC,6 and the later weight count, BC,5 not.
        FlussFall{"Beispiel", test::Beispiel,
                  "Maximaler Fluss von A nach F: 10\nA→B: 1 von 1\nA→C: 2 von 2\nA→D: 3 von 3\nA→E: 4 von 4\n"
                  "B→E: 1 von 7\nC→E: 2 von 8\nD→F: 3 von 9\nE→F: 7 von 10\nMinimaler Schnitt: {A} | {B, C, D, E, F}"},
        FlussFall{"Nikolaus", test::Nikolaus,
                  "Maximaler Fluss von A nach E: 3\nA→B: 1 von 1\nA→C: 2 von 2\nB→E: 1 von 8\nC→E: 2 von 6\n"
                  "Minimaler Schnitt: {A} | {B, C, D, E}"},
        // Three paths of three edges: A-E-J, A-B-G-J, A-F-H-J.
        FlussFall{"Petersen", test::Petersen,
                  "Maximaler Fluss von A nach J: 3\nA→B: 1 von 1\nA→E: 1 von 1\nA→F: 1 von 1\nB→G: 1 von 1\n"
                  "E→J: 1 von 1\nF→H: 1 von 1\nG→J: 1 von 1\nH→J: 1 von 1\n"
                  "Minimaler Schnitt: {A} | {B, C, D, E, F, G, H, I, J}"},
        FlussFall{"InStuecken", test::InStuecken, "Maximaler Fluss von A nach D: 0\nMinimaler Schnitt: {A, B} | {C, D}"},
        // AB holds the later 1, not the sum; AC,0 removes AC,9.
        FlussFall{"Parallel", test::Parallel,
                  "Maximaler Fluss von A nach C: 1\nA→B: 1 von 1\nB→C: 1 von 2\nMinimaler Schnitt: {A} | {B, C}"},
        // Source and sink share the character A; the entry between them
        // (the loop AA) does not count.
        FlussFall{"GleicheZeichen", test::GleicheZeichen,
                  "Maximaler Fluss von A nach A: 4\nA→B: 4 von 4\nB→A: 4 von 4\nMinimaler Schnitt: {A} | {B, A}"},
        // The second path A-D-C-B-E-F runs against the flow B→C and takes it
        // back: BC carries nothing and has no line; D→C, an entry of C,
        // comes after B→E.
        FlussFall{"ZurueckGenommen", Zurueck,
                  "Maximaler Fluss von A nach F: 2\nA→B: 1 von 1\nA→D: 1 von 1\nB→E: 1 von 1\nD→C: 1 von 1\n"
                  "C→F: 1 von 1\nE→F: 1 von 1\nMinimaler Schnitt: {A} | {B, C, D, E, F}"},
        FlussFall{"UnbrauchbareGewichte",
                  {{"A", "B", "C", "D"}, {"AB,0", "AC,-3", "AD,2147483647", "BD,4"}},
                  "Maximaler Fluss von A nach D: 0\nMinimaler Schnitt: {A} | {B, C, D}"},
        FlussFall{"ZweiKnotenOhneKante", {{"A", "B"}, {}}, "Maximaler Fluss von A nach B: 0\nMinimaler Schnitt: {A} | {B}"},
        FlussFall{"EinKnoten", {{"A"}, {"AA,5"}}, "Für einen Fluss braucht es mindestens zwei Knoten."},
        FlussFall{"OhneKnoten", {{}, {"AB,1"}}, "Für einen Fluss braucht es mindestens zwei Knoten."}),
    [](const testing::TestParamInfo<FlussFall>& I) { return std::string(I.param.Name); });

TEST(Fluss, SummenIn64Bit) {
  // From A over each of B..I to J: eight paths of 2147483646.
  std::vector<std::string> Knoten{"A"}, Kanten;
  for (char c = 'B'; c <= 'I'; ++c) {
    Knoten.emplace_back(1, c);
    Kanten.push_back(std::string{'A', c} + ",2147483646");
    Kanten.push_back(std::string{c, 'J'} + ",2147483646");
  }
  Knoten.emplace_back("J");
  const TFluss F = MaximalerFluss(GraphAusZeilen(Knoten, Kanten));
  EXPECT_EQ(F.Wert, 17179869168);
  EXPECT_EQ(F.Wege, 8);
}

TEST(Fluss, BefehlWerteAnDenKantenUndSchnitt) {
  const TGraph G = Zurueck.Graph();
  const Ergebnis E = Befehl("fluss").Ausfuehren(G);
  EXPECT_EQ(E.KnotenWerte, (std::vector<std::string>{"Quelle", "", "", "", "", "Senke"}));
  // Each entry in node order, in its flow's direction; BC carries nothing.
  const std::vector<TKantenwert> Werte{{{'A', 'B', 1, 1, 2}, "1 von 1", true}, {{'A', 'D', 4, 1, 4}, "1 von 1", true},
                                       {{'B', 'C', 2, 2, 3}, "0 von 1", false}, {{'B', 'E', 6, 2, 5}, "1 von 1", true},
                                       {{'D', 'C', 5, 4, 3}, "1 von 1", true}, {{'C', 'F', 3, 3, 6}, "1 von 1", true},
                                       {{'E', 'F', 7, 5, 6}, "1 von 1", true}};
  EXPECT_EQ(E.KantenWerte, Werte);
  EXPECT_EQ(E.Schnitt, (std::vector<TSchritt>{{'A', 'B', 1, 1, 2}, {'A', 'D', 4, 1, 4}}));
  EXPECT_EQ(E.Hinweise,
            (std::vector<std::string>{"Maximaler Fluss 2; an jeder Kante Fluss von Kapazität, in Pfeilrichtung",
                                      "Minimaler Schnitt {A} | {B, C, D, E, F}: die Kanten mit zwei Strichen, "
                                      "Kapazität zusammen 2"}));
  EXPECT_FALSE(E.HatSchritte);
  EXPECT_TRUE(E.AufMatrix);

  // The sink's side of the cut when no path leads there: all it cannot reach.
  const Ergebnis Getrennt = Befehl("fluss").Ausfuehren(test::InStuecken.Graph());
  EXPECT_EQ(Getrennt.Schnitt, std::vector<TSchritt>{});
  EXPECT_EQ(Getrennt.KantenWerte.size(), 2U);
  const Ergebnis Allein = Befehl("fluss").Ausfuehren(GraphAusZeilen({"A"}, {}));
  EXPECT_TRUE(Allein.KnotenWerte.empty() && Allein.KantenWerte.empty() && Allein.Hinweise.empty());
}

using test::Kanten;

TEST(FlussProtokoll, WegeEngpaesseUndSchnitt) {
  const TGraph G = Zurueck.Graph();
  const TProtokoll<TFlussSchritte> P = Protokollieren<TFlussSchritte>(G);
  ASSERT_EQ(P.Anzahl(), 4U);
  EXPECT_EQ(P.Satz(1),
            "Quelle ist A, der erste Knoten, Senke ist F, der letzte; jede nutzbare Kante trägt in beiden Richtungen "
            "bis zu ihrem Gewicht. Der Fluss ist 0.");
  EXPECT_EQ(P.Satz(2),
            "Die Breitensuche von A findet den erhöhenden Weg A-B-C-F; sein Engpass ist 1 (bei AB): der Fluss wächst "
            "um 1 auf 1.");
  EXPECT_EQ(P.Satz(3),
            "Die Breitensuche von A findet den erhöhenden Weg A-D-C-B-E-F; sein Engpass ist 1 (bei AD): der Fluss "
            "wächst um 1 auf 2. Auf BC wird dabei Fluss zurückgenommen.");
  EXPECT_EQ(P.Satz(4),
            "Die Breitensuche von A erreicht F nicht mehr: der Fluss ist maximal, 2. Der minimale Schnitt {A} | {B, C, "
            "D, E, F} trennt die Knoten, die A noch erreicht, von den übrigen; seine Kapazität ist 2.");
  const std::vector<int> Zeilen{0, 4, 4, 6};
  for (std::size_t k = 1; k <= P.Anzahl(); ++k) EXPECT_EQ(P.Zeile(k), Zeilen[k - 1]) << k;

  // The second path: drawn as steps, its bottleneck AD looked at, the
  // residuals along it lit.
  const TAnsicht Zweiter = P.Stelle(3).Ansicht;
  EXPECT_EQ(Kanten(Zweiter.Schritte), "AD DC CB BE EF");
  EXPECT_EQ(Zweiter.Betrachtet, 4);
  EXPECT_EQ(Zweiter.Werte, (std::vector<std::string>{"Quelle", "", "", "", "", "Senke"}));
  EXPECT_EQ(Zweiter.KantenWerte[2], (TKantenwert{{'B', 'C', 2, 2, 3}, "0 von 1", false}));
  EXPECT_TRUE(Zweiter.Schnitt.empty());
  ASSERT_TRUE(Zweiter.Tafel.has_value());
  EXPECT_EQ(Zweiter.Tafel->Titel, "Restkapazität von Zeile nach Spalte");
  const auto& Rest = Zweiter.Tafel->Zellen;
  EXPECT_EQ(Rest[0], (std::vector<std::string>{"---", "0", "---", "0", "---", "---"}));
  EXPECT_EQ(Rest[1][0], "2");
  EXPECT_EQ(Rest[1][2], "1");
  EXPECT_EQ(Rest[2][1], "1");
  EXPECT_EQ(Rest[2][3], "2");
  EXPECT_EQ(Rest[3][2], "0");
  EXPECT_EQ(Zweiter.Tafel->Hell.size(), 10U);
  EXPECT_NE(std::find(Zweiter.Tafel->Hell.begin(), Zweiter.Tafel->Hell.end(), std::pair{2, 1}),
            Zweiter.Tafel->Hell.end());
  EXPECT_EQ(Zweiter.Zeilen[0].Text, "2");
  EXPECT_EQ(Zweiter.Zeilen[1].Scheiben, (std::vector<std::string>{"A", "D", "C", "B", "E", "F"}));
  EXPECT_EQ(Zweiter.Zeilen[1].Text, "Engpass 1");
  EXPECT_FALSE(Zweiter.Zeilen[2].Da);

  // The end: the source's side marked, the cut's edges, no path.
  const TAnsicht Ende = P.Stelle(4).Ansicht;
  EXPECT_TRUE(Ende.Schritte.empty());
  EXPECT_EQ(Ende.Betrachtet, 0);
  EXPECT_EQ(Kanten(Ende.Schnitt), "AB AD");
  EXPECT_TRUE(Ende.Markiert[1]);
  for (std::size_t i = 2; i <= 6; ++i) EXPECT_FALSE(Ende.Markiert[i]) << i;
  EXPECT_EQ(Ende.Zeilen[2].Text, "{A} | {B, C, D, E, F}");
  EXPECT_TRUE(Ende.Zeilen[2].Da);
  EXPECT_FALSE(Ende.Zeilen[1].Da);
  EXPECT_TRUE(Ende.Tafel->Hell.empty());
}

TEST(FlussProtokoll, ZuWenigeKnoten) {
  for (const test::TLehrgraph& L : {test::TLehrgraph{{"A"}, {"AA,1"}}, test::TLehrgraph{{}, {}}}) {
    const test::Folge F = test::Verfolgt("fluss", L.Graph());
    EXPECT_EQ(F.Zeilen, std::vector<std::string>{"Für einen Fluss braucht es mindestens zwei Knoten."});
  }
}

/// The shortest distances in edges from node 1 over the entries with a
/// residual; -1 where none leads.
std::vector<int> Abstaende(const TFluss& F) {
  std::vector<int> d(static_cast<std::size_t>(F.Knoten + 1), -1);
  d[1] = 0;
  for (bool Weiter = true; Weiter;) {
    Weiter = false;
    for (int u = 1; u <= F.Knoten; ++u)
      for (int v = 1; v <= F.Knoten; ++v) {
        const auto U = static_cast<std::size_t>(u), V = static_cast<std::size_t>(v);
        if (d[U] >= 0 && F.Rest(u, v) > 0 && (d[V] < 0 || d[U] + 1 < d[V])) {
          d[V] = d[U] + 1;
          Weiter = true;
        }
      }
  }
  return d;
}

/// Every path of a run is a shortest one in edges in the residual graph
/// before it, carries its least residual, and the run ends in the
/// command's flow, values and cut.
TEST(FlussProtokoll, ZufallsgraphenKuerzesteWegeUndErgebnis) {
  std::mt19937 Zufall(25);
  int Wege = 0;
  for (int Runde = 0; Runde < 1500; ++Runde) {
    TGraph G = test::ZufallsGraph(Zufall, MaxKnoten, 30, true);
    if (Runde % 5 == 0 && G.AnzahlKnoten >= 3) G.Knoten[G.AnzahlKnoten] = G.Knoten[2];
    SCOPED_TRACE(testing::PrintToString(KnotenZeilen(G)) + testing::PrintToString(KantenZeilen(G)));
    const TProtokoll<TFlussSchritte> P = Protokollieren<TFlussSchritte>(G);
    for (std::size_t k = 1; k <= P.Anzahl(); ++k) {
      const TFlussSchritt& S = P.Schritt(k);
      if (S.Was != TFlussSchritt::Art::Weg) continue;
      ++Wege;
      const TFluss Vorher = P.Zustand(k - 1).Fluss;
      const std::vector<int> d = Abstaende(Vorher);
      ASSERT_EQ(S.Weg[0], 1);
      ASSERT_EQ(S.Weg.Letzter(), G.AnzahlKnoten);
      ASSERT_EQ(S.Weg.Anzahl - 1, d[static_cast<std::size_t>(G.AnzahlKnoten)]);
      std::int64_t Kleinster = -1;
      for (int i = 0; i + 1 < S.Weg.Anzahl; ++i) {
        const std::int64_t r = Vorher.Rest(S.Weg[i], S.Weg[i + 1]);
        ASSERT_GT(r, 0);
        if (Kleinster < 0 || r < Kleinster) Kleinster = r;
      }
      ASSERT_EQ(S.Engpass, Kleinster);
      ASSERT_EQ(Vorher.Rest(S.EngA, S.EngB), Kleinster);
    }
    const TFlussZustand Ende = P.Zustand(P.Anzahl());
    ASSERT_TRUE(Ende.Fertig);
    ASSERT_EQ(Ende.Fluss, MaximalerFluss(G));
    const Ergebnis E = Befehl("fluss").Ausfuehren(G);
    const TAnsicht A = P.Stelle(P.Anzahl()).Ansicht;
    ASSERT_EQ(A.KantenWerte, E.KantenWerte);
    ASSERT_EQ(A.Schnitt, E.Schnitt);
  }
  EXPECT_GT(Wege, 2000);
}

}  // namespace
}  // namespace graphen
