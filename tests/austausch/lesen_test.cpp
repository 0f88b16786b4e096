// The GraphML and DOT readers: files other programs write, and every
// refusal with its message.
#include <gtest/gtest.h>

#include <QString>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "austausch/formate.h"
#include "graph/fehler.h"
#include "graph/listen.h"
#include "tests/austausch/testgraphen.h"
#include "tests/testdateien.h"

namespace graphen {
namespace {

/// Reads Text as the format; what is read must open again as a graph file.
[[nodiscard]] TGraph Lies(const char* Wort, const std::string& Text) {
  // Wort has to name a format that can be read, graphml or dot; for the others Lesen is null.
  std::istringstream Ein(Text);
  const TGraph G = FormatMitWort(Wort)->Lesen(Ein);
  // The second check applies to every successful read in these tests: a reader must not accept a
  // graph whose characters or weights a graph file could not hold.
  EXPECT_TRUE(test::OeffnetWieder(G));
  return G;
}

// Turns a refusal into its text so that a test can compare it as a whole. Exceptions other than
// Fehler pass through and fail the test.
[[nodiscard]] std::string Meldung(const char* Wort, const std::string& Text) {
  try {
    (void)Lies(Wort, Text);
  } catch (const Fehler& F) {
    return Fehlertext(F, Anzeige::Meldung);
  }
  // Returned when the text was read without an error. It can be compared like a message, so a file
  // accepted by mistake shows up as a plain difference.
  return "kein Fehler";
}

const std::string Kopf = "<?xml version='1.0' encoding='utf-8'?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n";

[[nodiscard]] std::string GraphML(const std::string& Inhalt, const std::string& Graph = "<graph edgedefault=\"undirected\">") {
  return Kopf + "<key id=\"d0\" for=\"edge\" attr.name=\"weight\" attr.type=\"long\"/>\n" + Graph + "\n" + Inhalt +
         "</graph>\n</graphml>\n";
}

[[nodiscard]] std::string Knoten(int n) {
  std::string Text;
  for (int i = 0; i < n; ++i) Text += "<node id=\"" + std::string(1, static_cast<char>('A' + i)) + "\"/>\n";
  return Text;
}

// Parallel edges from A to B, one per line. The nodes A and B have to come from Knoten(2) or more;
// the edges carry no weight and so get 1.
[[nodiscard]] std::string Kanten(int m) {
  std::string Text;
  for (int k = 0; k < m; ++k) Text += "<edge source=\"A\" target=\"B\"/>\n";
  return Text;
}

// Does the same in DOT. The graph is not strict, so cgraph keeps the parallel edges apart and m of
// them count as m.
[[nodiscard]] std::string DotKanten(int m) {
  std::string Text = "graph {\n";
  for (int k = 0; k < m; ++k) Text += "A -- B;\n";
  return Text + "}\n";
}

// --- files as networkx, yEd and Graphviz write them ---

struct Fremd {
  const char* Name;
  // Prints the case's name; otherwise GoogleTest would dump the bytes of the whole structure when
  // a case fails.
  friend void PrintTo(const Fremd& F, std::ostream* os) { *os << F.Name; }
  const char* Wort;
  std::string Text;
  // The lists expected after reading, as lines of the graph file: nodes and edges in Windows-1252,
  // not in the UTF-8 of Text, and in the order in which the reader is to put them.
  std::vector<std::string> KnotenZeilen;
  std::vector<std::string> KantenZeilen;
};

class FremdeDatei : public testing::TestWithParam<Fremd> {};

// Lies also checks that the result opens again, so a case here covers the reading, the order of
// both lists and the way into a graph file.
TEST_P(FremdeDatei, GibtDieListen) {
  const Fremd& F = GetParam();
  const TGraph G = Lies(F.Wort, F.Text);
  EXPECT_EQ(KnotenZeilen(G), F.KnotenZeilen);
  EXPECT_EQ(KantenZeilen(G), F.KantenZeilen);
}

// The literal starts directly with <?xml because XML allows no character before its declaration.
// The ids n0 and n1 are too long for names, so the names have to come from the NodeLabel text, for
// n0 without the elements nested behind it. The graph says "directed", but both edges have arrows
// "none" and count as undirected. The second edge has no weight data and takes the key's default
// 1, written as CDATA.
const std::string YEd = R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns" xmlns:java="http://www.yworks.com/xml/yfiles-common/1.0/java" xmlns:sys="http://www.yworks.com/xml/yfiles-common/markup/primitives/2.0" xmlns:x="http://www.yworks.com/xml/yfiles-common/markup/2.0" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:y="http://www.yworks.com/xml/graphml" xmlns:yed="http://www.yworks.com/xml/yed/3" xsi:schemaLocation="http://graphml.graphdrawing.org/xmlns http://www.yworks.com/xml/schema/graphml/1.1/ygraphml.xsd">
  <!--Created by yEd 3.23.2-->
  <key attr.name="Description" attr.type="string" for="graph" id="d0"/>
  <key for="port" id="d1" yfiles.type="portgraphics"/>
  <key attr.name="url" attr.type="string" for="node" id="d3"/>
  <key for="node" id="d6" yfiles.type="nodegraphics"/>
  <key attr.name="weight" attr.type="int" for="edge" id="d7">
    <default><![CDATA[1]]></default>
  </key>
  <key for="graphml" id="d8" yfiles.type="resources"/>
  <key for="edge" id="d10" yfiles.type="edgegraphics"/>
  <graph edgedefault="directed" id="G">
    <data key="d0"/>
    <node id="n0">
      <data key="d6">
        <y:ShapeNode>
          <y:Geometry height="30.0" width="30.0" x="100.0" y="100.0"/>
          <y:Fill color="#FFCC00" transparent="false"/>
          <y:BorderStyle color="#000000" raised="false" type="line" width="1.0"/>
          <y:NodeLabel alignment="center" autoSizePolicy="content" fontFamily="Dialog" fontSize="12" fontStyle="plain" hasBackgroundColor="false" hasLineColor="false" height="17.96875" horizontalTextPosition="center" iconTextGap="4" modelName="custom" textColor="#000000" verticalTextPosition="bottom" visible="true" width="10.673828125" x="9.6630859375" xml:space="preserve" y="6.015625">Ä<y:LabelModel><y:SmartNodeLabelModel distance="4.0"/></y:LabelModel><y:ModelParameter><y:SmartNodeLabelModelParameter labelRatioX="0.0" labelRatioY="0.0" nodeRatioX="0.0" nodeRatioY="0.0" offsetX="0.0" offsetY="0.0" upX="0.0" upY="-1.0"/></y:ModelParameter></y:NodeLabel>
          <y:Shape type="ellipse"/>
        </y:ShapeNode>
      </data>
    </node>
    <node id="n1">
      <data key="d6">
        <y:ShapeNode>
          <y:NodeLabel alignment="center" xml:space="preserve">B</y:NodeLabel>
        </y:ShapeNode>
      </data>
    </node>
    <edge id="e0" source="n0" target="n1">
      <data key="d7"><![CDATA[12]]></data>
      <data key="d10">
        <y:PolyLineEdge>
          <y:Path sx="0.0" sy="0.0" tx="0.0" ty="0.0"/>
          <y:LineStyle color="#000000" type="line" width="1.0"/>
          <y:Arrows source="none" target="none"/>
          <y:EdgeLabel alignment="center" distance="2.0" visible="true">12</y:EdgeLabel>
          <y:BendStyle smoothed="false"/>
        </y:PolyLineEdge>
      </data>
    </edge>
    <edge id="e1" source="n1" target="n1">
      <data key="d10">
        <y:PolyLineEdge>
          <y:Arrows source="none" target="none"/>
        </y:PolyLineEdge>
      </data>
    </edge>
  </graph>
  <data key="d8">
    <y:Resources/>
  </data>
</graphml>
)";

// As networkx 2.8 writes a MultiGraph with node labels and float weights.
const std::string Networkx = R"(<?xml version='1.0' encoding='utf-8'?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="http://graphml.graphdrawing.org/xmlns http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd">
  <key id="d1" for="edge" attr.name="weight" attr.type="double" />
  <key id="d0" for="node" attr.name="label" attr.type="string" />
  <graph edgedefault="undirected">
    <node id="Anfang">
      <data key="d0">S</data>
    </node>
    <node id="2" />
    <edge source="Anfang" target="2" id="0">
      <data key="d1">3.0</data>
    </edge>
    <edge source="Anfang" target="2" id="1">
      <data key="d1">-4e1</data>
    </edge>
    <edge source="2" target="2" id="0" />
  </graph>
</graphml>
)";

