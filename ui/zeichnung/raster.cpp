#include "ui/zeichnung/raster.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace graphen {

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

TRaster::TRaster(const QRectF& Gebiet, qreal Zelle, int Anzahl)
    : x0_(Gebiet.left()),
      y0_(Gebiet.top()),
      Kehrwert_(1 / Zelle),
      Spalten_(std::clamp(static_cast<int>(Gebiet.width() / Zelle) + 1, 1, 256)),
      Zeilen_(std::clamp(static_cast<int>(Gebiet.height() / Zelle) + 1, 1, 256)),
      Zellen_(static_cast<std::size_t>(Spalten_) * static_cast<std::size_t>(Zeilen_)),
      Drin_(static_cast<std::size_t>(Anzahl), 0),
      Kaesten_(static_cast<std::size_t>(Anzahl)) {}

void TRaster::Hinein(int Nummer, const TKasten& K) {
  Drin_[static_cast<std::size_t>(Nummer)] = 1;
  Kaesten_[static_cast<std::size_t>(Nummer)] = K;
  if (!K.Regelmaessig()) {
    Ueberall_.push_back({Nummer, 0, 0, K});
    return;
  }
  const Bereich B = Zellen(K);
  for (int y = B.y0; y <= B.y1; ++y)
    for (int x = B.x0; x <= B.x1; ++x)
      Zellen_[static_cast<std::size_t>(y * Spalten_ + x)].push_back({Nummer, B.x0, B.y0, K});
}

void TRaster::Heraus(int Nummer, const TKasten& K) {
  Drin_[static_cast<std::size_t>(Nummer)] = 0;
  const auto Weg = [Nummer](std::vector<Eintrag>& Liste) {
    const auto Stelle = std::find_if(Liste.begin(), Liste.end(), [Nummer](const Eintrag& E) { return E.Nummer == Nummer; });
    if (Stelle == Liste.end()) return;
    *Stelle = Liste.back();
    Liste.pop_back();
  };
  if (!K.Regelmaessig()) {
    Weg(Ueberall_);
    return;
  }
  const Bereich B = Zellen(K);
  for (int y = B.y0; y <= B.y1; ++y)
    for (int x = B.x0; x <= B.x1; ++x) Weg(Zellen_[static_cast<std::size_t>(y * Spalten_ + x)]);
}

void TRaster::Nahe(const TKasten& K, std::vector<int>& Aus) const {
  Aus.clear();
  Naechste(K, [&Aus](int Nummer, const TKasten& /*Kasten*/) {
    Aus.push_back(Nummer);
    return true;
  });
  std::sort(Aus.begin(), Aus.end());
}

TEckraster::TEckraster(const QRectF& Gebiet, qreal Zelle, int Anzahl)
    : x0_(Gebiet.left()),
      y0_(Gebiet.top()),
      Kehrwert_(1 / Zelle),
      Spalten_(std::clamp(static_cast<int>(Gebiet.width() / Zelle) + 1, 1, 256)),
      Zeilen_(std::clamp(static_cast<int>(Gebiet.height() / Zelle) + 1, 1, 256)),
      Zellen_(static_cast<std::size_t>(Spalten_) * static_cast<std::size_t>(Zeilen_)),
      Drin_(static_cast<std::size_t>(Anzahl), 0),
      Kaesten_(static_cast<std::size_t>(Anzahl)) {}

void TEckraster::Hinein(int Nummer, const TKasten& K) {
  Drin_[static_cast<std::size_t>(Nummer)] = 1;
  Kaesten_[static_cast<std::size_t>(Nummer)] = K;
  if (!K.Regelmaessig()) {
    Ueberall_.push_back({Nummer, K});
    return;
  }
  Breite_ = std::max(Breite_, K.r - K.l);
  Hoehe_ = std::max(Hoehe_, K.u - K.o);
  Zelle(K).push_back({Nummer, K});
}

void TEckraster::Heraus(int Nummer, const TKasten& K) {
  Drin_[static_cast<std::size_t>(Nummer)] = 0;
  std::vector<Eintrag>& Liste = K.Regelmaessig() ? Zelle(K) : Ueberall_;
  const auto Stelle = std::find_if(Liste.begin(), Liste.end(), [Nummer](const Eintrag& E) { return E.Nummer == Nummer; });
  if (Stelle == Liste.end()) return;
  *Stelle = Liste.back();
  Liste.pop_back();
}

}  // namespace graphen
