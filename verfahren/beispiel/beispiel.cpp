// "beispiel": the example graph as a graph file.
#include "graph/ergebnis.h"
#include "graph/listen.h"

namespace graphen {

/// The example's graph file; it reads no graph.
Ergebnis BeispielBefehl(const TGraph& /*G*/) {
  Ergebnis E;
  E.Text = BeispielGraph().DateiText();
  return E;
}

}  // namespace graphen
