/*
 * Turns rectangles into ordered edges and files numbered boxes by them. Hinein picks the row by
 * the top edge and the place by the left; Heraus retraces both, so it needs the unchanged box.
 */
#include "ui/zeichnung/raster.h"

namespace graphen {

TKasten::TKasten(const QRectF& R) : l(R.x()), r(R.x()), o(R.y()), u(R.y()) {
  // With a negative width x is the right edge: x 10 and width -4 give l 6, r 10.
  if (R.width() < 0)
    l += R.width();
  else
    r += R.width();
  if (R.height() < 0)
    o += R.height();
  else
    u += R.height();
}

// A height of 100 with rows of 30 gives 3 + 1 = 4 rows.
TZeilenraster::TZeilenraster(const QRectF& Gebiet, qreal Zeilenhoehe, int Anzahl)
    : y0_(Gebiet.top()),
      Kehrwert_(1 / Zeilenhoehe),
      Zeilen_(std::clamp(static_cast<int>(Gebiet.height() / Zeilenhoehe) + 1, 1, 1024)),
      Reihen_(static_cast<std::size_t>(Zeilen_)),
      Drin_(static_cast<std::size_t>(Anzahl), 0),
      Kaesten_(static_cast<std::size_t>(Anzahl)) {}

void TZeilenraster::Hinein(int Nummer, const TKasten& K) {
  Drin_[static_cast<std::size_t>(Nummer)] = 1;
  Kaesten_[static_cast<std::size_t>(Nummer)] = K;
  if (!K.Regelmaessig()) {
    Ueberall_.push_back({K, Nummer});
    return;
  }
  // Removal never shrinks these, so a search may reach too far but misses nothing.
  Breite_ = std::max(Breite_, K.r - K.l);
  Hoehe_ = std::max(Hoehe_, K.u - K.o);
  std::vector<Eintrag>& Reihe = Reihen_[static_cast<std::size_t>(Zeile(K.o))];
  const auto Stelle =
      std::upper_bound(Reihe.begin(), Reihe.end(), K.l, [](qreal x, const Eintrag& a) { return x < a.K.l; });
  Reihe.insert(Stelle, {K, Nummer});
}

void TZeilenraster::Heraus(int Nummer, const TKasten& K) {
  Drin_[static_cast<std::size_t>(Nummer)] = 0;
  const auto Ist = [Nummer](const Eintrag& E) { return E.Nummer == Nummer; };
  if (!K.Regelmaessig()) {
    const auto Stelle = std::find_if(Ueberall_.begin(), Ueberall_.end(), Ist);
    if (Stelle != Ueberall_.end()) Ueberall_.erase(Stelle);
    return;
  }
  std::vector<Eintrag>& Reihe = Reihen_[static_cast<std::size_t>(Zeile(K.o))];
  // Lands on the first of equal left edges, so the scan by number covers all ties.
  const auto Ab =
      std::lower_bound(Reihe.begin(), Reihe.end(), K.l, [](const Eintrag& a, qreal x) { return a.K.l < x; });
  const auto Stelle = std::find_if(Ab, Reihe.end(), Ist);
  if (Stelle != Reihe.end()) Reihe.erase(Stelle);
}

}  // namespace graphen
