// The window's document: whether the graph changed since it was opened or
// saved, undo and redo through it, and the lists, the drawing and the grid
// following its signals.
#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "fenster.h"
#include "graph/fehler.h"
#include "graph/listen.h"
#include "ui/dokument/dokument.h"
#include "ui/zeichen.h"

using namespace graphen;
using namespace graphen::test;

namespace {

/// A step through a file dialog: the file chosen in the window's folder
/// (none: cancelled) for a menu entry.
struct Dateischritt {
  const char* Name;
  const char* Datei;
  const char* Eintrag;
};
constexpr Dateischritt Dateischritte[] = {
    {"speichern", "graph.txt", "MI_Speichern"},
    {"speichernInsLeere", "fehlt/graph.txt", "MI_Speichern"},
    {"speichernAbgebrochen", nullptr, "MI_Speichern"},
    {"oeffnen", "graph.txt", "MI_Oeffnen"},
    {"oeffnenFehlt", "nichts.txt", "MI_Oeffnen"},
    {"exportieren", "graph.graphml", "MI_Export_graphml"},
    {"importieren", "graph.graphml", "MI_Import_graphml"},
    {"pdf", "seite.pdf", "MI_Pdf"},
};

/// A window and a folder for its files, and the steps a person takes in it.
struct Arbeit : Fenster {
  QTemporaryDir Ordner;
  TDokument& Dokument = Form.Dokument();

  [[nodiscard]] QString Pfad(const char* Name) const { return Ordner.filePath(QString::fromLatin1(Name)); }

  /// Runs one step by its name; false when the name is not known.
  bool Schritt(const QString& S) {
    for (const Dateischritt& D : Dateischritte)
      if (S == QLatin1String(D.Name)) {
        Dialoge.Antworten.push_back(D.Datei != nullptr ? Waehle(Pfad(D.Datei)) : Abbrechen());
        Klick(D.Eintrag);
        return true;
      }
    if (S == QLatin1String("tippen")) {
      Knoten.moveCursor(QTextCursor::End);
      QTest::keyClicks(&Knoten, QStringLiteral("G"));
    } else if (S == QLatin1String("zeichnen")) {
      Form.Bearbeiter().KnotenHinzufuegen(QPointF(20, 20));
    } else if (S == QLatin1String("verschieben")) {
      TKnotenorte Orte = Dokument.Orte();
      Orte.Setzen({QStringLiteral("A"), 0}, QPointF(0.5, 0.5));
      Dokument.OrteSetzen(Orte);
    } else if (S == QLatin1String("rueckgaengig")) {
      QTest::keyClick(&Knoten, Qt::Key_Z, Qt::ControlModifier);
    } else if (S == QLatin1String("wiederholen")) {
      QTest::keyClick(&Knoten, Qt::Key_Y, Qt::ControlModifier);
    } else if (S == QLatin1String("befehle")) {
      // Every command of the menus reads the lists and changes nothing.
      for (const TBefehl& B : Befehle())
        if (!B.Menue.empty()) Klick(Utf8AlsText(B.Eintrag).toLatin1().constData());
    } else {
      return false;
    }
    return true;
  }
};

/// What the two list widgets show.
TListen Texte(const Fenster& F) { return {F.Knoten.toPlainText(), F.Kanten.toPlainText()}; }

}  // namespace

class DokumentTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  // Whether the graph changed since it was last opened or saved, after
  // each series of steps; and the signal says every change of it, once.
  void geaendert_data() {
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<bool>("geaendert");
    QTest::addColumn<int>("fehler");
    QTest::newRow("Start") << QStringList{} << false << 0;
    QTest::newRow("getippt") << QStringList{"tippen"} << true << 0;
    QTest::newRow("gezeichnet") << QStringList{"zeichnen"} << true << 0;
    QTest::newRow("verschoben") << QStringList{"verschieben"} << false << 0;
    QTest::newRow("Befehle") << QStringList{"befehle"} << false << 0;
    QTest::newRow("Befehle nach Tippen") << QStringList{"tippen", "befehle"} << true << 0;
    QTest::newRow("exportiert") << QStringList{"tippen", "exportieren", "pdf"} << true << 0;
    QTest::newRow("gespeichert") << QStringList{"tippen", "speichern"} << false << 0;
    QTest::newRow("gespeichert, befohlen") << QStringList{"tippen", "speichern", "befehle"} << false << 0;
    QTest::newRow("Speichern misslingt") << QStringList{"tippen", "speichernInsLeere"} << true << 1;
    QTest::newRow("Speichern abgebrochen") << QStringList{"tippen", "speichernAbgebrochen"} << true << 0;
    QTest::newRow("gespeichert, getippt") << QStringList{"speichern", "tippen"} << true << 0;
    QTest::newRow("geöffnet") << QStringList{"speichern", "zeichnen", "oeffnen"} << false << 0;
    QTest::newRow("Öffnen misslingt") << QStringList{"zeichnen", "oeffnenFehlt"} << true << 1;
    QTest::newRow("importiert") << QStringList{"exportieren", "tippen", "importieren"} << false << 0;
    QTest::newRow("zurückgenommen") << QStringList{"tippen", "speichern", "rueckgaengig"} << true << 0;
    QTest::newRow("nichts zurückzunehmen") << QStringList{"rueckgaengig", "wiederholen"} << false << 0;
    QTest::newRow("geöffnet, zurück") << QStringList{"speichern", "zeichnen", "oeffnen", "rueckgaengig"} << true << 0;
  }

  void geaendert() {
    QFETCH(QStringList, schritte);
    QFETCH(bool, geaendert);
    QFETCH(int, fehler);
    Arbeit A;
    QVERIFY(A.Ordner.isValid());
    QSignalSpy Wechsel(&A.Dokument, &TDokument::GeaendertGewechselt);
    for (const QString& S : schritte) QVERIFY2(A.Schritt(S), qPrintable(S));
    QCOMPARE(A.Dokument.Geaendert(), geaendert);
    QCOMPARE(A.Dialoge.Fehler.size(), fehler);
    QCOMPARE(A.Dialoge.Unerwartet, 0);
    // Each announcement is a change: true, false, true, ... ending with
    // what the flag says now.
    bool Zuletzt = false;
    for (const QList<QVariant>& W : Wechsel) {
      QCOMPARE(W.at(0).toBool(), !Zuletzt);
      Zuletzt = !Zuletzt;
    }
    QCOMPARE(Zuletzt, geaendert);
  }

  // Undo and redo through the document: the lists follow, the history says
  // what can be undone, and typing is a step of its own.
  void zurueckUndVor() {
    Fenster F;
    TDokument& D = F.Form.Dokument();
    QSignalSpy Chronik(&D, &TDokument::ChronikGeaendert);
    QVERIFY(!D.KannZurueck());
    QVERIFY(!D.KannVor());
    const TListen Zwei{QStringLiteral("P\nQ\n"), QStringLiteral("PQ,2\n")};
    const TListen Drei{QStringLiteral("P\nQ\nR\n"), QStringLiteral("PQ,2\nQR,3\n")};
    D.Uebernehmen(Zwei);
    D.Uebernehmen(Drei);
    QCOMPARE(Chronik.size(), 1);
    QCOMPARE(Chronik.at(0), (QList<QVariant>{true, false}));
    QCOMPARE(Texte(F), Drei);

    D.Rueckgaengig();
    QCOMPARE(Texte(F), Zwei);
    QCOMPARE(Chronik.last(), (QList<QVariant>{true, true}));
    D.Rueckgaengig();
    QCOMPARE(Texte(F), (TListen{BeispielKnoten, BeispielKanten}));
    QCOMPARE(Chronik.last(), (QList<QVariant>{false, true}));
    D.Rueckgaengig();  // nothing left to undo
    QCOMPARE(Texte(F), (TListen{BeispielKnoten, BeispielKanten}));
    D.Wiederholen();
    D.Wiederholen();
    QCOMPARE(Texte(F), Drei);
    QCOMPARE(Chronik.last(), (QList<QVariant>{true, false}));

    // What was typed is undone as one step, even before the drawing
    // followed; redo is gone once something new was typed.
    D.Rueckgaengig();
    F.Knoten.moveCursor(QTextCursor::End);
    QTest::keyClicks(&F.Knoten, QStringLiteral("ST"));
    QVERIFY(D.KannZurueck());
    QVERIFY(!D.KannVor());
    D.Rueckgaengig();
    QCOMPARE(Texte(F), Zwei);
    D.Wiederholen();
    QCOMPARE(F.Knoten.toPlainText(), Zwei.Knoten + "ST");
    QVERIFY(!D.KannVor());
    QCOMPARE(F.Dialoge.Fehler, QStringList());
  }

  // The lists, the drawing and the grid follow what the document writes,
  // at once; the drawing shows the document's places.
  void folgen() {
    Fenster F;
    TDokument& D = F.Form.Dokument();
    F.Klick("MI_Adjazenzmatrix");
    QVERIFY(!F.Matrix.property("Veraltet").toBool());
    QSignalSpy Text(&D, &TDokument::TextGeaendert);
    QSignalSpy Geschrieben(&D, &TDokument::Geschrieben);

    D.Uebernehmen({QStringLiteral("X\nY\n"), BeispielKanten});
    // Only the node list changed: its cursor goes behind what changed.
    QCOMPARE(Geschrieben.size(), 1);
    QCOMPARE(Geschrieben.at(0), (QList<QVariant>{3, -1}));
    QVERIFY(!Text.isEmpty());
    QCOMPARE(F.Knoten.toPlainText(), QStringLiteral("X\nY\n"));
    QCOMPARE(F.Knoten.textCursor().position(), 3);
    QVERIFY(!F.Nachlauf.isActive());
    QCOMPARE(F.Zeichnung.Bild().Knoten.size(), 2);
    QCOMPARE(F.Zeichnung.Bild().Knoten.at(1).Name, QStringLiteral("Y"));
    QVERIFY(F.Matrix.property("Veraltet").toBool());

    D.GraphSetzen(BeispielGraph());
    QCOMPARE(Texte(F), (TListen{BeispielKnoten, BeispielKanten}));
    QCOMPARE(F.Zeichnung.Bild().Knoten.size(), 6);
    QVERIFY(!F.Matrix.property("Veraltet").toBool());

    // Places are no part of a command's result: its marks stay.
    F.Klick("MI_Tiefensuche");
    const auto Markiert = [&F] {
      qsizetype Schritte = 0;
      for (const TBildKante& K : F.Zeichnung.Bild().Kanten) Schritte += K.Schritte.size();
      return Schritte;
    };
    QCOMPARE(Markiert(), 5);
    QSignalSpy Orte(&D, &TDokument::OrteGeaendert);
    const QPointF Kreis = F.Zeichnung.Bild().Knoten.at(2).Ort;
    TKnotenorte Neu;
    Neu.Setzen({QStringLiteral("C"), 0}, QPointF(TKnotenorte::Grenze + 1, -0.25));
    D.OrteSetzen(Neu);
    D.OrteSetzen(Neu);  // the same places again: nothing to say
    QCOMPARE(Orte.size(), 1);
    QCOMPARE(F.Zeichnung.Bild().Knoten.at(2).Ort, QPointF(TKnotenorte::Grenze, -0.25));
    QVERIFY(F.Zeichnung.HatFesteOrte());
    QCOMPARE(Markiert(), 5);
    // The places stay with the node's character when the lists change.
    D.Uebernehmen({QStringLiteral("C\nA\n"), QString()});
    QCOMPARE(F.Zeichnung.Bild().Knoten.at(0).Ort, QPointF(TKnotenorte::Grenze, -0.25));
    D.Rueckgaengig();
    D.OrteSetzen({});
    QCOMPARE(F.Zeichnung.Bild().Knoten.at(2).Ort, Kreis);
    QVERIFY(!F.Zeichnung.HatFesteOrte());
    QCOMPARE(F.Dialoge.Fehler, QStringList());
  }

  // The document's graph is read from the lists as they stand, after every
  // change, and says why it cannot be read as the list reader says it.
  void graph_data() {
    QTest::addColumn<QString>("knoten");
    QTest::addColumn<QString>("kanten");
    QTest::newRow("Beispiel") << BeispielKnoten << BeispielKanten;
    QTest::newRow("leer") << QString() << QString();
    QTest::newRow("Leerzeilen") << QStringLiteral("\nA\n\nB\n\n") << QStringLiteral("AB,7\n\n");
    QTest::newRow("kein Gewicht") << QStringLiteral("A\nB\n") << QStringLiteral("AB,x\n");
    QTest::newRow("Emoji") << QStringLiteral("A\n") + Emoji << QString();
    QTest::newRow("elf Knoten") << Wiederholt(QStringLiteral("K"), 11) << QString();
  }

  void graph() {
    QFETCH(QString, knoten);
    QFETCH(QString, kanten);
    Fenster F;
    TDokument& D = F.Form.Dokument();
    QCOMPARE(D.Graph(), BeispielGraph());
    F.Setze(knoten, kanten);
    QString Erwartet;
    QString Gelesen;
    TGraph Erwartung;
    TGraph Graph;
    try {
      Erwartung = ListenLesen({knoten, kanten});
    } catch (const std::exception& E) {
      Erwartet = FehlerAlsText(E, Anzeige::Meldung);
    }
    // Twice: the second answer comes from what the first read.
    for (int i = 0; i < 2; ++i) {
      try {
        Graph = F.Form.GraphEinlesen();
      } catch (const std::exception& E) {
        Gelesen = FehlerAlsText(E, Anzeige::Meldung);
      }
      QCOMPARE(Gelesen, Erwartet);
      if (Erwartet.isEmpty()) QCOMPARE(Graph, Erwartung);
    }
    // Typed on, the lists give their new graph at once.
    F.Setze(QStringLiteral("M\n"), QString());
    QCOMPARE(D.Graph(), ListenLesen({QStringLiteral("M\n"), QString()}));
  }
};

QTEST_MAIN(DokumentTest)
#include "dokument_test.moc"
