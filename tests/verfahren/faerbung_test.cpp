/*
 * Tests the colouring of graphs, which first colours greedily in node list order and then searches
 * for the fewest colours that suffice. The table compares the text from Faerbung and FaerbungText,
 * one test looks at what the "faerbung" command marks and says, and the last follows the recorded
 * run through its tries and steps back. The path A-C-D-B, listed as A, B, C, D, returns in all
 * three, since greedy needs three colours there and two are enough.
 */
#include "verfahren/faerbung/faerbung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/listen.h"
#include "tests/verfahren/lektionsgraphen.h"
#include "tests/verfahren/mitschrift.h"
#include "verfahren/katalog.h"

namespace graphen {
namespace {

class FaerbungTest : public testing::TestWithParam<test::TextFall> {};

TEST_P(FaerbungTest, Text) {
  const test::TextFall& F = GetParam();
  const TGraph G = GraphAusZeilen(F.Graph.Knoten, F.Graph.Kanten);
  EXPECT_EQ(FaerbungText(G, Faerbung(G)), F.Text);
}

/// Ten nodes all joined.
test::Zeilen K10() {
  test::Zeilen Z;
  for (char a = 'A'; a <= 'J'; ++a) {
    Z.Knoten.emplace_back(1, a);
    for (char b = static_cast<char>(a + 1); b <= 'J'; ++b) Z.Kanten.push_back(std::string{a, b} + ",1");
  }
  return Z;
}

// The text gives the greedy colours in node order, their number and the chromatic number. A
// further line with a better colouring comes only where the search beats greedy, as in
// GierigZuViele and Krone. In GierigZuViele, A and B are not joined and both get 1, C meets A's 1
// and gets 2, and D meets B's 1 and C's 2 and gets 3. One colour is written "Farbe", more are
// "Farben".
INSTANTIATE_TEST_SUITE_P(
    Faelle, FaerbungTest,
    testing::Values(
        test::TextFall{"Pfad", test::Pfad, "A: 1, B: 2, C: 1, D: 2\nGierig: 2 Farben\nChromatische Zahl: 2"},
        test::TextFall{"UngeraderKreis", test::Dreieck, "A: 1, B: 2, C: 3\nGierig: 3 Farben\nChromatische Zahl: 3"},
        test::TextFall{"GeraderKreis", test::Quadrat, "A: 1, B: 2, C: 1, D: 2\nGierig: 2 Farben\nChromatische Zahl: 2"},
        test::TextFall{"Fuenfeck", test::Fuenfeck,
                       "A: 1, B: 2, C: 1, D: 2, E: 3\nGierig: 3 Farben\nChromatische Zahl: 3"},
        test::TextFall{"Stern", test::Stern, "A: 1, B: 2, C: 2, D: 2, E: 2\nGierig: 2 Farben\nChromatische Zahl: 2"},
        test::TextFall{"ZweiDreieckeAnEinemKnoten", test::Fliege,
                       "A: 1, B: 2, C: 3, D: 1, E: 2\nGierig: 3 Farben\nChromatische Zahl: 3"},
        // A, B, C and E are all joined: four colours are needed.
        test::TextFall{"Beispiel", test::Beispiel,
                       "A: 1, B: 2, C: 3, D: 2, E: 4, F: 1\nGierig: 4 Farben\nChromatische Zahl: 4"},
        test::TextFall{"HausVomNikolaus", test::Nikolaus,
                       "A: 1, B: 2, C: 3, D: 1, E: 4\nGierig: 4 Farben\nChromatische Zahl: 4"},
        test::TextFall{
            "Petersen", test::Petersen,
            "A: 1, B: 2, C: 1, D: 2, E: 3, F: 2, G: 1, H: 3, I: 3, J: 2\nGierig: 3 Farben\nChromatische Zahl: 3"},
        test::TextFall{"InStuecken", test::Stuecke,
                       "A: 1, B: 2, C: 1, D: 1, E: 2, F: 1\nGierig: 2 Farben\nChromatische Zahl: 2"},
        // The path A-C-D-B in a bad order: greedily three colours, two
        // suffice, the first such colouring gives B the colour 2.
        test::TextFall{
            "GierigZuViele",
            {{"A", "B", "C", "D"}, {"AC,1", "CD,1", "DB,1"}},
            "A: 1, B: 1, C: 2, D: 3\nGierig: 3 Farben\nChromatische Zahl: 2\nMit 2 Farben: A: 1, B: 2, C: 2, D: 1"},
        // The crown on the pairs A-B, C-D, E-F (each joined to the other
        // pairs' partners): greedily one colour per pair; with B on colour
        // 1, E meets B's 1 and D's 2, so the search gives B the colour 2.
        test::TextFall{
            "Krone",
            {{"A", "B", "C", "D", "E", "F"}, {"AD,1", "AF,1", "BC,1", "BE,1", "CF,1", "DE,1"}},
            "A: 1, B: 1, C: 2, D: 2, E: 3, F: 3\nGierig: 3 Farben\nChromatische Zahl: 2\nMit 2 Farben: A: 1, B: 2, "
            "C: 1, D: 2, E: 1, F: 2"},
        test::TextFall{"ParalleleKanten", test::Parallel, "A: 1, B: 2, C: 1\nGierig: 2 Farben\nChromatische Zahl: 2"},
        test::TextFall{"SpaetereNullNimmtDieKanteWeg", test::SpaetereNull,
                       "A: 1, B: 1, C: 2\nGierig: 2 Farben\nChromatische Zahl: 2"},
        test::TextFall{"GleicheZeichen", test::Gleichnamig, "A: 1, B: 2, A: 1\nGierig: 2 Farben\nChromatische Zahl: 2"},
        test::TextFall{"OhneKanten", test::OhneKanten, "A: 1, B: 1, C: 1\nGierig: 1 Farbe\nChromatische Zahl: 1"},
        test::TextFall{"EinKnoten", test::EinKnoten, "A: 1\nGierig: 1 Farbe\nChromatische Zahl: 1"},
        test::TextFall{
            "ZehnAlleVerbunden", K10(),
            "A: 1, B: 2, C: 3, D: 4, E: 5, F: 6, G: 7, H: 8, I: 9, J: 10\nGierig: 10 Farben\nChromatische Zahl: 10"},
        test::TextFall{"LeereKnotenliste", test::Leer, ""}),
    test::FallName);

TEST(Faerbung, BefehlZeigtDieWenigstenFarben) {
  const TGraph G = GraphAusZeilen({"A", "B", "C", "D"}, {"AC,1", "CD,1", "DB,1"});
  const Ergebnis E = Befehl("faerbung").Ausfuehren(G);
  // One colour per node in list order. These are the colours of the search, not the greedy 1, 1,
  // 2, 3.
  EXPECT_EQ(E.Auszeichnung.Farben, (std::vector<int>{1, 2, 2, 1}));
  EXPECT_EQ(E.Auszeichnung.Farbenname, "Farbe Nr.");
  EXPECT_FALSE(E.HatSchritte);
  // Guards the index below, which would read past the end of an empty list.
  ASSERT_FALSE(E.Hinweise.empty());
  EXPECT_EQ(E.Hinweise[0], "In jedem Knoten seine Farbe: 2 Farben, so wenige wie möglich (gierig: 3 Farben)");
  // Here greedy already uses the fewest colours, so its own colouring is shown and the hint is
  // worded differently.
  const Ergebnis Gierig = Befehl("faerbung").Ausfuehren(GraphAusZeilen(test::Beispiel.Knoten, test::Beispiel.Kanten));
  EXPECT_EQ(Gierig.Auszeichnung.Farben, (std::vector<int>{1, 2, 3, 2, 4, 1}));
  EXPECT_EQ(Gierig.Hinweise[0], "In jedem Knoten seine Farbe: die gierige Färbung, 4 Farben, so wenige wie möglich");
  // Without nodes there is nothing to colour: text, marks and hints all stay empty.
  const Ergebnis Leer = Befehl("faerbung").Ausfuehren(GraphAusZeilen({}, {}));
  EXPECT_TRUE(Leer.Text.empty() && Leer.Auszeichnung.Leer() && Leer.Hinweise.empty());
}

TEST(Faerbung, SchritteGierigDannVersucheUndRueckschritte) {
  const TGraph G = GraphAusZeilen({"A", "B", "C", "D"}, {"AC,1", "CD,1", "DB,1"});
  const test::Folge F = test::Verfolgt("faerbung", G);
  // With two colours, A and B take 1 and C takes 2, so D is blocked by B's 1 and C's 2. C has no
  // colour left after 2, so the search goes back to B, which takes 2; then C can keep 2 and D gets
  // 1. Each colour that does not fit has its own record, and so has each step back.
  const std::vector<std::string> Soll{
      "A bekommt gierig Farbe 1: kein gefärbter Nachbar hat sie.",
      "B bekommt gierig Farbe 1: kein gefärbter Nachbar hat sie.",
      "C bekommt gierig Farbe 2, die kleinste, die kein gefärbter Nachbar hat: 1 hat A.",
      "D bekommt gierig Farbe 3, die kleinste, die kein gefärbter Nachbar hat: 1 hat B und 2 hat C.",
      "Die gierige Färbung braucht 3 Farben; die vollständige Suche prüft nun, ob es mit weniger geht.",
      "Geht es mit 1 Farbe? Die Knoten werden der Reihe nach gefärbt, jeder mit der Farbe 1, wenn sie passt.",
      "A bekommt Farbe 1: kein gefärbter Nachbar hat sie.",
      "B bekommt Farbe 1: kein gefärbter Nachbar hat sie.",
      "Farbe 1 passt nicht für C: der Nachbar A hat sie.",
      "Für C passt Farbe 1 nicht: zurück zu B, das seine nächste Farbe versucht.",
      "Für B passt Farbe 1 nicht: zurück zu A, das seine nächste Farbe versucht.",
      "Mit 1 Farbe geht es nicht: jede Möglichkeit ist versucht.",
      "Geht es mit 2 Farben? Die Knoten werden der Reihe nach gefärbt, jeder mit der kleinsten Farbe von 1 bis 2, die "
      "passt.",
      "A bekommt Farbe 1: kein gefärbter Nachbar hat sie.",
      "B bekommt Farbe 1: kein gefärbter Nachbar hat sie.",
      "Farbe 1 passt nicht für C: der Nachbar A hat sie.",
      "C bekommt Farbe 2: kein gefärbter Nachbar hat sie.",
      "Farbe 1 passt nicht für D: der Nachbar B hat sie.",
      "Farbe 2 passt nicht für D: der Nachbar C hat sie.",
      "Für D passt keine der Farben 1 bis 2: zurück zu C, das seine nächste Farbe versucht.",
      "Für C passt keine der Farben 1 bis 2: zurück zu B, das seine nächste Farbe versucht.",
      "B bekommt Farbe 2: kein gefärbter Nachbar hat sie.",
      "Farbe 1 passt nicht für C: der Nachbar A hat sie.",
      "C bekommt Farbe 2: kein gefärbter Nachbar hat sie.",
      "D bekommt Farbe 1: kein gefärbter Nachbar hat sie.",
      "Alle Knoten sind gefärbt: 2 Farben reichen, die chromatische Zahl ist 2."};
  EXPECT_EQ(F.Zeilen, Soll);
  std::vector<int> Zeilen;
  for (const auto& [k, Ort] : F.Stellen) Zeilen.push_back(Ort.Zeile);
  // Read against the sentences: 0 is a greedy colour, 1 the change to the search, 2 the start or
  // failure of a number of colours, 4 a colour that does not fit, 5 one that does, 6 a step back
  // and 7 the end.
  EXPECT_EQ(Zeilen, (std::vector<int>{0, 0, 0, 0, 1, 2, 5, 5, 4, 6, 6, 2, 2, 5, 5, 4, 5, 4, 4, 6, 6, 5, 4, 5, 5, 7}));
  // A try that fails lights the edge to the neighbour that has the colour.
  const TAnsicht& Passt = F.Stellen[18].second.Ansicht;
  // Index 18 is the 19th record, where D tries 2 and C already has it. Edge 2 is CD and node 4 is
  // D.
  EXPECT_EQ(Passt.Betrachtet, 2);
  EXPECT_EQ(Passt.Aktuell, 4);
  // The 0 marks D as not yet coloured in this try, while the first row below still shows the
  // complete greedy colouring.
  EXPECT_EQ(Passt.Auszeichnung.Farben, (std::vector<int>{1, 1, 2, 0}));
  EXPECT_EQ(Passt.Zeilen[0].Farben, (std::vector<int>{1, 1, 2, 3}));
  EXPECT_EQ(Passt.Zeilen[0].Text, "3 Farben");
  EXPECT_EQ(Passt.Zeilen[1].Text, "mit 2 Farben");
  // The third row stays hidden until the chromatic number is settled; the last record shows it as
  // 2.
  EXPECT_FALSE(Passt.Zeilen[2].Da);
  const TAnsicht& Ende = F.Stellen.back().second.Ansicht;
  EXPECT_EQ(Ende.Auszeichnung.Farben, (std::vector<int>{1, 2, 2, 1}));
  EXPECT_EQ(Ende.Zeilen[2].Text, "2");

  // A colour above the highest so far plus one is not tried.
  const test::Folge K4 = test::Verfolgt("faerbung", GraphAusZeilen(test::Beispiel.Knoten, test::Beispiel.Kanten));
  // Looked up anywhere in the run, since only the sentence matters here, not its place. With three
  // colours allowed and A on 1, B may try 1 and 2; 3 is as unused as 2 and would only repeat that
  // case under another number.
  EXPECT_NE(std::find(K4.Zeilen.begin(), K4.Zeilen.end(),
                      "Für B passt keine der Farben 1 bis 2 (höhere sind wie 2 noch unbenutzt und brauchen keinen "
                      "Versuch): zurück zu A, das seine nächste Farbe versucht."),
            K4.Zeilen.end());
  // The search has to fail with three colours before the greedy four can be called the best.
  EXPECT_EQ(K4.Zeilen.back(),
            "Mit weniger als 4 Farben geht es nicht: die chromatische Zahl ist 4, die gierige Färbung ist schon die "
            "beste.");
  // Only the nodes are taken over and the edge list is empty, so the run ends by naming 1 as the
  // answer.
  EXPECT_EQ(test::Verfolgt("faerbung", GraphAusZeilen(test::OhneKanten.Knoten, {})).Zeilen.back(),
            "Keine Kante verbindet zwei Knoten: die chromatische Zahl ist 1.");
  // A graph without nodes still gives one record that says so, not an empty run.
  EXPECT_EQ(test::Verfolgt("faerbung", GraphAusZeilen({}, {})).Zeilen,
            std::vector<std::string>{"Der Graph hat keine Knoten: es gibt nichts zu färben."});
}

}  // namespace
}  // namespace graphen
