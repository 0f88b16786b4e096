// "Öffnen..." and "Speichern...": the two file dialogs and the graph file
// behind them.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

#include "fenster.h"
#include "graph/fehler.h"
#include "graph/listen.h"

using namespace graphen;
using namespace graphen::test;

namespace {

// Opens without the text flag, so line ends arrive as "\r\n" and can be compared byte for byte. A
// file that cannot be opened gives the marker "(fehlt)" and not an empty array, so a failed
// comparison tells a missing file from an empty one.
QByteArray Lesen(const QString& Datei) {
  QFile F(Datei);
  if (!F.open(QIODevice::ReadOnly)) return "(fehlt)";
  return F.readAll();
}

// WriteOnly creates the file or empties an existing one, and no line ends are translated, so the
// "\r\n" of the test data lands on disk as written. The file is flushed and closed when F goes out
// of scope, so the window can read it once this returns. A failed open or a short write throws,
// because QVERIFY in a helper would leave only the helper and let the test run on.
void Schreiben(const QString& Datei, const QByteArray& Inhalt) {
  QFile F(Datei);
  if (!F.open(QIODevice::WriteOnly) || F.write(Inhalt) != Inhalt.size()) throw std::runtime_error("schreiben");
}

/// The box text for a graph file's contents, as the core reports them.
QString FehlerZu(const QByteArray& Inhalt) {
  try {
    // The loaded graph is thrown away, as only the exception matters here. Taking the expected
    // text from the core means that a row checks how the window passes the message on, without
    // repeating its wording.
    TGraph().LadenAusText(Inhalt.toStdString());
  } catch (const std::exception& Fehler) {
    return QString::fromUtf8(MitPunkt(Fehler.what()));
  }
  // Contents that load without an exception give this text, so an error row built from them fails
  // instead of passing unnoticed.
  return QStringLiteral("(kein Fehler)");
}

// Turns the "oeffnen" column into the entry name that Klick takes. Passing the negated value
// reaches the other dialog, as dialogEinstellungen does at its end.
const char* DialogEintrag(bool Oeffnen) { return Oeffnen ? "MI_Oeffnen" : "MI_Speichern"; }

/// One row for each of the two file dialogs.
void BeideDialoge() {
    // QFETCH looks the column up by this name and type, so both tests that share these rows must
    // fetch a bool called oeffnen.
    QTest::addColumn<bool>("oeffnen");
    QTest::newRow("Öffnen") << true;
    QTest::newRow("Speichern") << false;
}

}  // namespace

