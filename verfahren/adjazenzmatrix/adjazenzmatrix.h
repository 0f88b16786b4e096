// "Adjazenzmatrix": the adjacency matrix in the grid.
#pragma once

#include "graph/ergebnis.h"
#include "graph/graph.h"

namespace graphen {

/// The command's result: the grid's cells, and as text its rows 0 to the
/// node count, the cells of a row separated by a TAB.
[[nodiscard]] Ergebnis AdjazenzmatrixErgebnis(const TGraph& G, const TMatrixZellen& Zellen);

}  // namespace graphen
