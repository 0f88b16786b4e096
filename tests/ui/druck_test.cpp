// Paper and files of other programs from the window: the page as PDF, on a
// printer and in the preview, the worksheet, and export and import through
// the menu "Austausch". poppler's pdfinfo and pdftotext read the PDFs.
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "fenster.h"

using namespace graphen;
using namespace graphen::test;

namespace {

/// What pdfinfo says a PDF is: "Pages: 2", "Page size: ...".
QString PdfInfo(const QString& Datei) {
  QProcess P;
  P.start(QStringLiteral("/usr/bin/pdfinfo"), {Datei});
  P.waitForFinished();
  return QString::fromUtf8(P.readAllStandardOutput());
}

/// The text of one page (1-based) as pdftotext reads it; with Lage in the
/// columns where it stands.
QString PdfText(const QString& Datei, int Seite, bool Lage = false) {
  QProcess P;
  QStringList Argumente{QStringLiteral("-f"), QString::number(Seite), QStringLiteral("-l"), QString::number(Seite),
                        Datei, QStringLiteral("-")};
  if (Lage) Argumente.prepend(QStringLiteral("-layout"));
  P.start(QStringLiteral("/usr/bin/pdftotext"), Argumente);
  P.waitForFinished();
  return QString::fromUtf8(P.readAllStandardOutput());
}

/// Writes the window's page as a PDF into Ordner after the menu entry
/// Eintrag ran; the file's name.
QString SeiteNach(Fenster& F, const QTemporaryDir& Ordner, const char* Eintrag) {
  F.Klick(Eintrag);
  const QString Datei = Ordner.filePath(QStringLiteral("seite.pdf"));
  F.Dialoge.Antworten.push_back(Waehle(Datei));
  F.Klick("MI_Pdf");
  return Datei;
}

bool Enthaelt(const QString& Info, const char* Muster) {
  return QRegularExpression(QString::fromUtf8(Muster)).match(Info).hasMatch();
}

}  // namespace

class DruckTest : public QObject {
  Q_OBJECT

 private slots:
  void pdfDerFensterseite() {
    QTemporaryDir Ordner;
    Fenster F;
    const QString Datei = SeiteNach(F, Ordner, "MI_TSP");
    QCOMPARE(F.Dialoge.Fehler, QStringList());
    const QString Info = PdfInfo(Datei);
    QVERIFY2(Enthaelt(Info, "Pages:\\s+1\\n"), qPrintable(Info));
    QVERIFY2(Enthaelt(Info, "Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"), qPrintable(Info));
    const QString Text = PdfText(Datei, 1);
    for (const char* Teil : {"Liste der Knoten:", "Liste der Kanten:", "BC,6", "EF,10", "TSP:", "AB-BC-CE-EF-FD-DA-",
                             "Länge 37"})
      QVERIFY2(Text.contains(QString::fromUtf8(Teil)), Teil);
  }

  void druckenUndVorschau() {
    QTemporaryDir Ordner;
    Fenster F;
    F.Klick("MI_Breitensuche_mit_Queue");
    // Cancelled: nothing is printed.
    F.Klick("MI_Drucken");
    QCOMPARE(F.Dialoge.Fehler, QStringList());
    const QString Datei = Ordner.filePath(QStringLiteral("gedruckt.pdf"));
    F.Dialoge.Drucken = [&Datei](QPrintDialog& Dialog) {
      Dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
      Dialog.printer()->setOutputFileName(Datei);
      return true;
    };
    F.Klick("MI_Drucken");
    QVERIFY(PdfText(Datei, 1).contains(QStringLiteral("AB, AC, AD, AE, DF,")));
    // The preview paints the same page when asked.
    const QString Vorschau = Ordner.filePath(QStringLiteral("vorschau.pdf"));
    F.Dialoge.Vorschau = [&Vorschau](QPrintPreviewDialog& Dialog) {
      QPrinter Drucker(QPrinter::ScreenResolution);
      Drucker.setOutputFormat(QPrinter::PdfFormat);
      Drucker.setOutputFileName(Vorschau);
      emit Dialog.paintRequested(&Drucker);
    };
    F.Klick("MI_Druckvorschau");
    QVERIFY(Enthaelt(PdfInfo(Vorschau), "Pages:\\s+1\\n"));
    QCOMPARE(F.Dialoge.Fehler, QStringList());
  }

  void arbeitsblatt() {
    QTemporaryDir Ordner;
    Fenster F;
    const QString Datei = Ordner.filePath(QStringLiteral("blatt.pdf"));
    // Cancelled: no file dialog.
    F.Dialoge.Blattantworten.push_back(std::nullopt);
    F.Klick("MI_Arbeitsblatt");
    QCOMPARE(F.Dialoge.Geoeffnet.size(), 0);
    F.Dialoge.Blattantworten.push_back(Satz({"tsp"}));
    F.Dialoge.Antworten.push_back(Waehle(Datei));
    F.Klick("MI_Arbeitsblatt");
    QCOMPARE(F.Dialoge.Fehler, QStringList());
    QVERIFY(Enthaelt(PdfInfo(Datei), "Pages:\\s+2\\n"));
    const QString Aufgabe = PdfText(Datei, 1);
    QVERIFY(Aufgabe.contains(QStringLiteral("Bestimme eine Rundreise minimaler Länge ab A.")));
    QVERIFY(Aufgabe.contains(QStringLiteral("Liste der Kanten:")));
    QVERIFY(!Aufgabe.contains(QStringLiteral("AB-BC-CE-EF-FD-DA-")));
    QVERIFY(!Aufgabe.contains(QStringLiteral("Blatt 1 von")));
    const QString Loesung = PdfText(Datei, 2);
    QVERIFY(Loesung.contains(QStringLiteral("Lösung: TSP")));
    QVERIFY(Loesung.contains(QStringLiteral("AB-BC-CE-EF-FD-DA-")));
    QVERIFY(Loesung.contains(QStringLiteral("Länge 37")));
    // The next time the dialog proposes the command chosen.
    F.Klick("MI_Arbeitsblatt");
    QCOMPARE(F.Dialoge.Blattvorschlaege.back(), Satz({"tsp"}));
  }

