// A line measured once answers every point and direction along it exactly
// as the painter path does, bit for bit: the labels land where they always
// landed.
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTest>
#include <bit>
#include <cmath>

#include "ui/zeichnung/bahn.h"
#include "ui/zeichnung/lage.h"

using namespace graphen;

namespace {

// Compares the bits, so 0.0 and -0.0 count as different, where == would let them pass. Two NaN are
// equal whatever their bits are, as a NaN stands for no number on either side.
[[nodiscard]] bool Gleich(qreal a, qreal b) {
  return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b) || (std::isnan(a) && std::isnan(b));
}

/// The shares a drawing asks for: even steps of several widths, the places
/// of the labels, both ends, and a few uneven ones.
[[nodiscard]] QList<qreal> Anteile() {
  QList<qreal> T{0.0, 1.0, 0.5, 0.38, 0.62, 0.28, 0.72, 0.2, 0.8, 0.02, 0.98, 1e-9, 1 - 1e-9};
  // Gives n + 1 shares for each n, together 8 + 84 + 201 + 402 = 695. The last step divides n by
  // itself and is exactly 1, so both ends come up again in each round.
  for (const int n : {7, 83, 200, 401})
    for (int i = 0; i <= n; ++i) T << static_cast<qreal>(i) / n;
  return T;
}

/// Ten nodes, edges between neighbours, three parallel ones and two loops,
/// placed as the drawing places them.
[[nodiscard]] QList<QPainterPath> WieGezeichnet() {
  // The nodes stand on the unit circle, node 0 at the top at (0, -1). The angle 0.628 is about a
  // tenth of a full turn, so the ten spread evenly.
  TBild Bild;
  for (int i = 0; i < 10; ++i) {
    TBildKnoten K;
    K.Name = QString(QChar(u'A' + i));
    K.Ort = QPointF(std::sin(i * 0.628), -std::cos(i * 0.628));
    Bild.Knoten << K;
  }
  const auto Kante = [&Bild](int a, int b, KantenForm Form, double Versatz) {
    TBildKante E;
    E.Von = a;
    E.Nach = b;
    E.Form = Form;
    E.Versatz = Versatz;
    Bild.Kanten << E;
  };
  for (int i = 0; i + 1 < 10; ++i) Kante(i, i + 1, KantenForm::Gerade, 0);
  // Of the three lines from node 2 to node 7, the one with shift 0 is straight and the outer two
  // bend, one with shift -1 and one with shift 1.
  for (const double v : {-1.0, 0.0, 1.0}) Kante(2, 7, v == 0 ? KantenForm::Gerade : KantenForm::Bogen, v);
  for (const double v : {-0.5, 0.5}) Kante(4, 4, KantenForm::Schlinge, v);
  // Font metrics need a running GUI application, which is why this test cannot do with a guiless
  // main.
  const QFontMetricsF Masse(QGuiApplication::font());
  const TKnotenplaetze Plaetze = KnotenPlaetze(Bild, QRectF(3.25, 7.5, 431.5, 317.75), Masse);
  QList<QPainterPath> Pfade;
  for (const TVerlauf& V : Verlaeufe(Bild, Plaetze, Masse.height())) Pfade << V.Pfad;
  return Pfade;
}

}  // namespace

class BahnTest : public QObject {
  Q_OBJECT

