#include "ui/zeichnung/lage.h"

#include <QLineF>
#include <QMap>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "ui/zeichnung/beschriftung.h"
#include "ui/zeichnung/raster.h"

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

TKnotenplaetze KnotenPlaetze(const TBild& Bild, const QRectF& Flaeche, const QFontMetricsF& Masse,
                             const QRectF& Raum) {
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

  // The margin leaves room for the loops and arcs of the graph that bulge
  // out of the circle. It depends on the graph alone, not on its marks: a
  // node's value stays inside the room by moving along its disc.
  const qreal rs = SchlingenAnteil * P.Radius;
  qreal Ausbuchtung = 0;
  for (const TBildKante& E : Bild.Kanten)
    Ausbuchtung = std::max(Ausbuchtung, E.Form == KantenForm::Schlinge ? 1.6 * rs
                                        : E.Form == KantenForm::Bogen  ? std::abs(E.Versatz) * BogenAbstand * Zeile
                                                                       : 0);
  const qreal Rand = P.Radius + 0.6 * Zeile + std::min(Ausbuchtung, 3 * Zeile);
  P.Kreis = std::max<qreal>(0, Kurz / 2 - Rand);
  P.Mitte = Flaeche.center();
  const QRectF Umher = Raum.isEmpty() ? Flaeche : Raum;
  const qreal Ueberstand = 0.7 * P.Radius;
  P.Platzbar = Umher.adjusted(Ueberstand, Ueberstand, -Ueberstand, -Ueberstand);
  if (P.Platzbar.isEmpty()) P.Platzbar = QRectF(Umher.center(), QSizeF(0, 0));

  // Nodes put by hand beyond the room: the view moves and shrinks until the
  // circle and all of them are in it; the nodes keep their places.
  QRectF Alle(-1, -1, 2, 2);
  for (const TBildKnoten& K : Bild.Knoten) Alle |= QRectF(K.Ort, QSizeF(0, 0));
  const QRectF Gezeigt(P.Mitte + P.Kreis * Alle.topLeft(), P.Mitte + P.Kreis * Alle.bottomRight());
  const QRectF& Innen = P.Platzbar;
  const bool Drin = Gezeigt.left() >= Innen.left() - 1e-6 && Gezeigt.right() <= Innen.right() + 1e-6 &&
                    Gezeigt.top() >= Innen.top() - 1e-6 && Gezeigt.bottom() <= Innen.bottom() + 1e-6;
  if (!Drin && Alle.width() > 0 && Alle.height() > 0) {
    P.Kreis = std::max<qreal>(0, std::min({P.Kreis, Innen.width() / Alle.width(), Innen.height() / Alle.height()}));
    P.Mitte = Innen.center() - P.Kreis * Alle.center();
  }
  for (const TBildKnoten& K : Bild.Knoten) P.Orte << P.Mitte + P.Kreis * K.Ort;
  return P;
}

namespace {

/// How far the middle of the line from a to b must bend (the offset of a
/// quadratic curve's control point along the line's normal) so that it
/// passes at least Frei from the centre of every other node; 0 when the
/// straight line does. Of the two sides the one that needs less.
[[nodiscard]] qreal Umweg(QPointF a, QPointF b, const QList<QPointF>& Knoten, qreal Frei) {
  const QPointF d = b - a;
  const qreal Laenge = std::hypot(d.x(), d.y());
  if (Laenge < 1) return 0;
  const QPointF Richtung = d / Laenge;
  const QPointF Normale(-Richtung.y(), Richtung.x());
  // For each side: the bend every node in the way asks for.
  qreal Noetig[2] = {0, 0};
  bool ImWeg = false;
  for (const QPointF& c : Knoten) {
    if (NaeherAls(c, a, 0.5) || NaeherAls(c, b, 0.5)) continue;
    const QPointF v = c - a;
    const qreal t = (v.x() * Richtung.x() + v.y() * Richtung.y()) / Laenge;
    const qreal Seite = v.x() * Normale.x() + v.y() * Normale.y();
    if (t <= 0.04 || t >= 0.96 || std::abs(Seite) >= Frei) continue;
    ImWeg = true;
    // A quadratic curve with its control point k out from the middle runs
    // 2 t (1 - t) k out from the line at share t.
    const qreal Anteil = 2 * t * (1 - t);
    for (const int s : {0, 1}) {
      const bool Weg = (s == 0) == (Seite < 0);  // bending away from c
      Noetig[s] = std::max(Noetig[s], (Weg ? Frei - std::abs(Seite) : Frei + std::abs(Seite)) / Anteil);
    }
  }
  if (!ImWeg) return 0;
  const qreal Hoechstens = 0.9 * Laenge;
  // Of the two sides, the one whose curve stays clear of all nodes and
  // bends least.
  const auto Klar = [&](qreal k) {
    for (int i = 1; i < 24; ++i) {
      const qreal t = i / 24.0;
      const QPointF p = a + t * d + 2 * t * (1 - t) * k * Normale;
      for (const QPointF& c : Knoten)
        if (!NaeherAls(c, a, 0.5) && !NaeherAls(c, b, 0.5) && NaeherAls(c, p, Frei * 0.98)) return false;
    }
    return true;
  };
  const qreal Plus = std::min(Noetig[0], Hoechstens);
  const qreal Minus = -std::min(Noetig[1], Hoechstens);
  const bool PlusFrei = Klar(Plus);
  const bool MinusFrei = Klar(Minus);
  if (PlusFrei != MinusFrei) return PlusFrei ? Plus : Minus;
  return std::abs(Plus) <= std::abs(Minus) ? Plus : Minus;
}

}  // namespace

