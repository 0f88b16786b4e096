/*
 * Checks the search for bridges and cut nodes at three levels: the plain result text, the full
 * result of the catalogue command, and the step-by-step account with its views. Graphs are built
 * from node and edge lines, so positions in those lines are the numbers, counted from 1, that the
 * expected markings use. The table calls search and text directly, while the later tests go
 * through the command name "bruecken". Where both a run and its account exist for one graph, the
 * last view has to mark the same things as the result.
 */
#include "verfahren/bruecken/bruecken.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/listen.h"
#include "graph/schritte.h"
#include "tests/verfahren/lektionsgraphen.h"
#include "tests/verfahren/mitschrift.h"
#include "verfahren/katalog.h"

namespace graphen {
namespace {

class BrueckenTest : public testing::TestWithParam<test::TextFall> {};

// Search and formatting are tested as a pair: the text needs the graph again to turn the found
// numbers into node names.
TEST_P(BrueckenTest, Text) {
  const test::TextFall& F = GetParam();
  const TGraph G = GraphAusZeilen(F.Graph.Knoten, F.Graph.Kanten);
  EXPECT_EQ(BrueckenText(G, BrueckenSuche(G)), F.Text);
}

// The text for a graph that has nodes but neither kind of find; a graph without nodes gives an
// empty text instead.
constexpr const char* Keine = "Brücken: keine\nSchnittknoten: keine";

// For this search a weight of 0, below 0 or 2147483647 makes no edge, so "UnbrauchbareGewichte" is
// four separate nodes. AZ,1 is ignored because Z is not in the node list; otherwise A would be a
// cut node. The far end of a bridge is not a cut node if nothing lies behind it: in
// "DreieckMitSchwanz" DE is a bridge, yet E is missing from the second line. In "NachKnotennummer"
// B is node 1, hence BA for the line AB,1.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BrueckenTest,
    testing::Values(
        test::TextFall{"Pfad", test::Pfad, "Brücken: AB, BC und CD\nSchnittknoten: B und C"},
        test::TextFall{"UngeraderKreis", test::Dreieck, Keine}, test::TextFall{"GeraderKreis", test::Quadrat, Keine},
        test::TextFall{"Stern", test::Stern, "Brücken: AB, AC, AD und AE\nSchnittknoten: A"},
        // The start C has two children, D only through C.
        test::TextFall{"ZweiDreieckeAnEinemKnoten", test::Fliege, "Brücken: keine\nSchnittknoten: C"},
        test::TextFall{"Beispiel", test::Beispiel, Keine}, test::TextFall{"HausVomNikolaus", test::Nikolaus, Keine},
        test::TextFall{"Petersen", test::Petersen, Keine},
        test::TextFall{"InStuecken", test::Stuecke, "Brücken: AB, DE und EF\nSchnittknoten: E"},
        // Two edge lines between A and B are one entry: a bridge.
        test::TextFall{"ParalleleKanten", test::Parallel, "Brücken: AB und BC\nSchnittknoten: B"},
        test::TextFall{"SpaetereNullNimmtDieKanteWeg", test::SpaetereNull, "Brücken: AC und BC\nSchnittknoten: C"},
        // Nodes 1 and 3 are both A: B joins them, the bridges written by
        // the lower node number first.
        test::TextFall{"GleicheZeichen", test::Gleichnamig, "Brücken: AB und BA\nSchnittknoten: B"},
        test::TextFall{"NachKnotennummer",
                       {{"B", "A", "C", "D"}, {"AB,1", "AC,1", "AD,1"}},
                       "Brücken: BA, AC und AD\nSchnittknoten: A"},
        // The tail C-D-E hangs on the triangle at C.
        test::TextFall{"DreieckMitSchwanz",
                       {{"A", "B", "C", "D", "E"}, {"AB,1", "BC,1", "CA,1", "CD,1", "DE,1"}},
                       "Brücken: CD und DE\nSchnittknoten: C und D"},
        test::TextFall{"UnbrauchbareGewichte", {{"A", "B", "C", "D"}, {"AB,0", "BC,-1", "CD,2147483647"}}, Keine},
        test::TextFall{"FehlenderKnoten", {{"A", "B"}, {"AB,1", "AZ,1"}}, "Brücken: AB\nSchnittknoten: keine"},
        test::TextFall{"Schleife", {{"A"}, {"AA,3"}}, Keine}, test::TextFall{"EinKnoten", test::EinKnoten, Keine},
        test::TextFall{"LeereKnotenliste", test::Leer, ""}),
    test::FallName);

TEST(Bruecken, BefehlMitBaumNummernUndMarken) {
  // A triangle with a tail: A-B-C-A, C-D, and D-E; E and F apart.
  const TGraph G = GraphAusZeilen({"A", "B", "C", "D", "E", "F"}, {"AB,1", "BC,1", "CA,1", "CD,3", "DC,4", "DE,1"});
  const Ergebnis E = Befehl("bruecken").Ausfuehren(G);
  EXPECT_EQ(E.Text, "Brücken: CD und DE\nSchnittknoten: C und D");
  // Tree edges in the order of discovery. CA is missing because it leads back to A, which is
  // already numbered.
  EXPECT_EQ(test::Kanten(E.Schritte), "AB BC CD DE");
  // Number/low for each node. CA pulls C, and through it B, down to low 1. D keeps 4, above C's
  // number 3, which makes CD a bridge; in the same way E's 5 is above D's 4.
  EXPECT_EQ(E.KnotenWerte, (std::vector<std::string>{"1/1", "2/1", "3/1", "4/4", "5/5", "6/6"}));
  // F is node 6 and has no edge, so the search has to start afresh there.
  EXPECT_EQ(E.Neuanfaenge, (std::vector<TNeuanfang>{{6, 5}}));
  // CD is the later edge line DC,4, which holds the entry.
  EXPECT_EQ(E.Auszeichnung.Kanten, (std::vector<int>{5, 6}));
  // C and D by node number. E is an end of the bridge DE but has nothing behind it.
  EXPECT_EQ(E.Auszeichnung.Knoten, (std::vector<int>{3, 4}));
  EXPECT_EQ(E.Auszeichnung.Kantenname, "Brücke");
  EXPECT_EQ(E.Auszeichnung.Knotenname, "Schnittknoten");
  EXPECT_TRUE(E.Auszeichnung.Farben.empty());
  EXPECT_EQ(E.Verdeckt, std::vector<int>{4});
  // Stops the test before the two indexed reads below if a hint is missing.
  ASSERT_GE(E.Hinweise.size(), 2U);
  EXPECT_EQ(E.Hinweise[0], "Neben jedem Knoten: Nummer/low der Tiefensuche");
  EXPECT_EQ(E.Hinweise[1], "Neu begonnen bei F: von den Knoten davor aus nicht erreichbar");
  const Ergebnis Leer = Befehl("bruecken").Ausfuehren(GraphAusZeilen({}, {}));
  EXPECT_TRUE(Leer.Text.empty() && Leer.Schritte.empty() && Leer.Hinweise.empty() && Leer.Auszeichnung.Leer());
}

TEST(Bruecken, SchritteNennenNummernLowWerteUndFunde) {
  // A-B-C-A, A-D-E-A and D-F: the search goes A, B, C, back, then D, E, F.
  const TGraph G =
      GraphAusZeilen({"A", "B", "C", "D", "E", "F"}, {"AB,1", "BC,1", "CA,1", "AD,2", "DE,1", "EA,1", "DF,5"});
  // Sentences and places run in parallel: entry i of one belongs to entry i of the other, which
  // the fixed indices further down rely on.
  const test::Folge F = test::Verfolgt("bruecken", G);
  // Both rules meet at D. low(F) = 6 is greater than D's number 4, so DF is a bridge; being not
  // smaller than 4 also makes D a cut node. low(E) = 1 gives neither. The start A follows another
  // rule: it becomes a cut node with its second child D, not with B.
  const std::vector<std::string> Soll{
      "A ist der erste Knoten: Nummer 1, low(A) = 1; die Tiefensuche beginnt bei A.",
      "B wird über die Kante AB (Gewicht 1) entdeckt: Nummer 2, low(B) = 2.",
      "C wird über die Kante BC (Gewicht 1) entdeckt: Nummer 3, low(C) = 3.",
      "Die Kante CA (Gewicht 1) führt zurück zu A, das vor C entdeckt wurde: low(C) = min(3, 1) = 1.",
      "Besuche(C) endet mit low(C) = 1; zurück bei B: low(B) = min(2, 1) = 1.",
      "Besuche(B) endet mit low(B) = 1; zurück bei A: low(A) = min(1, 1) = 1.",
      "D wird über die Kante AD (Gewicht 2) entdeckt: Nummer 4, low(D) = 4.",
      "E wird über die Kante DE (Gewicht 1) entdeckt: Nummer 5, low(E) = 5.",
      "Die Kante EA (Gewicht 1) führt zurück zu A, das vor E entdeckt wurde: low(E) = min(5, 1) = 1.",
      "Besuche(E) endet mit low(E) = 1; zurück bei D: low(D) = min(4, 1) = 1.",
      "F wird über die Kante DF (Gewicht 5) entdeckt: Nummer 6, low(F) = 6.",
      "Besuche(F) endet mit low(F) = 6; zurück bei D: low(D) = min(1, 6) = 1.",
      "DF ist eine Brücke: von F aus führt kein Weg zurück über D hinaus.",
      "D ist ein Schnittknoten: low(F) = 6 ist nicht kleiner als die Nummer 4 von D; von F aus führt kein Weg an D "
      "vorbei zurück.",
      "Besuche(D) endet mit low(D) = 1; zurück bei A: low(A) = min(1, 1) = 1.",
      "A ist ein Schnittknoten: A ist der Anfang der Suche und hat mit D ein zweites Kind; jeder Weg von B nach D "
      "führt durch A.",
      "Besuche(A) endet: das Stück von A ist durchsucht, die äußere Schleife geht weiter.",
      "Jeder Knoten ist entdeckt: fertig, 1 Brücke und 2 Schnittknoten."};
  EXPECT_EQ(F.Zeilen, Soll);
  std::vector<int> Zeilen;
  for (const auto& [k, Ort] : F.Stellen) Zeilen.push_back(Ort.Zeile);
  EXPECT_EQ(Zeilen, (std::vector<int>{1, 4, 4, 9, 5, 5, 4, 4, 9, 5, 4, 5, 6, 8, 5, 8, 10, 11}));

  // The view after the bridge is found: the tree so far, each node's
  // number and low value beside it, the bridge singled out.
  const TAnsicht& Bruecke = F.Stellen[12].second.Ansicht;
  EXPECT_EQ(test::Kanten(Bruecke.Schritte), "AB BC AD DE DF");
  // D already has low 1 from E, and F's 6 does not raise it again, since a return takes the
  // minimum.
  EXPECT_EQ(Bruecke.Werte, (std::vector<std::string>{"1/1", "2/1", "3/1", "4/1", "5/1", "6/6"}));
  // DF is the seventh edge line.
  EXPECT_EQ(Bruecke.Auszeichnung.Kanten, std::vector<int>{7});
  // D is reported as a cut node one step later, so nothing is marked here yet.
  EXPECT_TRUE(Bruecke.Auszeichnung.Knoten.empty());
  // Node 4 is D: the bridge is noticed after the return from F, not while F is being visited.
  EXPECT_EQ(Bruecke.Aktuell, 4);
  ASSERT_EQ(Bruecke.Zeilen.size(), 5U);
  // The visits still open at this moment: A, then D. Those of B, C, E and F have ended.
  EXPECT_EQ(Bruecke.Zeilen[0].Scheiben, (std::vector<std::string>{"A", "D"}));
  EXPECT_EQ(Bruecke.Zeilen[1].Text, "A 1/1 · B 2/1 · C 3/1 · D 4/1 · E 5/1 · F 6/6");
  EXPECT_EQ(Bruecke.Zeilen[3].Text, "DF");
  // At the end: both cut nodes, and what the result singles out.
  const TAnsicht& Ende = F.Stellen.back().second.Ansicht;
  EXPECT_EQ(Ende.Auszeichnung.Knoten, (std::vector<int>{1, 4}));
  EXPECT_EQ(Ende.Zeilen[4].Scheiben, (std::vector<std::string>{"A", "D"}));
  // The account and the plain run have to arrive at the same markings.
  EXPECT_EQ(Ende.Auszeichnung, Befehl("bruecken").Ausfuehren(G).Auszeichnung);
}

TEST(Bruecken, NeuesStueckUndLeererGraph) {
  // A has no edge, so its visit ends at once and the third sentence is already the new start at B.
  const test::Folge F = test::Verfolgt("bruecken", GraphAusZeilen({"A", "B", "C"}, {"BC,1"}));
  ASSERT_GE(F.Zeilen.size(), 3U);
  EXPECT_EQ(F.Zeilen[2],
            "B ist von den bisher entdeckten Knoten aus nicht erreichbar: ein neues Stück beginnt bei B, "
            "Nummer 2, low(B) = 2.");
  EXPECT_TRUE(F.Stellen[2].second.Ansicht.Neuanfang[2]);
  // Without nodes the command's text is empty, but the account still says one sentence.
  const test::Folge Leer = test::Verfolgt("bruecken", GraphAusZeilen({}, {}));
  EXPECT_EQ(Leer.Zeilen,
            std::vector<std::string>{"Der Graph hat keine Knoten: es gibt weder Brücken noch Schnittknoten."});
}

}  // namespace
}  // namespace graphen
