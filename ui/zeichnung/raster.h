// Finding fast what lies near a box of the drawing: a box's edges as
// QRectF reckons them, with the same overlaps and areas bit for bit but
// without a call per pair, and a coarse grid of numbered items over the
// surface that names the items near a box.
#pragma once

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

/// A grid of square cells over an area, each listing the items (numbered
/// 0 to Anzahl - 1) whose box reaches into it. Boxes beyond the area fall
/// into its border cells; boxes whose edges are not all finite lie
/// everywhere.
class TRaster {
 public:
  TRaster(const QRectF& Gebiet, qreal Zelle, int Anzahl);

  void Hinein(int Nummer, const TKasten& K);
  /// Takes item Nummer out again; K is the box it was put in with.
  void Heraus(int Nummer, const TKasten& K);

  /// Calls Tu(Nummer, Kasten) once for every item whose box may reach K
  /// (all those that overlap it, and some that only come near), in no
  /// particular order, until Tu returns false.
  template <class F>
  void Naechste(const TKasten& K, F&& Tu) const;
  /// The same items, ascending.
  void Nahe(const TKasten& K, std::vector<int>& Aus) const;
  /// Calls Tu(Nummer, Kasten) once for every item whose box overlaps K (as
  /// Ueberlappen() says), in no particular order, until Tu returns false.
  template <class F>
  void Ueberlappende(const TKasten& K, F&& Tu) const;

 private:
  struct Bereich {
    int x0, x1, y0, y1;
  };
  struct Eintrag {
    int Nummer;
    /// The first cell of the item's box, column and row.
    int x0, y0;
    TKasten K;
  };
  [[nodiscard]] Bereich Zellen(const TKasten& K) const {
    // Each box reaches half a pixel further, more than rounding could ever
    // make of an overlap.
    constexpr qreal Spiel = 0.5;
    return {Index(K.l - Spiel, x0_, Spalten_), Index(K.r + Spiel, x0_, Spalten_), Index(K.o - Spiel, y0_, Zeilen_),
            Index(K.u + Spiel, y0_, Zeilen_)};
  }
  [[nodiscard]] int Index(qreal Wert, qreal Anfang, int Anzahl) const {
    const qreal z = (Wert - Anfang) * Kehrwert_;
    if (!(z > 0)) return 0;
    return z >= Anzahl - 1 ? Anzahl - 1 : static_cast<int>(z);
  }

  qreal x0_;
  qreal y0_;
  qreal Kehrwert_;
  int Spalten_;
  int Zeilen_;
  std::vector<std::vector<Eintrag>> Zellen_;
  /// The items whose boxes are not finite or empty, and where each item is.
  std::vector<Eintrag> Ueberall_;
  std::vector<char> Drin_;
  std::vector<TKasten> Kaesten_;
};

/// A grid like TRaster for boxes of about the same size, each filed under
/// the cell of its top left corner only: a question looks that much further
/// up and to the left as the largest box reaches, and meets each box once.
class TEckraster {
 public:
  TEckraster(const QRectF& Gebiet, qreal Zelle, int Anzahl);

  void Hinein(int Nummer, const TKasten& K);
  void Heraus(int Nummer, const TKasten& K);
  /// Calls Tu(Nummer, Kasten) once for every item whose box overlaps K (as
  /// Ueberlappen() says), in no particular order, until Tu returns false.
  template <class F>
  void Ueberlappende(const TKasten& K, F&& Tu) const;
  /// The same with the area they overlap K by (as Schnittflaeche() finds
  /// it): Tu(Nummer, Flaeche).
  template <class F>
  void Ueberdeckungen(const TKasten& K, F&& Tu) const;

 private:
  struct Eintrag {
    int Nummer;
    TKasten K;
  };
  [[nodiscard]] int Index(qreal Wert, qreal Anfang, int Anzahl) const {
    const qreal z = (Wert - Anfang) * Kehrwert_;
    if (!(z > 0)) return 0;
    return z >= Anzahl - 1 ? Anzahl - 1 : static_cast<int>(z);
  }
  [[nodiscard]] std::vector<Eintrag>& Zelle(const TKasten& K) {
    return Zellen_[static_cast<std::size_t>(Index(K.o, y0_, Zeilen_) * Spalten_ + Index(K.l, x0_, Spalten_))];
  }

  qreal x0_;
  qreal y0_;
  qreal Kehrwert_;
  int Spalten_;
  int Zeilen_;
  /// How far the boxes put in ever reached across and down.
  qreal Breite_ = 0;
  qreal Hoehe_ = 0;
  std::vector<std::vector<Eintrag>> Zellen_;
  /// The items whose boxes are not finite or empty, and where each item is.
  std::vector<Eintrag> Ueberall_;
  std::vector<char> Drin_;
  std::vector<TKasten> Kaesten_;
};

