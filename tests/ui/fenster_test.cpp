// The main window: its form, the conversion between the lists and a graph,
// the message commands, the matrix grid and the command frame's errors.
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>

#include "fenster.h"
#include "verfahren/katalog.h"
#include "graph/listen.h"
#include "ui/zeichen.h"

using namespace graphen;
using namespace graphen::test;

namespace {


/// A grid row: the header and ten cells, those beyond the given ones empty.
QString GitterZeile(const QString& Kopf, const QStringList& Zellen = {}) {
  QStringList Alle{Kopf};
  Alle << Zellen;
  while (Alle.size() < 11) Alle << QString();
  // Eleven fields give ten bars, so a row can be compared with the grid as one string: header X
  // with the cells 7 and -5 becomes "X|7|-5" followed by eight more bars.
  return Alle.join(u'|');
}

// The header here is a single space, not an empty string. That is how the matrix command leaves
// the rows it has no node for, and it sets them apart from the fully empty rows of a fresh grid.
QStringList LeereZeilen(int Anzahl) {
  QStringList Zeilen;
  for (int i = 0; i < Anzahl; ++i) Zeilen << GitterZeile(QStringLiteral(" "));
  return Zeilen;
}

// Joins byte strings without decoding them, so bytes above 127 compare exactly. No lines at all
// give an empty array, which is what the rows for empty lists expect.
QByteArray Verbunden(const std::vector<std::string>& Zeilen) {
  QByteArrayList Teile;
  for (const std::string& Zeile : Zeilen) Teile << QByteArray::fromStdString(Zeile);
  return Teile.join('|');
}

/// The menu entries that read the lists: "Speichern..." and every command
/// of the catalogue in a menu.
QStringList ListenBefehle() {
  // Saving is added by hand because the loop below takes its names from the catalogue. Commands
  // with an empty menu name are left out, since they have no entry that a test could click.
  QStringList Eintraege{QStringLiteral("MI_Speichern")};
  for (const TBefehl& B : Befehle())
    if (B.LiestGraph && !B.Menue.empty()) Eintraege << Utf8AlsText(B.Eintrag);
  return Eintraege;
}

}  // namespace

// Qt Test runs every private slot as a test. A slot ending in _data fills a table, and the slot of
// the same name without the ending then runs once per row, fetching its columns by name. Tests of
// the main window build their own Fenster, so edits, messages and grid contents do not leak from
// one row to the next.
class FensterTest : public QObject {
  Q_OBJECT

 private slots:
  // Several tests close the last open window. Without this the application would take that as a
  // request to quit, while later tests still need running event loops.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void anfang() {
    Fenster F;
    QCOMPARE(F.Form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(F.Form.windowTitle(), QStringLiteral("Graphen"));
    // The expected lists carry U+2029 between lines where the sample constants have a newline, so
    // the constants are converted before the comparison.
    QCOMPARE(F.Listen(), (QStringList{QString(BeispielKnoten).replace(u'\n', QChar::ParagraphSeparator),
                                      QString(BeispielKanten).replace(u'\n', QChar::ParagraphSeparator)}));
    QCOMPARE(F.Form.GraphEinlesen(), BeispielGraph());
    // Eleven rows of ten bars each: every cell is empty, the header row and header column
    // included, until a matrix has been shown.
    QCOMPARE(F.Gitter(), QStringList(11, QString(10, u'|')));
    QVERIFY(F.Dialoge.Meldungen.isEmpty());
    QVERIFY(F.Dialoge.Fehler.isEmpty());
  }

