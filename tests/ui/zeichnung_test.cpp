// The drawing beside the lists: where nodes and edges go, what a command
// marks on them, how it follows the lists, how it looks and how it is saved.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>

#include "fenster.h"
#include "graph/listen.h"
#include "verfahren/katalog.h"
#include "ui/dokument/knotenorte.h"
#include "ui/zeichnung/bild.h"
#include "ui/zeichnung/farben.h"
#include "ui/zeichnung/lage.h"
#include "ui/zeichnung/marken.h"
#include "ui/zeichen.h"

using namespace graphen;
using namespace graphen::test;

namespace {

const QString PngFilter = QStringLiteral("PNG-Bild (*.png)");
const QString SvgFilter = QStringLiteral("SVG-Grafik (*.svg)");

/// The graph of two lists given as text, one line per entry.
TGraph Graph(const QString& Knoten, const QString& Kanten) {
  std::vector<std::string> K;
  std::vector<std::string> E;
  for (const QString& Zeile : Knoten.split(u'\n', Qt::SkipEmptyParts))
    K.push_back(ZeileAlsBytes(Zeile, Quelle::Knotenliste, 1));
  for (const QString& Zeile : Kanten.split(u'\n', Qt::SkipEmptyParts))
    E.push_back(ZeileAlsBytes(Zeile, Quelle::Kantenliste, 1));
  return GraphAusZeilen(K, E);
}

QStringList Namen(const TBild& Bild) {
  QStringList N;
  for (const TBildKnoten& K : Bild.Knoten) N << K.Name;
  return N;
}

/// The edge number each marked step runs along, in step order; 0 for a
/// step that is on no edge or on two different ones.
QList<int> KantenJeSchritt(const TBild& Bild) {
  QList<int> Kanten;
  for (const TBildKante& E : Bild.Kanten)
    for (const int s : E.Schritte) {
      if (Kanten.size() < s) Kanten.resize(s, -1);
      int& Nummer = Kanten[s - 1];
      Nummer = Nummer == -1 || Nummer == E.Nummer ? E.Nummer : 0;
    }
  return Kanten;
}

bool HatMarken(const TBild& Bild) {
  for (const TBildKnoten& K : Bild.Knoten)
    if (K.Start || K.Ungerade || K.Stueck != 0) return true;
  for (const TBildKante& E : Bild.Kanten)
    if (!E.Schritte.isEmpty() || E.Stueck != 0) return true;
  return Bild.Stuecke != 0;
}

QImage Gemalt(const TZeichnung& Z) {
  QImage Bild(Z.size(), QImage::Format_ARGB32);
  Bild.fill(Qt::magenta);
  QPainter Maler(&Bild);
  Z.Malen(Maler, QRectF(QPointF(0, 0), Z.size()));
  return Bild;
}

int Abstand(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

/// The index of the colour, among Farben, nearest to the pixel at Ort.
int Naechste(const QImage& Bild, const QPointF& Ort, const QList<QColor>& Farben) {
  const QColor Pixel = Bild.pixelColor(static_cast<int>(std::floor(Ort.x())), static_cast<int>(std::floor(Ort.y())));
  int Beste = 0;
  for (int i = 1; i < Farben.size(); ++i)
    if (Abstand(Pixel, Farben[i]) < Abstand(Pixel, Farben[Beste])) Beste = i;
  return Beste;
}

QColor Mitte(const QColor& a, const QColor& b) {
  return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

/// A point inside a node's disc, below its label.
QPointF InDerScheibe(const TLage& L, int Knoten) { return L.Knoten[Knoten] + QPointF(0, 0.7 * L.Radius); }

QPalette Dunkel() {
  QPalette P;
  P.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
  P.setColor(QPalette::Window, QColor(0x33, 0x33, 0x38));
  P.setColor(QPalette::Text, QColor(0xE8, 0xE8, 0xE8));
  P.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
  P.setColor(QPalette::HighlightedText, QColor(0x10, 0x10, 0x10));
  return P;
}

}  // namespace

class ZeichnungTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  // --- geometry ---

  void knotenOrte_data() {
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QList<QPointF>>("orte");
    const qreal s36 = 0.587785;
    const qreal c36 = 0.809017;
    const qreal s60 = 0.866025;
    const qreal s72 = 0.951057;
    const qreal c72 = 0.309017;
    QTest::newRow("1 Knoten") << 1 << QList<QPointF>{{0, 0}};
    QTest::newRow("2 Knoten") << 2 << QList<QPointF>{{0, -1}, {0, 1}};
    QTest::newRow("6 Knoten") << 6
                              << QList<QPointF>{{0, -1}, {s60, -0.5}, {s60, 0.5}, {0, 1}, {-s60, 0.5}, {-s60, -0.5}};
    QTest::newRow("10 Knoten") << 10 << QList<QPointF>{{0, -1}, {s36, -c36}, {s72, -c72}, {s72, c72},   {s36, c36},
                                                       {0, 1},  {-s36, c36}, {-s72, c72}, {-s72, -c72}, {-s36, -c36}};
  }

  // On a circle in list order, from the top clockwise; in pixels every disc
  // lies inside the area and apart from the others.
  void knotenOrte() {
    QFETCH(int, anzahl);
    QFETCH(QList<QPointF>, orte);
    QString Knoten;
    for (int i = 0; i < anzahl; ++i) Knoten += QChar(u'A' + i) + QStringLiteral("\n");
    const TBild Bild = BildAus(Graph(Knoten, QString()));
    QCOMPARE(Bild.Knoten.size(), anzahl);
    for (int i = 0; i < anzahl; ++i) {
      QCOMPARE(Bild.Knoten[i].Name, QString(QChar(u'A' + i)));
      QVERIFY2(QLineF(Bild.Knoten[i].Ort, orte[i]).length() < 1e-5, qPrintable(QString::number(i)));
    }
    const QRectF Flaeche(10, 20, 400, 300);
    const TLage L = LageBerechnen(Bild, Flaeche, QFontMetricsF(QApplication::font()));
    QVERIFY(L.Radius >= QFontMetricsF(QApplication::font()).height() * 0.8);
    for (int i = 0; i < anzahl; ++i) {
      const QRectF Scheibe(L.Knoten[i] - QPointF(L.Radius, L.Radius), QSizeF(2 * L.Radius, 2 * L.Radius));
      QVERIFY(Flaeche.contains(Scheibe));
      for (int j = i + 1; j < anzahl; ++j) QVERIFY(QLineF(L.Knoten[i], L.Knoten[j]).length() > 2 * L.Radius + 4);
    }
    if (anzahl == 1) QCOMPARE(L.Knoten[0], Flaeche.center());
  }

  // Two nodes with the same character are both drawn, and an edge to that
  // character reaches both, as the matrix joins both.
  void gleicheZeichen() {
    const TBild Bild = BildAus(Graph(QStringLiteral("A\nB\nA"), QStringLiteral("AB,1\nAA,2")));
    QCOMPARE(Namen(Bild), (QStringList{"A", "B", "A"}));
    QList<QList<int>> Kanten;
    for (const TBildKante& E : Bild.Kanten) Kanten << QList<int>{E.Nummer, E.Von, E.Nach, int(E.Form)};
    const int G = int(KantenForm::Gerade);
    const int S = int(KantenForm::Schlinge);
    QCOMPARE(Kanten, (QList<QList<int>>{{1, 0, 1, G}, {1, 1, 2, G}, {2, 0, 0, S}, {2, 0, 2, G}, {2, 2, 2, S}}));
    QVERIFY(Bild.Fehlende.isEmpty());
  }

  void kantenFormen_data() {
    QTest::addColumn<int>("nummer");
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("versatz");
    QTest::addColumn<bool>("gestrichelt");
    QTest::addColumn<QString>("gewicht");
    const int G = int(KantenForm::Gerade);
    const int B = int(KantenForm::Bogen);
    const int S = int(KantenForm::Schlinge);
    QTest::newRow("AB,1 allein: gerade") << 1 << G << 0.0 << false << "1";
    QTest::newRow("BC,5 erste von zweien: Bogen") << 2 << B << -0.5 << false << "5";
    QTest::newRow("CB,6 zweite von zweien, umgekehrt: Bogen") << 3 << B << 0.5 << false << "6";
    QTest::newRow("CD,0: gestrichelt") << 4 << G << 0.0 << true << "0";
    QTest::newRow("DA,2147483647: gestrichelt") << 5 << G << 0.0 << true << "2147483647";
    QTest::newRow("AA,3: Schlinge") << 6 << S << -0.5 << false << "3";
    QTest::newRow("AA,-1: zweite Schlinge, gestrichelt") << 7 << S << 0.5 << true << "-1";
    QTest::newRow("BD,2 erste von dreien: Bogen") << 8 << B << -1.0 << false << "2";
    QTest::newRow("DB,3 mittlere von dreien: gerade") << 9 << G << 0.0 << false << "3";
    QTest::newRow("BD,-4 dritte von dreien: Bogen, gestrichelt") << 10 << B << 1.0 << true << "-4";
  }

  void kantenFormen() {
    QFETCH(int, nummer);
    QFETCH(int, form);
    QFETCH(double, versatz);
    QFETCH(bool, gestrichelt);
    QFETCH(QString, gewicht);
    const TBild Bild = BildAus(
        Graph(QStringLiteral("A\nB\nC\nD"), QStringLiteral("AB,1\nBC,5\nCB,6\nCD,0\nDA,2147483647\nAA,3\nAA,-1\n"
                                                           "BD,2\nDB,3\nBD,-4\nXY,1")));
    QCOMPARE(Bild.Kanten.size(), 10);
    const TBildKante& E = Bild.Kanten[nummer - 1];
    QCOMPARE(E.Nummer, nummer);
    QCOMPARE(int(E.Form), form);
    QCOMPARE(E.Versatz, versatz);
    QCOMPARE(E.Gestrichelt, gestrichelt);
    QCOMPARE(E.Gewicht, gewicht);
    QVERIFY(E.Von <= E.Nach);

    // In pixels: arcs bend to opposite sides, loops stay close to their node.
    const TLage L = LageBerechnen(Bild, QRectF(0, 0, 500, 400), QFontMetricsF(QApplication::font()));
    const TKantenLage& K = L.Kanten[nummer - 1];
    const QPointF a = L.Knoten[E.Von];
    const QPointF b = L.Knoten[E.Nach];
    const QPointF Scheitel = K.Pfad.pointAtPercent(0.5);
    const QLineF Sehne(a, b);
    const qreal Seite =
        Sehne.isNull()
            ? 0
            : ((b.x() - a.x()) * (Scheitel.y() - a.y()) - (b.y() - a.y()) * (Scheitel.x() - a.x())) / Sehne.length();
    if (form == int(KantenForm::Gerade)) QVERIFY(std::abs(Seite) < 0.5);
    if (form == int(KantenForm::Bogen)) QVERIFY2(Seite * versatz > 5, qPrintable(QString::number(Seite)));
    if (form == int(KantenForm::Schlinge)) {
      QVERIFY(K.Pfad.boundingRect().width() < 3 * L.Radius);
      QVERIFY(QLineF(K.Pfad.boundingRect().center(), a).length() < 2 * L.Radius);
    }
    QVERIFY(!K.Gewicht.isEmpty());
    QVERIFY(K.Schritte.isEmpty());
  }

  void fehlendeKnoten_data() {
    QTest::addColumn<QString>("knoten");
    QTest::addColumn<QString>("kanten");
    QTest::addColumn<QStringList>("fehlende");
    QTest::addColumn<int>("gezeichnet");
    QTest::newRow("Nach fehlt") << "X"
                                << "XY,3" << QStringList{"Kante 'XY,3': Knoten Y fehlt"} << 0;
    QTest::newRow("Von fehlt") << "X\nY"
                               << "XY,1\nZX,-2" << QStringList{"Kante 'ZX,-2': Knoten Z fehlt"} << 1;
    QTest::newRow("beide fehlen") << "A"
                                  << "XY,7" << QStringList{"Kante 'XY,7': Knoten X und Y fehlen"} << 0;
    QTest::newRow("Schlinge ohne Knoten") << "A"
                                          << "ZZ,1" << QStringList{"Kante 'ZZ,1': Knoten Z fehlt"} << 0;
    QTest::newRow("wie geschrieben") << "A"
                                     << "AQ;0000000012 Rest" << QStringList{"Kante 'AQ,12': Knoten Q fehlt"} << 0;
    QTest::newRow("Umlaut und Euro") << "Ä"
                                     << "Ä€,2" << QStringList{QStringLiteral("Kante 'Ä€,2': Knoten € fehlt")} << 0;
    QTest::newRow("ohne Knotenliste") << ""
                                      << "AB,1\nBC,2"
                                      << QStringList{"Kante 'AB,1': Knoten A und B fehlen",
                                                     "Kante 'BC,2': Knoten B und C fehlen"}
                                      << 0;
  }

  void fehlendeKnoten() {
    QFETCH(QString, knoten);
    QFETCH(QString, kanten);
    QFETCH(QStringList, fehlende);
    QFETCH(int, gezeichnet);
    const TBild Bild = BildAus(Graph(knoten, kanten));
    QCOMPARE(Bild.Fehlende, fehlende);
    QCOMPARE(Bild.Kanten.size(), gezeichnet);
  }

  // --- marks, through the window's commands ---

  void schritte_data() {
    QTest::addColumn<QString>("knoten");
    QTest::addColumn<QString>("kanten");
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<QList<int>>("kantenJeSchritt");
    QTest::addColumn<QString>("start");
    const QString K = BeispielKnoten;
    const QString E = BeispielKanten;
    // Euler: every step an edge of its own, BC,6 before BC,5.
    QTest::newRow("Beispiel, Finde Eulerkreis")
        << K << E << "MI_FindeEulerkreis" << QList<int>{4, 10, 9, 3, 2, 8, 7, 6, 5, 1} << "A";
    // The traversals and round trips run along the last edge of B and C.
    QTest::newRow("Beispiel, Tiefensuche") << K << E << "MI_Tiefensuche" << QList<int>{1, 6, 8, 10, 9} << "A";
    QTest::newRow("Beispiel, Tiefensuche mit Stack")
        << K << E << "MI_Tiefensuche_mit_Stack" << QList<int>{1, 6, 8, 10, 9} << "A";
    QTest::newRow("Beispiel, Breitensuche")
        << K << E << "MI_Breitensuche_mit_Queue" << QList<int>{1, 2, 3, 4, 9} << "A";
    QTest::newRow("Beispiel, Hamilton") << K << E << "MI_Hamilton" << QList<int>{3, 9, 10, 8, 6, 1} << "A";
    QTest::newRow("Beispiel, TSP") << K << E << "MI_TSP" << QList<int>{1, 6, 8, 10, 9, 3} << "A";
    QTest::newRow("TSP über die letzte von zwei Kanten") << "A\nB\nC"
                                                         << "AB,1\nBC,2\nAB,5\nCA,3"
                                                         << "MI_TSP" << QList<int>{3, 2, 4} << "A";
    QTest::newRow("Hamilton zu zweit: hin und zurück auf einer Kante") << "A\nB"
                                                                       << "AB,1"
                                                                       << "MI_Hamilton" << QList<int>{1, 1} << "A";
    QTest::newRow("Eulerkreis mit Schleife") << "A\nB"
                                             << "AB,1\nBA,2\nAA,3"
                                             << "MI_FindeEulerkreis" << QList<int>{3, 2, 1} << "A";
    QTest::newRow("Eulerkreis ab dem ersten Knoten mit Kante") << "X\nA\nB\nC"
                                                               << "AB,1\nBC,1\nCA,1"
                                                               << "MI_FindeEulerkreis" << QList<int>{3, 2, 1} << "A";
    QTest::newRow("Breitensuche ohne nutzbare Kante") << "A\nB"
                                                      << "AB,3\nAB,0"
                                                      << "MI_Breitensuche_mit_Queue" << QList<int>{} << "";
    QTest::newRow("kein Eulerkreis: nichts markiert") << K << "AB,1\nBC,1\nCA,1\nDE,1\nEF,1\nFD,1"
                                                      << "MI_FindeEulerkreis" << QList<int>{} << "";
    QTest::newRow("keine Rundreise") << "A\nB\nC"
                                     << "AB,1\nBC,1"
                                     << "MI_TSP" << QList<int>{} << "";
    QTest::newRow("Adjazenzliste markiert nichts") << K << E << "MI_Adjanzenzliste" << QList<int>{} << "";
  }

  // The marked steps are the steps of the message, in its order.
  void schritte() {
    QFETCH(QString, knoten);
    QFETCH(QString, kanten);
    QFETCH(QString, eintrag);
    QFETCH(QList<int>, kantenJeSchritt);
    QFETCH(QString, start);
    Fenster F;
    F.Setze(knoten, kanten);
    F.Klick(eintrag.toLatin1().constData());
    QCOMPARE(F.Dialoge.Fehler, QStringList());
    QCOMPARE(F.Dialoge.Meldungen.size(), 1);
    QVERIFY(!F.Nachlauf.isActive());
    const TBild& Bild = F.Zeichnung.Bild();
    QCOMPARE(KantenJeSchritt(Bild), kantenJeSchritt);

    // Each marked edge joins the two nodes of the message's step.
    if (!kantenJeSchritt.isEmpty()) {
      const QStringList Schritte =
          F.Dialoge.Meldungen[0].split(QRegularExpression(QStringLiteral("-|, ")), Qt::SkipEmptyParts);
      QCOMPARE(Schritte.size(), kantenJeSchritt.size());
      for (const TBildKante& E : Bild.Kanten)
        for (const int s : E.Schritte) {
          const QString Enden = Bild.Knoten[E.Von].Name + Bild.Knoten[E.Nach].Name;
          QVERIFY2(Enden == Schritte[s - 1] || Enden == QString(Schritte[s - 1].back()) + Schritte[s - 1].front(),
                   qPrintable(Enden + u' ' + Schritte[s - 1]));
          // Its arrow points the way the step walks.
          QCOMPARE(E.Vorwaerts.size(), E.Schritte.size());
          const bool Vorwaerts = E.Vorwaerts[E.Schritte.indexOf(s)];
          QCOMPARE(Vorwaerts ? Enden : QString(Enden.back()) + Enden.front(), Schritte[s - 1]);
        }
    }
    // A legend tells the step numbers from the weights wherever steps are marked.
    const QList<Marke> Legende{Marke::Schrittnummer, Marke::Gewicht, Marke::Start};
    QCOMPARE(Bild.Legende, kantenJeSchritt.isEmpty() ? QList<Marke>{} : Legende);
    QStringList Starts;
    for (const TBildKnoten& K : Bild.Knoten)
      if (K.Start) Starts << K.Name;
    QCOMPARE(Starts.join(u'|'), start);
    for (const TBildKnoten& K : Bild.Knoten) QVERIFY(!K.Ungerade && K.Stueck == 0);
  }

  void existenz_data() {
    QTest::addColumn<QString>("knoten");
    QTest::addColumn<QString>("kanten");
    QTest::addColumn<QString>("ungerade");
    QTest::addColumn<QStringList>("stuecke");
    QTest::addColumn<QStringList>("erklaerung");
    const QString Zwei = QStringLiteral("Die Kanten bilden 2 getrennte Stücke");
    QTest::newRow("zwei Dreiecke und ein Anhang")
        << "A\nB\nC\nD\nE\nF\nG"
        << "AB,1\nBC,1\nCA,1\nDE,1\nEF,1\nFD,1\nCG,1"
        << "CG" << QStringList{"ABCG", "DEF"} << QStringList{"Ungerade Anzahl von Kantenenden: C, G", Zwei};
    QTest::newRow("Beispiel: ein Eulerkreis")
        << BeispielKnoten << BeispielKanten << "" << QStringList{} << QStringList{};
    QTest::newRow("Beispiel ohne BC,6: ein Stück")
        << BeispielKnoten << QString(BeispielKanten).remove(QStringLiteral("BC,6\n")) << "BC" << QStringList{}
        << QStringList{"Ungerade Anzahl von Kantenenden: B, C"};
    QTest::newRow("Knoten ohne Kante bleibt ungetönt") << "A\nB\nC\nD\nE"
                                                       << "AB,1\nBA,1\nCD,1\nDC,1"
                                                       << "" << QStringList{"AB", "CD"} << QStringList{Zwei};
    QTest::newRow("ungerade ohne Knoten: genannt, nicht gezeichnet")
        << "B\nA"
        << "AB,1\nBZ,1\nZA,1\nAY,1"
        << "A" << QStringList{} << QStringList{"Ungerade Anzahl von Kantenenden: A, Y"};
  }

  void existenz() {
    QFETCH(QString, knoten);
    QFETCH(QString, kanten);
    QFETCH(QString, ungerade);
    QFETCH(QStringList, stuecke);
    QFETCH(QStringList, erklaerung);
    Fenster F;
    F.Setze(knoten, kanten);
    F.Klick("MI_ExistenzEulerkreis");
    QCOMPARE(F.Zeichnung.Bild().Erklaerung, erklaerung);
    QCOMPARE(F.Zeichnung.Hinweise(), erklaerung + F.Zeichnung.Bild().Fehlende);
    const TBild& Bild = F.Zeichnung.Bild();
    QString Ungerade;
    QStringList Stuecke(Bild.Stuecke);
    for (const TBildKnoten& K : Bild.Knoten) {
      QVERIFY(!K.Start);
      if (K.Ungerade) Ungerade += K.Name;
      if (K.Stueck > 0) Stuecke[K.Stueck - 1] += K.Name;
    }
    QCOMPARE(Ungerade, ungerade);
    QCOMPARE(Stuecke, stuecke);
    for (const TBildKante& E : Bild.Kanten) {
      QVERIFY(E.Schritte.isEmpty());
      QCOMPARE(E.Stueck, Bild.Knoten[E.Von].Stueck);
      QCOMPARE(E.Stueck, Bild.Knoten[E.Nach].Stueck);
    }
  }

  // While the lists cannot be read the last graph stays, greyed, with the
  // list and line at fault below it; the commands still show their error.
  void unlesbar_data() {
    QTest::addColumn<QString>("knoten");
    QTest::addColumn<QString>("kanten");
    QTest::addColumn<QString>("hinweis");
    QTest::addColumn<QString>("fehler");
    QTest::newRow("Gewicht x") << "P\nQ"
                               << "PQ,4\nPQ,x"
                               << "Kantenliste, Zeile 2: »x« ist keine Zahl."
                               << "'x' is not a valid integer value.";
    QTest::newRow("nach einer Leerzeile") << "P\nQ"
                                          << "PQ,4\n\nQP,"
                                          << "Kantenliste, Zeile 3: Das Gewicht fehlt."
                                          << "'' is not a valid integer value.";
    QTest::newRow("elf Knoten") << "A\nB\nC\nD\nE\nF\nG\nH\nI\nJ\nK"
                                << "PQ,4"
                                << "Knotenliste: 11 Zeilen, ein Graph hat höchstens 10 Knoten."
                                << "Knotenliste: 11 Zeilen, ein Graph hat höchstens 10 Knoten.";
    const QString Zeichen = "Knotenliste, Zeile 2: Das Zeichen „" + Emoji + "“ (U+1F600) gibt es in Windows-1252 nicht.";
    QTest::newRow("Emoji") << "P\n" + Emoji << "PQ,4" << Zeichen << Zeichen;
  }

  void unlesbar() {
    QFETCH(QString, knoten);
    QFETCH(QString, kanten);
    QFETCH(QString, hinweis);
    QFETCH(QString, fehler);
    Fenster F;
    F.Setze(QStringLiteral("P\nQ"), QStringLiteral("PQ,4\nQR,1"));
    F.Klick("MI_TSP");
    QVERIFY(HatMarken(F.Zeichnung.Bild()));

    F.Setze(knoten, kanten);
    QVERIFY(F.Nachgelaufen());
    const TBild& Bild = F.Zeichnung.Bild();
    QVERIFY(F.Zeichnung.IstVeraltet());
    QCOMPARE(Namen(Bild), (QStringList{"P", "Q"}));
    QCOMPARE(Bild.Kanten.size(), 1);
    QVERIFY(!HatMarken(Bild));
    QCOMPARE(F.Zeichnung.Hinweise(), (QStringList{hinweis, "Kante 'QR,1': Knoten R fehlt"}));

    F.Klick("MI_Hamilton");
    QCOMPARE(F.Dialoge.Fehler, QStringList{fehler});
    QVERIFY(F.Zeichnung.IstVeraltet());
    QCOMPARE(F.Zeichnung.Hinweise().value(0), hinweis);

    F.Setze(QStringLiteral("P\nQ\nR"), QStringLiteral("PQ,4"));
    QVERIFY(F.Nachgelaufen());
    QVERIFY(!F.Zeichnung.IstVeraltet());
    QCOMPARE(Namen(F.Zeichnung.Bild()), (QStringList{"P", "Q", "R"}));
    QCOMPARE(F.Zeichnung.Hinweise(), QStringList());
  }

  // The drawing follows a pause after the last change, not each keystroke.
  void nachlauf() {
    Fenster F;
    QVERIFY(F.Nachlauf.isSingleShot());
    QCOMPARE(F.Nachlauf.interval(), 250);
    QVERIFY(!F.Nachlauf.isActive());
    QCOMPARE(Namen(F.Zeichnung.Bild()), (QStringList{"A", "B", "C", "D", "E", "F"}));

    F.Knoten.moveCursor(QTextCursor::End);
    QTest::keyClicks(&F.Knoten, QStringLiteral("G"));
    QVERIFY(F.Nachlauf.isActive());
    QCOMPARE(F.Zeichnung.Bild().Knoten.size(), 6);
    QTest::qWait(100);
    QTest::keyClick(&F.Knoten, Qt::Key_Return);
    QTest::keyClicks(&F.Knoten, QStringLiteral("H"));
    // Restarted by the last keystroke.
    QVERIFY(F.Nachlauf.isActive());
    QVERIFY(F.Nachlauf.remainingTime() > 150);
    QCOMPARE(F.Zeichnung.Bild().Knoten.size(), 6);

    QTRY_COMPARE(Namen(F.Zeichnung.Bild()), (QStringList{"A", "B", "C", "D", "E", "F", "G", "H"}));
    QVERIFY(!F.Nachlauf.isActive());
  }

  void markenBleibenOderGehen_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<bool>("bleiben");
    QTest::newRow("Kantenliste geändert") << "Kante anfügen" << false;
    QTest::newRow("Knotenliste geändert") << "Knoten anfügen" << false;
    QTest::newRow("Adjazenzmatrix") << "MI_Adjazenzmatrix" << false;
    QTest::newRow("Adjazenzliste") << "MI_Adjanzenzliste" << false;
    QTest::newRow("Öffnen einer fehlenden Datei") << "fehlende Datei öffnen" << false;
    QTest::newRow("Öffnen abgebrochen") << "MI_Oeffnen" << true;
    QTest::newRow("Speichern") << "MI_Speichern" << true;
    QTest::newRow("Zeichnung speichern") << "MI_ZeichnungSpeichern" << true;
    QTest::newRow("Zeichnung speichern scheitert") << "Zeichnung in fehlenden Ordner" << true;
  }