/// A GraphML file with the keys label (nodes) and weight (edges).
[[nodiscard]] std::string MitSchluesseln(const std::string& Graph) {
  return Kopf + "<key id=\"l\" for=\"node\" attr.name=\"label\"/>\n<key id=\"w\" for=\"edge\" attr.name=\"weight\"/>\n"
                "<graph edgedefault=\"undirected\">\n" +
         Graph + "</graph>\n</graphml>\n";
}

/// A node with its label.
[[nodiscard]] std::string Beschriftet(const std::string& Id, const std::string& Label) {
  // Label goes into the text as it is, without escaping. That lets a case pass references such as
  // &lt; or &#x41; and CDATA, and obliges the caller to pass well-formed XML.
  return "<node id=\"" + Id + "\"><data key=\"l\">" + Label + "</data></node>\n";
}

/// An element with so many attributes, whose values hold "=", ">" and the
/// other quote.
[[nodiscard]] std::string MitAttributen(int Anzahl) {
  // The id is the first attribute, so the loop starts at 1 and adds one less than Anzahl: 100
  // gives id and a1 to a99.
  std::string Text = "<node id=\"A\"";
  // Odd numbers get the value =>' in double quotes, even ones the value =" in single quotes.
  // Counting "=" signs would give too many attributes, and taking the first ">" as the end of the
  // tag would give too few.
  for (int i = 1; i < Anzahl; ++i) Text.append(" a").append(std::to_string(i)).append(i % 2 ? "=\"=>'\"" : "='=\"'");
  return Text + "/>\n";
}

/// Text as UTF-16, big-endian, with its byte order mark.
[[nodiscard]] std::string Utf16(const std::string& Text) {
  // The mark FE FF announces the high byte first. It also stands in front of the XML declaration,
  // where no other character may be.
  std::string Bytes = "\xFE\xFF";
  // Text has to be UTF-8. QString turns it into UTF-16 units, and a character beyond U+FFFF would
  // arrive as two units, which is what UTF-16 wants.
  for (const char16_t z : QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size())).toStdU16String()) {
    // High byte, then low byte. For ASCII the high byte is zero, 'A' being 00 41; appending single
    // characters keeps these zeros, which a C string would end at.
    Bytes += static_cast<char>(z >> 8U);
    Bytes += static_cast<char>(z & 0xFFU);
  }
  return Bytes;
}

