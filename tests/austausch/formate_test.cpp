// The format table, the writers, and the way there and back through GraphML
// and DOT.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "austausch/formate.h"
#include "graph/fehler.h"
#include "graph/listen.h"
#include "tests/austausch/testgraphen.h"
#include "tests/testdateien.h"

namespace graphen {
namespace {

using test::Testgraph;

TEST(Formate, EineZeileJeFormatInMenuefolge) {
  std::vector<std::string> Woerter;
  for (const TFormat& F : Formate()) {
    Woerter.emplace_back(F.Wort);
    EXPECT_NE(F.Schreiben, nullptr) << F.Wort;
    // The file filter has to contain the pattern for the format's own ending, otherwise files of
    // that format would not match it.
    EXPECT_NE(F.Filter.find("*." + std::string(F.Endung)), std::string_view::npos) << F.Filter;
    // Compares addresses, not contents: FormatMitWort must return the entry of the table that
    // Formate() hands out, so the table has to outlive the call.
    EXPECT_EQ(FormatMitWort(F.Wort), &F);
  }
  EXPECT_EQ(Woerter, (std::vector<std::string>{"graphml", "dot", "csv", "tikz"}));
  EXPECT_NE(FormatMitWort("graphml")->Lesen, nullptr);
  EXPECT_NE(FormatMitWort("dot")->Lesen, nullptr);
  // csv and tikz can be written but not read. Their Lesen is null, so a caller has to test it
  // before calling.
  EXPECT_EQ(FormatMitWort("csv")->Lesen, nullptr);
  EXPECT_EQ(FormatMitWort("tikz")->Lesen, nullptr);
  // The word is matched with its case: "GraphML" finds nothing, and the answer is then null.
  EXPECT_EQ(FormatMitWort("GraphML"), nullptr);
}

TEST(KreisOrte, ErsterObenDannImUhrzeigersinnEinzelnerInDerMitte) {
  TGraph G = GraphAusZeilen({"A", "B", "C", "D"}, {});
  const TOrte Vier = KreisOrte(G);
  ASSERT_EQ(Vier.size(), 4U);
  // With four nodes the step is a quarter turn. y grows downwards here, so (0, -1) is the top and
  // going on to (1, 0) on the right is clockwise.
  const std::vector<TOrt> Erwartet{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    // Sine and cosine give values such as 6e-17 where zero is meant, so the places are compared
    // with a tolerance.
    EXPECT_NEAR(Vier[i].X, Erwartet[i].X, 1e-12) << i;
    EXPECT_NEAR(Vier[i].Y, Erwartet[i].Y, 1e-12) << i;
  }
  // A single node is put in the centre rather than at the top of the circle, and is compared
  // exactly; a graph without nodes has no places.
  EXPECT_EQ(KreisOrte(GraphAusZeilen({"A"}, {})), (TOrte{{0, 0}}));
  EXPECT_TRUE(KreisOrte(TGraph()).empty());
}

// --- there and back ---

struct Weg {
  const char* Wort;
  friend void PrintTo(const Weg& W, std::ostream* os) { *os << W.Wort; }
};

/// Export, then import; what comes back opens again as a graph file.
[[nodiscard]] TGraph HinUndZurueck(const TFormat& F, const TGraph& G) {
  std::istringstream Ein(F.Schreiben(G, KreisOrte(G)));
  const TGraph Zurueck = F.Lesen(Ein);
  // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used in a
  // function that returns a graph.
  EXPECT_TRUE(test::OeffnetWieder(Zurueck));
  return Zurueck;
}

class HinUndZurueckTest : public testing::TestWithParam<std::tuple<Weg, Testgraph>> {};

TEST_P(HinUndZurueckTest, GibtDieselbeGraphdatei) {
  const TFormat& F = *FormatMitWort(std::get<0>(GetParam()).Wort);
  const TGraph G = std::get<1>(GetParam()).Graph();
  // Compares the graph file text, which is what has to survive the way through the other format;
  // the drawing places are not part of this check.
  EXPECT_EQ(HinUndZurueck(F, G).DateiText(), G.DateiText());
}

// Each of the two readable formats is combined with each test graph. The name joins both, the
// format's word, an underscore and the graph's name, so it stays unique.
INSTANTIATE_TEST_SUITE_P(Testgraphen, HinUndZurueckTest,
                         testing::Combine(testing::Values(Weg{"graphml"}, Weg{"dot"}),
                                          testing::ValuesIn([] {
                                            auto T = test::Testgraphen();
                                            T.push_back(test::HundertKanten());
                                            T.push_back(test::GroessterExport());
                                            return T;
                                          }())),
                         [](const auto& Info) {
                           return std::string(std::get<0>(Info.param).Wort) + "_" + std::get<1>(Info.param).Name;
                         });

/// Random graphs with what a format could lose: repeated characters, ends
/// without a node, loops, parallel edges, any weight, any printable byte.
TEST(HinUndZurueck, ZufallsgraphenGebenDieselbeGraphdatei) {
  // A fixed seed gives the same graphs on every run with the same standard library, so a failing
  // "Lauf" number can be repeated.
  std::mt19937 Zufall(1722);
  // The length 21 is the number of characters in the literal and has to grow with it: a character
  // added without raising it would be cut off. The last five are bytes above ASCII, which have to
  // pass through UTF-8 and come back as one byte.
  const std::string Alphabet = std::string("ABCab \"\\<>&'{}%#\xC4\xD6\x80\xFF\xA0", 21);
  // The distribution includes both ends, hence the minus one.
  std::uniform_int_distribution<int> Zeichen(0, static_cast<int>(Alphabet.size()) - 1);
  std::uniform_int_distribution<int> Gewicht(-5, 30);
  // Any weight a list and a graph file can hold: at most ten characters.
  std::uniform_int_distribution<std::int32_t> Beliebig(-999999999, INT32_MAX);
  for (int Lauf = 0; Lauf < 300; ++Lauf) {
    std::vector<std::string> Knoten, Kanten;
    const int n = std::uniform_int_distribution<int>(0, MaxKnoten)(Zufall);
    // Every tenth run may go up to the full number of edges; the others stay at 15 at most, which
    // keeps the test short.
    const int m = std::uniform_int_distribution<int>(0, Lauf % 10 == 0 ? MaxKanten : 15)(Zufall);
    for (int i = 0; i < n; ++i) Knoten.emplace_back(1, Alphabet[static_cast<std::size_t>(Zeichen(Zufall))]);
    for (int k = 0; k < m; ++k) {
      // Every seventh run draws from the whole range of weights, the others from -5 to 30, where
      // zero and equal weights come up often.
      const std::int32_t w = Lauf % 7 == 0 ? Beliebig(Zufall) : Gewicht(Zufall);
      // The braces make a string of three characters, for example "A<,", to which the weight is
      // added: "A<,17". The ends are drawn from the alphabet and not from Knoten, so many edges
      // have ends that no node carries.
      Kanten.push_back(std::string{Alphabet[static_cast<std::size_t>(Zeichen(Zufall))],
                                   Alphabet[static_cast<std::size_t>(Zeichen(Zufall))], ','} +
                       std::to_string(w));
    }
    // Knoten may hold the same character several times, and may be empty while Kanten is not.
    const TGraph G = GraphAusZeilen(Knoten, Kanten);
    for (const char* Wort : {"graphml", "dot"})
      ASSERT_EQ(HinUndZurueck(*FormatMitWort(Wort), G).DateiText(), G.DateiText()) << Wort << " Lauf " << Lauf;
  }
}

// --- what the writers write ---

TEST(GraphMLSchreiben, FehlendeEndenAlsMarkierteKnotenDoppelteZumErsten) {
  // Z is no node, so it becomes the extra node m1, once for both edges. A is there twice, and both
  // edges are tied to n1, the first of them; n2 is written but gets no edge.
  const std::string Text = GraphMLSchreiben(GraphAusZeilen({"A", "A"}, {"AZ,1", "ZA,2"}), {});
  EXPECT_NE(Text.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), std::string::npos);
  EXPECT_NE(Text.find("<graph id=\"G\" edgedefault=\"undirected\">"), std::string::npos);
  EXPECT_NE(Text.find("<node id=\"n2\">\n      <data key=\"label\">A</data>\n    </node>"), std::string::npos);
  EXPECT_NE(Text.find("<node id=\"m1\">\n      <data key=\"label\">Z</data>\n"
                      "      <data key=\"nicht_in_knotenliste\">true</data>"),
            std::string::npos);
  EXPECT_NE(Text.find("<edge id=\"e1\" source=\"n1\" target=\"m1\">\n      <data key=\"weight\">1</data>"),
            std::string::npos);
  // Source and target keep the order of the edge line: ZA runs from m1 to n1, although the graph
  // is undirected.
  EXPECT_NE(Text.find("<edge id=\"e2\" source=\"m1\" target=\"n1\">"), std::string::npos);
  EXPECT_NE(Text.find("<key id=\"weight\" for=\"edge\" attr.name=\"weight\" attr.type=\"int\"/>"), std::string::npos);
}

TEST(GraphMLSchreiben, ZeichenAlsUtf8) {
  // The nodes are bytes in Windows-1252: C4 becomes U+00C4, and 80 becomes the euro sign U+20AC,
  // not the control character of that number. "<" has to be escaped as XML.
  const std::string Text = GraphMLSchreiben(GraphAusZeilen({"\xC4", "\x80", "<"}, {}), {});
  EXPECT_NE(Text.find(">\xC3\x84</data>"), std::string::npos);
  EXPECT_NE(Text.find(">\xE2\x82\xAC</data>"), std::string::npos);
  EXPECT_NE(Text.find(">&lt;</data>"), std::string::npos);
}

TEST(DotSchreiben, Beispiel) {
  // Places are multiplied by 1.5 and y is turned over, because it grows upwards in Graphviz: (1,
  // 0.5) becomes 1.500,-0.750. The third node has no place given and takes the third of three on
  // the circle, (-0.866, 0.5), which gives -1.299,-0.750. The "!" pins a node for neato. Node m1
  // stands for an end outside the node list and gets no place.
  const TGraph G = GraphAusZeilen({"A", "\"", "\\"}, {"A\",5", "\\Z,-3", "AA,0"});
  // The nodes pinned where the drawing has them; those without a place on the circle.
  EXPECT_EQ(DotSchreiben(G, {{0, 0}, {1, 0.5}}),
            "graph {\n"
            "  layout=neato;\n"
            "  node [shape=circle];\n"
            "  n1 [label=\"A\", pos=\"0.000,0.000!\"];\n"
            "  n2 [label=\"\\\"\", pos=\"1.500,-0.750!\"];\n"
            "  n3 [label=\"\\\\\", pos=\"-1.299,-0.750!\"];\n"
            "  m1 [label=\"Z\", nicht_in_knotenliste=true, style=dashed];\n"
            "  n1 -- n2 [id=e1, weight=5, label=\"5\"];\n"
            "  n3 -- m1 [id=e2, weight=-3, label=\"-3\"];\n"
            "  n1 -- n1 [id=e3, weight=0, label=\"0\"];\n"
            "}\n");
}

TEST(CsvSchreiben, DasGitterDerAdjazenzmatrix) {
  // The diagonal is 0 and a missing edge is "---". The lower half repeats the upper, as edges have
  // no direction.
  EXPECT_EQ(CsvSchreiben(BeispielGraph(), {}),
            ",A,B,C,D,E,F\r\n"
            "A,0,1,2,3,4,---\r\n"
            "B,1,0,6,---,7,---\r\n"
            "C,2,6,0,---,8,---\r\n"
            "D,3,---,---,0,---,9\r\n"
            "E,4,7,8,---,0,10\r\n"
            "F,---,---,---,9,10,0\r\n");
  // A cell with a comma or a quote is put in quotes, and a quote inside is doubled, so the node "
  // becomes four quotes. In the edge line the first two characters are the ends, here a comma and
  // a quote, followed by the separator and the weight -7.
  EXPECT_EQ(CsvSchreiben(GraphAusZeilen({",", "\"", "\xC4"}, {",\",-7"}), {}),
            ",\",\",\"\"\"\",\xC3\x84\r\n"
            "\",\",0,-7,---\r\n"
            "\"\"\"\",-7,0,---\r\n"
            "\xC3\x84,---,---,0\r\n");
  // Even an empty graph has the header line, whose one cell, the corner, is empty.
  EXPECT_EQ(CsvSchreiben(TGraph(), {}), "\r\n");
}

TEST(TikzSchreiben, KnotenAnIhrenOrtenKantenWieInDerZeichnung) {
  // Places are multiplied by 2.5 and y is turned over: (0.5, 0.25) becomes (1.250, -0.625). Two
  // places are given for four nodes.
  const TGraph G = GraphAusZeilen({"A", "B", "A", "%"}, {"AB,1", "BA,2", "BB,3", "B%,0", "BZ,4", "AA,5"});
  const std::string Text = TikzSchreiben(G, {{0, -1}, {0.5, 0.25}});
  EXPECT_NE(Text.find("\\begin{tikzpicture}"), std::string::npos);
  EXPECT_NE(Text.find("\\node[knoten] (n1) at (0.000, 2.500) {A};"), std::string::npos);
  EXPECT_NE(Text.find("\\node[knoten] (n2) at (1.250, -0.625) {B};"), std::string::npos);
  // Places that are not given come from the circle.
  EXPECT_NE(Text.find("\\node[knoten] (n3) at (0.000, -2.500) {A};"), std::string::npos);
  EXPECT_NE(Text.find("(n4) at (-2.500, 0.000) {\\%};"), std::string::npos);
  // AB and BA join n1-n2 and n2-n3: two bent lines each.
  EXPECT_NE(Text.find("\\draw (n1) to[bend right=15.000] node[gewicht] {$1$} (n2);"), std::string::npos);
  // Both lines are written from n1 to n2, also the one for BA. Written the other way round,
  // "right" and "left" would bend them to the same side.
  EXPECT_NE(Text.find("\\draw (n1) to[bend left=15.000] node[gewicht] {$2$} (n2);"), std::string::npos);
  EXPECT_NE(Text.find("\\draw (n2) to[bend right=15.000] node[gewicht] {$1$} (n3);"), std::string::npos);
  // A loop points away from the centre; AA joins n1, n3 and each with itself.
  EXPECT_NE(Text.find("\\draw (n2) to[loop, out="), std::string::npos);
  // n1 is at the top, so outwards is 90 degrees, and the loop leaves and returns 20 degrees to
  // either side of that.
  EXPECT_NE(Text.find("\\draw (n1) to[loop, out=110.000, in=70.000, min distance=7.000mm] node[gewicht] {$5$} (n1);"),
            std::string::npos);
  // Unlike the GraphML writer, this one draws an edge to every node with the character, so AA also
  // joins the two nodes A.
  EXPECT_NE(Text.find("\\draw (n1) -- node[gewicht] {$5$} (n3);"), std::string::npos);
  // An edge with weight 0 is drawn dashed.
  EXPECT_NE(Text.find("\\draw[dashed] (n2) -- node[gewicht] {$0$} (n4);"), std::string::npos);
  // Without a node Z there is nothing to draw to; the edge is kept as a TeX comment so that it
  // does not vanish silently.
  EXPECT_NE(Text.find("% nicht gezeichnet: Kante BZ,4, kein Knoten Z"), std::string::npos);
  EXPECT_NE(Text.find("\\end{tikzpicture}\n"), std::string::npos);
}

struct Steuerfall {
  const char* Wort;
  friend void PrintTo(const Steuerfall& S, std::ostream* os) { *os << S.Wort; }
  std::vector<std::string> Knoten;
  std::vector<std::string> Kanten;
  const char* Meldung;
};

class Steuerzeichen : public testing::TestWithParam<Steuerfall> {};

TEST_P(Steuerzeichen, WerdenAbgewiesen) {
  const Steuerfall& S = GetParam();
  const TGraph G = GraphAusZeilen(S.Knoten, S.Kanten);
  try {
    (void)FormatMitWort(S.Wort)->Schreiben(G, KreisOrte(G));
    // Reached when the writer accepts the character. Without it the test would pass although
    // nothing was thrown.
    FAIL() << "kein Fehler";
  } catch (const Fehler& F) {
    EXPECT_EQ(Fehlertext(F, Anzeige::Meldung), S.Meldung);
  }
}

// The message counts nodes and edges from 1 and gives the code of the byte. A control character in
// an edge end is named by its edge, since no node carries it. Byte 129 has no character in
// Windows-1252 and is refused like a control character.
INSTANTIATE_TEST_SUITE_P(
    Formate, Steuerzeichen,
    testing::Values(
        Steuerfall{"graphml", {"A", "\x01"}, {}, "Knoten 2 enthält ein Steuerzeichen (Code 1), das GraphML nicht aufnehmen kann."},
        Steuerfall{"dot", {"A"}, {"A\t,1"}, "Kante 1 enthält ein Steuerzeichen (Code 9), das DOT nicht aufnehmen kann."},
        Steuerfall{"tikz", {"\x81"}, {}, "Knoten 1 enthält ein Steuerzeichen (Code 129), das TikZ nicht aufnehmen kann."}),
    [](const auto& Info) { return std::string(Info.param.Wort); });

// --- files ---

using DateiTest = test::Testordner;

TEST_F(DateiTest, ExportierenUndImportieren) {
  const std::string Pfad = (Ordner / "g.graphml").string();
  Exportieren(*FormatMitWort("graphml"), BeispielGraph(), {}, Pfad);
  EXPECT_EQ(test::Lesen(Pfad), GraphMLSchreiben(BeispielGraph(), {}));
  EXPECT_EQ(Importieren(*FormatMitWort("graphml"), Pfad), BeispielGraph());
  // Only the file itself is left: no temporary file beside it.
  EXPECT_EQ(std::distance(test::fs::directory_iterator(Ordner), test::fs::directory_iterator()), 1);
}

TEST_F(DateiTest, ImportierenUndExportierenMeldenDateifehler) {
  const TFormat& F = *FormatMitWort("dot");
  // Runs Tun and returns the message of the Fehler it throws. Both returns of a lambda need the
  // same type, which is why the text below is made a std::string.
  const auto Meldung = [](const auto& Tun) {
    try {
      Tun();
    } catch (const Fehler& E) {
      return Fehlertext(E, Anzeige::Meldung);
    }
    return std::string("kein Fehler");
  };
  EXPECT_EQ(Meldung([&] { (void)Importieren(F, (Ordner / "fehlt.dot").string()); }), "File not found.");
  EXPECT_EQ(Meldung([&] { (void)Importieren(F, Ordner.string()); }), "File access denied.");
  // /dev/zero never ends, so it has to be refused before its contents are read.
  EXPECT_EQ(Meldung([&] { (void)Importieren(F, "/dev/zero"); }), "File access denied.");
  // An export is saved as a graph file is: a missing folder is named so.
  EXPECT_EQ(Meldung([&] { Exportieren(F, BeispielGraph(), {}, (Ordner / "fehlt" / "g.dot").string()); }),
            "Invalid filename.");
}

}  // namespace
}  // namespace graphen
