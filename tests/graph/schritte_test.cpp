// The step protocols: their steps on the example worked out by hand, their
// last state against the command's result, the containers against a plain
// simulation, and the replayed states against the live ones.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "verfahren/katalog.h"
#include "graph/listen.h"
#include "graph/schritte.h"
#include "verfahren/breitensuche/breitensuche.h"
#include "verfahren/eulerkreis/eulerkreis.h"
#include "verfahren/hamilton/hamilton.h"
#include "verfahren/tiefensuche/tiefensuche.h"
#include "verfahren/tiefensuche_stack/tiefensuche_stack.h"
#include "verfahren/tsp/tsp.h"
#include "zufall.h"

namespace graphen {
namespace {

/// Keeps what a reader sees of every step (every Jeder-th of them) as it
/// happens: the sentence with the container as graphen-cli writes it, the
/// line, the view.
class Folge final : public IMitschrift {
 public:
  Folge(const TGraph& G, const TSchrittfolge& F, std::size_t Jeder = 1) : G_(G), F_(F), Jeder_(Jeder) {}
  void Melde(const IMitschriftStelle& S) override {
    if (++Anzahl % Jeder_ != 0) return;
    TStelle Ort{S.Satz(), S.Zeile(), S.Ansicht()};
    TKnotenfolge Inhalt;
    for (const int k : Ort.Ansicht.Behaelter) Inhalt.Hinzu(k);
    Zeilen.push_back(Ort.Satz + (F_.Behaelter.empty() ? "" : " [" + Knotennamen(G_, Inhalt) + "]"));
    Stellen.push_back({Anzahl, std::move(Ort)});
  }
  std::size_t Anzahl = 0;
  std::vector<std::string> Zeilen;
  std::vector<std::pair<std::size_t, TStelle>> Stellen;

