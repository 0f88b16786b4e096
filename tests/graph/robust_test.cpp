// Huge and hostile graph files read from disk, files that are gone or
// unreadable when they are opened, and graphs a file cannot hold.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "graph/datei.h"
#include "graph/fehler.h"
#include "graph/listen.h"
#include "graph/textform.h"
#include "tests/testdateien.h"

namespace graphen {
namespace {

namespace fs = std::filesystem;

// Serves both as a valid file to load and as the exact bytes that must survive a refused save.
const std::string Beispiel = BeispielGraph().DateiText();

using test::Inhalt;
using test::Lesen;
using test::MB;
using test::RiesigeZeile;
using test::Million;
using test::Text;
using test::Wiederhole;

using RobustTest = test::Testordner;

// One file and its expected outcome. Schreiben produces the content straight into a stream, so a
// huge input need not be stored in the parameter. Knoten and Kanten are compared only when loading
// succeeds.
struct DateiFall {
  const char* Name;
  friend void PrintTo(const DateiFall& F, std::ostream* os) { *os << F.Name; }
  Inhalt Schreiben;
  std::string Fehler;  // empty: the file loads
  // Counted from 1 and including blank lines; it is compared only when loading throws, so it stays
  // 0 for files that load.
  int Zeile = 0;
  std::vector<std::string> Knoten = {};
  std::vector<std::string> Kanten = {};
};

// RobustTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class RiesigeDatei : public RobustTest, public testing::WithParamInterface<DateiFall> {};

TEST_P(RiesigeDatei, LaedtOderMeldet) {
  const DateiFall& F = GetParam();
  const fs::path Pfad = Datei(F.Schreiben);
  TGraph G;
  try {
    G.Laden(Pfad.string());
    // Catches a file that loads although an error was expected. The opposite mistake fails in the
    // handler, where the message is compared with an empty Fehler.
    EXPECT_EQ(F.Fehler, "") << "loaded";
    EXPECT_EQ(KnotenZeilen(G), F.Knoten);
    EXPECT_EQ(KantenZeilen(G), F.Kanten);
  } catch (const Fehler& E) {
    EXPECT_EQ(E.what(), F.Fehler);
    EXPECT_EQ(E.Zeile(), F.Zeile);
  }
}

const std::vector<std::string> BeispielKnoten = KnotenZeilen(BeispielGraph());
const std::vector<std::string> BeispielKanten = KantenZeilen(BeispielGraph());

// 4294967296 is 2 to the power of 32 and would wrap to 0 in 32 bits, so it must be refused instead
// of passing as an empty count; $100000000 is the same value in hexadecimal. Strings containing a
// NUL are given an explicit length, because construction from a plain literal would stop at the
// NUL. In the weight a NUL is an error, but after the node count it ends the number and the rest
// of the line is ignored.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RiesigeDatei,
    testing::Values(
        DateiFall{"RiesigeZeileAusZiffern",
                  [](std::ostream& A) { Wiederhole(A, "7", RiesigeZeile); }, "Invalid numeric input", 1},
        DateiFall{"RiesigeZeileHinterDerAnzahl",
                  [](std::ostream& A) {
                    // The blank ends the number, so the huge remainder of the line is ignored and
                    // the file loads as an empty graph.
                    A << "0 ";
                    Wiederhole(A, "x", RiesigeZeile);
                  },
                  ""},
        DateiFall{"ZehnMBNulBytes", [](std::ostream& A) { Wiederhole(A, std::string(1, '\0'), 10 * MB); }, ""},
        DateiFall{"MillionLeerzeilenVorDerAnzahl",
                  [](std::ostream& A) {
                    Wiederhole(A, "\r\n", Million);
                    A << "1\r\nA\r\n-\r\n0\r\n";
                  },
                  "",
                  0,
                  {"A"}},
        DateiFall{"MillionLeerzeilenDannKeineZahl",
                  [](std::ostream& A) {
                    // Skipped blank lines still advance the line number, which puts the error at
                    // 1000001.
                    Wiederhole(A, "\n", Million);
                    A << "x\n";
                  },
                  "Invalid numeric input", Million + 1},
        DateiFall{"MillionZeilenNachDenKanten",
                  [](std::ostream& A) {
                    // Reading ends after the announced number of edges, so the extra million must
                    // neither be added nor cause an error.
                    A << Beispiel;
                    Wiederhole(A, "AB,1\r\n", Million);
                  },
                  "", 0, BeispielKnoten, BeispielKanten},
        DateiFall{"MillionKnotenAngegeben",
                  [](std::ostream& A) {
                    A << Million << "\n";
                    Wiederhole(A, "A\n", Million);
                  },
                  "Zeile 1: 1000000 Knoten angegeben, ein Graph hat höchstens 10 Knoten", 1},
        DateiFall{"Knotenzahl4294967296", Text("4294967296\r\n"), "Invalid numeric input", 1},
        DateiFall{"Kantenzahl4294967296", Text("0\r\n-\r\n4294967296\r\n"), "Invalid numeric input", 3},
        DateiFall{"HexKnotenzahlNeunStellen", Text("$100000000\r\n"), "Invalid numeric input", 1},
        DateiFall{"Gewicht4294967296", Text("1\r\nA\r\n-\r\n1\r\nAA,4294967296\r\n"),
                  "'4294967296' is not a valid integer value", 5},
        DateiFall{"NulImGewicht", Text(std::string("1\r\nA\r\n-\r\n1\r\nAA,1\0\r\n", 19)),
                  "'1\u2400' is not a valid integer value", 5},
        DateiFall{"NulNachDerAnzahl", Text(std::string("1\0zwei\r\nA\r\n-\r\n0\r\n", 17)), "", 0, {"A"}},
        DateiFall{"NulAlsKnotenUndKantenende", Text(std::string("1\r\n\0\r\n-\r\n1\r\nA\0,5\r\n", 18)), "", 0,
                  {std::string(1, '\0')}, {std::string("A\0,5", 4)}}),
    [](const testing::TestParamInfo<DateiFall>& I) { return std::string(I.param.Name); });

// The literal is split after \0 because \012 would be read as a single octal escape. The message
// shows the NUL as U+2400; a raw NUL would cut off the text returned by what().
TEST(KanteLesen, NulImGewichtWirdSichtbarGemeldet) {
  try {
    (void)KanteLesen(std::string("AB,\0" "12", 6));
    FAIL() << "no error";
  } catch (const Fehler& E) {
    EXPECT_STREQ(E.what(), "'\u240012' is not a valid integer value");
  }
}

using test::WegFall;

class VerschwundeneDatei : public RobustTest, public testing::WithParamInterface<WegFall> {};

TEST_P(VerschwundeneDatei, MeldetUndLaesstDenGraphenLeer) {
  const WegFall& F = GetParam();
  // Root bypasses file permissions, so a case relying on an unreadable file could not fail as
  // expected.
  if (F.NichtAlsRoot && ::geteuid() == 0) GTEST_SKIP() << "root may read everything";
  const fs::path Pfad = Datei(Text(Beispiel));
  // Has to run after the file is created and before Laden, so that the load meets the changed
  // state.
  F.Vorher(Pfad);
  TGraph G;
  try {
    G.Laden(Pfad.string());
    ADD_FAILURE() << "loaded";
  } catch (const Fehler& E) {
    EXPECT_STREQ(E.what(), F.Meldung);
  }
  // A failed load must leave the graph equal to a default one, with nothing half read.
  EXPECT_EQ(G, TGraph());
}

INSTANTIATE_TEST_SUITE_P(Faelle, VerschwundeneDatei, testing::ValuesIn(test::WegFaelle()),
                         [](const testing::TestParamInfo<WegFall>& I) { return std::string(I.param.Name); });

/// Graphs with a character that a graph file cannot hold.
struct UnspeicherbarFall {
  const char* Name;
  friend void PrintTo(const UnspeicherbarFall& F, std::ostream* os) { *os << F.Name; }
  std::vector<std::string> Knoten;
  std::vector<std::string> Kanten;
  const char* Meldung;
};

class Unspeicherbar : public RobustTest, public testing::WithParamInterface<UnspeicherbarFall> {};

TEST_P(Unspeicherbar, WirdAbgelehntUndDieAlteDateiBleibt) {
  const UnspeicherbarFall& F = GetParam();
  // Building the graph accepts these characters; the refusal is expected only from Speichern.
  const TGraph G = GraphAusZeilen(F.Knoten, F.Kanten);
  const fs::path Pfad = Datei(Text(Beispiel));
  try {
    G.Speichern(Pfad.string());
    ADD_FAILURE() << "saved";
  } catch (const Fehler& E) {
    EXPECT_STREQ(E.what(), F.Meldung);
  }
  // A refused save must leave the previous content byte for byte, and the next check allows no
  // additional file to remain in the folder.
  EXPECT_EQ(Lesen(Pfad), Beispiel);
  EXPECT_EQ(std::distance(fs::directory_iterator(Ordner), fs::directory_iterator()), 1);
}

// Positions in the messages start at 1 and nodes are counted separately from edges. A node takes
// the first character of its line, so "\rA" is reported as code 13.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Unspeicherbar,
    testing::Values(
        UnspeicherbarFall{"CtrlZAlsKnoten",
                          {"A", "\x1a"},
                          {},
                          "Knoten 2 enthält ein Steuerzeichen (Code 26), das eine Graphdatei nicht aufnehmen kann"},
        UnspeicherbarFall{"CrAlsKnoten",
                          {"\rA"},
                          {},
                          "Knoten 1 enthält ein Steuerzeichen (Code 13), das eine Graphdatei nicht aufnehmen kann"},
        UnspeicherbarFall{"CrAmKantenanfang",
                          {"A"},
                          {"AA,1", "\rA,2"},
                          "Kante 2 enthält ein Steuerzeichen (Code 13), das eine Graphdatei nicht aufnehmen kann"},
        UnspeicherbarFall{"CtrlZAmKantenende",
                          {"A"},
                          {"A\x1a,1"},
                          "Kante 1 enthält ein Steuerzeichen (Code 26), das eine Graphdatei nicht aufnehmen kann"}),
    [](const testing::TestParamInfo<UnspeicherbarFall>& I) { return std::string(I.param.Name); });

TEST_F(RobustTest, AndereSteuerzeichenKommenZurueck) {
  std::string Alle;
  // Leaves out line feed, carriage return and code 26. The remaining 28 characters form 14 edges
  // of two characters each, starting with codes 1 and 2.
  for (int c = 1; c < 32; ++c)
    if (c != '\n' && c != '\r' && c != 26) Alle += static_cast<char>(c);
  // The NUL needs the count constructor: a plain "\0" literal would give an empty string, which is
  // skipped as a blank line.
  std::vector<std::string> Knoten{std::string(1, '\0'), "\x7f", " "};
  std::vector<std::string> Kanten;
  for (std::size_t i = 0; i + 1 < Alle.size(); i += 2) Kanten.push_back(Alle.substr(i, 2) + ",1");
  const TGraph G = GraphAusZeilen(Knoten, Kanten);
  const fs::path Pfad = Ordner / "g.txt";
  G.Speichern(Pfad.string());
  TGraph Zurueck;
  Zurueck.Laden(Pfad.string());
  EXPECT_EQ(Zurueck, G);
}

}  // namespace
}  // namespace graphen
