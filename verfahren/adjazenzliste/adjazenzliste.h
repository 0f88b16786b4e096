// "Adjazenzliste": each node with the nodes the matrix joins it to.
#pragma once

#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "graph/pruefung.h"

namespace graphen {

/// One line per node: "D: A(3), F(9)", the entries that are not Unendlich,
/// in node order, the node itself left out.
[[nodiscard]] Ergebnis AdjazenzlisteBefehl(const TGraph& G);

/// The command's check: a line per node, each beginning with its character
/// and a colon and naming each neighbour with the weight the matrix holds.
void PruefeAdjazenzliste(const TGraph& G, const Ergebnis& E, TPruefung& P);

}  // namespace graphen
