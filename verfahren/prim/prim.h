// "Minimaler Spannbaum (Prim)".
#pragma once

#include "graph/graph.h"
#include "verfahren/spannwald/spannwald.h"

namespace graphen {

/// Prim's method on the usable matrix entries between two different nodes
/// (the diagonal and loops never count; see TKantenmatrix::BaumKandidat).
/// A tree starts at node 1. Each round takes the least entry [a, j] from a
/// node a of the tree to a node j outside every tree, ties going to the
/// lower j, then the lower a, and adds j; the edge is written a first (the
/// tree side). When no entry leaves the tree and nodes remain, a new tree
/// starts at the lowest-numbered node outside every tree.
[[nodiscard]] TSpannwald Prim(const TGraph& G);

}  // namespace graphen
