// Where the drawing lands on a surface of a given size, in three parts:
// the places of the nodes, the courses of the lines between them, and the
// labels along the lines (ui/zeichnung/beschriftung.h). Nothing here paints.
#pragma once

#include <QFontMetricsF>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include "ui/zeichnung/bahn.h"
#include "ui/zeichnung/bild.h"

namespace graphen {

/// Where one edge lands on the surface.
struct TKantenLage {
  QPainterPath Pfad;
  /// The same line measured, for the points along it.
  TBahn Bahn;
  /// The box of the weight label, centred on the line.
  QRectF Gewicht;
  /// The box of the step numbers; empty without steps.
  QRectF Schritte;
  /// A point on the line that no node and no label covers (when there is
  /// one), where the line's own colour shows.
  QPointF Frei;
};

struct TLage {
  /// The radius of every node disc.
  qreal Radius = 0;
  /// The centre and radius of the circle the nodes' places refer to: a
  /// node at TBildKnoten::Ort lands at Mitte + Kreis * Ort.
  QPointF Mitte;
  qreal Kreis = 0;
  /// Where a node's centre may stand: the room of the graph, less most of
  /// a disc's radius.
  QRectF Platzbar;
  QList<QPointF> Knoten;
  QList<TKantenLage> Kanten;
};

/// The node discs: their radius, from the font and the area, and their
/// centres on the circle that fills the area's shorter side less a margin
/// for the loops and the values that stand out of it. The circle depends
/// on the area and the font alone, so that the nodes keep their places
/// whatever the graph shows, unless a node put by hand would lie outside
/// Raum: then the circle shrinks and moves until every node is in view.
struct TKnotenplaetze {
  qreal Radius = 0;
  QPointF Mitte;
  qreal Kreis = 0;
  QRectF Platzbar;
  QList<QPointF> Orte;
};
[[nodiscard]] TKnotenplaetze KnotenPlaetze(const TBild& Bild, const QRectF& Flaeche, const QFontMetricsF& Masse,
                                           const QRectF& Raum = {});

/// The course of one edge and the points along it where labels may go
/// (best first) and where the line's colour may show.
struct TVerlauf {
  QPainterPath Pfad;
  TBahn Bahn;
  QList<QPointF> Beschriftung;
  QList<QPointF> Frei;
};
/// A straight line, an arc among the edges between the same two nodes, or a
/// loop pointing away from the centre, for each edge of the drawing. A line
/// (or the arcs between two nodes) that would pass through a third node's
/// disc bends around it.
[[nodiscard]] QList<TVerlauf> Verlaeufe(const TBild& Bild, const TKnotenplaetze& Plaetze, qreal Zeile);

/// Places the drawing in Flaeche, with labels as large as Masse makes them;
/// nodes put by hand may stand anywhere in Raum (Flaeche when empty).
[[nodiscard]] TLage LageBerechnen(const TBild& Bild, const QRectF& Flaeche, const QFontMetricsF& Masse,
                                  const QRectF& Raum = {});

}  // namespace graphen
