#include "ui/zeichnung/lage.h"

#include <QLineF>
#include <QMap>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "ui/zeichnung/beschriftung.h"

namespace graphen {

namespace {

[[nodiscard]] QPointF Gedreht(const QPointF& v, qreal Winkel) {
  const qreal c = std::cos(Winkel);
  const qreal s = std::sin(Winkel);
  return {v.x() * c - v.y() * s, v.x() * s + v.y() * c};
}

/// Where the labels of a line may go, the middle first.
constexpr std::array<qreal, 7> LinienOrte{0.5, 0.38, 0.62, 0.28, 0.72, 0.2, 0.8};
/// Where a line shows its own colour, clear of the labels near its middle.
constexpr std::array<qreal, 12> FreieOrte{0.3, 0.7, 0.25, 0.75, 0.35, 0.65, 0.2, 0.8, 0.4, 0.6, 0.15, 0.85};
/// A loop is a circle of radius rs = SchlingenAnteil * r whose centre lies
/// r + 0.6 rs out from its node; its label sits on its far side.
constexpr qreal SchlingenAnteil = 0.8;
/// Neighbouring arcs lie this many line heights apart at their middle.
constexpr qreal BogenAbstand = 1.6;

}  // namespace

TKnotenplaetze KnotenPlaetze(const TBild& Bild, const QRectF& Flaeche, const QFontMetricsF& Masse) {
  TKnotenplaetze P;
  const qreal Zeile = Masse.height();
  qreal Grund = Zeile * 0.8;
  // A class's number stands in the disc after the name, at three quarters
  // of its size.
  for (const TBildKnoten& K : Bild.Knoten)
    Grund = std::max(Grund, (Masse.horizontalAdvance(K.Name) +
                             (K.Farbe > 0 ? 0.75 * Masse.horizontalAdvance(QString::number(K.Farbe)) + 1 : 0)) /
                                    2 +
                                3);
  const qreal Kurz = std::min(Flaeche.width(), Flaeche.height());
  P.Radius = std::clamp(Kurz / 20, Grund, Grund * 1.5);

  // The margin leaves room for the loops and arcs that bulge out of the circle.
  const qreal rs = SchlingenAnteil * P.Radius;
  qreal Ausbuchtung = 0;
  for (const TBildKante& E : Bild.Kanten)
    Ausbuchtung = std::max(Ausbuchtung, E.Form == KantenForm::Schlinge ? 1.6 * rs
                                        : E.Form == KantenForm::Bogen  ? std::abs(E.Versatz) * BogenAbstand * Zeile
                                                                       : 0);
  // A node's value (a length) sits beside its disc, away from the middle.
  const bool MitWerten =
      std::any_of(Bild.Knoten.begin(), Bild.Knoten.end(), [](const TBildKnoten& K) { return !K.Wert.isEmpty(); });
  const qreal Rand = P.Radius + 0.6 * Zeile + std::max(std::min(Ausbuchtung, 3 * Zeile), MitWerten ? 1.4 * Zeile : 0);
  const qreal Kreis = std::max<qreal>(0, Kurz / 2 - Rand);
  P.Mitte = Flaeche.center();
  P.Kreis = Kreis;
  for (const TBildKnoten& K : Bild.Knoten) P.Orte << P.Mitte + Kreis * K.Ort;
  return P;
}

QList<TVerlauf> Verlaeufe(const TBild& Bild, const TKnotenplaetze& Plaetze, qreal Zeile) {
  const qreal r = Plaetze.Radius;
  const qreal rs = SchlingenAnteil * r;
  const qreal Abstand = BogenAbstand * Zeile;
  QMap<std::pair<int, int>, double> Aeusserster;  // the largest |Versatz| between two nodes
  for (const TBildKante& E : Bild.Kanten) {
    double& V = Aeusserster[{E.Von, E.Nach}];
    V = std::max(V, std::abs(E.Versatz));
  }

  QList<TVerlauf> Alle;
  for (const TBildKante& E : Bild.Kanten) {
    TVerlauf V;
    const QPointF a = Plaetze.Orte[E.Von];
    const QPointF b = Plaetze.Orte[E.Nach];
    if (E.Form == KantenForm::Schlinge) {
      QPointF Aussen = a - Plaetze.Mitte;
      const qreal Laenge = std::hypot(Aussen.x(), Aussen.y());
      Aussen = Laenge > 0.5 ? Aussen / Laenge : QPointF(0, -1);
      const QPointF Richtung = Gedreht(Aussen, qDegreesToRadians(70.0 * E.Versatz));
      const QPointF Zentrum = a + Richtung * (r + 0.6 * rs);
      V.Pfad.addEllipse(Zentrum, rs, rs);
      V.Bahn = TBahn(V.Pfad);
      for (const qreal Grad : {0.0, 60.0, -60.0, 110.0, -110.0})
        V.Beschriftung << Zentrum + Gedreht(Richtung, qDegreesToRadians(Grad)) * rs;
      for (const qreal Grad : {90.0, -90.0, 30.0, -30.0, 150.0, -150.0})
        V.Frei << Zentrum + Gedreht(Richtung, qDegreesToRadians(Grad)) * rs;
    } else {
      V.Pfad.moveTo(a);
      const qreal Laenge = QLineF(a, b).length();
      if (E.Form == KantenForm::Bogen && Laenge > 0) {
        // A quadratic curve runs half as far out as its control point.
        const QPointF Normale = QPointF(-(b - a).y(), (b - a).x()) / Laenge;
        const double Aussen = Aeusserster.value({E.Von, E.Nach});
        const qreal Weite = std::min(Abstand, 0.4 * Laenge / Aussen);
        V.Pfad.quadTo((a + b) / 2 + Normale * (2 * E.Versatz * Weite), b);
      } else {
        V.Pfad.lineTo(b);
      }
      V.Bahn = TBahn(V.Pfad);
      for (const qreal t : LinienOrte) V.Beschriftung << V.Bahn.Punkt(t);
      for (const qreal t : FreieOrte) V.Frei << V.Bahn.Punkt(t);
    }
    Alle << V;
  }
  return Alle;
}

TLage LageBerechnen(const TBild& Bild, const QRectF& Flaeche, const QFontMetricsF& Masse) {
  const TKnotenplaetze Plaetze = KnotenPlaetze(Bild, Flaeche, Masse);
  const QList<TVerlauf> Linien = Verlaeufe(Bild, Plaetze, Masse.height());
  TLage Lage;
  Lage.Radius = Plaetze.Radius;
  Lage.Mitte = Plaetze.Mitte;
  Lage.Kreis = Plaetze.Kreis;
  Lage.Knoten = Plaetze.Orte;
  for (const TVerlauf& V : Linien) Lage.Kanten << TKantenLage{V.Pfad, V.Bahn, {}, {}, {}};
  Beschriften(Bild, Linien, Flaeche, Masse, Lage);
  return Lage;
}

}  // namespace graphen
