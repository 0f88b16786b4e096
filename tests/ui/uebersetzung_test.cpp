// Qt's own dialogs and menus speak German whatever the system's language:
// ctest runs this with LANG=C.
#include <QApplication>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "fenster.h"
#include "ui/fenster/uebersetzung.h"

using namespace graphen;
using namespace graphen::test;

// Checks that Qt's own texts come out German on a system that is not. The setup loads the
// translation once for the whole run, and the other tests rely on it: one reads the button texts
// of the file dialogs, the other opens a list's context menu and undoes an edit through it.
class UebersetzungTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
    // An English default first, so that the German locale found below can only have come from
    // DeutschLaden.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(QLocale::system().language() != QLocale::German);
    QVERIFY(DeutschLaden(*qApp));
    QCOMPARE(QLocale().language(), QLocale::German);
  }

  void dateidialog_data() {
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<QString>("bestaetigen");
    QTest::newRow("Öffnen") << "MI_Oeffnen" << "Öffnen";
    QTest::newRow("Speichern") << "MI_Speichern" << "Speichern";
  }

  // The window's file dialog is Qt's own, with German buttons.
  void dateidialog() {
    QFETCH(QString, eintrag);
    QFETCH(QString, bestaetigen);
    Fenster F;
    QStringList Knoepfe;
    bool Eigener = false;
    // Queued before the click; it writes to locals by reference, which are checked once Klick has
    // returned.
    F.Dialoge.Antworten.push_back([&](QFileDialog& D) {
      Eigener = D.testOption(QFileDialog::DontUseNativeDialog);
      for (const QDialogButtonBox* Leiste : D.findChildren<QDialogButtonBox*>())
        for (const QAbstractButton* Knopf : Leiste->buttons()) Knoepfe << Knopf->text().remove(u'&');
      return false;
    });
    F.Klick(eintrag.toLatin1().constData());
    QVERIFY(Eigener);
    QVERIFY2(Knoepfe.contains(QStringLiteral("Abbrechen")), qPrintable(Knoepfe.join(u'|')));
    QVERIFY2(Knoepfe.contains(bestaetigen), qPrintable(Knoepfe.join(u'|')));
  }

  // The lists' context menu speaks German, and its undo is the history of
  // both lists.
  void listenMenue() {
    Fenster F;
    F.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&F.Form));
    F.Knoten.appendPlainText(QStringLiteral("G"));
    emit F.Knoten.customContextMenuRequested(QPoint(5, 5));
    QMenu* Menue = nullptr;
    // The assignment is repeated at each poll until the active popup is a QMenu.
    QTRY_VERIFY((Menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    // Found by object name, which doesn't depend on the language, so the text can be checked
    // separately.
    QAction* Zurueck = Menue->findChild<QAction*>(QStringLiteral("edit-undo"));
    QVERIFY(Zurueck != nullptr);
    QVERIFY2(Zurueck->text().contains(QStringLiteral("Rückgängig")), qPrintable(Zurueck->text()));
    QVERIFY(Zurueck->isEnabled());
    QAction* Vor = Menue->findChild<QAction*>(QStringLiteral("edit-redo"));
    QVERIFY(Vor != nullptr && !Vor->isEnabled());
    Zurueck->trigger();
    Menue->close();
    // One undo must remove the whole appended line, its line break included.
    QCOMPARE(F.Knoten.toPlainText(), BeispielKnoten);
  }
};

QTEST_MAIN(UebersetzungTest)
#include "uebersetzung_test.moc"
