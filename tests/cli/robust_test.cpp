// graphen-cli on huge and hostile files and on files it cannot read: each
// run ends with the result or a message, never with a crash or a hang.
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/cli/starte.h"
#include "tests/testdateien.h"

namespace graphen::test {
namespace {

// The program itself supplies the example graph, once, while the globals are initialised. The
// cases below append to this text, so it must be defined before them.
const std::string Beispiel = Starte({"beispiel"}).Aus;

// Schreiben produces the input only when the test runs, so the table itself does not hold the huge
// texts.
struct RiesigFall {
  const char* Name;
  friend void PrintTo(const RiesigFall& F, std::ostream* os) { *os << F.Name; }
  std::string Befehl;
  Inhalt Schreiben;
  int Code;
  std::string Aus;
  std::string Fehler;  // "DATEI" stands for the file's path
};

// Testordner is already the fixture that brings Datei and Ordner, so only the parameter interface
// is added to it.
class CliRiesig : public Testordner, public testing::WithParamInterface<RiesigFall> {};

TEST_P(CliRiesig, EndetMitErgebnisOderMeldung) {
  const RiesigFall& F = GetParam();
  const Lauf L = Starte({F.Befehl, Datei(F.Schreiben).string()});
  EXPECT_EQ(L.Code, F.Code);
  EXPECT_EQ(L.Aus, F.Aus);
  std::string Fehler = F.Fehler;
  // The folder is known only at run time, so the table carries a placeholder of five letters. Just
  // its first occurrence is replaced; rows with an empty message pass through unchanged.
  if (const auto Stelle = Fehler.find("DATEI"); Stelle != std::string::npos)
    Fehler.replace(Stelle, 5, (Ordner / "g.txt").string());
  EXPECT_EQ(L.Fehler, Fehler);
}

// 4294967296 is 2 to the power of 32: cut to 32 bits it would become 0 and pass as an empty graph
// or a zero weight, so both rows demand a refusal. The last row gives its length, 19, because a
// string built from a plain literal would end at the NUL byte. Overlong numbers are shortened in
// the message, and a NUL is shown as a visible symbol.
INSTANTIATE_TEST_SUITE_P(
    Faelle, CliRiesig,
    testing::Values(
        RiesigFall{"RiesigeZeileAusZiffern", "existenz",
                   [](std::ostream& A) { Wiederhole(A, "7", RiesigeZeile); }, 1, "",
                   "Invalid numeric input.\nZeile 1 der Datei »DATEI«: »77777777777777777777777777777777…« ist keine "
                   "Anzahl.\n"},
        RiesigFall{"RiesigeKnotenzeile", "eulerkreis",
                   [](std::ostream& A) {
                     // One node whose line is huge still counts as Q, so the loop QQ alone is the
                     // Euler circuit.
                     A << "1\n";
                     Wiederhole(A, "Q", RiesigeZeile);
                     A << "\n-\n1\nQQ,5\n";
                   },
                   0, "QQ-\n", ""},
        RiesigFall{"MillionZeilenNachDenKanten", "eulerkreis",
                   [](std::ostream& A) {
                     // The example declares ten edges, and the circuit has exactly ten: the
                     // million lines after them must not become edges.
                     A << Beispiel;
                     Wiederhole(A, "AB,1\r\n", Million);
                   },
                   0, "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-\n", ""},
        RiesigFall{"MillionLeerzeilenVorDemGraphen", "tsp",
                   [](std::ostream& A) {
                     // Blank lines ahead of the node count are skipped, however many there are.
                     Wiederhole(A, "\r\n", Million);
                     A << Beispiel;
                   },
                   0, "AB-BC-CE-EF-FD-DA-\n", ""},
        RiesigFall{"ZehnMBNulBytes", "existenz",
                   [](std::ostream& A) { Wiederhole(A, std::string(1, '\0'), 10 * MB); }, 0,
                   "Ja, es gibt einen Eulerkreis!\n", ""},
        RiesigFall{"Anzahl4294967296", "tiefensuche", Text("4294967296\r\n"), 1, "",
                   "Invalid numeric input.\nZeile 1 der Datei »DATEI«: »4294967296« ist keine Anzahl.\n"},
        RiesigFall{"Gewicht4294967296", "hamilton", Text("1\r\nA\r\n-\r\n1\r\nAA,4294967296\r\n"), 1, "",
                   "'4294967296' is not a valid integer value.\nZeile 5 der Datei »DATEI«: »4294967296« liegt nicht "
                   "zwischen -2147483648 und 2147483647.\n"},
        RiesigFall{"NulImGewicht", "breitensuche", Text(std::string("1\r\nA\r\n-\r\n1\r\nAA,1\0\r\n", 19)), 1, "",
                   "'1\u2400' is not a valid integer value.\nZeile 5 der Datei »DATEI«: »1\u2400« ist keine Zahl.\n"}),
    [](const testing::TestParamInfo<RiesigFall>& I) { return std::string(I.param.Name); });

class CliUnlesbar : public Testordner, public testing::WithParamInterface<WegFall> {};

TEST_P(CliUnlesbar, MeldetOhneAusgabe) {
  const WegFall& F = GetParam();
  // Root bypasses file permissions, so a case that relies on a denied read would succeed there and
  // fail the test.
  if (F.NichtAlsRoot && ::geteuid() == 0) GTEST_SKIP() << "root may read everything";
  // A readable graph is written first and then spoiled by Vorher, so the failure stems from that
  // change and not from the content.
  const fs::path Pfad = Datei(Text(Beispiel));
  F.Vorher(Pfad);
  const Lauf L = Starte({"existenz", Pfad.string()});
  EXPECT_EQ(L.Code, 1);
  EXPECT_EQ(L.Aus, "");
  // The message has two lines: the general reason with a full stop, then the file's path and what
  // is wrong with it.
  EXPECT_EQ(L.Fehler, std::string(F.Meldung) + ".\nDie Datei »" + Pfad.string() + "«" + F.Nachsatz + "\n");
}

INSTANTIATE_TEST_SUITE_P(Faelle, CliUnlesbar, testing::ValuesIn(WegFaelle()),
                         [](const testing::TestParamInfo<WegFall>& I) { return std::string(I.param.Name); });

}  // namespace
}  // namespace graphen::test
