// A class's exercises from the window: "Arbeitsblatt..." for a class (K
// sheets on random graphs, each with its solution, numbered and with its
// start value), "Austausch › Als Moodle-Fragen exportieren...", their
// refusals, and the dialog itself: its fields, its keys, its names for a
// screen reader and its reasons.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "fenster.h"
#include "klasse/fragen.h"
#include "ui/fenster/klassendialog.h"
#include "ui/klasse/moodle.h"

using namespace graphen;
using namespace graphen::test;

Q_DECLARE_METATYPE(graphen::TKlassenAuftrag)

namespace {

QString Ausgabe(const QString& Programm, const QStringList& Argumente, int* Code = nullptr) {
  QProcess P;
  P.start(Programm, Argumente);
  P.waitForFinished();
  if (Code != nullptr) *Code = P.exitCode();
  return QString::fromUtf8(P.readAllStandardOutput() + P.readAllStandardError());
}

int Seiten(const QString& Pdf) {
  const QString Info = Ausgabe(QStringLiteral("/usr/bin/pdfinfo"), {Pdf});
  const QRegularExpressionMatch M = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Info);
  return M.hasMatch() ? M.captured(1).toInt() : -1;
}

QString Seite(const QString& Pdf, int i) {
  return Ausgabe(QStringLiteral("/usr/bin/pdftotext"),
                 {QStringLiteral("-f"), QString::number(i), QStringLiteral("-l"), QString::number(i), Pdf,
                  QStringLiteral("-")});
}

QByteArray Lesen(const QString& Datei) {
  QFile F(Datei);
  return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

template <class T>
T& Kind(QWidget& Dialog, const char* Name) {
  T* Gefunden = Dialog.findChild<T*>(QString::fromLatin1(Name));
  if (Gefunden == nullptr) throw std::runtime_error(std::string("kein Feld ") + Name);
  return *Gefunden;
}

QPushButton& Ok(QWidget& Dialog) { return *Kind<QDialogButtonBox>(Dialog, "Knoepfe").button(QDialogButtonBox::Ok); }

}  // namespace

class KlasseTest : public QObject {
  Q_OBJECT

 private slots:
  // "Austausch" ends with the new entry, without a key; the design's five
  // menus stay first.
  void menue() {
    Fenster F;
    EntwurfsmenuesZuerst(F);
    const QAction* Moodle = F.Form.findChild<QAction*>(QStringLiteral("MI_Moodle"));
    QVERIFY(Moodle != nullptr);
    QCOMPARE(Moodle->text(), QStringLiteral("Als Moodle-Fragen exportieren..."));
    QVERIFY(Moodle->shortcut().isEmpty());
    const QMenu* Austausch = F.Form.findChild<QMenu*>(QStringLiteral("MI_Austausch"));
    QVERIFY(Austausch != nullptr);
    QCOMPARE(Austausch->actions().back(), Moodle);
  }

  void klassensatz_data() {
    QTest::addColumn<bool>("amEnde");
    QTest::newRow("jedeLoesungNachIhremBlatt") << false;
    QTest::newRow("loesungenAmEnde") << true;
  }

