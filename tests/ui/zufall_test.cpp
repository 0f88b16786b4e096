// "Bearbeiten › Zufallsgraph...": the menu after all others, the graph of
// the options and start value in the lists in one step that undo takes
// back, nothing changed when cancelled or refused, and the dialog itself:
// its fields, its keys, its names for a screen reader and its reasons.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "fenster.h"
#include "graph/listen.h"
#include "ui/fenster/zufallsdialog.h"
#include "ui/zeichen.h"

using namespace graphen;
using namespace graphen::test;

Q_DECLARE_METATYPE(graphen::TZufallsAuftrag)

namespace {

/// The lists as the window writes a graph into them, and as the document
/// holds them.
QStringList ListenVon(const TGraph& G) {
  QStringList Listen;
  for (const std::vector<std::string>& Zeilen : {KnotenZeilen(G), KantenZeilen(G)}) {
    QString Text;
    for (const std::string& Zeile : Zeilen) Text += BytesAlsText(Zeile) + u'\n';
    Listen << Text;
  }
  return Listen;
}

QStringList ListenVon(const TDokument& D) { return {D.Listen().Knoten, D.Listen().Kanten}; }

/// What a screen reader says of a field: its name, and the label it is
/// labelled by (on Linux a list box's name is its current entry, and its
/// label comes through that relation).
QStringList Gesagt(const QWidget& Feld) {
  QAccessibleInterface* Schnitt = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&Feld));
  if (Schnitt == nullptr) return {};
  QStringList Worte{Schnitt->text(QAccessible::Name)};
  for (const auto& [Etikett, Art] : Schnitt->relations(QAccessible::Label)) Worte << Etikett->text(QAccessible::Name);
  return Worte;
}

TZufallsAuftrag Fest(TZufallsWahl Wahl, std::int64_t Startwert) { return {Wahl, false, Startwert}; }

}  // namespace

class ZufallTest : public QObject {
  Q_OBJECT

 private slots:
  // After all other menus, its last entry, with no key; the design's five
  // stay first.
  void menue() {
    Fenster F;
    const QList<QAction*> Oben = EntwurfsmenuesZuerst(F);
    if (QTest::currentTestFailed()) return;
    const QMenu& Bearbeiten = *Oben.back()->menu();
    QCOMPARE(Bearbeiten.title(), QStringLiteral("Bearbeiten"));
    QCOMPARE(Bearbeiten.actions().back()->text(), QStringLiteral("Zufallsgraph..."));
    QVERIFY(Bearbeiten.actions().back()->shortcut().isEmpty());
  }

  void ersetztDieListen_data() {
    QTest::addColumn<TZufallsAuftrag>("auftrag");
    QTest::addColumn<QString>("vermerk");
    QTest::newRow("eulerkreis") << Fest({.Knoten = 7, .Art = Graphart::Eulerkreis}, 42)
                                << "Zufallsgraph (mit Eulerkreis), Startwert 42";
    QTest::newRow("baumMitKanten") << Fest({.Knoten = 10, .Kanten = 9, .Art = Graphart::Baum}, 2147483647)
                                   << "Zufallsgraph (Baum), Startwert 2147483647";
    QTest::newRow("parallel") << Fest({.Knoten = 3, .Kanten = 9, .GewichtVon = 7, .GewichtBis = 7, .Parallel = true}, 0)
                              << "Zufallsgraph (beliebig), Startwert 0";
  }

  // OK: both lists hold the graph of the options and the start value, its
  // nodes on the circle, and one undo brings the old lists back.
  void ersetztDieListen() {
    QFETCH(TZufallsAuftrag, auftrag);
    QFETCH(QString, vermerk);
    Fenster F;
    TDokument& D = F.Form.Dokument();
    TKnotenorte Orte;
    Orte.Setzen({QStringLiteral("A"), 0}, QPointF(0.2, 0.3));
    D.OrteSetzen(Orte);
    const QStringList Vorher = F.Listen();
    F.Dialoge.Zufallsantworten.push_back(auftrag);
    F.Klick("MI_Zufallsgraph");
    QCOMPARE(F.Dialoge.Fehler, QStringList());
    QCOMPARE(ListenVon(D), ListenVon(Zufallsgraph(auftrag.Wahl, auftrag.Startwert)));
    QVERIFY(D.Orte() == TKnotenorte());
    // No file holds the graph yet.
    QVERIFY(D.Geaendert());
    QVERIFY(F.Zeichnung.Hinweise().contains(vermerk));
    D.Rueckgaengig();
    QCOMPARE(F.Listen(), Vorher);
    D.Wiederholen();
    QCOMPARE(ListenVon(D), ListenVon(Zufallsgraph(auftrag.Wahl, auftrag.Startwert)));
    // The next time the dialog proposes what was chosen.
    F.Klick("MI_Zufallsgraph");
    QCOMPARE(F.Dialoge.Zufallsvorschlaege.back(), auftrag);
  }

