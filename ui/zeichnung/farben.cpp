#include "ui/zeichnung/farben.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace graphen {

namespace {

[[nodiscard]] QColor Gemischt(const QColor& a, const QColor& b, qreal Anteil) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * Anteil),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * Anteil),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * Anteil));
}

/// The relative luminance of WCAG 2: linear light, weighted by the eye.
[[nodiscard]] qreal Leuchtdichte(const QColor& Farbe) {
  const auto Linear = [](qreal c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * Linear(Farbe.redF()) + 0.7152 * Linear(Farbe.greenF()) + 0.0722 * Linear(Farbe.blueF());
}

/// True when black stands out more from Grund than white does.
[[nodiscard]] bool IstHell(const QColor& Grund) { return Kontrast(Grund, Qt::black) >= Kontrast(Grund, Qt::white); }

// The hues of Okabe and Ito: the marks' blue and vermilion, for dark grounds
// sky blue and orange, and the pieces' tints: the first ones unlike the
// marks' blue, which fills the odd nodes on the same picture, and without
// the orange, which darkened for a light ground comes near the vermilion.
constexpr QRgb Blau = 0x0072B2;
constexpr QRgb Himmelblau = 0x56B4E9;
constexpr QRgb Zinnober = 0xD55E00;
constexpr QRgb Orange = 0xE69F00;
constexpr std::array<QRgb, 6> StueckToene{0x009E73, 0xCC79A7, Zinnober, Himmelblau, 0xF0E442, Blau};

/// The fills of node classes (colours, sides): the hues of Okabe and Ito
/// and of Paul Tol, each chosen to lie far from those before it for normal
/// eyes and under the three common colour-vision deficiencies alike; then
/// black and two greys, apart in brightness.
constexpr std::array<QRgb, 10> Klassenpalette{0xE69F00, 0x56B4E9, 0x882255, 0xF0E442, 0x0072B2,
                                              0xCC3311, 0x332288, 0x000000, 0x888888, 0xBBBBBB};

/// Text in this contrast reads (WCAG AA); lines and rims in the other.
constexpr qreal TextKontrast = 4.5;
constexpr qreal LinienKontrast = 3;

}  // namespace

qreal Kontrast(const QColor& a, const QColor& b) {
  const qreal La = Leuchtdichte(a);
  const qreal Lb = Leuchtdichte(b);
  return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

QColor Abgehoben(const QColor& Farbe, const QColor& Grund, qreal Mindestens) {
  const QColor Ziel = IstHell(Grund) ? QColor(Qt::black) : QColor(Qt::white);
  for (int Schritt = 0; Schritt <= 20; ++Schritt) {
    const QColor Versuch = Gemischt(Farbe, Ziel, Schritt / 20.0);
    if (Kontrast(Versuch, Grund) >= Mindestens) return Versuch;
  }
  return Ziel;
}

TFarben FarbenAus(const QPalette& P, bool Veraltet) {
  TFarben F;
  F.Grund = P.color(QPalette::Base);
  // The palette's text, darker or lighter where it would not read.
  F.Text = Abgehoben(P.color(QPalette::Text), F.Grund, TextKontrast);
  F.Linie = Veraltet ? Gemischt(F.Text, F.Grund, 0.55) : F.Text;
  // Halfway to the ground, then back toward the text until it reads; a
  // stale drawing greys further, as a control that is off.
  F.Grau = Veraltet ? Gemischt(F.Text, F.Grund, 0.7) : Abgehoben(Gemischt(F.Text, F.Grund, 0.5), F.Grund, TextKontrast);
  F.Fuellung = Veraltet ? F.Grund : P.color(QPalette::Window);
  const bool Hell = IstHell(F.Grund);
  // The mark's blue carries white text in its badges and stands as text
  // beside a node ("neues Stück"), so it keeps the contrast of text.
  F.Mark = Abgehoben(QColor::fromRgb(Hell ? Blau : Himmelblau), F.Grund, TextKontrast);
  F.MarkText = Kontrast(F.Mark, Qt::white) >= Kontrast(F.Mark, Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
  F.Fokus = Abgehoben(QColor::fromRgb(Hell ? Zinnober : Orange), F.Grund, LinienKontrast);
  // As much of the mark as lets a node's character read on it.
  F.Blass = F.Grund;
  for (int Teil = 8; Teil >= 1; --Teil) {
    const QColor Versuch = Gemischt(F.Grund, F.Mark, Teil * 0.05);
    if (Kontrast(Versuch, F.Linie) < TextKontrast) continue;
    F.Blass = Versuch;
    break;
  }
  F.Auswahl = Abgehoben(P.color(QPalette::Highlight), F.Grund, LinienKontrast);
  return F;
}

QColor StueckFarbe(int Nummer, const QColor& Grund) {
  const auto i = static_cast<std::size_t>(std::max(0, Nummer - 1)) % StueckToene.size();
  return Abgehoben(QColor::fromRgb(StueckToene[i]), Grund, LinienKontrast);
}

QVector<qreal> StueckStriche(int Nummer) {
  static const std::array<QVector<qreal>, 6> Muster{
      QVector<qreal>{},                    // solid
      QVector<qreal>{3, 2},                // dashed
      QVector<qreal>{1, 1.5},              // dotted
      QVector<qreal>{4, 1.5, 1, 1.5},      // dash-dotted
      QVector<qreal>{6, 2},                // long dashes
      QVector<qreal>{1, 1.5, 1, 1.5, 4, 1.5},  // dot-dot-dash
  };
  return Muster[static_cast<std::size_t>(std::max(0, Nummer - 1)) % Muster.size()];
}

QColor Klassenfarbe(int Nummer) {
  return QColor(Klassenpalette[static_cast<std::size_t>(std::max(0, Nummer - 1)) % Klassenpalette.size()]);
}

QColor Klassenschrift(int Nummer) {
  const QColor Fuellung = Klassenfarbe(Nummer);
  return Kontrast(Fuellung, Qt::black) >= Kontrast(Fuellung, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace graphen