  // Three sheets from start value 2147483646: 2147483646, 2147483647, 0;
  // the lists stay as they are.
  void klassensatz() {
    QFETCH(bool, amEnde);
    QTemporaryDir Ordner;
    Fenster F;
    const QStringList Vorher = F.Listen();
    TKlassenAuftrag Auftrag = Satz({"eulerkreis"}, 3, 2147483646);
    Auftrag.Satz.LoesungenAmEnde = amEnde;
    const QString Datei = Ordner.filePath(QStringLiteral("klasse.pdf"));
    F.Dialoge.Blattantworten.push_back(Auftrag);
    F.Dialoge.Antworten.push_back(Waehle(Datei));
    F.Klick("MI_Arbeitsblatt");
    QCOMPARE(F.Dialoge.Fehler, QStringList());
    QCOMPARE(Seiten(Datei), 6);
    const QString Startwerte[] = {QStringLiteral("2147483646"), QStringLiteral("2147483647"), QStringLiteral("0")};
    for (int i = 1; i <= 3; ++i) {
      const QString Blatt = Seite(Datei, amEnde ? i : 2 * i - 1);
      const QString Loesung = Seite(Datei, amEnde ? 3 + i : 2 * i);
      QVERIFY2(Blatt.contains(QStringLiteral("Blatt %1 von 3").arg(i)), qPrintable(Blatt));
      QVERIFY(Blatt.contains(QStringLiteral("Startwert: ") + Startwerte[i - 1]));
      QVERIFY(Blatt.contains(QStringLiteral("Bestimme einen Eulerkreis")));
      QVERIFY(!Blatt.contains(QStringLiteral("Lösung zu")));
      QVERIFY(!Blatt.contains(QStringLiteral("Ergebnis:")));
      QVERIFY2(Loesung.contains(QStringLiteral("Lösung zu Blatt %1 von 3").arg(i)), qPrintable(Loesung));
      QVERIFY(Loesung.contains(QStringLiteral("Startwert: ") + Startwerte[i - 1]));
      QVERIFY(Loesung.contains(QStringLiteral("Ergebnis:")));
    }
    QCOMPARE(F.Listen(), Vorher);
    QVERIFY(!F.Form.Dokument().Geaendert());
    F.Klick("MI_Arbeitsblatt");
    QCOMPARE(F.Dialoge.Blattvorschlaege.back(), Auftrag);
  }

  // Two questions each on two commands, a well-formed file; with a start
  // value drawn, the questions name it and the dialog proposes it again.
  void moodle() {
    QTemporaryDir Ordner;
    Fenster F;
    TKlassenAuftrag Auftrag = Satz({"existenz", "prim"}, 2);
    Auftrag.Zufaellig = true;
    const QString Datei = Ordner.filePath(QStringLiteral("fragen.xml"));
    F.Dialoge.Moodleantworten.push_back(Auftrag);
    F.Dialoge.Antworten.push_back(Waehle(Datei));
    F.Klick("MI_Moodle");
    QCOMPARE(F.Dialoge.Fehler, QStringList());
    int Code = -1;
    Ausgabe(QStringLiteral("/usr/bin/xmllint"), {QStringLiteral("--noout"), Datei}, &Code);
    QCOMPARE(Code, 0);
    F.Klick("MI_Moodle");
    const std::int64_t Startwert = F.Dialoge.Moodlevorschlaege.back().Satz.Startwert;
    const QString Text = QString::fromUtf8(Lesen(Datei));
    QVERIFY(Text.startsWith(QStringLiteral("<?xml")));
    QVERIFY(Text.contains(QStringLiteral("<text>$course$/Graphen: Prüfe Existenz, Minimaler Spannbaum (Prim)</text>")));
    QCOMPARE(Text.count(QStringLiteral("<question type=\"multichoice\">")), 2);
    QCOMPARE(Text.count(QStringLiteral("<question type=\"shortanswer\">")), 2);
    QVERIFY(Text.contains(QStringLiteral("<text>Prüfe Existenz 1 von 2 (Startwert %1)</text>").arg(Startwert)));
    QVERIFY(Text.contains(
        QStringLiteral("<text>Minimaler Spannbaum (Prim) 2 von 2 (Startwert %1)</text>").arg((Startwert + 1) % 2147483648)));
  }

