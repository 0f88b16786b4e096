/*
 * Draws the marks of the graph picture, each with a shape of its own, and lays out and paints the
 * legend that explains them. For the legend, LegendenEintraege turns a list of marks into entries,
 * LegendenOrte gives each entry a box, and LegendeMalen paints a sample and its words into that
 * box. Several samples call the same painting functions that stand open to other callers, so a
 * change to such a shape changes its sample too. Apart from LegendeMalen, which saves and restores
 * the painter, the painting functions leave their pen behind, so the next caller sets its own.
 */
#include "ui/zeichnung/marken.h"

#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/zeichnung/raster.h"

namespace graphen {

namespace {

// A vector too short to divide by gives the direction to the right, so no division by zero reaches
// a polygon.
[[nodiscard]] QPointF Einheit(const QPointF& v) {
  const qreal Laenge = std::hypot(v.x(), v.y());
  return Laenge > 1e-9 ? v / Laenge : QPointF(1, 0);
}

/// A filled arrowhead with its tip at Spitze, pointing along Richtung.
[[nodiscard]] QPolygonF Pfeil(QPointF Spitze, QPointF Richtung, qreal Laenge) {
  Richtung = Einheit(Richtung);
  // The head is as wide as it is long: tip (0, 0), direction (1, 0) and Laenge 10 give base
  // corners at (-10, 5) and (-10, -5).
  const QPointF Quer(-Richtung.y(), Richtung.x());
  const QPointF Basis = Spitze - Richtung * Laenge;
  return QPolygonF{Spitze, Basis + Quer * (0.5 * Laenge), Basis - Quer * (0.5 * Laenge)};
}

/// The share of Pfad's length nearest to the point p (sampled).
[[nodiscard]] qreal AnteilBei(const QPainterPath& Pfad, QPointF p) {
  qreal Bester = 0.5;
  qreal Abstand = -1;
  // Takes 201 samples, half a percent of the length apart. Of equally near samples the first wins,
  // because the comparison is strict.
  for (int i = 0; i <= 200; ++i) {
    const qreal t = i / 200.0;
    const qreal d = QLineF(Pfad.pointAtPercent(t), p).length();
    if (Abstand < 0 || d < Abstand) {
      Abstand = d;
      Bester = t;
    }
  }
  return Bester;
}
/// Schrift at Faktor times its size.
[[nodiscard]] QFont Verkleinert(const QFont& Schrift, qreal Faktor) {
  QFont Klein = Schrift;
  // A font set in pixels reports a point size of -1 and has to be scaled by its pixel size, here
  // with a floor of 6.
  if (Klein.pointSizeF() > 0)
    Klein.setPointSizeF(Klein.pointSizeF() * Faktor);
  else
    Klein.setPixelSize(std::max(6, static_cast<int>(Klein.pixelSize() * Faktor)));
  return Klein;
}

/// The font of a class's number beside a name in Schrift.
[[nodiscard]] QFont Indexschrift(const QFont& Schrift) { return Verkleinert(Schrift, 0.72); }

/// Room between two entries of the legend, and between a sample and its name.
constexpr qreal EintragsAbstand = 14;
constexpr qreal NamensAbstand = 4;

/// The width of a sample of a mark, at line height h.
[[nodiscard]] qreal Musterbreite(qreal h) { return 1.8 * h; }

/// The height of an entry's name wrapped to Breite.
[[nodiscard]] qreal Namenshoehe(const QString& Name, const QFontMetricsF& Masse, qreal Breite) {
  // The height of 1e6 lets the text wrap into as many lines as it needs. Breite can be zero or
  // negative when the legend is narrower than a sample, hence the floor of 1.
  const QRectF Noetig =
      Masse.boundingRect(QRectF(0, 0, std::max<qreal>(1, Breite), 1e6), Qt::TextWordWrap | Qt::AlignLeft, Name);
  return std::max(Masse.height(), Noetig.height());
}

// Sizes are mostly shares of the sample's height, so the samples grow with the legend's font.
void MusterMalen(QPainter& Maler, const QRectF& Muster, const TLegendenEintrag& E, const TFarben& F) {
  const QPointF Mitte = Muster.center();
  const qreal h = Muster.height();
  const QLineF Strecke(Muster.left() + 1, Mitte.y(), Muster.right() - 1, Mitte.y());
  const qreal Scheibe = 0.3 * h;
  // Drops the fill left by the sample before. AusgezeichneterKnoten, for one, draws its disc
  // without setting a brush and would otherwise inherit that fill.
  Maler.setBrush(Qt::NoBrush);
  switch (E.Art) {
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
      // The ring needs an empty brush: a filled one would close the gap round the inner disc, and
      // the sample would look like that of Ungerade.
      Maler.setBrush(Qt::NoBrush);
      Maler.drawEllipse(Mitte, 0.45 * h, 0.45 * h);
      break;
    case Marke::Ungerade:
      Maler.setPen(QPen(F.Mark, 1.5));
      Maler.setBrush(F.Mark);
      Maler.drawEllipse(Mitte, 0.38 * h, 0.38 * h);
      break;
    case Marke::AktuellerKnoten:
      Maler.setPen(QPen(F.Linie, 1));
      Maler.setBrush(F.Fuellung);
      Maler.drawEllipse(Mitte, Scheibe, Scheibe);
      FadenkreuzMalen(Maler, Mitte, 0.34 * h, 1.5, F);
      break;
    case Marke::Markiert:
      Maler.setPen(QPen(F.Linie, 1));
      Maler.setBrush(F.Blass);
      Maler.drawEllipse(Mitte, 0.38 * h, 0.38 * h);
      HakenMalen(Maler, Mitte, 0.38 * h, F);
      break;
    case Marke::BetrachteteKante: {
      QPainterPath Pfad(Strecke.p1());
      Pfad.lineTo(Strecke.p2());
      SchieneMalen(Maler, Pfad, 5, F);
      break;
    }
    case Marke::Kandidat:
      Maler.setPen(QPen(F.Fokus, 2, Qt::DashLine, Qt::FlatCap));
      Maler.drawLine(Strecke);
      break;
    case Marke::BesteRundreise:
    case Marke::LetzteRundreise:
      // The band comes first so that the thin line stays visible on it. Both kinds of round trip
      // look alike here and differ in their words.
      Maler.setPen(QPen(F.Blass, 0.7 * h, Qt::SolidLine, Qt::FlatCap));
      Maler.drawLine(Strecke);
      Maler.setPen(QPen(F.Linie, 1));
      Maler.drawLine(Strecke);
      break;
    case Marke::Stueck: {
      QPen Stift(StueckFarbe(E.Nummer, F.Grund), 2.5, Qt::SolidLine, Qt::FlatCap);
      // Piece 1 has no pattern and keeps the solid pen. The others are measured in pen widths: {3,
      // 2} at width 2.5 gives dashes of 7.5 and gaps of 5, which the flat caps leave open.
      if (const QVector<qreal> Striche = StueckStriche(E.Nummer); !Striche.isEmpty()) Stift.setDashPattern(Striche);
      Maler.setPen(Stift);
      Maler.drawLine(Strecke);
      break;
    }
    case Marke::Richtung:
      Maler.setPen(QPen(F.Linie, 1.5));
      Maler.drawLine(Strecke);
      Maler.setPen(Qt::NoPen);
      Maler.setBrush(F.Linie);
      // With its tip 0.3 h right of the middle and a length of 0.6 h, the head is centred on the
      // sample.
      Maler.drawPolygon(Pfeil(Mitte + QPointF(0.3 * h, 0), QPointF(1, 0), 0.6 * h));
      break;
    case Marke::Schnitt: {
      Maler.setPen(QPen(F.Linie, 1.5));
      Maler.drawLine(Strecke);
      QPainterPath Linie(Strecke.p1());
      Linie.lineTo(Strecke.p2());
      // SchnittMalen draws with the pen it finds, so the pen for the bars is set after the line is
      // drawn and before the call.
      Maler.setPen(QPen(F.Fokus, 2.5, Qt::SolidLine, Qt::FlatCap));
      SchnittMalen(Maler, Linie, Mitte, 0.8 * h);
      break;
    }
    case Marke::Farbe: {
      // This box hides the radius of the same name declared above the switch.
      const QRectF Scheibe(Mitte - QPointF(0.48 * h, 0.48 * h), QSizeF(0.96 * h, 0.96 * h));
      Maler.setPen(QPen(F.Linie, 1));
      Maler.setBrush(Klassenfarbe(1));
      Maler.drawEllipse(Scheibe);
      const QFont Schrift = Maler.font();
      Maler.setFont(Indexschrift(Schrift));
      Maler.setPen(Klassenschrift(1));
      Maler.drawText(Scheibe, Qt::AlignCenter, QStringLiteral("1"));
      // LegendeMalen writes the entry's words in the painter's font right after the sample, so the
      // small index font must not stay set.
      Maler.setFont(Schrift);
      break;
    }
    case Marke::AusgezeichneteKante: {
      QPainterPath Pfad(Strecke.p1());
      Pfad.lineTo(Strecke.p2());
      DoppellinieMalen(Maler, Pfad, 0.45 * h, F.Mark, F.Grund);
      break;
    }
    case Marke::AusgezeichneterKnoten:
      Maler.setPen(QPen(F.Linie, 1));
      Maler.drawEllipse(Mitte, 0.2 * h, 0.2 * h);
      // The corners lie 0.3 h times the root of 2, about 0.42 h, from the middle and so stay
      // within the sample's half height.
      RauteMalen(Maler, Mitte, 0.2 * h, 0.1 * h, QPen(F.Mark, 2));
      break;
  }
}

}  // namespace

// ZumEnde chooses the end of the line that the arrow reaches: true for the path's end, false for
// its start.
QPolygonF Pfeilspitze(const TBahn& Bahn, bool ZumEnde, qreal Radius, qreal Laenge) {
  const QPointF Anfang = Bahn.Punkt(0);
  const QPointF Ende = Bahn.Punkt(1);
  QPointF Spitze;
  QPointF Richtung;
  // Ends that meet belong to a loop, which has no far node whose rim could be sought. The head
  // then sits halfway round, and its direction comes from two points close to either side.
  if (QLineF(Anfang, Ende).length() < 0.5) {
    Spitze = Bahn.Punkt(0.5);
    Richtung = Bahn.Punkt(0.52) - Bahn.Punkt(0.48);
    if (!ZumEnde) Richtung = -Richtung;
  } else {
    // Where the path crosses the rim of the node it reaches, by halving.
    const QPointF Ziel = ZumEnde ? Ende : Anfang;
    qreal Innen = ZumEnde ? 1 : 0;
    qreal Aussen = 0.5;
    // Innen stays inside the disc and Aussen outside while the gap between them halves. On a
    // straight line of length 100 with Radius 10 towards the end, the tries 0.75 and 0.875 lie
    // outside and 0.9375 inside, closing in on 0.9. If every try lies inside the disc, Aussen
    // stays at 0.5 and the tip sits in the middle.
    for (int i = 0; i < 30; ++i) {
      const qreal t = (Innen + Aussen) / 2;
      (NaeherAls(Bahn.Punkt(t), Ziel, Radius) ? Innen : Aussen) = t;
    }
    Spitze = Bahn.Punkt(Aussen);
    // The direction is taken from a point two percent of the way back, so on an arc the head
    // follows the curve there and not the chord between the nodes.
    Richtung = Spitze - Bahn.Punkt(std::clamp<qreal>(Aussen + (ZumEnde ? -0.02 : 0.02), 0, 1));
  }
  return Pfeil(Spitze, Richtung, Laenge);
}

QPolygonF Wertpfeil(const QPainterPath& Pfad, const QRectF& Schild, bool ZumEnde, qreal Laenge) {
  // From the label's middle along the line until it leaves the label.
  const QRectF Rand = Schild.adjusted(-2, -2, 2, 2);
  // The sign carries the direction of the walk, and each step is half a percent of the path. The
  // loop's bounds also end the walk where the path ends, should the label reach that far.
  const qreal Schritt = ZumEnde ? 0.005 : -0.005;
  qreal t = AnteilBei(Pfad, Schild.center());
  while (t + Schritt >= 0 && t + Schritt <= 1 && Rand.contains(Pfad.pointAtPercent(t))) t += Schritt;
  const QPointF Basis = Pfad.pointAtPercent(t);
  // The clamp keeps the share within 0 to 1, the range pointAtPercent takes.
  const QPointF Richtung = Pfad.pointAtPercent(std::clamp<qreal>(t + Schritt, 0, 1)) - Basis;
  // Pfeil wants the tip, so the length is added to put the base of the head at the spot found.
  return Pfeil(Basis + Einheit(Richtung) * Laenge, Richtung, Laenge);
}

// Draws two parallel bars across the line with the painter's current pen. They are centred on Ort
// itself, while Pfad gives just their direction, so Ort should lie on the line.
void SchnittMalen(QPainter& Maler, const QPainterPath& Pfad, QPointF Ort, qreal Laenge) {
  const qreal t = AnteilBei(Pfad, Ort);
  // The direction comes from points one percent before and after. At an end of the path the
  // missing side falls back to the end itself.
  const QPointF Richtung =
      Einheit(Pfad.pointAtPercent(std::min<qreal>(1, t + 0.01)) - Pfad.pointAtPercent(std::max<qreal>(0, t - 0.01)));
  const QPointF Quer(-Richtung.y(), Richtung.x());
  // The bars stand this far before and behind Ort: with Laenge 10 they are 10 long and 4 apart.
  const qreal Abstand = 0.2 * Laenge;
  Maler.setBrush(Qt::NoBrush);
  for (const qreal Seite : {-1.0, 1.0}) {
    const QPointF Mitte = Ort + Richtung * (Seite * Abstand);
    Maler.drawLine(QLineF(Mitte - Quer * (Laenge / 2), Mitte + Quer * (Laenge / 2)));
  }
}

void AbzeichenMalen(QPainter& Maler, const QRectF& Kasten, const QString& Text, const TFarben& F) {
  // Half the height as corner radius gives round ends, and a square box becomes a circle, as in
  // the legend's sample.
  const qreal r = Kasten.height() / 2;
  Maler.setPen(QPen(F.Grund, 1.2));
  Maler.setBrush(F.Mark);
  Maler.drawRoundedRect(Kasten, r, r);
  Maler.setPen(F.MarkText);
  Maler.drawText(Kasten, Qt::AlignCenter, Text);
}

void FadenkreuzMalen(QPainter& Maler, QPointF Mitte, qreal Abstand, qreal Strich, const TFarben& F) {
  Maler.setPen(QPen(F.Fokus, Strich));
  Maler.setBrush(Qt::NoBrush);
  Maler.drawEllipse(Mitte, Abstand, Abstand);
  Maler.setPen(QPen(F.Fokus, Strich, Qt::SolidLine, Qt::FlatCap));
  // The four ticks start at the outer edge of the ring's stroke: with Abstand 10 and Strich 2 they
  // run from 11 to 15.2 from the centre.
  const qreal Innen = Abstand + Strich / 2;
  const qreal Aussen = Innen + 1.6 * Strich + 1;
  for (const QPointF& Richtung : {QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0), QPointF(0, -1)})
    Maler.drawLine(Mitte + Richtung * Innen, Mitte + Richtung * Aussen);
}

