// The adjacency matrix together with the edge behind each entry, for the
// algorithms that work on the matrix and report the edges they use.
#pragma once

#include "graph.h"

namespace graphen {

/// Gewicht is the matrix exactly as BildeAdjazenzmatrix builds it. Kante
/// holds, for each entry, the number (1-based) of the edge whose weight the
/// entry holds: the last edge of the list that joins the two node
/// characters, in either orientation; 0 where no edge does (the diagonal
/// without a loop, and two nodes that no edge joins).
struct TKantenmatrix {
  TAdjazenzmatrix Gewicht{};
  Feld<Feld<int, MaxKnoten>, MaxKnoten> Kante{};

  /// True when the entry [i, j] joins two different nodes for the shortest
  /// paths (as for the traversals): i != j and the entry is usable.
  [[nodiscard]] bool Nutzbar(int i, int j) const { return i != j && IstNutzbar(Gewicht[i][j]); }

  /// True when the entry [i, j] is an edge of a spanning tree candidate:
  /// usable, i != j, and its edge is no loop. (Between two nodes of the same
  /// character only a loop of that character puts a weight, and loops never
  /// belong to a tree.)
  [[nodiscard]] bool BaumKandidat(int i, int j, const TGraph& G) const {
    return Nutzbar(i, j) && G.Kanten[Kante[i][j]].Von != G.Kanten[Kante[i][j]].Nach;
  }
};

/// Builds the matrix with BildeAdjazenzmatrix and, edge by edge in list
/// order, the number of the edge that decides each entry.
[[nodiscard]] TKantenmatrix Kantenmatrix(const TGraph& G);

}  // namespace graphen