  // "zufällig": a fresh start value each time, named below the drawing and
  // proposed the next time; with it the same graph comes again.
  void zufaelligerStartwert() {
    Fenster F;
    const TDokument& D = F.Form.Dokument();
    TZufallsAuftrag Auftrag{{.Art = Graphart::Hamiltonkreis}, true, 0};
    F.Dialoge.Zufallsantworten.push_back(Auftrag);
    F.Dialoge.Zufallsantworten.push_back(std::nullopt);
    F.Klick("MI_Zufallsgraph");
    const QStringList Hinweise = F.Zeichnung.Hinweise();
    F.Klick("MI_Zufallsgraph");
    const TZufallsAuftrag Danach = F.Dialoge.Zufallsvorschlaege.back();
    QVERIFY(Danach.Zufaellig);
    QVERIFY(Danach.Startwert >= 0 && Danach.Startwert <= GroessterStartwert);
    QCOMPARE(ListenVon(D), ListenVon(Zufallsgraph(Auftrag.Wahl, Danach.Startwert)));
    QVERIFY(Hinweise.contains(QStringLiteral("Zufallsgraph (mit Hamiltonkreis), Startwert %1").arg(Danach.Startwert)));
  }

  // Cancelled: nothing changes, not even what undo would take back.
  void abbrechen() {
    Fenster F;
    const QStringList Vorher = F.Listen();
    F.Dialoge.Zufallsantworten.push_back(std::nullopt);
    F.Klick("MI_Zufallsgraph");
    QCOMPARE(F.Listen(), Vorher);
    QVERIFY(!F.Form.Dokument().KannZurueck());
    QVERIFY(!F.Form.Dokument().Geaendert());
    QCOMPARE(F.Dialoge.Fehler, QStringList());
  }

  // Options no graph fits (the dialog would not let them through; the
  // window refuses them all the same): the reason in the error box, the
  // lists as they were, the options kept for the next time.
  void abgewiesen() {
    Fenster F;
    const QStringList Vorher = F.Listen();
    const TZufallsAuftrag Auftrag = Fest({.Knoten = 2, .Art = Graphart::Hamiltonkreis}, 1);
    F.Dialoge.Zufallsantworten.push_back(Auftrag);
    F.Klick("MI_Zufallsgraph");
    QCOMPARE(F.Dialoge.Fehler,
             QStringList{QStringLiteral("Nach einem Hamiltonkreis fragt es sich erst ab 3 Knoten: eine Rundreise "
                                        "durch 2 Knoten wäre keine.")});
    QCOMPARE(F.Listen(), Vorher);
    QVERIFY(!F.Form.Dokument().KannZurueck());
    F.Klick("MI_Zufallsgraph");
    QCOMPARE(F.Dialoge.Zufallsvorschlaege.back(), Auftrag);
  }

  void dialogZeigtDenVorschlag_data() {
    QTest::addColumn<TZufallsAuftrag>("vorschlag");
    QTest::newRow("vorgabe") << TZufallsAuftrag{};
    QTest::newRow("alles") << Fest({.Knoten = 9, .Kanten = 17, .GewichtVon = 3, .GewichtBis = 2147483646,
                                    .Art = Graphart::KeinEuler, .Parallel = true},
                                   2147483647);
    QTest::newRow("wald") << TZufallsAuftrag{{.Knoten = 1, .Kanten = 0, .Art = Graphart::Wald}, true, 12345};
  }

  // The fields show the proposal and give it back unchanged.
  void dialogZeigtDenVorschlag() {
    QFETCH(TZufallsAuftrag, vorschlag);
    TZufallsDialog Dialog(vorschlag);
    QCOMPARE(Dialog.Auftrag(), vorschlag);
    QCOMPARE(Teil<QSpinBox>(Dialog, "Kanten").isEnabled(), vorschlag.Wahl.Kanten.has_value());
    QCOMPARE(Teil<QSpinBox>(Dialog, "Startwert").isEnabled(), !vorschlag.Zufaellig);
  }

