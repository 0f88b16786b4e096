// The colours of the drawing, from the application's palette: its
// background and text, light or dark or of high contrast, and for the
// marks hues that learners with the common colour-vision deficiencies tell
// apart (after Okabe and Ito), each moved in lightness until it stands out
// from the background as text must (4.5 : 1) or as lines must (3 : 1).
// No mark is told by its colour alone: ui/zeichnung/marken.h gives each a
// shape, a line style or a symbol as well.
#pragma once

#include <QColor>
#include <QPalette>
#include <QVector>

namespace graphen {

struct TFarben {
  QColor Grund;     // the background (the palette's Base)
  QColor Text;      // the messages below the graph (Text)
  QColor Linie;     // lines, discs' rims and labels: Text, paled while the drawing is stale
  QColor Grau;      // edges the traversals ignore, and their weights; readable as text
  QColor Fuellung;  // a plain disc (Window)
  QColor Mark;      // the steps, the start, the odd nodes: blue
  QColor MarkText;  // text on Mark: black or white, whichever reads better
  QColor Fokus;     // what the player's step looks at: vermilion, orange on dark grounds
  QColor Blass;     // the fill of a marked node and the round trip's band: Mark paled
  QColor Auswahl;   // the selection and the focus: the desktop's highlight
};

/// The colours for palette P; Veraltet pales the lines of a stale drawing.
[[nodiscard]] TFarben FarbenAus(const QPalette& P, bool Veraltet);

/// The contrast ratio of two colours as WCAG reckons it, 1 to 21.
[[nodiscard]] qreal Kontrast(const QColor& a, const QColor& b);

/// Farbe, darkened on a light ground or lightened on a dark one until its
/// contrast to Grund is at least Mindestens (as far as black or white allow).
[[nodiscard]] QColor Abgehoben(const QColor& Farbe, const QColor& Grund, qreal Mindestens);

/// The tint of piece Nummer (1, 2, ...) on Grund, as lines need it.
[[nodiscard]] QColor StueckFarbe(int Nummer, const QColor& Grund);

/// The dashes of piece Nummer's lines and rims, in pen widths: piece 1 solid
/// (empty), the others dashed, dotted, dash-dotted ... each its own.
[[nodiscard]] QVector<qreal> StueckStriche(int Nummer);

/// The fill of node class Nummer (1, 2, ...): ten colours that eyes with
/// any of the common colour-vision deficiencies tell apart (orange and sky
/// blue first, for two sides); beyond the tenth they repeat. The class's
/// number in the disc tells the classes apart in any case.
[[nodiscard]] QColor Klassenfarbe(int Nummer);
/// Black or white, whichever stands out more on Klassenfarbe(Nummer).
[[nodiscard]] QColor Klassenschrift(int Nummer);

}  // namespace graphen