 private slots:
  void wiePainterPath_data() {
    QTest::addColumn<QList<QPainterPath>>("pfade");
    QPainterPath Gerade(QPointF(12.37, 80.5));
    Gerade.lineTo(301.9, 17.25);
    QPainterPath Bogen(QPointF(215.5, 40.125));
    Bogen.quadTo(QPointF(250.3, 160.7), QPointF(215.5, 290.875));
    QPainterPath Schlinge;
    Schlinge.addEllipse(QPointF(117.3, 64.9), 13.6, 13.6);
    QPainterPath Gemischt(QPointF(0, 0));
    Gemischt.lineTo(40, 3);
    Gemischt.cubicTo(QPointF(60, 90), QPointF(90, -20), QPointF(120, 30));
    Gemischt.lineTo(121, 200);
    QPainterPath ZweiTeile(QPointF(5, 5));
    ZweiTeile.lineTo(50, 9);
    ZweiTeile.moveTo(80, 80);
    ZweiTeile.cubicTo(QPointF(90, 10), QPointF(120, 150), QPointF(160, 70));
    QPainterPath OhneLaenge(QPointF(33.5, 44.5));
    OhneLaenge.lineTo(33.5, 44.5);
    QPainterPath EinPunkt(QPointF(7, 8));
    QList<QPainterPath> Zufaellig;
    // A fixed seed gives the same numbers in each run, so the path index in a failure message
    // leads back to the same path.
    QRandomGenerator Zufall(21);
    for (int i = 0; i < 60; ++i) {
      const auto Zahl = [&Zufall] { return Zufall.bounded(400.0); };
      QPainterPath P(QPointF(Zahl(), Zahl()));
      // The remainder of i picks the kind, which makes twenty lines, twenty quadratic curves and
      // twenty ellipses. The 1 added to each radius keeps an ellipse from shrinking to nothing.
      if (i % 3 == 0)
        P.lineTo(Zahl(), Zahl());
      else if (i % 3 == 1)
        P.quadTo(QPointF(Zahl(), Zahl()), QPointF(Zahl(), Zahl()));
      else
        P.addEllipse(QPointF(Zahl(), Zahl()), 1 + Zufall.bounded(30.0), 1 + Zufall.bounded(30.0));
      Zufaellig << P;
    }
    QTest::newRow("gerade") << QList<QPainterPath>{Gerade};
    QTest::newRow("Bogen") << QList<QPainterPath>{Bogen};
    QTest::newRow("Schlinge") << QList<QPainterPath>{Schlinge};
    QTest::newRow("gerade, Kurve, gerade") << QList<QPainterPath>{Gemischt};
    QTest::newRow("zwei Teile") << QList<QPainterPath>{ZweiTeile};
    QTest::newRow("Länge null") << QList<QPainterPath>{OhneLaenge};
    QTest::newRow("ein Punkt") << QList<QPainterPath>{EinPunkt};
    QTest::newRow("leer") << QList<QPainterPath>{QPainterPath()};
    QTest::newRow("wie gezeichnet") << WieGezeichnet();
    QTest::newRow("zufällig") << Zufaellig;
  }

  // Every point, direction and the length, bit for bit.
  void wiePainterPath() {
    QFETCH(QList<QPainterPath>, pfade);
    const QList<qreal> T = Anteile();
    for (qsizetype p = 0; p < pfade.size(); ++p) {
      const QPainterPath& Pfad = pfade[p];
      // One object answers all shares of a path, so an answer that depended on an earlier question
      // would show here too.
      const TBahn Bahn(Pfad);
      QVERIFY2(Gleich(Bahn.Laenge(), Pfad.length()), qPrintable(QStringLiteral("Pfad %1").arg(p)));
      for (const qreal t : T) {
        const QPointF Soll = Pfad.pointAtPercent(t);
        const QPointF Ist = Bahn.Punkt(t);
        // Seventeen significant digits are enough to get the very same double back from the
        // message.
        const QString Wo = QStringLiteral("Pfad %1, t = %2").arg(p).arg(t, 0, 'g', 17);
        QVERIFY2(Gleich(Ist.x(), Soll.x()) && Gleich(Ist.y(), Soll.y()), qPrintable(Wo));
        // Qt calls a path empty even when it holds a single starting point, so for such paths only
        // length and points are compared.
        if (!Pfad.isEmpty()) QVERIFY2(Gleich(Bahn.Winkel(t), Pfad.angleAtPercent(t)), qPrintable(Wo));
      }
    }
  }
};

QTEST_MAIN(BahnTest)
#include "bahn_test.moc"