QList<TVerlauf> Verlaeufe(const TBild& Bild, const TKnotenplaetze& Plaetze, qreal Zeile) {
  const qreal r = Plaetze.Radius;
  const qreal rs = SchlingenAnteil * r;
  const qreal Abstand = BogenAbstand * Zeile;
  QMap<std::pair<int, int>, double> Aeusserster;  // the largest |Versatz| between two nodes
  for (const TBildKante& E : Bild.Kanten) {
    double& V = Aeusserster[{E.Von, E.Nach}];
    V = std::max(V, std::abs(E.Versatz));
  }

  // The bend of the lines between each two nodes around the nodes in their way.
  QMap<std::pair<int, int>, qreal> Umwege;
  for (const TBildKante& E : Bild.Kanten) {
    if (E.Von == E.Nach || Umwege.contains({E.Von, E.Nach})) continue;
    const qreal Aussen = E.Form == KantenForm::Bogen ? Aeusserster.value({E.Von, E.Nach}) : 0;
    const qreal Laenge = QLineF(Plaetze.Orte[E.Von], Plaetze.Orte[E.Nach]).length();
    const qreal Breite = Aussen > 0 ? Aussen * std::min(Abstand, 0.4 * Laenge / Aussen) : 0;
    Umwege.insert({E.Von, E.Nach}, Umweg(Plaetze.Orte[E.Von], Plaetze.Orte[E.Nach], Plaetze.Orte, r + 4 + Breite));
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
      const qreal Bogen = Umwege.value({E.Von, E.Nach});
      if ((E.Form == KantenForm::Bogen || Bogen != 0) && Laenge > 0) {
        // A quadratic curve runs half as far out as its control point.
        const QPointF Normale = QPointF(-(b - a).y(), (b - a).x()) / Laenge;
        const double Aussen = Aeusserster.value({E.Von, E.Nach});
        const qreal Weite = Aussen > 0 ? std::min(Abstand, 0.4 * Laenge / Aussen) : 0;
        V.Pfad.quadTo((a + b) / 2 + Normale * (Bogen + 2 * E.Versatz * Weite), b);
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

TLage LageBerechnen(const TBild& Bild, const QRectF& Flaeche, const QFontMetricsF& Masse, const QRectF& Raum) {
  const TKnotenplaetze Plaetze = KnotenPlaetze(Bild, Flaeche, Masse, Raum);
  const QList<TVerlauf> Linien = Verlaeufe(Bild, Plaetze, Masse.height());
  TLage Lage;
  Lage.Radius = Plaetze.Radius;
  Lage.Mitte = Plaetze.Mitte;
  Lage.Kreis = Plaetze.Kreis;
  Lage.Platzbar = Plaetze.Platzbar;
  Lage.Knoten = Plaetze.Orte;
  for (const TVerlauf& V : Linien) Lage.Kanten << TKantenLage{V.Pfad, V.Bahn, {}, {}, {}};
  Beschriften(Bild, Linien, Flaeche, Masse, Lage);
  return Lage;
}

}  // namespace graphen
