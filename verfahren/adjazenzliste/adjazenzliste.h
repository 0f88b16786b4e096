// "Adjazenzliste": each node with the nodes the matrix joins it to.
#pragma once

#include "graph/ergebnis.h"
#include "graph/graph.h"

namespace graphen {

/// One line per node: "D: A(3), F(9)", the entries that are not Unendlich,
/// in node order, the node itself left out.
[[nodiscard]] Ergebnis AdjazenzlisteBefehl(const TGraph& G);

}  // namespace graphen