template <class F>
void TEckraster::Ueberlappende(const TKasten& K, F&& Tu) const {
  if (!K.Regelmaessig()) {
    for (std::size_t i = 0; i < Drin_.size(); ++i)
      if (Drin_[i] != 0 && Ueberlappen(K, Kaesten_[i]) && !Tu(static_cast<int>(i), Kaesten_[i])) return;
    return;
  }
  // A box that overlaps K has its corner left of K's right edge and less
  // than its width left of K's left edge; the same up and down.
  constexpr qreal Spiel = 0.5;
  const int x0 = Index(K.l - Breite_ - Spiel, x0_, Spalten_);
  const int x1 = Index(K.r + Spiel, x0_, Spalten_);
  const int y0 = Index(K.o - Hoehe_ - Spiel, y0_, Zeilen_);
  const int y1 = Index(K.u + Spiel, y0_, Zeilen_);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      for (const Eintrag& E : Zellen_[static_cast<std::size_t>(y * Spalten_ + x)])
        if ((E.K.l < K.r) & (K.l < E.K.r) & (E.K.o < K.u) & (K.o < E.K.u) && !Tu(E.Nummer, E.K)) return;
  for (const Eintrag& E : Ueberall_)
    if (Ueberlappen(K, E.K) && !Tu(E.Nummer, E.K)) return;
}

template <class F>
void TEckraster::Ueberdeckungen(const TKasten& K, F&& Tu) const {
  if (!K.Regelmaessig()) {
    Ueberlappende(K, [&](int Nummer, const TKasten& B) { return Tu(Nummer, Schnittflaeche(K, B)); });
    return;
  }
  // Two regular boxes that overlap share a part of positive width and
  // height: its area, as Schnittflaeche() finds it, without asking again.
  constexpr qreal Spiel = 0.5;
  const int x0 = Index(K.l - Breite_ - Spiel, x0_, Spalten_);
  const int x1 = Index(K.r + Spiel, x0_, Spalten_);
  const int y0 = Index(K.o - Hoehe_ - Spiel, y0_, Zeilen_);
  const int y1 = Index(K.u + Spiel, y0_, Zeilen_);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      for (const Eintrag& E : Zellen_[static_cast<std::size_t>(y * Spalten_ + x)])
        if ((E.K.l < K.r) & (K.l < E.K.r) & (E.K.o < K.u) & (K.o < E.K.u) &&
            !Tu(E.Nummer, (qMin(K.r, E.K.r) - qMax(K.l, E.K.l)) * (qMin(K.u, E.K.u) - qMax(K.o, E.K.o))))
          return;
  for (const Eintrag& E : Ueberall_)
    if (Ueberlappen(K, E.K) && !Tu(E.Nummer, Schnittflaeche(K, E.K))) return;
}

template <class F>
void TRaster::Naechste(const TKasten& K, F&& Tu) const {
  if (!K.Endlich()) {
    for (std::size_t i = 0; i < Drin_.size(); ++i)
      if (Drin_[i] != 0 && !Tu(static_cast<int>(i), Kaesten_[i])) return;
    return;
  }
  // An item that spans several of the cells asked for is met in the first
  // of them only: the cell where both ranges begin.
  const Bereich B = Zellen(K);
  for (int y = B.y0; y <= B.y1; ++y)
    for (int x = B.x0; x <= B.x1; ++x)
      for (const Eintrag& E : Zellen_[static_cast<std::size_t>(y * Spalten_ + x)])
        if (x == std::max(B.x0, E.x0) && y == std::max(B.y0, E.y0) && !Tu(E.Nummer, E.K)) return;
  for (const Eintrag& E : Ueberall_)
    if (!Tu(E.Nummer, E.K)) return;
}

template <class F>
void TRaster::Ueberlappende(const TKasten& K, F&& Tu) const {
  if (!K.Regelmaessig()) {
    Naechste(K, [&](int Nummer, const TKasten& Kasten) { return !Ueberlappen(K, Kasten) || Tu(Nummer, Kasten); });
    return;
  }
  // Two regular boxes: the edges alone decide, without a branch per test.
  const Bereich B = Zellen(K);
  for (int y = B.y0; y <= B.y1; ++y)
    for (int x = B.x0; x <= B.x1; ++x)
      for (const Eintrag& E : Zellen_[static_cast<std::size_t>(y * Spalten_ + x)]) {
        const bool Erste = (x == std::max(B.x0, E.x0)) & (y == std::max(B.y0, E.y0));
        const bool Treffer = (E.K.l < K.r) & (K.l < E.K.r) & (E.K.o < K.u) & (K.o < E.K.u);
        if (Erste & Treffer && !Tu(E.Nummer, E.K)) return;
      }
  for (const Eintrag& E : Ueberall_)
    if (Ueberlappen(K, E.K) && !Tu(E.Nummer, E.K)) return;
}

}  // namespace graphen