  // The marks stay until the lists change or another command runs; a
  // command that fails clears them.
  void markenBleibenOderGehen() {
    QFETCH(QString, aktion);
    QFETCH(bool, bleiben);
    QTemporaryDir Ordner;
    Fenster F;
    F.Klick("MI_TSP");
    const QList<int> Marken = KantenJeSchritt(F.Zeichnung.Bild());
    QCOMPARE(Marken.size(), 6);
    if (aktion == QStringLiteral("Kante anfügen")) {
      F.Kanten.appendPlainText(QStringLiteral("AF,1"));
    } else if (aktion == QStringLiteral("Knoten anfügen")) {
      F.Knoten.appendPlainText(QStringLiteral("G"));
    } else if (aktion == QStringLiteral("fehlende Datei öffnen")) {
      F.Dialoge.Antworten.push_back(Waehle(Ordner.filePath(QStringLiteral("fehlt.txt"))));
      F.Klick("MI_Oeffnen");
      QCOMPARE(F.Dialoge.Fehler, QStringList{"File not found."});
    } else if (aktion == QStringLiteral("Zeichnung in fehlenden Ordner")) {
      F.Dialoge.Antworten.push_back(Waehle(Ordner.filePath(QStringLiteral("fehlt/bild.png"))));
      F.Klick("MI_ZeichnungSpeichern");
      QCOMPARE(F.Dialoge.Fehler.size(), 1);
    } else {
      if (aktion != QStringLiteral("MI_Oeffnen"))
        F.Dialoge.Antworten.push_back(Waehle(Ordner.filePath(QStringLiteral("datei"))));
      F.Klick(aktion.toLatin1().constData());
    }
    QVERIFY(F.Nachgelaufen());
    QCOMPARE(KantenJeSchritt(F.Zeichnung.Bild()), bleiben ? Marken : QList<int>{});
    QCOMPARE(HatMarken(F.Zeichnung.Bild()), bleiben);
    QVERIFY(!F.Zeichnung.IstVeraltet());
  }

