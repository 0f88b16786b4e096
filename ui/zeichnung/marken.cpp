#include "ui/zeichnung/marken.h"

#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/zeichnung/raster.h"

namespace graphen {

namespace {

[[nodiscard]] QColor Gemischt(const QColor& a, const QColor& b, qreal Anteil) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * Anteil),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * Anteil),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * Anteil));
}

[[nodiscard]] QPointF Einheit(const QPointF& v) {
  const qreal Laenge = std::hypot(v.x(), v.y());
  return Laenge > 1e-9 ? v / Laenge : QPointF(1, 0);
}

/// Room between two entries of the legend, and between a sample and its name.
constexpr qreal EintragsAbstand = 14;
constexpr qreal NamensAbstand = 4;

/// The width of a sample of a mark, at line height h.
[[nodiscard]] qreal Musterbreite(qreal h) { return 1.8 * h; }

void MusterMalen(QPainter& Maler, const QRectF& Muster, Marke M, const TMarkenFarben& F) {
  const QPointF Mitte = Muster.center();
  const qreal h = Muster.height();
  const QLineF Strecke(Muster.left() + 1, Mitte.y(), Muster.right() - 1, Mitte.y());
  Maler.setBrush(Qt::NoBrush);
  switch (M) {
    case Marke::Schrittnummer:
      AbzeichenMalen(Maler, QRectF(Mitte - QPointF(h / 2, h / 2), QSizeF(h, h)), QStringLiteral("1"), F);
      break;
    case Marke::Gewicht:
      Maler.setPen(F.Linie);
      Maler.drawText(Muster, Qt::AlignCenter, QStringLiteral("7"));
      break;
    case Marke::Start:
      Maler.setPen(QPen(F.Mark, 1.5));
      Maler.setBrush(F.Mark);
      Maler.drawEllipse(Mitte, 0.25 * h, 0.25 * h);
      Maler.setBrush(Qt::NoBrush);
      Maler.drawEllipse(Mitte, 0.45 * h, 0.45 * h);
      break;
    case Marke::AktuellerKnoten:
      Maler.setPen(QPen(F.Linie, 1));
      Maler.drawEllipse(Mitte, 0.25 * h, 0.25 * h);
      Maler.setPen(QPen(F.Fokus, 2.5));
      Maler.drawEllipse(Mitte, 0.42 * h, 0.42 * h);
      break;
    case Marke::Markiert:
      Maler.setPen(QPen(F.Linie, 1));
      Maler.setBrush(F.Blass);
      Maler.drawEllipse(Mitte, 0.38 * h, 0.38 * h);
      break;
    case Marke::BetrachteteKante:
      Maler.setPen(QPen(F.Fokus, 4, Qt::SolidLine, Qt::FlatCap));
      Maler.drawLine(Strecke);
      break;
    case Marke::Kandidat:
      Maler.setPen(QPen(F.Fokus, 2, Qt::DashLine, Qt::FlatCap));
      Maler.drawLine(Strecke);
      break;
    case Marke::BesteRundreise:
    case Marke::LetzteRundreise:
      Maler.setPen(QPen(F.Blass, 0.7 * h, Qt::SolidLine, Qt::FlatCap));
      Maler.drawLine(Strecke);
      Maler.setPen(QPen(F.Linie, 1));
      Maler.drawLine(Strecke);
      break;
  }
}

}  // namespace

TMarkenFarben MarkenFarben(const QColor& Grund, const QColor& Linie, const QColor& Mark, const QColor& MarkText) {
  // A deep pink that neither the highlight colours of the common desktops
  // nor the tints of the pieces come near, and that reads on light and on
  // dark backgrounds alike.
  return {Grund, Linie, Mark, MarkText, QColor(0xC2, 0x18, 0x5B), Gemischt(Mark, Grund, 0.6)};
}

QPolygonF Pfeilspitze(const TBahn& Bahn, bool ZumEnde, qreal Radius, qreal Laenge) {
  const QPointF Anfang = Bahn.Punkt(0);
  const QPointF Ende = Bahn.Punkt(1);
  QPointF Spitze;
  QPointF Richtung;
  if (QLineF(Anfang, Ende).length() < 0.5) {
    Spitze = Bahn.Punkt(0.5);
    Richtung = Bahn.Punkt(0.52) - Bahn.Punkt(0.48);
    if (!ZumEnde) Richtung = -Richtung;
  } else {
    // Where the path crosses the rim of the node it reaches, by halving.
    const QPointF Ziel = ZumEnde ? Ende : Anfang;
    qreal Innen = ZumEnde ? 1 : 0;
    qreal Aussen = 0.5;
    for (int i = 0; i < 30; ++i) {
      const qreal t = (Innen + Aussen) / 2;
      (NaeherAls(Bahn.Punkt(t), Ziel, Radius) ? Innen : Aussen) = t;
    }
    Spitze = Bahn.Punkt(Aussen);
    Richtung = Spitze - Bahn.Punkt(std::clamp<qreal>(Aussen + (ZumEnde ? -0.02 : 0.02), 0, 1));
  }
  Richtung = Einheit(Richtung);
  const QPointF Quer(-Richtung.y(), Richtung.x());
  const QPointF Basis = Spitze - Richtung * Laenge;
  return QPolygonF{Spitze, Basis + Quer * (0.5 * Laenge), Basis - Quer * (0.5 * Laenge)};
}

void AbzeichenMalen(QPainter& Maler, const QRectF& Kasten, const QString& Text, const TMarkenFarben& F) {
  const qreal r = Kasten.height() / 2;
  Maler.setPen(QPen(F.Grund, 1.2));
  Maler.setBrush(F.Mark);
  Maler.drawRoundedRect(Kasten, r, r);
  Maler.setPen(F.MarkText);
  Maler.drawText(Kasten, Qt::AlignCenter, Text);
}

QList<QRectF> LegendenOrte(const QList<Marke>& Marken, const QFontMetricsF& Masse, qreal Breite) {
  const qreal h = Masse.height();
  QList<QRectF> Orte;
  QPointF Ort(0, 0);
  for (const Marke M : Marken) {
    const qreal w = Musterbreite(h) + NamensAbstand + Masse.horizontalAdvance(Markenname(M));
    if (Ort.x() > 0 && Ort.x() + w > Breite) Ort = QPointF(0, Ort.y() + h);
    Orte << QRectF(Ort, QSizeF(w, h));
    Ort.rx() += w + EintragsAbstand;
  }
  return Orte;
}

qreal LegendenHoehe(const QList<Marke>& Platz, const QFontMetricsF& Masse, qreal Breite) {
  if (Platz.isEmpty()) return 0;
  return LegendenOrte(Platz, Masse, Breite).back().bottom() + Masse.height() / 3;
}

void LegendeMalen(QPainter& Maler, const QRectF& Rahmen, const QList<Marke>& Marken, const QFontMetricsF& Masse,
                  const TMarkenFarben& F) {
  const QList<QRectF> Orte = LegendenOrte(Marken, Masse, Rahmen.width());
  const qreal h = Masse.height();
  Maler.save();
  for (qsizetype i = 0; i < Marken.size(); ++i) {
    const QRectF Ort = Orte[i].translated(Rahmen.topLeft() + QPointF(0, h / 3));
    const QRectF Muster(Ort.topLeft(), QSizeF(Musterbreite(h), h));
    MusterMalen(Maler, Muster, Marken[i], F);
    Maler.setPen(F.Linie);
    Maler.drawText(Ort.adjusted(Muster.width() + NamensAbstand, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   Markenname(Marken[i]));
  }
  Maler.restore();
}

}  // namespace graphen
