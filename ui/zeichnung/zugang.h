// The drawing as a screen reader reads it: a list named "Zeichnung des
// Graphen" whose items are the nodes and the edges, each named with its
// marks ("Knoten A, markiert, aktueller Knoten", "Kante A–B, Gewicht 1,
// Schritt 1"), the selected one selected and, while the drawing has the
// focus, focused; the lines of the column are the drawing's description.
// When the drawing changes, the accessibility bus hears what changed.
#pragma once

#include <QString>

#include "ui/zeichnung/bild.h"

class QWidget;

namespace graphen {

class TZeichnung;

/// Lets Qt make the drawing's accessible interface (once per program).
void ZugangEinrichten();

/// The drawing changed (its graph, marks, selection or lines): its items
/// follow, and what a screen reader knows of them is told anew. Costs
/// nothing while no one has asked for the drawing's accessible interface.
void ZugangAbgleichen(const TZeichnung& Zeichnung);

/// The names a screen reader reads for node Knoten and edge Kante of Bild.
[[nodiscard]] QString KnotenName(const TBild& Bild, qsizetype Knoten);
[[nodiscard]] QString KantenName(const TBild& Bild, qsizetype Kante);
/// How the steps along edge Kante run: "Schritt 1 von A nach B".
[[nodiscard]] QString KantenBeschreibung(const TBild& Bild, qsizetype Kante);

/// Says what Sprecher now shows to a screen reader: Sprecher is a widget
/// named by its text (a label) whose text just changed, and the
/// accessibility bus carries the change of its name.
void Ansagen(QWidget& Sprecher);

}  // namespace graphen
