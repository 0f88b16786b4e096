// The marks that a line and a number alone cannot say, each with a shape,
// a line style or a symbol of its own besides its colour: the arrowheads
// of the walking direction, the badges of the step numbers, the ring with
// ticks of the player's current node, the tick of a marked node, the
// dotted stripe of the edge looked at, the bars of a cut, the hollow double
// line and the diamond of what is singled out; and the legend beside (or
// below) the drawing that names them.
#pragma once

#include <QFontMetricsF>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include "ui/zeichnung/bahn.h"
#include "ui/zeichnung/bild.h"
#include "ui/zeichnung/farben.h"

class QPainter;

namespace graphen {

/// The arrowhead of a step along the line Bahn that reaches the node at its
/// end (ZumEnde) or at its start: its tip on the rim of that node's disc of
/// the given Radius, Laenge long, pointing in walking direction. For a loop
/// (a line that ends where it starts) the head sits halfway round.
[[nodiscard]] QPolygonF Pfeilspitze(const TBahn& Bahn, bool ZumEnde, qreal Radius, qreal Laenge);

/// The arrowhead beside a label on a line (the direction of a flow): on
/// Pfad just past the label's box Schild, towards the path's end (ZumEnde)
/// or its start, Laenge long.
[[nodiscard]] QPolygonF Wertpfeil(const QPainterPath& Pfad, const QRectF& Schild, bool ZumEnde, qreal Laenge);

/// The two bars across Pfad at the point Ort on it that mark an edge of a
/// cut, each Laenge long, in the pen's colour.
void SchnittMalen(QPainter& Maler, const QPainterPath& Pfad, QPointF Ort, qreal Laenge);

/// A badge of step numbers: a pill in the mark's colour, round at both
/// ends, unlike the plain weight beside it.
void AbzeichenMalen(QPainter& Maler, const QRectF& Kasten, const QString& Text, const TFarben& F);

/// The player's current node: a ring of width Strich around the disc at
/// distance Abstand from Mitte, with four ticks pointing outwards.
void FadenkreuzMalen(QPainter& Maler, QPointF Mitte, qreal Abstand, qreal Strich, const TFarben& F);

/// A marked node's tick: a small round badge on the disc's upper right rim.
void HakenMalen(QPainter& Maler, QPointF Mitte, qreal Radius, const TFarben& F);

/// The edge the step looks at: a broad line in the focus colour with a
/// dotted stripe down its middle, unlike the solid line of a step and the
/// hollow double line of an edge singled out.
void SchieneMalen(QPainter& Maler, const QPainterPath& Pfad, qreal Breite, const TFarben& F);

/// One entry of the legend: a mark, and for a piece its number.
struct TLegendenEintrag {
  Marke Art = Marke::Schrittnummer;
  int Nummer = 0;
  friend bool operator==(const TLegendenEintrag&, const TLegendenEintrag&) = default;
};

/// The entries of the marks Marken, a piece's mark once for each of the
/// Stuecke pieces.
[[nodiscard]] QList<TLegendenEintrag> LegendenEintraege(const QList<Marke>& Marken, int Stuecke);

/// The legend's words for an entry, those the algorithm names from Namen.
[[nodiscard]] QString Eintragsname(const TLegendenEintrag& E, const TMarkennamen& Namen = {});

/// Where the legend's entries go at width Breite, from (0, 0): one below
/// the other, a long name wrapped (Spalte), or side by side in lines.
[[nodiscard]] QList<QRectF> LegendenOrte(const QList<TLegendenEintrag>& Eintraege, const TMarkennamen& Namen,
                                         const QFontMetricsF& Masse, qreal Breite, bool Spalte);

/// Paints the entries from the top left of Rahmen, laid out as LegendenOrte.
void LegendeMalen(QPainter& Maler, const QRectF& Rahmen, const QList<TLegendenEintrag>& Eintraege,
                  const TMarkennamen& Namen, const QFontMetricsF& Masse, bool Spalte, const TFarben& F);

/// The label of a node disc within Kasten: its name in Schrift, and with a
/// class (Klasse > 0) the class's number set smaller after it, low like an
/// index ("A" and a small "2").
void ScheibeBeschriften(QPainter& Maler, const QRectF& Kasten, const QString& Name, int Klasse, const QFont& Schrift);
/// The width that label takes.
[[nodiscard]] qreal ScheibenTextBreite(const QString& Name, int Klasse, const QFont& Schrift);

/// The hollow double line of an edge singled out, along Pfad, Breite wide,
/// in Farbe with Grund inside.
void DoppellinieMalen(QPainter& Maler, const QPainterPath& Pfad, qreal Breite, const QColor& Farbe,
                      const QColor& Grund);
/// The diamond round a node singled out, whose disc of Radius has its
/// centre at Mitte; Abstand clear of the disc.
void RauteMalen(QPainter& Maler, QPointF Mitte, qreal Radius, qreal Abstand, const QPen& Stift);

}  // namespace graphen