  // The file is told after each question how far it is, and stops when
  // told to: then there are no bytes to write.
  void fortschritt() {
    const TSatzWahl Satz{.Befehle = {&Befehl("dijkstra")}, .Anzahl = 3, .Startwert = 5};
    const std::vector<TFrage> Fragen = Fragensatz(Satz);
    QList<QPair<int, int>> Gemeldet;
    const QByteArray Ganz = MoodleXml(Fragen, Kategorie(Satz.Befehle), QFont(), [&](int Fertig, int Gesamt) {
      Gemeldet << qMakePair(Fertig, Gesamt);
      return true;
    });
    QCOMPARE(Gemeldet, (QList<QPair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    QCOMPARE(Ganz, MoodleXml(Fragen, Kategorie(Satz.Befehle), QFont()));
    QVERIFY(MoodleXml(Fragen, Kategorie(Satz.Befehle), QFont(), [](int Fertig, int) { return Fertig < 2; }).isEmpty());
  }

  // What no set fits: the reason in the error box, no file dialog, the
  // lists as they were.
  void abgewiesen_data() {
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<TKlassenAuftrag>("auftrag");
    QTest::addColumn<QString>("grund");
    TKlassenAuftrag Markieren = Satz({"tsp"}, 2);
    Markieren.Satz.Typ = Fragetyp::Markieren;
    QTest::newRow("moodleMatrix") << "MI_Moodle" << Satz({"adjazenzmatrix"}, 2)
                                  << "Zu adjazenzmatrix gibt es keine Moodle-Fragen.";
    QTest::newRow("moodleTyp") << "MI_Moodle" << Markieren
                               << "Fragen des Typs ddmarker passen nicht zu tsp; möglich ist numerical.";
    QTest::newRow("blattBeispiel") << "MI_Arbeitsblatt" << Satz({"beispiel"}, 2)
                                   << "Zu beispiel gibt es kein Arbeitsblatt.";
    TKlassenAuftrag ZuViele = Satz({"tsp"}, 2);
    ZuViele.Satz.Anzahl = 501;
    QTest::newRow("blattZuViele") << "MI_Arbeitsblatt" << ZuViele
                                  << "Die Anzahl muss zwischen 1 und 500 liegen, nicht 501.";
  }

  void abgewiesen() {
    QFETCH(QString, eintrag);
    QFETCH(TKlassenAuftrag, auftrag);
    QFETCH(QString, grund);
    Fenster F;
    const QStringList Vorher = F.Listen();
    F.Dialoge.Blattantworten.push_back(auftrag);
    F.Dialoge.Moodleantworten.push_back(auftrag);
    F.Klick(eintrag.toLatin1().constData());
    QCOMPARE(F.Dialoge.Fehler, QStringList{grund});
    QCOMPARE(F.Dialoge.Geoeffnet.size(), 0);
    QCOMPARE(F.Listen(), Vorher);
  }

  void dialogZeigtDenVorschlag_data() {
    QTest::addColumn<bool>("moodle");
    QTest::addColumn<TKlassenAuftrag>("vorschlag");
    TKlassenAuftrag Alles = Satz({"tsp", "prim", "kruskal"}, 500, 2147483647);
    Alles.Satz.ArtGewaehlt = true;
    Alles.Satz.Wahl.Art = Graphart::Wald;
    Alles.Satz.Typ = Fragetyp::Zahl;
    QTest::newRow("moodle") << true << Alles;
    TKlassenAuftrag Blatt = Satz({"dijkstra"}, 30, 12345);
    Blatt.Satz.LoesungenAmEnde = true;
    QTest::newRow("blattKlasse") << false << Blatt;
    QTest::newRow("blattEines") << false << Satz({"hamilton"});
  }

  // The dialog shows the proposal and gives it back unchanged.
  void dialogZeigtDenVorschlag() {
    QFETCH(bool, moodle);
    QFETCH(TKlassenAuftrag, vorschlag);
    TKlassenDialog D(moodle ? TKlassenDialog::Zweck::Moodle : TKlassenDialog::Zweck::Arbeitsblatt, vorschlag);
    TKlassenAuftrag Erwartet = vorschlag;
    // A worksheet has no question type, questions are no class's sheets.
    if (!moodle) Erwartet.Satz.Typ = std::nullopt;
    if (moodle) Erwartet.Klasse = false;
    QCOMPARE(D.Auftrag(), Erwartet);
    QVERIFY(Ok(D).isEnabled());
  }

  // By keyboard: Alt with a label's letter reaches its field; "für eine
  // Klasse" opens the fields of a class; each field is named for a screen
  // reader.
  void blattdialogMitTasten() {
    TKlassenDialog D(TKlassenDialog::Zweck::Arbeitsblatt, Satz({"tsp"}));
    D.show();
    D.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&D));
    QSpinBox& Anzahl = Kind<QSpinBox>(D, "Anzahl");
    QCheckBox& Klasse = Kind<QCheckBox>(D, "Klasse");
    QCOMPARE(Klasse.text(), QStringLiteral("für eine &Klasse:"));
    QVERIFY(!Anzahl.isEnabled());
    Kind<QComboBox>(D, "Befehl").setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
    // A box's key presses it as a click does, after a moment.
    QTRY_VERIFY(Klasse.isChecked());
    QVERIFY(Anzahl.isEnabled());
    QCOMPARE(Anzahl.accessibleName(), QStringLiteral("Blätter für eine Klasse"));
    QCOMPARE(Kind<QComboBox>(D, "Befehl").accessibleName(), QStringLiteral("Verfahren"));
    QCOMPARE(Kind<QComboBox>(D, "Art").accessibleName(), QStringLiteral("Art der Graphen"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), &Kind<QComboBox>(D, "Art"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), &Kind<QSpinBox>(D, "Startwert"));
    QVERIFY(D.Auftrag().Klasse);
  }

