// Finding fast what lies near a box of the drawing: a box's edges as
// QRectF reckons them, with the same overlaps and areas bit for bit but
// without a call per pair, and an index of numbered boxes over the surface
// that names the boxes overlapping a box.
#pragma once

#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace graphen {

/// The left, right, top and bottom edge of a box, as QRectF finds them
/// (also for a negative width or height).
struct TKasten {
  qreal l = 0;
  qreal r = 0;
  qreal o = 0;
  qreal u = 0;

  TKasten() = default;
  explicit TKasten(const QRectF& R);
  /// True when all four edges are finite numbers.
  [[nodiscard]] bool Endlich() const {
    // Infinities and NaN alike leave the difference not finite.
    return std::isfinite(r - l) && std::isfinite(u - o) && std::isfinite(l) && std::isfinite(o);
  }
  /// True when the box is finite and not empty: then it overlaps another
  /// such box exactly when their edges interleave.
  [[nodiscard]] bool Regelmaessig() const { return Endlich() && l < r && o < u; }
};

/// QLineF(a, b).length() < Abstand, told by the square of the distance
/// where that is clear and by the distance itself only near the limit.
[[nodiscard]] inline bool NaeherAls(const QPointF& a, const QPointF& b, qreal Abstand) {
  const qreal dx = b.x() - a.x();
  const qreal dy = b.y() - a.y();
  const qreal Quadrat = dx * dx + dy * dy;
  const qreal Grenze = Abstand * Abstand;
  if (Abstand > 0 && Quadrat < Grenze * (1 - 1e-9)) return true;
  if (Quadrat > Grenze * (1 + 1e-9)) return false;
  return QLineF(a, b).length() < Abstand;
}

/// a.intersects(b) of the boxes a and b stand for.
[[nodiscard]] inline bool Ueberlappen(const TKasten& a, const TKasten& b) {
  // An empty box meets nothing; boxes that only touch do not overlap.
  if (a.l == a.r || b.l == b.r || a.l >= b.r || b.l >= a.r) return false;
  return !(a.o == a.u || b.o == b.u || a.o >= b.u || b.o >= a.u);
}

/// The area of a & b, when that is a valid box; 0 otherwise.
[[nodiscard]] inline qreal Schnittflaeche(const TKasten& a, const TKasten& b) {
  if (!Ueberlappen(a, b)) return 0;
  const qreal x = qMax(a.l, b.l);
  const qreal w = qMin(a.r, b.r) - x;
  const qreal y = qMax(a.o, b.o);
  const qreal h = qMin(a.u, b.u) - y;
  return w > 0 && h > 0 ? w * h : 0;
}

/// Numbered boxes (0 to Anzahl - 1) filed in rows by their top edge, each
/// row in the order of the boxes' left edges: a question looks at the rows
/// and the stretch of each row where an overlapping box can begin, that
/// much further up and to the left as the largest box reaches. Boxes beyond
/// the area fall into its first or last row; boxes that are not finite or
/// empty are looked at always.
class TZeilenraster {
 public:
  TZeilenraster(const QRectF& Gebiet, qreal Zeilenhoehe, int Anzahl);

  void Hinein(int Nummer, const TKasten& K);
  /// Takes box Nummer out again; K is the box it was put in with.
  void Heraus(int Nummer, const TKasten& K);
  /// Calls Tu(Nummer, Kasten) once for every box that overlaps K (as
  /// Ueberlappen() says), in no particular order, until Tu returns false.
  template <class F>
  void Ueberlappende(const TKasten& K, F&& Tu) const;
  /// The same with the area they overlap K by (as Schnittflaeche() finds
  /// it): Tu(Nummer, Flaeche).
  template <class F>
  void Ueberdeckungen(const TKasten& K, F&& Tu) const;

