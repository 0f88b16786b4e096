// "Finde Eulerweg": a path that uses every edge once, when one exists.
#pragma once

#include <string>

#include "graph/graph.h"

namespace graphen {

/// What Eulerweg finds.
struct TEulerweg {
  /// True when a path over every edge exists: the edges hang together in
  /// one piece (or there are none) and at most two characters have an odd
  /// number of edge ends (a loop counts two).
  bool Existiert = false;
  /// True when the path exists and no character is odd: it is a circuit
  /// and ends where it starts.
  bool Geschlossen = false;
  /// The steps in walking direction, each written Von, Nach as "Finde
  /// Eulerkreis" writes them; Anzahl is AnzahlKanten when the path exists
  /// and 0 otherwise.
  TKantenliste Liste;
  /// Kanten[s] is the number (1-based) of the edge that step s walks; each
  /// edge appears once.
  Feld<int, MaxKanten> Kanten{};
  /// The odd characters: those of the node list in its order, then those
  /// only the edge list names, in the order their edges come (Von before
  /// Nach). With two of them the path runs from the first to the second.
  std::string Ungerade;
  /// The edge ends and pieces per character, as "Prüfe Existenz" decides on
  /// them: what the drawing marks when there is no path.
  TEulerBefund Befund;
};

/// Decides whether the graph has an Euler path and builds one.
///
/// The path starts at the first odd character (see TEulerweg::Ungerade);
/// with no odd character it is a circuit from EulerStartKnoten, where
/// "Finde Eulerkreis" starts. It is built by Hierholzer's method: walk on
/// from the current end, each time along the unused edge with the highest
/// number that meets it (the choice of "Finde Eulerkreis"); where the walk
/// is stuck, back up along it until a node with an unused edge is found and
/// walk on from there. The steps backed over form the path from its end
/// towards its start. The same graph always gives the same path; on a
/// graph whose first walk already uses every edge it is the walk of "Finde
/// Eulerkreis".
[[nodiscard]] TEulerweg Eulerweg(const TGraph& G);

/// The box's text: each step's two characters followed by "-"; "Nein, es
/// gibt keinen Eulerweg!" when no path exists; the empty text when the
/// graph has no edge.
[[nodiscard]] std::string EulerwegText(const TEulerweg& W);

}  // namespace graphen
