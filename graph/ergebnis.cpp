#include "ergebnis.h"

#include <algorithm>

namespace graphen {

namespace {

/// The first node of the character, 0 when no node has it.
[[nodiscard]] int ErsterKnoten(const TGraph& G, char Zeichen) {
  for (int i = 1; i <= G.AnzahlKnoten; ++i)
    if (G.Knoten[i] == Zeichen) return i;
  return 0;
}

}  // namespace

std::string SchrittListenText(const TKantenliste& Liste, std::string_view Trenner) {
  std::string Text;
  for (int k = 1; k <= Liste.Anzahl; ++k) {
    Text += Liste.Kanten[k].Von;
    Text += Liste.Kanten[k].Nach;
    Text += Trenner;
  }
  return Text;
}

std::vector<TSchritt> SchritteNachZeichen(const TGraph& G, const TKantenliste& Liste,
                                          const Feld<int, MaxKanten>& Kanten) {
  std::vector<TSchritt> Schritte;
  Schritte.reserve(static_cast<std::size_t>(std::max(Liste.Anzahl, 0)));
  for (int s = 1; s <= Liste.Anzahl; ++s) {
    const TKante& K = Liste.Kanten[s];
    Schritte.push_back({K.Von, K.Nach, Kanten[s], ErsterKnoten(G, K.Von), ErsterKnoten(G, K.Nach)});
  }
  return Schritte;
}

TSchritt MatrixSchritt(const TGraph& G, int Von, int Nach) {
  const char a = G.Knoten[Von];
  const char b = G.Knoten[Nach];
  return {a, b, LetzteKante(G, a, b), Von, Nach};
}

TKantenliste AlsKantenliste(const std::vector<TSchritt>& Schritte) {
  TKantenliste Liste;
  for (const TSchritt& S : Schritte) {
    ++Liste.Anzahl;
    Liste.Kanten[Liste.Anzahl] = TKante{S.Von, S.Nach, 0};
  }
  return Liste;
}

}  // namespace graphen
