#include "ui/zeichnung/bahn.h"

#include <QLineF>
#include <QtGlobal>

namespace graphen {

namespace {

/// The length of one cubic curve, measured as the path measures its pieces.
[[nodiscard]] qreal KurvenLaenge(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3) {
  QPainterPath Kurve(p0);
  Kurve.cubicTo(p1, p2, p3);
  return Kurve.length();
}

/// The cubic curve through a, b, c, d at parameter u, by repeated halving
/// of the control polygon's legs in the ratio u.
[[nodiscard]] qreal AufKurve(qreal a, qreal b, qreal c, qreal d, qreal u) {
  const qreal s = 1. - u;
  const qreal ab = a * s + b * u;
  const qreal bc = b * s + c * u;
  const qreal cd = c * s + d * u;
  return (ab * s + bc * u) * s + (bc * s + cd * u) * u;
}

/// The derivative of that curve at u, in the power form.
[[nodiscard]] qreal Steigung(qreal a, qreal b, qreal c, qreal d, qreal u) {
  return 3 * u * u * (d - 3 * c + 3 * b - a) + 6 * u * (c - 2 * b + a) + 3 * (b - a);
}

}  // namespace

TBahn::TBahn(const QPainterPath& Pfad) : Elemente_(Pfad.elementCount()) {
  if (Elemente_ > 0) Erster_ = Pfad.elementAt(0);
  const int Letztes = Elemente_ - 1;
  for (int i = 1; i < Elemente_; ++i) {
    const QPainterPath::Element& E = Pfad.elementAt(i);
    Stueck S;
    S.p0 = Pfad.elementAt(i - 1);
    if (E.isLineTo()) {
      // A straight piece as the cubic curve that runs along it evenly.
      S.p3 = E;
      const QPointF Schritt = S.p3 - S.p0;
      S.p1 = S.p0 + Schritt / 3;
      S.p2 = S.p0 + 2 * Schritt / 3;
      S.Laenge = QLineF(S.p0, S.p3).length();
    } else if (E.isCurveTo() && i + 2 <= Letztes) {
      S.p1 = E;
      S.p2 = Pfad.elementAt(i + 1);
      S.p3 = Pfad.elementAt(i + 2);
      S.Laenge = KurvenLaenge(S.p0, S.p1, S.p2, S.p3);
      i += 2;
    } else {
      continue;
    }
    S.Davor = Laenge_;
    Laenge_ += S.Laenge;
    Stuecke_.push_back(S);
    Stuecke_.back().Letztes = i == Letztes;
  }
}

const TBahn::Stueck* TBahn::StueckBei(qreal t, qreal& u) const {
  for (const Stueck& S : Stuecke_)
    if (S.Letztes || (S.Davor + S.Laenge) / Laenge_ >= t) {
      u = (Laenge_ * t - S.Davor) / S.Laenge;
      return &S;
    }
  // No piece ends the path: the path answers with a curve of zeros.
  u = (Laenge_ * t - Laenge_) / 0.0;
  return nullptr;
}

QPointF TBahn::Punkt(qreal t) const {
  if (t < 0 || t > 1 || Elemente_ == 0) return {};
  if (Elemente_ == 1) return Erster_;
  qreal u = 0;
  const Stueck* S = StueckBei(t, u);
  if (S == nullptr) return {0, 0};
  u = qBound(qreal(0), u, qreal(1));
  return {AufKurve(S->p0.x(), S->p1.x(), S->p2.x(), S->p3.x(), u),
          AufKurve(S->p0.y(), S->p1.y(), S->p2.y(), S->p3.y(), u)};
}

qreal TBahn::Winkel(qreal t) const {
  if (t < 0 || t > 1) return 0;
  qreal u = 0;
  const Stueck* S = StueckBei(t, u);
  const Stueck Null;
  if (S == nullptr) S = &Null;
  return QLineF(0, 0, Steigung(S->p0.x(), S->p1.x(), S->p2.x(), S->p3.x(), u),
                Steigung(S->p0.y(), S->p1.y(), S->p2.y(), S->p3.y(), u))
      .angle();
}

}  // namespace graphen
