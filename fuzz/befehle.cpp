// Every command of graphen-cli on whatever the graph file reader accepts:
// each must finish, and its result must be what the command promises.
#include <cstdint>
#include <string_view>

#include "fuzz/pruefen.h"
#include "graph/fehler.h"
#include "graph/graph.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  using namespace graphen;
  TGraph G;
  try {
    G.LadenAusText(std::string_view(reinterpret_cast<const char*>(Daten), Groesse));
  } catch (const Fehler&) {
    return -1;  // not a graph: keep it out of the corpus
  }
  fuzz::PruefeBefehle(G);
  fuzz::PruefeDateiRundgang(G);
  return 0;
}
