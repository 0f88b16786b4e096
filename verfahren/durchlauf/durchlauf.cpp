// What the three traversals share in their step protocols.
#include "verfahren/durchlauf/durchlauf.h"

namespace graphen {

std::string StartSatz(const TGraph& G, int Knoten, std::uint8_t Art, std::string_view Wohin) {
  const std::string K = Name(G, Knoten);
  if (Art == ErsterStart) return K + " ist der erste Knoten: " + K + " wird markiert" + std::string(Wohin) + ".";
  return K + " ist von den bisher markierten Knoten aus nicht erreichbar: ein neues Stück beginnt, " + K +
         " wird markiert" + std::string(Wohin) + ".";
}

}  // namespace graphen