  void aussenmassUndOrt() {
    Fenster F;
    F.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&F.Form));
    // The frame belongs to the window system and may be reported after the window is exposed. The
    // short wait lets those events arrive before frameGeometry() is read.
    QTest::qWait(20);
    QCOMPARE(F.Form.frameGeometry(), QRect(192, 114, 936, 393));
  }

  void steuerelemente_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<QRect>("ort");
    // A width of 0 means that the size is not checked, just the position. Rows with a real width,
    // such as 81 x 185 for a list, have both compared.
    QTest::newRow("Label1") << "Label1" << "QLabel" << QRect(24, 16, 0, 0);
    QTest::newRow("Label2") << "Label2" << "QLabel" << QRect(136, 16, 0, 0);
    QTest::newRow("M_Knoten") << "M_Knoten" << "QPlainTextEdit" << QRect(24, 32, 81, 185);
    QTest::newRow("M_Kanten") << "M_Kanten" << "QPlainTextEdit" << QRect(136, 32, 81, 185);
    QTest::newRow("SG_Matrix") << "SG_Matrix" << "QTableWidget" << QRect(240, 16, 235, 235);
    QTest::newRow("PB_Zeichnung") << "PB_Zeichnung" << "graphen::TZeichnung" << QRect(490, 16, 0, 0);
  }

  // At the test's default font (12 pixels) nothing needs to move.
  void steuerelemente() {
    QFETCH(QString, name);
    QFETCH(QString, klasse);
    QFETCH(QRect, ort);
    Fenster F;
    QWidget& W = Teil<QWidget>(F.Form, name.toLatin1().constData());
    // The widget is fetched as a plain QWidget, and its meta object then names the class it really
    // has. A derived class would therefore fail here, even though a cast to the base would
    // succeed.
    QCOMPARE(QString::fromLatin1(W.metaObject()->className()), klasse);
    // pos() is relative to the parent, so the coordinates of the table mean something only while
    // the central widget is that parent.
    QCOMPARE(W.parentWidget(), F.Form.centralWidget());
    QCOMPARE(W.pos(), ort.topLeft());
    if (ort.width() > 0) QCOMPARE(W.size(), ort.size());
  }

  void ueberschriften() {
    Fenster F;
    QCOMPARE(Teil<QLabel>(F.Form, "Label1").text(), QStringLiteral("Liste der Knoten:"));
    QCOMPARE(Teil<QLabel>(F.Form, "Label2").text(), QStringLiteral("Liste der Kanten:"));
  }

  void listenEinstellungen() {
    Fenster F;
    for (QPlainTextEdit* Liste : {&F.Knoten, &F.Kanten}) {
      QVERIFY(!Liste->isReadOnly());
      QVERIFY(Liste->tabChangesFocus());
      QCOMPARE(Liste->lineWrapMode(), QPlainTextEdit::WidgetWidth);
      // With no scroll bars, lines beyond the visible area could not be reached with the mouse on
      // a bar. That is why nichtsAbgeschnitten() checks that a full node list fits.
      QCOMPARE(Liste->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
      QCOMPARE(Liste->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
  }

  void gitterEinstellungen() {
    Fenster F;
    QTableWidget& G = F.Matrix;
    QCOMPARE(G.rowCount(), 11);
    QCOMPARE(G.columnCount(), 11);
    QVERIFY(!G.horizontalHeader()->isVisible() && G.horizontalHeader()->isHidden());
    // The form is not shown in this test, so isHidden() is the telling check: for a child widget
    // it reports that the widget was hidden explicitly.
    QVERIFY(G.verticalHeader()->isHidden());
    QCOMPARE(G.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(G.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(G.editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(G.showGrid());
    // Eleven sections of 21 pixels make 231, which leaves room for a border within the 235 pixels
    // that steuerelemente() expects of the grid.
    for (int i = 0; i < 11; ++i) {
      // 20 pixels of cell and the 1-pixel grid line drawn inside the section.
      QCOMPARE(G.columnWidth(i), 21);
      QCOMPARE(G.rowHeight(i), 21);
    }
    // Row 0 and column 0 are ordinary items that serve as headers, so they are enabled but cannot
    // be selected. The loop also relies on all 121 items existing from the start: item() returns
    // null for a cell that was never set.
    for (int r = 0; r < 11; ++r)
      for (int c = 0; c < 11; ++c) {
        const Qt::ItemFlags Fest = Qt::ItemIsEnabled;
        const Qt::ItemFlags Innen = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        QCOMPARE(G.item(r, c)->flags(), (r == 0 || c == 0) ? Fest : Innen);
      }
  }

  void menue_data() {
    QTest::addColumn<int>("stelle");
    QTest::addColumn<QString>("menue");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QStringList>("eintraege");
    QTest::addColumn<QStringList>("texte");
    // "-" is the text this test uses for a separator. It still has its object name in the design's
    // menus, here N1, so names and texts stay aligned entry by entry.
    QTest::newRow("Datei") << 0 << "MI_Datei" << "Datei"
                           << QStringList{"MI_Oeffnen", "MI_Speichern", "N1", "MI_Beenden"}
                           << QStringList{"Öffnen...", "Speichern...", "-", "Beenden"};
    QTest::newRow("Eulerkreis") << 1 << "MI_Eulerkreis" << "Eulerkreis"
                                << QStringList{"MI_ExistenzEulerkreis", "MI_FindeEulerkreis"}
                                << QStringList{"Prüfe Existenz", "Finde Eulerkreis"};
    QTest::newRow("Darstellung") << 2 << "MI_Darstellung" << "Darstellung als..."
                                 << QStringList{"MI_Adjazenzmatrix", "MI_Adjanzenzliste"}
                                 << QStringList{"Adjazenzmatrix", "Adjazenzliste"};
    QTest::newRow("Traversierung") << 3 << "MI_Traversierung" << "Traversierung"
                                   << QStringList{"MI_Tiefensuche", "MI_Tiefensuche_mit_Stack",
                                                  "MI_Breitensuche_mit_Queue"}
                                   << QStringList{"Tiefensuche", "Tiefensuche mit Stack", "Breitensuche mit Queue"};
    QTest::newRow("Rundreise") << 4 << "MI_Rundreise" << "Rundreiseproblem" << QStringList{"MI_Hamilton", "MI_TSP"}
                               << QStringList{"Hamilton", "TSP"};
    // The menu of the commands after the design's, made from the catalogue
    // (it has no name of its own in the form): its rows in their order,
    // a separator where a row asks for one.
    QStringList Weitere;
    QStringList WeitereTexte;
    for (const TBefehl& B : Befehle())
      if (B.Menue == "Weitere Verfahren") {
        if (B.TrennerDavor) {
          // A separator made from the catalogue has an empty object name, unlike N1 in the file
          // menu. The empty string doubles as the mark that the checks below search for.
          Weitere << QString();
          WeitereTexte << QStringLiteral("-");
        }
        Weitere << Utf8AlsText(B.Eintrag);
        WeitereTexte << Utf8AlsText(B.Titel);
      }
    // Guards against a renamed menu: if no row matched the title above, both expected lists would
    // be empty.
    QVERIFY(Weitere.contains(QStringLiteral("MI_Dijkstra")));
    // One separator, and the lessons on how a graph holds together begin
    // after it.
    QCOMPARE(Weitere.count(QString()), 1);
    // The entry right after the separator must be MI_Bruecken. The count is checked first because
    // indexOf() gives -1 when nothing is found, and -1 + 1 would point at the first entry.
    QCOMPARE(Weitere.indexOf(QString()) + 1, Weitere.indexOf(QStringLiteral("MI_Bruecken")));
    // The empty menu name tells menue() to skip the object name and compare the title alone.
    QTest::newRow("Weitere") << 5 << "" << "Weitere Verfahren" << Weitere << WeitereTexte;
  }

  void menue() {
    QFETCH(int, stelle);
    QFETCH(QString, menue);
    QFETCH(QString, titel);
    QFETCH(QStringList, eintraege);
    QFETCH(QStringList, texte);
    Fenster F;
    const QMenuBar& Leiste = Teil<QMenuBar>(F.Form, "MainMenu1");
    QCOMPARE(F.Form.menuBar(), &Leiste);
    // The design's five menus come first; what the workbench adds follows.
    QVERIFY(Leiste.actions().size() > 5);
    // Menus are addressed by their place in the bar, so the order of the menus is tested along
    // with their contents.
    const QMenu* Menue = Leiste.actions().at(stelle)->menu();
    QVERIFY(Menue != nullptr);
    if (!menue.isEmpty()) QCOMPARE(Menue->objectName(), menue);
    QCOMPARE(Menue->title(), titel);
    QStringList Namen;
    QStringList Texte;
    for (const QAction* Eintrag : Menue->actions()) {
      Namen << Eintrag->objectName();
      Texte << (Eintrag->isSeparator() ? QStringLiteral("-") : Eintrag->text());
      QVERIFY(Eintrag->shortcut().isEmpty());
    }
    QCOMPARE(Namen, eintraege);
    QCOMPARE(Texte, texte);
  }

  /// Every command of the catalogue has its entry, under its caption in its
  /// menu, bound to its own handler: it shows the command's own result.
  void katalogEintraege() {
    Fenster F;
    // The graph is read once, before any command runs. The expected results below all come from
    // it, so a command that changed the lists would make later comparisons fail.
    const TGraph Graph = F.Form.GraphEinlesen();
    for (const TBefehl& B : Befehle()) {
      if (B.Menue.empty()) continue;
      const QString Name = Utf8AlsText(B.Eintrag);
      QAction& Eintrag = Teil<QAction>(F.Form, Name.toLatin1().constData());
      QCOMPARE(Eintrag.text(), Utf8AlsText(B.Titel));
      // The handler's name is derived from the entry's: MI_TSP has to carry MI_TSPClick.
      QCOMPARE(Eintrag.property("Handler").toString(), Name + QStringLiteral("Click"));
      bool ImMenue = false;
      // associatedObjects() returns everything the action was added to, not just menus, hence the
      // cast. One menu with the right title is enough.
      for (QObject* Ort : Eintrag.associatedObjects())
        if (const auto* M = qobject_cast<const QMenu*>(Ort))
          ImMenue = ImMenue || M->title() == Utf8AlsText(B.Menue);
      QVERIFY2(ImMenue, B.Eintrag.data());

      // Emptied for each command, so that the comparison below sees just the message of the entry
      // triggered next.
      F.Dialoge.Meldungen.clear();
      Eintrag.trigger();
      // Runs the command directly, past the window, to get the expected result. The test therefore
      // checks the binding of entry to command, not whether the result is right; meldungen() and
      // matrix() compare with fixed texts.
      const Ergebnis E = B.Ausfuehren(Graph);
      if (B.Zeigt == Ziel::Gitter) {
        QCOMPARE(F.Dialoge.Meldungen, QStringList());
        // One cell stands for the whole grid. item() takes the row first, while Zellen is read
        // here with the column first.
        QCOMPARE(F.Matrix.item(1, 2)->text(), ErgebnisAlsText((*E.Zellen)[2][1]));
      } else {
        QCOMPARE(F.Dialoge.Meldungen, QStringList{ErgebnisAlsText(E.Text)});
      }
    }
    QCOMPARE(F.Dialoge.Fehler, QStringList());
  }

  void tabulatorfolge() {
    Fenster F;
    F.Form.show();
    // Keyboard focus exists only in an active window, so the form must be activated before
    // setFocus() can take effect.
    QApplication::setActiveWindow(&F.Form);
    QVERIFY(QTest::qWaitForWindowActive(&F.Form));
    F.Knoten.setFocus();
    // Focus may arrive through the event loop, so this comparison is retried. The later ones need
    // no retry, because keyClick() delivers the key at once.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&F.Knoten));
    QTest::keyClick(&F.Knoten, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&F.Kanten));
    QTest::keyClick(&F.Kanten, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&F.Matrix));
    // Tab must move the focus without leaving a tab character in the list it left.
    QCOMPARE(F.Listen()[0], QString(BeispielKnoten).replace(u'\n', QChar::ParagraphSeparator));
  }

  void nichtsAbgeschnitten_data() {
    QTest::addColumn<int>("pixel");
    // 0 keeps the font the application started with.
    QTest::newRow("Vorgabe") << 0;
    QTest::newRow("11 Pixel") << 11;
    QTest::newRow("16 Pixel") << 16;
    QTest::newRow("22 Pixel") << 22;
  }

  void nichtsAbgeschnitten() {
    QFETCH(int, pixel);
    const QFont Vorher = QApplication::font();
    // QVERIFY and QCOMPARE return from the slot when they fail. The guard restores the font in
    // that case too, so that later tests do not inherit it.
    const auto Zurueck = qScopeGuard([&Vorher] { QApplication::setFont(Vorher); });
    if (pixel > 0) {
      QFont Schrift = Vorher;
      Schrift.setPixelSize(pixel);
      // The font has to be set before the form is built, so that the form is laid out with it from
      // the beginning.
      QApplication::setFont(Schrift);
    }
    Fenster F;
    F.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&F.Form));
    QTest::qWait(20);
    QWidget& Mitte = *F.Form.centralWidget();
    const QList<QWidget*> Teile{&Teil<QWidget>(F.Form, "Label1"), &Teil<QWidget>(F.Form, "Label2"), &F.Knoten,
                                &F.Kanten, &F.Matrix, &Teil<QWidget>(F.Form, "PB_Zeichnung")};
    for (qsizetype i = 0; i < Teile.size(); ++i) {
      QVERIFY2(Mitte.rect().contains(Teile[i]->geometry()), qPrintable(Teile[i]->objectName()));
      // Starting at i + 1 checks each pair once: six widgets give 15 pairs.
      for (qsizetype j = i + 1; j < Teile.size(); ++j)
        QVERIFY2(!Teile[i]->geometry().intersects(Teile[j]->geometry()),
                 qPrintable(Teile[i]->objectName() + " / " + Teile[j]->objectName()));
    }
    for (const char* Name : {"Label1", "Label2"}) {
      const QLabel& L = Teil<QLabel>(F.Form, Name);
      QVERIFY2(L.width() >= L.sizeHint().width() && L.height() >= L.sizeHint().height(), Name);
    }
    // length() is the sum of all section sizes, and it counts even though the header itself is
    // hidden. The viewport must be at least that large for the last row and column to be seen in
    // full.
    QVERIFY(F.Matrix.viewport()->width() >= F.Matrix.horizontalHeader()->length());
    QVERIFY(F.Matrix.viewport()->height() >= F.Matrix.verticalHeader()->length());
    // A full node list shows all its lines.
    F.Knoten.setPlainText(Wiederholt(QStringLiteral("A"), MaxKnoten).chopped(1));
    // A cursor at the end of the document stands on the last line, so its rectangle shows whether
    // that line still lies inside the viewport.
    QTextCursor Ende(F.Knoten.document());
    Ende.movePosition(QTextCursor::End);
    QTest::qWait(0);
    QVERIFY(F.Knoten.cursorRect(Ende).bottom() < F.Knoten.viewport()->height());
    // The node list was sized for ten lines; the edge list beside it has to keep the same height.
    QCOMPARE(F.Knoten.height(), F.Kanten.height());
  }

  void meldungen_data() {
    QTest::addColumn<QString>("knoten");
    QTest::addColumn<QString>("kanten");
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<QString>("text");
    const QString K = BeispielKnoten;
    const QString E = BeispielKanten;
    QTest::newRow("Beispiel, Prüfe Existenz") << K << E << "MI_ExistenzEulerkreis" << "Ja, es gibt einen Eulerkreis!";
    QTest::newRow("Beispiel, Finde Eulerkreis")
        << K << E << "MI_FindeEulerkreis" << "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-";
    // The expected circuit above passes between B and C twice (BC-CB), so the sample holds two
    // parallel edges there. Without BC,6 both nodes are left with three edge ends, an odd number,
    // and the circuit is gone.
    QTest::newRow("Beispiel ohne BC,6, Prüfe Existenz")
        << K << QString(E).remove(QStringLiteral("BC,6\n")) << "MI_ExistenzEulerkreis"
        << "Nein, es gibt keinen Eulerkreis!";
    QTest::newRow("Beispiel ohne BC,6, Finde Eulerkreis")
        << K << QString(E).remove(QStringLiteral("BC,6\n")) << "MI_FindeEulerkreis"
        << "Nein, es gibt keinen Eulerkreis!";
    QTest::newRow("Dreieck, Prüfe Existenz") << "A\nB\nC" << "AB,1\nBC,1\nCA,1" << "MI_ExistenzEulerkreis"
                                             << "Ja, es gibt einen Eulerkreis!";
    QTest::newRow("Dreieck, Finde Eulerkreis") << "A\nB\nC" << "AB,1\nBC,1\nCA,1" << "MI_FindeEulerkreis"
                                               << "AC-CB-BA-";
    QTest::newRow("Weg, Prüfe Existenz") << "A\nB\nC" << "AB,1\nBC,1" << "MI_ExistenzEulerkreis"
                                         << "Nein, es gibt keinen Eulerkreis!";
    // An empty graph is no error: the command still shows one message, and its text is empty.
    // meldungen() tells that apart from no message at all.
    QTest::newRow("leere Listen, Finde Eulerkreis") << "" << "" << "MI_FindeEulerkreis" << "";
    // The parallel edges between B and C appear as a single neighbour, with weight 6.
    QTest::newRow("Beispiel, Adjazenzliste")
        << K << E << "MI_Adjanzenzliste"
        << "A: B(1), C(2), D(3), E(4)\nB: A(1), C(6), E(7)\nC: A(2), B(6), E(8)\nD: A(3), F(9)\n"
           "E: A(4), B(7), C(8), F(10)\nF: D(9), E(10)";
    // 2147483647, the largest 32-bit int, counts as "no edge": AC is missing from the lists of
    // both A and C. A negative weight such as -2 is an ordinary edge.
    QTest::newRow("bearbeitet, Adjazenzliste") << "A\nB\nC" << "AB,1\nBC,-2\nAC,2147483647" << "MI_Adjanzenzliste"
                                               << "A: B(1)\nB: A(1), C(-2)\nC: B(-2)";
    // Depth first goes on from each new node: A to B, C, E, F and last D. The breadth-first row
    // below takes the four neighbours of A first and then reaches F from D. The trailing ", " is
    // part of the text.
    QTest::newRow("Beispiel, Tiefensuche") << K << E << "MI_Tiefensuche" << "AB, BC, CE, EF, FD, ";
    QTest::newRow("Beispiel, Tiefensuche mit Stack") << K << E << "MI_Tiefensuche_mit_Stack" << "AB, BC, CE, EF, FD, ";
    QTest::newRow("Beispiel, Breitensuche") << K << E << "MI_Breitensuche_mit_Queue" << "AB, AC, AD, AE, DF, ";
    QTest::newRow("Beispiel, Hamilton") << K << E << "MI_Hamilton" << "AD-DF-FE-EC-CB-BA-";
    // D and F have two neighbours each, so a round trip must contain A-D-F-E and return through B
    // and C. E-C-B-A costs 8 + 6 + 1 = 15, and E-B-C-A costs 7 + 6 + 2 = 15. The expected text
    // thus also fixes which of two equally short trips is reported.
    QTest::newRow("Beispiel, TSP") << K << E << "MI_TSP" << "AB-BC-CE-EF-FD-DA-";
    QTest::newRow("Weg, Hamilton") << "A\nB\nC" << "AB,1\nBC,1" << "MI_Hamilton" << "Es gibt keinen Hamiltonkreis";
    QTest::newRow("Weg, TSP") << "A\nB\nC" << "AB,1\nBC,1" << "MI_TSP" << "Es gibt keine Rundreise";
    // Each of these characters is one byte in Windows-1252 but several in UTF-8. The result shows
    // that names survive the way into the graph and back into the message.
    QTest::newRow("Umlaute, Tiefensuche") << "Ä\nß\n€" << "Äß,1\nß€,2\n€Ä,3" << "MI_Tiefensuche" << "Äß, ß€, ";
    QTest::newRow("Umlaute, Prüfe Existenz") << "Ä\nß\n€" << "Äß,1\nß€,2\n€Ä,3" << "MI_ExistenzEulerkreis"
                                             << "Ja, es gibt einen Eulerkreis!";
  }

  void meldungen() {
    QFETCH(QString, knoten);
    QFETCH(QString, kanten);
    QFETCH(QString, eintrag);
    QFETCH(QString, text);
    Fenster F;
    F.Setze(knoten, kanten);
    // Lists and grid are recorded after the input is set and before the click, so any change found
    // below comes from the command itself.
    const QStringList Listen = F.Listen();
    const QStringList Gitter = F.Gitter();
    F.Klick(eintrag.toLatin1().constData());
    QCOMPARE(F.Dialoge.Fehler, QStringList());
    QCOMPARE(F.Dialoge.Meldungen, QStringList{text});
    QCOMPARE(F.Listen(), Listen);
    QCOMPARE(F.Gitter(), Gitter);
  }

  void fehler_data() {
    QTest::addColumn<QString>("knoten");
    QTest::addColumn<QString>("kanten");
    QTest::addColumn<QString>("fehler");
    QTest::newRow("Gewicht x") << BeispielKnoten << "AB,1\nAB,x\n" << "'x' is not a valid integer value.";
    QTest::newRow("nur Enden und Komma") << BeispielKnoten << "AB,\n" << "'' is not a valid integer value.";
    // One more than the largest 32-bit int. The value just below it is accepted, as the rows with
    // 2147483647 show.
    QTest::newRow("Gewicht zu groß") << BeispielKnoten << "AB,2147483648" << "'2147483648' is not a valid integer value.";
    QTest::newRow("11 Knoten") << Wiederholt("A", 11) << "" << "Knotenliste: 11 Zeilen, ein Graph hat höchstens 10 Knoten.";
    QTest::newRow("101 Kanten") << "A\nB" << Wiederholt("AB,1", 101)
                                << "Kantenliste: 101 Zeilen, ein Graph hat höchstens 100 Kanten.";
    // The emoji takes two UTF-16 units, yet the message must name it as one character with one
    // code point.
    QTest::newRow("Emoji in der Knotenliste")
        << "A\n" + Emoji + "\nC" << "AB,1"
        << "Knotenliste, Zeile 2: Das Zeichen „" + Emoji + "“ (U+1F600) gibt es in Windows-1252 nicht.";
    QTest::newRow("Emoji in der Kantenliste nach einer Leerzeile")
        << BeispielKnoten << "AB,1\n\nA" + Emoji + ",1"
        << "Kantenliste, Zeile 3: Das Zeichen „" + Emoji + "“ (U+1F600) gibt es in Windows-1252 nicht.";
    // There is no fallback to a similar letter: Ā is refused, not turned into A.
    QTest::newRow("A mit Makron") << "Ā" << ""
                                  << "Knotenliste, Zeile 1: Das Zeichen „Ā“ (U+0100) gibt es in Windows-1252 nicht.";
  }

  // Every command that reads the lists ends with the error box alone; lists,
  // grid and files stay as they were.
  void fehler() {
    QFETCH(QString, knoten);
    QFETCH(QString, kanten);
    QFETCH(QString, fehler);
    QTemporaryDir Ordner;
    QVERIFY(Ordner.isValid());
    const QString Datei = Ordner.filePath(QStringLiteral("graph.txt"));
    for (const QString& Eintrag : ListenBefehle()) {
      Fenster F;
      // Fills the grid with the sample's matrix first. On an empty grid, a command that wiped the
      // cells before reporting its error would go unnoticed.
      F.Klick("MI_Adjazenzmatrix");
      F.Setze(knoten, kanten);
      const QStringList Listen = F.Listen();
      const QStringList Gitter = F.Gitter();
      // The queued answer names the file in case the command asks for one. With bad lists no file
      // may appear at that path, not even an empty one.
      F.Dialoge.Antworten.push_back(Waehle(Datei));
      F.Klick(Eintrag.toLatin1().constData());
      // All commands run inside one data row, so the failure message has to name the entry
      // concerned.
      QVERIFY2(F.Dialoge.Fehler == QStringList{fehler}, qPrintable(Eintrag + u' ' + F.Dialoge.Fehler.join(u'/')));
      QVERIFY2(F.Dialoge.Meldungen.isEmpty(), qPrintable(Eintrag));
      QCOMPARE(F.Listen(), Listen);
      QCOMPARE(F.Gitter(), Gitter);
      QVERIFY(!QFile::exists(Datei));
    }
  }

  // Large and broken text pasted into a list: the command ends with its
  // message, and the list keeps what was pasted.
  void eingefuegt_data() {
    QTest::addColumn<bool>("knotenliste");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fehler");
    // 1 << 20 is 1048576 digits. The message states the limit and does not repeat the text, which
    // would fill the error box.
    QTest::newRow("1 MB in einer Kantenzeile")
        << false << "AB," + QString(1 << 20, u'7') << "Kantenliste, Zeile 1: Das Gewicht hat mehr als 10 Zeichen.";
    QString Zeilen;
    // Each line has 11 characters, so 95326 lines make 1048586, the first multiple of 11 beyond
    // 1048576. The newline at the very end adds no further line to the count in the message.
    for (int i = 0; i < 95326; ++i) Zeilen += QStringLiteral("AB,1234567\n");
    QTest::newRow("1 MB in Kantenzeilen") << false << Zeilen
                                           << "Kantenliste: 95326 Zeilen, ein Graph hat höchstens 100 Kanten.";
    // Just the first character of a node line becomes the node, so this is a valid list with one
    // node. The empty error text marks a row that succeeds.
    QTest::newRow("1 MB in einer Knotenzeile") << true << QString(1 << 20, u'\u00E4') << "";
    QTest::newRow("ungültiges UTF-8") << false << QString::fromUtf8("AB,\xFF\xFE")
                                      << "Kantenliste, Zeile 1: Das Zeichen „\uFFFD“ (U+FFFD) gibt es in "
                                         "Windows-1252 nicht.";
    // The line's first character alone would be a valid node, but the rest is checked too. Half of
    // a surrogate pair cannot be displayed by itself, so the message shows U+FFFD in its place.
    QTest::newRow("einzelnes Surrogat") << true << QStringLiteral("A") + QChar(0xD800)
                                        << "Knotenliste, Zeile 1: Das Zeichen „\uFFFD“ (U+FFFD) gibt es in "
                                           "Windows-1252 nicht.";
  }

  void eingefuegt() {
    QFETCH(bool, knotenliste);
    QFETCH(QString, text);
    QFETCH(QString, fehler);
    Fenster F;
    F.Form.show();  // shown, so that the lists lay out and wrap their text
    QVERIFY(QTest::qWaitForWindowExposed(&F.Form));
    QPlainTextEdit& Liste = knotenliste ? F.Knoten : F.Kanten;
    Liste.clear();
    // The text goes through the clipboard and paste(), the same way a user's text would enter,
    // instead of being set directly.
    QApplication::clipboard()->setText(text);
    Liste.paste();
    // characterCount() includes the separator that closes the last block, so one is subtracted.
    // This makes sure that the whole text arrived before the command is tried.
    QCOMPARE(Liste.document()->characterCount() - 1, text.size());
    F.Klick("MI_TSP");
    QCOMPARE(F.Dialoge.Fehler, fehler.isEmpty() ? QStringList() : QStringList{fehler});
    // The other list still holds the sample's edges. They name nodes that the pasted list lacks,
    // which leads to "no round trip" and not to an error.
    if (fehler.isEmpty()) QCOMPARE(F.Dialoge.Meldungen, QStringList{QStringLiteral("Es gibt keine Rundreise")});
    QCOMPARE(Liste.document()->characterCount() - 1, text.size());
  }

  void graphEinlesen_data() {
    QTest::addColumn<QString>("knoten");
    QTest::addColumn<QString>("kanten");
    QTest::addColumn<QByteArray>("knotenZeilen");
    QTest::addColumn<QByteArray>("kantenZeilen");
    QTest::newRow("mit Zeilenende") << "A\nB\n" << "AB,1\n" << QByteArray("A|B") << QByteArray("AB,1");
    QTest::newRow("ohne Zeilenende") << "A\nB" << "AB,1" << QByteArray("A|B") << QByteArray("AB,1");
    // Blank lines are skipped wherever they stand, so they never become nodes or edges.
    QTest::newRow("Leerzeilen") << "\nA\n\n\nB\n\n" << "\n\nAB,1\n\nBA,-2\n\n" << QByteArray("A|B")
                                << QByteArray("AB,1|BA,-2");
    QTest::newRow("beide leer") << "" << "" << QByteArray() << QByteArray();
    QTest::newRow("lange Knotenzeilen") << "Alpha\nBeta" << "" << QByteArray("A|B") << QByteArray();
    // The expected bytes are Windows-1252: 0xC4, 0xDF and 0x80 for Ä, ß and €. The comma after
    // \x80 also ends the hex escape in the literal.
    QTest::newRow("Umlaute und Euro") << "Ä\nß\n€" << "Ä€,7" << QByteArray("\xC4|\xDF|\x80")
                                      << QByteArray("\xC4\x80,7");
    // A no-break space is a node name like any other, so this line must not be treated as blank or
    // trimmed away.
    QTest::newRow("geschütztes Leerzeichen") << "\u00A0" << "" << QByteArray("\xA0") << QByteArray();
    // Shift+Enter inserts U+2028, which breaks the line inside one text block. Counting blocks
    // alone would find one node here instead of two.
    QTest::newRow("Umschalt+Enter") << "A\u2028B" << "" << QByteArray("A|B") << QByteArray();
    QTest::newRow("Windows-Zeilenenden") << "A\r\nB\r\n" << "AB,3\r\n" << QByteArray("A|B") << QByteArray("AB,3");
    // Exactly the largest graph allowed; fehler_data() has the rows with 11 nodes and 101 edges.
    // Repeated names and repeated edges are accepted as they are.
    QTest::newRow("zehn Knoten, hundert Kanten") << Wiederholt("A", 10) << Wiederholt("AA,1", 100)
                                                  << QByteArrayList(10, "A").join('|')
                                                  << QByteArrayList(100, "AA,1").join('|');
  }

  void graphEinlesen() {
    QFETCH(QString, knoten);
    QFETCH(QString, kanten);
    QFETCH(QByteArray, knotenZeilen);
    QFETCH(QByteArray, kantenZeilen);
    Fenster F;
    F.Setze(knoten, kanten);
    const TGraph G = F.Form.GraphEinlesen();
    QCOMPARE(Verbunden(KnotenZeilen(G)), knotenZeilen);
    QCOMPARE(Verbunden(KantenZeilen(G)), kantenZeilen);
  }

  // A line longer than the list is wide wraps on screen and is still one line.
  void langeZeileZaehltEinmal() {
    Fenster F;
    // In both lists the text after the meaningful part is ignored. The weight 0000000001 is
    // exactly ten characters long, the most that is accepted, and is read as 1.
    F.Setze(QStringLiteral("A wie Anfang, ein Knoten mit langem Namen\nB"),
            QStringLiteral("AB,0000000001 und danach ein Kommentar, der umbricht\nBA,1"));
    F.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&F.Form));
    for (QPlainTextEdit* Liste : {&F.Knoten, &F.Kanten}) {
      const QTextBlock Erste = Liste->document()->firstBlock();
      // Confirms that the text really wraps on screen; without it the counts below would prove
      // nothing. The form must be shown before this, because the layout needs the final width.
      QVERIFY(Erste.layout()->lineCount() > 1);
    }
    const TGraph G = F.Form.GraphEinlesen();
    QCOMPARE(G.AnzahlKnoten, 2);
    QCOMPARE(G.AnzahlKanten, 2);
    F.Klick("MI_FindeEulerkreis");
    // Two parallel edges between A and B make a circuit, there and back. Both edges were therefore
    // read with the right ends.
    QCOMPARE(F.Dialoge.Meldungen, QStringList{"AB-BA-"});
  }

  void graphAnzeigen() {
    Fenster F;
    // Different content goes in first, so the test shows that GraphAnzeigen() replaces the lists
    // and does not append to them.
    F.Setze(QStringLiteral("X"), QStringLiteral("XY,1"));
    F.Form.GraphAnzeigen(BeispielGraph());
    QCOMPARE(F.Knoten.toPlainText(), BeispielKnoten);
    QCOMPARE(F.Kanten.toPlainText(), BeispielKanten);
    F.Form.GraphAnzeigen(TGraph{});
    QCOMPARE(F.Knoten.toPlainText(), QString());
    QCOMPARE(F.Kanten.toPlainText(), QString());
    QCOMPARE(F.Form.GraphEinlesen(), TGraph{});
  }

  // Every byte a loaded graph can hold comes back from the lists unchanged
  // (CR and LF only end lines in a graph file).
  void jedesByteHinUndZurueck() {
    Fenster F;
    for (int b = 0; b < 256; ++b) {
      const char Byte = static_cast<char>(b);
      // The range includes 0 and the five bytes that Windows-1252 leaves unassigned, such as 0x81.
      // They too have to return as the same byte.
      if (Byte == '\r' || Byte == '\n') continue;
      TGraph G;
      G.AnzahlKnoten = 1;
      // Nodes and edges are stored from index 1.
      G.Knoten[1] = Byte;
      G.AnzahlKanten = 1;
      // The byte serves as a node and as one end of an edge, since the two lists are read
      // separately. The weight runs from 0 to -255, so a graph left over from the previous round
      // would not compare equal.
      G.Kanten[1] = TKante{Byte, 'A', -b};
      F.Form.GraphAnzeigen(G);
      QVERIFY2(F.Form.GraphEinlesen() == G, qPrintable(QString::number(b)));
    }
  }

  void matrix_data() {
    QTest::addColumn<bool>("vorher");
    QTest::addColumn<QString>("knoten");
    QTest::addColumn<QString>("kanten");
    QTest::addColumn<QStringList>("zeilen");
    // Unused header cells hold one space, while the corner and the unused inner cells are empty.
    // The expected rows must keep that difference.
    const QString L = QStringLiteral(" ");
    QStringList Beispiel{QStringList{"", "A", "B", "C", "D", "E", "F", L, L, L, L}.join(u'|'),
                         GitterZeile("A", {"0", "1", "2", "3", "4", "---"}),
                         GitterZeile("B", {"1", "0", "6", "---", "7", "---"}),
                         GitterZeile("C", {"2", "6", "0", "---", "8", "---"}),
                         GitterZeile("D", {"3", "---", "---", "0", "---", "9"}),
                         GitterZeile("E", {"4", "7", "8", "---", "0", "10"}),
                         GitterZeile("F", {"---", "---", "---", "9", "10", "0"})};
    Beispiel << LeereZeilen(4);
    QTest::newRow("Beispiel") << false << BeispielKnoten << BeispielKanten << Beispiel;

    // The edge XX,7 puts 7 on the diagonal, where a node without a loop has 0.
    QStringList Weniger{QStringList{"", "X", "Y", L, L, L, L, L, L, L, L}.join(u'|'), GitterZeile("X", {"7", "-5"}),
                        GitterZeile("Y", {"-5", "0"})};
    Weniger << LeereZeilen(8);
    // The sample's matrix is shown first. Its rows and columns for further nodes must then be
    // cleared, not left beside the smaller matrix.
    QTest::newRow("weniger Knoten als zuvor") << true << "X\nY" << "XY,-5\nXX,7" << Weniger;

    QStringList Leer{QStringList{"", L, L, L, L, L, L, L, L, L, L}.join(u'|')};
    Leer << LeereZeilen(10);
    // The edge AB names nodes that are not in the list. It is passed over without an error, and
    // the grid ends up with no values.
    QTest::newRow("leere Knotenliste nach Beispiel") << true << "" << "AB,1" << Leer;

    // The weight 2147483647 is shown as "---", exactly like a missing edge, and the five digits of
    // 12345 stay complete in the cell's text.
    QStringList Gross{QStringList{"", "A", "B", "C", L, L, L, L, L, L, L}.join(u'|'),
                      GitterZeile("A", {"0", "---", "---"}), GitterZeile("B", {"---", "0", "12345"}),
                      GitterZeile("C", {"---", "12345", "0"})};
    Gross << LeereZeilen(7);
    QTest::newRow("Unendlich und fünf Stellen") << false << "A\nB\nC" << "AB,2147483647\nBC,12345" << Gross;
  }

  void matrix() {
    QFETCH(bool, vorher);
    QFETCH(QString, knoten);
    QFETCH(QString, kanten);
    QFETCH(QStringList, zeilen);
    Fenster F;
    // At this point the lists still hold the sample, so the grid is filled with its matrix before
    // the row's own lists are set.
    if (vorher) F.Klick("MI_Adjazenzmatrix");
    F.Setze(knoten, kanten);
    const QStringList Listen = F.Listen();
    F.Klick("MI_Adjazenzmatrix");
    QCOMPARE(F.Dialoge.Fehler, QStringList());
    QCOMPARE(F.Dialoge.Meldungen, QStringList());
    QCOMPARE(F.Gitter(), zeilen);
    QCOMPARE(F.Listen(), Listen);
    // Each inner cell repeats its text as a tool tip, so a number too wide for a 20-pixel cell can
    // still be read. Index 0 is skipped because headers are not part of this rule.
    for (int r = 1; r < 11; ++r)
      for (int c = 1; c < 11; ++c) QCOMPARE(F.Matrix.item(r, c)->toolTip(), F.Matrix.item(r, c)->text());
  }

  void beenden() {
    Fenster F;
    F.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&F.Form));
    // The entry closes the window, and initTestCase() keeps that from ending the application, so
    // the checks after it can run.
    F.Klick("MI_Beenden");
    QVERIFY(!F.Form.isVisible());
    QVERIFY(F.Dialoge.Meldungen.isEmpty() && F.Dialoge.Fehler.isEmpty());
  }

  void echteDialoge_data() {
    QTest::addColumn<bool>("fehler");
    QTest::addColumn<int>("symbol");
    QTest::addColumn<QString>("zeige");
    // The text the box must hold. For the Tafel row the columns are 1, 2 and 3 characters wide
    // with two spaces between them: "A", 0 and 12 become "A   0   12". For other rows it equals
    // the text passed in.
    QTest::addColumn<QString>("steht");
    // The text looks like markup and contains an ampersand. It has to appear literally, not as
    // bold print or a keyboard shortcut.
    const QString Text = QStringLiteral("a<b>&c\nzweite Zeile");
    QTest::newRow("ShowMessage") << false << int(QMessageBox::NoIcon) << Text << Text;
    QTest::newRow("ShowError") << true << int(QMessageBox::Critical) << Text << Text;
    // Cells between TABs stand in columns, each at the right of its column.
    QTest::newRow("Tafel") << false << int(QMessageBox::NoIcon)
                           << QStringLiteral("\tA\tB\nA\t0\t12\nB\t12\t---")
                           << QStringLiteral("    A    B\nA   0   12\nB  12  ---");
    // A TAB in one line only, or lines of different cells, is no table.
    QTest::newRow("EineZeile") << false << int(QMessageBox::NoIcon) << QStringLiteral("AB, B\t, ")
                               << QStringLiteral("AB, B\t, ");
    // The first line has two cells and the second has one, so the text stays as it is, TAB
    // included.
    QTest::newRow("UngleicheZeilen") << false << int(QMessageBox::NoIcon) << QStringLiteral("a\tb\nc")
                                     << QStringLiteral("a\tb\nc");
  }

  // The Qt dialogs themselves: a timer inspects the open box and closes it.
  void echteDialoge() {
    QFETCH(bool, fehler);
    QFETCH(int, symbol);
    QFETCH(QString, zeige);
    QFETCH(QString, steht);
    // Within this slot the name means a plain parent widget and hides the helper class used by the
    // other tests.
    QWidget Fenster;
    QtDialoge Echt;
    QString Titel;
    QString Text;
    // -1 is no icon value, so it shows that no box was ever inspected.
    int Symbol = -1;
    Qt::TextFormat Format = Qt::AutoText;
    QMessageBox::StandardButtons Knoepfe;
    bool Modal = false;
    bool Fest = false;
    bool Ganz = false;
    int Versuche = 0;
    QTimer Wache;
    // ShowMessage() and ShowError() block until their box is closed. The timer keeps firing inside
    // the box's own event loop, which is the way to reach it from the same thread.
    connect(&Wache, &QTimer::timeout, &Wache, [&] {
      auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (Box == nullptr) {
        // After about two seconds (200 ticks of 10 ms) without an active message box, any open one
        // is rejected. The blocked call can then return and the test fails on the empty title
        // instead of hanging.
        if (++Versuche > 200)
          for (QWidget* W : QApplication::topLevelWidgets())
            if (auto* Offen = qobject_cast<QMessageBox*>(W)) Offen->reject();
        return;
      }
      Titel = Box->windowTitle();
      Text = Box->text();
      Symbol = Box->icon();
      Format = Box->textFormat();
      Knoepfe = Box->standardButtons();
      Modal = Box->isModal();
      // Qt gives this object name to the label that holds the text of a message box. If it is not
      // found, Fest and Ganz stay false.
      if (const auto* Zeilen = Box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        Fest = QFontInfo(Zeilen->font()).fixedPitch();
        // Every line of a table has room: nothing of it wraps.
        Ganz = true;
        for (const QString& Zeile : Text.split(u'\n'))
          Ganz = Ganz && Zeilen->width() >= QFontMetrics(Zeilen->font()).horizontalAdvance(Zeile);
      }
      // This must come last: the click ends the box's event loop, and the values have to be copied
      // while the box is still there.
      Box->button(QMessageBox::Ok)->click();
    });
    Wache.start(10);
    if (fehler)
      Echt.ShowError(Fenster, zeige);
    else
      Echt.ShowMessage(Fenster, zeige);
    Wache.stop();
    QCOMPARE(Titel, QStringLiteral("Graphen"));
    QCOMPARE(Text, steht);
    // A text that was rearranged is a table, and its columns line up only in a fixed-pitch font.
    // Text shown unchanged must keep the ordinary font.
    QCOMPARE(Fest, zeige != steht);
    if (zeige != steht) QVERIFY(Ganz);
    QCOMPARE(Symbol, symbol);
    QCOMPARE(Format, Qt::PlainText);
    QCOMPARE(Knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(Modal);
  }
};

// Supplies main() with a QApplication and runs the slots. The class is declared in a .cpp file, so
// the moc output has to be included after it.
QTEST_MAIN(FensterTest)
#include "fenster_test.moc"