  // The commands are check boxes that Space ticks; while none is ticked or
  // the type fits one of them not, the reason stands below and OK says it.
  void moodledialogGruende() {
    TKlassenDialog D(TKlassenDialog::Zweck::Moodle, Satz({"tiefensuche"}, 5));
    D.show();
    QVERIFY(QTest::qWaitForWindowExposed(&D));
    QListWidget& Befehle = Kind<QListWidget>(D, "Befehle");
    QLabel& Grund = Kind<QLabel>(D, "Grund");
    // Tab goes through every field in the order shown.
    Befehle.setFocus();
    QStringList Besucht;
    for (int i = 0; i < 6; ++i) {
      Besucht << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(Besucht, (QStringList{"Befehle", "Anzahl", "Art", "Typ", "Startwert", "Zufaellig"}));
    QVERIFY(Ok(D).isEnabled());
    QVERIFY(Grund.isHidden());
    QComboBox& Typ = Kind<QComboBox>(D, "Typ");
    Typ.setCurrentIndex(Typ.findData(static_cast<int>(Fragetyp::Markieren)));
    QCOMPARE(Grund.text(),
             QStringLiteral("Fragen des Typs ddmarker passen nicht zu tiefensuche; möglich ist shortanswer oder ordering."));
    QVERIFY(!Ok(D).isEnabled());
    QCOMPARE(Ok(D).accessibleDescription(), Grund.text());
    Typ.setCurrentIndex(Typ.findData(static_cast<int>(Fragetyp::Reihenfolge)));
    QVERIFY(Ok(D).isEnabled());
    // Untick the one ticked: no command.
    const std::vector<const TBefehl*> Moeglich = BefehleMitFragen();
    const int Zeile = static_cast<int>(
        std::distance(Moeglich.begin(), std::find(Moeglich.begin(), Moeglich.end(), &Befehl("tiefensuche"))));
    Befehle.setFocus();
    Befehle.setCurrentRow(Zeile);
    QTest::keyClick(&Befehle, Qt::Key_Space);
    QCOMPARE(Befehle.item(Zeile)->checkState(), Qt::Unchecked);
    QCOMPARE(Grund.text(), QStringLiteral("Es ist kein Befehl gewählt."));
    QVERIFY(!Ok(D).isEnabled());
    QCOMPARE(Befehle.accessibleName(), QStringLiteral("Verfahren"));
  }
};

QTEST_MAIN(KlasseTest)
#include "klasse_test.moc"
