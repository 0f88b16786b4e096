// graphen-cli end to end: the binary is run as a user would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/cli/starte.h"
#include "verfahren/katalog.h"

namespace {

namespace fs = std::filesystem;

using graphen::test::Lauf;
using graphen::test::Starte;

// Line ends are CRLF, and the test of beispiel compares these bytes exactly. BC is there twice,
// with 5 and 6: both edges count for the Euler circuit, but the matrix holds one entry per pair
// and keeps the later 6. The expected outputs below rest on that 6, so reordering the two BC lines
// changes them.
const std::string Beispiel =
    "6\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\n---------------------\r\n10\r\n"
    "AB,1\r\nAC,2\r\nAD,3\r\nAE,4\r\nBC,5\r\nBC,6\r\nBE,7\r\nCE,8\r\nDF,9\r\nEF,10\r\n";

// Only D and E have odd degree (3 each), so there is an Euler trail from D to E but no circuit. B,
// C, D and E are joined pairwise, which is why the colouring needs 4 colours.
const std::string Nikolaus = "5\nA\nB\nC\nD\nE\n-\n8\nAB,1\nAC,1\nBC,1\nBD,1\nCD,1\nCE,1\nDE,1\nBE,1\n";
// Three components: {A, B}, the triangle {C, D, E} and F alone. CD and EC share the weight 2, so
// the spanning tree commands must settle a tie.
const std::string Wald = "6\nA\nB\nC\nD\nE\nF\n-\n4\nAB,1\nCD,2\nDE,3\nEC,2\n";
/// The path Ä-B-C-D, its first node in Windows-1252, written in a bad order
/// for the greedy colouring: Ä, B, then C and D between them.
const std::string Pfad =
    "4\n\xC4\nB\nC\nD\n-\n3\n\xC4"
    "C,1\nCD,1\nDB,1\n";

// The comparison covers every byte, the CRLF line ends included, so the command's output can serve
// as the input file of the other tests.
TEST(Cli, BeispielSchreibtDieGraphdatei) {
  const Lauf L = Starte({"beispiel"});
  EXPECT_EQ(L.Code, 0);
  EXPECT_EQ(L.Aus, Beispiel);
}

// One successful call with its complete output. The cases fill the fields by position, so a new
// field belongs at the end or every case has to change.
struct Fall {
  const char* Name;
  // GoogleTest finds this friend by argument-dependent lookup and prints a failing case by its
  // name instead of dumping the object's bytes.
  friend void PrintTo(const Fall& F, std::ostream* os) { *os << F.Name; }
  std::string Befehl;
  // Goes to standard input as raw bytes in the file's Windows-1252, so Ä is the single byte C4
  // here.
  std::string Eingabe;
  // The whole standard output in UTF-8, final line break included. Ä is therefore the two bytes C3
  // 84 here, unlike in the input.
  std::string Ausgabe;
};

// Holds no state of its own; it only binds the parameter type, so that several instantiations can
// share the one test body.
class CliBefehl : public testing::TestWithParam<Fall> {};

// The graph arrives on standard input because no file is named. Standard error is shown with a
// wrong exit code, since it usually holds the reason, and it must be empty on success.
TEST_P(CliBefehl, DruecktDenFenstertext) {
  const Lauf L = Starte({GetParam().Befehl}, GetParam().Eingabe);
  EXPECT_EQ(L.Code, 0) << L.Fehler;
  EXPECT_EQ(L.Aus, GetParam().Ausgabe);
  EXPECT_EQ(L.Fehler, "");
}

// The example's numbers can be checked by hand. Dijkstra reaches F over D with 3 + 9 = 12, less
// than 4 + 10 = 14 over E. Both spanning trees weigh 1 + 2 + 3 + 4 + 9 = 19. The flow is 10
// because the edges out of A carry 1 + 2 + 3 + 4, and of that E passes 4 + 1 + 2 = 7 on to F.
// Graphs without nodes or edges still print a line, often an empty one, and end with code 0.
INSTANTIATE_TEST_SUITE_P(
    Faelle, CliBefehl,
    testing::Values(Fall{"Existenz", "existenz", Beispiel, "Ja, es gibt einen Eulerkreis!\n"},
                    Fall{"Eulerkreis", "eulerkreis", Beispiel, "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-\n"},
                    Fall{"Drehungen", "eulerkreis", "5\nA\nB\nC\nD\nE\n-\n6\nBD,1\nBE,1\nDE,1\nAB,1\nAC,1\nBC,1\n",
                         "BA-AC-CB-BE-ED-DB-\n"},
                    Fall{"KeinKreis", "eulerkreis", "2\nA\nB\n-\n1\nAB,1\n", "Nein, es gibt keinen Eulerkreis!\n"},
                    Fall{"OhneKanten", "eulerkreis", "1\nA\n-\n0\n", "\n"},
                    Fall{"Adjazenzmatrix", "adjazenzmatrix", Beispiel,
                         "\tA\tB\tC\tD\tE\tF\n"
                         "A\t0\t1\t2\t3\t4\t---\n"
                         "B\t1\t0\t6\t---\t7\t---\n"
                         "C\t2\t6\t0\t---\t8\t---\n"
                         "D\t3\t---\t---\t0\t---\t9\n"
                         "E\t4\t7\t8\t---\t0\t10\n"
                         "F\t---\t---\t---\t9\t10\t0\n"},
                    Fall{"MatrixOhneKnoten", "adjazenzmatrix", "0\n-\n1\nAB,1\n", "\n"},
                    Fall{"Adjazenzliste", "adjazenzliste", Beispiel,
                         "A: B(1), C(2), D(3), E(4)\nB: A(1), C(6), E(7)\nC: A(2), B(6), E(8)\n"
                         "D: A(3), F(9)\nE: A(4), B(7), C(8), F(10)\nF: D(9), E(10)\n"},
                    Fall{"Tiefensuche", "tiefensuche", Beispiel, "AB, BC, CE, EF, FD, \n"},
                    Fall{"TiefensucheStack", "tiefensuche-stack", Beispiel, "AB, BC, CE, EF, FD, \n"},
                    Fall{"Breitensuche", "breitensuche", Beispiel, "AB, AC, AD, AE, DF, \n"},
                    Fall{"Hamilton", "hamilton", Beispiel, "AD-DF-FE-EC-CB-BA-\n"},
                    Fall{"TSP", "tsp", Beispiel, "AB-BC-CE-EF-FD-DA-\n"},
                    Fall{"KeinHamilton", "hamilton", "2\nA\nB\n-\n0\n", "Es gibt keinen Hamiltonkreis\n"},
                    Fall{"KeineRundreise", "tsp", "2\nA\nB\n-\n0\n", "Es gibt keine Rundreise\n"},
                    Fall{"Windows1252NachUtf8", "eulerkreis", "1\n\xC4\n-\n2\n\xC4\x80,1\n\x80\xC4,1\n",
                         "\xC3\x84\xE2\x82\xAC-\xE2\x82\xAC\xC3\x84-\n"},
                    Fall{"EulerwegNikolaus", "eulerweg", Nikolaus, "DE-EB-BD-DC-CB-BA-AC-CE-\n"},
                    Fall{"EulerwegAlsKreis", "eulerweg", Beispiel, "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-\n"},
                    Fall{"KeinEulerweg", "eulerweg", "4\nA\nB\nC\nD\n-\n3\nAB,1\nAC,1\nAD,1\n",
                         "Nein, es gibt keinen Eulerweg!\n"},
                    Fall{"EulerwegOhneKanten", "eulerweg", "1\nA\n-\n0\n", "\n"},
                    Fall{"Dijkstra", "dijkstra", Beispiel,
                         "A: 0 (A)\nB: 1 (A-B)\nC: 2 (A-C)\nD: 3 (A-D)\nE: 4 (A-E)\nF: 12 (A-D-F)\n"},
                    Fall{"DijkstraNichtErreichbar", "dijkstra", Wald,
                         "A: 0 (A)\nB: 1 (A-B)\nC: nicht erreichbar\nD: nicht erreichbar\nE: nicht erreichbar\n"
                         "F: nicht erreichbar\n"},
                    Fall{"DijkstraOhneKnoten", "dijkstra", "0\n-\n0\n", "\n"},
                    Fall{"Prim", "prim", Beispiel, "AB, AC, AD, AE, DF, \nGesamtgewicht: 19\n"},
                    Fall{"Kruskal", "kruskal", Beispiel, "AB, AC, AD, AE, DF, \nGesamtgewicht: 19\n"},
                    // EC,2 ties with CD,2: Prim goes from C to D first, Kruskal takes [3, 4] before [3, 5].
                    Fall{"PrimWald", "prim", Wald,
                         "AB, CD, CE, \nGesamtgewicht: 5\nDer Graph ist nicht zusammenh\xC3\xA4ngend: ein minimaler "
                         "aufspannender Wald aus 3 B\xC3\xA4umen.\n"},
                    Fall{"KruskalWald", "kruskal", Wald,
                         "AB, CD, CE, \nGesamtgewicht: 5\nDer Graph ist nicht zusammenh\xC3\xA4ngend: ein minimaler "
                         "aufspannender Wald aus 3 B\xC3\xA4umen.\n"},
                    Fall{"SpannbaumOhneKnoten", "kruskal", "0\n-\n0\n", "\nGesamtgewicht: 0\n"},
                    Fall{"Floyd", "floyd", Beispiel,
                         "\tA\tB\tC\tD\tE\tF\n"
                         "A\t0\t1\t2\t3\t4\t12\n"
                         "B\t1\t0\t3\t4\t5\t13\n"
                         "C\t2\t3\t0\t5\t6\t14\n"
                         "D\t3\t4\t5\t0\t7\t9\n"
                         "E\t4\t5\t6\t7\t0\t10\n"
                         "F\t12\t13\t14\t9\t10\t0\n"},
                    Fall{"FloydOhneWeg", "floyd", "3\nA\nB\nC\n-\n1\nAB,4\n",
                         "\tA\tB\tC\nA\t0\t4\t---\nB\t4\t0\t---\nC\t---\t---\t0\n"},
                    Fall{"FloydOhneKnoten", "floyd", "0\n-\n0\n", "\n"},
                    Fall{"Fluss", "fluss", Beispiel,
                         "Maximaler Fluss von A nach F: 10\nA\u2192B: 1 von 1\nA\u2192C: 2 von 2\nA\u2192D: 3 von 3\n"
                         "A\u2192E: 4 von 4\nB\u2192E: 1 von 7\nC\u2192E: 2 von 8\nD\u2192F: 3 von 9\nE\u2192F: 7 von 10\n"
                         "Minimaler Schnitt: {A} | {B, C, D, E, F}\n"},
                    Fall{"FlussOhneWeg", "fluss", Wald, "Maximaler Fluss von A nach F: 0\nMinimaler Schnitt: {A, B} | {C, D, E, F}\n"},
                    Fall{"FlussEinKnoten", "fluss", "1\nA\n-\n0\n", "F\u00FCr einen Fluss braucht es mindestens zwei Knoten.\n"}),
    [](const testing::TestParamInfo<Fall>& I) { return std::string(I.param.Name); });

// The lessons on how a graph holds together: bridges and cut nodes, two
// sides, colourings.
INSTANTIATE_TEST_SUITE_P(
    Lektionen, CliBefehl,
    testing::Values(
        Fall{"BrueckenBeispiel", "bruecken", Beispiel, "Brücken: keine\nSchnittknoten: keine\n"},
        Fall{"BrueckenPfad", "bruecken", Pfad, "Brücken: ÄC, BD und CD\nSchnittknoten: C und D\n"},
        Fall{"BrueckenOhneKnoten", "bruecken", "0\n-\n0\n", "\n"},
        Fall{"ZweiteiligBeispiel", "zweiteilig", Beispiel, "Nein: der Kreis A-B-C-A hat ungerade Länge.\n"},
        Fall{"ZweiteiligPfad", "zweiteilig", Pfad, "Ja: {Ä, D} und {B, C}\n"},
        Fall{"ZweiteiligOhneKanten", "zweiteilig", "2\nA\nB\n-\n0\n", "Ja: {A, B} und {}\n"},
        Fall{"FaerbungNikolaus", "faerbung", Nikolaus,
             "A: 1, B: 2, C: 3, D: 1, E: 4\nGierig: 4 Farben\nChromatische Zahl: 4\n"},
        Fall{"FaerbungPfad", "faerbung", Pfad,
             "Ä: 1, B: 1, C: 2, D: 3\nGierig: 3 Farben\nChromatische Zahl: 2\nMit 2 Farben: Ä: 1, B: 2, C: 2, D: 1\n"},
        Fall{"FaerbungEinKnoten", "faerbung", "1\nA\n-\n0\n", "A: 1\nGierig: 1 Farbe\nChromatische Zahl: 1\n"}),
    [](const testing::TestParamInfo<Fall>& I) { return std::string(I.param.Name); });

TEST(Cli, LiestDieDateiAusDemArgument) {
  // The process number keeps test processes that run at the same time from writing to or removing
  // each other's file.
  const fs::path Datei = fs::temp_directory_path() / ("graphen-cli-datei-" + std::to_string(::getpid()) + ".txt");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before graphen-cli opens it.
  std::ofstream(Datei, std::ios::binary) << Beispiel;
  const Lauf L = Starte({"existenz", Datei.string()});
  // Removed before the checks, so a failed expectation leaves no file behind.
  fs::remove(Datei);
  EXPECT_EQ(L.Code, 0);
  EXPECT_EQ(L.Aus, "Ja, es gibt einen Eulerkreis!\n");
}

// One call that must fail. Unlike Fall it takes the whole argument list, because missing and
// surplus arguments are cases too.
struct FehlerFall {
  const char* Name;
  friend void PrintTo(const FehlerFall& F, std::ostream* os) { *os << F.Name; }
  std::vector<std::string> Argumente;
  std::string Eingabe;
  // 1 when the input or the file cannot be used, 2 when the call itself is wrong.
  int Code;
  std::string Fehler;  // exact text, or empty to check only that there is one
};

class CliFehler : public testing::TestWithParam<FehlerFall> {};

// Standard output must stay empty on failure, so a script that reads it never takes part of a
// result or the usage text for an answer.
TEST_P(CliFehler, MeldetUndEndetMitCode) {
  const Lauf L = Starte(GetParam().Argumente, GetParam().Eingabe);
  EXPECT_EQ(L.Code, GetParam().Code);
  EXPECT_EQ(L.Aus, "");
  // An empty expectation means "some message", not "no message".
  if (GetParam().Fehler.empty())
    EXPECT_NE(L.Fehler, "");
  else
    EXPECT_EQ(L.Fehler, GetParam().Fehler);
}

// The count 4294967296 is 2 to the power of 32 and would become 0 if it were cut to 32 bits, so it
// has to be refused as a number. The 11 nodes are one above the limit of 10. The binary input is
// built with its length 6, because the zero byte inside would otherwise end the string early.
INSTANTIATE_TEST_SUITE_P(
    Faelle, CliFehler,
    testing::Values(
        FehlerFall{"FehlendeDatei", {"existenz", "/nicht/da/g.txt"}, "", 1, "Invalid filename.\n"},
        FehlerFall{"DateiFehlt", {"existenz", "/tmp/graphen-gibt-es-nicht.txt"}, "", 1, "File not found.\n"},
        FehlerFall{"GewichtX", {"eulerkreis"}, "1\nA\n-\n1\nAB,x\n", 1, "'x' is not a valid integer value.\n"},
        FehlerFall{"Anzahl", {"eulerkreis"}, "zwei\n", 1, "Invalid numeric input.\n"},
        FehlerFall{"RiesigeAnzahl", {"existenz"}, "4294967296\n", 1, "Invalid numeric input.\n"},
        FehlerFall{"ZuVieleKnoten",
                   {"existenz"},
                   "11\n",
                   1,
                   "Zeile 1: 11 Knoten angegeben, ein Graph hat höchstens 10 Knoten.\n"},
        FehlerFall{"Binaer", {"eulerkreis"}, std::string("\x01\x02\xFF\xFE\0\x7F", 6), 1, ""},
        FehlerFall{"OhneBefehl", {}, "", 2, ""},
        FehlerFall{"UnbekannterBefehl", {"zeichnen"}, "", 2, ""},
        FehlerFall{"ZuVieleArgumente", {"existenz", "a", "b"}, "", 2, ""}),
    [](const testing::TestParamInfo<FehlerFall>& I) { return std::string(I.param.Name); });

// Help that was asked for is a result: it goes to standard output with code 0, while a call
// without a command ends with 2 and writes to standard error.
TEST(Cli, HilfeAufDerStandardausgabe) {
  const Lauf L = Starte({"--help"});
  EXPECT_EQ(L.Code, 0);
  // Only the usage line is fixed, so the rest of the help can be reworded without touching this
  // test.
  EXPECT_NE(L.Aus.find("graphen-cli BEFEHL [DATEI]"), std::string::npos);
  EXPECT_EQ(L.Fehler, "");
}

TEST(Cli, GrosseZeileEndetMitMeldung) {
  std::string Eingabe = "1\nA\n-\n1\nAB,";
  // 50 shifted left by 20 is 52,428,800, so the last line holds 50 MiB of nines and has no line
  // break at its end.
  Eingabe.append(50U << 20U, '9');
  const Lauf L = Starte({"existenz"}, Eingabe);
  EXPECT_EQ(L.Code, 1);
  EXPECT_EQ(L.Fehler, "Zeile 5: Das Gewicht hat mehr als 10 Zeichen.\n");
}

}  // namespace

