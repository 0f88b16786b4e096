// The drawing keeps where its nodes, lines and labels land from one paint
// to the next; after every change it paints what a drawing made afresh in
// the new state paints, pixel for pixel, and reports the same places.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <bit>

#include "graph/graph.h"
#include "ui/dokument/knotenorte.h"
#include "ui/spieler/spieler.h"
#include "ui/zeichnung/zeichnung.h"
#include "verfahren/katalog.h"

using namespace graphen;

namespace {

/// Six nodes all joined, two of the pairs twice and a loop: straight
/// lines, arcs, a loop and labels that have to give way to each other.
TGraph Graph(int Verschiebung = 0) {
  TGraph G;
  G.AnzahlKnoten = 6;
  for (int i = 1; i <= 6; ++i) G.Knoten[i] = static_cast<char>('A' + i - 1);
  const auto Kante = [&G](char a, char b, int Gewicht) { G.Kanten[++G.AnzahlKanten] = TKante{a, b, Gewicht}; };
  for (int i = 0; i < 6; ++i)
    for (int j = i + 1; j < 6; ++j)
      Kante(static_cast<char>('A' + i), static_cast<char>('A' + j), 1 + (i * 5 + j * 3 + Verschiebung) % 40);
  Kante('A', 'B', 7);
  Kante('C', 'D', 12);
  Kante('E', 'E', 3);
  return G;
}

/// What the drawing shows on the screen.
QImage Geschaut(TZeichnung& Z) { return Z.grab().toImage(); }

/// The places of Z's drawing with node 3 put by hand at (0.1, -0.2).
TKnotenorte Verschoben(const TZeichnung& Z) {
  TKnotenorte Orte;
  Orte.Setzen(TKnotenorte::Schluessel(Z.Bild(), 2), QPointF(0.1, -0.2));
  return Orte;
}

/// The places the drawing reports, to the last bit.
QList<quint64> Orte(const TZeichnung& Z) {
  const TLage L = Z.Lage();
  QList<quint64> Bits;
  const auto Zahl = [&Bits](qreal x) { Bits << std::bit_cast<quint64>(x); };
  const auto Kasten = [&](const QRectF& R) {
    Zahl(R.x());
    Zahl(R.y());
    Zahl(R.width());
    Zahl(R.height());
  };
  Zahl(L.Radius);
  for (const QPointF& K : L.Knoten) {
    Zahl(K.x());
    Zahl(K.y());
  }
  for (const TKantenLage& K : L.Kanten) {
    Kasten(K.Gewicht);
    Kasten(K.Schritte);
    Zahl(K.Frei.x());
    Zahl(K.Frei.y());
  }
  return Bits;
}

/// The changes a drawing goes through while it is open.
enum class Aenderung {
  Graph,
  Marken,
  MarkenWeg,
  Spielerschritt,
  Groesse,
  Schrift,
  Unlesbar,
  Vermerk,
  Hinweis,
  KnotenVerschoben,
  Kreis,
  Zoom,
  Auswahl,
};

}  // namespace

class AktuellTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void folgt_data() {
    QTest::addColumn<Aenderung>("aenderung");
    QTest::newRow("anderer Graph") << Aenderung::Graph;
    QTest::newRow("Marken eines Befehls") << Aenderung::Marken;
    QTest::newRow("Marken gehen") << Aenderung::MarkenWeg;
    QTest::newRow("Schritt des Spielers") << Aenderung::Spielerschritt;
    QTest::newRow("Größe") << Aenderung::Groesse;
    QTest::newRow("Schrift") << Aenderung::Schrift;
    QTest::newRow("Listen unlesbar") << Aenderung::Unlesbar;
    QTest::newRow("Vermerk") << Aenderung::Vermerk;
    QTest::newRow("abgelehnte Bearbeitung") << Aenderung::Hinweis;
    QTest::newRow("Knoten verschoben") << Aenderung::KnotenVerschoben;
    QTest::newRow("wieder im Kreis") << Aenderung::Kreis;
    QTest::newRow("Zoom") << Aenderung::Zoom;
    QTest::newRow("Auswahl") << Aenderung::Auswahl;
  }

  // A drawing that has painted once, then changes, paints and reports what
  // a drawing that only ever knew the new state paints and reports.
  void folgt() {
    QFETCH(Aenderung, aenderung);
    const TGraph G = Graph();
    const Ergebnis Rundreise = Befehl("tsp").Ausfuehren(G);
    QFont Gross = QApplication::font();
    Gross.setPointSizeF(Gross.pointSizeF() * 1.5);

    TZeichnung Z;
    Z.resize(430, 330);
    TSpieler Spieler(Z);
    Z.Markiere(G, Rundreise);
    // Back on the circle is a change from a node put by hand.
    if (aenderung == Aenderung::Kreis) Z.OrteZeigen(Verschoben(Z));
    const QImage Anfang = Geschaut(Z);
    const QList<quint64> AnfangsOrte = Orte(Z);

    // The new state, once reached by the change and once set up afresh.
    TZeichnung Neu;
    Neu.resize(430, 330);
    TSpieler NeuSpieler(Neu);
    const auto Beide = [&](const auto& Tu) {
      Tu(Z, Spieler);
      Tu(Neu, NeuSpieler);
    };
    Neu.Markiere(G, Rundreise);
    switch (aenderung) {
      case Aenderung::Graph:
        Beide([&](TZeichnung& D, TSpieler&) { D.Zeige(Graph(11)); });
        break;
      case Aenderung::Marken:
        Beide([&](TZeichnung& D, TSpieler&) { D.Markiere(G, Befehl("tiefensuche").Ausfuehren(G)); });
        break;
      case Aenderung::MarkenWeg:
        Beide([&](TZeichnung& D, TSpieler&) { D.Zeige(G); });
        break;
      case Aenderung::Spielerschritt:
        // The player shows step 5, then step 9, of the same run: the
        // second drawing goes straight to step 9.
        Spieler.Lade(Befehl("tsp"), G);
        Spieler.Gehe(5);
        (void)Geschaut(Z);
        Spieler.Gehe(9);
        NeuSpieler.Lade(Befehl("tsp"), G);
        NeuSpieler.Gehe(9);
        break;
      case Aenderung::Groesse:
        Beide([](TZeichnung& D, TSpieler&) { D.resize(371, 402); });
        break;
      case Aenderung::Schrift:
        Beide([&](TZeichnung& D, TSpieler&) { D.setFont(Gross); });
        break;
      case Aenderung::Unlesbar:
        Beide([](TZeichnung& D, TSpieler&) {
          D.ZeigeFehler(QStringLiteral("Kantenliste, Zeile 3: 'x' is not a valid integer value"));
        });
        break;
      case Aenderung::Vermerk:
        Beide([](TZeichnung& D, TSpieler&) {
          D.Vermerke(QStringLiteral("I/O error 28: Auf dem Gerät ist kein Speicherplatz mehr verfügbar"));
        });
        break;
      case Aenderung::Hinweis:
        Beide([](TZeichnung& D, TSpieler&) { D.ZeigeHinweis(QStringLiteral("Die Kantenliste ist voll.")); });
        break;
      case Aenderung::KnotenVerschoben:
        Beide([](TZeichnung& D, TSpieler&) { D.OrteZeigen(Verschoben(D)); });
        break;
      case Aenderung::Kreis:
        Beide([](TZeichnung& D, TSpieler&) { D.OrteZeigen(TKnotenorte{}); });
        break;
      case Aenderung::Zoom:
        Beide([](TZeichnung& D, TSpieler&) { D.Zoomen(1.7, QPointF(120, 90)); });
        break;
      case Aenderung::Auswahl:
        Beide([](TZeichnung& D, TSpieler&) { D.Waehle({TAuswahl::Kante, 4}); });
        break;
    }
    const QImage Nachher = Geschaut(Z);
    QCOMPARE(Orte(Z), Orte(Neu));
    QVERIFY(Nachher == Geschaut(Neu));
    // The change shows: the picture is not the one before.
    QVERIFY(Nachher != Anfang);
    // Lines in the column beside the graph leave every place as it was.
    const bool Ortsfest = aenderung == Aenderung::Zoom || aenderung == Aenderung::Auswahl ||
                          aenderung == Aenderung::Vermerk || aenderung == Aenderung::Hinweis;
    QCOMPARE(Orte(Z) == AnfangsOrte, Ortsfest);
  }

  // Painting again without a change paints the same picture, also into an
  // image and as SVG for a file.
  void ohneAenderungGleich() {
    TZeichnung Z;
    Z.resize(430, 330);
    Z.Markiere(Graph(), Befehl("tsp").Ausfuehren(Graph()));
    const QImage Erstes = Geschaut(Z);
    QImage Bild(Z.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter Maler(&Bild);
    Z.Malen(Maler, QRectF(QPointF(0, 0), Z.size()));
    Maler.end();
    QVERIFY(Geschaut(Z) == Erstes);
    QVERIFY(Bild.convertToFormat(Erstes.format()) == Erstes);
  }
};

QTEST_MAIN(AktuellTest)
#include "aktuell_test.moc"