void HakenMalen(QPainter& Maler, QPointF Mitte, qreal Radius, const TFarben& F) {
  // The floor of 3.5 keeps the tick legible on small discs; it applies below a Radius of about
  // 7.8.
  const qreal s = std::max<qreal>(3.5, 0.45 * Radius);
  // With y pointing down this is up and to the right. The distance is about 1.02 times Radius, so
  // the badge sits astride the rim and leaves the middle of the disc free.
  const QPointF b = Mitte + QPointF(0.72, -0.72) * Radius;
  Maler.setPen(QPen(F.Linie, 1));
  Maler.setBrush(F.Grund);
  Maler.drawEllipse(b, s, s);
  QPainterPath Haken(b + QPointF(-0.5, 0.02) * s);
  Haken.lineTo(b + QPointF(-0.12, 0.42) * s);
  Haken.lineTo(b + QPointF(0.52, -0.4) * s);
  Maler.setPen(QPen(F.Linie, std::max<qreal>(1.2, 0.28 * s), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  Maler.setBrush(Qt::NoBrush);
  Maler.drawPath(Haken);
}

void SchieneMalen(QPainter& Maler, const QPainterPath& Pfad, qreal Breite, const TFarben& F) {
  Maler.setBrush(Qt::NoBrush);
  Maler.setPen(QPen(F.Fokus, Breite, Qt::SolidLine, Qt::FlatCap));
  Maler.drawPath(Pfad);
  // The strip lies on top of the band and must be drawn after it. Its dashes count in its own
  // width: a Breite of 5 gives a strip 1.8 wide with dashes of 1.8 and gaps of 2.7.
  QPen Streifen(F.Grund, 0.36 * Breite, Qt::SolidLine, Qt::FlatCap);
  Streifen.setDashPattern({1, 1.5});
  Maler.setPen(Streifen);
  Maler.drawPath(Pfad);
}

// Keeps the order of Marken. Stueck unfolds into one entry per piece and vanishes when Stuecke is
// 0: Start and Stueck with 2 pieces make three entries. Other marks carry the number 0.
QList<TLegendenEintrag> LegendenEintraege(const QList<Marke>& Marken, int Stuecke) {
  QList<TLegendenEintrag> Eintraege;
  for (const Marke M : Marken) {
    if (M != Marke::Stueck) {
      Eintraege << TLegendenEintrag{M, 0};
      continue;
    }
    for (int s = 1; s <= Stuecke; ++s) Eintraege << TLegendenEintrag{M, s};
  }
  return Eintraege;
}

QString Eintragsname(const TLegendenEintrag& E, const TMarkennamen& Namen) {
  return E.Art == Marke::Stueck ? QStringLiteral("Stück %1").arg(E.Nummer) : Markenname(E.Art, Namen);
}

qreal ScheibenTextBreite(const QString& Name, int Klasse, const QFont& Schrift) {
  qreal Breite = QFontMetricsF(Schrift).horizontalAdvance(Name);
  // The 1 is the gap that ScheibeBeschriften leaves as well. KnotenPlaetze sizes the discs with
  // 0.75 of the number's width, a little above the 0.72 of Indexschrift, so these values belong
  // together. This is the width before any shrinking.
  if (Klasse > 0) Breite += 1 + QFontMetricsF(Indexschrift(Schrift)).horizontalAdvance(QString::number(Klasse));
  return Breite;
}

void ScheibeBeschriften(QPainter& Maler, const QRectF& Kasten, const QString& Name, int Klasse, const QFont& Schrift) {
  Maler.setFont(Schrift);
  if (Klasse <= 0) {
    Maler.drawText(Kasten, Qt::AlignCenter, Name);
    return;
  }
  // The name and, lower by a third of its height as an index stands, the
  // number; both smaller where they would not fit well inside the disc.
  const QString Nummer = QString::number(Klasse);
  // The text is a rectangle in a round disc, so it gets less than the full diameter.
  const qreal Platz = 0.86 * std::min(Kasten.width(), Kasten.height());
  QFont Gross = Schrift;
  QFont Klein = Indexschrift(Schrift);
  qreal Breite = 0;
  qreal Hoehe = 0;
  qreal Senkung = 0;
  // Text does not shrink exactly in step with its font size, so each try measures anew. With Platz
  // 17.2 and a width of 25 the factor is 0.69 for both fonts; a result within three percent of
  // fitting is accepted, and one try shrinks to no less than 0.6.
  for (int Versuch = 0; Versuch < 4; ++Versuch) {
    const QFontMetricsF G(Gross);
    const QFontMetricsF K(Klein);
    Senkung = K.ascent() / 3;
    Breite = G.horizontalAdvance(Name) + 1 + K.horizontalAdvance(Nummer);
    Hoehe = G.ascent() + Senkung + K.descent();
    const qreal Faktor = std::min({1.0, Platz / Breite, Platz / Hoehe});
    if (Faktor > 0.97) break;
    Gross = Verkleinert(Gross, std::max(0.6, Faktor));
    Klein = Verkleinert(Klein, std::max(0.6, Faktor));
  }
  const qreal Links = Kasten.center().x() - Breite / 2;
  // Drawing text at a point places its baseline there, so the ascent is added to the top of the
  // centred block.
  const qreal Grundlinie = Kasten.center().y() - Hoehe / 2 + QFontMetricsF(Gross).ascent();
  Maler.setFont(Gross);
  Maler.drawText(QPointF(Links, Grundlinie), Name);
  Maler.setFont(Klein);
  Maler.drawText(QPointF(Links + QFontMetricsF(Gross).horizontalAdvance(Name) + 1, Grundlinie + Senkung), Nummer);
  // Both ways out of this function leave Schrift set on the painter.
  Maler.setFont(Schrift);
}

void DoppellinieMalen(QPainter& Maler, const QPainterPath& Pfad, qreal Breite, const QColor& Farbe,
                      const QColor& Grund) {
  Maler.setBrush(Qt::NoBrush);
  Maler.setPen(QPen(Farbe, Breite, Qt::SolidLine, Qt::FlatCap));
  Maler.drawPath(Pfad);
  // The hollow is painted over, not left out: Breite 10 leaves two rails of 3 with 4 of Grund
  // between them. Grund therefore has to match what lies behind the line.
  Maler.setPen(QPen(Grund, Breite * 0.4, Qt::SolidLine, Qt::FlatCap));
  Maler.drawPath(Pfad);
}

// With Radius 10 and Abstand 4 the corners stand about 19.8 from the centre, which is the room the
// diamond needs.
void RauteMalen(QPainter& Maler, QPointF Mitte, qreal Radius, qreal Abstand, const QPen& Stift) {
  // Its sides touch the circle Radius + Abstand round the centre.
  const qreal Ecke = (Radius + Abstand) * std::sqrt(2.0);
  Maler.setPen(Stift);
  Maler.setBrush(Qt::NoBrush);
  Maler.drawPolygon(QPolygonF{Mitte + QPointF(0, -Ecke), Mitte + QPointF(Ecke, 0), Mitte + QPointF(0, Ecke),
                              Mitte + QPointF(-Ecke, 0)});
}

// The boxes start at (0, 0) and match Eintraege index by index. In a column each takes the full
// Breite and its name wraps; otherwise entries of one line flow into rows.
QList<QRectF> LegendenOrte(const QList<TLegendenEintrag>& Eintraege, const TMarkennamen& Namen,
                           const QFontMetricsF& Masse, qreal Breite, bool Spalte) {
  const qreal h = Masse.height();
  const qreal Name = Breite - Musterbreite(h) - NamensAbstand;
  QList<QRectF> Orte;
  QPointF Ort(0, 0);
  for (const TLegendenEintrag& E : Eintraege) {
    if (Spalte) {
      const qreal Hoehe = Namenshoehe(Eintragsname(E, Namen), Masse, Name);
      Orte << QRectF(Ort, QSizeF(Breite, Hoehe));
      Ort.ry() += Hoehe + h / 4;
      continue;
    }
    const qreal w = Musterbreite(h) + NamensAbstand + Masse.horizontalAdvance(Eintragsname(E, Namen));
    // The first entry of a row stays there even when it is wider than Breite, since a new row
    // would give it no more room. With Breite 200 and entries 90 wide, the second starts at 104
    // and ends at 194; the third would start at 208 and goes to the next row.
    if (Ort.x() > 0 && Ort.x() + w > Breite) Ort = QPointF(0, Ort.y() + h);
    Orte << QRectF(Ort, QSizeF(w, h));
    Ort.rx() += w + EintragsAbstand;
  }
  return Orte;
}

void LegendeMalen(QPainter& Maler, const QRectF& Rahmen, const QList<TLegendenEintrag>& Eintraege,
                  const TMarkennamen& Namen, const QFontMetricsF& Masse, bool Spalte, const TFarben& F) {
  // Masse must belong to the font set on Maler: the boxes are measured with the one and the names
  // drawn with the other.
  const QList<QRectF> Orte = LegendenOrte(Eintraege, Namen, Masse, Rahmen.width(), Spalte);
  const qreal h = Masse.height();
  Maler.save();
  for (qsizetype i = 0; i < Eintraege.size(); ++i) {
    const QRectF Ort = Orte[i].translated(Rahmen.topLeft());
    // The sample is one line high even when the name wraps, so it stands beside the name's first
    // line.
    const QRectF Muster(Ort.topLeft(), QSizeF(Musterbreite(h), h));
    MusterMalen(Maler, Muster, Eintraege[i], F);
    // The sample has changed the pen, so the pen for the words is set afresh for each entry.
    Maler.setPen(F.Linie);
    Maler.drawText(Ort.adjusted(Muster.width() + NamensAbstand, 0, 0, 0),
                   Spalte ? Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter,
                   Eintragsname(Eintraege[i], Namen));
  }
  Maler.restore();
}

}  // namespace graphen
