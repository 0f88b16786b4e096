// The overlap tests the label placement runs most often answer as QRectF
// does, bit for bit, and the index names every box that overlaps a box.
#include <QLineF>
#include <QRandomGenerator>
#include <QTest>
#include <bit>
#include <cmath>
#include <limits>

#include "ui/zeichnung/raster.h"

using namespace graphen;

namespace {

[[nodiscard]] qreal Flaecheninhalt(const QRectF& R) { return R.isValid() ? R.width() * R.height() : 0; }

/// Edges from a few values, so that boxes often touch, share an edge, are
/// empty or reach the other way; now and then not a finite number.
[[nodiscard]] QRectF Zufallskasten(QRandomGenerator& Zufall, bool Unendlich) {
  static const qreal Werte[] = {0, 1, 2.5, 3, 7.75, 10, 10.000000000000002, -4, 0.1 + 0.2, 1e-300};
  const auto Wert = [&] {
    if (Unendlich && Zufall.bounded(12) == 0)
      return Zufall.bounded(2) == 0 ? std::numeric_limits<qreal>::quiet_NaN() : std::numeric_limits<qreal>::infinity();
    return Zufall.bounded(3) == 0 ? Zufall.bounded(20.0) - 5 : Werte[Zufall.bounded(10)];
  };
  return {Wert(), Wert(), Wert(), Wert()};
}

}  // namespace

class RasterTest : public QObject {
  Q_OBJECT

 private slots:
  void wieQRectF_data() {
    QTest::addColumn<bool>("unendlich");
    QTest::newRow("endlich") << false;
    QTest::newRow("auch nicht endlich") << true;
  }

  void wieQRectF() {
    QFETCH(bool, unendlich);
    QRandomGenerator Zufall(7);
    for (int i = 0; i < 50000; ++i) {
      const QRectF a = Zufallskasten(Zufall, unendlich);
      const QRectF b = Zufallskasten(Zufall, unendlich);
      const QString Fall = QStringLiteral("%1 %2 %3 %4 / %5 %6 %7 %8")
                               .arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height())
                               .arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height());
      QVERIFY2(Ueberlappen(TKasten(a), TKasten(b)) == a.intersects(b), qPrintable(Fall));
      const qreal Soll = Flaecheninhalt(a & b);
      const qreal Ist = Schnittflaeche(TKasten(a), TKasten(b));
      QVERIFY2(std::bit_cast<quint64>(Ist) == std::bit_cast<quint64>(Soll) || (std::isnan(Ist) && std::isnan(Soll)),
               qPrintable(Fall));
    }
  }

  // Nearer than a distance: as the painter's line length says, also right
  // at the limit, for distances that are whole, halves or anything.
  void naeherAls() {
    QRandomGenerator Zufall(5);
    for (int i = 0; i < 100000; ++i) {
      const QPointF a(Zufall.bounded(200.0) - 100, Zufall.bounded(200.0) - 100);
      const qreal Winkel = Zufall.bounded(6.3);
      const qreal Abstand = i % 3 == 0 ? std::round(Zufall.bounded(30.0)) : Zufall.bounded(30.0) - 1;
      const qreal Weite = Abstand * (1 + (Zufall.bounded(2.0) - 1) * (i % 2 == 0 ? 1e-15 : 1e-3));
      const QPointF b = i % 5 == 0 ? a + QPointF(Abstand, 0) : a + Weite * QPointF(std::cos(Winkel), std::sin(Winkel));
      QVERIFY2(NaeherAls(a, b, Abstand) == (QLineF(a, b).length() < Abstand),
               qPrintable(QStringLiteral("%1 %2 %3 %4 %5").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y()).arg(Abstand)));
    }
  }

  void ueberlappende_data() {
    QTest::addColumn<QRectF>("gebiet");
    QTest::addColumn<qreal>("zeile");
    QTest::newRow("Zeilen flacher als die Kästen") << QRectF(0, 0, 400, 300) << 4.0;
    QTest::newRow("Zeilen höher als die Kästen") << QRectF(0, 0, 400, 300) << 64.0;
    QTest::newRow("Kästen weit draußen") << QRectF(150, 100, 50, 40) << 8.0;
    QTest::newRow("eine Zeile") << QRectF(0, 0, 1, 1) << 16.0;
  }

  // Every box that overlaps the question is named once, with the area
  // Schnittflaeche() gives; a box taken out is no longer named; an answer
  // that says "enough" ends the naming.
  void ueberlappende() {
    QFETCH(QRectF, gebiet);
    QFETCH(qreal, zeile);
    QRandomGenerator Zufall(11);
    constexpr int Anzahl = 300;
    const auto Kasten = [&Zufall] {
      if (Zufall.bounded(40) == 0) return QRectF(std::numeric_limits<qreal>::quiet_NaN(), 5, 10, 10);
      if (Zufall.bounded(40) == 0) return QRectF(Zufall.bounded(400.0), Zufall.bounded(300.0), 0, 10);
      return QRectF(Zufall.bounded(500.0) - 50, Zufall.bounded(400.0) - 50, Zufall.bounded(40.0), Zufall.bounded(30.0));
    };
    TZeilenraster Raster(gebiet, zeile, Anzahl);
    QList<QRectF> Kaesten;
    QList<bool> Drin;
    for (int i = 0; i < Anzahl; ++i) {
      Kaesten << Kasten();
      Drin << true;
      Raster.Hinein(i, TKasten(Kaesten.back()));
    }
    for (int i = 0; i < Anzahl; i += 3) {
      Raster.Heraus(i, TKasten(Kaesten[i]));
      Drin[i] = false;
    }
    for (int q = 0; q < 1000; ++q) {
      const QRectF Frage = Kasten();
      QList<int> Genannt(Anzahl, 0);
      Raster.Ueberdeckungen(TKasten(Frage), [&](int i, qreal Flaeche) {
        ++Genannt[i];
        const qreal Soll = Schnittflaeche(TKasten(Frage), TKasten(Kaesten[i]));
        return std::bit_cast<quint64>(Flaeche) == std::bit_cast<quint64>(Soll);
      });
      for (int i = 0; i < Anzahl; ++i)
        QVERIFY2(Genannt[i] == (Drin[i] && Frage.intersects(Kaesten[i]) ? 1 : 0),
                 qPrintable(QStringLiteral("Frage %1, Kasten %2").arg(q).arg(i)));
      int Bisher = 0;
      Raster.Ueberlappende(TKasten(Frage), [&](int /*i*/, const TKasten& /*K*/) { return ++Bisher < 2; });
      QVERIFY(Bisher <= 2);
    }
  }
};

QTEST_APPLESS_MAIN(RasterTest)
#include "raster_test.moc"