 private:
  struct Eintrag {
    TKasten K;
    int Nummer;
  };
  [[nodiscard]] int Zeile(qreal Oben) const {
    const qreal z = (Oben - y0_) * Kehrwert_;
    if (!(z > 0)) return 0;
    return z >= Zeilen_ - 1 ? Zeilen_ - 1 : static_cast<int>(z);
  }
  /// Calls Tu(Eintrag) for the boxes that may overlap the regular box K,
  /// until it returns false.
  template <class F>
  void Durchgehen(const TKasten& K, F&& Tu) const;

  qreal y0_;
  qreal Kehrwert_;
  int Zeilen_;
  /// How far the boxes put in ever reached across and down.
  qreal Breite_ = 0;
  qreal Hoehe_ = 0;
  std::vector<std::vector<Eintrag>> Reihen_;
  std::vector<Eintrag> Ueberall_;
  std::vector<char> Drin_;
  std::vector<TKasten> Kaesten_;
};

template <class F>
void TZeilenraster::Durchgehen(const TKasten& K, F&& Tu) const {
  // Each box reaches half a pixel further, more than rounding could ever
  // make of an overlap.
  constexpr qreal Spiel = 0.5;
  const qreal Links = K.l - Breite_ - Spiel;
  const qreal Rechts = K.r + Spiel;
  const int Bis = Zeile(K.u + Spiel);
  for (int z = Zeile(K.o - Hoehe_ - Spiel); z <= Bis; ++z) {
    const std::vector<Eintrag>& Reihe = Reihen_[static_cast<std::size_t>(z)];
    if (Reihe.empty()) continue;
    // The first box whose left edge is not left of Links, by halving
    // without a branch the processor would have to guess.
    const Eintrag* E = Reihe.data();
    for (std::size_t n = Reihe.size(); n > 1;) {
      const std::size_t Haelfte = n / 2;
      E = E[Haelfte - 1].K.l < Links ? E + Haelfte : E;
      n -= Haelfte;
    }
    E += E->K.l < Links ? 1 : 0;
    for (const Eintrag* Ende = Reihe.data() + Reihe.size(); E != Ende && E->K.l < Rechts; ++E)
      if (!Tu(*E)) return;
  }
}

template <class F>
void TZeilenraster::Ueberlappende(const TKasten& K, F&& Tu) const {
  if (!K.Regelmaessig()) {
    for (std::size_t i = 0; i < Drin_.size(); ++i)
      if (Drin_[i] != 0 && Ueberlappen(K, Kaesten_[i]) && !Tu(static_cast<int>(i), Kaesten_[i])) return;
    return;
  }
  // Two regular boxes: the edges alone decide, without a branch per test.
  bool Weiter = true;
  Durchgehen(K, [&](const Eintrag& E) {
    if ((E.K.l < K.r) & (K.l < E.K.r) & (E.K.o < K.u) & (K.o < E.K.u)) Weiter = Tu(E.Nummer, E.K);
    return Weiter;
  });
  if (!Weiter) return;
  for (const Eintrag& E : Ueberall_)
    if (Ueberlappen(K, E.K) && !Tu(E.Nummer, E.K)) return;
}

template <class F>
void TZeilenraster::Ueberdeckungen(const TKasten& K, F&& Tu) const {
  if (!K.Regelmaessig()) {
    Ueberlappende(K, [&](int Nummer, const TKasten& B) { return Tu(Nummer, Schnittflaeche(K, B)); });
    return;
  }
  // Two regular boxes that overlap share a part of positive width and
  // height: its area, as Schnittflaeche() finds it, without asking again.
  bool Weiter = true;
  Durchgehen(K, [&](const Eintrag& E) {
    const TKasten& B = E.K;
    if ((B.l < K.r) & (K.l < B.r) & (B.o < K.u) & (K.o < B.u))
      Weiter = Tu(E.Nummer, (qMin(K.r, B.r) - qMax(K.l, B.l)) * (qMin(K.u, B.u) - qMax(K.o, B.o)));
    return Weiter;
  });
  if (!Weiter) return;
  for (const Eintrag& E : Ueberall_)
    if (Ueberlappen(K, E.K) && !Tu(E.Nummer, Schnittflaeche(K, E.K))) return;
}

}  // namespace graphen
