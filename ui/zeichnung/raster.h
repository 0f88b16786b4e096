// Finding fast what lies near a box of the drawing: a box's edges as
// QRectF reckons them, with the same overlaps and areas bit for bit but
// without a call per pair, and a coarse grid of numbered items over the
// surface that names the items near a box.
#pragma once

#include <QRectF>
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
  [[nodiscard]] bool Endlich() const;
};

/// a.intersects(b) of the boxes a and b stand for.
[[nodiscard]] bool Ueberlappen(const TKasten& a, const TKasten& b);
/// The area of a & b, when that is a valid box; 0 otherwise.
[[nodiscard]] qreal Schnittflaeche(const TKasten& a, const TKasten& b);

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
  /// Every item whose box may overlap K (all those that do, and some that
  /// only come near), each once, in ascending order.
  void Nahe(const TKasten& K, std::vector<int>& Aus) const;

 private:
  struct Bereich {
    int x0, x1, y0, y1;
  };
  [[nodiscard]] Bereich Zellen(const TKasten& K) const;
  [[nodiscard]] int Index(qreal Wert, qreal Anfang, int Anzahl) const;

  qreal x0_;
  qreal y0_;
  qreal Zelle_;
  int Spalten_;
  int Zeilen_;
  std::vector<std::vector<int>> Zellen_;
  /// The items whose boxes are not finite, and which items are in.
  std::vector<int> Ueberall_;
  std::vector<char> Drin_;
  mutable std::vector<unsigned> Gesehen_;
  mutable unsigned Runde_ = 0;
};

}  // namespace graphen