  // By keyboard alone: Tab goes through every field in the order shown,
  // typing sets the numbers, Space the boxes, the arrow keys the kind, and
  // Enter confirms.
  void dialogMitTastatur() {
    TZufallsDialog Dialog(TZufallsAuftrag{});
    Dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Dialog));
    const QStringList Reihenfolge{"Knoten", "Kanten", "Passend", "GewichtVon", "GewichtBis",
                                  "Art",    "Parallel", "Startwert", "Zufaellig"};
    Teil<QCheckBox>(Dialog, "Passend").setChecked(false);
    Teil<QCheckBox>(Dialog, "Zufaellig").setChecked(false);
    Teil<QSpinBox>(Dialog, "Knoten").setFocus();
    QStringList Besucht;
    for (int i = 0; i < Reihenfolge.size(); ++i) {
      Besucht << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(Besucht, Reihenfolge);
    // Alt and a label's underlined letter go to its field.
    for (const auto& [Taste, Feld] : {std::pair{Qt::Key_S, "Startwert"}, std::pair{Qt::Key_R, "Art"},
                                      std::pair{Qt::Key_K, "Knoten"}}) {
      QTest::keyClick(QApplication::focusWidget(), Taste, Qt::AltModifier);
      QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(Feld));
    }

    const auto Tippen = [&Dialog](const char* Feld, const QString& Zahl) {
      QSpinBox& Box = Teil<QSpinBox>(Dialog, Feld);
      Box.setFocus();
      Box.selectAll();
      QTest::keyClicks(&Box, Zahl);
    };
    Tippen("Knoten", QStringLiteral("8"));
    Tippen("Kanten", QStringLiteral("12"));
    Tippen("GewichtBis", QStringLiteral("50"));
    Tippen("Startwert", QStringLiteral("777"));
    QComboBox& Art = Teil<QComboBox>(Dialog, "Art");
    Art.setFocus();
    QTest::keyClick(&Art, Qt::Key_Down);
    QTest::keyClick(&Teil<QCheckBox>(Dialog, "Parallel"), Qt::Key_Space);
    QTest::keyClick(&Teil<QSpinBox>(Dialog, "Startwert"), Qt::Key_Return);
    QCOMPARE(Dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Dialog.Auftrag(), Fest({.Knoten = 8, .Kanten = 12, .GewichtBis = 50,
                                     .Art = Graphart::Zusammenhaengend, .Parallel = true},
                                    777));
  }

  // A screen reader names every field by its label; the boxes by their text.
  void dialogNamen() {
    TZufallsDialog Dialog(TZufallsAuftrag{});
    const QList<std::pair<const char*, QStringList>> Namen{
        {"Knoten", {"Knoten", "Knoten:"}},
        {"Kanten", {"Kanten", "Kanten:"}},
        {"Passend", {"passend zur Art"}},
        {"GewichtVon", {"Gewichte von", "Gewichte von:"}},
        {"GewichtBis", {"bis", "bis:"}},
        {"Art", {"beliebig", "Art:"}},
        {"Parallel", {"Mehrfachkanten erlaubt"}},
        {"Startwert", {"Startwert", "Startwert:"}},
        {"Zufaellig", {QStringLiteral("zufällig")}}};
    for (const auto& [Feld, Soll] : Namen) QCOMPARE(Gesagt(Teil<QWidget>(Dialog, Feld)), Soll);
  }

  void dialogGrund_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<int>("wert");
    QTest::addColumn<QString>("grund");
    QTest::newRow("baum") << "Kanten" << 6 << "Ein Baum mit 6 Knoten hat genau 5 Kanten, nicht 6.";
    QTest::newRow("gewichte") << "GewichtVon" << 30 << "Das kleinste Gewicht (30) ist größer als das größte (20).";
    QTest::newRow("einKnoten") << "Knoten" << 1 << "Ein einzelner Knoten hat keine Kante: Schlingen kommen nicht vor.";
  }

  // Options no graph fits: the reason below the fields and on OK, which
  // cannot be pressed; put right, OK goes again and the reason goes.
  void dialogGrund() {
    QFETCH(QString, feld);
    QFETCH(int, wert);
    QFETCH(QString, grund);
    TZufallsDialog Dialog(Fest({.Kanten = 5, .Art = Graphart::Baum}, 1));
    QPushButton& Ok = *Teil<QDialogButtonBox>(Dialog, "Knoepfe").button(QDialogButtonBox::Ok);
    const QLabel& Grund = Teil<QLabel>(Dialog, "Grund");
    QVERIFY(Ok.isEnabled());
    QSpinBox& Box = Teil<QSpinBox>(Dialog, feld.toLatin1().constData());
    const int Vorher = Box.value();
    Box.setValue(wert);
    QVERIFY(!Ok.isEnabled());
    QCOMPARE(Grund.text(), grund);
    QCOMPARE(Ok.accessibleDescription(), grund);
    Box.setValue(Vorher);
    QVERIFY(Ok.isEnabled());
    QCOMPARE(Grund.text(), QString());
  }
};

QTEST_MAIN(ZufallTest)
#include "zufall_test.moc"
