#include "ui/zeichnung/raster.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace graphen {

namespace {

/// How far a box reaches into the cells around it, more than rounding
/// could ever make of an overlap.
constexpr qreal Spiel = 0.5;

}  // namespace

TKasten::TKasten(const QRectF& R) : l(R.x()), r(R.x()), o(R.y()), u(R.y()) {
  if (R.width() < 0)
    l += R.width();
  else
    r += R.width();
  if (R.height() < 0)
    o += R.height();
  else
    u += R.height();
}

bool TKasten::Endlich() const { return std::isfinite(l) && std::isfinite(r) && std::isfinite(o) && std::isfinite(u); }

bool Ueberlappen(const TKasten& a, const TKasten& b) {
  // An empty box meets nothing; boxes that only touch do not overlap.
  if (a.l == a.r || b.l == b.r || a.l >= b.r || b.l >= a.r) return false;
  return !(a.o == a.u || b.o == b.u || a.o >= b.u || b.o >= a.u);
}

qreal Schnittflaeche(const TKasten& a, const TKasten& b) {
  if (!Ueberlappen(a, b)) return 0;
  const qreal x = qMax(a.l, b.l);
  const qreal w = qMin(a.r, b.r) - x;
  const qreal y = qMax(a.o, b.o);
  const qreal h = qMin(a.u, b.u) - y;
  return w > 0 && h > 0 ? w * h : 0;
}

TRaster::TRaster(const QRectF& Gebiet, qreal Zelle, int Anzahl)
    : x0_(Gebiet.left()),
      y0_(Gebiet.top()),
      Zelle_(Zelle),
      Spalten_(std::clamp(static_cast<int>(Gebiet.width() / Zelle) + 1, 1, 256)),
      Zeilen_(std::clamp(static_cast<int>(Gebiet.height() / Zelle) + 1, 1, 256)),
      Zellen_(static_cast<std::size_t>(Spalten_) * static_cast<std::size_t>(Zeilen_)),
      Drin_(static_cast<std::size_t>(Anzahl), 0),
      Gesehen_(static_cast<std::size_t>(Anzahl), 0) {}

int TRaster::Index(qreal Wert, qreal Anfang, int Anzahl) const {
  const qreal z = std::floor((Wert - Anfang) / Zelle_);
  if (!(z > 0)) return 0;
  return z >= Anzahl - 1 ? Anzahl - 1 : static_cast<int>(z);
}

TRaster::Bereich TRaster::Zellen(const TKasten& K) const {
  return {Index(K.l - Spiel, x0_, Spalten_), Index(K.r + Spiel, x0_, Spalten_), Index(K.o - Spiel, y0_, Zeilen_),
          Index(K.u + Spiel, y0_, Zeilen_)};
}

void TRaster::Hinein(int Nummer, const TKasten& K) {
  Drin_[static_cast<std::size_t>(Nummer)] = 1;
  if (!K.Endlich()) {
    Ueberall_.push_back(Nummer);
    return;
  }
  const Bereich B = Zellen(K);
  for (int y = B.y0; y <= B.y1; ++y)
    for (int x = B.x0; x <= B.x1; ++x) Zellen_[static_cast<std::size_t>(y * Spalten_ + x)].push_back(Nummer);
}

void TRaster::Heraus(int Nummer, const TKasten& K) {
  Drin_[static_cast<std::size_t>(Nummer)] = 0;
  const auto Weg = [Nummer](std::vector<int>& Liste) {
    const auto Stelle = std::find(Liste.begin(), Liste.end(), Nummer);
    if (Stelle == Liste.end()) return;
    *Stelle = Liste.back();
    Liste.pop_back();
  };
  if (!K.Endlich()) {
    Weg(Ueberall_);
    return;
  }
  const Bereich B = Zellen(K);
  for (int y = B.y0; y <= B.y1; ++y)
    for (int x = B.x0; x <= B.x1; ++x) Weg(Zellen_[static_cast<std::size_t>(y * Spalten_ + x)]);
}

void TRaster::Nahe(const TKasten& K, std::vector<int>& Aus) const {
  Aus.clear();
  if (!K.Endlich()) {
    for (std::size_t i = 0; i < Drin_.size(); ++i)
      if (Drin_[i] != 0) Aus.push_back(static_cast<int>(i));
    return;
  }
  if (++Runde_ == 0) {
    std::fill(Gesehen_.begin(), Gesehen_.end(), 0);
    Runde_ = 1;
  }
  const auto Nimm = [&](int Nummer) {
    unsigned& Marke = Gesehen_[static_cast<std::size_t>(Nummer)];
    if (Marke == Runde_) return;
    Marke = Runde_;
    Aus.push_back(Nummer);
  };
  const Bereich B = Zellen(K);
  for (int y = B.y0; y <= B.y1; ++y)
    for (int x = B.x0; x <= B.x1; ++x)
      for (const int Nummer : Zellen_[static_cast<std::size_t>(y * Spalten_ + x)]) Nimm(Nummer);
  for (const int Nummer : Ueberall_) Nimm(Nummer);
  std::sort(Aus.begin(), Aus.end());
}

}  // namespace graphen