 private:
  const TGraph& G_;
  const TSchrittfolge& F_;
  std::size_t Jeder_;
};

Folge Verfolgt(const char* Wort, const TGraph& G, std::size_t Jeder = 1) {
  const TSchrittfolge& F = *Befehl(Wort).Schritte;
  Folge M(G, F, Jeder);
  F.Verfolgen(G, M);
  return M;
}

struct BehaelterFall {
  const char* Name;
  friend void PrintTo(const BehaelterFall& F, std::ostream* os) { *os << F.Name; }
  const char* Wort;
  std::vector<std::string> Zeilen;
};

class BeispielProtokoll : public testing::TestWithParam<BehaelterFall> {};

TEST_P(BeispielProtokoll, SchrittFuerSchrittMitDemInhalt) {
  EXPECT_EQ(Verfolgt(GetParam().Wort, BeispielGraph()).Zeilen, GetParam().Zeilen);
}

// The example: A to F; AB 1, AC 2, AD 3, AE 4, BC 5, BC 6, BE 7, CE 8, DF 9,
// EF 10. Depth-first takes from the top of the stack its lowest unmarked
// neighbour (the matrix holds 6 between B and C); breadth-first lets the
// front discover all its neighbours before it leaves.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BeispielProtokoll,
    testing::Values(
        BehaelterFall{"Stapel",
                      "tiefensuche-stack",
                      {"A ist der erste Knoten: A wird markiert und auf den Stapel gelegt. [A]",
                       "B wird über die Kante AB (Gewicht 1) entdeckt und auf den Stapel gelegt. [B A]",
                       "C wird über die Kante BC (Gewicht 6) entdeckt und auf den Stapel gelegt. [C B A]",
                       "E wird über die Kante CE (Gewicht 8) entdeckt und auf den Stapel gelegt. [E C B A]",
                       "F wird über die Kante EF (Gewicht 10) entdeckt und auf den Stapel gelegt. [F E C B A]",
                       "D wird über die Kante FD (Gewicht 9) entdeckt und auf den Stapel gelegt. [D F E C B A]",
                       "D hat keinen unmarkierten Nachbarn mehr und wird vom Stapel genommen. [F E C B A]",
                       "F hat keinen unmarkierten Nachbarn mehr und wird vom Stapel genommen. [E C B A]",
                       "E hat keinen unmarkierten Nachbarn mehr und wird vom Stapel genommen. [C B A]",
                       "C hat keinen unmarkierten Nachbarn mehr und wird vom Stapel genommen. [B A]",
                       "B hat keinen unmarkierten Nachbarn mehr und wird vom Stapel genommen. [A]",
                       "A hat keinen unmarkierten Nachbarn mehr und wird vom Stapel genommen. []"}},
        BehaelterFall{"Schlange",
                      "breitensuche",
                      {"A ist der erste Knoten: A wird markiert und in die Schlange gestellt. [A]",
                       "B wird über die Kante AB (Gewicht 1) entdeckt und hinten in die Schlange gestellt. [A B]",
                       "C wird über die Kante AC (Gewicht 2) entdeckt und hinten in die Schlange gestellt. [A B C]",
                       "D wird über die Kante AD (Gewicht 3) entdeckt und hinten in die Schlange gestellt. [A B C D]",
                       "E wird über die Kante AE (Gewicht 4) entdeckt und hinten in die Schlange gestellt. [A B C D E]",
                       "A hat keinen unmarkierten Nachbarn mehr und verlässt die Schlange. [B C D E]",
                       "B hat keinen unmarkierten Nachbarn mehr und verlässt die Schlange. [C D E]",
                       "C hat keinen unmarkierten Nachbarn mehr und verlässt die Schlange. [D E]",
                       "F wird über die Kante DF (Gewicht 9) entdeckt und hinten in die Schlange gestellt. [D E F]",
                       "D hat keinen unmarkierten Nachbarn mehr und verlässt die Schlange. [E F]",
                       "E hat keinen unmarkierten Nachbarn mehr und verlässt die Schlange. [F]",
                       "F hat keinen unmarkierten Nachbarn mehr und verlässt die Schlange. []"}}),
    [](const testing::TestParamInfo<BehaelterFall>& I) { return std::string(I.param.Name); });

TEST(Protokoll, RekursionUndNeuesStueck) {
  // A-B and C alone: the walk calls Besuche(A), finds B, returns twice and
  // starts afresh at C.
  const TGraph G = GraphAusZeilen({"A", "B", "C"}, {"AB,2"});
  const Folge M = Verfolgt("tiefensuche", G);
  EXPECT_EQ(M.Zeilen, (std::vector<std::string>{
                          "A ist der erste Knoten: A wird markiert, die Tiefensuche beginnt bei A.",
                          "Besuche(A): die Nachbarn von A werden der Reihe nach angesehen.",
                          "B wird über die Kante AB (Gewicht 2) entdeckt und markiert.",
                          "Besuche(B): die Nachbarn von B werden der Reihe nach angesehen.",
                          "B hat keinen unmarkierten Nachbarn mehr: Besuche(B) endet, zurück zu A.",
                          "A hat keinen unmarkierten Nachbarn mehr: Besuche(A) endet, die äußere Schleife geht weiter.",
                          "C ist von den bisher markierten Knoten aus nicht erreichbar: ein neues Stück beginnt, C wird "
                          "markiert, die Tiefensuche beginnt bei C.",
                          "Besuche(C): die Nachbarn von C werden der Reihe nach angesehen.",
                          "C hat keinen unmarkierten Nachbarn mehr: Besuche(C) endet, die äußere Schleife geht weiter.",
                      }));
  EXPECT_EQ(Protokollieren<TTiefensucheSchritte>(G).Zustand(4).Aufrufe.Liste(), (std::vector<int>{1, 2}));
}

TEST(Protokoll, EulerMitDrehung) {
  // The edges BD, BE, DE, AB, AC, BC: from A the walk closes A-C-B-A first,
  // gets stuck and rotates until B, where the second triangle waits.
  const TGraph G = GraphAusZeilen({"A", "B", "C", "D", "E"}, {"BD,1", "BE,1", "DE,1", "AB,1", "AC,1", "BC,1"});
  const Folge M = Verfolgt("eulerkreis", G);
  ASSERT_GE(M.Zeilen.size(), 6U);
  EXPECT_EQ(M.Zeilen[0], "Der Weg beginnt bei A, dem ersten Knoten der Liste mit einer Kante.");
  EXPECT_EQ(M.Zeilen[1], "Von A geht es über die Kante AC (Nummer 5) nach C: sie ist die unbenutzte Kante an A mit "
                         "der höchsten Nummer.");
  EXPECT_EQ(M.Zeilen[4], "An A ist keine Kante mehr frei: der Weg wird um einen Schritt gedreht und endet jetzt bei C.");
  EXPECT_EQ(M.Zeilen.back(), "Alle Kanten sind benutzt: der Weg ist fertig.");
  const TProtokoll<TEulerkreisSchritte> P = Protokollieren<TEulerkreisSchritte>(G);
  const TEulerkreisZustand Ende = P.Zustand(P.Anzahl());
  EXPECT_EQ(AlsKantenliste(Ende.Weg).Anzahl, 6);
  EXPECT_EQ(Ende.Unbenutzt, std::vector<bool>(7, false));
}

TEST(Protokoll, SackgasseUndSchranke) {
  // A path A-B-C has no round trip: from A the search reaches B, then C,
  // where every node is on the path but no edge leads back.
  const Folge Weg = Verfolgt("hamilton", GraphAusZeilen({"A", "B", "C"}, {"AB,1", "BC,1"}));
  EXPECT_EQ(Weg.Zeilen.back(), "Von B aus ist jeder Weg versucht: zurück zu A.");
  EXPECT_EQ(Weg.Zeilen[3], "C war der letzte Knoten, doch keine nutzbare Kante führt von C zurück zu A: zurück zu B.");
  // In the square A-B-C-D with the diagonal AC, the second round trip's
  // path grows no shorter than the first round trip.
  const Folge T = Verfolgt("tsp", GraphAusZeilen({"A", "B", "C", "D"}, {"AB,1", "BC,1", "CD,1", "DA,1", "AC,5", "BD,5"}));
  std::size_t Schranken = 0;
  for (const std::string& Z : T.Zeilen) Schranken += Z.find("eine Schranke könnte") != std::string::npos ? 1 : 0;
  EXPECT_GT(Schranken, 0U);
  // On the example, the path A B E C can go nowhere: C's neighbours are on it.
  const Folge B = Verfolgt("tsp", BeispielGraph());
  EXPECT_EQ(B.Zeilen[13], "Von E geht es über die Kante EC (Gewicht 8) nach C; C wird markiert, der Weg A B E C hat "
                          "die Länge 16.");
  EXPECT_EQ(B.Zeilen[14], "Sackgasse bei C: zurück zu E.");
}

TEST(Protokoll, HamiltonAufZehnVerbundenenKnoten) {
  std::vector<std::string> Knoten, Kanten;
  for (char a = 'A'; a <= 'J'; ++a) {
    Knoten.emplace_back(1, a);
    for (char b = static_cast<char>(a + 1); b <= 'J'; ++b) Kanten.push_back(std::string{a, b, ',', '1'});
  }
  const TGraph K10 = GraphAusZeilen(Knoten, Kanten);
  const TProtokoll<THamiltonSchritte> P = Protokollieren<THamiltonSchritte>(K10);
  std::size_t Gefunden = 0, Vor = 0;
  for (std::size_t k = 1; k <= P.Anzahl(); ++k) {
    Gefunden += P.Schritt(k).Was == TRundreiseSchritt::Art::Gefunden ? 1 : 0;
    Vor += P.Schritt(k).Was == TRundreiseSchritt::Art::Vor ? 1 : 0;
  }
  EXPECT_EQ(Gefunden, 362880U);
  EXPECT_EQ(Vor, 986409U);
  EXPECT_EQ(P.Anzahl(), 1 + 2 * Vor + Gefunden);
  // Jumps between round trips found, and the last one is the result.
  const std::size_t Erste = P.Naechster(0, RundreiseGefunden);
  EXPECT_EQ(P.Satz(Erste), "Rundreise gefunden: A B C D E F G H I J A, Länge 10; sie ist die erste.");
  EXPECT_EQ(P.Voriger(Erste, RundreiseGefunden), 0U);
  EXPECT_EQ(P.Naechster(P.Voriger(P.Anzahl() + 1, RundreiseGefunden), RundreiseGefunden), 0U);
  const TRundreiseZustand Ende = P.Zustand(P.Anzahl());
  EXPECT_EQ(Ende.Rundreisen, 362880);
  EXPECT_EQ(Ende.Bester.Liste(), (std::vector<int>{1, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
}

/// The plain containers, step by step: what each step puts in or takes
/// out, and the container after it.
std::vector<std::pair<bool, std::vector<int>>> Nachgespielt(const TGraph& G, bool Stapel) {
  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  std::vector<bool> Markiert(MaxKnoten + 1);
  std::vector<int> Folge;  // stack: top last; queue: front first
  std::vector<std::pair<bool, std::vector<int>>> Schritte;
  const auto Inhalt = [&] { return Stapel ? std::vector<int>(Folge.rbegin(), Folge.rend()) : Folge; };
  for (int i = 1; i <= G.AnzahlKnoten; ++i) {
    if (Markiert[static_cast<std::size_t>(i)]) continue;
    Markiert[static_cast<std::size_t>(i)] = true;
    Folge.push_back(i);
    Schritte.emplace_back(true, Inhalt());
    while (!Folge.empty()) {
      const int a = Stapel ? Folge.back() : Folge.front();
      int j = 1;
      while (j <= G.AnzahlKnoten && (Markiert[static_cast<std::size_t>(j)] || !IstNutzbar(M[a][j]))) ++j;
      if (j <= G.AnzahlKnoten) {
        Markiert[static_cast<std::size_t>(j)] = true;
        Folge.push_back(j);
        Schritte.emplace_back(true, Inhalt());
      } else {
        if (Stapel)
          Folge.pop_back();
        else
          Folge.erase(Folge.begin());
        Schritte.emplace_back(false, Inhalt());
      }
    }
  }
  return Schritte;
}

template <class V>
void PruefeBehaelter(const TGraph& G, bool Stapel) {
  const TProtokoll<V> P = Protokollieren<V>(G);
  const auto Soll = Nachgespielt(G, Stapel);
  ASSERT_EQ(P.Anzahl(), Soll.size());
  for (std::size_t s = 0; s < Soll.size(); ++s) {
    ASSERT_EQ(P.Schritt(s + 1).Was != TBehaelterSchritt::Art::Heraus, Soll[s].first);
    ASSERT_EQ(P.Zustand(s + 1).Behaelter.Liste(), Soll[s].second);
  }
}

TEST(Protokoll, ZufallsgraphenEndenImErgebnis) {
  std::mt19937 Zufall(14);
  for (int Runde = 0; Runde < 3000; ++Runde) {
    const TGraph G = test::ZufallsGraph(Zufall, Runde % 3 == 0 ? 7 : 9, 16, true);
    for (const TBefehl& B : Befehle()) {
      if (B.Schritte == nullptr) continue;
      // Round trips on the larger graphs are checked at a few hundred steps.
      const bool Gross = (B.Inhalt & TraegtLaenge) != 0 && G.AnzahlKnoten > 7;
      const Folge M = Verfolgt(B.Wort.data(), G, Gross ? 97 : 1);
      const std::unique_ptr<IProtokoll> P = B.Schritte->Aufnehmen(G);
      ASSERT_EQ(P->Anzahl(), M.Anzahl) << B.Wort;
      // What the kept run works out for a step is what the run saw then.
      for (const auto& [k, Ort] : M.Stellen) {
        const TStelle Behalten = P->Stelle(k);
        ASSERT_EQ(Behalten.Satz, Ort.Satz) << B.Wort << " " << k;
        ASSERT_EQ(Behalten.Zeile, Ort.Zeile) << B.Wort << " " << k;
        ASSERT_EQ(Behalten.Ansicht, Ort.Ansicht) << B.Wort << " nach Schritt " << k;
        ASSERT_EQ(P->Satz(k), Ort.Satz) << B.Wort << " " << k;
      }
      const Ergebnis E = B.Ausfuehren(G);
      const TAnsicht Ende = P->Stelle(P->Anzahl()).Ansicht;
      if ((B.Inhalt & TraegtLaenge) != 0) {
        ASSERT_EQ(Ende.Band != TBand::Keins, E.Laenge.has_value()) << B.Wort;
        if (!E.Laenge) continue;
        ASSERT_EQ(Ende.Rundreise, E.Schritte) << B.Wort;
        const TRundreiseZustand Letzter = B.Wort == "tsp" ? Protokollieren<TTspSchritte>(G).Zustand(P->Anzahl())
                                                          : Protokollieren<THamiltonSchritte>(G).Zustand(P->Anzahl());
        ASSERT_EQ(Letzter.BesteLaenge, *E.Laenge) << B.Wort;
        std::vector<int> Weg = Letzter.Bester.Liste();
        for (std::size_t s = 0; s < Weg.size(); ++s) ASSERT_EQ(E.Schritte[s].VonKnoten, Weg[s]) << B.Wort;
      } else {
        ASSERT_EQ(Ende.Schritte, E.Schritte) << B.Wort;
      }
    }
    PruefeBehaelter<TStapelSchritte>(G, true);
    PruefeBehaelter<TSchlangeSchritte>(G, false);
  }
}

}  // namespace
}  // namespace graphen
