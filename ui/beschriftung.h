// The labels along the edges of the drawing: the step numbers and the
// weights, each where it covers the fewest other labels, nodes and lines.
#pragma once

#include <QFontMetricsF>
#include <QList>
#include <QRectF>

#include "ui/bild.h"
#include "ui/lage.h"

namespace graphen {

/// Fills the label boxes and free points of Lage.Kanten (one per edge of
/// the drawing, with its course already set), step numbers first: they
/// matter more than a weight when space is short.
void Beschriften(const TBild& Bild, const QList<TVerlauf>& Verlaeufe, const QRectF& Flaeche,
                 const QFontMetricsF& Masse, TLage& Lage);

}  // namespace graphen
