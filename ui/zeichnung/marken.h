// The marks of a walk that a line and a number alone cannot say: the
// arrowheads of the walking direction, the badges of the step numbers, and
// the legend below the drawing that tells the badges from the weights and
// names the player's marks.
#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include "ui/zeichnung/bahn.h"
#include "ui/zeichnung/bild.h"

class QPainter;

namespace graphen {

/// The colours the marks are painted in.
struct TMarkenFarben {
  QColor Grund;     // the background
  QColor Linie;     // lines and labels
  QColor Mark;      // the marked steps, from the desktop's highlight
  QColor MarkText;  // text on Mark
  QColor Fokus;     // what the player's current step looks at
  QColor Blass;     // marked nodes and the round trip's band: Mark, paled
};

/// The colours of marks on a background Grund, with lines in Linie and the
/// highlight Mark and its text colour MarkText.
[[nodiscard]] TMarkenFarben MarkenFarben(const QColor& Grund, const QColor& Linie, const QColor& Mark,
                                         const QColor& MarkText);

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

/// A badge of step numbers: a pill in the highlight colour, round at both
/// ends, unlike the plain weight beside it.
void AbzeichenMalen(QPainter& Maler, const QRectF& Kasten, const QString& Text, const TMarkenFarben& F);

/// The fill of node class Nummer (1, 2, ...): ten colours that eyes with
/// any of the common colour blindnesses tell apart (orange and sky blue
/// first, for two sides); beyond the tenth they repeat. The number in the
/// disc tells the classes apart in any case.
[[nodiscard]] QColor Klassenfarbe(int Nummer);
/// Black or white, whichever stands out more on Klassenfarbe(Nummer).
[[nodiscard]] QColor Klassenschrift(int Nummer);
/// The label of a node disc within Kasten: its name in Schrift, and with a
/// class (Klasse > 0) the class's number set smaller after it, low like an
/// index ("A" and a small "2").
void ScheibeBeschriften(QPainter& Maler, const QRectF& Kasten, const QString& Name, int Klasse, const QFont& Schrift);
/// The width that label takes.
[[nodiscard]] qreal ScheibenTextBreite(const QString& Name, int Klasse, const QFont& Schrift);

/// Where the legend's entries go at width Breite, each box holding a sample
/// of the mark and its name (from Namen where the algorithm names it), in
/// lines from (0, 0).
[[nodiscard]] QList<QRectF> LegendenOrte(const QList<Marke>& Marken, const TMarkennamen& Namen,
                                         const QFontMetricsF& Masse, qreal Breite);
/// The height of the legend's lines for the marks Platz at width Breite,
/// with the room above it; 0 without marks.
[[nodiscard]] qreal LegendenHoehe(const QList<Marke>& Platz, const TMarkennamen& Namen, const QFontMetricsF& Masse,
                                  qreal Breite);
/// Paints the entries of Marken from the top left of Rahmen.
void LegendeMalen(QPainter& Maler, const QRectF& Rahmen, const QList<Marke>& Marken, const TMarkennamen& Namen,
                  const QFontMetricsF& Masse, const TMarkenFarben& F);

/// The hollow double line of an edge singled out, along Pfad, Breite wide,
/// in Farbe with Grund inside.
void DoppellinieMalen(QPainter& Maler, const QPainterPath& Pfad, qreal Breite, const QColor& Farbe,
                      const QColor& Grund);
/// The diamond round a node singled out, whose disc of Radius has its
/// centre at Mitte; Abstand clear of the disc.
void RauteMalen(QPainter& Maler, QPointF Mitte, qreal Radius, qreal Abstand, const QPen& Stift);

}  // namespace graphen