  // The matrix's task gives the empty grid, the nodes as its headers, and
  // says what the diagonal and "---" hold; the solution fills it.
  void matrixblatt() {
    QTemporaryDir Ordner;
    Fenster F;
    const QString Datei = Ordner.filePath(QStringLiteral("matrix.pdf"));
    F.Dialoge.Blattantworten.push_back(Satz({"adjazenzmatrix"}));
    F.Dialoge.Antworten.push_back(Waehle(Datei));
    F.Klick("MI_Arbeitsblatt");
    QCOMPARE(F.Dialoge.Fehler, QStringList());
    const QString Aufgabe = PdfText(Datei, 1).simplified();
    QVERIFY2(Aufgabe.contains(QStringLiteral("Auf der Diagonale steht 0, „---“ bedeutet: keine Kante.")),
             qPrintable(Aufgabe));
    // Headers A..F across and down, no cell filled.
    QVERIFY2(Aufgabe.contains(QStringLiteral("A B C D E F")), qPrintable(Aufgabe));
    QVERIFY(!Aufgabe.contains(QStringLiteral("--- ---")));
    const QString Loesung = PdfText(Datei, 2).simplified();
    QVERIFY2(Loesung.contains(QStringLiteral("--- ---")), qPrintable(Loesung));
  }

  // A table between the nodes: on the window's page its TABs align the
  // cells; on a worksheet's solution it stands as a grid.
  void tafel() {
    QTemporaryDir Ordner;
    Fenster F;
    const QString Seite = SeiteNach(F, Ordner, "MI_Floyd");
    QCOMPARE(F.Dialoge.Fehler, QStringList());
    // In columns: the cells stand apart, not a blank between them.
    const QString Text = PdfText(Seite, 1, true);
    QVERIFY2(Enthaelt(Text, "A {3,}0 {3,}1 {3,}2 {3,}3 {3,}4 {3,}12 *\\n"), qPrintable(Text));
    QVERIFY2(Enthaelt(Text, "F {3,}12 {3,}13 {3,}14 {3,}9 {3,}10 {3,}0 *\\n"), qPrintable(Text));

    const QString Blatt = Ordner.filePath(QStringLiteral("blatt.pdf"));
    F.Dialoge.Blattantworten.push_back(Satz({"floyd"}));
    F.Dialoge.Antworten.push_back(Waehle(Blatt));
    F.Klick("MI_Arbeitsblatt");
    QCOMPARE(F.Dialoge.Fehler, QStringList());
    QVERIFY(PdfText(Blatt, 1).contains(QStringLiteral("Bestimme die Längen der kürzesten Wege zwischen allen Paaren")));
    QVERIFY(!PdfText(Blatt, 1).contains(QStringLiteral("13")));
    const QString Loesung = PdfText(Blatt, 2);
    QVERIFY2(Enthaelt(Loesung, "12\\s+13\\s+14\\s+9\\s+10\\s+0"), qPrintable(Loesung));
    QVERIFY(!Loesung.contains(QStringLiteral("Ergebnis:")));
  }

  void exportUndImport() {
    QTemporaryDir Ordner;
    Fenster F;
    F.Setze(QStringLiteral("A\nB\nB\n"), QStringLiteral("AB,3\nBX,4\nAA,-2\n"));
    const QStringList Listen = F.Listen();
    const QString Datei = Ordner.filePath(QStringLiteral("g.graphml"));
    F.Dialoge.Antworten.push_back(Waehle(Datei));
    F.Klick("MI_Export_graphml");
    QCOMPARE(F.Dialoge.Fehler, QStringList());
    F.Setze(QString(), QString());
    F.Dialoge.Antworten.push_back(Waehle(Datei));
    F.Klick("MI_Import_graphml");
    QCOMPARE(F.Dialoge.Fehler, QStringList());
    QCOMPARE(F.Listen(), Listen);

    // A broken file: the message, and the lists as they were.
    QFile Kaputt(Ordner.filePath(QStringLiteral("kaputt.dot")));
    QVERIFY(Kaputt.open(QIODevice::WriteOnly));
    Kaputt.write("digraph { A -> B }");
    Kaputt.close();
    F.Dialoge.Antworten.push_back(Waehle(Kaputt.fileName()));
    F.Klick("MI_Import_dot");
    QCOMPARE(F.Dialoge.Fehler.size(), 1);
    QCOMPARE(F.Listen(), Listen);
  }
};

QTEST_MAIN(DruckTest)
#include "druck_test.moc"