  // --- pixels ---

  void farben_data() {
    QTest::addColumn<bool>("dunkel");
    QTest::newRow("helle Farben") << false;
    QTest::newRow("dunkle Farben") << true;
  }

  // Background, discs and lines in the palette's colours; a marked path in
  // the highlight colour, its start node filled and ringed.
  void farben() {
    QFETCH(bool, dunkel);
    TZeichnung Z;
    if (dunkel) Z.setPalette(Dunkel());
    Z.resize(300, 320);
    const QPalette& P = Z.palette();
    const QList<QColor> Farben{P.color(QPalette::Base), P.color(QPalette::Window), P.color(QPalette::Text),
                               P.color(QPalette::Highlight)};
    enum { Grund, Fuellung, Text, Mark };
    const TGraph G = Graph(QStringLiteral("A\nB"), QStringLiteral("AB,1"));
    Z.Zeige(G);
    TLage L = Z.Lage();
    QImage Bild = Gemalt(Z);
    QCOMPARE(Bild.pixelColor(1, 1), Farben[Grund]);
    QCOMPARE(Naechste(Bild, InDerScheibe(L, 0), Farben), int(Fuellung));
    QCOMPARE(Naechste(Bild, InDerScheibe(L, 1), Farben), int(Fuellung));
    QCOMPARE(Naechste(Bild, L.Kanten[0].Frei, Farben), int(Text));
    QCOMPARE(Naechste(Bild, L.Kanten[0].Frei + QPointF(12, 0), Farben), int(Grund));

    Z.Markiere(G, Befehl("hamilton").Ausfuehren(G));
    L = Z.Lage();
    Bild = Gemalt(Z);
    QCOMPARE(Naechste(Bild, L.Kanten[0].Frei, Farben), int(Mark));
    QCOMPARE(Naechste(Bild, InDerScheibe(L, 0), Farben), int(Mark));
    QCOMPARE(Naechste(Bild, InDerScheibe(L, 1), Farben), int(Fuellung));
    const qreal Ring = L.Radius + 2.5 * std::max<qreal>(2, L.Radius / 7);
    QCOMPARE(Naechste(Bild, L.Knoten[0] + QPointF(Ring, 0), Farben), int(Mark));
    QCOMPARE(Naechste(Bild, L.Knoten[1] + QPointF(Ring, 0), Farben), int(Grund));
    QCOMPARE(Naechste(Bild, L.Kanten[0].Schritte.center() + QPointF(L.Kanten[0].Schritte.width() / 2 - 1, 0), Farben),
             int(Mark));
  }

