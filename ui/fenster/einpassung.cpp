/*
 * Works on a copy of the form's rectangles from top to bottom, then from left to right, since each
 * column's place depends on the final width of the one before it.
 */
#include "ui/fenster/einpassung.h"

#include <algorithm>

namespace graphen {

namespace {

/// The first column right of two controls stacked in one column.
[[nodiscard]] int RechterRand(const QRect& Oben, const QRect& Unten) {
  return std::max(Oben.right(), Unten.right()) + 1 + Spaltenabstand;
}

}  // namespace

TEntwurf Einpassen(TEntwurf F, const TBedarf& B) {
  F.Label1.setSize(B.Label1);
  F.Label2.setSize(B.Label2);

  // QRect::bottom() is the last row inside, so +2 leaves one free row.
  const int UnterUeberschriften = std::max(F.Label1.bottom(), F.Label2.bottom()) + 2;
  for (QRect* Liste : {&F.Knoten, &F.Kanten}) {
    Liste->moveTop(std::max(Liste->top(), UnterUeberschriften));
    Liste->setHeight(std::max(Liste->height(), B.ListenHoehe));
  }

  // Heading and list shift by the same amount and stay aligned; the grid follows afterwards
  // because it measures their moved edges.
  const int Verschiebung = std::max(0, RechterRand(F.Label1, F.Knoten) - F.Label2.left());
  F.Label2.translate(Verschiebung, 0);
  F.Kanten.translate(Verschiebung, 0);
  F.Gitter.moveLeft(std::max(F.Gitter.left(), RechterRand(F.Label2, F.Kanten)));
  F.Gitter.setSize(F.Gitter.size().expandedTo(B.Gitter));
  return F;
}

QRect Belegt(const TEntwurf& F) { return F.Label1 | F.Label2 | F.Knoten | F.Kanten | F.Gitter; }

}  // namespace graphen
