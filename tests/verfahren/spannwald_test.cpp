#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "graph/listen.h"
#include "graph/schritte.h"
#include "tests/verfahren/mitschrift.h"
#include "tests/zufall.h"
#include "verfahren/katalog.h"
#include "verfahren/kruskal/kruskal.h"
#include "verfahren/prim/prim.h"

namespace graphen {
namespace {

std::string Wald(const std::string& Kanten, std::int64_t Gewicht, int Baeume = 1) {
  std::string Text = Kanten + "\nGesamtgewicht: " + std::to_string(Gewicht);
  if (Baeume > 1)
    Text += "\nDer Graph ist nicht zusammenhängend: ein minimaler aufspannender Wald aus " + std::to_string(Baeume) +
            " Bäumen.";
  return Text;
}

struct BaumFall {
  const char* Name;
  friend void PrintTo(const BaumFall& F, std::ostream* os) { *os << F.Name; }
  std::vector<std::string> Knoten;
  std::vector<std::string> Kanten;
  std::string Prim;
  std::string Kruskal;
};

class SpannbaumTest : public testing::TestWithParam<BaumFall> {};

TEST_P(SpannbaumTest, PrimUndKruskal) {
  const BaumFall& F = GetParam();
  const TGraph G = GraphAusZeilen(F.Knoten, F.Kanten);
  EXPECT_EQ(SpannwaldText(G, Prim(G)), F.Prim);
  EXPECT_EQ(SpannwaldText(G, Kruskal(G)), F.Kruskal);
}

const std::vector<std::string> AbisE = {"A", "B", "C", "D", "E"};

INSTANTIATE_TEST_SUITE_P(
    Faelle, SpannbaumTest,
    testing::Values(
        // Prim from A: AB 1, AC 2, AD 3, AE 4, then DF 9 before EF 10. Kruskal
        // takes the same, refusing BC 6, BE 7, CE 8 and EF 10.
        BaumFall{"Beispiel",
                 {"A", "B", "C", "D", "E", "F"},
                 {"AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10"},
                 Wald("AB, AC, AD, AE, DF, ", 19),
                 Wald("AB, AC, AD, AE, DF, ", 19)},
        // After AB: AD and BC weigh 2. Prim: lower j (C) first; Kruskal: lower i (A) first.
        BaumFall{"GleichstandJVorI",
                 {"A", "B", "C", "D"},
                 {"AB,1", "AD,2", "BC,2"},
                 Wald("AB, BC, AD, ", 5),
                 Wald("AB, AD, BC, ", 5)},
        // Prim: AC and BC lead to C at 2: the lower tree node A.
        BaumFall{
            "PrimGleichstandA", {"A", "B", "C"}, {"AB,1", "BC,2", "AC,2"}, Wald("AB, AC, ", 3), Wald("AB, AC, ", 3)},
        // Kruskal: [1,3] before [1,4] before [3,4] at equal weight, whatever the list order.
        BaumFall{"KruskalGleichstandJ",
                 {"A", "B", "C", "D"},
                 {"CD,1", "AD,1", "AC,1", "AB,3"},
                 Wald("AC, AD, AB, ", 5),
                 Wald("AC, AD, AB, ", 5)},
        BaumFall{"KruskalNachGewicht",
                 {"A", "B", "C", "D"},
                 {"AB,2", "CD,1", "BC,3"},
                 Wald("AB, BC, CD, ", 6),
                 Wald("CD, AB, BC, ", 6)},
        // Prim writes the tree side first, Kruskal the lower node number.
        BaumFall{"Schreibrichtung", {"A", "B", "C"}, {"AC,1", "BC,2"}, Wald("AC, CB, ", 3), Wald("AC, BC, ", 3)},
        BaumFall{"NummernNichtZeichen", {"B", "A"}, {"AB,1"}, Wald("BA, ", 1), Wald("BA, ", 1)},
        BaumFall{"Wald",
                 {"A", "B", "C", "D", "E", "F"},
                 {"AB,1", "CD,2", "DE,3"},
                 Wald("AB, CD, DE, ", 6, 3),
                 Wald("AB, CD, DE, ", 6, 3)},
        // Prim starts the second tree at C, the lowest node outside the first.
        BaumFall{
            "PrimNeuanfang", AbisE, {"AB,5", "DE,1", "CE,2"}, Wald("AB, CE, ED, ", 8, 2), Wald("DE, CE, AB, ", 8, 2)},
        BaumFall{"UnbrauchbareGewichte",
                 AbisE,
                 {"AB,0", "AC,-3", "AD,2147483647", "AE,5"},
                 Wald("AE, ", 5, 4),
                 Wald("AE, ", 5, 4)},
        // AB,9 comes later than AB,1 and decides: A and B are joined through C.
        BaumFall{"SpaeteresGewichtZaehlt",
                 {"A", "B", "C"},
                 {"AB,1", "BC,1", "AC,1", "AB,9"},
                 Wald("AC, CB, ", 2),
                 Wald("AC, BC, ", 2)},
        BaumFall{"SpaetereNullTrennt", {"A", "B"}, {"AB,5", "BA,0"}, Wald("", 0, 2), Wald("", 0, 2)},
        BaumFall{"Schleife", {"A", "B"}, {"AA,1", "AB,5"}, Wald("AB, ", 5), Wald("AB, ", 5)},
        // Two nodes named X: only the loop XX puts a weight between them, and loops never count.
        BaumFall{"SchleifeZwischenGleichnamigen",
                 {"X", "Y", "X"},
                 {"XX,1", "XY,5"},
                 Wald("XY, YX, ", 10),
                 Wald("XY, YX, ", 10)},
        BaumFall{"OhneKanten", {"A", "B"}, {}, Wald("", 0, 2), Wald("", 0, 2)},
        BaumFall{"EinKnoten", {"A"}, {}, Wald("", 0), Wald("", 0)},
        BaumFall{"Leer", {}, {}, "\nGesamtgewicht: 0", "\nGesamtgewicht: 0"}),
    [](const testing::TestParamInfo<BaumFall>& I) { return std::string(I.param.Name); });

TEST(Spannbaum, KantenNummernUndBaeume) {
  const TGraph G = GraphAusZeilen(AbisE, {"AB,5", "DE,1", "CE,2", "BA,3"});
  for (const TSpannwald& W : {Prim(G), Kruskal(G)}) {
    EXPECT_EQ(W.Baeume, 2);
    EXPECT_EQ(W.Anzahl, 3);
    EXPECT_EQ(W.Gesamtgewicht, 6);
    // A and B in tree 1 (it holds node 1), C, D and E in tree 2.
    const std::array<int, 5> Baum = {1, 1, 2, 2, 2};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(W.Baum[i], Baum[static_cast<std::size_t>(i - 1)]) << i;
  }
  // A-B runs along edge 4, the later BA,3.
  EXPECT_EQ(Prim(G).Kanten[1], (TBaumkante{1, 2, 4, 3}));
  EXPECT_EQ(Kruskal(G).Kanten[1], (TBaumkante{4, 5, 2, 1}));
}

TEST(Spannbaum, BefehleTragenDieBaumkanten) {
  // C alone between two trees: Prim starts afresh at C and at D, each
  // before the steps of its tree (the second has none).
  const TGraph G = GraphAusZeilen({"A", "B", "C", "D", "E"}, {"AB,2", "DE,1"});
  const Ergebnis P = Befehl("prim").Ausfuehren(G);
  const Ergebnis K = Befehl("kruskal").Ausfuehren(G);
  EXPECT_EQ(P.Text, Wald("AB, DE, ", 3, 3));
  EXPECT_EQ(K.Text, Wald("DE, AB, ", 3, 3));
  EXPECT_EQ(P.Schritte, (std::vector<TSchritt>{{'A', 'B', 1, 1, 2}, {'D', 'E', 2, 4, 5}}));
  EXPECT_EQ(K.Schritte, (std::vector<TSchritt>{{'D', 'E', 2, 4, 5}, {'A', 'B', 1, 1, 2}}));
  EXPECT_EQ(P.Neuanfaenge, (std::vector<TNeuanfang>{{3, 2}, {4, 2}}));
  EXPECT_TRUE(K.Neuanfaenge.empty());
  for (const Ergebnis* E : {&P, &K})
    EXPECT_EQ(E->Hinweise, (std::vector<std::string>{"Gesamtgewicht 3", "Wald aus 3 Bäumen: {A, B}, {C} und {D, E}"}));
  const Ergebnis Leer = Befehl("prim").Ausfuehren(GraphAusZeilen({}, {}));
  EXPECT_EQ(Leer.Text, "\nGesamtgewicht: 0");
  EXPECT_TRUE(Leer.Schritte.empty() && Leer.Hinweise.empty() && Leer.Neuanfaenge.empty());
}

TEST(Spannbaum, GesamtgewichtIn64Bit) {
  std::vector<std::string> Knoten, Kanten;
  for (char c = 'A'; c <= 'J'; ++c) {
    Knoten.emplace_back(1, c);
    if (c > 'A') Kanten.push_back(std::string{static_cast<char>(c - 1), c} + ",2147483646");
  }
  const TGraph G = GraphAusZeilen(Knoten, Kanten);
  EXPECT_EQ(Prim(G).Gesamtgewicht, 19327352814);
  EXPECT_EQ(Kruskal(G).Gesamtgewicht, 19327352814);
}

/// The least total weight of a spanning forest, by trying every set of
/// n - K candidate entries that has no cycle (K: the pieces, by flood fill).
std::int64_t LeichtesterWald(const TGraph& G) {
  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  const int n = G.AnzahlKnoten;
  struct Paar {
    int i, j;
    std::int64_t w;
  };
  std::vector<Paar> Paare;
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (G.Knoten[i] != G.Knoten[j] && IstNutzbar(M[i][j])) Paare.push_back({i, j, M[i][j]});

  std::vector<int> Teil(static_cast<std::size_t>(n + 1), 0);
  int K = 0;
  for (int s = 1; s <= n; ++s) {
    if (Teil[static_cast<std::size_t>(s)] != 0) continue;
    Teil[static_cast<std::size_t>(s)] = ++K;
    for (bool Weiter = true; Weiter;) {
      Weiter = false;
      for (const Paar& P : Paare) {
        int& a = Teil[static_cast<std::size_t>(P.i)];
        int& b = Teil[static_cast<std::size_t>(P.j)];
        if ((a == K) != (b == K)) {
          a = b = K;
          Weiter = true;
        }
      }
    }
  }

  std::int64_t Beste = std::numeric_limits<std::int64_t>::max();
  std::vector<int> Eltern(static_cast<std::size_t>(n + 1));
  const std::function<void(std::size_t, int, std::int64_t, std::vector<int>)> Versuche =
      [&](std::size_t Ab, int Noch, std::int64_t Summe, std::vector<int> Wurzeln) {
        if (Noch == 0) {
          Beste = std::min(Beste, Summe);
          return;
        }
        if (Paare.size() - Ab < static_cast<std::size_t>(Noch)) return;
        const auto Wurzel = [&Wurzeln](int v) {
          while (Wurzeln[static_cast<std::size_t>(v)] != v) v = Wurzeln[static_cast<std::size_t>(v)];
          return v;
        };
        const Paar& P = Paare[Ab];
        if (const int a = Wurzel(P.i), b = Wurzel(P.j); a != b) {
          std::vector<int> Mit = Wurzeln;
          Mit[static_cast<std::size_t>(a)] = b;
          Versuche(Ab + 1, Noch - 1, Summe + P.w, std::move(Mit));
        }
        Versuche(Ab + 1, Noch, Summe, std::move(Wurzeln));
      };
  std::iota(Eltern.begin(), Eltern.end(), 0);
  Versuche(0, n - K, 0, Eltern);
  return Beste;
}

TEST(Spannbaum, ZufallsgraphenPrimGleichKruskalGleichAufzaehlung) {
  std::mt19937 Zufall(3);
  std::uniform_int_distribution<int> Wuerfel(0, 7);
  int Waelder = 0;
  for (int Runde = 0; Runde < 3000; ++Runde) {
    const bool Klein = Runde % 2 == 0;
    TGraph G = test::ZufallsGraph(Zufall, Klein ? 6 : MaxKnoten, Klein ? 14 : 30, true);
    for (int k = 1; k <= G.AnzahlKanten; ++k) {
      const int w = Wuerfel(Zufall);
      if (w == 0) G.Kanten[k].Gewicht = Unendlich;
      if (w == 1) G.Kanten[k].Gewicht = Unendlich - 1 - Wuerfel(Zufall);
    }
    SCOPED_TRACE(testing::PrintToString(KantenZeilen(G)));
    const TSpannwald P = Prim(G);
    const TSpannwald K = Kruskal(G);
    ASSERT_EQ(P.Gesamtgewicht, K.Gesamtgewicht);
    ASSERT_EQ(P.Baeume, K.Baeume);
    EXPECT_EQ(P.Baum, K.Baum);
    EXPECT_EQ(P.Anzahl, G.AnzahlKnoten - P.Baeume);
    EXPECT_EQ(K.Anzahl, G.AnzahlKnoten - K.Baeume);
    TAdjazenzmatrix M{};
    G.BildeAdjazenzmatrix(M);
    for (const TSpannwald* W : {&P, &K}) {
      std::int64_t Summe = 0;
      for (int e = 1; e <= W->Anzahl; ++e) {
        const TBaumkante& B = W->Kanten[e];
        EXPECT_TRUE(IstNutzbar(M[B.Von][B.Nach]));
        EXPECT_EQ(B.Gewicht, M[B.Von][B.Nach]);
        EXPECT_EQ(G.Kanten[B.Kante].Gewicht, B.Gewicht);
        EXPECT_EQ(W->Baum[B.Von], W->Baum[B.Nach]);
        Summe += B.Gewicht;
      }
      EXPECT_EQ(Summe, W->Gesamtgewicht);
    }
    if (Klein) {
      EXPECT_EQ(P.Gesamtgewicht, LeichtesterWald(G));
    }
    Waelder += P.Baeume > 1 ? 1 : 0;
  }
  EXPECT_GT(Waelder, 300);
}

using test::Folge;
using test::Kanten;
using test::MitGewicht;
using test::PruefeSaetze;
using test::Verfolgt;

/// One step of Kruskal on the example as worked out by hand: its sentence,
/// the edges taken so far, the piece of each node, the entries to come.
struct KruskalZeile {
  std::string Satz;
  std::string Genommen;
  std::vector<int> Stuecke;
  std::string Kommend;
};

TEST(WeitereProtokolle, KruskalAmBeispielVonHand) {
  // The matrix holds 9 entries (BC,6 replaces BC,5); sorted by weight they
  // come in the order of the edge list. Each accepted entry joins the piece
  // of A; BC, BE, CE and EF find both ends in it already.
  const std::vector<KruskalZeile> Soll{
      {"Die 9 nutzbaren Einträge [i, j] mit i < j, nach Gewicht sortiert: AB 1, AC 2, AD 3, AE 4, BC 6, BE 7, CE 8, "
       "DF 9, EF 10. Jeder Knoten ist ein Stück für sich.",
       "",
       {1, 2, 3, 4, 5, 6},
       "AB 1, AC 2, AD 3, AE 4, BC 6, BE 7, CE 8, DF 9, EF 10"},
      {"AB (Gewicht 1): A und B liegen in verschiedenen Stücken, die Kante wird genommen; das Stück ist jetzt {A, B}.",
       "AB",
       {1, 1, 2, 3, 4, 5},
       "AC 2, AD 3, AE 4, BC 6, BE 7, CE 8, DF 9, EF 10"},
      {"AC (Gewicht 2): A und C liegen in verschiedenen Stücken, die Kante wird genommen; das Stück ist jetzt {A, B, "
       "C}.",
       "AB AC",
       {1, 1, 1, 2, 3, 4},
       "AD 3, AE 4, BC 6, BE 7, CE 8, DF 9, EF 10"},
      {"AD (Gewicht 3): A und D liegen in verschiedenen Stücken, die Kante wird genommen; das Stück ist jetzt {A, B, "
       "C, D}.",
       "AB AC AD",
       {1, 1, 1, 1, 2, 3},
       "AE 4, BC 6, BE 7, CE 8, DF 9, EF 10"},
      {"AE (Gewicht 4): A und E liegen in verschiedenen Stücken, die Kante wird genommen; das Stück ist jetzt {A, B, "
       "C, D, E}.",
       "AB AC AD AE",
       {1, 1, 1, 1, 1, 2},
       "BC 6, BE 7, CE 8, DF 9, EF 10"},
      {"BC (Gewicht 6) würde einen Kreis schließen: B und C liegen schon im selben Stück {A, B, C, D, E}, die Kante "
       "wird verworfen.",
       "AB AC AD AE",
       {1, 1, 1, 1, 1, 2},
       "BE 7, CE 8, DF 9, EF 10"},
      {"BE (Gewicht 7) würde einen Kreis schließen: B und E liegen schon im selben Stück {A, B, C, D, E}, die Kante "
       "wird verworfen.",
       "AB AC AD AE",
       {1, 1, 1, 1, 1, 2},
       "CE 8, DF 9, EF 10"},
      {"CE (Gewicht 8) würde einen Kreis schließen: C und E liegen schon im selben Stück {A, B, C, D, E}, die Kante "
       "wird verworfen.",
       "AB AC AD AE",
       {1, 1, 1, 1, 1, 2},
       "DF 9, EF 10"},
      {"DF (Gewicht 9): D und F liegen in verschiedenen Stücken, die Kante wird genommen; das Stück ist jetzt {A, B, "
       "C, D, E, F}.",
       "AB AC AD AE DF",
       {1, 1, 1, 1, 1, 1},
       "EF 10"},
      {"EF (Gewicht 10) würde einen Kreis schließen: E und F liegen schon im selben Stück {A, B, C, D, E, F}, die "
       "Kante wird verworfen.",
       "AB AC AD AE DF",
       {1, 1, 1, 1, 1, 1},
       ""},
      {"Alle Einträge sind angesehen: fertig, Gesamtgewicht 19.", "AB AC AD AE DF", {1, 1, 1, 1, 1, 1}, ""},
  };
  const TGraph G = BeispielGraph();
  const TProtokoll<TKruskalSchritte> P = Protokollieren<TKruskalSchritte>(G);
  ASSERT_EQ(P.Anzahl(), Soll.size());
  const std::vector<int> Zeilen{0, 4, 4, 4, 4, 5, 5, 5, 4, 5, 6};
  for (std::size_t k = 1; k <= P.Anzahl(); ++k) {
    SCOPED_TRACE(k);
    const TSpannwaldZustand Z = P.Zustand(k);
    EXPECT_EQ(P.Satz(k), Soll[k - 1].Satz);
    EXPECT_EQ(Kanten(Z.Kanten), Soll[k - 1].Genommen);
    EXPECT_EQ(Z.Stuecke, Soll[k - 1].Stuecke);
    EXPECT_EQ(MitGewicht(G, Z.Kandidaten), Soll[k - 1].Kommend);
    EXPECT_EQ(P.Zeile(k), Zeilen[k - 1]);
  }
}

TEST(WeitereProtokolle, PrimKantenAusDemBaum) {
  // After each step the edges from the tree to the nodes outside, lightest
  // first: B's edges join those of A once B is in the tree.
  const TGraph G = BeispielGraph();
  const TProtokoll<TPrimSchritte> P = Protokollieren<TPrimSchritte>(G);
  ASSERT_EQ(P.Anzahl(), 7U);
  const std::vector<std::string> Hinaus{"AB 1, AC 2, AD 3, AE 4",
                                        "AC 2, AD 3, AE 4, BC 6, BE 7",
                                        "AD 3, AE 4, BE 7, CE 8",
                                        "AE 4, BE 7, CE 8, DF 9",
                                        "DF 9, EF 10",
                                        "",
                                        ""};
  for (std::size_t k = 1; k <= P.Anzahl(); ++k) EXPECT_EQ(MitGewicht(G, P.Zustand(k).Kandidaten), Hinaus[k - 1]) << k;
  EXPECT_EQ(P.Satz(1), "Der erste Baum beginnt bei A, dem Knoten 1.");
  EXPECT_EQ(P.Satz(3), "Die leichteste Kante aus dem Baum hinaus ist AC (Gewicht 2): C kommt in den Baum.");
  EXPECT_EQ(P.Satz(7), "Jeder Knoten liegt in einem Baum: fertig, Gesamtgewicht 19.");
  EXPECT_EQ(P.Zustand(3).Stuecke, (std::vector<int>{1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(Kanten(P.Zustand(3).Kanten), "AB AC");

  // Two edges of weight 2 lead to C: the sentence says how the tie goes.
  const auto Gleich = Protokollieren<TPrimSchritte>(GraphAusZeilen({"A", "B", "C"}, {"AB,1", "BC,2", "AC,2"}));
  EXPECT_EQ(Gleich.Satz(3),
            "Die leichteste Kante aus dem Baum hinaus ist AC (Gewicht 2): C kommt in den Baum. Andere Kanten hinaus "
            "wiegen ebenso viel; es entscheidet die kleinere Nummer des neuen Knotens, dann die des Baumknotens.");
  // A forest: nothing leaves A-B, so C starts the second tree.
  const auto Wald = Protokollieren<TPrimSchritte>(GraphAusZeilen({"A", "B", "C", "D"}, {"AB,1", "CD,2"}));
  EXPECT_EQ(Wald.Satz(3),
            "Keine nutzbare Kante führt aus dem Baum hinaus: C ist der Knoten mit der kleinsten Nummer außerhalb "
            "jedes Baumes, bei ihm beginnt der 2. Baum.");
  EXPECT_EQ(Wald.Satz(Wald.Anzahl()),
            "Jeder Knoten liegt in einem Baum: fertig, Gesamtgewicht 3, ein Wald aus 2 Bäumen.");
  EXPECT_EQ(Wald.Zustand(3).Stuecke, (std::vector<int>{1, 1, 2, 0}));
}

/// Every state of Prim: the edges weighed leave the growing tree, and the
/// first of them is the edge taken next.
void PruefePrim(const TProtokoll<TPrimSchritte>& P) {
  for (std::size_t k = 1; k <= P.Anzahl(); ++k) {
    const TSpannwaldZustand Z = P.Zustand(k);
    for (const TSchritt& S : Z.Kandidaten) {
      ASSERT_NE(Z.Stuecke[S.VonKnoten - 1U], 0);
      ASSERT_EQ(Z.Stuecke[S.NachKnoten - 1U], 0);
    }
    if (k < P.Anzahl() && P.Schritt(k + 1).Was == TPrimSchritt::Art::Aufgenommen) {
      ASSERT_FALSE(Z.Kandidaten.empty());
      ASSERT_EQ(Z.Kandidaten.front().Kante, P.Schritt(k + 1).Kante);
      ASSERT_EQ(Z.Kandidaten.front().NachKnoten, P.Schritt(k + 1).B);
    }
  }
}

/// Every state of Kruskal: the entry decided next is the first to come, and
/// it is accepted exactly when its ends lie in different pieces.
void PruefeKruskal(const TProtokoll<TKruskalSchritte>& P) {
  using Art = TKruskalSchritt::Art;
  for (std::size_t k = 1; k < P.Anzahl(); ++k) {
    const TSpannwaldZustand Z = P.Zustand(k);
    const TKruskalSchritt& Naechstes = P.Schritt(k + 1);
    if (Naechstes.Was == Art::Ende) {
      ASSERT_TRUE(Z.Kandidaten.empty());
      continue;
    }
    ASSERT_FALSE(Z.Kandidaten.empty());
    const TSchritt& S = Z.Kandidaten.front();
    ASSERT_EQ(S.Kante, Naechstes.Kante);
    const bool Getrennt = Z.Stuecke[S.VonKnoten - 1U] != Z.Stuecke[S.NachKnoten - 1U];
    ASSERT_EQ(Naechstes.Was, Getrennt ? Art::Angenommen : Art::Verworfen) << k;
  }
}

/// The last state of a spanning forest is the command's forest.
template <class V>
void PruefeWald(const TGraph& G, const TProtokoll<V>& P, const TSpannwald& W, const Ergebnis& E) {
  PruefeSaetze(P);
  const TSpannwaldZustand Ende = P.Zustand(P.Anzahl());
  ASSERT_EQ(Ende.Kanten, E.Schritte);
  ASSERT_TRUE(Ende.Kandidaten.empty());
  const int n = std::max(G.AnzahlKnoten, 0);
  ASSERT_EQ(Ende.Stuecke, std::vector<int>(W.Baum.Werte.begin(), W.Baum.Werte.begin() + n));
}

TEST(SpannwaldProtokoll, ZufallsgraphenJederStandUndDasErgebnis) {
  std::mt19937 Zufall(19);
  for (int Runde = 0; Runde < 3000; ++Runde) {
    const TGraph G = Runde % 2 == 0 ? test::EulerGraph(Zufall) : test::ZufallsGraph(Zufall, MaxKnoten, 25, true);
    SCOPED_TRACE(testing::PrintToString(KantenZeilen(G)));
    {
      const TProtokoll<TPrimSchritte> P = Protokollieren<TPrimSchritte>(G);
      const TSpannwald W = Prim(G);
      PruefeWald(G, P, W, Befehl("prim").Ausfuehren(G));
      ASSERT_EQ(P.Schritt(P.Anzahl()).Gewicht, W.Gesamtgewicht);
      ASSERT_EQ(P.Schritt(P.Anzahl()).Baeume, W.Baeume);
      PruefePrim(P);
    }
    {
      const TProtokoll<TKruskalSchritte> P = Protokollieren<TKruskalSchritte>(G);
      const TSpannwald W = Kruskal(G);
      PruefeWald(G, P, W, Befehl("kruskal").Ausfuehren(G));
      ASSERT_EQ(P.Schritt(P.Anzahl()).Gewicht, W.Gesamtgewicht);
      ASSERT_EQ(P.Schritt(P.Anzahl()).Anzahl, W.Baeume);
      PruefeKruskal(P);
    }
  }
}

}  // namespace
}  // namespace graphen
