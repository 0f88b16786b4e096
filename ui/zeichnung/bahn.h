// A line of the drawing measured once: the points and directions along it
// by the share of its length, as QPainterPath::pointAtPercent() and
// angleAtPercent() give them, bit for bit, without measuring the whole path
// again for every point (those measure each curve's length anew per call).
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <vector>

namespace graphen {

class TBahn {
 public:
  TBahn() = default;
  explicit TBahn(const QPainterPath& Pfad);

  /// The length of the path, as QPainterPath::length() gives it.
  [[nodiscard]] qreal Laenge() const { return Laenge_; }
  /// The point at share t (0 to 1) of the path: Pfad.pointAtPercent(t).
  [[nodiscard]] QPointF Punkt(qreal t) const;
  /// The direction there in degrees, counter-clockwise from 3 o'clock:
  /// Pfad.angleAtPercent(t).
  [[nodiscard]] qreal Winkel(qreal t) const;

 private:
  /// One straight or curved piece as a cubic curve, with its length, the
  /// length of the path up to its start, and whether it ends the path.
  struct Stueck {
    QPointF p0, p1, p2, p3;
    qreal Laenge = 0;
    qreal Davor = 0;
    bool Letztes = false;
  };
  /// The piece the share t falls in and the curve's own parameter there;
  /// nullptr when there is none.
  [[nodiscard]] const Stueck* StueckBei(qreal t, qreal& u) const;

  std::vector<Stueck> Stuecke_;
  qreal Laenge_ = 0;
  /// Paths of no or one element answer as QPainterPath does.
  int Elemente_ = 0;
  QPointF Erster_;
};

}  // namespace graphen