  // A step's direction shows as an arrowhead at the node it reaches, in
  // the highlight colour, wider than the line; the node it leaves from has
  // none. The step's number sits in a round badge, unlike the weight.
  void pfeilUndAbzeichen() {
    TZeichnung Z;
    Z.resize(300, 320);
    const TGraph G = Graph(QStringLiteral("A\nB"), QStringLiteral("AB,1"));
    Z.Markiere(G, Befehl("tiefensuche").Ausfuehren(G));
    const TLage L = Z.Lage();
    const QImage Bild = Gemalt(Z);
    const QPalette& P = Z.palette();
    const QList<QColor> Farben{P.color(QPalette::Base), P.color(QPalette::Text), P.color(QPalette::Highlight)};
    const qreal Strich = std::max<qreal>(2, L.Radius / 7);
    const qreal Spitze = 4.5 * Strich + 4;
    // A is at the top, B below it: beside the line, a little way from each disc.
    const QPointF Seitlich(0.25 * Spitze, 0);
    const qreal Weg = L.Radius + Strich + 0.7 * Spitze;
    QCOMPARE(Naechste(Bild, L.Knoten[1] - QPointF(0, Weg) + Seitlich, Farben), 2);
    QCOMPARE(Naechste(Bild, L.Knoten[1] - QPointF(0, Weg) - Seitlich, Farben), 2);
    QCOMPARE(Naechste(Bild, L.Knoten[0] + QPointF(0, Weg) + Seitlich, Farben), 0);
    QCOMPARE(Naechste(Bild, L.Knoten[0] + QPointF(0, Weg) - Seitlich, Farben), 0);

    const QRectF Abzeichen = L.Kanten[0].Schritte;
    QCOMPARE(Naechste(Bild, Abzeichen.center() + QPointF(Abzeichen.width() / 2 - 1.5, 0), Farben), 2);
    QCOMPARE(Naechste(Bild, Abzeichen.topLeft() + QPointF(0.5, 0.5), Farben), 0);
    // The legend below the graph shows a badge too.
    int Marken = 0;
    for (int x = 0; x < Z.width(); ++x)
      for (int y = static_cast<int>(L.Knoten[1].y() + L.Radius + 3 * Strich); y < Z.height(); ++y)
        Marken += Naechste(Bild, QPointF(x + 0.5, y + 0.5), Farben) == 2 ? 1 : 0;
    QVERIFY2(Marken > 20, qPrintable(QString::number(Marken)));
  }

  // A value at an edge stands in place of the weight on the copy of the
  // edge between the nodes it names, with an arrowhead in the line's colour
  // beside it in its direction; an edge of a cut has two bars across its
  // line. The legend names both.
  void kantenwerteUndSchnitt() {
    TZeichnung Z;
    Z.resize(320, 340);
    // Two nodes A: the edge AB is drawn from each of them.
    const TGraph G = Graph(QStringLiteral("A\nA\nB"), QStringLiteral("AB,5"));
    Ergebnis E;
    E.KantenWerte = {{TSchritt{'B', 'A', 1, 3, 1}, "2 von 5", true}};
    E.Schnitt = {TSchritt{'A', 'B', 1, 2, 3}};
    Z.Markiere(G, E);
    const TBild& B = Z.Bild();
    QCOMPARE(B.Kanten.size(), 2);
    QCOMPARE(B.Kanten[0].Von, 0);
    QCOMPARE(B.Kanten[1].Von, 1);
    QCOMPARE(B.Kanten[0].Gewicht, QStringLiteral("2 von 5"));
    QCOMPARE(B.Kanten[0].Richtung, -1);
    QVERIFY(!B.Kanten[0].Geschnitten);
    QCOMPARE(B.Kanten[1].Gewicht, QStringLiteral("5"));
    QCOMPARE(B.Kanten[1].Richtung, 0);
    QVERIFY(B.Kanten[1].Geschnitten);
    QCOMPARE(B.Legende, (QList<Marke>{Marke::Richtung, Marke::Schnitt}));

    const TLage L = Z.Lage();
    const QImage Bild = Gemalt(Z);
    const QPalette& P = Z.palette();
    const QColor Fokus = FarbenAus(P, false).Fokus;
    // Grey, for the smoothed rims of lines and letters.
    const QList<QColor> Farben{P.color(QPalette::Base), P.color(QPalette::Text), Fokus,
                               Mitte(P.color(QPalette::Base), P.color(QPalette::Text))};
    // The arrowhead lies past the label towards A, the first node.
    const qreal Strich = std::max<qreal>(2, L.Radius / 7);
    const QPolygonF Spitze = Wertpfeil(L.Kanten[0].Pfad, L.Kanten[0].Gewicht, false, 2.5 * Strich + 4);
    const QPointF Innen = (Spitze[0] + Spitze[1] + Spitze[2]) / 3;
    QCOMPARE(Naechste(Bild, Innen, Farben), 1);
    QVERIFY(QLineF(Innen, L.Knoten[0]).length() < QLineF(L.Kanten[0].Gewicht.center(), L.Knoten[0]).length());
    QVERIFY(!L.Kanten[0].Gewicht.contains(Innen));
    // The bars: in the focus colour across the cut copy's line, none on the other.
    const auto Rosa = [&](const QPointF& Um) {
      int Anzahl = 0;
      for (int dx = -12; dx <= 12; ++dx)
        for (int dy = -12; dy <= 12; ++dy) Anzahl += Naechste(Bild, Um + QPointF(dx, dy), Farben) == 2 ? 1 : 0;
      return Anzahl;
    };
    QVERIFY2(Rosa(L.Kanten[1].Frei) > 10, qPrintable(QString::number(Rosa(L.Kanten[1].Frei))));
    QCOMPARE(Rosa(L.Kanten[0].Frei), 0);
  }

  // From the window: after the flow each edge carries its flow, the edges
  // of the cut are marked and the first and last node named; the table of
  // all shortest paths marks nothing and leaves the grid as it was.
  void flussUndTafelAusDemFenster() {
    Fenster F;
    const QStringList Gitter = F.Gitter();
    F.Klick("MI_Fluss");
    const TBild& B = F.Zeichnung.Bild();
    QCOMPARE(B.Knoten.front().Wert, QStringLiteral("Quelle"));
    QCOMPARE(B.Knoten.back().Wert, QStringLiteral("Senke"));
    QStringList Werte;
    QList<int> Schnitt;
    for (const TBildKante& K : B.Kanten) {
      Werte << K.Gewicht + (K.Richtung > 0 ? QStringLiteral(">") : K.Richtung < 0 ? QStringLiteral("<") : QString());
      if (K.Geschnitten) Schnitt << K.Nummer;
    }
    // BC,5 is hidden by BC,6 and keeps its weight; here every flow runs
    // from the edge's earlier node to its later one.
    QCOMPARE(Werte, (QStringList{"1 von 1>", "2 von 2>", "3 von 3>", "4 von 4>", "5", "0 von 6", "1 von 7>",
                                 "2 von 8>", "3 von 9>", "7 von 10>"}));
    QCOMPARE(Schnitt, (QList<int>{1, 2, 3, 4}));
    QVERIFY(F.Zeichnung.Hinweise().contains(
        QStringLiteral("Minimaler Schnitt {A} | {B, C, D, E, F}: die Kanten mit zwei Strichen, Kapazität zusammen 10")));

    F.Klick("MI_Floyd");
    QVERIFY(!HatMarken(F.Zeichnung.Bild()));
    for (const TBildKante& K : F.Zeichnung.Bild().Kanten) QCOMPARE(K.Richtung, 0);
    QCOMPARE(F.Zeichnung.Bild().Knoten.front().Wert, QString());
    QCOMPARE(F.Gitter(), Gitter);
    QCOMPARE(F.Dialoge.Meldungen.back(), QString::fromUtf8(Befehl("floyd").Ausfuehren(F.Form.GraphEinlesen()).Text.c_str()));
  }

