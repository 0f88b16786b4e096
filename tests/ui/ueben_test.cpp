// The exercise in the window, driven as a learner drives it: clicks in the
// drawing, characters typed, the menu and the panel's buttons, the keys of
// undo and redo; checked by what the panel says, what a screen reader is
// told, and what the drawing marks.
#include "ui/ueben/uebungsfeld.h"

#include <QAccessible>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "fenster.h"
#include "ui/spieler/spieler.h"
#include "ui/zeichen.h"

using namespace graphen;
using namespace graphen::test;

namespace {

/// What a screen reader reads of the panel's label Name: its name and the
/// text it was told to announce last.
QString Vorgelesen(const QWidget& Feld, const char* Name) {
  QAccessibleInterface* I = QAccessible::queryAccessibleInterface(&Teil<QLabel>(Feld, Name));
  return I->text(QAccessible::Name) + QStringLiteral(": ") + I->text(QAccessible::Description);
}

const QString HausKnoten = QStringLiteral("A\nB\nC\nD\nE\n");
const QString HausKanten = QStringLiteral("AB,1\nAC,1\nBC,1\nBD,1\nCD,1\nCE,1\nDE,1\nBE,1\n");

/// The window shown, with its exercise.
struct MitUebung : Fenster {
  MitUebung() {
    Form.show();
    Form.activateWindow();
    (void)QTest::qWaitForWindowActive(&Form);
  }
  TUebungsfeld& Feld() { return Form.Uebung(); }

  void Beginne(const char* Wort) {
    QString Name = QStringLiteral("MI_Ueben_") + QString::fromLatin1(Wort);
    Name.replace(u'-', u'_');
    Teil<QAction>(Form, Name.toLatin1().constData()).trigger();
  }

  /// Clicks the node of this character in the drawing.
  void KlickeKnoten(QChar Zeichen) {
    const TBild& Bild = Zeichnung.Bild();
    for (qsizetype i = 0; i < Bild.Knoten.size(); ++i)
      if (Bild.Knoten[i].Name == Zeichen) {
        QTest::mouseClick(&Zeichnung, Qt::LeftButton, {}, Zeichnung.KnotenKasten(i).center().toPoint());
        return;
      }
    QFAIL("kein solcher Knoten");
  }

  /// Clicks the weight of the edge with this number.
  void KlickeKante(int Nummer) {
    const TBild& Bild = Zeichnung.Bild();
    for (qsizetype e = 0; e < Bild.Kanten.size(); ++e)
      if (Bild.Kanten[e].Nummer == Nummer) {
        QTest::mouseClick(&Zeichnung, Qt::LeftButton, {}, Zeichnung.GewichtsKasten(e).center().toPoint());
        return;
      }
    QFAIL("keine solche Kante");
  }

  /// The names of the nodes the drawing fills as marked.
  QString Markiert() const {
    QStringList Namen;
    for (const TBildKnoten& K : Zeichnung.Bild().Knoten)
      if (K.Besucht) Namen << K.Name;
    return Namen.join(u' ');
  }
  /// The number of numbered steps the drawing shows.
  qsizetype Schritte() const {
    qsizetype n = 0;
    for (const TBildKante& K : Zeichnung.Bild().Kanten) n += K.Schritte.size();
    return n;
  }

  /// Characters typed into the control that has the focus.
  void Tippe(const QString& Text) {
    QWidget* Ziel = QApplication::focusWidget();
    QVERIFY(Ziel != nullptr);
    QTest::keyClicks(Ziel, Text);
  }
  /// Keys to the control that has the focus.
  void Taste(Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier) {
    QWidget* Ziel = QApplication::focusWidget();
    QVERIFY(Ziel != nullptr);
    QTest::keyClick(Ziel, K, M);
  }
};

const QString Tie = QStringLiteral(
    "\u2717 Falsch: D wäre auch ein unmarkierter Nachbar, das Verfahren nimmt aber den ersten in der Knotenliste: C.");

}  // namespace

class UebenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  // The menu "Üben" stands after all others but "Bearbeiten": an entry per
  // command with a judge, the order, the state, the exercise's entries.
  void menue() {
    Fenster F;
    const QList<QAction*> Oben = F.Form.menuBar()->actions();
    QCOMPARE(Oben.back()->menu()->title(), QStringLiteral("Bearbeiten"));
    const QMenu& Menue = *Oben.at(Oben.size() - 2)->menu();
    QCOMPARE(Menue.title(), QStringLiteral("Üben"));
    QStringList Texte, Erwartet;
    for (const TBefehl& B : Befehle())
      if (B.Richter != nullptr) Erwartet << Utf8AlsText(B.Titel);
    Erwartet << QStringLiteral("-") << QStringLiteral("Wie das Verfahren") << QStringLiteral("Jede gültige Reihenfolge")
             << QStringLiteral("-") << QStringLiteral("Zustand zeigen") << QStringLiteral("-") << QStringLiteral("Tipp")
             << QStringLiteral("Lösung zeigen") << QStringLiteral("Übung beenden") << QStringLiteral("Noch einmal");
    for (const QAction* A : Menue.actions()) Texte << (A->isSeparator() ? QStringLiteral("-") : A->text());
    QCOMPARE(Texte, Erwartet);
    QVERIFY(Teil<QAction>(F.Form, "MI_WieDasVerfahren").isChecked());
    QVERIFY(!Teil<QAction>(F.Form, "MI_Tipp").isEnabled());
  }

  // A breadth-first exercise on the example by clicks: one mistake, its
  // reason shown and announced, the drawing unchanged by it, the summary.
  void breitensucheMitEinemFehler() {
    MitUebung F;
    const QStringList Listen = F.Listen();
    F.Beginne("breitensuche");
    TUebungsfeld& U = F.Feld();
    QVERIFY(Teil<QDockWidget>(F.Form, "Uebungsleiste").isVisible());
    QCOMPARE(U.Titel(), QStringLiteral("Breitensuche mit Queue \u00B7 Wie das Verfahren \u00B7 Schritt 1 von 5"));
    QCOMPARE(F.Markiert(), QStringLiteral("A"));
    F.KlickeKnoten(u'B');
    QCOMPARE(U.Urteil(), QStringLiteral("\u2713 Richtig: B wird über die Kante AB (Gewicht 1) entdeckt und hinten in "
                                        "die Schlange gestellt."));
    const TBild Vorher = F.Zeichnung.Bild();
    F.KlickeKnoten(u'D');
    QCOMPARE(U.Urteil(), Tie);
    QCOMPARE(Vorgelesen(U, "Urteil"), QStringLiteral("Urteil: ") + Tie);
    QCOMPARE(F.Zeichnung.Bild().Knoten.size(), Vorher.Knoten.size());
    QCOMPARE(F.Markiert(), QStringLiteral("A B"));
    QCOMPARE(F.Schritte(), 1);
    for (const QChar K : {u'C', u'D', u'E', u'F'}) F.KlickeKnoten(K);
    QVERIFY(!U.Laeuft());
    QCOMPARE(U.Zusammenfassung(), QStringList{QStringLiteral("4 von 5 Schritten beim ersten Versuch richtig")});
    QCOMPARE(Vorgelesen(U, "Ergebnis"), QStringLiteral("Ergebnis: 4 von 5 Schritten beim ersten Versuch richtig"));
    QCOMPARE(U.Fehler(), QStringList{QStringLiteral("Schritt 2, D: D wäre auch ein unmarkierter Nachbar, das "
                                                    "Verfahren nimmt aber den ersten in der Knotenliste: C.")});
    QCOMPARE(F.Markiert(), QStringLiteral("A B C D E F"));
    QCOMPARE(F.Schritte(), 5);
    QCOMPARE(F.Listen(), Listen);
  }

  // The keyboard alone: the menu by Alt and the arrows, the moves typed,
  // the tip, undo and redo, the solution, the summary and once more.
  void ganzeUebungMitDerTastatur() {
    MitUebung F;
    const QStringList Listen = F.Listen();
    F.Knoten.setFocus();
    F.Taste(Qt::Key_Alt);
    QVERIFY(F.Form.menuBar()->activeAction() != nullptr);
    const QList<QAction*> Oben = F.Form.menuBar()->actions();
    for (qsizetype i = 0; i + 2 < Oben.size(); ++i) QTest::keyClick(F.Form.menuBar(), Qt::Key_Right);
    QCOMPARE(F.Form.menuBar()->activeAction()->text(), QStringLiteral("Üben"));
    QTest::keyClick(F.Form.menuBar(), Qt::Key_Down);
    for (const char* Wort : {"eulerkreis", "tiefensuche", "tiefensuche-stack"}) {
      (void)Wort;
      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    }
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    // The offscreen platform leaves the closed menu the active window; a
    // desktop gives the activation back to the window.
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    F.Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&F.Form));
    TUebungsfeld& U = F.Feld();
    QVERIFY(U.Laeuft());
    QCOMPARE(QApplication::focusWidget(), &Teil<QLineEdit>(U, "Zug"));

    F.Tippe(QStringLiteral("B"));
    QVERIFY(U.Urteil().startsWith(QStringLiteral("\u2713 Richtig: B ")));
    // A button's letter clicks it as a short animation does.
    F.Taste(Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(U.Urteil(), QStringLiteral("Tipp: Der erste Knoten der Schlange, der noch unmarkierte Nachbarn hat, ist "
                                        "A: entdeckt wird sein erster unmarkierter Nachbar in der Knotenliste."));
    F.Tippe(QStringLiteral("D"));
    QCOMPARE(U.Urteil(), Tie);
    F.Taste(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(U.Urteil().startsWith(QStringLiteral("Zurückgenommen")));
    QCOMPARE(U.Titel(), QStringLiteral("Breitensuche mit Queue \u00B7 Wie das Verfahren \u00B7 Schritt 1 von 5"));
    F.Taste(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(U.Titel(), QStringLiteral("Breitensuche mit Queue \u00B7 Wie das Verfahren \u00B7 Schritt 2 von 5"));
    F.Taste(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(U.Urteil().startsWith(QStringLiteral("Kein zurückgenommener Zug")));
    F.Taste(Qt::Key_L, Qt::AltModifier);
    QTRY_VERIFY(U.Urteil().startsWith(QStringLiteral("Lösung: C wird über die Kante AC")));
    for (const char* K : {"D", "E", "F"}) F.Tippe(QString::fromLatin1(K));
    QCOMPARE(U.Zusammenfassung(), QStringList{QStringLiteral("4 von 5 Schritten beim ersten Versuch richtig")});
    QCOMPARE(U.Fehler().size(), 1);
    QCOMPARE(F.Listen(), Listen);

    F.Taste(Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(U.Laeuft());
    QCOMPARE(U.Fehler(), QStringList());
    QCOMPARE(U.Titel(), QStringLiteral("Breitensuche mit Queue \u00B7 Wie das Verfahren \u00B7 Schritt 1 von 5"));
    // Tab goes round the panel's controls and back to the move field.
    QStringList Runde;
    for (int i = 0; i < 6; ++i) {
      F.Taste(Qt::Key_Tab);
      Runde << QApplication::focusWidget()->objectName();
    }
    QVERIFY2(Runde.contains(QStringLiteral("Tipp")) && Runde.contains(QStringLiteral("Fehler")),
             qPrintable(Runde.join(u' ')));
  }

  // In the drawing a typed character is a move too; an edge is typed or
  // clicked whole, or as its two nodes one after the other.
  void zuegeInDerZeichnung() {
    MitUebung F;
    const QStringList Listen = F.Listen();
    F.Beginne("prim");
    TUebungsfeld& U = F.Feld();
    F.Zeichnung.setFocus();
    QTest::keyClicks(&F.Zeichnung, QStringLiteral("A"));
    QCOMPARE(U.Offen(), QStringLiteral("A"));
    QTest::keyClicks(&F.Zeichnung, QStringLiteral("B"));
    QVERIFY(U.Urteil().startsWith(QStringLiteral("\u2713 Richtig: Die leichteste Kante aus dem Baum hinaus ist AB")));
    F.KlickeKnoten(u'A');
    QCOMPARE(U.Offen(), QStringLiteral("A"));
    F.KlickeKnoten(u'C');
    QVERIFY(U.Urteil().startsWith(QStringLiteral("\u2713 Richtig: Die leichteste Kante aus dem Baum hinaus ist AC")));
    F.KlickeKante(3);  // AD, the tree side first
    QVERIFY(U.Urteil().startsWith(QStringLiteral("\u2713 Richtig: Die leichteste Kante aus dem Baum hinaus ist AD")));
    F.KlickeKante(10);  // EF leaves no tree
    QCOMPARE(U.Urteil(),
             QStringLiteral("\u2717 Falsch: Die Kante EF führt nicht aus dem Baum hinaus: weder E noch F liegt in ihm."));
    // Escape forgets a first node; the drawing's editing keys edit nothing
    // (Delete, Insert, F2, Enter on a node), nor open its menu.
    F.KlickeKnoten(u'A');
    QTest::keyClick(&F.Zeichnung, Qt::Key_Escape);
    QCOMPARE(U.Offen(), QString());
    QTest::keyClick(&F.Zeichnung, Qt::Key_Delete);
    QTest::keyClick(&F.Zeichnung, Qt::Key_Insert);
    F.Zeichnung.Waehle({TAuswahl::Knoten, 1});
    QTest::keyClick(&F.Zeichnung, Qt::Key_F2);
    QVERIFY(F.Form.Bearbeiter().Eingabe() == nullptr);
    QTest::keyClick(&F.Zeichnung, Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(F.Form.Bearbeiter().Menue() == nullptr);
    QTest::keyClick(&F.Zeichnung, Qt::Key_Return);
    QTest::keyClick(&F.Zeichnung, Qt::Key_Right);
    QTest::keyClick(&F.Zeichnung, Qt::Key_Return);
    QVERIFY(F.Form.Bearbeiter().Eingabe() == nullptr);
    QCOMPARE(F.Listen(), Listen);
  }

  // Ctrl+Z in a list takes back the move while an exercise runs, never an
  // edit of the lists; after the exercise it works on the lists' history.
  void rueckgaengigGehoertDerUebung() {
    MitUebung F;
    const QString Vorher = F.Listen().front();
    F.Setze(BeispielKnoten + QStringLiteral("G\n"), BeispielKanten);
    F.Form.Dokument().Festhalten();
    QVERIFY(F.Nachgelaufen());
    const QString MitG = F.Listen().front();
    F.Beginne("tiefensuche");
    TUebungsfeld& U = F.Feld();
    F.KlickeKnoten(u'B');
    F.Knoten.setFocus();
    QTest::keyClick(&F.Knoten, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(U.Urteil().startsWith(QStringLiteral("Zurückgenommen")));
    QCOMPARE(F.Listen().front(), MitG);
    QTest::keyClick(&F.Knoten, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(U.Titel().endsWith(QStringLiteral("Schritt 2 von 6")));
    F.Klick("MI_UebungBeenden");
    QVERIFY(!U.Laeuft());
    QTest::keyClick(&F.Knoten, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(F.Listen().front(), Vorher);
  }

  // Editing the lists ends the exercise with a line that says so; the
  // drawing's clicks are edits again.
  void listenBeendenDieUebung() {
    MitUebung F;
    F.Beginne("breitensuche");
    TUebungsfeld& U = F.Feld();
    F.KlickeKnoten(u'B');
    F.Kanten.appendPlainText(QStringLiteral("AF,5"));
    QVERIFY(!U.Laeuft());
    QVERIFY(U.Urteil().startsWith(QStringLiteral("Die Listen wurden geändert: die Übung ist beendet.")));
    QVERIFY(Vorgelesen(U, "Urteil").startsWith(QStringLiteral("Urteil: Die Listen wurden geändert")));
    QVERIFY(!Teil<QAction>(F.Form, "MI_Tipp").isEnabled());
    QVERIFY(F.Nachgelaufen());
    F.KlickeKnoten(u'C');
    QCOMPARE(F.Zeichnung.Auswahl().Was, TAuswahl::Knoten);
    QVERIFY(U.Urteil().startsWith(QStringLiteral("Die Listen wurden geändert")));
  }

  // The player's panel opened and run meanwhile: the next move shows the
  // exercise again.
  void spielerStoertNicht() {
    MitUebung F;
    F.Beginne("tiefensuche-stack");
    TUebungsfeld& U = F.Feld();
    F.KlickeKnoten(u'B');
    F.Klick("MI_SchrittFuerSchritt");
    TSpieler& S = Teil<TSpieler>(F.Form, "Spieler");
    QTest::mouseClick(&Teil<QPushButton>(S, "Starten"), Qt::LeftButton);
    S.ZumEnde();
    QCOMPARE(F.Markiert(), QString());  // the player's Euler circuit marks no node
    QVERIFY(U.Laeuft());
    F.KlickeKnoten(u'C');
    QVERIFY(U.Urteil().startsWith(QStringLiteral("\u2713 Richtig: C ")));
    QCOMPARE(F.Schritte(), 2);
    QCOMPARE(F.Markiert(), QStringLiteral("A B C"));
  }

  // "Zustand zeigen" off hides the lengths, in the panel and the drawing.
  void zustandVerbergen() {
    MitUebung F;
    F.Beginne("dijkstra");
    TUebungsfeld& U = F.Feld();
    F.KlickeKnoten(u'B');
    QVERIFY(!U.Zustandszeilen().isEmpty());
    QCOMPARE(F.Zeichnung.Bild().Knoten[2].Wert, QStringLiteral("2"));
    Teil<QAction>(F.Form, "MI_ZustandZeigen").trigger();
    QVERIFY(U.Zustandszeilen().isEmpty());
    QCOMPARE(F.Zeichnung.Bild().Knoten[2].Wert, QString());
    F.KlickeKnoten(u'C');
    QCOMPARE(F.Zeichnung.Bild().Knoten[3].Wert, QString());
    Teil<QAction>(F.Form, "MI_ZustandZeigen").trigger();
    QCOMPARE(F.Zeichnung.Bild().Knoten[3].Wert, QStringLiteral("3"));
  }

  // Under any order the learner's round trip counts; TSP ends with its
  // length and the shortest's.
  void tspNenntDieLaengen() {
    MitUebung F;
    Teil<QAction>(F.Form, "MI_JedeReihenfolge").trigger();
    F.Beginne("tsp");
    TUebungsfeld& U = F.Feld();
    QVERIFY(U.Titel().contains(QStringLiteral("Jede gültige Reihenfolge")));
    for (const QChar K : {u'C', u'B', u'E', u'F', u'D'}) F.KlickeKnoten(K);
    QCOMPARE(U.Zusammenfassung(), (QStringList{QStringLiteral("5 von 5 Schritten beim ersten Versuch richtig"),
                                               QStringLiteral("Deine Rundreise ist 37 lang, die kürzeste 37.")}));
  }

  // An Euler walk by its edges: a click takes the edge in the direction
  // that the walk can take.
  void eulerkreisDurchKlicks() {
    MitUebung F;
    F.Beginne("eulerkreis");
    TUebungsfeld& U = F.Feld();
    F.KlickeKante(4);
    QCOMPARE(U.Urteil(), QStringLiteral("\u2713 Richtig: Von A geht es über die Kante AE (Nummer 4) nach E: sie ist "
                                        "die unbenutzte Kante an A mit der höchsten Nummer."));
    F.KlickeKante(7);
    QCOMPARE(U.Urteil(), QStringLiteral("\u2717 Falsch: EB wäre auch möglich, das Verfahren nimmt aber die unbenutzte "
                                        "Kante mit der höchsten Nummer: EF."));
  }

  // Nothing to practise on, and a graph whose moves would be ambiguous.
  void keinLaufUndDoppelteZeichen() {
    MitUebung F;
    F.Setze(HausKnoten, HausKanten);
    F.Beginne("eulerkreis");
    TUebungsfeld& U = F.Feld();
    QCOMPARE(U.Urteil(), QStringLiteral("Kein Lauf: Nein, es gibt keinen Eulerkreis!"));
    QVERIFY(!U.Laeuft());
    QVERIFY(!Teil<QPushButton>(U, "Tipp").isEnabled());
    F.Setze(QStringLiteral("A\nB\nA\n"), QStringLiteral("AB,1\n"));
    F.Beginne("breitensuche");
    QCOMPARE(F.Dialoge.Fehler, QStringList{QStringLiteral(
                                   "Die Knoten 1 und 3 heißen beide \u201EA\u201C: ein Zug nennt Knoten bei ihrem "
                                   "Zeichen und wäre hier nicht eindeutig.")});
    QVERIFY(!U.Laeuft());
  }
};

QTEST_MAIN(UebenTest)
#include "ueben_test.moc"
