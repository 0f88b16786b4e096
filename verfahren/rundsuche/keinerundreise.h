// Why "Hamilton" and "TSP" find no round trip, as far as simple tests tell.
#pragma once

#include <string>

#include "graph/graph.h"

namespace graphen {

/// The findings on a graph without a round trip. "Usable edges" of a node
/// are the other nodes j joined to it by a usable matrix entry, exactly the
/// moves the round-trip search can make from it. Arrays are indexed by node
/// number 1..Knoten.
struct TKeineRundreise {
  /// AnzahlKnoten, 0 when the node list is empty.
  int Knoten = 0;
  /// The usable edges of each node.
  Feld<int, MaxKnoten> Kanten{};
  /// With three or more nodes: true for the nodes with fewer than two
  /// usable edges (a round trip enters and leaves each node by two
  /// different edges).
  Feld<bool, MaxKnoten> ZuWenig{};
  /// With one node: true when it has no loop of usable weight.
  bool OhneSchleife = false;
  /// The pieces the usable edges join the nodes into, numbered by their
  /// lowest node, and each node's piece.
  int Teile = 0;
  Feld<int, MaxKnoten> Teil{};
  /// Only when there is one piece: true for a node whose removal splits the
  /// others into two or more pieces, which a round trip would have to pass
  /// through twice.
  Feld<bool, MaxKnoten> Schnitt{};
  /// For a cut node v: TeileOhne[v] pieces without it, TeilOhne[v][u] the
  /// piece of node u (numbered by lowest node; 0 for v itself).
  Feld<int, MaxKnoten> TeileOhne{};
  Feld<Feld<int, MaxKnoten>, MaxKnoten> TeilOhne{};
  /// True when none of these simple reasons applies: only the complete
  /// search tells that there is no round trip.
  bool NurSuche = false;
};

/// Runs the simple tests in this order: no nodes; a single node without a
/// usable loop; nodes with fewer than two usable edges (three or more
/// nodes); pieces; cut nodes (one piece, three or more nodes). Each test
/// is sound: it never finds anything on a graph that has a round trip. Meant
/// for a graph on which the round-trip search found none; NurSuche is set
/// when no test finds anything.
[[nodiscard]] TKeineRundreise WarumKeineRundreise(const TGraph& G);

/// The findings as sentences for the line under the drawing, joined by
/// blanks, nodes named by their characters, in UTF-8, in this order:
///   "Der Graph hat keine Knoten."
///   "A ist der einzige Knoten und hat keine nutzbare Schleife."
///   "D hat keine nutzbare Kante." / "D und E haben keine nutzbare Kante."
///   "B hat nur eine nutzbare Kante." / "A, B und C haben nur eine nutzbare Kante."
///     after either of the two: "Eine Rundreise kommt über eine Kante in
///     jeden Knoten und verlässt ihn über eine andere."
///   "Der Graph zerfällt in 2 Teile, zwischen denen keine nutzbare Kante
///     liegt: {A, B, C} und {D}."
///   per cut node: "Ohne C zerfällt der Graph in 2 Teile: {A, B} und {D, E};
///     eine Rundreise müsste zweimal durch C."
///   or, when none applies: "Jeder Knoten hat mindestens zwei nutzbare
///     Kanten, der Graph hängt zusammen und kein Knoten trennt ihn; trotzdem
///     hat die vollständige Suche keine Rundreise gefunden."
[[nodiscard]] std::string KeineRundreiseText(const TGraph& G, const TKeineRundreise& R);

}  // namespace graphen
