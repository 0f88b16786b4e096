// Building the edges of a random graph of a kind: directly where a
// construction gives every graph of the kind a chance (a tree from a
// random Prüfer sequence, a Hamiltonian cycle with further edges), by a
// bounded search elsewhere. Nodes are numbers 0..N-1 here; the caller
// names them and puts them in a random order.
#pragma once

#include <optional>
#include <vector>

#include "zufall/zahlen.h"
#include "zufall/zufallsgraph.h"

namespace graphen {

/// An edge between two different nodes, the smaller number first.
struct TPaar {
  int a = 0;
  int b = 0;
  friend auto operator<=>(const TPaar&, const TPaar&) = default;
};
using TPaare = std::vector<TPaar>;

/// How often the search starts afresh, and how many edges it moves each
/// time, before it gives up.
inline constexpr int Suchversuche = 64;
inline constexpr int SuchZuege = 2000;

/// M edges on N nodes of the kind, M being one of PassendeAnzahlen; nothing
/// when the bounded search found no such graph.
[[nodiscard]] std::optional<TPaare> Bauen(TZufall& Zufall, Graphart Art, int N, int M, bool Parallel);

/// True when the nodes 0..N-1 have a round trip through all of them along
/// the edges, N >= 3: as "Hamilton" decides when every weight counts.
[[nodiscard]] bool HatHamiltonkreis(int N, const TPaare& Paare);

}  // namespace graphen