namespace {

// Splits at each line feed. A final line break adds no empty entry, so "a\nb\n" gives two lines,
// while empty lines in the middle are kept. The line counts in the tests below depend on this.
std::vector<std::string> Zeilen(const std::string& Text) {
  std::vector<std::string> Z;
  std::istringstream Ein(Text);
  for (std::string Zeile; std::getline(Ein, Zeile);) Z.push_back(Zeile);
  return Z;
}

TEST(CliSchritte, StapelMitInhaltUndErgebnis) {
  const Lauf L = Starte({"schritte", "tiefensuche-stack"}, Beispiel);
  ASSERT_EQ(L.Code, 0) << L.Fehler;
  const std::vector<std::string> Z = Zeilen(L.Aus);
  // Must be an ASSERT: it leaves the test before the fixed indexes below could reach past the end.
  ASSERT_EQ(Z.size(), 13U);
  // The top of the stack is on the left. The weight is 6 because the later of the two BC edges
  // fills the matrix entry.
  EXPECT_EQ(Z[2], "3. C wird über die Kante BC (Gewicht 6) entdeckt und auf den Stapel gelegt. [Stapel: C B A]");
  EXPECT_EQ(Z[11], "12. A hat keinen unmarkierten Nachbarn mehr und wird vom Stapel genommen. [Stapel: ]");
  EXPECT_EQ(Z.back(), "Ergebnis: AB, BC, CE, EF, FD, ");
}

TEST(CliSchritte, JederBefehlEndetMitSeinemErgebnis) {
  // After the numbered steps "Ergebnis: " and exactly what the command
  // prints alone, which for Dijkstra, Prim and Kruskal spans several lines.
  for (const std::string& Graph : {Beispiel, Nikolaus, Wald})
    for (const graphen::TBefehl& B : graphen::Befehle()) {
      // Commands without steps are refused with code 2, which would end the whole test at the
      // ASSERT below.
      if (B.Schritte == nullptr) continue;
      const std::string Befehl(B.Wort);
      const Lauf L = Starte({"schritte", Befehl}, Graph);
      ASSERT_EQ(L.Code, 0) << Befehl << L.Fehler;
      const Lauf Ohne = Starte({Befehl}, Graph);
      // Searched from the back, so the text compared starts at the last "Ergebnis: " and runs to
      // the very end of the output.
      const std::size_t Ergebnis = L.Aus.rfind("Ergebnis: ");
      ASSERT_NE(Ergebnis, std::string::npos) << Befehl;
      EXPECT_EQ(L.Aus.substr(Ergebnis), "Ergebnis: " + Ohne.Aus) << Befehl;
      // The result must start a line of its own. The comparison with 0 only keeps the index from
      // going below the start; an output without steps then fails at the check for an empty list.
      ASSERT_TRUE(Ergebnis == 0 || L.Aus[Ergebnis - 1] == '\n') << Befehl;
      const std::vector<std::string> Z = Zeilen(L.Aus.substr(0, Ergebnis));
      ASSERT_FALSE(Z.empty()) << Befehl;
      // The numbers must run from 1 without gap or repeat. The dot and space belong to the prefix,
      // so "12. " does not pass for step 1.
      for (std::size_t i = 0; i < Z.size(); ++i)
        EXPECT_TRUE(Z[i].starts_with(std::to_string(i + 1) + ". ")) << Befehl << ": " << Z[i];
    }
}

TEST(CliBefehle, ListeFuerSkripteAusDemKatalog) {
  // One line per command: its word, and whether it reads a file, shows its
  // steps and can be practised; --help says nothing of it.
  std::string Soll;
  // Building the expectation from the catalogue lets a new command pass without a change here, and
  // it also fixes the order of the lines.
  for (const graphen::TBefehl& B : graphen::Befehle())
    Soll += std::string(B.Wort) + (B.LiestGraph ? "\tdatei" : "") + (B.Schritte != nullptr ? "\tschritte" : "") +
            (B.Richter != nullptr ? "\tueben" : "") + "\n";
  const Lauf L = Starte({"--befehle"});
  EXPECT_EQ(L.Code, 0);
  EXPECT_EQ(L.Aus, Soll);
  // These two literal lines do not come from the catalogue, so they still catch a wrong flag
  // there, which would alter the expectation and the output alike. The bare "beispiel" line also
  // shows that a command without a graph to read gets no field.
  EXPECT_NE(L.Aus.find("tiefensuche-stack\tdatei\tschritte\tueben\n"), std::string::npos);
  EXPECT_NE(L.Aus.find("beispiel\n"), std::string::npos);
  EXPECT_EQ(Starte({"--help"}).Aus.find("--befehle"), std::string::npos);
  // The option stands alone; one more argument makes it a wrong call.
  EXPECT_EQ(Starte({"--befehle", "x"}).Code, 2);
}

// Eleven steps and two result lines: the sorting, one decision for each of the 9 entries, and the
// end. The 10 edges give 9 entries because the two BC edges share one.
TEST(CliSchritte, KruskalNenntJedeEntscheidung) {
  const Lauf L = Starte({"schritte", "kruskal"}, Beispiel);
  ASSERT_EQ(L.Code, 0) << L.Fehler;
  const std::vector<std::string> Z = Zeilen(L.Aus);
  ASSERT_EQ(Z.size(), 13U);
  EXPECT_EQ(Z[0], "1. Die 9 nutzbaren Einträge [i, j] mit i < j, nach Gewicht sortiert: AB 1, AC 2, AD 3, AE 4, BC 6, "
                  "BE 7, CE 8, DF 9, EF 10. Jeder Knoten ist ein Stück für sich.");
  // The first four entries have already joined A to B, C, D and E, so BC is the first one to be
  // rejected.
  EXPECT_EQ(Z[5], "6. BC (Gewicht 6) würde einen Kreis schließen: B und C liegen schon im selben Stück {A, B, C, D, "
                  "E}, die Kante wird verworfen.");
  EXPECT_EQ(Z[10], "11. Alle Einträge sind angesehen: fertig, Gesamtgewicht 19.");
  EXPECT_EQ(Z[11], "Ergebnis: AB, AC, AD, AE, DF, ");
  EXPECT_EQ(Z[12], "Gesamtgewicht: 19");
}

// From A the forest reaches only B, so the run must say which nodes are left over. In the second
// graph D and E are both odd, and D is the start because it comes first in the node list.
TEST(CliSchritte, DijkstraUndEulerweg) {
  const Lauf D = Starte({"schritte", "dijkstra"}, Wald);
  ASSERT_EQ(D.Code, 0) << D.Fehler;
  const std::vector<std::string> Z = Zeilen(D.Aus);
  // A lower bound is enough here, since only the first five lines are read.
  ASSERT_GE(Z.size(), 5U);
  EXPECT_EQ(Z[2], "3. Über die Kante AB (Gewicht 1) erhält B die Länge 1; sein Vorgänger ist A.");
  EXPECT_EQ(Z[4], "5. Kein unfertiger Knoten hat eine Länge: C, D, E und F sind von A aus nicht erreichbar.");
  const Lauf E = Starte({"schritte", "eulerweg"}, Nikolaus);
  ASSERT_EQ(E.Code, 0) << E.Fehler;
  const std::vector<std::string> W = Zeilen(E.Aus);
  ASSERT_EQ(W.size(), 20U);
  EXPECT_EQ(W[1], "2. Der Weg beginnt bei D, dem ersten ungeraden Zeichen der Knotenliste.");
  EXPECT_EQ(W[19], "Ergebnis: DE-EB-BD-DC-CB-BA-AC-CE-");
}

// Floyd gives 9 steps and 6 result lines, the heading and five rows; the heading shares its line
// with "Ergebnis: ". AD becomes AB + BD = 1 + 1 = 2 where there was no path before, and AE
// likewise.
TEST(CliSchritte, FloydUndFluss) {
  // The roof A reaches D and E only over B, the first node that joins them.
  const Lauf F = Starte({"schritte", "floyd"}, Nikolaus);
  ASSERT_EQ(F.Code, 0) << F.Fehler;
  const std::vector<std::string> Z = Zeilen(F.Aus);
  ASSERT_EQ(Z.size(), 15U);
  EXPECT_EQ(Z[2], "3. Zwischenknoten B: die Wege dürfen nun über A und B führen; 2 Wege werden dadurch kürzer.");
  EXPECT_EQ(Z[3], "4. AD wird über B kürzer: 2 statt ---.");
  EXPECT_EQ(Z[4], "5. AE wird über B kürzer: 2 statt ---.");
  EXPECT_EQ(Z[9], "Ergebnis: \tA\tB\tC\tD\tE");
  EXPECT_EQ(Z[14], "E\t2\t1\t1\t1\t0");
  const Lauf L = Starte({"schritte", "fluss"}, Beispiel);
  ASSERT_EQ(L.Code, 0) << L.Fehler;
  const std::vector<std::string> W = Zeilen(L.Aus);
  // Six steps and ten result lines: the total, the eight edges that carry flow, and the cut.
  ASSERT_EQ(W.size(), 16U);
  // The bottleneck is the smaller of AD with 3 and DF with 9, hence 3.
  EXPECT_EQ(W[1], "2. Die Breitensuche von A findet den erhöhenden Weg A-D-F; sein Engpass ist 3 (bei AD): der Fluss "
                  "wächst um 3 auf 3.");
  // The cut's capacity 1 + 2 + 3 + 4 = 10 equals the flow, which proves that the flow is maximal.
  EXPECT_EQ(W[5], "6. Die Breitensuche von A erreicht F nicht mehr: der Fluss ist maximal, 10. Der minimale Schnitt "
                  "{A} | {B, C, D, E, F} trennt die Knoten, die A noch erreicht, von den übrigen; seine Kapazität ist "
                  "10.");
  EXPECT_EQ(W[6], "Ergebnis: Maximaler Fluss von A nach F: 10");
  EXPECT_EQ(W[15], "Minimaler Schnitt: {A} | {B, C, D, E, F}");
  // A single node is no error: the run ends with 0 and gives the reason both as its only step and
  // as the result.
  const Lauf Allein = Starte({"schritte", "fluss"}, "1\nA\n-\n0\n");
  EXPECT_EQ(Allein.Code, 0);
  EXPECT_EQ(Allein.Aus,
            "1. Für einen Fluss braucht es mindestens zwei Knoten.\n"
            "Ergebnis: Für einen Fluss braucht es mindestens zwei Knoten.\n");
}

// Every round trip has to pass A-D-F-E, which weighs 22, because D and F have only two neighbours
// each. The way back over C and B costs 8 + 6 + 1 and over B and C 7 + 6 + 2, both 15, so each
// trip is 37 long. Two trips in two directions make four.
TEST(CliSchritte, RundreisenMitIhrerLaenge) {
  const Lauf L = Starte({"schritte", "hamilton"}, Beispiel);
  int Gefunden = 0;
  for (const std::string& Z : Zeilen(L.Aus)) {
    // Skips the step number, whatever its width. The result line has no ". ", so the sum wraps
    // round to 1 and the comparison fails there as it should.
    const auto Satz = Z.find(". ") + 2;
    if (Z.compare(Satz, 18, "Rundreise gefunden") != 0) continue;
    ++Gefunden;
    EXPECT_NE(Z.find("Länge 37"), std::string::npos) << Z;
  }
  EXPECT_EQ(Gefunden, 4);  // the four round trips of the example
}

// Wrong calls end with 2 and unusable files with 1.
TEST(CliSchritte, FalscheAufrufeUndUnlesbareDateien) {
  const Lauf OhneSchritte = Starte({"schritte", "adjazenzliste"}, Beispiel);
  EXPECT_EQ(OhneSchritte.Code, 2);
  EXPECT_EQ(OhneSchritte.Aus, "");
  // Each word is followed by a comma and a space, so the list runs straight into "nicht
  // 'adjazenzliste'" and the search below finds it only if it is complete and in catalogue order.
  std::string Mit;
  for (const graphen::TBefehl& B : graphen::Befehle())
    if (B.Schritte != nullptr) Mit += std::string(B.Wort) + ", ";
  EXPECT_TRUE(OhneSchritte.Fehler.starts_with("graphen-cli: schritte kennt nur eulerkreis, tiefensuche,"));
  EXPECT_NE(OhneSchritte.Fehler.find(Mit + "nicht 'adjazenzliste'"), std::string::npos) << OhneSchritte.Fehler;
  EXPECT_EQ(Starte({"schritte"}).Code, 2);
  // One file may follow the command word; the second one is too many.
  EXPECT_EQ(Starte({"schritte", "tsp", "a", "b"}).Code, 2);
  const Lauf Fehlt = Starte({"schritte", "tsp", "/nicht/da/g.txt"});
  EXPECT_EQ(Fehlt.Code, 1);
  EXPECT_EQ(Fehlt.Aus, "");
  EXPECT_EQ(Fehlt.Fehler, "Invalid filename.\n");
  const Lauf Kaputt = Starte({"schritte", "breitensuche"}, "1\nA\n-\n1\nAB,x\n");
  EXPECT_EQ(Kaputt.Code, 1);
  EXPECT_EQ(Kaputt.Fehler, "'x' is not a valid integer value.\n");
}

// The search goes Ä, C, D, B and numbers them 1 to 4. B cannot get back above itself, so low(B) =
// 4 exceeds D's number 3 and DB is a bridge. The step names the edge in search direction as DB,
// the result in node order as BD.
TEST(LektionSchritte, BrueckenMitNummernUndLowWerten) {
  const Lauf L = Starte({"schritte", "bruecken"}, Pfad);
  ASSERT_EQ(L.Code, 0) << L.Fehler;
  const std::vector<std::string> Z = Zeilen(L.Aus);
  ASSERT_EQ(Z.size(), 16U);
  EXPECT_EQ(Z[0], "1. Ä ist der erste Knoten: Nummer 1, low(Ä) = 1; die Tiefensuche beginnt bei Ä.");
  EXPECT_EQ(Z[4], "5. Besuche(B) endet mit low(B) = 4; zurück bei D: low(D) = min(3, 4) = 3.");
  EXPECT_EQ(Z[5], "6. DB ist eine Brücke: von B aus führt kein Weg zurück über D hinaus.");
  EXPECT_EQ(Z[13], "14. Jeder Knoten ist entdeckt: fertig, 3 Brücken und 2 Schnittknoten.");
  EXPECT_EQ(Z[14], "Ergebnis: Brücken: ÄC, BD und CD");
  EXPECT_EQ(Z[15], "Schnittknoten: C und D");
}

// The search stops at the first edge inside one side, with C, D and E still in the queue. B and C
// both hang on A, which closes a circle of length 3.
TEST(LektionSchritte, ZweiteiligMitDerSchlange) {
  const Lauf L = Starte({"schritte", "zweiteilig"}, Beispiel);
  ASSERT_EQ(L.Code, 0) << L.Fehler;
  const std::vector<std::string> Z = Zeilen(L.Aus);
  ASSERT_EQ(Z.size(), 9U);
  EXPECT_EQ(Z[3], "4. C bekommt Seite 2, weil A Seite 1 hat. [Schlange: B C]");
  EXPECT_EQ(Z[7],
            "8. Die Kante BC (Gewicht 6) verbindet B und C, die beide Seite 2 haben: der Kreis A-B-C-A hat "
            "ungerade Länge, der Graph ist nicht zweiteilig. [Schlange: C D E]");
  EXPECT_EQ(Z[8], "Ergebnis: Nein: der Kreis A-B-C-A hat ungerade Länge.");
}

// Twenty-six steps and four result lines. Greedy gives Ä and B colour 1, C colour 2 and so D
// colour 3. With two colours D then finds none free, and the search goes back until B has colour
// 2, which leaves 1 for D.
TEST(LektionSchritte, FaerbungMitVersuchenUndRueckschritten) {
  const Lauf L = Starte({"schritte", "faerbung"}, Pfad);
  ASSERT_EQ(L.Code, 0) << L.Fehler;
  const std::vector<std::string> Z = Zeilen(L.Aus);
  ASSERT_EQ(Z.size(), 30U);
  EXPECT_EQ(Z[3], "4. D bekommt gierig Farbe 3, die kleinste, die kein gefärbter Nachbar hat: 1 hat B und 2 hat C.");
  EXPECT_EQ(Z[19], "20. Für D passt keine der Farben 1 bis 2: zurück zu C, das seine nächste Farbe versucht.");
  EXPECT_EQ(Z[25], "26. Alle Knoten sind gefärbt: 2 Farben reichen, die chromatische Zahl ist 2.");
  EXPECT_EQ(Z.back(), "Mit 2 Farben: Ä: 1, B: 2, C: 2, D: 1");
}

// The bad weight is in the last line, so the empty standard output shows that no step is printed
// before the whole graph has been read.
TEST(LektionSchritte, UnlesbareDateiOhneSchritte) {
  for (const char* Wort : {"bruecken", "zweiteilig", "faerbung"}) {
    const Lauf L = Starte({"schritte", Wort}, "2\nA\nB\n-\n1\nAB,x\n");
    EXPECT_EQ(L.Code, 1) << Wort;
    EXPECT_EQ(L.Aus, "") << Wort;
    EXPECT_EQ(L.Fehler, "'x' is not a valid integer value.\n") << Wort;
  }
}

}  // namespace
