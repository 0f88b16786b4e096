// The one composition of an error's text: the error box and graphen-cli
// show the library's texts alone and our messages after their place; the
// line under the drawing always names the place.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "graph/fehler.h"

namespace graphen {
namespace {

// One error with its two renderings. Meldung is the text for the box, Hinweis the line under the
// drawing, which also draws on the place, the file and the kind of access stored in F.
struct TextFall {
  const char* Name;
  friend void PrintTo(const TextFall& F, std::ostream* os) { *os << F.Name; }
  Fehler F;
  const char* Meldung;
  const char* Hinweis;
};

class Fehlertexte : public testing::TestWithParam<TextFall> {};

// Each error is rendered both ways, and what() is tied to the first of them, so the three cannot
// drift apart.
TEST_P(Fehlertexte, KastenUndHinweis) {
  const TextFall& T = GetParam();
  EXPECT_EQ(Fehlertext(T.F, Anzeige::Meldung), T.Meldung);
  // The hint depends on the rejected text as well as on the kind of error: an empty weight is
  // missing, "zwei" is no number, and 2147483648, one above the largest 32-bit value, is out of
  // range.
  EXPECT_EQ(Fehlertext(T.F, Anzeige::Hinweis), T.Hinweis);
  // what() comes without the closing full stop, and MitPunkt adds it only where none stands:
  // "Schluss." keeps its single one.
  EXPECT_EQ(MitPunkt(T.F.what()), T.Meldung);
}

// Datei changes the error in place, so this takes a copy, names the file and returns it, which
// lets the table build the error in one expression. With Zugriff::Schreiben the hint for a system
// error says that the file cannot be saved instead of read.
[[nodiscard]] Fehler InDatei(Fehler F, const char* Name, Zugriff Z = Zugriff::Lesen) {
  F.Datei(Name, Z);
  return F;
}

// The counterpart for standard input: the hint then names the input where a file name would stand.
[[nodiscard]] Fehler AusEingabe(Fehler F) {
  F.Standardeingabe();
  return F;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Fehlertexte,
    testing::Values(
        TextFall{"GewichtInDerKantenliste", Fehler::Konvertierung("zwei").Ort(Quelle::Kantenliste, 7),
                 "'zwei' is not a valid integer value.", "Kantenliste, Zeile 7: »zwei« ist keine Zahl."},
        TextFall{"GewichtFehlt", Fehler::Konvertierung("").Ort(Quelle::Datei, 5), "'' is not a valid integer value.",
                 "Zeile 5: Das Gewicht fehlt."},
        TextFall{"GewichtAusserhalbDesBereichs", Fehler::Konvertierung("2147483648").Ort(Quelle::Kantenliste, 1),
                 "'2147483648' is not a valid integer value.",
                 "Kantenliste, Zeile 1: »2147483648« liegt nicht zwischen -2147483648 und 2147483647."},
        TextFall{"GewichtMitLeerzeichenDahinter", Fehler::Konvertierung(" 4 ").Ort(Quelle::Kantenliste, 2),
                 "' 4 ' is not a valid integer value.",
                 "Kantenliste, Zeile 2: » 4 « ist keine Zahl: hinter der Zahl steht ein Leerzeichen."},
        // Windows-1252 bytes as their characters, control characters as symbols.
        TextFall{"GewichtMitSteuerzeichen", InDatei(Fehler::Konvertierung(std::string("1\0\x80\t", 4)).Ort(Quelle::Datei, 2), "g.txt"),
                 "'1\u2400\u20AC\t' is not a valid integer value.",
                 "Zeile 2 der Datei »g.txt«: »1\u2400\u20AC\u2409« ist keine Zahl."},
        TextFall{"AnzahlInDerDatei", InDatei(Fehler::UngueltigeZahl("sechs").Ort(Quelle::Datei, 1), "g.txt"),
                 "Invalid numeric input.", "Zeile 1 der Datei »g.txt«: »sechs« ist keine Anzahl."},
        TextFall{"AnzahlGekuerztAusDerEingabe", AusEingabe(Fehler::UngueltigeZahl("aaaa", true).Ort(Quelle::Datei, 3)),
                 "Invalid numeric input.", "Zeile 3 der Standardeingabe: »aaaa…« ist keine Anzahl."},
        TextFall{"DateiFehlt", InDatei(Fehler::AusErrno(2), "graph.txt"), "File not found.",
                 "Die Datei »graph.txt« gibt es nicht."},
        TextFall{"DateiNameMitZeilenende", InDatei(Fehler::AusErrno(2), "a\nb.txt"), "File not found.",
                 "Die Datei »a\u240Ab.txt« gibt es nicht."},
        TextFall{"OrdnerFehlt",
                 InDatei(Fehler(Fehlerart::System, "Invalid filename", 2).MitGrund("Der Ordner existiert nicht"),
                         "/weg/g.txt", Zugriff::Schreiben),
                 "Invalid filename.", "Die Datei »/weg/g.txt« lässt sich nicht speichern: Der Ordner existiert nicht."},
        TextFall{"KeinPlatzBeimSpeichern", InDatei(Fehler::AusErrno(28), "g.txt", Zugriff::Schreiben), "I/O error 28.",
                 "Die Datei »g.txt« lässt sich nicht speichern: Auf dem Gerät ist kein Speicherplatz mehr verfügbar."},
        TextFall{"SystemBeimLesenEinerZeile", InDatei(Fehler::AusErrno(5).Ort(Quelle::Datei, 5), "g.txt"), "I/O error 5.",
                 "Zeile 5 der Datei »g.txt« lässt sich nicht lesen: Eingabe-/Ausgabefehler."},
        TextFall{"SystemBeimLesenDerEingabe", AusEingabe(Fehler::AusErrno(5)), "I/O error 5.",
                 "Die Standardeingabe lässt sich nicht lesen: Eingabe-/Ausgabefehler."},
        // Without a file only the reason: in the system's words, else in ours.
        TextFall{"SystemOhneDatei", Fehler::AusErrno(28), "I/O error 28.",
                 "Auf dem Gerät ist kein Speicherplatz mehr verfügbar."},
        TextFall{"SystemOhneCode", Fehler(Fehlerart::System, "File access denied"), "File access denied.",
                 "Der Zugriff ist verweigert."},
        TextFall{"EigeneMeldungMitZeile",
                 InDatei(Fehler::Inhalt("Die Datei endet vor Kante 2 von 2").Ort(Quelle::Datei, 5), "g.txt"),
                 "Zeile 5: Die Datei endet vor Kante 2 von 2.",
                 "Zeile 5 der Datei »g.txt«: Die Datei endet vor Kante 2 von 2."},
        TextFall{"EigeneMeldungDerDatei", InDatei(Fehler::Inhalt("Kein Graph").Ort(Quelle::Datei, 0), "g.graphml"),
                 "Kein Graph.", "Datei »g.graphml«: Kein Graph."},
        // A file named for a fault that is no place in it stays unnamed.
        TextFall{"EigeneMeldungUeberDenGraphen", InDatei(Fehler::Inhalt("Knoten 1 enthält ein Steuerzeichen"), "g.txt",
                                                         Zugriff::Schreiben),
                 "Knoten 1 enthält ein Steuerzeichen.", "Knoten 1 enthält ein Steuerzeichen."},
        TextFall{"EigeneMeldungDerListe",
                 Fehler::Inhalt("11 Zeilen, ein Graph hat höchstens 10 Knoten").Ort(Quelle::Knotenliste, 0),
                 "Knotenliste: 11 Zeilen, ein Graph hat höchstens 10 Knoten.",
                 "Knotenliste: 11 Zeilen, ein Graph hat höchstens 10 Knoten."},
        TextFall{"ZeileJenseitsVon32Bit", Fehler::Inhalt("Leere Zeile statt Knoten 1 von 1").Ort(Quelle::Datei, 4294967298),
                 "Zeile 4294967298: Leere Zeile statt Knoten 1 von 1.",
                 "Zeile 4294967298: Leere Zeile statt Knoten 1 von 1."},
        TextFall{"EndetMitPunkt", Fehler::Inhalt("Schluss."), "Schluss.", "Schluss."}),
    [](const testing::TestParamInfo<TextFall>& I) { return std::string(I.param.Name); });

// An error that passes through MitDatei names the file; one that does not
// arise there is passed on unchanged.
TEST(MitDatei, NenntDieDateiUndGibtDenWertZurueck) {
  // The value of the callable is handed through when nothing is thrown.
  EXPECT_EQ(MitDatei("g.txt", Zugriff::Lesen, [] { return 7; }), 7);
  try {
    // The callable knows only the line and MitDatei only the file; the hint checked below needs
    // both. It also returns nothing, so MitDatei has to work for void as well.
    MitDatei("g.txt", Zugriff::Lesen, [] { throw Fehler::UngueltigeZahl("x").Ort(Quelle::Datei, 4); });
    // Without this the test would pass if nothing were thrown at all.
    FAIL();
  } catch (const Fehler& F) {
    EXPECT_EQ(F.Dateiname(), "g.txt");
    EXPECT_EQ(Fehlertext(F, Anzeige::Hinweis), "Zeile 4 der Datei »g.txt«: »x« ist keine Anzahl.");
  }
  // An exception that is not a Fehler must keep its type, so that a handler for lack of memory
  // further out still matches.
  EXPECT_THROW(MitDatei("g.txt", Zugriff::Lesen, [] { throw std::bad_alloc(); }), std::bad_alloc);
}

// The limit itself is allowed, 10 of 10, and so is 0. The second argument words the count that was
// found, the fourth the thing that is limited.
TEST(Begrenzen, NenntAnzahlUndGrenze) {
  EXPECT_NO_THROW(Begrenzen(10, "Zeilen", 10, "Knoten"));
  EXPECT_NO_THROW(Begrenzen(0, "Knoten angegeben", 10, "Knoten"));
  try {
    // A negative count is below the limit, so a comparison with the maximum alone would let it
    // through; it has its own message.
    Begrenzen(-1, "Knoten angegeben", 10, "Knoten");
    FAIL();
  } catch (const Fehler& F) {
    EXPECT_EQ(F.Meldung(), "-1 Knoten angegeben, eine Anzahl kann nicht negativ sein");
  }
  try {
    // The first value above the limit. The message is put together from all four arguments: 101
    // and its wording, then 100 and "Kanten".
    Begrenzen(101, "Kanten angegeben", 100, "Kanten");
    FAIL();
  } catch (const Fehler& F) {
    EXPECT_EQ(F.Art(), Fehlerart::Inhalt);
    // Meldung() gives the bare sentence without place and full stop; those are added only when the
    // text is composed for display.
    EXPECT_EQ(F.Meldung(), "101 Kanten angegeben, ein Graph hat höchstens 100 Kanten");
  }
}

}  // namespace
}  // namespace graphen
