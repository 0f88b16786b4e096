// The edits of the drawing on the two lists, and the history of both
// lists, without a window.
#include <QTest>

#include "graph/fehler.h"
#include "tests/ui/testtexte.h"
#include "ui/editor/bearbeitung.h"
#include "ui/dokument/chronik.h"

using namespace graphen;
using graphen::test::Emoji;
using graphen::test::Wiederholt;

namespace {

enum class Art { Anfuegen, Umbenennen, KnotenWeg, Erster, Kante, KanteWeg, Gewicht };

// Runs the edit a data row names. Nodes and edges are given by number, counted from 1: a is the
// node or edge to change, or the start of a new edge, whose end is b. Text matters for a new name
// or weight only.
TBearbeitung Ausfuehren(Art A, const TListen& L, int a, int b, const QString& Text) {
  switch (A) {
    case Art::Anfuegen:
      return KnotenAnfuegen(L);
    case Art::Umbenennen:
      return KnotenUmbenennen(L, a, Text);
    case Art::KnotenWeg:
      return KnotenEntfernen(L, a);
    case Art::Erster:
      return AlsErstenSetzen(L, a);
    case Art::Kante:
      return KanteAnfuegen(L, a, b);
    case Art::KanteWeg:
      return KanteEntfernen(L, a);
    case Art::Gewicht:
      return GewichtAendern(L, a, Text);
  }
  // Each of the seven values returns from its case; this line serves a value outside the enum and
  // gives an edit with nothing in it.
  return {};
}

/// What the list reader says about these lists: the line under the drawing.
QString Leser(const TListen& L) {
  // Only the outcome of the reading counts, so the result is dropped. A fault arrives as an
  // exception and is turned into its text; an empty string therefore means that the lists can be
  // read.
  try {
    (void)ListenLesen(L);
  } catch (const Fehler& F) {
    return QString::fromUtf8(Fehlertext(F, Anzeige::Hinweis));
  }
  return {};
}

}  // namespace

// Lets Art be the type of a test column. The macro has to stand at global scope, after the enum
// and before the first use in addColumn and QFETCH.
Q_DECLARE_METATYPE(Art)

class BearbeitungTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row holds the lists before, the edit, the lists after and the number the edit reports:
  // that of the node or edge added or changed, or 0 after a removal. Only a list that is changed
  // gets its missing line end; the other stays as typed, to the character.
  void bearbeiten_data() {
    QTest::addColumn<Art>("art");
    QTest::addColumn<QString>("knoten");
    QTest::addColumn<QString>("kanten");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("neuKnoten");
    QTest::addColumn<QString>("neuKanten");
    QTest::addColumn<int>("nummer");
    const QString Nichts;
    QTest::newRow("erster Knoten in leere Listen") << Art::Anfuegen << "" << "" << 0 << 0 << Nichts << "A\n" << "" << 1;
    // A, B and C are taken in whatever order they stand, so the new node is D. It goes to the end
    // as number 4.
    QTest::newRow("Knoten: erstes freies Zeichen") << Art::Anfuegen << "A\nC\nB" << "AB,1" << 0 << 0 << Nichts
                                                   << "A\nC\nB\nD\n" << "AB,1" << 4;
    QTest::newRow("Knoten: eine lange Zeile gilt mit ihrem ersten Zeichen") << Art::Anfuegen << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << "" << 0 << 0 << Nichts
                                            << "ABCDEFGHIJKLMNOPQRSTUVWXYZ\nB\n" << "" << 2;
    // The new node stands on the fourth line but is number 2, because blank lines are kept and not
    // counted.
    QTest::newRow("Knoten nach Leerzeilen, Nummer ohne sie") << Art::Anfuegen << "\nA\n\n" << "" << 0 << 0 << Nichts
                                                             << "\nA\n\nB\n" << "" << 2;
    // The new name replaces B at either end of an edge and at both ends of the loop BB, while CA
    // stays as it is.
    QTest::newRow("Umbenennen: Kanten folgen") << Art::Umbenennen << "A\nB\nC\n" << "AB,1\nBC,2\nBB,3\nCA,4\n" << 2 << 0
                                               << "X" << "A\nX\nC\n" << "AX,1\nXC,2\nXX,3\nCA,4\n" << 2;
    QTest::newRow("Umbenennen: erstes Zeichen des Texts") << Art::Umbenennen << "Alpha\nB" << "AB,1" << 1 << 0 << "Ärger"
                                                          << "Ä\nB\n" << "ÄB,1\n" << 1;
    // Node 3 shares its name with node 1. After the change there is still an A, so the edge AB
    // keeps its end.
    QTest::newRow("Umbenennen bei zwei gleichen: Kanten bleiben")
        << Art::Umbenennen << "A\nB\nA\n" << "AB,1\n" << 3 << 0 << "C" << "A\nB\nC\n" << "AB,1\n" << 3;
    // AB, BC and the loop BB go with node B. The blank line and the line xy,5, whose ends are not
    // in the node list, stay where they are.
    QTest::newRow("Knoten entfernen mit seinen Kanten")
        << Art::KnotenWeg << "A\nB\nC\n" << "AB,1\nBC,2\nCA,3\nBB,4\n\nxy,5\n" << 2 << 0 << Nichts << "A\nC\n"
        << "CA,3\n\nxy,5\n" << 0;
    QTest::newRow("Knoten entfernen, ein gleichnamiger bleibt")
        << Art::KnotenWeg << "A\nB\nB\n" << "AB,1\n" << 2 << 0 << Nichts << "A\nB\n" << "AB,1\n" << 0;
    QTest::newRow("als ersten setzen") << Art::Erster << "A\nB\nC\n" << "AB,1" << 3 << 0 << Nichts << "C\nA\nB\n"
                                       << "AB,1" << 1;
    QTest::newRow("Kante anfügen") << Art::Kante << "A\nB\nC" << "AB,5" << 3 << 1 << Nichts << "A\nB\nC" << "AB,5\nCA,1\n"
                                   << 2;
    QTest::newRow("Kante anfügen in leere Kantenliste") << Art::Kante << "€\nß" << "" << 1 << 2 << Nichts << "€\nß"
                                                        << "€ß,1\n" << 1;
    // The second edge is BA on the third line, as the blank line between is not counted. That
    // blank line survives the removal.
    QTest::newRow("Kante entfernen, Leerzeilen zählen nicht")
        << Art::KanteWeg << "A\nB" << "AB,1\n\nBA,2\nAA,3\n" << 2 << 0 << Nichts << "A\nB" << "AB,1\n\nAA,3\n" << 0;
    QTest::newRow("Gewicht") << Art::Gewicht << "A\nB" << "AB,1\nBA,2\n" << 2 << 0 << "-17" << "A\nB"
                             << "AB,1\nBA,-17\n" << 2;
    // The blanks around the input are ignored and $10 is read as hexadecimal, 16 in decimal. The
    // line is written anew in the short form, so the semicolon, the leading zeros and the rest
    // behind the number disappear.
    QTest::newRow("Gewicht mit Blanks und hex") << Art::Gewicht << "A\nB" << "AB;0000000001 Rest" << 1 << 0 << " $10 "
                                                << "A\nB" << "AB,16\n" << 1;
    QTest::newRow("Gewicht: größte Zahl") << Art::Gewicht << "A\nB" << "AB,1" << 1 << 0 << "2147483647" << "A\nB"
                                          << "AB,2147483647\n" << 1;
  }

  void bearbeiten() {
    QFETCH(Art, art);
    QFETCH(QString, knoten);
    QFETCH(QString, kanten);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, text);
    QFETCH(QString, neuKnoten);
    QFETCH(QString, neuKanten);
    QFETCH(int, nummer);
    const TListen Vorher{knoten, kanten};
    const TBearbeitung B = Ausfuehren(art, Vorher, a, b, text);
    // The reason comes first, so that an edit refused by mistake shows its message rather than a
    // difference between lists.
    QCOMPARE(B.Abgelehnt, QString());
    QCOMPARE(B.Neu.Knoten, neuKnoten);
    QCOMPARE(B.Neu.Kanten, neuKanten);
    QCOMPARE(B.Nummer, nummer);
    QCOMPARE(Leser(B.Neu), QString());
  }

  // There is no column for b, since the test passes 2 throughout. The last column says whether the
  // same message must also come from the list reader when the result is typed in by hand.
  void abgelehnt_data() {
    QTest::addColumn<Art>("art");
    QTest::addColumn<QString>("knoten");
    QTest::addColumn<QString>("kanten");
    QTest::addColumn<int>("a");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("grund");
    QTest::addColumn<bool>("wieListen");
    const QString Zehn = QStringLiteral("A\nB\nC\nD\nE\nF\nG\nH\nI\nJ\n");
    QTest::newRow("elfter Knoten") << Art::Anfuegen << Zehn << "" << 0 << ""
                                   << "Knotenliste: 11 Zeilen, ein Graph hat höchstens 10 Knoten." << true;
    QTest::newRow("101. Kante") << Art::Kante << "A\nB" << Wiederholt("AB,1", 100) << 1 << ""
                                << "Kantenliste: 101 Zeilen, ein Graph hat höchstens 100 Kanten." << true;
    QTest::newRow("Emoji als Name") << Art::Umbenennen << "A\nB" << "AB,1" << 2 << Emoji
                                    << "Knotenliste, Zeile 2: Das Zeichen „" + Emoji + "“ (U+1F600) gibt es in "
                                       "Windows-1252 nicht."
                                    << true;
    QTest::newRow("A mit Makron als Name") << Art::Umbenennen << "A\nB" << "" << 1 << "Ā"
                                           << "Knotenliste, Zeile 1: Das Zeichen „Ā“ (U+0100) gibt es in Windows-1252 nicht."
                                           << true;
    QTest::newRow("Gewicht x") << Art::Gewicht << "A\nB" << "AB,1\n\nBA,2" << 2 << "x"
                               << "Kantenliste, Zeile 3: »x« ist keine Zahl." << true;
    // One more than the largest weight, which a row of the accepted edits still takes.
    QTest::newRow("Gewicht zu groß") << Art::Gewicht << "A\nB" << "AB,1" << 1 << "2147483648"
                                     << "Kantenliste, Zeile 1: »2147483648« liegt nicht zwischen -2147483648 und 2147483647." << true;
    QTest::newRow("Gewicht mit Emoji") << Art::Gewicht << "A\nB" << "AB,1" << 1 << "1" + Emoji
                                       << "Kantenliste, Zeile 1: Das Zeichen „" + Emoji + "“ (U+1F600) gibt es in "
                                          "Windows-1252 nicht."
                                       << false;
    // The reader accepts two nodes of one name, as the edits of such lists above show. Only the
    // edit refuses to make a second B, so there is no reader message to compare with.
    QTest::newRow("Name schon vergeben") << Art::Umbenennen << "A\nB" << "" << 1 << "B" << "Den Knoten B gibt es schon"
                                         << false;
    QTest::newRow("leerer Name") << Art::Umbenennen << "A\nB" << "" << 1 << ""
                                 << "Ein Knoten braucht ein Zeichen als Namen" << false;
    // Lists that cannot be read are not edited: their fault comes first.
    QTest::newRow("unlesbare Kantenliste") << Art::Anfuegen << "A" << "AB,x" << 0 << ""
                                           << "Kantenliste, Zeile 1: »x« ist keine Zahl." << false;
    // Even a removal that would bring the list back to ten nodes is refused, because the lists
    // must be readable before the edit.
    QTest::newRow("elf Knoten vorher, entfernen") << Art::KnotenWeg << Zehn + "K" << "" << 1 << ""
                                                  << "Knotenliste: 11 Zeilen, ein Graph hat höchstens 10 Knoten." << false;
    QTest::newRow("Knoten gibt es nicht") << Art::Erster << "A" << "" << 2 << "" << "Den Knoten gibt es nicht mehr"
                                          << false;
    QTest::newRow("Kante gibt es nicht") << Art::KanteWeg << "A" << "AA,1" << 2 << "" << "Die Kante gibt es nicht mehr"
                                         << false;
  }

  // Refused edits leave the lists as they are; a limit or a character is
  // refused with the very message the list reader gives.
  void abgelehnt() {
    QFETCH(Art, art);
    QFETCH(QString, knoten);
    QFETCH(QString, kanten);
    QFETCH(int, a);
    QFETCH(QString, text);
    QFETCH(QString, grund);
    QFETCH(bool, wieListen);
    const TListen Vorher{knoten, kanten};
    const TBearbeitung B = Ausfuehren(art, Vorher, a, 2, text);
    QCOMPARE(B.Abgelehnt, grund);
    QVERIFY(!B.Gelungen());
    // A refused edit hands back the old lists, not empty ones or a half-done change.
    QCOMPARE(B.Neu, Vorher);
    if (wieListen) {
      // The lists as the edit would have left them, typed in by hand.
      TListen Getippt = Vorher;
      if (art == Art::Anfuegen) Getippt.Knoten += QStringLiteral("K\n");
      // The edit would have joined node 1 to node 2, which is AB and not BA. That makes no
      // difference here, as the expected message speaks only of the number of lines.
      if (art == Art::Kante) Getippt.Kanten += QStringLiteral("BA,1\n");
      if (art == Art::Umbenennen) {
        QStringList Z = Zeilen(Getippt.Knoten);
        // Node number and line number agree only because the rows that come here have no blank
        // lines among their nodes.
        Z[a - 1] = text;
        Getippt.Knoten = Z.join(u'\n');
      }
      if (art == Art::Gewicht) {
        QStringList Z = Zeilen(Getippt.Kanten);
        // Works on the last line, which is the edge meant in each of these rows. The first three
        // characters are the two ends and the comma, so BA,2 with the text x becomes BA,x.
        Z[Z.size() - 1] = Z.back().left(3) + text;
        Getippt.Kanten = Z.join(u'\n');
      }
      QCOMPARE(Leser(Getippt), grund);
    }
  }

  // The names are tried in the order A to Z, a to z, 0 to 9. Cx takes the name C, so D is next
  // after A, B and C. With all 62 taken the answer is empty; the limit of ten nodes plays no part
  // in this search.
  void freierName() {
    QCOMPARE(FreierName({}), QStringLiteral("A"));
    QCOMPARE(FreierName({QStringLiteral("B\nA\nCx\n"), {}}), QStringLiteral("D"));
    QString Alle;
    for (char16_t c = u'A'; c <= u'Z'; ++c) Alle += QChar(c) + QStringLiteral("\n");
    QCOMPARE(FreierName({Alle, {}}), QStringLiteral("a"));
    for (char16_t c = u'a'; c <= u'z'; ++c) Alle += QChar(c) + QStringLiteral("\n");
    QCOMPARE(FreierName({Alle, {}}), QStringLiteral("0"));
    for (char16_t c = u'0'; c <= u'9'; ++c) Alle += QChar(c) + QStringLiteral("\n");
    QCOMPARE(FreierName({Alle, {}}), QString());
  }

  void chronik() {
    const TListen A{QStringLiteral("A\n"), {}};
    const TListen B{QStringLiteral("A\nB\n"), {}};
    const TListen C{QStringLiteral("A\nB\n"), QStringLiteral("AB,1\n")};
    const TListen D{QStringLiteral("X\n"), {}};
    TChronik K(A);
    QVERIFY(!K.KannZurueck() && !K.KannVor());
    // Holding the state that is already current adds no step, so the count stays at 1.
    K.Festhalten(A);
    QCOMPARE(K.Anzahl(), 1);
    K.Festhalten(B);
    K.Festhalten(C);
    QCOMPARE(K.Zurueck(), B);
    QCOMPARE(K.Zurueck(), A);
    // Going back at the oldest state stays there and returns it again, just as Vor does at the
    // newest.
    QCOMPARE(K.Zurueck(), A);
    QVERIFY(!K.KannZurueck());
    QCOMPARE(K.Vor(), B);
    QCOMPARE(K.Vor(), C);
    QCOMPARE(K.Vor(), C);
    K.Zurueck();
    // A new step drops what could have been redone.
    K.Festhalten(D);
    QVERIFY(!K.KannVor());
    // The step back before D led from C to B, so D follows B and C is gone from the history.
    QCOMPARE(K.Zurueck(), B);
    QCOMPARE(K.Zurueck(), A);
  }

  void chronikGrenzen() {
    TChronik K(TListen{});
    // With the empty start this makes MaxSchritte + 21 states, 21 too many. The start and the
    // states 1 to 20 drop out, which leaves 21 as the oldest.
    for (int i = 1; i <= TChronik::MaxSchritte + 20; ++i) K.Festhalten({QString::number(i), {}});
    QCOMPARE(K.Anzahl(), TChronik::MaxSchritte);
    QCOMPARE(K.Stand().Knoten, QString::number(TChronik::MaxSchritte + 20));
    while (K.KannZurueck()) K.Zurueck();
    QCOMPARE(K.Stand().Knoten, QString::number(21));

    // Pasted megabytes: old steps go, the newest stays.
    TChronik Gross(TListen{});
    // Each state has a third of the allowed characters and one digit more, so a fourth would go
    // far beyond the limit. The digit makes the states differ, as an equal one would not be held,
    // and shows that the last one, 4, is current.
    const QString Viel(TChronik::MaxZeichen / 3, u'7');
    for (int i = 0; i < 5; ++i) Gross.Festhalten({Viel + QString::number(i), {}});
    QVERIFY(Gross.Anzahl() <= 3);
    QCOMPARE(Gross.Stand().Knoten, Viel + u'4');
  }
};

// The edits and the history work on strings alone, so no GUI application is started.
QTEST_GUILESS_MAIN(BearbeitungTest)
#include "bearbeitung_test.moc"
