// "beispiel": the example graph as a graph file.
#pragma once

#include "graph/ergebnis.h"
#include "graph/graph.h"

namespace graphen {

/// The example's graph file, as bytes; it reads no graph.
[[nodiscard]] Ergebnis BeispielBefehl(const TGraph& G);

}  // namespace graphen
