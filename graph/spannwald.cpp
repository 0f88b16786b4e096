/*
 * Writes a spanning forest as text: its edges as pairs of node characters, the total weight and,
 * for several trees, their number. Umlauts are single Latin-1 bytes here.
 */
#include "spannwald.h"

namespace graphen {

std::string SpannwaldText(const TGraph& G, const TSpannwald& W) {
  std::string Text;
  for (int k = 1; k <= W.Anzahl; ++k) {
    Text += G.Knoten[W.Kanten[k].Von];
    Text += G.Knoten[W.Kanten[k].Nach];
    Text += ", ";
  }
  Text += "\nGesamtgewicht: " + std::to_string(W.Gesamtgewicht);
  if (W.Baeume > 1)
    Text += "\nDer Graph ist nicht zusammenh\xE4ngend: ein minimaler aufspannender Wald aus " +
            std::to_string(W.Baeume) + " B\xE4umen.";
  return Text;
}

}  // namespace graphen
