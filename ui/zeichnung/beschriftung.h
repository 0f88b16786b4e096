// The labels along the edges of the drawing: the step numbers and the
// weights, each where it covers the fewest other labels, nodes and lines.
#pragma once

#include <QFontMetricsF>
#include <QList>
#include <QRectF>

#include "ui/zeichnung/bild.h"
#include "ui/zeichnung/lage.h"

namespace graphen {

/// Fills the label boxes and free points of Lage.Kanten (one per edge of
/// the drawing, with its course already set). The weights sit on their
/// lines, moved along them to where they cover no other label and no node,
/// the labels with the least room first; the step numbers follow, on their
/// line or, where it is full, just beside it.
void Beschriften(const TBild& Bild, const QList<TVerlauf>& Verlaeufe, const QRectF& Flaeche,
                 const QFontMetricsF& Masse, TLage& Lage);

}  // namespace graphen
