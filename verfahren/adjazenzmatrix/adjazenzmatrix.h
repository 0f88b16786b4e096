// "Adjazenzmatrix": the adjacency matrix in the grid.
#pragma once

#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "graph/pruefung.h"

namespace graphen {

/// The command's result: the grid's cells, and as text its rows 0 to the
/// node count, the cells of a row separated by a TAB.
[[nodiscard]] Ergebnis AdjazenzmatrixErgebnis(const TGraph& G, const TMatrixZellen& Zellen);

/// The command's check: the headers hold every slot's character, the cells
/// the matrix (symmetric, "---" for Unendlich), empty beyond the node
/// count; the text is its rows 0 to the node count.
void PruefeAdjazenzmatrix(const TGraph& G, const Ergebnis& E, TPruefung& P);

}  // namespace graphen
