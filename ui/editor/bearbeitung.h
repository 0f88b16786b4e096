// The edits that the drawing makes, as functions on the texts of the two
// lists: the lists stay the document, and each edit gives their new texts
// or the reason it is refused. Nothing here knows a widget.
//
// Nodes and edges are named by their numbers in the graph the lists hold
// (1-based, empty lines not counted), as the drawing numbers them. Every
// edit reads the lists first and reads its result again with the same
// reader as the commands, so that a limit or a character the graph cannot
// hold is refused with the very message the lists would give.
#pragma once

#include <QString>
#include <QStringList>

#include "graph/graph.h"

namespace graphen {

/// The texts of the node list and the edge list, each line ended by '\n'
/// (the last line may lack it).
struct TListen {
  QString Knoten;
  QString Kanten;

  friend bool operator==(const TListen&, const TListen&) = default;
};

/// What an edit gives: the new lists, or the reason it is refused.
struct TBearbeitung {
  /// The lists after the edit; equal to the lists before when refused.
  TListen Neu;
  /// Empty when the edit is done; else the text the line under the drawing
  /// shows ("Knotenliste: 11 Zeilen, ein Graph hat höchstens 10 Knoten").
  QString Abgelehnt;
  /// The number of the node or edge the edit made or moved, 0 otherwise.
  int Nummer = 0;
  /// The character of the node the edit made or renamed.
  QString Name;

  [[nodiscard]] bool Gelungen() const { return Abgelehnt.isEmpty(); }
};

/// The graph of the two lists by the window's reader (empty lines left
/// out, the limits kept, every character checked, the node list first);
/// throws its Fehler.
[[nodiscard]] TGraph ListenLesen(const TListen& L);

/// The lines of a list text: split at '\n', a single empty piece after the
/// last line break not counted.
[[nodiscard]] QStringList Zeilen(const QString& Text);

/// The first character that no node line starts with: A to Z, then a to z,
/// then 0 to 9; empty when all are taken.
[[nodiscard]] QString FreierName(const TListen& L);

/// Appends a node line with the first free character (FreierName).
[[nodiscard]] TBearbeitung KnotenAnfuegen(const TListen& L);

/// Replaces node Knoten's line by the first character of Name. When no
/// other node carries the old character, the ends of the edge lines that
/// name it follow; a name that another node already has is refused.
[[nodiscard]] TBearbeitung KnotenUmbenennen(const TListen& L, int Knoten, const QString& Name);

/// Removes node Knoten's line and, unless another node carries the same
/// character, every edge line that ends at it: one edit of both lists.
[[nodiscard]] TBearbeitung KnotenEntfernen(const TListen& L, int Knoten);

/// Moves node Knoten's line to the top of the node list, so that the
/// traversals and round trips start there.
[[nodiscard]] TBearbeitung AlsErstenSetzen(const TListen& L, int Knoten);

/// Appends the edge line "XY,1" between nodes Von and Nach.
[[nodiscard]] TBearbeitung KanteAnfuegen(const TListen& L, int Von, int Nach);

/// Removes edge Kante's line.
[[nodiscard]] TBearbeitung KanteEntfernen(const TListen& L, int Kante);

/// Rewrites edge Kante's line with the weight Gewicht, which must convert
/// as a whole (StrToInt, blanks around it left out); the line keeps its two ends and takes the weight
/// in decimal.
[[nodiscard]] TBearbeitung GewichtAendern(const TListen& L, int Kante, const QString& Gewicht);

}  // namespace graphen
