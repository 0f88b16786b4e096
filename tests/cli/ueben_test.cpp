// graphen-cli ueben: the hand-worked moves of tests/cli/ueben/faelle.txt,
// the wrong calls, and standard input of any bytes and any length.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "graph/listen.h"
#include "tests/cli/starte.h"
#include "tests/testdateien.h"
#include "verfahren/katalog.h"

namespace graphen::test {
namespace {

// D and E have degree 3, the others an even degree, so an Euler walk exists but no Euler circuit.
// The last test on endless input depends on this.
const TGraph Haus =
    GraphAusZeilen({"A", "B", "C", "D", "E"}, {"AB,1", "AC,1", "BC,1", "BD,1", "CD,1", "CE,1", "DE,1", "BE,1"});

/// One case of the file: the words after "ueben", the graph, the input
/// and the lines expected.
struct Fall {
  // FaelleLesen turns it into a valid test name, as it becomes the suffix of the generated test.
  std::string Name;
  friend void PrintTo(const Fall& F, std::ostream* os) { *os << F.Name; }
  std::vector<std::string> Woerter;
  TGraph Graph;
  std::string Eingabe;
  std::string Erwartet;
};

// Splits at any run of white space. A blank text gives an empty list, so callers that take front()
// need at least one word.
std::vector<std::string> Woerter(const std::string& Zeile) {
  std::istringstream Text(Zeile);
  std::vector<std::string> Liste;
  for (std::string Wort; Text >> Wort;) Liste.push_back(Wort);
  return Liste;
}

// Reads the cases line by line, choosing by prefix; lines with no known prefix are ignored. A line
// "== " opens a case and the lines after it fill the last one, so it has to come first. If the
// file cannot be opened the list is empty, and the coverage test below then fails.
std::vector<Fall> FaelleLesen() {
  std::ifstream Datei(GRAPHEN_UEBEN_FAELLE, std::ios::binary);
  std::vector<Fall> Faelle;
  // Kept outside the loop because a graph needs both lists: "knoten:" only stores its words, and
  // "kanten:" builds the graph from them, so the nodes must be given first.
  std::vector<std::string> Knoten, Kanten;
  for (std::string Zeile; std::getline(Datei, Zeile);) {
    const auto Nach = [&Zeile](std::string_view Kopf) { return Zeile.substr(Kopf.size()); };
    if (Zeile.starts_with("== ")) {
      Faelle.push_back({});
      Faelle.back().Name = Nach("== ");
    } else if (Zeile.starts_with("befehl:")) {
      Faelle.back().Woerter = Woerter(Nach("befehl:"));
    } else if (Zeile.starts_with("graph:")) {
      // Only the word "haus" selects that graph; any other word gives the example graph.
      Faelle.back().Graph = Woerter(Nach("graph:")).front() == "haus" ? Haus : BeispielGraph();
    } else if (Zeile.starts_with("knoten:")) {
      Knoten = Woerter(Nach("knoten:"));
    } else if (Zeile.starts_with("kanten:")) {
      Kanten = Woerter(Nach("kanten:"));
      Faelle.back().Graph = GraphAusZeilen(Knoten, Kanten);
    } else if (Zeile.starts_with(">")) {
      // Drops the ">" and the blank after it, so "> B" becomes the input line "B". A lone ">" has
      // length 1, where substr(2) would throw; the minimum makes it an empty input line.
      Faelle.back().Eingabe += Zeile.substr(std::min<std::size_t>(2, Zeile.size())) + "\n";
    } else if (Zeile.starts_with("< ")) {
      Faelle.back().Erwartet += Nach("< ") + "\n";
    }
  }
  // GoogleTest accepts only letters, digits and underscores in test names, so "tsp: frei" becomes
  // "tsp__frei". Two names that differ only in such characters would collide.
  for (Fall& F : Faelle)
    for (char& c : F.Name)
      if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
  return Faelle;
}

class VonHand : public Testordner, public testing::WithParamInterface<Fall> {};

TEST_P(VonHand, GibtDieErwartetenZeilen) {
  const Fall& F = GetParam();
  // The file goes between the command and its options: the words "tsp --frei" become "ueben tsp
  // FILE --frei". Each case therefore needs at least one word.
  std::vector<std::string> Aufruf{"ueben", F.Woerter.front(), Datei(Text(F.Graph.DateiText())).string()};
  Aufruf.insert(Aufruf.end(), F.Woerter.begin() + 1, F.Woerter.end());
  const Lauf L = Starte(Aufruf, F.Eingabe);
  // The exit code is 0 even when the case contains wrong moves; judging them is a normal result.
  EXPECT_EQ(L.Code, 0) << L.Fehler;
  EXPECT_EQ(L.Aus, F.Erwartet);
  EXPECT_EQ(L.Fehler, "");
}

INSTANTIATE_TEST_SUITE_P(Faelle, VonHand, testing::ValuesIn(FaelleLesen()),
                         [](const testing::TestParamInfo<Fall>& I) { return I.param.Name; });

// Guards the case file against gaps: a command that gains a Richter in the catalogue fails here
// until it has a case on both graphs. Graphs are compared by content, so it does not matter how a
// case wrote its graph.
TEST(UebenFaelle, DeckenJedenBefehlMitRichterAufBeidenGraphen) {
  std::set<std::string> Beispiel, HausFaelle;
  for (const Fall& F : FaelleLesen()) {
    if (F.Graph == BeispielGraph()) Beispiel.insert(F.Woerter.front());
    if (F.Graph == Haus) HausFaelle.insert(F.Woerter.front());
  }
  for (const TBefehl& B : Befehle()) {
    // Commands without a Richter cannot be practised; "existenz" is one, and a test below expects
    // its refusal.
    if (B.Richter == nullptr) continue;
    EXPECT_TRUE(Beispiel.contains(std::string(B.Wort))) << B.Wort;
    EXPECT_TRUE(HausFaelle.contains(std::string(B.Wort))) << B.Wort;
  }
}

// Grund is only the middle of the message; the test puts the fixed prefix before it and the usage
// line after it.
struct Aufruf {
  const char* Name;
  friend void PrintTo(const Aufruf& A, std::ostream* os) { *os << A.Name; }
  std::vector<std::string> Woerter;
  std::string Grund;
};

class FalscherAufruf : public testing::TestWithParam<Aufruf> {};

TEST_P(FalscherAufruf, NenntGrundUndAufrufMitCode2) {
  const Aufruf& A = GetParam();
  // A move is waiting on standard input, yet nothing may be printed for it. The files named in the
  // table are not created here: the words are rejected before a file matters.
  const Lauf L = Starte(A.Woerter, "B\n");
  // Code 2 marks a wrong call, whereas a graph that cannot be used gives code 1.
  EXPECT_EQ(L.Code, 2);
  EXPECT_EQ(L.Aus, "");
  EXPECT_EQ(L.Fehler, "graphen-cli: ueben: " + A.Grund + "\n\nAufruf: graphen-cli ueben BEFEHL DATEI [--frei]\n");
}

// The order of the commands is part of the expected text, so a new command to practise has to be
// added here too.
const std::string Mit = "zu üben sind nur eulerkreis, tiefensuche, tiefensuche-stack, breitensuche, hamilton, tsp, "
                        "eulerweg, dijkstra, prim, kruskal";

// A command that exists but has no Richter gets the same message as an unknown one. A dash for the
// file is refused because standard input already carries the moves.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FalscherAufruf,
    testing::Values(Aufruf{"OhneBefehl", {"ueben"}, "Befehl fehlt"},
                    Aufruf{"UnbekannterBefehl", {"ueben", "zeichnen", "g.txt"}, Mit + ", nicht 'zeichnen'"},
                    Aufruf{"BefehlOhneRichter", {"ueben", "existenz", "g.txt"}, Mit + ", nicht 'existenz'"},
                    Aufruf{"OhneDatei", {"ueben", "tsp"}, "DATEI fehlt: die Züge kommen von der Standardeingabe"},
                    Aufruf{"DateiStrich",
                           {"ueben", "tsp", "-"},
                           "DATEI darf nicht \"-\" sein: die Züge kommen von der Standardeingabe"},
                    Aufruf{"ZuViele", {"ueben", "tsp", "a.txt", "b.txt"}, "zu viele Argumente"},
                    Aufruf{"UnbekannteOption", {"ueben", "tsp", "a.txt", "--leicht"}, "unbekannte Option '--leicht'"},
                    Aufruf{"ZweimalFrei", {"ueben", "tsp", "a.txt", "--frei", "--frei"}, "--frei steht zweimal"}),
    [](const testing::TestParamInfo<Aufruf>& I) { return std::string(I.param.Name); });

class UebenDatei : public Testordner {};

TEST_F(UebenDatei, UnlesbarWieBeiDenAnderenBefehlen) {
  const std::string Fehlt = (Ordner / "fehlt.txt").string();
  const Lauf Andere = Starte({"tsp", Fehlt});
  const Lauf L = Starte({"ueben", "tsp", Fehlt}, "B\n");
  EXPECT_EQ(L.Code, 1);
  EXPECT_EQ(L.Aus, "");
  // Comparing with the plain command keeps both messages alike; the next check fixes the wording,
  // so that both cannot change together unnoticed.
  EXPECT_EQ(L.Fehler, Andere.Fehler);
  EXPECT_EQ(L.Fehler, "File not found.\n");
  // The file announces two nodes and ends after one.
  const Lauf Kaputt = Starte({"ueben", "tsp", Datei(Text("2\r\nA\r\n")).string()}, "B\n");
  EXPECT_EQ(Kaputt.Code, 1);
  // The same text is written to the same file name again, so the messages agree even if they
  // contain the path.
  EXPECT_EQ(Kaputt.Fehler, Starte({"tsp", Datei(Text("2\r\nA\r\n")).string()}).Fehler);
}

TEST_F(UebenDatei, ZweiKnotenEinesZeichensAuchFuerDieEulerwege) {
  // Nodes 1 and 3 are both called A, so the move "A" would fit two nodes. The refusal comes before
  // any move is judged, also for the commands whose moves are edges.
  const fs::path Pfad = Datei(Text(GraphAusZeilen({"A", "B", "A"}, {"AB,1", "BA,1"}).DateiText()));
  for (const char* Befehl : {"breitensuche", "eulerkreis", "eulerweg", "prim"}) {
    const Lauf L = Starte({"ueben", Befehl, Pfad.string()}, "AB\n");
    EXPECT_EQ(L.Code, 1) << Befehl;
    EXPECT_EQ(L.Aus, "") << Befehl;
    EXPECT_EQ(L.Fehler,
              "Die Knoten 1 und 3 heißen beide „A“: ein Zug nennt Knoten bei ihrem Zeichen und wäre hier nicht "
              "eindeutig.\n")
        << Befehl;
  }
}

// A move of an Euler walk names the ends of an edge, which need not be
// nodes; a blank end cannot be typed. The traversals do not walk that edge.
TEST_F(UebenDatei, KanteMitLeerzeichenAmEndeNurFuerDieEulerwege) {
  // The second edge runs from A to a blank. Its number in the message counts from 1 in file order.
  const fs::path Pfad = Datei(Text(GraphAusZeilen({"A", "B"}, {"AB,1", "A ,2", "BA,1"}).DateiText()));
  const std::string Grund =
      "Kante 2 endet an einem Leerzeichen oder einem Tabulator: als Zug lässt sie sich nicht schreiben.\n";
  for (const char* Befehl : {"eulerkreis", "eulerweg"}) {
    const Lauf L = Starte({"ueben", Befehl, Pfad.string()}, "AB\n");
    EXPECT_EQ(L.Code, 1) << Befehl;
    EXPECT_EQ(L.Aus, "") << Befehl;
    EXPECT_EQ(L.Fehler, Grund) << Befehl;
  }
  const Lauf Breite = Starte({"ueben", "breitensuche", Pfad.string()}, "B\n");
  EXPECT_EQ(Breite.Code, 0);
  // From A only B is left to discover, so one move finishes the run; the singular "Schritt" is
  // part of the check.
  EXPECT_EQ(Breite.Aus, "richtig: B wird über die Kante AB (Gewicht 1) entdeckt und hinten in die Schlange gestellt.\n"
                        "fertig: 1 von 1 Schritt beim ersten Versuch richtig\n");
}

/// Standard input of odd bytes: each line is judged or skipped, and the
/// run ends with its last line.
struct Eingabe {
  const char* Name;
  friend void PrintTo(const Eingabe& E, std::ostream* os) { *os << E.Name; }
  std::string Text;
  std::string Aus;
};

class OddEingabe : public Testordner, public testing::WithParamInterface<Eingabe> {};

// The first right move of the breadth-first search on the example graph, which starts at A.
const std::string Richtig = "richtig: B wird über die Kante AB (Gewicht 1) entdeckt und hinten in die Schlange gestellt.\n";
// Follows each reason for a move that could not be read or names no node.
const std::string Form = ": ein Zug ist hier ein Knoten, geschrieben als sein Zeichen.\n";
// Six nodes less the start make five steps; one right move leaves four. Wrong moves do not lower
// the count.
const std::string Offen = "offen: noch 4 Schritte\n";

TEST_P(OddEingabe, JedeZeileGeurteilt) {
  const Eingabe& E = GetParam();
  const Lauf L = Starte({"ueben", "breitensuche", Datei(Text(BeispielGraph().DateiText())).string()}, E.Text);
  // Input that ends early is no error: the open steps are reported and the code stays 0.
  EXPECT_EQ(L.Code, 0);
  EXPECT_EQ(L.Aus, E.Aus);
  EXPECT_EQ(L.Fehler, "");
}

// A carriage return at the end of a line is dropped, one in the middle is shown as a symbol and
// spoils the move. Blanks around a move do not count towards its length: "B" with 100000 blanks
// after it is right, but with a "C" behind them the line is too long. The NUL case passes its
// length, 4, since the text begins with the NUL byte.
INSTANTIATE_TEST_SUITE_P(
    Faelle, OddEingabe,
    testing::Values(
        Eingabe{"CrLf", "B\r\n", Richtig + Offen},
        Eingabe{"OhneZeilenende", "B", Richtig + Offen},
        Eingabe{"CrAmEnde", "B\r", Richtig + Offen},
        Eingabe{"LeereZeilenUndBlanks", "\n \t \r\n\r\n  B \n\n", Richtig + Offen},
        Eingabe{"Leer", "", "offen: noch 5 Schritte\n"},
        Eingabe{"CrMitten", "B\rC\n", "falsch: „B\u240DC“ ist kein Zug" + Form + "offen: noch 5 Schritte\n"},
        Eingabe{"NulByte", std::string("\0\nB\n", 4), "falsch: „\u2400“ ist kein Knoten des Graphen" + Form + Richtig + Offen},
        Eingabe{"KeinUtf8", "\xFF\xFE\nB\n", "falsch: Die Zeile ist kein gültiges UTF-8" + Form + Richtig + Offen},
        Eingabe{"LangeZeile", std::string(100000, 'x') + "\nB\n",
                "falsch: Die Zeile ist zu lang für einen Zug" + Form + Richtig + Offen},
        Eingabe{"LangeBlanksZwischen", "B" + std::string(100000, ' ') + "C\n",
                "falsch: Die Zeile ist zu lang für einen Zug" + Form + "offen: noch 5 Schritte\n"},
        Eingabe{"LangeBlanksDanach", "B" + std::string(100000, ' ') + "\n", Richtig + Offen}),
    [](const testing::TestParamInfo<Eingabe>& I) { return std::string(I.param.Name); });

TEST_F(UebenDatei, RiesigeZeileInBeschraenktemSpeicher) {
  const fs::path Graph = Datei(Text(BeispielGraph().DateiText()));
  const fs::path Ein = Ordner / "ein";
  {
    // The inner block closes the stream, so that the file is completely written before the program
    // opens it.
    std::ofstream Aus(Ein, std::ios::binary);
    Wiederhole(Aus, "B", RiesigeZeile);
    Aus << "\nB";
  }
  // The input comes from the file Ein; the empty string is not used when a file is given.
  const Lauf L = StarteProgramm(GRAPHEN_CLI, {"ueben", "breitensuche", Graph.string()}, "", Ausgabe::Datei, Ein);
  EXPECT_EQ(L.Code, 0);
  // The huge line counts as one wrong move, and the "B" after it, without a line end, is still
  // judged.
  EXPECT_EQ(L.Aus, "falsch: Die Zeile ist zu lang für einen Zug" + Form + Richtig + Offen);
  // The line is read in blocks: the program holds hardly more than for a
  // line of one move (the sanitizers' own memory is in both), far less
  // than the line.
  const Lauf Kurz = StarteProgramm(GRAPHEN_CLI, {"ueben", "breitensuche", Graph.string()}, "Q\nB\n");
  ASSERT_EQ(Kurz.Code, 0);
  // Speicher is in KB, so the margin is 4 MB.
  EXPECT_LT(L.Speicher, Kurz.Speicher + 4 * 1024);
  static_assert(RiesigeZeile >= 5 * 4 * MB, "the line is far longer than the margin");
}

TEST_F(UebenDatei, NachDemLetztenSchrittWirdNichtsMehrGelesen) {
  // "yes" writes for ever: graphen-cli must end at "fertig" on its own.
  const fs::path Graph = Datei(Text(BeispielGraph().DateiText()));
  // The five moves are the complete run; after them the pipe delivers Q without end. Reading on
  // would judge a Q as wrong or never finish. The single quotes keep paths with blanks in one
  // piece.
  const std::string Befehl = "(printf 'B\\nC\\nD\\nE\\nF\\n'; yes Q) | '" + std::string(GRAPHEN_CLI) +
                             "' ueben breitensuche '" + Graph.string() + "'";
  // A shell is needed for the pipe, and its exit code is that of the last command in it,
  // graphen-cli.
  const Lauf L = StarteProgramm("/bin/sh", {"-c", Befehl});
  EXPECT_EQ(L.Code, 0);
  const std::string Ende = "fertig: 5 von 5 Schritten beim ersten Versuch richtig\n";
  // Were the output shorter than Ende, the subtraction below would wrap and substr would throw.
  ASSERT_GE(L.Aus.size(), Ende.size());
  EXPECT_EQ(L.Aus.substr(L.Aus.size() - Ende.size()), Ende);
  EXPECT_EQ(L.Aus.find("falsch"), std::string::npos);
}

TEST_F(UebenDatei, OhneLaufWirdNichtsGelesen) {
  // Nothing to practise on: graphen-cli answers without waiting for input.
  const fs::path Graph = Datei(Text(Haus.DateiText()));
  // The house has no Euler circuit, so the answer is known from the graph alone. A program that
  // waited for the end of its input would hang here.
  const std::string Befehl = "yes AB | '" + std::string(GRAPHEN_CLI) + "' ueben eulerkreis '" + Graph.string() + "'";
  const Lauf L = StarteProgramm("/bin/sh", {"-c", Befehl});
  EXPECT_EQ(L.Code, 0);
  EXPECT_EQ(L.Aus, "kein Lauf: Nein, es gibt keinen Eulerkreis!\n");
}

TEST(UebenHilfe, StehtInDerHilfe) {
  const Lauf L = Starte({"--help"});
  EXPECT_NE(L.Aus.find("graphen-cli ueben BEFEHL DATEI [--frei]"), std::string::npos);
  // The line breaks and the indent demand an entry of its own in the list of commands, besides the
  // mention in the usage line.
  EXPECT_NE(L.Aus.find("\n  ueben BEFEHL DATEI [--frei]\n"), std::string::npos);
}

}  // namespace
}  // namespace graphen::test
