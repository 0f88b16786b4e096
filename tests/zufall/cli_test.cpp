// graphen-cli zufall as a user calls it: the bytes of a few start values
// (kept from a run, so that a change of the random numbers or of their
// use shows), the start value named when none is given, the options'
// forms, and every refusal with its reason and exit code 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/starte.h"
#include "zufall/zufallsgraph.h"

namespace {

using graphen::test::Lauf;
using graphen::test::Starte;

// The list is taken by value, so putting the command word in front leaves the options of a test
// case as they were.
std::vector<std::string> Mit(std::vector<std::string> Optionen) {
  Optionen.insert(Optionen.begin(), "zufall");
  return Optionen;
}

/// The graph file of the lines, each ended by CR LF.
std::string Datei(const std::vector<std::string>& Zeilen) {
  // The last line gets its ending too: the lines "6" and "A" give "6\r\nA\r\n", and an output
  // without the final CR LF fails.
  std::string Text;
  for (const std::string& Z : Zeilen) Text += Z + "\r\n";
  return Text;
}

// Stands between the node names and the number of edges in every expected file.
const std::string Trenner = "---------------------";

// One call and the exact output it must give. PrintTo makes GoogleTest print the case's name where
// it would otherwise print the parameter itself.
struct BytesFall {
  const char* Name;
  std::vector<std::string> Optionen;
  std::string Bytes;
  friend void PrintTo(const BytesFall& F, std::ostream* os) { *os << F.Name; }
};

class Bytes : public testing::TestWithParam<BytesFall> {};

// These bytes were written by graphen-cli once; every build on every
// machine must write them again.
TEST_P(Bytes, WieAufgezeichnet) {
  const Lauf L = Starte(Mit(GetParam().Optionen));
  // The checks go on after a failure, so a wrong exit code is reported together with the message
  // and the output.
  EXPECT_EQ(L.Code, 0) << L.Fehler;
  // Each case passes a start value, so there is none to announce and standard error stays empty.
  EXPECT_EQ(L.Fehler, "");
  EXPECT_EQ(L.Aus, GetParam().Bytes);
}

// The first case leaves all but the start value to the defaults, and the start values 0 and
// 2147483647 are both ends of the allowed range. The graphs can be checked by hand. In
// EulerkreisParallel BH stands twice, each node has an even number of edge ends, and D has no edge
// at all, which a circuit over the edges permits. In OhneHamiltonkreis E has the single edge AE,
// so no round trip can pass through it. In EulerwegMitGleich just A and E have an odd degree, 3
// each, and 3..3 is a valid range of one weight.
INSTANTIATE_TEST_SUITE_P(
    Aufnahme, Bytes,
    testing::Values(
        BytesFall{"Vorgabe",
                  {"--startwert", "0"},
                  Datei({"6", "A", "B", "C", "D", "E", "F", Trenner, "11", "AB,20", "AE,2", "AF,19", "BC,1", "BD,2",
                         "BE,20", "BF,1", "CD,13", "CF,19", "DE,19", "EF,12"})},
        BytesFall{"EulerkreisParallel",
                  {"--art", "eulerkreis", "--knoten", "10", "--parallel", "--startwert", "2147483647"},
                  Datei({"10", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", Trenner, "11", "AE,17", "AG,17",
                         "BF,7", "BH,16", "BH,13", "BI,14", "CE,17", "CG,17", "FG,19", "GJ,2", "IJ,8"})},
        BytesFall{"BaumBreiteGewichte",
                  {"--art", "baum", "--gewichte", "1..2147483646", "--startwert", "123456789"},
                  Datei({"6", "A", "B", "C", "D", "E", "F", Trenner, "5", "AF,1918454495", "BD,472073019",
                         "BE,1233185153", "BF,147095542", "CE,416257994"})},
        BytesFall{"OhneHamiltonkreis",
                  {"--art", "kein-hamiltonkreis", "--knoten", "7", "--kanten", "15", "--startwert", "42"},
                  Datei({"7", "A", "B", "C", "D", "E", "F", "G", Trenner, "15", "AB,17", "AC,17", "AD,7", "AE,11",
                         "AF,18", "AG,18", "BC,9", "BF,6", "BG,4", "CD,15", "CF,12", "CG,19", "DF,3", "DG,15",
                         "FG,19"})},
        // Thirty random edges on ten nodes are seldom an Euler circuit's: the
        // search moved edges here.
        BytesFall{"EulerkreisGesucht",
                  {"--art", "eulerkreis", "--knoten", "10", "--kanten", "30", "--startwert", "7"},
                  Datei({"10",    "A",     "B",     "C",     "D",     "E",     "F",     "G",     "H",     "I",
                         "J",     Trenner, "30",    "AB,2",  "AD,4",  "AE,10", "AF,1",  "AG,9",  "AH,8",  "AI,4",
                         "AJ,11", "BE,14", "BF,19", "BH,7",  "BI,16", "BJ,20", "CE,3",  "CF,14", "CG,6",  "CH,2",
                         "CI,17", "CJ,19", "DE,4",  "DI,12", "DJ,10", "EF,15", "EG,2",  "EI,15", "EJ,5",  "FG,15",
                         "FJ,12", "GH,4",  "GI,8"})},
        // The same options written with "=".
        BytesFall{"EulerwegMitGleich",
                  {"--art=eulerweg", "--knoten=5", "--gewichte=3..3", "--startwert=0"},
                  Datei({"5", "A", "B", "C", "D", "E", Trenner, "8", "AB,3", "AC,3", "AE,3", "BC,3", "BD,3", "BE,3",
                         "CD,3", "CE,3"})}),
    [](const testing::TestParamInfo<BytesFall>& I) { return std::string(I.param.Name); });

// Without --startwert the value drawn is named, and gives the graph again.
TEST(Zufall, GewaehlterStartwertMachtDenGraphenWieder) {
  const Lauf Erster = Starte(Mit({"--art", "hamiltonkreis", "--knoten", "8"}));
  ASSERT_EQ(Erster.Code, 0) << Erster.Fehler;
  // Must hold before the text is cut: on a shorter message substr could throw or return something
  // else than the number.
  ASSERT_TRUE(Erster.Fehler.starts_with("Startwert: ") && Erster.Fehler.ends_with("\n")) << Erster.Fehler;
  // The prefix has 11 characters and the newline is one more, hence 12. "Startwert: 42\n" has 14
  // characters, so two are taken from position 11: "42".
  const std::string Wert = Erster.Fehler.substr(11, Erster.Fehler.size() - 12);
  const long long S = std::stoll(Wert);
  EXPECT_TRUE(S >= 0 && S <= graphen::GroessterStartwert);
  // stoll skips leading blanks and stops at the first character that is no digit, so "007" or
  // "12x" would pass it. Writing the number back and comparing shows that the text is the plain
  // number.
  EXPECT_EQ(std::to_string(S), Wert);
  // The options come in another order than in the first run, so equal output also shows that their
  // order does not influence the graph.
  const Lauf Zweiter = Starte(Mit({"--startwert", Wert, "--knoten", "8", "--art", "hamiltonkreis"}));
  EXPECT_EQ(Zweiter.Code, 0);
  // A start value given by the caller is not announced again.
  EXPECT_EQ(Zweiter.Fehler, "");
  EXPECT_EQ(Zweiter.Aus, Erster.Aus);
}

// The graph goes to standard output; when it does not arrive, exit 1.
TEST(Zufall, VolleAusgabeEndetMitEins) {
  // Calls the program through StarteProgramm because the state of standard output has to be chosen
  // here.
  const Lauf L = graphen::test::StarteProgramm(GRAPHEN_CLI, Mit({"--startwert", "5"}), "", graphen::test::Ausgabe::Voll);
  // Exit code 1 keeps a failed write apart from a refused call, which ends with 2.
  EXPECT_EQ(L.Code, 1);
  EXPECT_NE(L.Fehler.find("Fehler beim Schreiben der Standardausgabe"), std::string::npos) << L.Fehler;
}

TEST(Zufall, HilfeNenntJedeArt) {
  const Lauf L = Starte({"--help"});
  ASSERT_EQ(L.Code, 0);
  EXPECT_NE(L.Aus.find("zufall [--knoten N] [--kanten M] [--gewichte A..B] [--art ART]"), std::string::npos);
  // The kinds come from the program's own table, so a kind added there fails this test until the
  // help names it.
  for (const graphen::TGraphart& A : graphen::Graphenarten())
    EXPECT_NE(L.Aus.find(std::string(A.Wort)), std::string::npos) << A.Wort;
}

// A call that must be refused. Grund is the bare reason; the test adds the program prefix and the
// line end.
struct AbweisungsFall {
  const char* Name;
  std::vector<std::string> Optionen;
  std::string Grund;
  /// A wrong call shows the usage after the reason; options that no graph
  /// fits only the reason.
  bool MitAufruf;
  friend void PrintTo(const AbweisungsFall& F, std::ostream* os) { *os << F.Name; }
};

class Abweisung : public testing::TestWithParam<AbweisungsFall> {};

// Runs each refused call and checks that standard output stays empty, so a caller who redirects it
// never gets part of a graph.
TEST_P(Abweisung, ExitZweiMitGrund) {
  const AbweisungsFall& F = GetParam();
  const Lauf L = Starte(Mit(F.Optionen));
  EXPECT_EQ(L.Code, 2);
  EXPECT_EQ(L.Aus, "");
  // The newline belongs to the comparison: the reason must be the whole first line, and further
  // words after it would fail.
  const std::string Erste = "graphen-cli: zufall: " + F.Grund + "\n";
  EXPECT_TRUE(L.Fehler.starts_with(Erste)) << L.Fehler;
  // Compares two truth values, so the check works both ways: the usage must appear when MitAufruf
  // is set and must be absent when it is not.
  EXPECT_EQ(L.Fehler.find("Aufruf: graphen-cli zufall") != std::string::npos, F.MitAufruf) << L.Fehler;
  // A refusal draws nothing: no start value is named.
  EXPECT_EQ(L.Fehler.find("Startwert: "), std::string::npos);
}

// The cases with true come first and cover calls that cannot be read, including a start value just
// outside 0 to 2147483647; from ElfKnoten on, the options are readable but no graph fits them.
// Neighbouring cases differ in small ways: "--knoten" alone lacks its value, while "--knoten=" has
// an empty one, and "1.." is split into 1 and an empty end. HunderteinsKanten passes --parallel so
// that the limit of one edge per pair, 15 for six nodes, cannot be the reason. MehrAlsPaare meets
// that limit: 3 nodes have 3 pairs, so 4 edges are one too many.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Abweisung,
    testing::Values(
        AbweisungsFall{"UnbekannteArt",
                       {"--art", "kreis"},
                       "unbekannte Art 'kreis'; ART ist eine von beliebig, zusammenhaengend, eulerkreis, eulerweg, "
                       "kein-euler, hamiltonkreis, kein-hamiltonkreis, baum oder wald.",
                       true},
        AbweisungsFall{"UnbekannteAngabe", {"--farbe", "rot"}, "unbekannte Angabe '--farbe'.", true},
        AbweisungsFall{"DateiStattAngabe", {"graph.txt"}, "unbekannte Angabe 'graph.txt'.", true},
        AbweisungsFall{"WertFehlt", {"--knoten"}, "--knoten: der Wert fehlt.", true},
        AbweisungsFall{"KeineZahl", {"--kanten", "viele"}, "--kanten: 'viele' ist keine ganze Zahl.", true},
        AbweisungsFall{"ZahlMitRest", {"--knoten", "6x"}, "--knoten: '6x' ist keine ganze Zahl.", true},
        AbweisungsFall{"LeereZahl", {"--knoten="}, "--knoten: '' ist keine ganze Zahl.", true},
        AbweisungsFall{"RiesigeZahl",
                       {"--knoten", "99999999999999999999"},
                       "--knoten: 99999999999999999999 ist zu groß.",
                       true},
        AbweisungsFall{"Zweimal", {"--knoten", "5", "--knoten", "6"}, "--knoten steht zweimal da.", true},
        AbweisungsFall{"ParallelMitWert", {"--parallel=ja"}, "--parallel hat keinen Wert.", true},
        AbweisungsFall{"GewichteOhneBereich",
                       {"--gewichte", "20"},
                       "--gewichte erwartet den Bereich VON..BIS, etwa 1..20, nicht '20'.",
                       true},
        AbweisungsFall{"GewichteHalb", {"--gewichte", "1.."}, "--gewichte: '' ist keine ganze Zahl.", true},
        AbweisungsFall{"StartwertNegativ",
                       {"--startwert", "-1"},
                       "Ein Startwert ist eine ganze Zahl von 0 bis 2147483647, nicht -1.",
                       true},
        AbweisungsFall{"StartwertZuGross",
                       {"--startwert", "2147483648"},
                       "Ein Startwert ist eine ganze Zahl von 0 bis 2147483647, nicht 2147483648.",
                       true},
        AbweisungsFall{"ElfKnoten", {"--knoten", "11"}, "Ein Graph hat 1 bis 10 Knoten, nicht 11.", false},
        AbweisungsFall{"HunderteinsKanten",
                       {"--kanten", "101", "--parallel"},
                       "Ein Graph hat 0 bis 100 Kanten, nicht 101.",
                       false},
        AbweisungsFall{"GewichtNull",
                       {"--gewichte", "0..5"},
                       "Die Gewichte müssen zwischen 1 und 2147483646 liegen, damit jeder Befehl die Kanten zählt, "
                       "nicht bei 0.",
                       false},
        AbweisungsFall{"GewichtZuGross",
                       {"--gewichte", "1..2147483647"},
                       "Die Gewichte müssen zwischen 1 und 2147483646 liegen, damit jeder Befehl die Kanten zählt, "
                       "nicht bei 2147483647.",
                       false},
        AbweisungsFall{"BaumMitKreis",
                       {"--art", "baum", "--kanten", "6"},
                       "Ein Baum mit 6 Knoten hat genau 5 Kanten, nicht 6.",
                       false},
        AbweisungsFall{"HamiltonAufZwei",
                       {"--art", "hamiltonkreis", "--knoten", "2"},
                       "Nach einem Hamiltonkreis fragt es sich erst ab 3 Knoten: eine Rundreise durch 2 Knoten wäre "
                       "keine.",
                       false},
        AbweisungsFall{"MehrAlsPaare",
                       {"--knoten", "3", "--kanten", "4"},
                       "3 Knoten haben ohne Mehrfachkanten höchstens 3 Kanten, eine je Knotenpaar, nicht 4.",
                       false},
        AbweisungsFall{"EulerwegOhneKante",
                       {"--art", "eulerweg", "--kanten", "0"},
                       "Ein Eulerweg braucht mindestens eine Kante.",
                       false}),
    [](const testing::TestParamInfo<AbweisungsFall>& I) { return std::string(I.param.Name); });

}  // namespace
