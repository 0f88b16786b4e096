// The graph as the window's two lists hold it: one text per line, already
// in the graph's 8-bit characters.
#pragma once

#include <string>
#include <vector>

#include "graph.h"

namespace graphen {

/// Builds a graph from the lines of the node list and the edge list. Empty
/// lines are left out; a list with more than MaxKnoten or MaxKanten lines
/// is refused. A weight that does not convert is refused with the
/// conversion error; either error knows its list and line.
[[nodiscard]] TGraph GraphAusZeilen(const std::vector<std::string>& KnotenZeilen,
                                    const std::vector<std::string>& KantenZeilen);

/// The lines that show a graph in the two lists: one node character per
/// line, one edge line per edge.
[[nodiscard]] std::vector<std::string> KnotenZeilen(const TGraph& G);
[[nodiscard]] std::vector<std::string> KantenZeilen(const TGraph& G);

/// The graph the window opens with: nodes A to F, ten edges.
[[nodiscard]] TGraph BeispielGraph();

}  // namespace graphen