  // Painted where the painter stands (a page puts the drawing below its
  // title), the legend and the lines below the graph move with the graph.
  void malenAmOrtDesMalers_data() {
    QTest::addColumn<bool>("gezoomt");
    QTest::newRow("eingepasst") << false;
    QTest::newRow("gezoomt") << true;
  }
  void malenAmOrtDesMalers() {
    QFETCH(bool, gezoomt);
    TZeichnung Z;
    Z.resize(300, 320);
    const TGraph G = BeispielGraph();
    Z.Markiere(G, Befehl("dijkstra").Ausfuehren(G));
    if (gezoomt) Z.Zoomen(1.5, QPointF(150, 100));
    QVERIFY(!Z.Hinweise().isEmpty() && !Z.Bild().Legende.isEmpty());
    const QImage Hier = Gemalt(Z);
    QImage Verschoben(300, 420, QImage::Format_ARGB32);
    Verschoben.fill(Qt::magenta);
    QPainter Maler(&Verschoben);
    Maler.translate(0, 100);
    Z.Malen(Maler, QRectF(QPointF(0, 0), Z.size()));
    Maler.end();
    // The same picture, but for the smoothing of a few edges.
    const QImage Dort = Verschoben.copy(0, 100, 300, 320);
    int Anders = 0;
    for (int y = 0; y < Hier.height(); ++y)
      for (int x = 0; x < Hier.width(); ++x) Anders += Abstand(Dort.pixelColor(x, y), Hier.pixelColor(x, y)) > 48 ? 1 : 0;
    QVERIFY2(Anders < Hier.width() * Hier.height() / 100, qPrintable(QString::number(Anders)));
    // Above it the painter's ground stays as it was.
    QCOMPARE(Verschoben.pixelColor(150, 50), QColor(Qt::magenta));
  }

  // A traversal's new start says so in words beside its node, inside the
  // drawing.
  void neuanfangInWorten() {
    Fenster F;
    F.Setze(QStringLiteral("A\nB\nC\nD"), QStringLiteral("AB,1\nCD,2"));
    F.Klick("MI_Breitensuche_mit_Queue");
    QStringList Neu;
    for (const TBildKnoten& K : F.Zeichnung.Bild().Knoten)
      if (K.Neuanfang) Neu << K.Name;
    QCOMPARE(Neu, QStringList{QStringLiteral("C")});
    F.Klick("MI_Hamilton");
    for (const TBildKnoten& K : F.Zeichnung.Bild().Knoten) QVERIFY(!K.Neuanfang);
  }

  // An edge the traversals ignore is dashed, in a grey halfway between the
  // text and the background.
  void gestrichelt() {
    TZeichnung Z;
    Z.resize(300, 320);
    Z.Zeige(Graph(QStringLiteral("A\nB"), QStringLiteral("AB,0")));
    const TLage L = Z.Lage();
    const QImage Bild = Gemalt(Z);
    const QPalette& P = Z.palette();
    const QList<QColor> Farben{P.color(QPalette::Base), P.color(QPalette::Text),
                               Mitte(P.color(QPalette::Text), P.color(QPalette::Base))};
    int Grau = 0;
    int Luecke = 0;
    const QPointF a = L.Knoten[0];
    const QPointF b = L.Knoten[1];
    for (qreal y = a.y() + L.Radius + 3; y < b.y() - L.Radius - 3; y += 1) {
      const QPointF Ort(a.x(), y);
      if (L.Kanten[0].Gewicht.adjusted(-2, -2, 2, 2).contains(Ort)) continue;
      const int i = Naechste(Bild, Ort, Farben);
      QVERIFY(i != 1);
      (i == 2 ? Grau : Luecke) += 1;
    }
    QVERIFY2(Grau > 10 && Luecke > 10, qPrintable(QStringLiteral("%1 %2").arg(Grau).arg(Luecke)));
  }

  // After "Prüfe Existenz" on two pieces: each piece in its own tint, the
  // odd nodes filled with the marks' colour.
  void existenzFarben() {
    TZeichnung Z;
    Z.resize(400, 400);
    const TGraph G =
        Graph(QStringLiteral("A\nB\nC\nD\nE\nF\nG"), QStringLiteral("AB,1\nBC,1\nCA,1\nDE,1\nEF,1\nFD,1\nCG,1"));
    Z.Markiere(G, Befehl("existenz").Ausfuehren(G));
    const TLage L = Z.Lage();
    const QImage Bild = Gemalt(Z);
    const QPalette& P = Z.palette();
    const QList<QColor> Farben{P.color(QPalette::Base),      P.color(QPalette::Window), P.color(QPalette::Text),
                               FarbenAus(P, false).Mark,    TZeichnung::Toenung(1),    TZeichnung::Toenung(2)};
    QVERIFY(Abstand(TZeichnung::Toenung(1), TZeichnung::Toenung(2)) > 100);
    const TBild& B = Z.Bild();
    // Along each edge its piece's tint, solid for the first piece, dashed
    // for the second: the pieces differ in more than colour.
    for (qsizetype e = 0; e < B.Kanten.size(); ++e) {
      int Ton = 0;
      int Luecke = 0;
      int Anders = 0;
      for (int k = 0; k <= 60; ++k) {
        const QPointF Ort = L.Kanten[e].Bahn.Punkt(0.2 + 0.6 * k / 60);
        if (L.Kanten[e].Gewicht.adjusted(-3, -3, 3, 3).contains(Ort)) continue;
        const int i = Naechste(Bild, Ort, Farben);
        (i == 3 + B.Kanten[e].Stueck ? Ton : i <= 1 ? Luecke : Anders) += 1;
      }
      const QString Was = QStringLiteral("Kante %1: %2 %3 %4").arg(e).arg(Ton).arg(Luecke).arg(Anders);
      QVERIFY2(Ton > 10 && Anders == 0, qPrintable(Was));
      QVERIFY2(B.Kanten[e].Stueck == 1 ? Luecke == 0 : Luecke > 5, qPrintable(Was));
    }
    for (qsizetype i = 0; i < B.Knoten.size(); ++i)
      QCOMPARE(Naechste(Bild, InDerScheibe(L, int(i)), Farben), B.Knoten[i].Ungerade ? 3 : 1);
  }

