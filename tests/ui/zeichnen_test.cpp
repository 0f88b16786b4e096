// Building the graph in the drawing with mouse and keys, undo and redo of
// both lists, and what the window does with focus, Alt and the grid.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include "fenster.h"
#include "graph/fehler.h"
#include "graph/listen.h"
#include "ui/editor/bearbeitung.h"

using namespace graphen;
using namespace graphen::test;

namespace {


/// A window on the screen with the focus, as a person uses it.
struct Sichtbar : Fenster {
  Sichtbar() {
    Form.show();
    QApplication::setActiveWindow(&Form);
  }
  [[nodiscard]] bool Bereit() { return QTest::qWaitForWindowActive(&Form); }

  /// The node's centre (index in the drawing) in the drawing's pixels.
  [[nodiscard]] QPointF Mitte(qsizetype Knoten) const {
    return Zeichnung.Ansicht().map(Zeichnung.Lage().Knoten[Knoten]);
  }

  void Maus(QEvent::Type Art, QPointF Ort, Qt::MouseButtons Gedrueckt) {
    QMouseEvent E(Art, Ort, Zeichnung.mapToGlobal(Ort), Qt::LeftButton, Gedrueckt, Qt::NoModifier);
    QApplication::sendEvent(&Zeichnung, &E);
  }
  void Klicken(QPointF Ort) {
    Maus(QEvent::MouseButtonPress, Ort, Qt::LeftButton);
    Maus(QEvent::MouseButtonRelease, Ort, Qt::NoButton);
  }
  void Doppelklicken(QPointF Ort) {
    Klicken(Ort);
    Maus(QEvent::MouseButtonDblClick, Ort, Qt::LeftButton);
    Maus(QEvent::MouseButtonRelease, Ort, Qt::NoButton);
  }
  /// Presses at Von, moves to Bis in steps, lets go there.
  void Ziehen(QPointF Von, QPointF Bis) {
    Maus(QEvent::MouseButtonPress, Von, Qt::LeftButton);
    for (int i = 1; i <= 8; ++i) Maus(QEvent::MouseMove, Von + (Bis - Von) * i / 8.0, Qt::LeftButton);
    Maus(QEvent::MouseButtonRelease, Bis, Qt::NoButton);
  }
  /// Opens the drawing's context menu at Ort and gives it.
  QMenu* Kontext(QPoint Ort) {
    QContextMenuEvent E(QContextMenuEvent::Mouse, Ort, Zeichnung.mapToGlobal(Ort));
    QApplication::sendEvent(&Zeichnung, &E);
    return Form.Bearbeiter().Menue();
  }
  [[nodiscard]] QLineEdit* Eingabe() { return Form.Bearbeiter().Eingabe(); }
  /// Types Text into the open field and ends it with Enter.
  bool Eintippen(const QString& Text) {
    QLineEdit* E = Eingabe();
    if (E == nullptr || !E->hasSelectedText()) return false;
    bool Ascii = true;
    for (const QChar c : Text) Ascii = Ascii && c.unicode() < 0x7F;
    if (Ascii)
      QTest::keyClicks(E, Text);
    else
      E->insert(Text);  // as an input method would
    QTest::keyClick(E, Qt::Key_Return);
    return Eingabe() == nullptr;
  }
  [[nodiscard]] QStringList Texte() const { return {Knoten.toPlainText(), Kanten.toPlainText()}; }
  [[nodiscard]] qsizetype KanteZwischen(const QString& a, const QString& b) const {
    const TBild& B = Zeichnung.Bild();
    for (qsizetype e = 0; e < B.Kanten.size(); ++e) {
      const QString Enden = B.Knoten[B.Kanten[e].Von].Name + B.Knoten[B.Kanten[e].Nach].Name;
      if (Enden == a + b || Enden == b + a) return e;
    }
    return -1;
  }
};

/// What the list reader says about lists with these texts.
QString Leser(const QString& Knoten, const QString& Kanten) {
  try {
    (void)ListenLesen({Knoten, Kanten});
  } catch (const Fehler& F) {
    return QString::fromUtf8(Fehlertext(F, Anzeige::Hinweis));
  }
  return {};
}

}  // namespace

class ZeichnenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  // A small graph built by hand, then every step undone and redone, the two
  // lists checked after each.
  void bauenUndZurueck() {
    Sichtbar F;
    QVERIFY(F.Bereit());
    F.Setze(QString(), QString());
    QVERIFY(F.Nachgelaufen());
    const QRectF R = F.Zeichnung.Graphraum();
    QList<QStringList> Staende{F.Texte()};
    const auto Schritt = [&](const QString& Knoten, const QString& Kanten) {
      Staende << QStringList{Knoten, Kanten};
      return F.Texte() == Staende.back();
    };

    F.Klicken(R.center() + QPointF(-100, -60));
    QVERIFY(Schritt("A\n", ""));
    F.Klicken(R.center() + QPointF(100, -60));
    QVERIFY(Schritt("A\nB\n", ""));
    F.Klicken(R.center() + QPointF(0, 80));
    QVERIFY(Schritt("A\nB\nC\n", ""));
    // Each node stands where it was clicked.
    QVERIFY(QLineF(F.Mitte(1), R.center() + QPointF(100, -60)).length() < 2);

    // A drawn edge and the weight typed into it are one step.
    F.Ziehen(F.Mitte(0), F.Mitte(1));
    QCOMPARE(F.Texte(), (QStringList{"A\nB\nC\n", "AB,1\n"}));
    QVERIFY(F.Eingabe() != nullptr);
    QCOMPARE(F.Eingabe()->selectedText(), QStringLiteral("1"));
    QVERIFY(F.Eintippen(QStringLiteral("7")));
    QVERIFY(Schritt("A\nB\nC\n", "AB,7\n"));

    F.Ziehen(F.Mitte(1), F.Mitte(2));
    QVERIFY(Schritt("A\nB\nC\n", "AB,7\nBC,1\n"));
    QTest::keyClick(F.Eingabe(), Qt::Key_Escape);
    QVERIFY(F.Eingabe() == nullptr);
    QCOMPARE(F.Texte(), Staende.back());

    // A double click on a weight edits it in place.
    F.Doppelklicken(F.Zeichnung.GewichtsKasten(F.KanteZwischen("B", "C")).center());
    QVERIFY(F.Eintippen(QStringLiteral("12")));
    QVERIFY(Schritt("A\nB\nC\n", "AB,7\nBC,12\n"));

    // Renamed, the node takes its edges along.
    F.Doppelklicken(F.Mitte(1));
    QVERIFY(F.Eintippen(QStringLiteral("X")));
    QVERIFY(Schritt("A\nX\nC\n", "AX,7\nXC,12\n"));

    // Removed with its edges: one step of both lists.
    F.Klicken(F.Mitte(0));
    QCOMPARE(F.Zeichnung.Auswahl(), (TAuswahl{TAuswahl::Knoten, 0}));
    QTest::keyClick(&F.Zeichnung, Qt::Key_Delete);
    QVERIFY(Schritt("X\nC\n", "XC,12\n"));

    // Back to the start, from the drawing and then from a list ...
    for (qsizetype i = Staende.size() - 2; i >= 0; --i) {
      QWidget* Wo = i % 2 == 0 ? static_cast<QWidget*>(&F.Zeichnung) : static_cast<QWidget*>(&F.Kanten);
      QTest::keyClick(Wo, Qt::Key_Z, Qt::ControlModifier);
      QVERIFY2(F.Texte() == Staende[i], qPrintable(QString::number(i) + u' ' + F.Texte().join(u'|')));
    }
    // ... and one step further: the example before the lists were emptied.
    QTest::keyClick(&F.Zeichnung, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(F.Texte(), (QStringList{BeispielKnoten, BeispielKanten}));
    QTest::keyClick(&F.Knoten, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(F.Texte(), Staende[0]);

    // Forward again with both keys of redo.
    for (qsizetype i = 1; i < Staende.size(); ++i) {
      QWidget* Wo = i % 2 == 0 ? static_cast<QWidget*>(&F.Zeichnung) : static_cast<QWidget*>(&F.Knoten);
      if (i % 3 == 0)
        QTest::keyClick(Wo, Qt::Key_Y, Qt::ControlModifier);
      else
        QTest::keyClick(Wo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
      QVERIFY2(F.Texte() == Staende[i], qPrintable(QString::number(i) + u' ' + F.Texte().join(u'|')));
    }
    QTest::keyClick(&F.Zeichnung, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(F.Texte(), Staende.back());
    QCOMPARE(F.Dialoge.Fehler, QStringList());
  }

  // Typed, pasted and loaded changes are steps too.
  void getipptEingefuegtGeladen() {
    Sichtbar F;
    QVERIFY(F.Bereit());
    F.Knoten.setFocus();
    F.Knoten.moveCursor(QTextCursor::End);
    QTest::keyClicks(&F.Knoten, QStringLiteral("G"));
    QVERIFY(F.Nachgelaufen());
    QTest::keyClick(&F.Knoten, Qt::Key_Return);
    QTest::keyClicks(&F.Knoten, QStringLiteral("H"));
    // Ctrl+Z at once, before the drawing follows: the typing is a step.
    QTest::keyClick(&F.Knoten, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(F.Knoten.toPlainText(), BeispielKnoten + "G");
    QTest::keyClick(&F.Knoten, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(F.Knoten.toPlainText(), BeispielKnoten);
    QTest::keyClick(&F.Knoten, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(F.Knoten.toPlainText(), BeispielKnoten + "G");
    // The cursor stands behind what came back.
    QCOMPARE(F.Knoten.textCursor().position(), int(BeispielKnoten.size()) + 1);

    F.Kanten.setFocus();
    F.Kanten.moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral("AF,3\nBF,4\n"));
    F.Kanten.paste();
    QVERIFY(F.Nachgelaufen());
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QStringLiteral("dreieck.txt"));
    TGraph Dreieck = GraphAusZeilen({"X", "Y", "Z"}, {"XY,1", "YZ,2", "ZX,3"});
    Dreieck.Speichern(Datei.toStdString());
    F.Dialoge.Antworten.push_back(Waehle(Datei));
    F.Klick("MI_Oeffnen");
    QCOMPARE(F.Texte(), (QStringList{"X\nY\nZ\n", "XY,1\nYZ,2\nZX,3\n"}));
    QTest::keyClick(&F.Kanten, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(F.Texte(), (QStringList{BeispielKnoten + "G", BeispielKanten + "AF,3\nBF,4\n"}));
    QTest::keyClick(&F.Kanten, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(F.Texte(), (QStringList{BeispielKnoten + "G", BeispielKanten}));
    QTest::keyClick(&F.Kanten, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(&F.Kanten, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(F.Texte(), (QStringList{"X\nY\nZ\n", "XY,1\nYZ,2\nZX,3\n"}));
    QCOMPARE(F.Dialoge.Fehler, QStringList());
  }

  void grenzen_data() {
    QTest::addColumn<QString>("knoten");
    QTest::addColumn<QString>("kanten");
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("grund");
    const QString Zehn = QStringLiteral("A\nB\nC\nD\nE\nF\nG\nH\nI\nJ\n");
    QTest::newRow("elfter Knoten") << Zehn << "" << "klicken" << Zehn + "K\n|"
                                   << "Knotenliste: 11 Zeilen, ein Graph hat höchstens 10 Knoten.";
    QTest::newRow("101. Kante") << "A\nB\n" << Wiederholt("AB,1", 100) << "ziehen"
                                << "A\nB\n|" + Wiederholt("AB,1", 101)
                                << "Kantenliste: 101 Zeilen, ein Graph hat höchstens 100 Kanten.";
    QTest::newRow("Emoji als Name") << "A\nB\n" << "AB,1\n" << "umbenennen" << Emoji + "\nB\n|AB,1\n"
                                    << "Knotenliste, Zeile 1: Das Zeichen „" + Emoji +
                                           "“ (U+1F600) gibt es in Windows-1252 nicht.";
    QTest::newRow("Gewicht x") << "A\nB\n" << "AB,1\n" << "gewicht" << "A\nB\n|AB,x\n"
                               << "Kantenliste, Zeile 1: »x« ist keine Zahl.";
  }

  // Limits and characters the graph cannot hold: the lists' own message
  // under the drawing, and nothing changes.
  void grenzen() {
    QFETCH(QString, knoten);
    QFETCH(QString, kanten);
    QFETCH(QString, aktion);
    QFETCH(QString, getippt);
    QFETCH(QString, grund);
    Sichtbar F;
    QVERIFY(F.Bereit());
    F.Setze(knoten, kanten);
    QVERIFY(F.Nachgelaufen());
    const QStringList Vorher = F.Texte();
    if (aktion == QLatin1String("klicken")) {
      F.Klicken(QPointF(12, 12));
    } else if (aktion == QLatin1String("ziehen")) {
      F.Ziehen(F.Mitte(0), F.Mitte(1));
    } else if (aktion == QLatin1String("umbenennen")) {
      F.Doppelklicken(F.Mitte(0));
      QVERIFY(F.Eintippen(Emoji));
    } else {
      F.Doppelklicken(F.Zeichnung.GewichtsKasten(0).center());
      QVERIFY(F.Eintippen(QStringLiteral("x")));
    }
    QCOMPARE(F.Texte(), Vorher);
    QCOMPARE(F.Zeichnung.Hinweise().value(0), grund);
    QVERIFY(!F.Zeichnung.IstVeraltet());
    const QStringList Getippt = getippt.split(u'|');
    QCOMPARE(Leser(Getippt[0], Getippt[1]), grund);
    // Nothing to undo but what came before.
    QTest::keyClick(&F.Zeichnung, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(F.Texte() != Vorher);
  }

  // Dragging a node to empty space moves it and writes nothing; the places
  // stay while the node keeps its character, "Kreis anordnen" forgets them.
  void verschiebenUndKreis() {
    Sichtbar F;
    QVERIFY(F.Bereit());
    const QStringList Vorher = F.Texte();
    const QPointF Ziel = QRectF(F.Zeichnung.rect()).center() + QPointF(30, 20);
    F.Ziehen(F.Mitte(0), Ziel);
    QCOMPARE(F.Texte(), Vorher);
    QVERIFY(QLineF(F.Mitte(0), Ziel).length() < 2);
    F.Knoten.appendPlainText(QStringLiteral("G"));
    QVERIFY(F.Nachgelaufen());
    QVERIFY(QLineF(F.Mitte(0), Ziel).length() < 2);
    // Moved to the top, A keeps its place; the others stay too.
    const QPointF OrtF = F.Mitte(5);
    QMenu* M = F.Kontext(F.Mitte(5).toPoint());
    QVERIFY(M != nullptr);
    QStringList Eintraege;
    for (QAction* A : M->actions())
      if (!A->isSeparator()) Eintraege << A->text();
    QCOMPARE(Eintraege, (QStringList{"Umbenennen", "Als ersten Knoten setzen", "Entfernen"}));
    M->actions().at(1)->trigger();
    M->close();
    QCOMPARE(F.Knoten.toPlainText(), QStringLiteral("F\nA\nB\nC\nD\nE\n\nG\n"));
    QVERIFY(QLineF(F.Mitte(0), OrtF).length() < 2);
    QVERIFY(QLineF(F.Mitte(1), Ziel).length() < 2);
    F.Klick("MI_Tiefensuche");
    QCOMPARE(F.Dialoge.Meldungen.value(0).left(2), QStringLiteral("FD"));

    M = F.Kontext(QPoint(5, 5));
    QVERIFY(M != nullptr);
    QAction* Kreis = nullptr;
    for (QAction* A : M->actions())
      if (A->text() == QLatin1String("Kreis anordnen")) Kreis = A;
    QVERIFY(Kreis != nullptr);
    Kreis->trigger();
    M->close();
    QVERIFY(!F.Zeichnung.HatFesteOrte());
    QVERIFY(QLineF(F.Zeichnung.Bild().Knoten[0].Ort, QPointF(0, -1)).length() < 1e-6);
  }

  // Ctrl+wheel and Ctrl++, Ctrl+-, Ctrl+0: the view zooms, hits follow it.
  void zoomen() {
    Sichtbar F;
    QVERIFY(F.Bereit());
    F.Zeichnung.setFocus();
    const QPointF Vorher = F.Mitte(0);
    QTest::keyClick(&F.Zeichnung, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(F.Zeichnung.Ansicht().m11(), 1.25);
    QTest::keyClick(&F.Zeichnung, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&F.Zeichnung, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(F.Zeichnung.Ansicht().m11(), 0.8);
    const QPointF Um = F.Mitte(2);
    QWheelEvent Rad(Um, F.Zeichnung.mapToGlobal(Um), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::ControlModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(&F.Zeichnung, &Rad);
    QVERIFY(qAbs(F.Zeichnung.Ansicht().m11() - 1.25) < 1e-9);
    QVERIFY(QLineF(F.Mitte(2), Um).length() < 1e-6);
    QCOMPARE(F.Zeichnung.KnotenBei(F.Mitte(3)), qsizetype(3));
    QTest::keyClick(&F.Zeichnung, Qt::Key_0, Qt::ControlModifier);
    QVERIFY(F.Zeichnung.Ansicht().isIdentity());
    QCOMPARE(F.Mitte(0), Vorher);
    QCOMPARE(F.Texte(), (QStringList{BeispielKnoten, BeispielKanten}));
  }

  // An edge selected with a click goes with Delete.
  void kanteEntfernen() {
    Sichtbar F;
    QVERIFY(F.Bereit());
    const qsizetype DF = F.KanteZwischen("D", "F");
    F.Klicken(F.Zeichnung.GewichtsKasten(DF).center());
    QCOMPARE(F.Zeichnung.Auswahl(), (TAuswahl{TAuswahl::Kante, DF}));
    QTest::keyClick(&F.Zeichnung, Qt::Key_Delete);
    QCOMPARE(F.Kanten.toPlainText(), QString(BeispielKanten).remove(QStringLiteral("DF,9\n")));
    QCOMPARE(F.Knoten.toPlainText(), BeispielKnoten);
  }

  // Tab runs through every control and round again; the grid keeps no Tab.
  void tabulatorfolge() {
    Sichtbar F;
    QVERIFY(F.Bereit());
    F.Knoten.setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&F.Knoten));
    const QList<QWidget*> Folge{&F.Kanten, &F.Matrix, &F.Zeichnung, &F.Knoten};
    // The lists and the drawing show the focus by a frame in the highlight colour.
    const auto Gerahmt = [](QWidget* W) {
      const QImage Bild = W->grab().toImage();
      const QColor Rand = Bild.pixelColor(1, Bild.height() / 2);
      const QColor Mark = W->palette().color(QPalette::Highlight);
      return std::abs(Rand.red() - Mark.red()) + std::abs(Rand.green() - Mark.green()) +
                 std::abs(Rand.blue() - Mark.blue()) < 60;
    };
    for (QWidget* Naechstes : Folge) {
      QWidget* Vorher = QApplication::focusWidget();
      QTest::keyClick(Vorher, Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), Naechstes);
      if (Naechstes != &F.Matrix) QVERIFY2(Gerahmt(Naechstes), qPrintable(Naechstes->objectName()));
      if (Vorher != &F.Matrix) QVERIFY2(!Gerahmt(Vorher), qPrintable(Vorher->objectName()));
    }
    for (qsizetype i = Folge.size() - 2; i >= 0; --i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(QApplication::focusWidget(), Folge[i]);
    }
    QCOMPARE(F.Texte(), (QStringList{BeispielKnoten, BeispielKanten}));
    QVERIFY(F.Matrix.currentIndex().row() <= 0);
  }

  void altBuchstabe() {
    Sichtbar F;
    QVERIFY(F.Bereit());
    for (QPlainTextEdit* Liste : {&F.Knoten, &F.Kanten}) {
      Liste->setFocus();
      Liste->moveCursor(QTextCursor::End);
      const QString Vorher = Liste->toPlainText();
      QTest::keyClick(Liste, Qt::Key_D, Qt::AltModifier);
      QTest::keyClick(Liste, Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier);
      QCOMPARE(Liste->toPlainText(), Vorher);
      // Letters alone still type.
      QTest::keyClick(Liste, Qt::Key_D);
      QCOMPARE(Liste->toPlainText(), Vorher + u'd');
    }
  }

  // After "Adjazenzmatrix" the grid keeps its cells, greyed with a tooltip
  // while the lists hold another matrix.
  void gitterVeraltet() {
    Fenster F;
    F.Klick("MI_Adjazenzmatrix");
    const QStringList Gitter = F.Gitter();
    const QBrush Normal = F.Matrix.item(1, 1)->foreground();
    QVERIFY(F.Matrix.toolTip().isEmpty());

    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QStringLiteral("g.txt"));
    GraphAusZeilen({"P", "Q"}, {"PQ,5"}).Speichern(Datei.toStdString());
    F.Dialoge.Antworten.push_back(Waehle(Datei));
    F.Klick("MI_Oeffnen");
    QCOMPARE(F.Gitter(), Gitter);
    QVERIFY(F.Matrix.toolTip().startsWith(QStringLiteral("Veraltet")));
    QCOMPARE(F.Matrix.item(2, 1)->foreground().color(), F.Form.palette().color(QPalette::Disabled, QPalette::Text));
    QCOMPARE(F.Matrix.item(2, 1)->toolTip(), QStringLiteral("1\n") + F.Matrix.toolTip());
    QCOMPARE(F.Matrix.item(0, 1)->toolTip(), F.Matrix.toolTip());

    // Back to the lists the grid shows: no longer out of date.
    QTest::keyClick(&F.Knoten, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(F.Matrix.toolTip().isEmpty());
    QCOMPARE(F.Matrix.item(2, 1)->foreground(), Normal);
    QCOMPARE(F.Matrix.item(2, 1)->toolTip(), QStringLiteral("1"));

    // Typed, unreadable, then the command again.
    F.Kanten.appendPlainText(QStringLiteral("AB,x"));
    QVERIFY(F.Nachgelaufen());
    QVERIFY(!F.Matrix.toolTip().isEmpty());
    F.Kanten.setPlainText(BeispielKanten + "AF,2\n");
    F.Klick("MI_Adjazenzmatrix");
    QVERIFY(F.Matrix.toolTip().isEmpty());
    QCOMPARE(F.Matrix.item(6, 1)->text(), QStringLiteral("2"));
    QCOMPARE(F.Matrix.item(6, 1)->foreground(), Normal);
  }

  // An edge drawn and its weight typed, kept or refused: one undo takes
  // the edge away with its weight, one redo brings both back.
  void kanteMitGewicht_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("kanten");
    QTest::newRow("Gewicht getippt") << "7" << "AB,7\n";
    QTest::newRow("Gewicht gelassen") << "1" << "AB,1\n";
    QTest::newRow("Gewicht keine Zahl") << "sieben" << "AB,1\n";
  }
  void kanteMitGewicht() {
    QFETCH(QString, getippt);
    QFETCH(QString, kanten);
    Sichtbar F;
    QVERIFY(F.Bereit());
    F.Setze(QStringLiteral("A\nB\n"), QString());
    QVERIFY(F.Nachgelaufen());
    const QStringList Vorher = F.Texte();
    F.Ziehen(F.Mitte(0), F.Mitte(1));
    QVERIFY(F.Eingabe() != nullptr);
    QTest::keyClicks(F.Eingabe(), getippt);
    QTest::keyClick(F.Eingabe(), Qt::Key_Return);
    QCOMPARE(F.Texte(), (QStringList{"A\nB\n", kanten}));
    QTest::keyClick(&F.Zeichnung, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(F.Texte(), Vorher);
    QTest::keyClick(&F.Zeichnung, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(F.Texte(), (QStringList{"A\nB\n", kanten}));
  }

  // A node lands where it is clicked, also at the edge of the graph's room
  // and in its corners, and stays there when a legend comes and goes: a
  // double click on the same spot renames it.
  void klickBleibtUnterDemZeiger_data() {
    QTest::addColumn<QPointF>("anteil");  // of the room, from its top left
    QTest::newRow("Mitte") << QPointF(0.5, 0.5);
    QTest::newRow("oben links") << QPointF(0.01, 0.01);
    QTest::newRow("rechter Rand") << QPointF(0.99, 0.5);
    QTest::newRow("unten rechts") << QPointF(0.99, 0.99);
    QTest::newRow("unterer Rand") << QPointF(0.3, 0.99);
  }
  void klickBleibtUnterDemZeiger() {
    QFETCH(QPointF, anteil);
    Sichtbar F;
    QVERIFY(F.Bereit());
    F.Setze(QStringLiteral("A\nB\nC\n"), QStringLiteral("AB,1\n"));
    QVERIFY(F.Nachgelaufen());
    const QRectF R = F.Zeichnung.Graphraum();
    const QPointF Ort = R.topLeft() + QPointF(anteil.x() * R.width(), anteil.y() * R.height());
    const qsizetype Neu = F.Zeichnung.Bild().Knoten.size();
    F.Klicken(Ort);
    QCOMPARE(F.Zeichnung.Bild().Knoten.size(), Neu + 1);
    QCOMPARE(F.Zeichnung.KnotenBei(Ort), Neu);
    const QPointF Mitte = F.Mitte(Neu);
    QVERIFY2(QLineF(Mitte, Ort).length() <= 0.75 * F.Zeichnung.Lage().Radius,
             qPrintable(QStringLiteral("%1 %2").arg(Mitte.x()).arg(Mitte.y())));
    // A command's legend, then none: the node has not moved.
    F.Klick("MI_Tiefensuche");
    QVERIFY(!F.Zeichnung.Bild().Legende.isEmpty());
    QCOMPARE(F.Mitte(Neu), Mitte);
    F.Zeichnung.Vermerke(QStringLiteral("Eine Zeile\nund noch eine\nund eine dritte"));
    QCOMPARE(F.Mitte(Neu), Mitte);
    F.Doppelklicken(Ort);
    QVERIFY(F.Eintippen(QStringLiteral("Z")));
    QCOMPARE(F.Zeichnung.Bild().Knoten[Neu].Name, QStringLiteral("Z"));
    QCOMPARE(F.Mitte(Neu), Mitte);
  }

  // Undone and redone, a rename leaves every node where it was, and no two
  // nodes ever share a place.
  void umbenennenZurueckBehaeltOrt() {
    Sichtbar F;
    QVERIFY(F.Bereit());
    F.Setze(QString(), QString());
    QVERIFY(F.Nachgelaufen());
    const QRectF R = F.Zeichnung.Graphraum();
    for (const QPointF& d : {QPointF(-80, -50), QPointF(70, -40), QPointF(0, 60)}) F.Klicken(R.center() + d);
    QCOMPARE(F.Texte().at(0), QStringLiteral("A\nB\nC\n"));
    const auto Orte = [&F] {
      QList<QPointF> O;
      for (qsizetype i = 0; i < F.Zeichnung.Bild().Knoten.size(); ++i) O << F.Mitte(i);
      return O;
    };
    const QList<QPointF> Vorher = Orte();
    F.Doppelklicken(F.Mitte(1));
    QVERIFY(F.Eintippen(QStringLiteral("X")));
    QCOMPARE(F.Texte().at(0), QStringLiteral("A\nX\nC\n"));
    QCOMPARE(Orte(), Vorher);
    QTest::keyClick(&F.Zeichnung, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(F.Texte().at(0), QStringLiteral("A\nB\nC\n"));
    QCOMPARE(Orte(), Vorher);
    QTest::keyClick(&F.Zeichnung, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(F.Texte().at(0), QStringLiteral("A\nX\nC\n"));
    QCOMPARE(Orte(), Vorher);
    // A node typed into the list finds a place of its own.
    F.Knoten.appendPlainText(QStringLiteral("D"));
    QVERIFY(F.Nachgelaufen());
    const QList<QPointF> Jetzt = Orte();
    QCOMPARE(Jetzt.size(), 4);
    for (qsizetype i = 0; i < Jetzt.size(); ++i)
      for (qsizetype j = i + 1; j < Jetzt.size(); ++j)
        QVERIFY2(QLineF(Jetzt[i], Jetzt[j]).length() > 2 * F.Zeichnung.Lage().Radius,
                 qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
  }

  // A whole graph built by the keys alone, then a traversal run from the
  // keyboard: Tab into the drawing, Insert, characters, Enter, F2, Delete,
  // Ctrl with the arrow keys, the menu key, and the menu bar by Alt.
  void nurTastatur() {
    Sichtbar F;
    QVERIFY(F.Bereit());
    F.Setze(QString(), QString());
    QVERIFY(F.Nachgelaufen());
    F.Matrix.setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&F.Matrix));
    QWidget& Z = F.Zeichnung;
    QTest::keyClick(&F.Matrix, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &Z);
    QCOMPARE(F.Zeichnung.Auswahl().Was, TAuswahl::Nichts);  // nothing to select yet
    for (int i = 0; i < 4; ++i) QTest::keyClick(&Z, Qt::Key_Insert);
    QCOMPARE(F.Texte(), (QStringList{"A\nB\nC\nD\n", ""}));
    QCOMPARE(F.Zeichnung.Auswahl(), (TAuswahl{TAuswahl::Knoten, 3}));
    // Each on a spot of its own, inside the room.
    for (qsizetype i = 0; i < 4; ++i) {
      QVERIFY(F.Zeichnung.Graphraum().contains(F.Mitte(i)));
      for (qsizetype j = i + 1; j < 4; ++j)
        QVERIFY(QLineF(F.Mitte(i), F.Mitte(j)).length() > 2 * F.Zeichnung.Lage().Radius);
    }
    // Edges: a character chooses the start, Enter, the end, Enter, the weight.
    const auto Kante = [&](char Von, char Nach, const QString& Gewicht) {
      QTest::keyClick(&Z, Von);
      QTest::keyClick(&Z, Qt::Key_Return);
      QTest::keyClick(&Z, Nach);
      QTest::keyClick(&Z, Qt::Key_Return);
      return F.Eintippen(Gewicht);
    };
    QVERIFY(Kante('a', 'b', "4"));
    QVERIFY(Kante('b', 'c', "2"));
    QVERIFY(Kante('c', 'd', "5"));
    QVERIFY(Kante('d', 'a', "1"));
    QCOMPARE(F.Texte().at(1), QStringLiteral("AB,4\nBC,2\nCD,5\nDA,1\n"));
    // Escape cancels an edge begun; the arrow keys choose its end too.
    QTest::keyClick(&Z, 'a');
    QTest::keyClick(&Z, Qt::Key_Return);
    QTest::keyClick(&Z, Qt::Key_Right);
    QTest::keyClick(&Z, Qt::Key_Escape);
    QCOMPARE(F.Texte().at(1), QStringLiteral("AB,4\nBC,2\nCD,5\nDA,1\n"));
    QCOMPARE(F.Zeichnung.Auswahl(), (TAuswahl{TAuswahl::Knoten, 0}));
    QTest::keyClick(&Z, Qt::Key_Return);
    QTest::keyClick(&Z, Qt::Key_Right);
    QTest::keyClick(&Z, Qt::Key_Right);
    QTest::keyClick(&Z, Qt::Key_Return);
    QVERIFY(F.Eintippen(QStringLiteral("9")));
    QCOMPARE(F.Texte().at(1), QStringLiteral("AB,4\nBC,2\nCD,5\nDA,1\nAC,9\n"));
    // Printable keys only choose: no node, nothing typed anywhere.
    QTest::keyClick(&Z, 'q');
    QTest::keyClick(&Z, ' ');
    QCOMPARE(F.Texte().at(0), QStringLiteral("A\nB\nC\nD\n"));
    // F2 renames the selected node; Ctrl+arrow moves it.
    QTest::keyClick(&Z, 'd');
    QTest::keyClick(&Z, Qt::Key_F2);
    QVERIFY(F.Eintippen(QStringLiteral("E")));
    QCOMPARE(F.Texte(), (QStringList{"A\nB\nC\nE\n", "AB,4\nBC,2\nCE,5\nEA,1\nAC,9\n"}));
    const QPointF Vorher = F.Mitte(3);
    QTest::keyClick(&Z, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(&Z, Qt::Key_Up, Qt::ControlModifier);
    QVERIFY(QLineF(F.Mitte(3), Vorher + QPointF(-8, -8)).length() < 1);
    // The arrows reach the edges after the nodes; F2 edits a weight.
    F.Zeichnung.Waehle({TAuswahl::Knoten, 3});
    QTest::keyClick(&Z, Qt::Key_Right);
    QCOMPARE(F.Zeichnung.Auswahl(), (TAuswahl{TAuswahl::Kante, 0}));
    QTest::keyClick(&Z, Qt::Key_F2);
    QVERIFY(F.Eintippen(QStringLiteral("3")));
    QCOMPARE(F.Texte().at(1), QStringLiteral("AB,3\nBC,2\nCE,5\nEA,1\nAC,9\n"));
    // Delete removes the selected edge; the menu key opens its menu.
    QTest::keyClick(&Z, Qt::Key_Left);
    QCOMPARE(F.Zeichnung.Auswahl(), (TAuswahl{TAuswahl::Knoten, 3}));
    QTest::keyClick(&Z, Qt::Key_Right);
    QTest::keyClick(&Z, Qt::Key_Right);
    QCOMPARE(F.Zeichnung.Auswahl(), (TAuswahl{TAuswahl::Kante, 1}));
    QTest::keyClick(&Z, Qt::Key_Delete);
    QCOMPARE(F.Texte().at(1), QStringLiteral("AB,3\nCE,5\nEA,1\nAC,9\n"));
    F.Zeichnung.Waehle({TAuswahl::Knoten, 2});
    QContextMenuEvent Taste(QContextMenuEvent::Keyboard, QPoint(1, 1), Z.mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(&Z, &Taste);
    QMenu* Menue = F.Form.Bearbeiter().Menue();
    QVERIFY(Menue != nullptr);
    QCOMPARE(Menue->actions().first()->text(), QStringLiteral("Umbenennen"));
    Menue->close();
    F.Zeichnung.Waehle({TAuswahl::Kante, 0});
    QTest::keyClick(&Z, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(F.Form.Bearbeiter().Menue() != nullptr && F.Form.Bearbeiter().Menue() != Menue);
    QCOMPARE(F.Form.Bearbeiter().Menue()->actions().first()->text(), QStringLiteral("Gewicht ändern"));
    F.Form.Bearbeiter().Menue()->close();

    // The traversal from the menu bar: Alt, then the arrow keys and Enter.
    QMenuBar* Leiste = F.Form.menuBar();
    const QList<QAction*> Menues = Leiste->actions();
    qsizetype Ziel = -1;
    for (qsizetype i = 0; i < Menues.size(); ++i)
      if (Menues[i]->text() == QStringLiteral("Traversierung")) Ziel = i;
    QVERIFY(Ziel > 0);
    QTest::keyClick(&Z, Qt::Key_Alt);
    QTRY_VERIFY(Leiste->activeAction() != nullptr);
    for (qsizetype i = 0; i < Ziel; ++i) QTest::keyClick(Leiste, Qt::Key_Right);
    QCOMPARE(Leiste->activeAction()->text(), QStringLiteral("Traversierung"));
    QTest::keyClick(Leiste, Qt::Key_Down);
    QMenu* Liste = Leiste->activeAction()->menu();
    QTRY_VERIFY(Liste->isVisible());
    QTRY_VERIFY(Liste->activeAction() != nullptr);
    QCOMPARE(Liste->activeAction()->text(), QStringLiteral("Tiefensuche"));
    QTest::keyClick(Liste, Qt::Key_Return);
    QTRY_COMPARE(F.Dialoge.Meldungen.size(), 1);
    qsizetype Schritte = 0;
    for (const TBildKante& K : F.Zeichnung.Bild().Kanten) Schritte += K.Schritte.size();
    QCOMPARE(Schritte, qsizetype(3));
  }

  // A screen reader names the lists by their headings, whose buddies they are.
  void zugaenglicheNamen() {
    Fenster F;
    for (auto [Ueberschrift, Liste] : {std::pair{"Label1", &F.Knoten}, std::pair{"Label2", &F.Kanten}}) {
      const QLabel& L = Teil<QLabel>(F.Form, Ueberschrift);
      QCOMPARE(L.buddy(), Liste);
      QAccessibleInterface* Zugang = QAccessible::queryAccessibleInterface(Liste);
      QVERIFY(Zugang != nullptr);
      QString Text = L.text();
      Text.chop(1);  // the heading's colon
      QCOMPARE(Zugang->text(QAccessible::Name), Text);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(&F.Knoten)->text(QAccessible::Name),
             QStringLiteral("Liste der Knoten"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&F.Kanten)->text(QAccessible::Name),
             QStringLiteral("Liste der Kanten"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&F.Matrix)->text(QAccessible::Name),
             QStringLiteral("Adjazenzmatrix"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&F.Zeichnung)->text(QAccessible::Name),
             QStringLiteral("Zeichnung des Graphen"));
  }
};

QTEST_MAIN(ZeichnenTest)
#include "zeichnen_test.moc"
