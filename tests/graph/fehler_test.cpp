// The one composition of an error's text: the error box and graphen-cli
// show the library's texts alone and our messages after their place; the
// line under the drawing always names the place.
#include <gtest/gtest.h>

#include <string>

#include "graph/fehler.h"

namespace graphen {
namespace {

struct TextFall {
  const char* Name;
  friend void PrintTo(const TextFall& F, std::ostream* os) { *os << F.Name; }
  Fehler F;
  const char* Meldung;
  const char* Hinweis;
};

class Fehlertexte : public testing::TestWithParam<TextFall> {};

TEST_P(Fehlertexte, KastenUndHinweis) {
  const TextFall& T = GetParam();
  EXPECT_EQ(Fehlertext(T.F, Anzeige::Meldung), T.Meldung);
  EXPECT_EQ(Fehlertext(T.F, Anzeige::Hinweis), T.Hinweis);
  EXPECT_EQ(MitPunkt(T.F.what()), T.Meldung);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Fehlertexte,
    testing::Values(
        TextFall{"GewichtInDerKantenliste", Fehler::Konvertierung("x").Ort(Quelle::Kantenliste, 3),
                 "'x' is not a valid integer value.", "Kantenliste, Zeile 3: 'x' is not a valid integer value"},
        TextFall{"GewichtInDerDatei", Fehler::Konvertierung("").Ort(Quelle::Datei, 5),
                 "'' is not a valid integer value.", "Zeile 5: '' is not a valid integer value"},
        TextFall{"AnzahlInDerDatei", Fehler::UngueltigeZahl().Ort(Quelle::Datei, 1), "Invalid numeric input.",
                 "Zeile 1: Invalid numeric input"},
        // The box keeps the library's text; the line under the drawing adds the
        // system's reason in words, from the C library's German catalogue.
        TextFall{"System", Fehler::AusErrno(2), "File not found.", "File not found: Datei oder Verzeichnis nicht gefunden"},
        TextFall{"SystemNurMitNummer", Fehler::AusErrno(28), "I/O error 28.",
                 "I/O error 28: Auf dem Gerät ist kein Speicherplatz mehr verfügbar"},
        TextFall{"SystemBeimLesenEinerZeile", Fehler::AusErrno(5).Ort(Quelle::Datei, 5), "I/O error 5.",
                 "Zeile 5: I/O error 5: Eingabe-/Ausgabefehler"},
        TextFall{"SystemOhneCode", Fehler(Fehlerart::System, "File access denied"), "File access denied.",
                 "File access denied"},
        TextFall{"EigeneMeldungMitZeile", Fehler::Inhalt("Die Datei endet vor Kante 2 von 2").Ort(Quelle::Datei, 5),
                 "Zeile 5: Die Datei endet vor Kante 2 von 2.", "Zeile 5: Die Datei endet vor Kante 2 von 2"},
        TextFall{"EigeneMeldungDerListe",
                 Fehler::Inhalt("11 Zeilen, ein Graph hat höchstens 10 Knoten").Ort(Quelle::Knotenliste, 0),
                 "Knotenliste: 11 Zeilen, ein Graph hat höchstens 10 Knoten.",
                 "Knotenliste: 11 Zeilen, ein Graph hat höchstens 10 Knoten"},
        TextFall{"ZeileJenseitsVon32Bit", Fehler::Inhalt("Leere Zeile statt Knoten 1 von 1").Ort(Quelle::Datei, 4294967298),
                 "Zeile 4294967298: Leere Zeile statt Knoten 1 von 1.",
                 "Zeile 4294967298: Leere Zeile statt Knoten 1 von 1"},
        TextFall{"EndetMitPunkt", Fehler::Inhalt("Schluss."), "Schluss.", "Schluss."}),
    [](const testing::TestParamInfo<TextFall>& I) { return std::string(I.param.Name); });

TEST(Begrenzen, NenntAnzahlUndGrenze) {
  EXPECT_NO_THROW(Begrenzen(10, "Zeilen", 10, "Knoten"));
  EXPECT_NO_THROW(Begrenzen(0, "Knoten angegeben", 10, "Knoten"));
  try {
    Begrenzen(-1, "Knoten angegeben", 10, "Knoten");
    FAIL();
  } catch (const Fehler& F) {
    EXPECT_EQ(F.Meldung(), "-1 Knoten angegeben, eine Anzahl kann nicht negativ sein");
  }
  try {
    Begrenzen(101, "Kanten angegeben", 100, "Kanten");
    FAIL();
  } catch (const Fehler& F) {
    EXPECT_EQ(F.Art(), Fehlerart::Inhalt);
    EXPECT_EQ(F.Meldung(), "101 Kanten angegeben, ein Graph hat höchstens 100 Kanten");
  }
}

}  // namespace
}  // namespace graphen
