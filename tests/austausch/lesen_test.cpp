// The GraphML and DOT readers: files other programs write, and every
// refusal with its message.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "austausch/formate.h"
#include "graph/fehler.h"
#include "graph/listen.h"
#include "tests/testdateien.h"

namespace graphen {
namespace {

[[nodiscard]] TGraph Lies(const char* Wort, const std::string& Text) {
  std::istringstream Ein(Text);
  return FormatMitWort(Wort)->Lesen(Ein);
}

[[nodiscard]] std::string Meldung(const char* Wort, const std::string& Text) {
  try {
    (void)Lies(Wort, Text);
  } catch (const Fehler& F) {
    return Fehlertext(F, Anzeige::Meldung);
  }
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

[[nodiscard]] std::string Kanten(int m) {
  std::string Text;
  for (int k = 0; k < m; ++k) Text += "<edge source=\"A\" target=\"B\"/>\n";
  return Text;
}

[[nodiscard]] std::string DotKanten(int m) {
  std::string Text = "graph {\n";
  for (int k = 0; k < m; ++k) Text += "A -- B;\n";
  return Text + "}\n";
}

// --- files as networkx, yEd and Graphviz write them ---

struct Fremd {
  const char* Name;
  friend void PrintTo(const Fremd& F, std::ostream* os) { *os << F.Name; }
  const char* Wort;
  std::string Text;
  std::vector<std::string> KnotenZeilen;
  std::vector<std::string> KantenZeilen;
};

class FremdeDatei : public testing::TestWithParam<Fremd> {};

TEST_P(FremdeDatei, GibtDieListen) {
  const Fremd& F = GetParam();
  const TGraph G = Lies(F.Wort, F.Text);
  EXPECT_EQ(KnotenZeilen(G), F.KnotenZeilen);
  EXPECT_EQ(KantenZeilen(G), F.KantenZeilen);
}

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
  <data key="d7"/>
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
        Fremd{"OhneNamensraumUndOhneEdgedefault", "graphml",
              "<graphml><graph><node id=\"x\"/><edge source=\"x\" target=\"x\"/></graph></graphml>", {"x"}, {"xx,1"}},
        Fremd{"LeererGraph", "graphml", GraphML(""), {}, {}},
        Fremd{"DotVonNetworkx", "dot",
              "strict graph  {\nA;\nB;\nA -- B  [key=0, weight=3];\nB -- B  [key=0, weight=\"-2\"];\n}\n", {"A", "B"},
              {"AB,3", "BB,-2"}},
        Fremd{"DotVonGraphvizCanon", "dot",
              "graph {\n\tnode [label=\"\\N\"];\n\tn1\t[label=A];\n\tn1 -- n1\t[label=4,\n\t\tweight=4];\n"
              "\tn2\t[label=\"\\\\\"];\n\tn1 -- n2\t[label=1,\n\t\tweight=1];\n}\n",
              {"A", "\\"}, {"AA,4", "A\\,1"}},
        Fremd{"DotKantenInSchreibfolgeKnotenInErscheinungsfolge", "dot",
              "graph G {\n  // comment\n  C -- A; B -- C [weight=2]; A -- B -- C; subgraph s { D } \n}\n",
              {"C", "A", "B", "D"}, {"CA,1", "BC,2", "AB,1", "BC,1"}},
        Fremd{"DotUtf8UndLatin1", "dot", "graph { \xC3\x84 -- \"\xE2\x82\xAC\" }", {"\xC4", "\x80"}, {"\xC4\x80,1"}},
        Fremd{"DotLatin1", "dot", "graph { charset=latin1; \xC4 -- \xDF }", {"\xC4", "\xDF"}, {"\xC4\xDF,1"}},
        Fremd{"DotLeer", "dot", "graph {}", {}, {}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// --- refusals ---

struct Abweisung {
  const char* Name;
  friend void PrintTo(const Abweisung& A, std::ostream* os) { *os << A.Name; }
  const char* Wort;
  std::string Text;
  std::string Meldung;
};

class Abgewiesen : public testing::TestWithParam<Abweisung> {};

TEST_P(Abgewiesen, MitMeldung) { EXPECT_EQ(Meldung(GetParam().Wort, GetParam().Text), GetParam().Meldung); }

INSTANTIATE_TEST_SUITE_P(
    GraphML, Abgewiesen,
    testing::Values(
        Abweisung{"Leer", "graphml", "", "Zeile 1: Die Datei enthält kein XML-Element."},
        Abweisung{"KeinXml", "graphml", "2\r\nA\r\nB\r\n", "Zeile 1: Kein wohlgeformtes XML (Start tag expected.)"},
        Abweisung{"FalschGeschlossen", "graphml", Kopf + "<graph>\n<node id=\"A\">\n</graph>",
                  "Zeile 5: Kein wohlgeformtes XML (Opening and ending tag mismatch.)"},
        Abweisung{"NichtGeschlossen", "graphml", Kopf + "<graph>\n<node id=\"A\">\n<data key=\"x\">",
                  "Zeile 5: Die Datei endet, bevor das Element <data> aus Zeile 5 geschlossen ist."},
        Abweisung{"KeinGraphML", "graphml", "<svg/>", "Zeile 1: Keine GraphML-Datei: das äußerste Element ist <svg>, nicht <graphml>."},
        Abweisung{"OhneGraph", "graphml", Kopf + "</graphml>", "Die GraphML-Datei enthält keinen <graph>."},
        Abweisung{"ZweiGraphen", "graphml", Kopf + "<graph/>\n<graph/></graphml>",
                  "Zeile 4: Die Datei enthält mehr als einen Graphen."},
        Abweisung{"Verschachtelt", "graphml", GraphML("<node id=\"A\">\n<graph/></node>\n"),
                  "Zeile 6: Verschachtelte Graphen (<graph> in <node>) kann Graphen nicht darstellen."},
        Abweisung{"Hyperkante", "graphml", GraphML(Knoten(2) + "<hyperedge/>\n"),
                  "Zeile 7: Hyperkanten (<hyperedge>) kann Graphen nicht darstellen."},
        Abweisung{"Gerichtet", "graphml", GraphML(Knoten(2) + Kanten(1), "<graph edgedefault=\"directed\">"),
                  "Zeile 7: Die Kante von „A“ nach „B“ ist gerichtet; Graphen nimmt nur ungerichtete Graphen."},
        Abweisung{"GerichteteKante", "graphml", GraphML(Knoten(2) + "<edge source=\"A\" target=\"B\" directed=\"true\"/>"),
                  "Zeile 7: Die Kante von „A“ nach „B“ ist gerichtet; Graphen nimmt nur ungerichtete Graphen."},
        Abweisung{"YEdMitPfeil", "graphml",
                  GraphML(Knoten(2) + "<edge source=\"A\" target=\"B\"><data key=\"g\"><y:PolyLineEdge "
                                      "xmlns:y=\"http://www.yworks.com/xml/graphml\"><y:Arrows source=\"none\" "
                                      "target=\"standard\"/></y:PolyLineEdge></data></edge>\n",
                          "<graph edgedefault=\"directed\">"),
                  "Zeile 7: Die Kante von „A“ nach „B“ ist gerichtet; Graphen nimmt nur ungerichtete Graphen."},
        Abweisung{"NameLaengerAlsEinZeichen", "graphml", GraphML("<node id=\"AB\"/>"),
                  "Zeile 5: Knoten „AB“: kein Name ist genau ein Zeichen aus Windows-1252."},
        Abweisung{"NameNichtInWindows1252", "graphml", GraphML("<node id=\"\xCE\xA9\"/>"),
                  "Zeile 5: Knoten „\xCE\xA9“: kein Name ist genau ein Zeichen aus Windows-1252."},
        Abweisung{"LabelZuLang", "graphml",
                  Kopf + "<key id=\"l\" for=\"node\" attr.name=\"label\"/><graph>\n<node id=\"n0\"><data "
                         "key=\"l\">Start</data></node>\n</graph></graphml>",
                  "Zeile 4: Knoten „n0“ mit label „Start“: kein Name ist genau ein Zeichen aus Windows-1252."},
        Abweisung{"GewichtKeineZahl", "graphml",
                  GraphML(Knoten(2) + "<edge source=\"A\" target=\"B\"><data key=\"d0\">3.5</data></edge>"),
                  "Zeile 7: Das Gewicht „3.5“ der Kante von „A“ nach „B“ ist keine ganze Zahl mit 32 Bit."},
        Abweisung{"GewichtZuGross", "graphml",
                  GraphML(Knoten(2) + "<edge source=\"A\" target=\"B\"><data key=\"d0\">2147483648</data></edge>"),
                  "Zeile 7: Das Gewicht „2147483648“ der Kante von „A“ nach „B“ ist keine ganze Zahl mit 32 Bit."},
        Abweisung{"GewichtZuKlein", "graphml",
                  GraphML(Knoten(2) + "<edge source=\"A\" target=\"B\"><data key=\"d0\">-2147483649</data></edge>"),
                  "Zeile 7: Das Gewicht „-2147483649“ der Kante von „A“ nach „B“ ist keine ganze Zahl mit 32 Bit."},
        Abweisung{"ElfKnoten", "graphml", GraphML(Knoten(11)),
                  "Zeile 15: Mehr als 10 Knoten, ein Graph hat höchstens 10 Knoten."},
        Abweisung{"HundertEinsKanten", "graphml", GraphML(Knoten(2) + Kanten(101)),
                  "Zeile 107: Mehr als 100 Kanten, ein Graph hat höchstens 100 Kanten."},
        Abweisung{"KanteZuUnbekanntemKnoten", "graphml", GraphML(Knoten(1) + "<edge source=\"A\" target=\"Q\"/>"),
                  "Zeile 6: Die Kante nennt als target „Q“, das ist kein <node>."},
        Abweisung{"DoppelteId", "graphml", GraphML(Knoten(1) + Knoten(1)),
                  "Zeile 6: Die Knoten-id „A“ kommt zweimal vor."},
        Abweisung{"KnotenOhneId", "graphml", GraphML("<node/>"), "Zeile 5: Ein <node> ohne id."},
        Abweisung{"Entitaetenbombe", "graphml",
                  "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml [\n<!ENTITY a \"aaaaaaaaaaaaaaaaaaaa\">\n"
                  "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
                  "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n]>\n<graphml><graph><node id=\"&d;\"/></graph></graphml>",
                  "Zeile 8: Kein wohlgeformtes XML (Entity expands to more characters than the entity expansion limit.)"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    Dot, Abgewiesen,
    testing::Values(
        Abweisung{"Leer", "dot", "", "Die DOT-Datei enthält keinen Graphen."},
        Abweisung{"Syntaxfehler", "dot", "graph {\n  A -- B\n  A -> B\n}\n",
                  "Zeile 3: Fehlerhaftes DOT (Graphviz meldet: syntax error in line 3 near '->')"},
        Abweisung{"NichtGeschlossen", "dot", "graph {\n  A -- B\n", "Zeile 3: Fehlerhaftes DOT (Graphviz meldet: syntax error in line 3)"},
        Abweisung{"RestNachDemGraphen", "dot", "graph { A }\nB\n",
                  "Zeile 2: Fehlerhaftes DOT (Graphviz meldet: syntax error in line 2 near 'B')"},
        Abweisung{"ZweiGraphen", "dot", "graph { A }\ngraph { B }\n", "Die DOT-Datei enthält mehr als einen Graphen."},
        Abweisung{"Gerichtet", "dot", "digraph { A -> B }",
                  "Der Graph ist gerichtet (digraph); Graphen nimmt nur ungerichtete Graphen."},
        Abweisung{"NameLaengerAlsEinZeichen", "dot", "graph { AB }",
                  "Knoten „AB“: kein Name ist genau ein Zeichen aus Windows-1252."},
        Abweisung{"NameNichtInWindows1252", "dot", "graph { \"\xCE\xA9\" [label=\"xy\"] }",
                  "Knoten „\xCE\xA9“ mit label „xy“: kein Name ist genau ein Zeichen aus Windows-1252."},
        Abweisung{"GewichtKeineZahl", "dot", "graph { A -- B [weight=zwei] }",
                  "Das Gewicht „zwei“ der Kante „A“ -- „B“ ist keine ganze Zahl mit 32 Bit."},
        Abweisung{"GewichtZuGross", "dot", "graph { A -- B [weight=4294967296] }",
                  "Das Gewicht „4294967296“ der Kante „A“ -- „B“ ist keine ganze Zahl mit 32 Bit."},
        Abweisung{"ElfKnoten", "dot", "graph { A B C D E F G H I J K }",
                  "Mehr als 10 Knoten, ein Graph hat höchstens 10 Knoten."},
        Abweisung{"HundertEinsKanten", "dot", DotKanten(101), "Mehr als 100 Kanten, ein Graph hat höchstens 100 Kanten."},
        Abweisung{"NulZeichen", "dot", std::string("graph {\nA\n\0 }", 13), "Zeile 3: Die DOT-Datei enthält ein NUL-Zeichen."},
        Abweisung{"TiefVerschachtelt", "dot", "graph {" + std::string(100000, '{') + "A",
                  "Zeile 1: Fehlerhaftes DOT (Graphviz meldet: memory exhausted in line 1 near '{')"},
        Abweisung{"ZuGross", "dot", "graph {" + std::string(DotHoechstens, ' ') + "}",
                  "Die DOT-Datei ist größer als 4 MB."}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(DotLesen, NachEinemFehlerLiestDerNaechsteAufrufVonVorn) {
  EXPECT_NE(Meldung("dot", "graph { A -- "), "kein Fehler");
  EXPECT_NE(Meldung("dot", "graph { A } graph { B"), "kein Fehler");
  EXPECT_EQ(KnotenZeilen(Lies("dot", "graph {\nC\n}")), std::vector<std::string>{"C"});
  EXPECT_EQ(Meldung("dot", "graph {\n\n\n-> }"), "Zeile 4: Fehlerhaftes DOT (Graphviz meldet: syntax error in line 4 near '->')");
}

// --- huge and hostile files end with a message ---

using GrossTest = test::Testordner;

[[nodiscard]] std::string ImportMeldung(const std::string& Pfad) {
  try {
    (void)Importieren(*FormatMitWort("graphml"), Pfad);
  } catch (const Fehler& F) {
    return Fehlertext(F, Anzeige::Meldung);
  }
  return "kein Fehler";
}

TEST_F(GrossTest, FuenfzigMegabyteGraphML) {
  constexpr std::size_t Groesse = 50 * test::MB;
  const std::string Block = std::string(1024, ' ');
  // Fifty megabytes of comment, then a graph: read through to its end.
  {
    std::ofstream Aus(Ordner / "kommentar.graphml", std::ios::binary);
    Aus << Kopf << "<!--";
    test::Wiederhole(Aus, Block, Groesse / Block.size());
    Aus << "-->" << "<graph>" << Knoten(2) << Kanten(1) << "</graph></graphml>";
  }
  const TGraph G = Importieren(*FormatMitWort("graphml"), (Ordner / "kommentar.graphml").string());
  EXPECT_EQ(KantenZeilen(G), std::vector<std::string>{"AB,1"});
  // A fifty-megabyte label.
  {
    std::ofstream Aus(Ordner / "label.graphml", std::ios::binary);
    Aus << Kopf << "<key id=\"l\" for=\"node\" attr.name=\"label\"/><graph>\n<node id=\"n0\"><data key=\"l\">";
    test::Wiederhole(Aus, "x", Groesse);
    Aus << "</data></node></graph></graphml>";
  }
  EXPECT_EQ(ImportMeldung((Ordner / "label.graphml").string()),
            "Zeile 4: Knoten „n0“ mit label „" + std::string(40, 'x') +
                "…“: kein Name ist genau ein Zeichen aus Windows-1252.");
  // Fifty megabytes of nodes.
  {
    std::ofstream Aus(Ordner / "knoten.graphml", std::ios::binary);
    Aus << Kopf << "<graph>\n";
    test::Wiederhole(Aus, "<node id=\"A\"/>\n", Groesse / 15);
  }
  EXPECT_EQ(ImportMeldung((Ordner / "knoten.graphml").string()), "Zeile 5: Die Knoten-id „A“ kommt zweimal vor.");
  // Beyond the limit nothing is parsed.
  {
    std::ofstream Aus(Ordner / "riesig.graphml", std::ios::binary);
    Aus << Kopf;
    test::Wiederhole(Aus, Block, GraphMLHoechstens / Block.size() + 1);
  }
  EXPECT_EQ(ImportMeldung((Ordner / "riesig.graphml").string()), "Die GraphML-Datei ist größer als 64 MB.");
}

TEST_F(GrossTest, VerschachtelteUndOffeneElemente) {
  {
    std::ofstream Aus(Ordner / "tief.graphml", std::ios::binary);
    Aus << Kopf << "<graph>";
    test::Wiederhole(Aus, "<node id=\"A\"><graph>", test::Million);
  }
  EXPECT_EQ(ImportMeldung((Ordner / "tief.graphml").string()),
            "Zeile 3: Verschachtelte Graphen (<graph> in <node>) kann Graphen nicht darstellen.");
  {
    std::ofstream Aus(Ordner / "tief2.graphml", std::ios::binary);
    Aus << Kopf << "<graph>\n<node id=\"A\"><data key=\"x\">\n";
    test::Wiederhole(Aus, "<a>", test::Million);
  }
  EXPECT_EQ(ImportMeldung((Ordner / "tief2.graphml").string()),
            "Zeile 5: Die Elemente sind tiefer als 64 Ebenen verschachtelt.");
  {
    std::ofstream Aus(Ordner / "offen.graphml", std::ios::binary);
    Aus << Kopf << "<graph>\n<node id=\"A\">\n<data key=\"x\">";
    test::Wiederhole(Aus, "<a>", 40);
  }
  EXPECT_EQ(ImportMeldung((Ordner / "offen.graphml").string()),
            "Zeile 5: Die Datei endet, bevor das Element <a> aus Zeile 5 geschlossen ist.");
}

}  // namespace
}  // namespace graphen
