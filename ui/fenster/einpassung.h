// The arithmetic that fits the form's controls to the font the window
// really has: the form places them for an 11-pixel font, and a larger one
// makes the headings taller and wider than the form allows.
#pragma once

#include <QRect>
#include <QSize>

namespace graphen {

/// The places of the form's controls, in the central widget's pixels.
struct TEntwurf {
  QRect Label1;  // the heading of the node list
  QRect Label2;  // the heading of the edge list
  QRect Knoten;  // M_Knoten
  QRect Kanten;  // M_Kanten
  QRect Gitter;  // SG_Matrix
};

/// What the controls need at the present font.
struct TBedarf {
  QSize Label1;      // each heading's size for its text
  QSize Label2;
  int ListenHoehe;   // a list tall enough for a full node list
  QSize Gitter;      // the grid with all its cells and frame
};

/// Least room between two columns of controls when a larger font widens one.
inline constexpr int Spaltenabstand = 1;

/// The headings take the size of their text; the lists move down below
/// them and grow to ListenHoehe; where a heading or list is wider than the
/// form allows, the columns to its right move along. Nothing moves up or
/// left, nothing shrinks.
[[nodiscard]] TEntwurf Einpassen(TEntwurf Form, const TBedarf& Bedarf);

/// The rectangle every control of the form lies in.
[[nodiscard]] QRect Belegt(const TEntwurf& Form);

}  // namespace graphen
