// graphen-cli export and import, run as a user runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "austausch/formate.h"
#include "graph/listen.h"
#include "tests/cli/starte.h"

namespace graphen {
namespace {

using test::Lauf;
using test::Starte;

// The example graph as graph file text, with CR LF line ends. It serves as input and also as the
// exact bytes expected back from an import.
const std::string Beispiel = BeispielGraph().DateiText();

class CliAustausch : public test::Testordner {
 protected:
  // The stream is a temporary that is closed at the end of its statement, so the file is complete
  // before its path goes to the program. Binary mode keeps the line ends as they stand in Inhalt.
  std::string Datei(const std::string& Name, const std::string& Inhalt) const {
    const auto Pfad = Ordner / Name;
    std::ofstream(Pfad, std::ios::binary) << Inhalt;
    return Pfad.string();
  }
};

TEST_F(CliAustausch, ExportAusDateiUndVonDerStandardeingabe) {
  const std::string Pfad = Datei("g.txt", Beispiel);
  for (const TFormat& F : Formate()) {
    // The expected text comes from the library's own writer with the circle places, so the program
    // has to put the nodes on the circle as well.
    const std::string Erwartet = F.Schreiben(BeispielGraph(), KreisOrte(BeispielGraph()));
    // Three ways to name the input, a path, no argument at all, and "-" for standard input, must
    // give the same bytes.
    for (const Lauf& L : {Starte({"export", std::string(F.Wort), Pfad}), Starte({"export", std::string(F.Wort)}, Beispiel),
                          Starte({"export", std::string(F.Wort), "-"}, Beispiel)}) {
      EXPECT_EQ(L.Code, 0) << F.Wort << L.Fehler;
      EXPECT_EQ(L.Aus, Erwartet) << F.Wort;
      EXPECT_EQ(L.Fehler, "");
    }
  }
  // The two lines are 8 and 16 characters long with their line ends, hence 24.
  EXPECT_EQ(Starte({"export", "dot"}, Beispiel).Aus.substr(0, 24), "graph {\n  layout=neato;\n");
}

TEST_F(CliAustausch, ImportSchreibtDieGraphdatei) {
  const std::string GraphML = Starte({"export", "graphml"}, Beispiel).Aus;
  const Lauf AusDatei = Starte({"import", "graphml", Datei("x.graphml", GraphML)});
  EXPECT_EQ(AusDatei.Code, 0) << AusDatei.Fehler;
  // Export followed by import must give back the graph file byte for byte.
  EXPECT_EQ(AusDatei.Aus, Beispiel);
  const Lauf Dot = Starte({"import", "dot"}, "graph { A -- B [weight=4]; B -- C }");
  EXPECT_EQ(Dot.Code, 0);
  // B -- C has no weight in the DOT text and gets 1.
  EXPECT_EQ(Dot.Aus, "3\r\nA\r\nB\r\nC\r\n---------------------\r\n2\r\nAB,4\r\nBC,1\r\n");
  // What an import writes, graphen-cli opens as a graph file again.
  for (const Lauf* L : {&AusDatei, &Dot}) {
    const Lauf Offen = Starte({"export", "csv"}, L->Aus);
    EXPECT_EQ(Offen.Code, 0) << Offen.Fehler;
  }
}

struct Fehlaufruf {
  // In the cases below, Code is 1 where the input or the graph is refused and 2 where the call
  // itself is wrong.
  const char* Name;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
  // object's bytes.
  friend void PrintTo(const Fehlaufruf& F, std::ostream* os) { *os << F.Name; }
  std::vector<std::string> Argumente;
  std::string Eingabe;
  int Code;
  std::string Fehler;  // the start of standard error
};

class CliAustauschFehler : public testing::TestWithParam<Fehlaufruf> {};

TEST_P(CliAustauschFehler, MeldetUndEndetMitCode) {
  const Lauf L = Starte(GetParam().Argumente, GetParam().Eingabe);
  EXPECT_EQ(L.Code, GetParam().Code);
  // A failing call must leave standard output empty, so that a redirected file does not receive
  // part of a graph.
  EXPECT_EQ(L.Aus, "");
  // The expected text may be a mere beginning. Taking substr from 0 also copes with a shorter
  // output, which then differs and is printed.
  EXPECT_EQ(L.Fehler.substr(0, GetParam().Fehler.size()), GetParam().Fehler) << L.Fehler;
  if (GetParam().Code == 2) {
    EXPECT_NE(L.Fehler.find("Aufruf: graphen-cli export FORMAT [DATEI]"), std::string::npos);
  } else {
    // The lines given, or one line that begins as given; nothing more.
    const auto Zeilen = [](const std::string& T) { return std::count(T.begin(), T.end(), '\n'); };
    // The text for the missing file has two line ends, so exactly two lines are allowed. A
    // beginning without a line end counts 0 and is raised to 1. The type is spelled out because
    // std::max needs both arguments to have the type that std::count returns.
    EXPECT_EQ(Zeilen(L.Fehler), std::max<std::ptrdiff_t>(1, Zeilen(GetParam().Fehler))) << L.Fehler;
    EXPECT_TRUE(L.Fehler.ends_with('\n')) << L.Fehler;
  }
}

// Name becomes part of the test's name, so it has to be unique here and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Faelle, CliAustauschFehler,
    testing::Values(
        Fehlaufruf{"ImportFehlerhaftesXml", {"import", "graphml"}, "<graphml><graph>\n</x>", 1,
                   "Zeile 2: Kein wohlgeformtes XML in Spalte 4: Das End-Tag passt nicht zum offenen Element <graph> "
                   "aus Zeile 1.\n"},
        // A weight that the graph file cannot hold: nothing is written.
        Fehlaufruf{"ImportGewichtMitElfZeichen", {"import", "graphml"},
                   "<graphml><key id=\"w\" attr.name=\"weight\"/><graph><node id=\"A\"/><edge source=\"A\" "
                   "target=\"A\"><data key=\"w\">-2147483648</data></edge></graph></graphml>",
                   1, "Zeile 1: Das Gewicht „-2147483648“ der Kante von „A“ nach „A“ hat mehr als 10 Zeichen"},
        Fehlaufruf{"ImportKnotenStrgZ", {"import", "dot"}, "graph { \"\x1A\" -- A }", 1,
                   "Zeile 1: Das Zeichen des Knotens „␚“ ist ein Steuerzeichen (Code 26)"},
        Fehlaufruf{"ImportGerichtet", {"import", "dot"}, "digraph { A -> B }", 1,
                   "Der Graph ist gerichtet (digraph); Graphen nimmt nur ungerichtete Graphen.\n"},
        Fehlaufruf{"ImportFehlendeDatei", {"import", "dot", "/tmp/graphen-gibt-es-nicht.dot"}, "", 1,
                   "File not found.\nDie Datei »/tmp/graphen-gibt-es-nicht.dot« gibt es nicht.\n"},
        // Opened as a graph file is: a missing folder is named so.
        Fehlaufruf{"ImportFehlenderOrdner", {"import", "dot", "/nicht/da.dot"}, "", 1,
                   "Invalid filename.\nDie Datei »/nicht/da.dot« lässt sich nicht lesen: Der Ordner existiert nicht.\n"},
        Fehlaufruf{"ExportFehlerhafteGraphdatei", {"export", "csv"}, "2\nA\n", 1,
                   "Zeile 3: Die Datei endet vor Knoten 2 von 2.\n"},
        Fehlaufruf{"ExportSteuerzeichen", {"export", "graphml"}, "1\n\x01\n-\n0\n", 1,
                   "Knoten 1 enthält ein Steuerzeichen (Code 1), das GraphML nicht aufnehmen kann.\n"},
        Fehlaufruf{"OhneFormat", {"export"}, "", 2, "graphen-cli: export: Format fehlt\n"},
        Fehlaufruf{"UnbekanntesFormat", {"export", "png"}, "", 2,
                   "graphen-cli: export: unbekanntes Format 'png' (graphml, dot, csv, tikz)\n"},
        Fehlaufruf{"CsvLiestNicht", {"import", "csv"}, "", 2,
                   "graphen-cli: import: unbekanntes Format 'csv' (graphml, dot)\n"},
        Fehlaufruf{"ZuVieleArgumente", {"import", "dot", "a", "b"}, "", 2, "graphen-cli: zu viele Argumente\n"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(CliAustauschHilfe, NenntDieBefehleUndFormate) {
  const Lauf L = Starte({"--help"});
  EXPECT_EQ(L.Code, 0);
  // The match covers spacing and line breaks, and the two lists differ on purpose: csv and tikz
  // are named for export alone.
  EXPECT_NE(L.Aus.find("  export FORMAT      schreibt den Graphen aus DATEI als FORMAT:\n"
                       "                     graphml, dot, csv, tikz\n"
                       "  import FORMAT      liest DATEI als FORMAT (graphml, dot)\n"),
            std::string::npos);
}

}  // namespace
}  // namespace graphen
