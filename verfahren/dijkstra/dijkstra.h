// "Kürzeste Wege (Dijkstra)": the shortest paths from node 1.
#pragma once

#include <cstdint>
#include <string>

#include "graph/graph.h"

namespace graphen {

/// The shortest paths from node 1 to every node, indexed by node number
/// 1..Knoten.
struct TKuerzesteWege {
  /// The node count the paths were computed for (AnzahlKnoten, 0 when the
  /// node list is empty).
  int Knoten = 0;
  /// True for the nodes that a path from node 1 reaches (node 1 itself
  /// included).
  Feld<bool, MaxKnoten> Erreicht{};
  /// The length of the shortest path, summed in 64 bits; 0 where not reached.
  Feld<std::int64_t, MaxKnoten> Laenge{};
  /// The node number before this one on its shortest path; 0 for node 1
  /// and for the nodes not reached. Together these are the tree of
  /// shortest paths.
  Feld<int, MaxKnoten> Vorgaenger{};
  /// The number (1-based) of the edge from the predecessor, the last edge
  /// between the two node characters, whose weight the matrix holds; 0
  /// where there is no predecessor.
  Feld<int, MaxKnoten> Kante{};
  /// Fertig[1..AnzahlFertig]: the nodes in the order in which they were
  /// finished (taken as the unfinished node of least length).
  Feld<int, MaxKnoten> Fertig{};
  int AnzahlFertig = 0;
};

/// Dijkstra's method from node 1 on the adjacency matrix, with the usable
/// entries as the traversals see them (0 < entry < Unendlich, the diagonal
/// never): node 1 gets length 0; then, as long as an unfinished node has a
/// length, the one of least length is finished, ties going to the lower
/// node number, and its neighbours j = 1..AnzahlKnoten are relaxed in
/// ascending order: an unfinished j takes the length through it and it as
/// predecessor when it had no length yet or the new one is strictly
/// shorter. Lengths are summed in 64 bits.
[[nodiscard]] TKuerzesteWege Dijkstra(const TGraph& G);

/// One line per node in node-list order, joined by line feeds: "C: 7
/// (A-B-C)" (the length and the path's characters joined by "-"; node 1
/// itself "A: 0 (A)"), or "F: nicht erreichbar". No nodes: the empty text.
[[nodiscard]] std::string DijkstraText(const TGraph& G, const TKuerzesteWege& W);

}  // namespace graphen
