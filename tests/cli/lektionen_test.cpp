// graphen-cli end to end for the lessons on how a graph holds together:
// bridges and cut nodes, two sides, colourings, and their steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/starte.h"

namespace {

using graphen::test::Lauf;
using graphen::test::Starte;

// Six nodes and ten edges with CRLF line ends. Each edge lies on a cycle, so there is no bridge,
// and no single node holds the graph together. BC appears twice, with weights 5 and 6, which tells
// the steps apart by weight.
const std::string Beispiel =
    "6\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\n---------------------\r\n10\r\n"
    "AB,1\r\nAC,2\r\nAD,3\r\nAE,4\r\nBC,5\r\nBC,6\r\nBE,7\r\nCE,8\r\nDF,9\r\nEF,10\r\n";
// B, C, D and E are joined pairwise, so no colouring does with fewer than four colours. The line
// ends are plain LF and the separator is a single dash, unlike the graph above.
const std::string Nikolaus = "5\nA\nB\nC\nD\nE\n-\n8\nAB,1\nAC,1\nBC,1\nBD,1\nCD,1\nCE,1\nDE,1\nBE,1\n";
/// The path Ä-B-C-D, its first node in Windows-1252, written in a bad order
/// for the greedy colouring: Ä, B, then C and D between them.
const std::string Pfad =
    "4\n\xC4\nB\nC\nD\n-\n3\n\xC4"
    "C,1\nCD,1\nDB,1\n";

// One row of the table: Eingabe goes to standard input, and Ausgabe must equal the whole standard
// output, final newline included.
struct Fall {
  const char* Name;
  // GoogleTest finds this by argument-dependent lookup and prints the name instead of the object's
  // raw bytes.
  friend void PrintTo(const Fall& F, std::ostream* os) { *os << F.Name; }
  std::string Befehl;
  std::string Eingabe;
  std::string Ausgabe;
};

class Lektion : public testing::TestWithParam<Fall> {};

TEST_P(Lektion, DruecktDenFenstertext) {
  // The command stands without a file argument, so the graph is read from standard input.
  const Lauf L = Starte({GetParam().Befehl}, GetParam().Eingabe);
  EXPECT_EQ(L.Code, 0) << L.Fehler;
  EXPECT_EQ(L.Aus, GetParam().Ausgabe);
  EXPECT_EQ(L.Fehler, "");
}

// In Pfad the edges run Ä-C-D-B. Greedy in file order gives Ä 1, B 1 (its neighbour D is still
// uncoloured), C 2 and D 3, while two colours suffice; that gap brings the extra line "Mit 2
// Farben". The edge DB is reported as BD. Without nodes the output is one empty line, and without
// edges both nodes land on the first side.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Lektion,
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

// A closing newline adds no empty entry, so "a\nb\n" gives two lines; a blank line in between is
// kept as an empty string.
std::vector<std::string> Zeilen(const std::string& Text) {
  std::vector<std::string> Z;
  for (std::size_t Anfang = 0; Anfang < Text.size();) {
    const std::size_t Ende = Text.find('\n', Anfang);
    Z.push_back(Text.substr(Anfang, Ende - Anfang));
    // Without a further newline Ende is npos, and npos + 1 would wrap to 0 and start the loop
    // over.
    Anfang = Ende == std::string::npos ? Text.size() : Ende + 1;
  }
  return Z;
}

TEST(LektionSchritte, BrueckenMitNummernUndLowWerten) {
  const Lauf L = Starte({"schritte", "bruecken"}, Pfad);
  ASSERT_EQ(L.Code, 0) << L.Fehler;
  const std::vector<std::string> Z = Zeilen(L.Aus);
  // Fourteen steps and two result lines. The check must stop the test on failure, since the
  // indices below rely on it.
  ASSERT_EQ(Z.size(), 16U);
  EXPECT_EQ(Z[0], "1. Ä ist der erste Knoten: Nummer 1, low(Ä) = 1; die Tiefensuche beginnt bei Ä.");
  // The search numbers Ä 1, C 2, D 3 and B 4. B has no other edge, so low(B) stays 4; being
  // greater than D's number 3, it makes DB a bridge in the next step.
  EXPECT_EQ(Z[4], "5. Besuche(B) endet mit low(B) = 4; zurück bei D: low(D) = min(3, 4) = 3.");
  EXPECT_EQ(Z[5], "6. DB ist eine Brücke: von B aus führt kein Weg zurück über D hinaus.");
  EXPECT_EQ(Z[13], "14. Jeder Knoten ist entdeckt: fertig, 3 Brücken und 2 Schnittknoten.");
  EXPECT_EQ(Z[14], "Ergebnis: Brücken: ÄC, BD und CD");
  EXPECT_EQ(Z[15], "Schnittknoten: C und D");
}

TEST(LektionSchritte, ZweiteiligMitDerSchlange) {
  const Lauf L = Starte({"schritte", "zweiteilig"}, Beispiel);
  ASSERT_EQ(L.Code, 0) << L.Fehler;
  const std::vector<std::string> Z = Zeilen(L.Aus);
  ASSERT_EQ(Z.size(), 9U);
  EXPECT_EQ(Z[3], "4. C bekommt Seite 2, weil A Seite 1 hat. [Schlange: B C]");
  // B and C both got side 2 from A, so the edge between them closes an odd cycle. The text fixes
  // which of the two BC edges is met first: the one of weight 6.
  EXPECT_EQ(Z[7],
            "8. Die Kante BC (Gewicht 6) verbindet B und C, die beide Seite 2 haben: der Kreis A-B-C-A hat "
            "ungerade Länge, der Graph ist nicht zweiteilig. [Schlange: C D E]");
  EXPECT_EQ(Z[8], "Ergebnis: Nein: der Kreis A-B-C-A hat ungerade Länge.");
}

TEST(LektionSchritte, FaerbungMitVersuchenUndRueckschritten) {
  const Lauf L = Starte({"schritte", "faerbung"}, Pfad);
  ASSERT_EQ(L.Code, 0) << L.Fehler;
  const std::vector<std::string> Z = Zeilen(L.Aus);
  // Twenty-six steps, then the four lines that the plain command prints for this graph.
  ASSERT_EQ(Z.size(), 30U);
  EXPECT_EQ(Z[3], "4. D bekommt gierig Farbe 3, die kleinste, die kein gefärbter Nachbar hat: 1 hat B und 2 hat C.");
  // With B on 1 and C on 2, both colours are taken for D, so the search has to step back.
  EXPECT_EQ(Z[19], "20. Für D passt keine der Farben 1 bis 2: zurück zu C, das seine nächste Farbe versucht.");
  EXPECT_EQ(Z[25], "26. Alle Knoten sind gefärbt: 2 Farben reichen, die chromatische Zahl ist 2.");
  EXPECT_EQ(Z.back(), "Mit 2 Farben: Ä: 1, B: 2, C: 2, D: 1");
}

// A weight that is no number ends the run before any step is printed: standard output stays empty
// and the exit code is 1.
TEST(LektionSchritte, UnlesbareDateiOhneSchritte) {
  for (const char* Wort : {"bruecken", "zweiteilig", "faerbung"}) {
    const Lauf L = Starte({"schritte", Wort}, "2\nA\nB\n-\n1\nAB,x\n");
    EXPECT_EQ(L.Code, 1) << Wort;
    EXPECT_EQ(L.Aus, "") << Wort;
    EXPECT_EQ(L.Fehler, "'x' is not a valid integer value.\n") << Wort;
  }
}

}  // namespace