// Numbers are read by value: 3.0 gives 3, -4e1 gives -40, and " 7 " loses its blanks. A label
// comes before the id, so "Anfang" becomes S, while the node 2 has no label and keeps its id.
// Edges may stand before their nodes. In "\xC4" "B,12" the literal is split because B is a
// hexadecimal digit and would otherwise belong to the escape. In the DOT cases the nodes come in
// the order of their first mention, so C -- A makes C the first.
INSTANTIATE_TEST_SUITE_P(
    Dateien, FremdeDatei,
    testing::Values(
        Fremd{"YEdMitBeschriftungUndOhnePfeile", "graphml", YEd, {"\xC4", "B"}, {"\xC4" "B,12", "BB,1"}},
        Fremd{"NetworkxMitLabelUndKommazahlen", "graphml", Networkx, {"S", "2"}, {"S2,3", "S2,-40", "22,1"}},
        Fremd{"KantenVorDenKnotenUndGerichteteKanteFalse", "graphml",
              GraphML("<edge source=\"B\" target=\"A\" directed=\"false\"><data key=\"d0\"> 7 </data></edge>\n" +
                      Knoten(2)),
              {"A", "B"}, {"BA,7"}},
        Fremd{"GewichtAusDerVorgabe", "graphml",
              Kopf + "<key id=\"w\" for=\"all\" attr.name=\"weight\"><default>9</default></key>\n"
                     "<graph edgedefault=\"undirected\">" + Knoten(2) + Kanten(1) + "</graph></graphml>",
              {"A", "B"}, {"AB,9"}},
        // GraphML's for is "all" where it is missing: networkx reads 5 too.
        Fremd{"SchluesselOhneForGiltFuerAlle", "graphml",
              Kopf + "<key id=\"w\" attr.name=\"weight\"/>\n<graph>" + Knoten(2) +
                  "<edge source=\"A\" target=\"B\"><data key=\"w\">5</data></edge></graph></graphml>",
              {"A", "B"}, {"AB,5"}},
        Fremd{"MarkeAusDerVorgabe", "graphml",
              Kopf + "<key id=\"f\" for=\"node\" attr.name=\"nicht_in_knotenliste\"><default>true</default></key>\n"
                     "<graph><node id=\"A\"><data key=\"f\">false</data></node><node id=\"Z\"/>"
                     "<edge source=\"A\" target=\"Z\"/></graph></graphml>",
              {"A"}, {"AZ,1"}},
        Fremd{"OhneNamensraumUndOhneEdgedefault", "graphml",
              "<graphml><graph><node id=\"x\"/><edge source=\"x\" target=\"x\"/></graph></graphml>", {"x"}, {"xx,1"}},
        Fremd{"LeererGraph", "graphml", GraphML(""), {}, {}},
        Fremd{"VorgegebeneEntitaetenUndZeichenreferenzen", "graphml",
              MitSchluesseln(Beschriftet("1", "&lt;") + Beschriftet("2", "&amp;") + Beschriftet("3", "&#x41;") +
                             Beschriftet("4", "&#196;") + Beschriftet("5", "<![CDATA[\"]]>")),
              {"<", "&", "A", "\xC4", "\""}, {}},
        Fremd{"DtdOhneEntitaeten", "graphml",
              "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml SYSTEM \"http://graphml.graphdrawing.org/dtds/graphml.dtd\">\n"
              "<graphml><graph><node id=\"A\"/></graph></graphml>",
              {"A"}, {}},
        Fremd{"KommentarUndAnweisungNachDerWurzel", "graphml", GraphML(Knoten(1)) + "<!-- Ende -->\n<?ende?>\n\n",
              {"A"}, {}},
        Fremd{"HundertAttribute", "graphml", GraphML(MitAttributen(100)), {"A"}, {}},
        // Only a tag's attributes count, not "=" in comments, text, CDATA,
        // instructions or the DTD.
        Fremd{"GleichheitszeichenAusserhalbDerTags", "graphml",
              GraphML("<!--" + std::string(200, '=') + "-->\n<?p " + std::string(200, '=') + "?>\n<node id=\"A\">" +
                      "<desc>" + std::string(200, '=') + "<![CDATA[" + std::string(200, '=') + "]]></desc></node>\n")
                  .replace(Kopf.find('\n') + 1, 0,
                           "<!DOCTYPE graphml [ <!ELEMENT graphml ANY> <!-- " + std::string(200, '=') + " --> <?p " +
                               std::string(200, '=') + "?> ]>\n"),
              {"A"}, {}},
        Fremd{"Utf16", "graphml",
              Utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<graphml><graph><node id=\"\xC3\x84\"/>"
                    "<node id=\"\xE2\x82\xAC\" a=\"=\"/></graph></graphml>"),
              {"\xC4", "\x80"}, {}},
        // The largest graph one of our files holds: 210 nodes in the file.
        Fremd{"ZweihundertzehnKnoten", "graphml", GraphMLSchreiben(test::GroessterExport().Graph(), {}),
              test::GroessterExport().Knoten, test::GroessterExport().Kanten},
        Fremd{"DotVonNetworkx", "dot",
              "strict graph  {\nA;\nB;\nA -- B  [key=0, weight=3];\nB -- B  [key=0, weight=\"-2\"];\n}\n", {"A", "B"},
              {"AB,3", "BB,-2"}},
        Fremd{"DotVonGraphvizCanon", "dot",
              "graph {\n\tnode [label=\"\\N\"];\n\tn1\t[label=A];\n\tn1 -- n1\t[label=4,\n\t\tweight=4];\n"
              "\tn2\t[label=\"\\\\\"];\n\tn1 -- n2\t[label=1,\n\t\tweight=1];\n}\n",
              {"A", "\\"}, {"AA,4", "A\\,1"}},
        Fremd{"DotKantenInSchreibfolgeKnotenInErscheinungsfolge", "dot",
              "graph G {\n  // comment\n  C -- A; B -- C [weight=2]; A -- B -- C; { D } \n}\n",
              {"C", "A", "B", "D"}, {"CA,1", "BC,2", "AB,1", "BC,1"}},
        // { ... } without a name is DOT's way to write several nodes at once.
        Fremd{"DotGruppeOhneNamen", "dot", "graph { A -- {B C}; subgraph { rank=same; D } }", {"A", "B", "C", "D"},
              {"AB,1", "AC,1"}},
        Fremd{"DotUtf8UndLatin1", "dot", "graph { \xC3\x84 -- \"\xE2\x82\xAC\" }", {"\xC4", "\x80"}, {"\xC4\x80,1"}},
        Fremd{"DotLatin1", "dot", "graph { charset=latin1; \xC4 -- \xDF }", {"\xC4", "\xDF"}, {"\xC4\xDF,1"}},
        Fremd{"DotLeer", "dot", "graph {}", {}, {}},
        // Graphviz's own programs read strings, names and comment lines of
        // up to 16384 characters.
        Fremd{"DotLangeZeichenkettenAmRand", "dot",
              "graph { A [label=\"" + std::string(16384, 'x') + "\", tooltip=" + std::string(16384, 'y') + "] // " +
                  std::string(16381, 'z') + "\n}",
              {"A"}, {}},
        // A preprocessor's line mark is a comment.
        Fremd{"DotZeilenmarke", "dot", "# 100 \"anders.dot\"\ngraph { A }", {"A"}, {}},
        Fremd{"DotZweihundertzehnKnoten", "dot", DotSchreiben(test::GroessterExport().Graph(), {}),
              test::GroessterExport().Knoten, test::GroessterExport().Kanten}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// --- refusals ---

struct Abweisung {
  const char* Name;
  // Prints the name in place of the text, which in some cases is many kilobytes long.
  friend void PrintTo(const Abweisung& A, std::ostream* os) { *os << A.Name; }
  const char* Wort;
  std::string Text;
  // The message in full, with its line number. Changing a word in a reader's message means
  // changing it here.
  std::string Meldung;
};

class Abgewiesen : public testing::TestWithParam<Abweisung> {};

// If the reader accepts the text, Meldung returns "kein Fehler", which is none of the expected
// messages, so the case fails.
TEST_P(Abgewiesen, MitMeldung) { EXPECT_EQ(Meldung(GetParam().Wort, GetParam().Text), GetParam().Meldung); }

/// An edge from A to B with its weight.
[[nodiscard]] std::string KanteMit(const std::string& Gewicht) {
  return "<edge source=\"A\" target=\"B\"><data key=\"d0\">" + Gewicht + "</data></edge>";
}

/// Nodes marked as ends outside the node list, m1 to mAnzahl, all Z.
[[nodiscard]] std::string Markierte(int Anzahl) {
  std::string Text;
  for (int i = 1; i <= Anzahl; ++i)
    Text.append("<node id=\"m").append(std::to_string(i)).append("\"><data key=\"f\">true</data><data key=\"l\">Z</data></node>\n");
  return Text;
}

// One line that declares the key f, which Markierte uses. It is inserted at Kopf.size(), before
// the graph, because a key has to be declared before the data that name it, and it moves the lines
// behind it down by one.
const std::string Marke = "<key id=\"f\" for=\"node\" attr.name=\"nicht_in_knotenliste\"/>\n";

// The common end of the messages about a node's control character. The cases put the line, the
// node and the character's code in front.
const std::string SteuerzeichenMeldung = "; ein Knoten braucht ein druckbares Zeichen.";

INSTANTIATE_TEST_SUITE_P(
    GraphML, Abgewiesen,
    testing::Values(
        Abweisung{"Leer", "graphml", "", "Zeile 1: Die Datei enthält kein XML-Element."},
        Abweisung{"KeinXml", "graphml", "2\r\nA\r\nB\r\n",
                  "Zeile 1: Kein wohlgeformtes XML in Spalte 1: Ein Element (<…>) wird erwartet."},
        Abweisung{"FalschGeschlossen", "graphml", Kopf + "<graph>\n<node id=\"A\">\n</graph>",
                  "Zeile 5: Kein wohlgeformtes XML in Spalte 8: Das End-Tag passt nicht zum offenen Element <node> aus "
                  "Zeile 4."},
        Abweisung{"ZeichenDasXmlNichtErlaubt", "graphml", "<graphml>\x01</graphml>",
                  "Zeile 1: Kein wohlgeformtes XML in Spalte 10: Ein Zeichen, das XML hier nicht erlaubt."},
        Abweisung{"KodierungMitZeilenende", "graphml", "<?xml version=\"1.0\" encoding=\"U\nT\"?><graphml/>",
                  "Zeile 2: Kein wohlgeformtes XML in Spalte 4: U␊T ist kein Name einer Kodierung."},
        Abweisung{"AttributOhneWert", "graphml", "<graphml a>",
                  "Zeile 1: Kein wohlgeformtes XML in Spalte 11: Erwartet wird '=', nicht „>“."},
        Abweisung{"NichtGeschlossen", "graphml", Kopf + "<graph>\n<node id=\"A\">\n<desc>",
                  "Zeile 5: Die Datei endet, bevor das Element <desc> aus Zeile 5 geschlossen ist."},
        Abweisung{"KeinGraphML", "graphml", "<svg/>", "Zeile 1: Keine GraphML-Datei: das äußerste Element ist <svg>, nicht <graphml>."},
        Abweisung{"FremderNamensraum", "graphml", "<graphml xmlns=\"urn:fremd\"/>",
                  "Zeile 1: Keine GraphML-Datei: das äußerste Element <graphml> gehört zum Namensraum „urn:fremd“, "
                  "nicht zu „http://graphml.graphdrawing.org/xmlns“."},
        Abweisung{"OhneGraph", "graphml", Kopf + "</graphml>", "Die GraphML-Datei enthält keinen <graph>."},
        Abweisung{"ZweiGraphen", "graphml", Kopf + "<graph/>\n<graph/></graphml>",
                  "Zeile 4: Die Datei enthält mehr als einen Graphen."},
        Abweisung{"TextNachDerWurzel", "graphml", GraphML(Knoten(1)) + "B",
                  "Zeile 8: Nach dem Ende von <graphml> folgt weiterer Inhalt; eine GraphML-Datei hat genau ein "
                  "äußerstes Element."},
        Abweisung{"ZweiDokumente", "graphml", GraphML(Knoten(1)) + "<graphml><graph/></graphml>",
                  "Zeile 8: Nach dem Ende von <graphml> folgt weiterer Inhalt; eine GraphML-Datei hat genau ein "
                  "äußerstes Element."},
        Abweisung{"ZweiDokumenteMitDeklaration", "graphml", GraphML(Knoten(1)) + Kopf + "<graph/></graphml>",
                  "Zeile 8: Kein wohlgeformtes XML in Spalte 38: Die XML-Deklaration (<?xml …?>) steht nicht am Anfang "
                  "der Datei."},
        Abweisung{"Verschachtelt", "graphml", GraphML("<node id=\"A\">\n<graph/></node>\n"),
                  "Zeile 6: Verschachtelte Graphen (<graph> in <node>) kann Graphen nicht darstellen."},
        Abweisung{"GraphInEinerAnderenDatei", "graphml", GraphML("<locator xlink:href=\"g.graphml\" "
                                                                 "xmlns:xlink=\"http://www.w3.org/1999/xlink\"/>"),
                  "Zeile 5: Der Inhalt steht in einer anderen Datei (<locator>), die Graphen nicht liest."},
        Abweisung{"Hyperkante", "graphml", GraphML(Knoten(2) + "<hyperedge/>\n"),
                  "Zeile 7: Hyperkanten (<hyperedge>) kann Graphen nicht darstellen."},
        Abweisung{"Gerichtet", "graphml", GraphML(Knoten(2) + Kanten(1), "<graph edgedefault=\"directed\">"),
                  "Zeile 7: Die Kante von „A“ nach „B“ ist gerichtet; Graphen nimmt nur ungerichtete Graphen."},
        Abweisung{"GerichteteKante", "graphml", GraphML(Knoten(2) + "<edge source=\"A\" target=\"B\" directed=\"true\"/>"),
                  "Zeile 7: Die Kante von „A“ nach „B“ ist gerichtet; Graphen nimmt nur ungerichtete Graphen."},
        Abweisung{"YEdMitPfeil", "graphml",
                  Kopf + "<key id=\"g\" for=\"edge\" yfiles.type=\"edgegraphics\"/>\n<graph edgedefault=\"directed\">\n" +
                      Knoten(2) +
                      "<edge source=\"A\" target=\"B\"><data key=\"g\"><y:PolyLineEdge "
                      "xmlns:y=\"http://www.yworks.com/xml/graphml\"><y:Arrows source=\"none\" "
                      "target=\"standard\"/></y:PolyLineEdge></data></edge>\n</graph></graphml>",
                  "Zeile 7: Die Kante von „A“ nach „B“ ist gerichtet; Graphen nimmt nur ungerichtete Graphen."},
        Abweisung{"NameLaengerAlsEinZeichen", "graphml", GraphML("<node id=\"AB\"/>"),
                  "Zeile 5: Knoten „AB“: kein Name ist genau ein Zeichen aus Windows-1252."},
        Abweisung{"NameNichtInWindows1252", "graphml", GraphML("<node id=\"\xCE\xA9\"/>"),
                  "Zeile 5: Knoten „\xCE\xA9“: kein Name ist genau ein Zeichen aus Windows-1252."},
        Abweisung{"LabelZuLang", "graphml",
                  Kopf + "<key id=\"l\" for=\"node\" attr.name=\"label\"/><graph>\n<node id=\"n0\"><data "
                         "key=\"l\">Start</data></node>\n</graph></graphml>",
                  "Zeile 4: Knoten „n0“ mit label „Start“: kein Name ist genau ein Zeichen aus Windows-1252."},
        // A graph file cannot hold these node characters: CR and LF end a
        // line, Ctrl+Z the file; no control character can be exported.
        Abweisung{"LabelWagenruecklauf", "graphml", MitSchluesseln(Beschriftet("n1", "&#13;") + Beschriftet("n2", "B")),
                  "Zeile 6: Das Zeichen des Knotens „n1“ ist ein Steuerzeichen (Code 13)" + SteuerzeichenMeldung},
        Abweisung{"LabelZeilenvorschub", "graphml", MitSchluesseln(Beschriftet("n1", "&#10;")),
                  "Zeile 6: Das Zeichen des Knotens „n1“ ist ein Steuerzeichen (Code 10)" + SteuerzeichenMeldung},
        // XML has no Ctrl+Z, not even as a reference.
        Abweisung{"LabelStrgZ", "graphml", MitSchluesseln(Beschriftet("n1", "&#26;")),
                  "Zeile 6: Kein wohlgeformtes XML in Spalte 33: Eine ungültige Zeichenreferenz."},
        Abweisung{"IdOhneZeichenInWindows1252", "graphml", GraphML("<node id=\"&#x81;\"/>"),
                  "Zeile 5: Das Zeichen des Knotens „U+0081“ ist ein Steuerzeichen (Code 129)" + SteuerzeichenMeldung},
        Abweisung{"GewichtKeineZahl", "graphml", GraphML(Knoten(2) + KanteMit("3.5")),
                  "Zeile 7: Das Gewicht „3.5“ der Kante von „A“ nach „B“ ist keine ganze Zahl mit 32 Bit."},
        Abweisung{"GewichtZuGross", "graphml", GraphML(Knoten(2) + KanteMit("2147483648")),
                  "Zeile 7: Das Gewicht „2147483648“ der Kante von „A“ nach „B“ ist keine ganze Zahl mit 32 Bit."},
        Abweisung{"GewichtZuKlein", "graphml", GraphML(Knoten(2) + KanteMit("-2147483649")),
                  "Zeile 7: Das Gewicht „-2147483649“ der Kante von „A“ nach „B“ ist keine ganze Zahl mit 32 Bit."},
        // 32 bits, but eleven characters, more than an edge line holds.
        Abweisung{"GewichtMitElfZeichen", "graphml", GraphML(Knoten(2) + KanteMit("-2147483648")),
                  "Zeile 7: Das Gewicht „-2147483648“ der Kante von „A“ nach „B“ hat mehr als 10 Zeichen; eine "
                  "Graphdatei nimmt Gewichte von -999999999 bis 2147483647 auf."},
        Abweisung{"GewichtMinusEineMilliarde", "graphml", GraphML(Knoten(2) + KanteMit("-1e9")),
                  "Zeile 7: Das Gewicht „-1e9“ der Kante von „A“ nach „B“ hat mehr als 10 Zeichen; eine Graphdatei "
                  "nimmt Gewichte von -999999999 bis 2147483647 auf."},
        Abweisung{"ElfKnoten", "graphml", GraphML(Knoten(11)),
                  "Zeile 15: Mehr als 10 Knoten, ein Graph hat höchstens 10 Knoten."},
        Abweisung{"ZweihundertelfKnoten", "graphml", MitSchluesseln(Knoten(10) + Markierte(201)).replace(Kopf.size(), 0, Marke),
                  "Zeile 217: Mehr als 210 Knoten, ein Graph hat höchstens 10 Knoten und 200 Kantenenden außerhalb "
                  "der Knotenliste."},
        Abweisung{"ZweihunderteinsMarkierte", "graphml", MitSchluesseln(Markierte(201)).replace(Kopf.size(), 0, Marke),
                  "Zeile 207: Mehr als 200 Knoten mit nicht_in_knotenliste."},
        Abweisung{"HundertEinsKanten", "graphml", GraphML(Knoten(2) + Kanten(101)),
                  "Zeile 107: Mehr als 100 Kanten, ein Graph hat höchstens 100 Kanten."},
        Abweisung{"KanteZuUnbekanntemKnoten", "graphml", GraphML(Knoten(1) + "<edge source=\"A\" target=\"Q\"/>"),
                  "Zeile 6: Die Kante nennt als target „Q“, das ist kein <node>."},
        Abweisung{"DoppelteId", "graphml", GraphML(Knoten(1) + Knoten(1)),
                  "Zeile 6: Die Knoten-id „A“ kommt zweimal vor."},
        Abweisung{"KnotenOhneId", "graphml", GraphML("<node/>"), "Zeile 5: Ein <node> ohne id."},
        // An edge end is a character in the graph file: the first node of
        // the character gets the edge.
        Abweisung{"KanteAmZweitenKnotenEinesZeichens", "graphml",
                  MitSchluesseln(Beschriftet("n1", "A") + Beschriftet("n2", "A") + Beschriftet("n3", "B") +
                                 "<edge source=\"n2\" target=\"n3\"/>\n"),
                  "Zeile 9: Die Kante von „n2“ nach „n3“ endet am Knoten „n2“, dessen Zeichen „A“ auch der Knoten "
                  "„n1“ hat; in der Graphdatei käme die Kante zu „n1“."},
        Abweisung{"KanteAmMarkiertenKnotenEinesGelistetenZeichens", "graphml",
                  GraphML("<node id=\"A\"/>\n<node id=\"x\"><data key=\"f\">true</data>"
                          "<data key=\"l\">A</data></node>\n<edge source=\"x\" target=\"A\"/>\n")
                      .replace(Kopf.size(), 0, Marke + "<key id=\"l\" for=\"node\" attr.name=\"label\"/>\n"),
                  "Zeile 9: Die Kante von „x“ nach „A“ endet am Knoten „x“, dessen Zeichen „A“ auch der Knoten „A“ "
                  "hat; in der Graphdatei käme die Kante zu „A“."},
        // Keys as GraphML declares them.
        Abweisung{"DatenOhneSchluessel", "graphml", GraphML(Knoten(2) + "<edge source=\"A\" target=\"B\"><data "
                                                                        "key=\"w\">5</data></edge>"),
                  "Zeile 7: Die Daten nennen den Schlüssel „w“, den kein <key> davor erklärt."},
        Abweisung{"SchluesselOhneName", "graphml", Kopf + "<key id=\"w\" for=\"edge\"/>\n<graph/></graphml>",
                  "Zeile 3: Der <key> „w“ hat kein attr.name: seine Daten hätten keinen Namen."},
        Abweisung{"SchluesselFuerAndereElemente", "graphml",
                  Kopf + "<key id=\"w\" for=\"node\" attr.name=\"weight\"/>\n<graph>" + Knoten(2) +
                      "\n<edge source=\"A\" target=\"B\"><data key=\"w\">5</data></edge></graph></graphml>",
                  "Zeile 7: Die Daten in <edge> nennen den Schlüssel „w“, der für <node> erklärt ist."},
        Abweisung{"SchluesselFuerUnbekanntes", "graphml", Kopf + "<key id=\"w\" for=\"kante\" attr.name=\"w\"/>",
                  "Zeile 3: Der <key> „w“ gilt für „kante“, das GraphML nicht kennt."},
        Abweisung{"SchluesselZweimal", "graphml", GraphML("").replace(Kopf.size(), 0, "<key id=\"d0\" attr.name=\"x\"/>\n"),
                  "Zeile 4: Der <key> „d0“ kommt zweimal vor."},
        Abweisung{"SchluesselNachDemGraphen", "graphml", Kopf + "<graph/>\n<key id=\"w\" attr.name=\"weight\"/>",
                  "Zeile 4: Der <key> „w“ steht nach dem <graph>; GraphML erklärt die Schlüssel davor."},
        Abweisung{"ZweiSchluesselFuerDasGewicht", "graphml",
                  GraphML("").replace(Kopf.size(), 0, "<key id=\"w\" for=\"all\" attr.name=\"weight\"/>\n"),
                  "Zeile 4: Der <key> „d0“ erklärt weight für <edge> ein zweites Mal (zuerst der <key> „w“ in Zeile "
                  "3)"},
        Abweisung{"ZweiLabels", "graphml",
                  MitSchluesseln("<node id=\"n1\">\n<data key=\"l\">A</data>\n<data key=\"l\">B</data></node>\n"),
                  "Zeile 8: Der Knoten „n1“ hat ein zweites label (das erste in Zeile 7)"},
        Abweisung{"ZweiGewichte", "graphml",
                  GraphML(Knoten(2) + "<edge source=\"A\" target=\"B\"><data key=\"d0\">1</data>\n<data "
                                      "key=\"d0\">2</data></edge>"),
                  "Zeile 8: Die Kante von „A“ nach „B“ hat ein zweites weight (das erste in Zeile 7)"},
        Abweisung{"MarkeWederWahrNochFalsch", "graphml",
                  GraphML("<node id=\"A\"><data key=\"f\">vielleicht</data></node>").replace(Kopf.size(), 0, Marke),
                  "Zeile 6: nicht_in_knotenliste „vielleicht“ ist weder true noch false."},
        // What would make the reader slow or large is refused before it
        // sees it: entities (expanded without a limit in total), attribute
        // defaults, many attributes in one tag.
        Abweisung{"Entitaetenbombe", "graphml",
                  "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml [\n<!ENTITY a \"aaaaaaaaaaaaaaaaaaaa\">\n"
                  "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n]>\n<graphml><graph><node id=\"&b;\"/></graph></graphml>",
                  "Zeile 3: Die DTD erklärt eine Entität (<!ENTITY …>); Graphen liest nur die Entitäten, die XML vorgibt "
                  "(&amp; &lt; &gt; &quot; &apos;), und Zeichenreferenzen (&#…;)"},
        Abweisung{"ParameterEntitaet", "graphml",
                  "<!DOCTYPE graphml [ <!-- ]> --> <!ELEMENT graphml ANY>\n<!ENTITY % p \"]>\">\n]><graphml/>",
                  "Zeile 2: Die DTD erklärt eine Entität (<!ENTITY …>); Graphen liest nur die Entitäten, die XML vorgibt "
                  "(&amp; &lt; &gt; &quot; &apos;), und Zeichenreferenzen (&#…;)"},
        Abweisung{"AttributVorgaben", "graphml",
                  GraphML(Knoten(2) + Kanten(1))
                      .replace(Kopf.find('\n') + 1, 0, "<!DOCTYPE graphml [\n<!ATTLIST edge directed CDATA \"true\">\n]>\n"),
                  "Zeile 3: Die DTD gibt Attributen Vorgabewerte (<!ATTLIST …>), die Graphen nicht übernimmt; die "
                  "Attribute gehören in die Elemente selbst."},
        Abweisung{"EntitaetAusFremderDtd", "graphml",
                  MitSchluesseln(Beschriftet("n1", "&a;"))
                      .replace(Kopf.find('\n') + 1, 0, "<!DOCTYPE graphml SYSTEM \"graphml.dtd\">\n"),
                  "Zeile 7: Die Entität &a; ist in keiner DTD erklärt, die Graphen liest."},
        Abweisung{"HunderteinsAttribute", "graphml", GraphML(MitAttributen(101)),
                  "Zeile 5: Das Element <node> hat mehr als 100 Attribute."},
        Abweisung{"HunderteinsAttributeInUtf16", "graphml", Utf16(GraphML(MitAttributen(101))),
                  "Zeile 5: Das Element <node> hat mehr als 100 Attribute."}),
    [](const auto& Info) { return std::string(Info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    Dot, Abgewiesen,
    testing::Values(
        Abweisung{"Leer", "dot", "", "Die DOT-Datei enthält keinen Graphen."},
        Abweisung{"Syntaxfehler", "dot", "graph {\n  A -- B\n  A -> B\n}\n",
                  "Zeile 3: Fehlerhaftes DOT: Syntaxfehler bei „->“."},
        Abweisung{"NichtGeschlossen", "dot", "graph {\n  A -- B\n",
                  "Zeile 3: Fehlerhaftes DOT: die Datei endet, bevor der Graph geschlossen ist."},
        Abweisung{"ZeichenketteOhneEnde", "dot", "graph {\n  A [label=\"x]\n}\n",
                  "Zeile 2: Fehlerhaftes DOT: eine Zeichenkette in Anführungszeichen endet nicht."},
        Abweisung{"ZeichenketteOhneEndeNachDemGraphen", "dot", "graph { A -- B }\n\"",
                  "Zeile 2: Fehlerhaftes DOT: eine Zeichenkette in Anführungszeichen endet nicht."},
        Abweisung{"KommentarOhneEnde", "dot", "graph { A -- B }\n/* \n",
                  "Zeile 2: Fehlerhaftes DOT: ein Kommentar /* … */ endet nicht."},
        Abweisung{"HtmlOhneEnde", "dot", "graph { A [label=<<b>x</b>] }",
                  "Zeile 1: Fehlerhaftes DOT: eine HTML-Zeichenkette (<…>) endet nicht."},
        Abweisung{"RestNachDemGraphen", "dot", "graph { A }\nB\n", "Zeile 2: Fehlerhaftes DOT: Syntaxfehler bei „B“."},
        Abweisung{"ZweiGraphen", "dot", "graph { A }\ngraph { B }\n", "Die DOT-Datei enthält mehr als einen Graphen."},
        Abweisung{"Gerichtet", "dot", "digraph { A -> B }",
                  "Der Graph ist gerichtet (digraph); Graphen nimmt nur ungerichtete Graphen."},
        Abweisung{"NameLaengerAlsEinZeichen", "dot", "graph {\n A -- B\n B -- AB }",
                  "Zeile 3: Knoten „AB“: kein Name ist genau ein Zeichen aus Windows-1252."},
        Abweisung{"NameNichtInWindows1252", "dot", "graph { \"\xCE\xA9\" [label=\"xy\"] }",
                  "Zeile 1: Knoten „\xCE\xA9“ mit label „xy“: kein Name ist genau ein Zeichen aus Windows-1252."},
        Abweisung{"KnotenWagenruecklauf", "dot", "graph { \"\r\" -- A }",
                  "Zeile 1: Das Zeichen des Knotens „␍“ ist ein Steuerzeichen (Code 13)" + SteuerzeichenMeldung},
        Abweisung{"KnotenStrgZ", "dot", "graph {\n\"\x1A\"\n}",
                  "Zeile 2: Das Zeichen des Knotens „␚“ ist ein Steuerzeichen (Code 26)" + SteuerzeichenMeldung},
        Abweisung{"GewichtKeineZahl", "dot", "graph {\n A -- B\n [weight=zwei] }",
                  "Zeile 3: Das Gewicht „zwei“ der Kante „A“ -- „B“ ist keine ganze Zahl mit 32 Bit."},
        Abweisung{"GewichtZuGross", "dot", "graph { A -- B [weight=4294967296] }",
                  "Zeile 1: Das Gewicht „4294967296“ der Kante „A“ -- „B“ ist keine ganze Zahl mit 32 Bit."},
        Abweisung{"GewichtMitElfZeichen", "dot", "graph { edge [weight=-2147483648]; A -- B }",
                  "Zeile 1: Das Gewicht „-2147483648“ der Kante „A“ -- „B“ hat mehr als 10 Zeichen; eine Graphdatei "
                  "nimmt Gewichte von -999999999 bis 2147483647 auf."},
        // Graphviz splits 1a into the node 1 and the node a, with a warning.
        Abweisung{"ZahlUndNameOhneTrenner", "dot", "graph{1a--B}",
                  "Zeile 1: „1a“ ist weder Zahl noch Name: Graphviz liest daraus „1“ und „a“; in Anführungszeichen "
                  "ist es ein Name."},
        Abweisung{"AttributMakro", "dot", "graph { node x = [a=1]; A }",
                  "Graphviz warnt, die Datei würde nicht so gelesen, wie sie dasteht.\nGraphviz meldet: attribute "
                  "macros not implemented."},
        Abweisung{"Untergraph", "dot", "graph { subgraph s { A } }",
                  "Zeile 1: Der Untergraph „s“ (subgraph) kann Graphen nicht darstellen; nur { … } ohne Namen, das "
                  "Knoten zusammenfasst, ist erlaubt."},
        Abweisung{"Cluster", "dot", "graph {\n  SUBGRAPH \"cluster_a\" { A }\n}",
                  "Zeile 2: Der Untergraph „cluster_a“ (subgraph) kann Graphen nicht darstellen; nur { … } ohne Namen, "
                  "das Knoten zusammenfasst, ist erlaubt."},
        Abweisung{"KanteAmZweitenKnotenEinesZeichens", "dot", "graph { a [label=A]; b [label=A]; b -- c }",
                  "Die Kante „b“ -- „c“ endet am Knoten „b“, dessen Zeichen „A“ auch der Knoten „a“ hat; in der "
                  "Graphdatei käme die Kante zu „a“."},
        Abweisung{"ElfKnoten", "dot", "graph { A B C D E F G H I J\n K }",
                  "Zeile 2: Mehr als 10 Knoten, ein Graph hat höchstens 10 Knoten."},
        Abweisung{"ZweihundertelfKnoten", "dot",
                  [] {
                    std::string Text = "graph {\n";
                    for (int i = 1; i <= 211; ++i) Text.append("n").append(std::to_string(i)).append("\n");
                    return Text + "}";
                  }(),
                  "Zeile 212: Mehr als 210 Knoten, ein Graph hat höchstens 10 Knoten und 200 Kantenenden außerhalb der "
                  "Knotenliste."},
        Abweisung{"HundertEinsKanten", "dot", DotKanten(101), "Mehr als 100 Kanten, ein Graph hat höchstens 100 Kanten."},
        Abweisung{"HundertEinsKantenAusGruppen", "dot", "graph { {A B C D E F G H I J} -- {A B C D E F G H I J} -- X }",
                  "Mehr als 100 Kanten, ein Graph hat höchstens 100 Kanten."},
        Abweisung{"NulZeichen", "dot", std::string("graph {\nA\n\0 }", 13), "Zeile 3: Die DOT-Datei enthält ein NUL-Zeichen."},
        // What would make cgraph slow or large out of all proportion.
        Abweisung{"LangerKommentar", "dot", "graph {\n/* " + std::string(16385, 'x') + " */ }",
                  "Zeile 2: Eine Zeile eines Kommentars ist länger als 16384 Zeichen; so viel liest Graphviz nicht am "
                  "Stück."},
        Abweisung{"LangeZeichenkette", "dot", "graph { A [label=\"" + std::string(16385, 'x') + "\"] }",
                  "Zeile 1: Eine Zeichenkette ist länger als 16384 Zeichen; so viel liest Graphviz nicht am Stück."},
        Abweisung{"LangeZeichenketteUeberZeilen", "dot",
                  "graph { A [label=\"" + [] {
                    std::string Zeilen;
                    for (int i = 0; i < 300; ++i) Zeilen += std::string(59, 'x') + "\n";
                    return Zeilen;
                  }() + "\"] }",
                  "Zeile 1: Eine Zeichenkette ist länger als 16384 Zeichen; so viel liest Graphviz nicht am Stück."},
        Abweisung{"LangerName", "dot", "graph { " + std::string(16385, 'n') + " }",
                  "Zeile 1: Ein Name ist länger als 16384 Zeichen; so viel liest Graphviz nicht am Stück."},
        Abweisung{"LangerVerbund", "dot",
                  [] {
                    std::string Text = "graph { A [label=\"\"";
                    for (int i = 0; i < 64; ++i) Text += "\n+ \"x\"";
                    return Text + "] }";
                  }(),
                  "Zeile 65: Mehr als 64 Zeichenketten mit + verbunden."},
        Abweisung{"VieleToken", "dot",
                  [] {
                    std::string Text = "graph {\n";
                    for (int i = 0; i < 50000; ++i) Text += "A;";
                    return Text + "}";
                  }(),
                  "Zeile 2: Mehr als 100000 Namen, Zahlen, Zeichenketten und Zeichen; ein Graph braucht weit weniger."},
        Abweisung{"VieleUntergraphen", "dot", "graph {\n" + [] {
                    std::string Text;
                    // The groups are exactly 1000 and the limit is 1000, so the graph's own
                    // opening brace has to count as well for the refusal that is expected.
                    for (int i = 0; i < 1000; ++i) Text += "{}";
                    return Text;
                  }() + "}",
                  "Zeile 2: Mehr als 1000 Untergraphen ({ … })"},
        Abweisung{"VieleAttributnamen", "dot",
                  [] {
                    std::string Text = "graph { A [";
                    for (int i = 0; i <= 1000; ++i) Text.append("a").append(std::to_string(i)).append("=1\n");
                    return Text + "] }";
                  }(),
                  "Zeile 1001: Mehr als 1000 verschiedene Attributnamen."},
        // The lines of cgraph's messages are the file's lines.
        Abweisung{"ZeileNachMehrzeiligerZeichenkette", "dot", "graph {\n A [label=\"x\ny\nz\"]\n A -> B\n}",
                  "Zeile 5: Fehlerhaftes DOT: Syntaxfehler bei „->“."},
        Abweisung{"ZeileNachZeilenmarke", "dot", "graph {\n# 100\n A -> B\n}",
                  "Zeile 3: Fehlerhaftes DOT: Syntaxfehler bei „->“."},
        Abweisung{"ZuGross", "dot", "graph {" + std::string(DotHoechstens, ' ') + "}",
                  "Die DOT-Datei ist größer als 4 MB."}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The calls follow one another on purpose. The first ones stop at different points, and what the
// reader keeps of a text or of the line count must not reach the next call; run separately, they
// would prove nothing.
TEST(DotLesen, NachEinemFehlerLiestDerNaechsteAufrufVonVorn) {
  // Ends in the middle of an edge, with the graph still open. What the message says does not
  // matter here, only that the text is refused.
  EXPECT_NE(Meldung("dot", "graph { A -- "), "kein Fehler");
  // Ends after a complete graph and inside a second one, so there is a finished graph as well as
  // an open one when the reader gives up.
  EXPECT_NE(Meldung("dot", "graph { A } graph { B"), "kein Fehler");
  // Refused because of a name of 60000 characters, before any graph has begun. The text behind it
  // must not be taken up by a later call.
  EXPECT_NE(Meldung("dot", std::string(60000, 'x') + " graph {"), "kein Fehler");
  // cgraph stopped at the 101st edge, with text left that it never read.
  EXPECT_EQ(Meldung("dot", DotKanten(101) + std::string(50000, ' ') + "graph { X }"),
            "Mehr als 100 Kanten, ein Graph hat höchstens 100 Kanten.");
  // After four refusals an ordinary file has to be read in full. The single node C was in none of
  // the earlier texts, so a rest of them would show in the list.
  EXPECT_EQ(KnotenZeilen(Lies("dot", "graph {\nC\n}")), std::vector<std::string>{"C"});
  EXPECT_EQ(Meldung("dot", "graph {\n\n\n-> }"), "Zeile 4: Fehlerhaftes DOT: Syntaxfehler bei „->“.");
}

// --- huge and hostile files end with a message ---

using GrossTest = test::Testordner;

// Like Meldung, but through Importieren and a path, so that opening the file and the limit on its
// size are part of what is tested.
[[nodiscard]] std::string ImportMeldung(const std::string& Pfad) {
  try {
    (void)Importieren(*FormatMitWort("graphml"), Pfad);
  } catch (const Fehler& F) {
    return Fehlertext(F, Anzeige::Meldung);
  }
  return "kein Fehler";
}

TEST_F(GrossTest, GraphMLBisZurGrenze) {
  // One megabyte below the limit leaves room for the header and the tags around the long part; the
  // whole file has to stay below GraphMLHoechstens, or its size would be refused first.
  constexpr std::size_t Groesse = GraphMLHoechstens - test::MB;
  const std::string Block = std::string(1024, ' ');
  // Seven megabytes of comment, then a graph: read through to its end.
  {
    // The braces around the stream end its life before the file is read: its destructor writes out
    // what is still buffered. Without them Importieren could see a file that is cut off.
    std::ofstream Aus(Ordner / "kommentar.graphml", std::ios::binary);
    Aus << Kopf << "<!--";
    test::Wiederhole(Aus, Block, Groesse / Block.size());
    Aus << "-->" << "<graph>" << Knoten(2) << Kanten(1) << "</graph></graphml>";
  }
  const TGraph G = Importieren(*FormatMitWort("graphml"), (Ordner / "kommentar.graphml").string());
  EXPECT_EQ(KantenZeilen(G), std::vector<std::string>{"AB,1"});
  EXPECT_TRUE(test::OeffnetWieder(G));
  // A label of seven megabytes.
  {
    std::ofstream Aus(Ordner / "label.graphml", std::ios::binary);
    Aus << Kopf << "<key id=\"l\" for=\"node\" attr.name=\"label\"/><graph>\n<node id=\"n0\"><data key=\"l\">";
    test::Wiederhole(Aus, "x", Groesse);
    Aus << "</data></node></graph></graphml>";
  }
  // The message quotes the first 40 characters and an ellipsis instead of the seven megabytes, so
  // an error text stays readable however long the label is.
  EXPECT_EQ(ImportMeldung((Ordner / "label.graphml").string()),
            "Zeile 4: Knoten „n0“ mit label „" + std::string(40, 'x') +
                "…“: kein Name ist genau ein Zeichen aus Windows-1252.");
  // Seven megabytes of nodes: the second one is refused.
  {
    std::ofstream Aus(Ordner / "knoten.graphml", std::ios::binary);
    Aus << Kopf << "<graph>\n";
    // A line with its node and line end is 15 characters long, hence the division. The nodes share
    // the id A.
    test::Wiederhole(Aus, "<node id=\"A\"/>\n", Groesse / 15);
  }
  EXPECT_EQ(ImportMeldung((Ordner / "knoten.graphml").string()), "Zeile 5: Die Knoten-id „A“ kommt zweimal vor.");
  // Beyond the limit nothing is parsed: fifty megabytes are refused as
  // one byte more than the limit is.
  for (const std::size_t Bytes : {GraphMLHoechstens + 1, 50 * test::MB}) {
    {
      std::ofstream Aus(Ordner / "riesig.graphml", std::ios::binary);
      Aus << Kopf << "<graph>";
      // The tag <graph> takes 7 characters and a node without a line end 14. What the division
      // leaves over is filled with blanks in the next line, so the file gets exactly Bytes bytes,
      // even in the case of one byte above the limit.
      test::Wiederhole(Aus, "<node id=\"A\"/>", (Bytes - Kopf.size() - 7) / 14);
      test::Wiederhole(Aus, " ", (Bytes - Kopf.size() - 7) % 14);
    }
    // Guards the arithmetic above: if Kopf or the tags change without the 7 and the 14, this
    // fails, instead of the test quietly missing the limit.
    EXPECT_EQ(test::fs::file_size(Ordner / "riesig.graphml"), Bytes);
    // The file repeats an id and is never closed. That the message speaks of the size and not of
    // these faults shows that the size is checked first.
    EXPECT_EQ(ImportMeldung((Ordner / "riesig.graphml").string()), "Die GraphML-Datei ist größer als 8 MB.");
  }
}

/// A stream of a GraphML file that never ends: the graph's start, then as
/// many elements as are asked for. Counts what was read of it.
class EndloserStrom : public std::streambuf {
 public:
  explicit EndloserStrom(std::string Anfang, std::string Danach)
      : Anfang_(std::move(Anfang)), Danach_(std::move(Danach)) {
    // The read area points into the member Anfang_, not into the parameter, which has been moved
    // from and may be empty. For the same reason the strings must not change while the stream is
    // in use.
    setg(Anfang_.data(), Anfang_.data(), Anfang_.data() + Anfang_.size());
  }
  // The bytes of the read areas that are used up, plus the distance covered in the current one.
  // What the reader has fetched counts, whether or not it has already parsed it.
  [[nodiscard]] std::size_t Gelesen() const { return Gelesen_ + static_cast<std::size_t>(gptr() - eback()); }

 protected:
  // Called by the stream when the current area is used up. It never reports an end of file, so a
  // reader that does not stop by itself would run on without end.
  int_type underflow() override {
    // Has to come before setg, which replaces the pointers: the area just finished is added in
    // full, first Anfang_, later one Danach_ per call.
    Gelesen_ += static_cast<std::size_t>(egptr() - eback());
    // Sets the area back to the beginning of Danach_, so the same element comes again without
    // further memory. Danach_ must not be empty, as an area without characters would make no
    // progress.
    setg(Danach_.data(), Danach_.data(), Danach_.data() + Danach_.size());
    // underflow has to return the next character without taking it. to_int_type keeps a byte such
    // as FF from looking like the end-of-file value.
    return traits_type::to_int_type(Danach_[0]);
  }

 private:
  std::string Anfang_;
  std::string Danach_;
  // Counts only the areas that are finished; the position in the current one is added in
  // Gelesen().
  std::size_t Gelesen_ = 0;
};

TEST(GraphMLStrom, WeistAmErstenElementUeberDenGrenzenAb) {
  struct Fall {
    std::string Anfang;
    std::string Danach;
    std::string Meldung;
  };
  const std::vector<Fall> Faelle{
      {GraphML(Knoten(2)).substr(0, GraphML(Knoten(2)).find("</graph>")), "<edge source=\"A\" target=\"B\"/>\n",
       "Zeile 107: Mehr als 100 Kanten, ein Graph hat höchstens 100 Kanten."},
      {Kopf + "<graph>\n" + Knoten(10), "<node id=\"K\"/>\n", "Zeile 14: Mehr als 10 Knoten, ein Graph hat höchstens 10 Knoten."},
      {Kopf + "<graph>\n", "<desc/>\n<!-- " + std::string(1000, '-').replace(0, 1000, std::string(1000, 'x')) + " -->\n",
       "Die GraphML-Datei ist größer als 8 MB."},
  };
  for (const Fall& F : Faelle) {
    // Declared before the stream that points to it, and therefore destroyed after it.
    EndloserStrom Puffer(F.Anfang, F.Danach);
    std::istream Ein(&Puffer);
    try {
      (void)GraphMLLesen(Ein);
      // ADD_FAILURE notes the failure and goes on, whereas FAIL would leave the test and skip the
      // remaining cases.
      ADD_FAILURE() << "kein Fehler";
    } catch (const Fehler& E) {
      // Besides the message, the amount read is checked. A refusal because of an element has to
      // come within the first megabyte, and one because of the size at most a megabyte beyond the
      // limit, which leaves room for reading in blocks.
      EXPECT_EQ(Fehlertext(E, Anzeige::Meldung), F.Meldung);
    }
    // The reader stops where it refuses: it does not read on to an end.
    EXPECT_LE(Puffer.Gelesen(), F.Meldung.find("MB") != std::string::npos ? GraphMLHoechstens + test::MB : test::MB);
  }
}

TEST_F(GrossTest, VerschachtelteUndOffeneElemente) {
  {
    std::ofstream Aus(Ordner / "tief.graphml", std::ios::binary);
    Aus << Kopf << "<graph>";
    test::Wiederhole(Aus, "<node id=\"A\"><graph>", 100000);
  }
  EXPECT_EQ(ImportMeldung((Ordner / "tief.graphml").string()),
            "Zeile 3: Verschachtelte Graphen (<graph> in <node>) kann Graphen nicht darstellen.");
  {
    std::ofstream Aus(Ordner / "tief2.graphml", std::ios::binary);
    Aus << Kopf << "<graph>\n<node id=\"A\"><desc>\n";
    test::Wiederhole(Aus, "<a>", 100000);
  }
  EXPECT_EQ(ImportMeldung((Ordner / "tief2.graphml").string()),
            "Zeile 5: Die Elemente sind tiefer als 64 Ebenen verschachtelt.");
  {
    std::ofstream Aus(Ordner / "offen.graphml", std::ios::binary);
    Aus << Kopf << "<graph>\n<node id=\"A\">\n<desc>";
    // Together with the four elements around them, 40 make 44 levels, below the limit of 64. So
    // the depth is accepted, and the file fails because it ends too early.
    test::Wiederhole(Aus, "<a>", 40);
  }
  // The element named is an <a>, opened last, and not <desc> or <graphml>, which are open too.
  EXPECT_EQ(ImportMeldung((Ordner / "offen.graphml").string()),
            "Zeile 5: Die Datei endet, bevor das Element <a> aus Zeile 5 geschlossen ist.");
}

}  // namespace
}  // namespace graphen
