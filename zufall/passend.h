// Which edge counts a kind of random graph can have: the counts that fit
// are known exactly before anything is drawn, so that an impossible wish
// is refused at once with its reason and the search only runs where a
// graph exists.
#pragma once

#include "zufall/zufallsgraph.h"

namespace graphen {

/// The edge counts of graphs of the kind on N nodes (1..MaxKnoten), with
/// or without parallel edges; never a loop.
[[nodiscard]] TKantenzahlen PassendeAnzahlen(Graphart Art, int N, bool Parallel);

}  // namespace graphen