// Qt Test runs each private slot as a test; where a slot with the suffix _data exists, it fills
// the rows first and the test then runs once for each row. The tests build a new Fenster for every
// run, so no lists or remembered file names carry over. The usual order is to queue an answer in
// F.Dialoge.Antworten, click the menu entry, and then compare what F.Dialoge recorded with the
// lists, the grid and the files on disk.
class DateienTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogEinstellungen_data() { BeideDialoge(); }

  void dialogEinstellungen() {
    QFETCH(bool, oeffnen);
    Fenster F;
    // The answer has to be in the queue before the click, because the click is what opens the
    // dialog.
    F.Dialoge.Antworten.push_back(Abbrechen());
    F.Klick(DialogEintrag(oeffnen));
    QCOMPARE(F.Dialoge.Geoeffnet.size(), 1);
    // Kept as a reference to the dialog object itself, because its address is compared further
    // down to tell whether a later click opened the same dialog.
    const QFileDialog& D = *F.Dialoge.Geoeffnet[0];
    QCOMPARE(D.parent(), &F.Form);
    QCOMPARE(D.acceptMode(), oeffnen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // AnyFile holds for opening too. With ExistingFile the dialog itself would turn down "hexmin"
    // when only "hexmin.txt" exists, and the window could not try the name with the ending.
    QCOMPARE(D.fileMode(), QFileDialog::AnyFile);
    // The parentheses around the list keep the comma inside the braces from splitting the macro's
    // arguments; the same form returns wherever a list has more than one entry.
    QCOMPARE(D.nameFilters(), (QStringList{"Textdateien (*.txt)", "(Alle Dateien) (*)"}));
    QCOMPARE(F.Dialoge.VorschlagFilter, QStringList{"Textdateien (*.txt)"});
    // The save dialog adds ".txt" itself; the open dialog leaves it to the
    // window, which adds it only when no file of the typed name exists
    // (oeffnenGenauerName).
    QCOMPARE(D.defaultSuffix(), oeffnen ? QString() : QStringLiteral("txt"));
    // The save dialog asks before it replaces a file.
    QVERIFY(!D.testOption(QFileDialog::DontConfirmOverwrite));
    // Each menu entry keeps its one dialog.
    F.Dialoge.Antworten.push_back(Abbrechen());
    F.Klick(DialogEintrag(oeffnen));
    QCOMPARE(F.Dialoge.Geoeffnet[1], &D);
    F.Dialoge.Antworten.push_back(Abbrechen());
    F.Klick(DialogEintrag(!oeffnen));
    QVERIFY(F.Dialoge.Geoeffnet[2] != &D);
  }

  void speichernUndOeffnen() {
    QTemporaryDir Ordner;
    QVERIFY(Ordner.isValid());
    Fenster F;
    // The grid is filled before saving, so that the same matrix can be expected after the file has
    // been opened again.
    F.Klick("MI_Adjazenzmatrix");
    const QStringList Gitter = F.Gitter();
    // A name without extension gets ".txt".
    F.Dialoge.Antworten.push_back(Waehle(Ordner.filePath(QStringLiteral("beispiel"))));
    F.Klick("MI_Speichern");
    const QString Datei = Ordner.filePath(QStringLiteral("beispiel.txt"));
    // The lists were not touched before the save, so the file must hold the example graph that a
    // new window starts with.
    QCOMPARE(Lesen(Datei), QByteArray::fromStdString(BeispielGraph().DateiText()));

    // Puts another graph into the lists. Without this, the comparisons after opening would hold
    // even if opening did nothing.
    F.Setze(QStringLiteral("X\nY"), QStringLiteral("XY,1"));
    F.Dialoge.Antworten.push_back(Waehle(Datei));
    F.Klick("MI_Oeffnen");
    QCOMPARE(F.Knoten.toPlainText(), BeispielKnoten);
    QCOMPARE(F.Kanten.toPlainText(), BeispielKanten);
    QCOMPARE(F.Gitter(), Gitter);
    QCOMPARE(F.Dialoge.Meldungen, QStringList());
    QCOMPARE(F.Dialoge.Fehler, QStringList());
  }

  void umlauteBytegenau() {
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QStringLiteral("umlaute.txt"));
    const QString Knoten = QStringLiteral("Ä\nß\n€\n");
    const QString Kanten = QStringLiteral("Äß,1\nß€,2\n€Ä,-3\n");
    Fenster F;
    F.Setze(Knoten, Kanten);
    F.Dialoge.Antworten.push_back(Waehle(Datei));
    F.Klick("MI_Speichern");
    // The file uses one byte for each character, as in Windows-1252: Ä is C4, ß is DF and € is 80.
    // In UTF-8 these would take two or three bytes. The order is the node count, the nodes, a line
    // of dashes, the edge count and the edges, each line ending in "\r\n"; the final line break in
    // the lists adds no node or edge to the counts of 3.
    QCOMPARE(Lesen(Datei), QByteArray("3\r\n\xC4\r\n\xDF\r\n\x80\r\n---------------------\r\n3\r\n"
                                      "\xC4\xDF,1\r\n\xDF\x80,2\r\n\x80\xC4,-3\r\n"));
    // Empties both lists, so that the text compared below can only come from the file.
    F.Setze(QString(), QString());
    F.Dialoge.Antworten.push_back(Waehle(Datei));
    F.Klick("MI_Oeffnen");
    QCOMPARE(F.Knoten.toPlainText(), Knoten);
    QCOMPARE(F.Kanten.toPlainText(), Kanten);
    QCOMPARE(F.Dialoge.Fehler, QStringList());
  }

  // Opening reads the first character of a node line only.
  void langeKnotenzeileKommtAlsZeichenZurueck() {
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QStringLiteral("g.txt"));
    Fenster F;
    // The edge names its nodes by their first characters, A and B, so it still fits after the
    // names have shrunk to one character.
    F.Setze(QStringLiteral("Anfang\nBerg"), QStringLiteral("AB,4"));
    F.Dialoge.Antworten.push_back(Waehle(Datei));
    F.Klick("MI_Speichern");
    F.Dialoge.Antworten.push_back(Waehle(Datei));
    F.Klick("MI_Oeffnen");
    // Opening ends every line with a line break, so the lists come back with a final "\n" that the
    // text set above did not have.
    QCOMPARE(F.Knoten.toPlainText(), QStringLiteral("A\nB\n"));
    QCOMPARE(F.Kanten.toPlainText(), QStringLiteral("AB,4\n"));
  }

  void speichernErsetzt() {
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QStringLiteral("alt.txt"));
    // The old content is longer than the new file, so a save that wrote over it without shortening
    // it would leave a visible rest.
    Schreiben(Datei, "alter Inhalt, viel länger als der neue Graph ....................................\r\n");
    Fenster F;
    F.Setze(QStringLiteral("A"), QString());
    F.Dialoge.Antworten.push_back(Waehle(Datei));
    F.Klick("MI_Speichern");
    // A graph without edges still gets the dashes and an edge count of 0.
    QCOMPARE(Lesen(Datei), QByteArray("1\r\nA\r\n---------------------\r\n0\r\n"));
    QCOMPARE(F.Dialoge.Fehler, QStringList());
  }

  void oeffnenFehler_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("fehler");
    // Empty contents mean that the test creates no file at all, so these rows cannot describe an
    // existing file of zero bytes.
    QTest::newRow("fehlende Datei") << "fehlt.txt" << QByteArray() << "File not found.";
    const QByteArray Kurz("3\r\nA\r\n");
    QTest::newRow("endet zu früh") << "kurz.txt" << Kurz << FehlerZu(Kurz);
    const QByteArray Zahl("x\r\n");
    QTest::newRow("keine Zahl") << "zahl.txt" << Zahl << FehlerZu(Zahl);
    const QByteArray Gewicht("1\r\nA\r\n---\r\n1\r\nAA,x\r\n");
    QTest::newRow("Gewicht x") << "gewicht.txt" << Gewicht << "'x' is not a valid integer value.";
    QByteArray Viele("11\r\n");
    // Eleven node lines match the count of 11, and the edge part is complete as well, so this file
    // is not refused for ending too early.
    for (int i = 0; i < 11; ++i) Viele += "A\r\n";
    Viele += "---\r\n0\r\n";
    QTest::newRow("11 Knoten") << "viele.txt" << Viele << FehlerZu(Viele);
    QByteArray Binaer;
    // Every byte value occurs once, the zero byte included. Counting down puts 0xFF at the start,
    // so the first line is no number.
    for (int b = 255; b >= 0; --b) Binaer += static_cast<char>(b);
    QTest::newRow("beliebige Bytes") << "binaer.txt" << Binaer << FehlerZu(Binaer);
  }

  void oeffnenFehler() {
    QFETCH(QString, name);
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, fehler);
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(name);
    if (!inhalt.isEmpty()) Schreiben(Datei, inhalt);
    Fenster F;
    F.Klick("MI_Adjazenzmatrix");
    // The grid still shows the example while the lists hold another graph, and the edge list ends
    // in an empty line. Rewriting the lists or working out the grid anew would therefore show in
    // the comparisons below, even if the graph stayed the same.
    F.Setze(QStringLiteral("P\nQ"), QStringLiteral("PQ,3\n\n"));
    // Taken after Setze and before the click, since a failed opening must leave exactly this
    // state.
    const QStringList Listen = F.Listen();
    const QStringList Gitter = F.Gitter();
    F.Dialoge.Antworten.push_back(Waehle(Datei));
    F.Klick("MI_Oeffnen");
    QCOMPARE(F.Dialoge.Fehler, QStringList{fehler});
    QCOMPARE(F.Dialoge.Meldungen, QStringList());
    QCOMPARE(F.Listen(), Listen);
    QCOMPARE(F.Gitter(), Gitter);
  }

  void speichernInFehlendenOrdner() {
    QTemporaryDir Ordner;
    // The folder "fehlt" is not created, so the save has no place to write to.
    const QString Datei = Ordner.filePath(QStringLiteral("fehlt/graph.txt"));
    Fenster F;
    const QStringList Listen = F.Listen();
    F.Dialoge.Antworten.push_back(Waehle(Datei));
    F.Klick("MI_Speichern");
    QCOMPARE(F.Dialoge.Fehler.size(), 1);
    // Only checks that there is a text; its wording is left open here.
    QVERIFY(!F.Dialoge.Fehler[0].isEmpty());
    QVERIFY(!QFile::exists(Datei));
    // Folders and hidden files are listed too, so neither a newly made "fehlt" nor a leftover
    // temporary file would go unnoticed.
    QCOMPARE(QDir(Ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QCOMPARE(F.Listen(), Listen);
  }

  void abbrechen_data() {
    QTest::addColumn<bool>("oeffnen");
    // Says whether the first opening is confirmed with a file, which then becomes the expected
    // proposal. The column "umsehen" says whether the cancelled second opening changes folder,
    // filter and perhaps the name before it is cancelled.
    QTest::addColumn<bool>("gewaehlt");
    QTest::addColumn<bool>("umsehen");
    QTest::addColumn<QString>("name");
    for (const bool Oeffnen : {true, false}) {
      const QByteArray Was = Oeffnen ? "Öffnen" : "Speichern";
      QTest::newRow(Was + ": abbrechen") << Oeffnen << true << false << QString();
      QTest::newRow(Was + ": Ordner, Filter und Name ändern, abbrechen") << Oeffnen << true << true << "anders.txt";
      QTest::newRow(Was + ": beim ersten Mal Ordner und Filter ändern, abbrechen")
          << Oeffnen << false << true << QString();
    }
  }

  // Cancelling changes no list, no file and no dialog setting: the next
  // opening proposes the file, folder and filter that it proposed before.
  void abbrechen() {
    QFETCH(bool, oeffnen);
    QFETCH(bool, gewaehlt);
    QFETCH(bool, umsehen);
    QFETCH(QString, name);
    QTemporaryDir Ordner;
    QTemporaryDir Anderswo;
    const QString Datei = Ordner.filePath(QStringLiteral("graph.txt"));
    // The file holds the same graph as a new window. A confirmed first save therefore writes the
    // same bytes again, and the comparison at the end fits the rows for opening and for saving
    // alike.
    Schreiben(Datei, QByteArray::fromStdString(BeispielGraph().DateiText()));
    Fenster F;
    F.Dialoge.Antworten.push_back(gewaehlt ? Waehle(Datei) : Abbrechen());
    F.Klick(DialogEintrag(oeffnen));
    // Comes after the first click, because opening a file would replace these lists. They also
    // differ from the file, so a cancelled save that wrote after all would be seen.
    F.Setze(QStringLiteral("X"), QStringLiteral("XX,1"));
    const QStringList Listen = F.Listen();
    // If no file was chosen yet, the expected proposal is whatever the first opening proposed.
    const QString Vorschlag = gewaehlt ? Datei : F.Dialoge.Vorschlaege[0];

    F.Dialoge.Antworten.push_back(umsehen ? UmsehenUndAbbrechen(Anderswo.path(), name) : Abbrechen());
    F.Klick(DialogEintrag(oeffnen));
    // A third opening is needed to see what the cancelled second one left behind, since a proposal
    // is recorded only when the dialog opens.
    F.Dialoge.Antworten.push_back(Abbrechen());
    F.Klick(DialogEintrag(oeffnen));

    // mid(1) drops the first opening, leaving the second and the third, which must both make the
    // same proposal.
    QCOMPARE(F.Dialoge.Vorschlaege.mid(1), (QStringList{Vorschlag, Vorschlag}));
    QCOMPARE(F.Dialoge.VorschlagFilter.mid(1), (QStringList(2, QStringLiteral("Textdateien (*.txt)"))));
    QCOMPARE(F.Listen(), Listen);
    QCOMPARE(Lesen(Datei), QByteArray::fromStdString(BeispielGraph().DateiText()));
    QCOMPARE(QDir(Ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"graph.txt"});
    QCOMPARE(QDir(Anderswo.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(F.Dialoge.Meldungen, QStringList());
    QCOMPARE(F.Dialoge.Fehler, QStringList());
  }

  void zweitesOeffnenSchlaegtDateiVor_data() { BeideDialoge(); }

  void zweitesOeffnenSchlaegtDateiVor() {
    QFETCH(bool, oeffnen);
    QTemporaryDir Ordner;
    const QString Erste = Ordner.filePath(QStringLiteral("erste.txt"));
    const QString Zweite = Ordner.filePath(QStringLiteral("zweite.txt"));
    for (const QString& Datei : {Erste, Zweite}) Schreiben(Datei, QByteArray::fromStdString(BeispielGraph().DateiText()));
    Fenster F;
    // Three openings give three proposals: the starting one, then Erste, then Zweite. The third is
    // there to show what the second choice left; mid(1) below skips the starting one.
    for (const QString& Datei : {Erste, Zweite, Zweite}) {
      F.Dialoge.Antworten.push_back(Waehle(Datei));
      F.Klick(DialogEintrag(oeffnen));
    }
    QCOMPARE(F.Dialoge.Vorschlaege.mid(1), (QStringList{Erste, Zweite}));
    QCOMPARE(F.Dialoge.Fehler, QStringList());
  }

  // Speichern asks for the file first and reads the lists only when the
  // dialog is confirmed.
  void speichernFragtZuerst() {
    Fenster F;
    // The weight "x" cannot be read, so reading the lists before the dialog is answered would put
    // an error into F.Dialoge.Fehler.
    F.Setze(QStringLiteral("A"), QStringLiteral("AB,x"));
    F.Dialoge.Antworten.push_back(Abbrechen());
    F.Klick("MI_Speichern");
    QCOMPARE(F.Dialoge.Vorschlaege.size(), 1);
    QCOMPARE(F.Dialoge.Fehler, QStringList());
  }

  // "Öffnen..." opens the name exactly as typed when such a file exists,
  // and only otherwise adds ".txt" to a name without an ending.
  void oeffnenGenauerName_data() {
    QTest::addColumn<QStringList>("vorhanden");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<bool>("alleDateien");
    QTest::addColumn<int>("geladen");  // index in vorhanden, -1: "File not found."
    // The file that the next opening must propose. With "hexmin" typed and only "hexmin.txt"
    // there, that is "hexmin.txt"; if neither exists it is "hexmin.txt" as well, the last name
    // tried.
    QTest::addColumn<QString>("versucht");
    const QStringList Ohne{QStringLiteral("hexmin")};
    const QStringList Mit{QStringLiteral("hexmin.txt")};
    const QStringList Beide{QStringLiteral("hexmin"), QStringLiteral("hexmin.txt")};
    QTest::newRow("ohne Endung, vorhanden") << Ohne << "hexmin" << false << 0 << "hexmin";
    QTest::newRow("ohne Endung, mit Filter alle Dateien") << Ohne << "hexmin" << true << 0 << "hexmin";
    QTest::newRow("ohne Endung, beide vorhanden") << Beide << "hexmin" << false << 0 << "hexmin";
    QTest::newRow("ohne Endung, nur mit .txt vorhanden") << Mit << "hexmin" << false << 0 << "hexmin.txt";
    QTest::newRow("ohne Endung, nur mit .txt, Filter alle") << Mit << "hexmin" << true << 0 << "hexmin.txt";
    // Index 1 is the second file of Beide, so the node list must show Q and not the P of "hexmin".
    QTest::newRow("mit .txt getippt, beide vorhanden") << Beide << "hexmin.txt" << false << 1 << "hexmin.txt";
    // The ending is only ever added: a typed "hexmin.txt" does not fall back to an existing
    // "hexmin".
    QTest::newRow("mit .txt getippt, nur ohne vorhanden") << Ohne << "hexmin.txt" << false << -1 << "hexmin.txt";
    // "graph.dat" already has an ending, so it stays as typed and the opening fails although
    // "graph.dat.txt" is there.
    QTest::newRow("andere Endung bekommt keine") << QStringList{QStringLiteral("graph.dat.txt")} << "graph.dat" << false
                                                 << -1 << "graph.dat";
    QTest::newRow("nichts vorhanden") << QStringList() << "hexmin" << false << -1 << "hexmin.txt";
  }

  void oeffnenGenauerName() {
    QFETCH(QStringList, vorhanden);
    QFETCH(QString, getippt);
    QFETCH(bool, alleDateien);
    QFETCH(int, geladen);
    QFETCH(QString, versucht);
    QTemporaryDir Ordner;
    // each file holds a graph of its own: node P, Q, ...
    for (qsizetype i = 0; i < vorhanden.size(); ++i)
      Schreiben(Ordner.filePath(vorhanden[i]), QByteArray("1\r\n") + static_cast<char>('P' + i) + "\r\n-\r\n0\r\n");
    Fenster F;
    const QStringList Vorher = F.Listen();
    const QString Datei = Ordner.filePath(getippt);
    F.Dialoge.Antworten.push_back(alleDateien ? WaehleMitFilter(Datei, QStringLiteral("(Alle Dateien) (*)"))
                                              : Waehle(Datei));
    F.Klick("MI_Oeffnen");
    if (geladen < 0) {
      QCOMPARE(F.Dialoge.Fehler, QStringList{QStringLiteral("File not found.")});
      QCOMPARE(F.Listen(), Vorher);
    } else {
      QCOMPARE(F.Dialoge.Fehler, QStringList());
      // The node's character tells which file was loaded: index 0 gives "P\n" and index 1 gives
      // "Q\n".
      QCOMPARE(F.Knoten.toPlainText(), QString(QChar(u'P' + geladen)) + u'\n');
    }
    // The next opening proposes the file that was opened or tried.
    F.Dialoge.Antworten.push_back(Abbrechen());
    F.Klick("MI_Oeffnen");
    // value(1) gives an empty string if there was no second proposal, so the test fails in the
    // comparison instead of reading past the end of the list.
    QCOMPARE(F.Dialoge.Vorschlaege.value(1), Ordner.filePath(versucht));
  }

  // A weight read from "$80000000" is -2147483648, which the edge list
  // shows with eleven characters: the commands and "Speichern..." refuse
  // the list instead of reading -214748364, and no file changes.
  void gewichtMitElfZeichenInDerListe() {
    QTemporaryDir Ordner;
    const QString Graph = Ordner.filePath(QStringLiteral("m.txt"));
    Schreiben(Graph, "2\r\nA\r\nB\r\n----\r\n1\r\nAB,$80000000\r\n");
    const QString Alt = Ordner.filePath(QStringLiteral("alt.txt"));
    Schreiben(Alt, "alter Inhalt\r\n");
    Fenster F;
    F.Dialoge.Antworten.push_back(Waehle(Graph));
    F.Klick("MI_Oeffnen");
    QCOMPARE(F.Kanten.toPlainText(), QStringLiteral("AB,-2147483648\n"));
    QCOMPARE(F.Dialoge.Fehler, QStringList());
    const QString Meldung = QStringLiteral("Kantenliste, Zeile 1: Das Gewicht hat mehr als 10 Zeichen.");
    // This command and the save below each report the message once, which makes the two entries
    // expected in F.Dialoge.Fehler.
    F.Klick("MI_Adjanzenzliste");
    // Chooses a file that exists, to show that the lists are refused before its old content is
    // touched.
    F.Dialoge.Antworten.push_back(Waehle(Alt));
    F.Klick("MI_Speichern");
    QCOMPARE(F.Dialoge.Fehler, (QStringList{Meldung, Meldung}));
    QCOMPARE(F.Dialoge.Meldungen, QStringList());
    QCOMPARE(Lesen(Alt), QByteArray("alter Inhalt\r\n"));
    // entryList sorts by name, so "alt.txt" comes first. Hidden files are included to catch a
    // temporary file left by the refused save.
    QCOMPARE(QDir(Ordner.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"alt.txt", "m.txt"}));
    QVERIFY(F.Zeichnung.Hinweise().contains(Meldung));
  }

  // The error box keeps the library's text; the line under the drawing
  // says in German what went wrong and where, until the drawing is drawn
  // anew. ORDNER stands for the test's folder.
  void systemgrundUnterDerZeichnung_data() {
    QTest::addColumn<bool>("oeffnen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fehler");
    QTest::addColumn<QString>("hinweis");
    QTest::newRow("fehlende Datei") << true << "fehlt.txt" << "File not found."
                                    << "Die Datei »ORDNER/fehlt.txt« gibt es nicht.";
    QTest::newRow("Ordner statt Datei") << false << "ordner.txt" << "File access denied."
                                        << "Die Datei »ORDNER/ordner.txt« lässt sich nicht speichern: Ist ein Verzeichnis.";
    // 27 is the number of EFBIG on Linux, the error that the lowered size limit provokes in the
    // test.
    QTest::newRow("Datei zu groß") << false << "gross.txt" << "I/O error 27."
                                   << "Die Datei »ORDNER/gross.txt« lässt sich nicht speichern: Die Datei ist zu groß.";
    QTest::newRow("Anzahl, kein Systemfehler") << true << "zahl.txt" << "Invalid numeric input."
                                               << "Zeile 1 der Datei »ORDNER/zahl.txt«: »x« ist keine Anzahl.";
    // The sixth line follows from the file written in the test: 2, A, B, the dash, 1, and then the
    // edge with the weight "zwei".
    QTest::newRow("Gewicht") << true << "gewicht.txt" << "'zwei' is not a valid integer value."
                             << "Zeile 6 der Datei »ORDNER/gewicht.txt«: »zwei« ist keine Zahl.";
    QTest::newRow("eigene Meldung") << true << "kurz.txt" << "Zeile 3: Die Datei endet vor Knoten 2 von 2."
                                    << "Zeile 3 der Datei »ORDNER/kurz.txt«: Die Datei endet vor Knoten 2 von 2.";
  }

  void systemgrundUnterDerZeichnung() {
    QFETCH(bool, oeffnen);
    QFETCH(QString, name);
    QFETCH(QString, fehler);
    QFETCH(QString, hinweis);
    QTemporaryDir Ordner;
    // A folder with the name of a text file, so that saving to it fails although the path exists.
    QVERIFY(QDir(Ordner.path()).mkdir(QStringLiteral("ordner.txt")));
    // All three files are written for every row, and the row's name picks one. "fehlt.txt" and
    // "gross.txt" are not created here.
    Schreiben(Ordner.filePath(QStringLiteral("zahl.txt")), "x\r\n");
    Schreiben(Ordner.filePath(QStringLiteral("gewicht.txt")), "2\r\nA\r\nB\r\n-\r\n1\r\nAB,zwei\r\n");
    Schreiben(Ordner.filePath(QStringLiteral("kurz.txt")), "2\r\nA\r\n");
    // The folder's path is known only at run time, so it is filled in here. QFETCH made a copy,
    // and the row itself keeps its ORDNER.
    hinweis.replace(QStringLiteral("ORDNER"), Ordner.path());
    Fenster F;
    const QStringList Vorher = F.Zeichnung.Hinweise();
    F.Dialoge.Antworten.push_back(Waehle(Ordner.filePath(name)));
    // A file size limit of 10 bytes makes the save's write fail with EFBIG.
    rlimit Alt{};
    const bool Begrenzt = name == QStringLiteral("gross.txt");
    if (Begrenzt) {
      QCOMPARE(::getrlimit(RLIMIT_FSIZE, &Alt), 0);
      rlimit Eng = Alt;
      // Lowers only the soft limit. The hard limit stays, so an ordinary process may raise the
      // soft one again afterwards.
      Eng.rlim_cur = 10;
      // By default SIGXFSZ ends the process. Ignored, it lets the write return its error, which
      // the window can then report.
      std::signal(SIGXFSZ, SIG_IGN);
      QCOMPARE(::setrlimit(RLIMIT_FSIZE, &Eng), 0);
    }
    F.Klick(DialogEintrag(oeffnen));
    // Restored right after the click and before the other comparisons, because a failing one
    // leaves the test at once and the limit would then apply to the tests that follow.
    if (Begrenzt) QCOMPARE(::setrlimit(RLIMIT_FSIZE, &Alt), 0);
    QCOMPARE(F.Dialoge.Fehler, QStringList{fehler});
    // the reason stands below the drawing while the box is open, and after
    const QStringList Erwartet = QStringList{hinweis} + Vorher;
    // One error box is expected, and with it one list of hints, taken while the box was open. The
    // new reason stands before the hints that were there already.
    QCOMPARE(F.Dialoge.HinweiseBeimFehler, QList<QStringList>{Erwartet});
    QCOMPARE(F.Zeichnung.Hinweise(), Erwartet);
    // The reason below the drawing does not mark the drawing itself as out of date.
    QVERIFY(!F.Zeichnung.IstVeraltet());
    // An edit in the edge list leads to a new drawing, and with that the reason has to go.
    F.Kanten.appendPlainText(QStringLiteral("AB,2"));
    QVERIFY(F.Nachgelaufen());
    QVERIFY(!F.Zeichnung.Hinweise().contains(hinweis));
  }

  // "graphen DATEI": loaded as "Öffnen..." loads a chosen file.
  void dateiVonDerBefehlszeile_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QStringList>("fehler");
    QTest::newRow("Graphdatei") << QByteArray("2\r\nP\r\nQ\r\n-\r\n1\r\nPQ,3\r\n") << QStringList();
    QTest::newRow("fehlt") << QByteArray() << QStringList{QStringLiteral("File not found.")};
    // B is not among the nodes either, but the message expected is the one about the weight.
    QTest::newRow("kaputt") << QByteArray("1\r\nA\r\n-\r\n1\r\nAB,x\r\n")
                            << QStringList{QStringLiteral("'x' is not a valid integer value.")};
  }

  void dateiVonDerBefehlszeile() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QStringList, fehler);
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QStringLiteral("graph.txt"));
    if (!inhalt.isEmpty()) Schreiben(Datei, inhalt);
    Fenster F;
    const QStringList Vorher = F.Listen();
    // Called directly, without a menu click or a queued answer, so no dialog takes part in
    // loading.
    F.Form.DateiOeffnen(Datei);
    QCOMPARE(F.Dialoge.Fehler, fehler);
    QCOMPARE(F.Dialoge.Meldungen, QStringList());
    if (fehler.isEmpty()) {
      QCOMPARE(F.Knoten.toPlainText(), QStringLiteral("P\nQ\n"));
      QCOMPARE(F.Kanten.toPlainText(), QStringLiteral("PQ,3\n"));
    } else {
      QCOMPARE(F.Listen(), Vorher);
    }
    // The file dialog, which costs more than the rest of the window, is
    // built only when it opens; it proposes the file all the same.
    QCOMPARE(F.Form.findChildren<QFileDialog*>().size(), 0);
    F.Dialoge.Antworten.push_back(Abbrechen());
    F.Klick("MI_Oeffnen");
    // The whole list is compared, so this was the first opening of a dialog. The file is proposed
    // even in the rows where loading it failed.
    QCOMPARE(F.Dialoge.Vorschlaege, QStringList{Datei});
  }
};

// Supplies main with an application object, which the widgets need, and runs the slots. The moc
// output is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(DateienTest)
#include "dateien_test.moc"
