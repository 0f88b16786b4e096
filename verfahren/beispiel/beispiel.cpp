// "beispiel": the example graph as a graph file.
#include "verfahren/beispiel/beispiel.h"

#include "graph/listen.h"

namespace graphen {

Ergebnis BeispielBefehl(const TGraph& /*G*/) {
  Ergebnis E;
  E.Text = BeispielGraph().DateiText();
  return E;
}

}  // namespace graphen
