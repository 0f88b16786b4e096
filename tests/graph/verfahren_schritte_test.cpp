// The step protocols of the Euler path, Dijkstra, Prim and Kruskal: their
// steps on the example and the Nikolaus house worked out by hand, and on
// random graphs what each state must hold and that the last one is the
// command's result.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "verfahren/dijkstra/dijkstra.h"
#include "verfahren/eulerweg/eulerweg.h"
#include "verfahren/katalog.h"
#include "verfahren/kruskal/kruskal.h"
#include "graph/listen.h"
#include "verfahren/prim/prim.h"
#include "graph/schritte.h"
#include "zufall.h"

namespace graphen {
namespace {

/// Steps as "AB AC", each by its two characters.
std::string Kanten(const std::vector<TSchritt>& Schritte) {
  std::string Text;
  for (const TSchritt& S : Schritte) {
    if (!Text.empty()) Text += ' ';
    Text += {S.Von, S.Nach};
  }
  return Text;
}

/// Entries as "AB 1, BC 6": characters and the weight of the edge each runs along.
std::string MitGewicht(const TGraph& G, const std::vector<TSchritt>& Schritte) {
  std::string Text;
  for (const TSchritt& S : Schritte) {
    if (!Text.empty()) Text += ", ";
    Text += {S.Von, S.Nach, ' '};
    Text += std::to_string(G.Kanten[S.Kante].Gewicht);
  }
  return Text;
}

const TGraph Nikolaus =
    GraphAusZeilen({"A", "B", "C", "D", "E"}, {"AB,1", "AC,1", "BC,1", "BD,1", "CD,1", "CE,1", "DE,1", "BE,1"});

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

TEST(WeitereProtokolle, DijkstraVorlaeufigeLaengen) {
  const TGraph G = BeispielGraph();
  const TProtokoll<TDijkstraSchritte> P = Protokollieren<TDijkstraSchritte>(G);
  // Start, A finished, its four neighbours; B finished, C and E no shorter
  // through it; C finished, E no shorter; D finished, F gets 12; E
  // finished, F no shorter; F finished; the end.
  ASSERT_EQ(P.Anzahl(), 17U);
  using L = std::optional<std::int64_t>;
  const TDijkstraZustand NachA = P.Zustand(6);
  EXPECT_EQ(NachA.Laengen, (std::vector<L>{0, 1, 2, 3, 4, std::nullopt}));
  EXPECT_EQ(Kanten(NachA.Kandidaten), "AB AC AD AE");
  EXPECT_EQ(Kanten(NachA.Baum), "");
  EXPECT_TRUE(NachA.Fertig[1]);
  EXPECT_FALSE(NachA.Fertig[2]);
  EXPECT_EQ(P.Satz(7),
            "B hat unter den unfertigen Knoten die kleinste Länge, 1: B ist fertig, sein kürzester Weg ist "
            "A-B.");
  EXPECT_EQ(P.Satz(8),
            "Über die Kante BC (Gewicht 6) wäre C 7 lang, nicht kürzer als 2: C behält Länge und "
            "Vorgänger.");
  EXPECT_EQ(P.Satz(13), "Über die Kante DF (Gewicht 9) erhält F die Länge 12; sein Vorgänger ist D.");
  EXPECT_EQ(P.Satz(16),
            "F hat unter den unfertigen Knoten die kleinste Länge, 12: F ist fertig, sein kürzester Weg "
            "ist A-D-F.");
  EXPECT_EQ(P.Satz(17), "Jeder Knoten ist fertig: alle kürzesten Wege von A sind gefunden.");
  const TDijkstraZustand Ende = P.Zustand(17);
  EXPECT_EQ(Ende.Laengen, (std::vector<L>{0, 1, 2, 3, 4, 12}));
  EXPECT_EQ(Kanten(Ende.Baum), "AB AC AD AE DF");
  EXPECT_TRUE(Ende.Kandidaten.empty());
  const std::vector<int> Zeilen{0, 2, 5, 5, 5, 5, 2, 4, 4, 2, 4, 2, 5, 2, 4, 2, 6};
  for (std::size_t k = 1; k <= P.Anzahl(); ++k) EXPECT_EQ(P.Zeile(k), Zeilen[k - 1]) << k;

  // B and C tie at 1: B has the lower number; C's path through A stays.
  const auto Gleich =
      Protokollieren<TDijkstraSchritte>(GraphAusZeilen({"A", "B", "C", "D"}, {"AB,1", "AC,1", "BD,1", "CD,1"}));
  EXPECT_EQ(Gleich.Satz(5),
            "B hat unter den unfertigen Knoten die kleinste Länge, 1: B ist fertig, sein kürzester "
            "Weg ist A-B. C hat dieselbe Länge, doch B hat die kleinere Nummer.");
  const auto Getrennt = Protokollieren<TDijkstraSchritte>(GraphAusZeilen({"A", "B", "C", "D"}, {"AB,1", "CD,1"}));
  EXPECT_EQ(Getrennt.Satz(Getrennt.Anzahl()),
            "Kein unfertiger Knoten hat eine Länge: C und D sind von A aus nicht erreichbar.");
  EXPECT_EQ(Getrennt.Schritt(Getrennt.Anzahl()).NichtErreicht, 2);
}

TEST(WeitereProtokolle, EulerwegImHausVomNikolaus) {
  // From D: DE, EB, BD, DC, CE, stuck at E; CE is the last step. Back at C:
  // CB, BA, AC, stuck; then every open step is laid down, back to D.
  const TProtokoll<TEulerwegSchritte> P = Protokollieren<TEulerwegSchritte>(Nikolaus);
  ASSERT_EQ(P.Anzahl(), 19U);
  EXPECT_EQ(P.Satz(1),
            "Genau zwei Zeichen haben eine ungerade Anzahl von Kantenenden, D und E, und alle Kanten "
            "hängen zusammen: es gibt einen Eulerweg, er führt von D nach E.");
  EXPECT_EQ(P.Satz(2), "Der Weg beginnt bei D, dem ersten ungeraden Zeichen der Knotenliste.");
  EXPECT_EQ(P.Satz(8),
            "An E ist keine Kante mehr frei: der letzte offene Schritt CE kommt als 8. Schritt vorn an den "
            "fertigen Teil des Weges, weiter bei C.");
  EXPECT_EQ(P.Satz(19),
            "Der offene Weg ist leer und an D ist keine Kante mehr frei: der fertige Teil ist der "
            "Eulerweg.");
  const TEulerwegZustand Gestaut = P.Zustand(8);
  EXPECT_EQ(Kanten(Gestaut.Weg), "DE EB BD DC CE");
  EXPECT_EQ(Gestaut.Fertige, 1);
  EXPECT_EQ(Gestaut.Standort, 'C');
  EXPECT_EQ(Gestaut.Aktuell, 3);
  EXPECT_EQ(Gestaut.Unbenutzt, (std::vector<bool>{false, true, true, true, false, false, false, false, false}));
  const TEulerwegZustand Ende = P.Zustand(19);
  EXPECT_EQ(Kanten(Ende.Weg), "DE EB BD DC CB BA AC CE");
  EXPECT_EQ(Ende.Fertige, 8);
  const std::vector<int> Zeilen{0, 2, 4, 4, 4, 4, 4, 5, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 6};
  for (std::size_t k = 1; k <= P.Anzahl(); ++k) EXPECT_EQ(P.Zeile(k), Zeilen[k - 1]) << k;

  const auto Stern = Protokollieren<TEulerwegSchritte>(GraphAusZeilen({"A", "B", "C", "D"}, {"AB,1", "AC,1", "AD,1"}));
  ASSERT_EQ(Stern.Anzahl(), 1U);
  EXPECT_EQ(Stern.Satz(1),
            "A, B, C und D haben eine ungerade Anzahl von Kantenenden, mehr als zwei: es gibt keinen "
            "Eulerweg.");
  EXPECT_EQ(Stern.Zeile(1), 1);
  const auto Beides = Protokollieren<TEulerwegSchritte>(
      GraphAusZeilen({"A", "B", "C", "D", "E", "F"}, {"AB,1", "AC,1", "AD,1", "EF,1"}));
  EXPECT_EQ(Beides.Satz(1),
            "A, B, C, D, E und F haben eine ungerade Anzahl von Kantenenden, mehr als zwei, und die "
            "Kanten bilden 2 getrennte Stücke: es gibt keinen Eulerweg.");
  EXPECT_EQ(Protokollieren<TEulerwegSchritte>(GraphAusZeilen({"A"}, {})).Satz(1),
            "Der Graph hat keine Kanten: der Eulerweg ist leer.");
}

/// A graph on which Euler paths are frequent: few nodes, edges among one
/// letter more than the node list holds, weights that do not matter.
TGraph EulerGraph(std::mt19937& Zufall) {
  const int n = std::uniform_int_distribution<int>(1, 6)(Zufall);
  std::uniform_int_distribution<int> Ende(0, n);
  std::vector<std::string> Knoten, Zeilen;
  for (int i = 0; i < n; ++i) Knoten.emplace_back(1, static_cast<char>('A' + i));
  const int m = std::uniform_int_distribution<int>(0, 10)(Zufall);
  for (int k = 0; k < m; ++k)
    Zeilen.push_back(std::string{static_cast<char>('A' + Ende(Zufall)), static_cast<char>('A' + Ende(Zufall))} + ",1");
  return GraphAusZeilen(Knoten, Zeilen);
}

/// Every state of the Euler path: the open walk runs from the start to
/// where the walk stands, the finished part is a trail that begins at a node
/// of the open walk, and together they use exactly the used edges, each once.
void PruefeEulerweg(const TGraph& G, const TProtokoll<TEulerwegSchritte>& P, const Ergebnis& E) {
  for (std::size_t k = 1; k <= P.Anzahl(); ++k) {
    const TEulerwegZustand Z = P.Zustand(k);
    const std::size_t Offen = Z.Weg.size() - static_cast<std::size_t>(Z.Fertige);
    std::vector<bool> Genutzt(static_cast<std::size_t>(G.AnzahlKanten) + 1, false);
    std::string Orte;  // the nodes the open walk passes
    for (std::size_t s = 0; s < Z.Weg.size(); ++s) {
      const TSchritt& S = Z.Weg[s];
      ASSERT_FALSE(Genutzt[static_cast<std::size_t>(S.Kante)]) << k;
      Genutzt[static_cast<std::size_t>(S.Kante)] = true;
      const bool TeilBeginnt = s == 0 || s == Offen;
      if (!TeilBeginnt) {
        ASSERT_EQ(Z.Weg[s - 1].Nach, S.Von) << k;
      }
      if (s < Offen) Orte += {S.Von, S.Nach};
    }
    if (Offen > 0) {
      ASSERT_EQ(Z.Weg.front().Von, E.Schritte.front().Von) << k;
      ASSERT_EQ(Z.Weg[Offen - 1].Nach, Z.Standort) << k;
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

/// Every state of Dijkstra: a finished node keeps its length, nodes are
/// finished in ascending length, and a tentative edge gives its length.
void PruefeDijkstra(const TGraph& G, const TProtokoll<TDijkstraSchritte>& P) {
  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  std::vector<std::optional<std::int64_t>> Fertig(static_cast<std::size_t>(G.AnzahlKnoten));
  std::int64_t Zuletzt = 0;
  for (std::size_t k = 1; k <= P.Anzahl(); ++k) {
    const TDijkstraZustand Z = P.Zustand(k);
    const TDijkstraSchritt& E = P.Schritt(k);
    if (E.Was == TDijkstraSchritt::Art::Fertig) {
      ASSERT_GE(E.Laenge, Zuletzt);
      Zuletzt = E.Laenge;
      Fertig[E.A - 1U] = E.Laenge;
    }
    for (std::size_t i = 0; i < Fertig.size(); ++i)
      if (Fertig[i]) {
        ASSERT_EQ(Z.Laengen[i], Fertig[i]) << k;
      }
    for (const TSchritt& S : Z.Kandidaten) {
      ASSERT_FALSE(Z.Fertig[static_cast<std::size_t>(S.NachKnoten)]);
      ASSERT_EQ(*Z.Laengen[S.NachKnoten - 1U], *Z.Laengen[S.VonKnoten - 1U] + M[S.VonKnoten][S.NachKnoten]);
    }
  }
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

/// Every step has a sentence and a line of the pseudo-code.
template <class V>
void PruefeSaetze(const TProtokoll<V>& P) {
  ASSERT_GE(P.Anzahl(), 1U);
  for (std::size_t k = 1; k <= P.Anzahl(); ++k) {
    ASSERT_FALSE(P.Satz(k).empty());
    ASSERT_LT(static_cast<std::size_t>(P.Zeile(k)), P.Pseudocode().size());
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

TEST(WeitereProtokolle, ZufallsgraphenJederStandUndDasErgebnis) {
  std::mt19937 Zufall(17);
  int Wege = 0;
  for (int Runde = 0; Runde < 3000; ++Runde) {
    const TGraph G = Runde % 2 == 0 ? EulerGraph(Zufall) : test::ZufallsGraph(Zufall, MaxKnoten, 25, true);
    SCOPED_TRACE(testing::PrintToString(KantenZeilen(G)));
    const int n = std::max(G.AnzahlKnoten, 0);
    {
      const TProtokoll<TEulerwegSchritte> P = Protokollieren<TEulerwegSchritte>(G);
      const Ergebnis E = Befehl("eulerweg").Ausfuehren(G);
      PruefeSaetze(P);
      const TEulerwegZustand Ende = P.Zustand(P.Anzahl());
      ASSERT_EQ(Ende.Weg, E.Schritte);
      ASSERT_EQ(Ende.Fertige, static_cast<int>(E.Schritte.size()));
      ASSERT_EQ(P.Schritt(1).Was, TEulerwegSchritt::Art::Pruefung);
      ASSERT_EQ(P.Schritt(1).Fund == TEulerwegSchritt::Befund::Keiner, !E.Gueltig);
      PruefeEulerweg(G, P, E);
      Wege += E.Gueltig && !E.Schritte.empty() ? 1 : 0;
    }
    {
      const TProtokoll<TDijkstraSchritte> P = Protokollieren<TDijkstraSchritte>(G);
      const Ergebnis E = Befehl("dijkstra").Ausfuehren(G);
      PruefeSaetze(P);
      const TDijkstraZustand Ende = P.Zustand(P.Anzahl());
      ASSERT_EQ(Ende.Baum, E.Schritte);
      ASSERT_TRUE(Ende.Kandidaten.empty());
      const TKuerzesteWege W = Dijkstra(G);
      ASSERT_EQ(Ende.Laengen.size(), static_cast<std::size_t>(n));
      for (int i = 1; i <= n; ++i) {
        ASSERT_EQ(Ende.Laengen[i - 1U].has_value(), W.Erreicht[i]);
        if (W.Erreicht[i]) {
          ASSERT_EQ(*Ende.Laengen[i - 1U], W.Laenge[i]);
        }
        ASSERT_EQ(Ende.Fertig[static_cast<std::size_t>(i)], W.Erreicht[i]);
      }
      PruefeDijkstra(G, P);
    }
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
  EXPECT_GT(Wege, 500);
}

}  // namespace
}  // namespace graphen