  // The palette of node classes: any two of its ten colours differ for
  // normal eyes and as eyes without red, green or blue cones see them
  // (the simulations of Machado, Oliveira and Fernandes, at full
  // severity, on linear RGB), and the number on each reads at WCAG's 4.5:1.
  void klassenfarben() {
    using Matrix = std::array<std::array<double, 3>, 3>;
    const QList<Matrix> Sichten{
        Matrix{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        Matrix{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}},
        Matrix{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}},
        Matrix{{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}};
    const auto Linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const auto Gesehen = [&](const QColor& F, const Matrix& M) {
      const std::array<double, 3> l{Linear(F.redF()), Linear(F.greenF()), Linear(F.blueF())};
      std::array<int, 3> Kanal{};
      for (std::size_t i = 0; i < 3; ++i) {
        const double c = std::clamp(M[i][0] * l[0] + M[i][1] * l[1] + M[i][2] * l[2], 0.0, 1.0);
        Kanal[i] =
            static_cast<int>(std::lround(255 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055)));
      }
      return QColor(Kanal[0], Kanal[1], Kanal[2]);
    };
    const auto Leuchtdichte = [&](const QColor& F) {
      return 0.2126 * Linear(F.redF()) + 0.7152 * Linear(F.greenF()) + 0.0722 * Linear(F.blueF());
    };
    for (int a = 1; a <= 10; ++a) {
      const double Hell = std::max(Leuchtdichte(Klassenfarbe(a)), Leuchtdichte(Klassenschrift(a)));
      const double Dunkel = std::min(Leuchtdichte(Klassenfarbe(a)), Leuchtdichte(Klassenschrift(a)));
      QVERIFY2((Hell + 0.05) / (Dunkel + 0.05) >= 4.5, qPrintable(QString::number(a)));
      for (int b = a + 1; b <= 10; ++b)
        for (qsizetype s = 0; s < Sichten.size(); ++s)
          QVERIFY2(Abstand(Gesehen(Klassenfarbe(a), Sichten[s]), Gesehen(Klassenfarbe(b), Sichten[s])) >= 80,
                   qPrintable(QStringLiteral("%1 %2 in Sicht %3").arg(a).arg(b).arg(s)));
    }
    QCOMPARE(Klassenfarbe(11), Klassenfarbe(1));
  }

  // What a result singles out, as the drawing shows it on a light and a
  // dark desktop: the classes fill their discs, the edge singled out is a
  // hollow double line, the node singled out is framed by a diamond, each
  // with its word in the legend.
  void auszeichnung_data() {
    QTest::addColumn<bool>("dunkel");
    QTest::newRow("hell") << false;
    QTest::newRow("dunkel") << true;
  }
  void auszeichnung() {
    QFETCH(bool, dunkel);
    TZeichnung Z;
    if (dunkel) Z.setPalette(Dunkel());
    Z.resize(400, 400);
    const TGraph G = Graph(QStringLiteral("A\nB\nC"), QStringLiteral("AB,1\nBC,1\nCA,1"));
    Ergebnis E;
    E.Auszeichnung = {{1, 2, 0}, "Seite Nr.", {1}, "Brücke", {2}, "Schnittknoten"};
    Z.Markiere(G, E);
    const TBild& B = Z.Bild();
    QCOMPARE(B.Knoten[0].Farbe, 1);
    QCOMPARE(B.Knoten[1].Farbe, 2);
    QCOMPARE(B.Knoten[2].Farbe, 0);
    QVERIFY(!B.Knoten[0].Ausgezeichnet && B.Knoten[1].Ausgezeichnet && !B.Knoten[2].Ausgezeichnet);
    QVERIFY(B.Kanten[0].Ausgezeichnet && !B.Kanten[1].Ausgezeichnet && !B.Kanten[2].Ausgezeichnet);
    QCOMPARE(B.Legende, (QList<Marke>{Marke::Farbe, Marke::AusgezeichneteKante, Marke::AusgezeichneterKnoten}));
    QStringList Worte;
    for (const Marke M : B.Legende) Worte << Markenname(M, B.Namen);
    QCOMPARE(Worte, (QStringList{"Seite Nr.", "Brücke", "Schnittknoten"}));

    const TLage L = Z.Lage();
    const QImage Bild = Gemalt(Z);
    const QPalette& P = Z.palette();
    const QList<QColor> Scheiben{P.color(QPalette::Base), P.color(QPalette::Window), P.color(QPalette::Text),
                                 Klassenfarbe(1), Klassenfarbe(2)};
    QCOMPARE(Naechste(Bild, InDerScheibe(L, 0), Scheiben), 3);
    QCOMPARE(Naechste(Bild, InDerScheibe(L, 1), Scheiben), 4);
    QCOMPARE(Naechste(Bild, InDerScheibe(L, 2), Scheiben), 1);
    // The marks' colour may be a class's too (sky blue on a dark ground):
    // the lines and the diamond are told by their form.
    const QList<QColor> Farben{P.color(QPalette::Base), P.color(QPalette::Window), P.color(QPalette::Text),
                               FarbenAus(P, false).Mark};
    // Across the double line: the ground in its middle, the mark's colour
    // on both sides; across a plain edge, the line in its middle.
    const qreal Strich = std::max<qreal>(2, L.Radius / 7);
    const auto Quer = [&](int Kante) {
      const QLineF Linie(L.Kanten[Kante].Pfad.pointAtPercent(0), L.Kanten[Kante].Pfad.pointAtPercent(1));
      const QPointF n = QPointF(-Linie.dy(), Linie.dx()) / Linie.length();
      const QPointF Ort = L.Kanten[Kante].Frei;
      return QList<int>{Naechste(Bild, Ort, Farben), Naechste(Bild, Ort + n * 1.4 * Strich, Farben),
                        Naechste(Bild, Ort - n * 1.4 * Strich, Farben)};
    };
    QCOMPARE(Quer(0), (QList<int>{0, 3, 3}));
    QCOMPARE(Quer(1).front(), 2);
    // The diamond's side, up and right of the disc, beside B; none beside A.
    const auto Raute = [&](int Knoten) {
      const qreal Seite = (L.Radius + 1.2 * Strich) * std::sqrt(2.0) / 2;
      return Naechste(Bild, L.Knoten[Knoten] + QPointF(Seite, -Seite), Farben);
    };
    QCOMPARE(Raute(1), 3);
    QCOMPARE(Raute(0), 0);
  }

  // The lessons' marks through the menu: what each singles out, and the
  // lines below the graph, which a screen reader reads as the drawing's
  // description.
  void lektionen_data() {
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<QList<int>>("farben");
    QTest::addColumn<QList<int>>("kanten");
    QTest::addColumn<QString>("zeile");
    // A-B-C-A with the tail C-D: the bridge CD (edge 4), the cut node C.
    QTest::newRow("Brücken") << "MI_Bruecken" << QList<int>{0, 0, 0, 0} << QList<int>{4}
                             << "Neben jedem Knoten: Nummer/low der Tiefensuche";
    QTest::newRow("Zweiteilig") << "MI_Zweiteilig" << QList<int>{1, 2, 2, 0} << QList<int>{}
                                << "Ungerader Kreis A-B-C-A: B und C liegen beide auf Seite 2";
    QTest::newRow("Färbung") << "MI_Knotenfaerbung" << QList<int>{1, 2, 3, 1} << QList<int>{}
                             << "In jedem Knoten seine Farbe: die gierige Färbung, 3 Farben, so wenige wie möglich";
  }
  void lektionen() {
    QFETCH(QString, eintrag);
    QFETCH(QList<int>, farben);
    QFETCH(QList<int>, kanten);
    QFETCH(QString, zeile);
    Fenster F;
    F.Setze(QStringLiteral("A\nB\nC\nD"), QStringLiteral("AB,1\nBC,1\nCA,1\nCD,1"));
    F.Klick(eintrag.toLatin1().constData());
    const TBild& B = F.Zeichnung.Bild();
    QList<int> Farben;
    for (const TBildKnoten& K : B.Knoten) Farben << K.Farbe;
    QCOMPARE(Farben, farben);
    QList<int> Ausgezeichnet;
    for (const TBildKante& K : B.Kanten)
      if (K.Ausgezeichnet) Ausgezeichnet << K.Nummer;
    QCOMPARE(Ausgezeichnet, kanten);
    QVERIFY2(B.Erklaerung.contains(zeile), qPrintable(B.Erklaerung.join(u'|')));
    QVERIFY(F.Zeichnung.accessibleDescription().split(u'\n').contains(zeile));
  }

  // Greyed while the lists cannot be read: lines no longer in the text colour.
  void veraltetGrau() {
    TZeichnung Z;
    Z.resize(300, 320);
    Z.Zeige(Graph(QStringLiteral("A\nB"), QStringLiteral("AB,1")));
    Z.ZeigeFehler(QStringLiteral("Kantenliste, Zeile 2: 'x' is not a valid integer value"));
    const TLage L = Z.Lage();
    const QImage Bild = Gemalt(Z);
    const QPalette& P = Z.palette();
    const QList<QColor> Farben{P.color(QPalette::Base), P.color(QPalette::Text),
                               Mitte(P.color(QPalette::Text), P.color(QPalette::Base))};
    QCOMPARE(Naechste(Bild, L.Kanten[0].Frei, Farben), 2);
    QCOMPARE(Naechste(Bild, InDerScheibe(L, 0), Farben), 0);
    // The reason takes room below the graph.
    QVERIFY(L.Knoten[1].y() + L.Radius < Z.height() - QFontMetricsF(Z.font()).height());
  }

  // A hundred edges without nodes leave the graph most of the room.
  void vieleHinweise() {
    TZeichnung Z;
    Z.resize(300, 300);
    QString Kanten;
    for (int i = 0; i < MaxKanten; ++i) Kanten += QStringLiteral("XY,%1\n").arg(i);
    Z.Zeige(Graph(QStringLiteral("A"), Kanten));
    QCOMPARE(Z.Hinweise().size(), MaxKanten);
    const TLage L = Z.Lage();
    QVERIFY2(L.Knoten[0].y() > 0.28 * Z.height(), qPrintable(QString::number(L.Knoten[0].y())));
    QVERIFY(L.Knoten[0].y() - L.Radius > 0);
  }

  // The legend and the lines stand in a column of their own, beside the
  // graph when the drawing is wide (as on a page), below it when narrow;
  // the graph's nodes keep their places whatever the column says.
  void spalteNebenDemGraphen_data() {
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<bool>("daneben");
    QTest::newRow("Fenster") << QSize(430, 345) << true;
    QTest::newRow("Seite") << QSize(700, 434) << true;
    QTest::newRow("schmal und hoch") << QSize(300, 520) << false;
  }
  void spalteNebenDemGraphen() {
    QFETCH(QSize, groesse);
    QFETCH(bool, daneben);
    const TGraph G = Graph(QStringLiteral("A\nB\nC\nD\nE\nF"),
                           QStringLiteral("AB,1\nAC,2\nAD,3\nAE,4\nBC,5\nBC,6\nBE,7\nCE,8\nDF,9\nEF,10\nAX,3"));
    TZeichnung Z;
    Z.resize(groesse);
    Z.Zeige(G);
    const QList<QPointF> Ohne = Z.Lage().Knoten;
    Z.Markiere(G, Befehl("tsp").Ausfuehren(G));
    Z.Vermerke(QStringLiteral("Länge 37"));
    QVERIFY(!Z.Bild().Legende.isEmpty());
    QCOMPARE(Z.Lage().Knoten, Ohne);
    const QRectF Raum = Z.Graphraum();
    const QRectF Spalte = Z.Spalte();
    QCOMPARE(Spalte.left() >= Raum.right(), daneben);
    QCOMPARE(Spalte.top() >= Raum.bottom(), !daneben);
    QVERIFY(QRectF(Z.rect()).contains(Raum));
    QVERIFY(QRectF(Z.rect()).contains(Spalte));
    const QList<QRectF> Teile = Z.LegendenOrte() + Z.HinweisOrte();
    QCOMPARE(Teile.size(), Z.Bild().Legende.size() + Z.Hinweise().size());
    for (const QRectF& T : Teile) {
      QVERIFY(Spalte.adjusted(-0.5, -0.5, 0.5, 0.5).contains(T));
      QVERIFY(!T.intersects(Raum));
    }
    const TLage L = Z.Lage();
    for (const QPointF& K : L.Knoten)
      QVERIFY(Raum.contains(QRectF(K - QPointF(L.Radius, L.Radius), QSizeF(2 * L.Radius, 2 * L.Radius))));
  }

  // A tree's edges carry their order in the badges but no arrows; walks,
  // searches and shortest paths keep their arrows. Painted, a tree edge is
  // the plain line of a step, without a head at either end.
  void baumOhnePfeile_data() {
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<bool>("pfeile");
    QTest::newRow("Kruskal") << "kruskal" << false;
    QTest::newRow("Prim") << "prim" << false;
    QTest::newRow("Tiefensuche") << "tiefensuche" << true;
    QTest::newRow("Dijkstra") << "dijkstra" << true;
    QTest::newRow("Eulerkreis") << "eulerkreis" << true;
  }
  void baumOhnePfeile() {
    QFETCH(QString, befehl);
    QFETCH(bool, pfeile);
    const TGraph G = Graph(QStringLiteral("A\nB\nC\nD"), QStringLiteral("AB,1\nBC,2\nCD,3\nDA,4"));
    TZeichnung Z;
    Z.resize(400, 400);
    Z.Markiere(G, Befehl(befehl.toStdString()).Ausfuehren(G));
    qsizetype Schritte = 0;
    qsizetype Richtungen = 0;
    for (const TBildKante& K : Z.Bild().Kanten) {
      Schritte += K.Schritte.size();
      Richtungen += K.Vorwaerts.size();
    }
    QVERIFY(Schritte >= 3);
    QCOMPARE(Richtungen, pfeile ? Schritte : 0);
    // At each end of a step's line, just outside the disc: a head, or none.
    const TLage L = Z.Lage();
    const QImage Bild = Gemalt(Z);
    const QColor Mark = FarbenAus(Z.palette(), false).Mark;
    const qreal Strich = std::max<qreal>(2, L.Radius / 7);
    int Koepfe = 0;
    for (qsizetype e = 0; e < Z.Bild().Kanten.size(); ++e) {
      if (Z.Bild().Kanten[e].Schritte.isEmpty()) continue;
      const TBahn& B = L.Kanten[e].Bahn;
      const qreal Laenge = QLineF(B.Punkt(0), B.Punkt(1)).length();
      for (const qreal t : {0.0, 1.0}) {
        const QPointF Ende = B.Punkt(t);
        const QPointF Innen = B.Punkt(0.5);
        const QPointF Richtung = (Innen - Ende) / QLineF(Ende, Innen).length();
        const QPointF Quer(-Richtung.y(), Richtung.x());
        // Beside the line where a head is wider than the line.
        const qreal Spitze = 4.5 * Strich + 4;
        const QPointF Ort = Ende + Richtung * (L.Radius + Strich + 0.7 * Spitze) + Quer * (0.25 * Spitze);
        if (Laenge > 4 * L.Radius && !L.Kanten[e].Schritte.contains(Ort) &&
            Abstand(Bild.pixelColor(Ort.toPoint()), Mark) < 80)
          ++Koepfe;
      }
    }
    QCOMPARE(Koepfe > 0, pfeile);
  }

  // The drawing's colours follow the palette, light, dark or of high
  // contrast, and keep text at 4.5 : 1 and lines at 3 : 1 to the ground.
  void kontrast_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("hell") << QPalette(QColor(0xEF, 0xEF, 0xEF));
    QTest::newRow("dunkel") << Dunkel();
    QPalette Schwarz;
    Schwarz.setColor(QPalette::Base, Qt::black);
    Schwarz.setColor(QPalette::Window, Qt::black);
    Schwarz.setColor(QPalette::Text, Qt::white);
    Schwarz.setColor(QPalette::Highlight, QColor(0x1A, 0xEB, 0xFF));
    QTest::newRow("hoher Kontrast, schwarz") << Schwarz;
    QPalette Weiss;
    Weiss.setColor(QPalette::Base, Qt::white);
    Weiss.setColor(QPalette::Window, Qt::white);
    Weiss.setColor(QPalette::Text, Qt::black);
    Weiss.setColor(QPalette::Highlight, QColor(0x37, 0x00, 0x6E));
    QTest::newRow("hoher Kontrast, weiß") << Weiss;
    QPalette Blass;
    Blass.setColor(QPalette::Base, QColor(0xFA, 0xFA, 0xF0));
    Blass.setColor(QPalette::Text, QColor(0x80, 0x80, 0x80));
    Blass.setColor(QPalette::Highlight, QColor(0xFF, 0xFF, 0x80));
    QTest::newRow("blasser Text, gelbe Hervorhebung") << Blass;
  }
  void kontrast() {
    QFETCH(QPalette, palette);
    const TFarben F = FarbenAus(palette, false);
    QCOMPARE(F.Grund, palette.color(QPalette::Base));
    const auto Mindestens = [&](const QColor& a, const QColor& b, qreal k, const char* Was) {
      QVERIFY2(Kontrast(a, b) >= k - 1e-9, qPrintable(QStringLiteral("%1: %2").arg(Was).arg(Kontrast(a, b))));
    };
    Mindestens(F.Mark, F.Grund, 4.5, "Mark");
    Mindestens(F.MarkText, F.Mark, 4.5, "Text auf Mark");
    Mindestens(F.Grau, F.Grund, 4.5, "Grau");
    Mindestens(F.Linie, F.Blass, 4.5, "Name auf markiertem Knoten");
    Mindestens(F.Fokus, F.Grund, 3, "Fokus");
    Mindestens(F.Auswahl, F.Grund, 3, "Auswahl");
    for (int s = 1; s <= 6; ++s) Mindestens(StueckFarbe(s, F.Grund), F.Grund, 3, "Stück");
    // Grey is not the text: an ignored edge looks other than a plain one.
    QVERIFY(F.Grau != F.Linie);
    // Painted with that palette, the ground is the palette's.
    TZeichnung Z;
    Z.setPalette(palette);
    Z.resize(300, 300);
    Z.Zeige(Graph(QStringLiteral("A\nB"), QStringLiteral("AB,1")));
    QCOMPARE(Gemalt(Z).pixelColor(3, 3), F.Grund);
  }

  // Six pieces: each its own dashes, and neighbouring hues far apart.
  void stueckeVerschieden() {
    QList<QVector<qreal>> Striche;
    for (int s = 1; s <= 6; ++s) {
      QVERIFY(!Striche.contains(StueckStriche(s)));
      Striche << StueckStriche(s);
      for (int t = 1; t < s; ++t)
        QVERIFY2(Abstand(StueckFarbe(s, Qt::white), StueckFarbe(t, Qt::white)) > 60,
                 qPrintable(QStringLiteral("%1 %2").arg(s).arg(t)));
    }
    QVERIFY(StueckStriche(1).isEmpty());
  }

  // Places put by hand: a line that would run through a third node bends
  // around it, and the weights of two crossing lines stand apart from the
  // crossing, each clearly on its own line.
  void umwegUndKreuzung() {
    TZeichnung Z;
    Z.resize(430, 345);
    Z.Zeige(Graph(QStringLiteral("A\nB\nC\nD\nE"), QStringLiteral("AC,7\nDE,8\nAB,1")));
    TKnotenorte Orte;
    Orte.Setzen({QStringLiteral("A"), 0}, QPointF(-0.9, 0));
    Orte.Setzen({QStringLiteral("B"), 0}, QPointF(0, 0.02));
    Orte.Setzen({QStringLiteral("C"), 0}, QPointF(0.9, 0));
    Orte.Setzen({QStringLiteral("D"), 0}, QPointF(-0.4, -0.8));
    Orte.Setzen({QStringLiteral("E"), 0}, QPointF(0.4, 0.8));
    Z.OrteZeigen(Orte);
    const TLage L = Z.Lage();
    // AC passes B at a distance; AB, which ends at B, runs straight.
    qreal Naechste = 1e9;
    for (int i = 0; i <= 200; ++i)
      Naechste = std::min(Naechste, QLineF(L.Kanten[0].Bahn.Punkt(i / 200.0), L.Knoten[1]).length());
    QVERIFY2(Naechste > L.Radius + 2, qPrintable(QString::number(Naechste)));
    QCOMPARE(L.Kanten[2].Pfad.elementCount(), 2);
    // DE crosses AC: neither weight sits on the crossing.
    QPointF Kreuzung;
    bool Gefunden = false;
    for (int i = 1; i <= 200 && !Gefunden; ++i)
      for (int j = 1; j <= 200 && !Gefunden; ++j) {
        const QLineF a(L.Kanten[0].Bahn.Punkt((i - 1) / 200.0), L.Kanten[0].Bahn.Punkt(i / 200.0));
        const QLineF b(L.Kanten[1].Bahn.Punkt((j - 1) / 200.0), L.Kanten[1].Bahn.Punkt(j / 200.0));
        Gefunden = a.intersects(b, &Kreuzung) == QLineF::BoundedIntersection;
      }
    QVERIFY(Gefunden);
    for (const int e : {0, 1}) {
      const QRectF& W = L.Kanten[e].Gewicht;
      QVERIFY2(QLineF(W.center(), Kreuzung).length() > std::hypot(W.width(), W.height()),
               qPrintable(QString::number(e)));
    }
  }

  // An empty drawing says how to begin, on the screen and to a screen
  // reader; with a node the hint is gone.
  void leerhinweis() {
    TZeichnung Z;
    Z.resize(430, 345);
    Z.Zeige(Graph(QString(), QString()));
    QVERIFY(TZeichnung::Leerhinweis.startsWith(QStringLiteral("Klicke in die Zeichnung")));
    QAccessibleInterface* Zugang = QAccessible::queryAccessibleInterface(&Z);
    QCOMPARE(Zugang->text(QAccessible::Description), TZeichnung::Leerhinweis);
    QCOMPARE(Zugang->childCount(), 0);
    // Painted: grey text in the middle of the graph's part.
    const QImage Bild = Gemalt(Z);
    const QRectF Raum = Z.Graphraum();
    int Schrift = 0;
    for (int x = int(Raum.left()) + 10; x < int(Raum.right()) - 10; ++x)
      for (int y = int(Raum.center().y()) - 30; y < int(Raum.center().y()) + 30; ++y)
        Schrift += Abstand(Bild.pixelColor(x, y), Z.palette().color(QPalette::Base)) > 100 ? 1 : 0;
    QVERIFY2(Schrift > 100, qPrintable(QString::number(Schrift)));
    Z.Zeige(Graph(QStringLiteral("A"), QString()));
    QVERIFY(!Zugang->text(QAccessible::Description).contains(TZeichnung::Leerhinweis));
    QCOMPARE(Zugang->childCount(), 1);
    QCOMPARE(Zugang->child(0)->text(QAccessible::Name), QStringLiteral("Knoten A"));
  }

  void k10Beschriftung_data() {
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<bool>("rundreise");
    QTest::newRow("Fenstergröße") << QSize(430, 345) << false;
    QTest::newRow("Fenstergröße mit Rundreise") << QSize(430, 345) << true;
    QTest::newRow("flach") << QSize(600, 330) << false;
    QTest::newRow("groß mit Rundreise") << QSize(900, 700) << true;
  }

  // Ten nodes all joined: no label box overlaps another or a node's disc,
  // and each weight sits on its own edge.
  void k10Beschriftung() {
    QFETCH(QSize, groesse);
    QFETCH(bool, rundreise);
    QString Knoten;
    QString Kanten;
    int Gewicht = 1;
    for (int i = 0; i < 10; ++i) {
      Knoten += QChar(u'A' + i) + QStringLiteral("\n");
      for (int j = i + 1; j < 10; ++j)
        Kanten += QStringLiteral("%1%2,%3\n").arg(QChar(u'A' + i)).arg(QChar(u'A' + j)).arg(Gewicht++ * 37 % 100);
    }
    const TGraph G = Graph(Knoten, Kanten);
    TZeichnung Z;
    Z.resize(groesse);
    if (rundreise)
      Z.Markiere(G, Befehl("tsp").Ausfuehren(G));
    else
      Z.Zeige(G);
    const TLage L = Z.Lage();
    QCOMPARE(L.Kanten.size(), 45);
    QList<QRectF> Kaesten;
    for (qsizetype e = 0; e < L.Kanten.size(); ++e) {
      Kaesten << L.Kanten[e].Gewicht;
      if (!L.Kanten[e].Schritte.isEmpty()) Kaesten << L.Kanten[e].Schritte;
      QPainterPathStroker Stift;
      Stift.setWidth(2);
      QVERIFY2(Stift.createStroke(L.Kanten[e].Pfad).contains(L.Kanten[e].Gewicht.center()), qPrintable(QString::number(e)));
    }
    QCOMPARE(Kaesten.size(), rundreise ? 55 : 45);
    for (qsizetype a = 0; a < Kaesten.size(); ++a) {
      QVERIFY(QRectF(Z.rect()).contains(Kaesten[a]));
      for (qsizetype b = a + 1; b < Kaesten.size(); ++b)
        QVERIFY2(!Kaesten[a].intersects(Kaesten[b]), qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
      for (const QPointF& K : L.Knoten) {
        const QPointF Naechster(std::clamp(K.x(), Kaesten[a].left(), Kaesten[a].right()),
                                std::clamp(K.y(), Kaesten[a].top(), Kaesten[a].bottom()));
        QVERIFY2(QLineF(K, Naechster).length() >= L.Radius, qPrintable(QString::number(a)));
      }
    }
  }

  void langeZeileBricht_data() {
    QTest::addColumn<QString>("grund");
    QTest::newRow("Zahl, zu groß") << "Kantenliste, Zeile 1: '9999999999' is not a valid integer value";
    QTest::newRow("ein Wort breiter als die Zeichnung")
        << "Kantenliste, Zeile 7: '" + QString(60, u'9') + "' is not a valid integer value";
  }

  // A line below the graph wider than the drawing wraps, inside a word when
  // it must: all of its ink is painted, none falls beyond the right margin.
  void langeZeileBricht() {
    QFETCH(QString, grund);
    TZeichnung Z;
    Z.resize(200, 300);
    Z.Zeige(Graph(QStringLiteral("A\nB"), QStringLiteral("AB,1")));
    Z.ZeigeFehler(grund);
    const QList<QRectF> Orte = Z.HinweisOrte();
    QCOMPARE(Orte.size(), 1);
    QVERIFY(QRectF(Z.rect()).contains(Orte[0]));
    QFont Fett = Z.font();
    Fett.setBold(true);
    QVERIFY(Orte[0].height() >= 2 * QFontMetricsF(Fett).height());

    const auto Tinte = [](const QImage& Bild, const QRectF& In) {
      int Punkte = 0;
      for (int y = std::max(0, int(In.top())); y < std::min(Bild.height(), int(std::ceil(In.bottom()))); ++y)
        for (int x = std::max(0, int(In.left())); x < std::min(Bild.width(), int(std::ceil(In.right()))); ++x)
          Punkte += qGray(Bild.pixel(x, y)) < 128 ? 1 : 0;
      return Punkte;
    };
    QImage Bild(Z.size(), QImage::Format_RGB32);
    {
      QPalette P = Z.palette();
      P.setColor(QPalette::Base, Qt::white);
      P.setColor(QPalette::Text, Qt::black);
      Z.setPalette(P);
      QPainter Maler(&Bild);
      Z.Malen(Maler, QRectF(Bild.rect()));
    }
    QImage Allein(4000, 40, QImage::Format_RGB32);
    Allein.fill(Qt::white);
    {
      QPainter Maler(&Allein);
      Maler.setFont(Fett);
      Maler.setPen(Qt::black);
      Maler.setRenderHint(QPainter::Antialiasing);
      Maler.drawText(QPointF(2, 30), grund);
    }
    const int Ganz = Tinte(Allein, Allein.rect());
    const int Gemalt = Tinte(Bild, Orte[0].adjusted(0, 0, 0, 2));
    QVERIFY2(std::abs(Gemalt - Ganz) <= Ganz / 20, qPrintable(QStringLiteral("%1 %2").arg(Gemalt).arg(Ganz)));
    QCOMPARE(Tinte(Bild, QRectF(Z.width() - 5, 0, 5, Z.height())), 0);
  }

  // --- the window ---

  void zeichnungFuelltDenRest() {
    Fenster F;
    F.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&F.Form));
    QTest::qWait(20);
    QWidget& Mitte = *F.Form.centralWidget();
    QCOMPARE(F.Zeichnung.geometry(), QRect(490, 16, Mitte.width() - 490 - 16, Mitte.height() - 32));
    QVERIFY(F.Zeichnung.width() >= 400);
    const QRect Gitter = F.Matrix.geometry();
    const QRect Kanten = F.Kanten.geometry();
    F.Form.resize(F.Form.size() + QSize(300, 200));
    QTRY_COMPARE(F.Zeichnung.geometry(), QRect(490, 16, Mitte.width() - 490 - 16, Mitte.height() - 32));
    QCOMPARE(F.Zeichnung.width(), Mitte.width() - 506);
    QCOMPARE(F.Matrix.geometry(), Gitter);
    QCOMPARE(F.Kanten.geometry(), Kanten);
    // It cannot be made so small that a control is cut off.
    F.Form.resize(100, 100);
    QTRY_VERIFY(Mitte.rect().contains(Gitter));
    QVERIFY(F.Zeichnung.width() >= F.Zeichnung.minimumSizeHint().width());
  }

  void zeichnungsDialog() {
    Fenster F;
    F.Dialoge.Antworten.push_back(Abbrechen());
    F.Klick("MI_ZeichnungSpeichern");
    QCOMPARE(F.Dialoge.Geoeffnet.size(), 1);
    const QFileDialog& D = *F.Dialoge.Geoeffnet[0];
    QCOMPARE(D.parent(), &F.Form);
    QCOMPARE(D.acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(D.nameFilters(), (QStringList{PngFilter, SvgFilter}));
    QCOMPARE(F.Dialoge.VorschlagFilter, QStringList{PngFilter});
    QCOMPARE(D.defaultSuffix(), QStringLiteral("png"));
    QVERIFY(!D.testOption(QFileDialog::DontConfirmOverwrite));

    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QStringLiteral("bild.svg"));
    F.Dialoge.Antworten.push_back(Waehle(Datei));
    F.Klick("MI_ZeichnungSpeichern");
    F.Dialoge.Antworten.push_back(Abbrechen());
    F.Klick("MI_ZeichnungSpeichern");
    QCOMPARE(F.Dialoge.Geoeffnet[2], &D);
    QCOMPARE(F.Dialoge.Vorschlaege[2], Datei);
    F.Dialoge.Antworten.push_back(Abbrechen());
    F.Klick("MI_Speichern");
    QVERIFY(F.Dialoge.Geoeffnet[3] != &D);
    QCOMPARE(F.Dialoge.Fehler, QStringList());
  }

  void zeichnungSpeichern_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("svg");
    QTest::newRow("PNG") << "bild.png"
                         << ""
                         << "bild.png" << false;
    QTest::newRow("SVG nach der Endung") << "bild.svg"
                                         << ""
                                         << "bild.svg" << true;
    QTest::newRow("Endung in Großbuchstaben") << "BILD.SVG"
                                              << ""
                                              << "BILD.SVG" << true;
    QTest::newRow("ohne Endung: PNG") << "bild"
                                      << ""
                                      << "bild.png" << false;
    QTest::newRow("SVG nach dem Filter") << "bild" << SvgFilter << "bild.svg" << true;
    QTest::newRow("die Endung geht dem Filter vor") << "bild.png" << SvgFilter << "bild.png" << false;
    QTest::newRow("fremde Endung: nach dem Filter") << "bild.v2" << SvgFilter << "bild.v2" << true;
  }

  void zeichnungSpeichern() {
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, datei);
    QFETCH(bool, svg);
    QTemporaryDir Ordner;
    Fenster F;
    F.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&F.Form));
    F.Klick("MI_TSP");
    F.Dialoge.Antworten.push_back(filter.isEmpty() ? Waehle(Ordner.filePath(name))
                                                   : WaehleMitFilter(Ordner.filePath(name), filter));
    F.Klick("MI_ZeichnungSpeichern");
    QCOMPARE(F.Dialoge.Fehler, QStringList());
    QCOMPARE(QDir(Ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{datei});
    QFile Datei(Ordner.filePath(datei));
    QVERIFY(Datei.open(QIODevice::ReadOnly));
    const QByteArray Inhalt = Datei.readAll();
    if (svg) {
      QXmlStreamReader Xml(Inhalt);
      QVERIFY(Xml.readNextStartElement());
      QCOMPARE(Xml.name().toString(), QStringLiteral("svg"));
      while (!Xml.atEnd()) Xml.readNext();
      QVERIFY2(!Xml.hasError(), qPrintable(Xml.errorString()));
    } else {
      QImage Bild;
      QVERIFY(Bild.loadFromData(Inhalt, "PNG"));
      QCOMPARE(Bild.deviceIndependentSize().toSize(), F.Zeichnung.size());
      // What the window shows, marks included.
      const TLage L = F.Zeichnung.Lage();
      const qreal Dichte = F.Zeichnung.devicePixelRatioF();
      const QPalette& P = F.Zeichnung.palette();
      QCOMPARE(Bild.pixelColor(1, 1), P.color(QPalette::Base));
      QCOMPARE(Naechste(Bild, InDerScheibe(L, 0) * Dichte,
                        {P.color(QPalette::Base), P.color(QPalette::Window), P.color(QPalette::Highlight)}),
               2);
    }
  }

  void zeichnungSpeichernScheitert() {
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QStringLiteral("fehlt/bild.png"));
    Fenster F;
    F.Dialoge.Antworten.push_back(Waehle(Datei));
    F.Klick("MI_ZeichnungSpeichern");
    QCOMPARE(F.Dialoge.Fehler.size(), 1);
    const QString Meldung = F.Dialoge.Fehler[0];
    QVERIFY2(Meldung.startsWith(QStringLiteral("Die Zeichnung lässt sich nicht als »") +
                                QDir::toNativeSeparators(Datei) + QStringLiteral("« speichern")),
             qPrintable(Meldung));
    QVERIFY(Meldung.endsWith(u'.'));
    QVERIFY(!QFile::exists(Datei));
    QCOMPARE(QDir(Ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

    F.Dialoge.Antworten.push_back(Abbrechen());
    F.Klick("MI_ZeichnungSpeichern");
    QCOMPARE(F.Dialoge.Fehler.size(), 1);
    QCOMPARE(QDir(Ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
  }
};

QTEST_MAIN(ZeichnungTest)
#include "zeichnung_test.moc"
