// "Minimaler Spannbaum (Kruskal)".
#pragma once

#include "graph/graph.h"
#include "verfahren/spannwald/spannwald.h"

namespace graphen {

/// Kruskal's method on the usable matrix entries [i, j], i < j (the
/// diagonal and loops never count; see TKantenmatrix::BaumKandidat): the
/// entries are taken by ascending weight, ties going to the lower i, then
/// the lower j; an entry is accepted when it joins two different pieces of
/// what was accepted so far, and refused when it would close a cycle. The
/// edge is written i first (the lower-numbered node).
[[nodiscard]] TSpannwald Kruskal(const TGraph& G);

}  // namespace graphen
