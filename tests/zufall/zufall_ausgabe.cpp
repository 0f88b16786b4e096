// Random graphs of every kind on many start values, one JSON object a
// line, for zufall_pruefen.py to check against networkx: the options, the
// start value and the graph made from them.
#include <iostream>
#include <string>

#include "zufall/zufallsgraph.h"

int main(int argc, char** argv) {
  using namespace graphen;
  const int Startwerte = argc > 1 ? std::stoi(argv[1]) : 1000;
  for (const TGraphart& A : Graphenarten())
    for (int S = 0; S < Startwerte; ++S) {
      // All node counts, parallel edges every third run, now and then a
      // fixed edge count (the largest default) or a wide weight range.
      TZufallsWahl W{.Knoten = 1 + S % MaxKnoten, .Art = A.Art, .Parallel = S / MaxKnoten % 3 == 0};
      if (S % 5 == 1) W.GewichtBis = GroesstesGewicht;
      if (S % 5 == 2) {
        const TKantenzahlen Vorgabe = VorgabeKanten(W);
        for (int m = 0; m <= MaxKanten; ++m)
          if (Vorgabe[static_cast<std::size_t>(m)]) W.Kanten = m;
      }
      if (Unmoeglich(W)) continue;
      const TGraph G = Zufallsgraph(W, S);
      std::string Json = "{\"art\":\"" + std::string(A.Wort) + "\",\"startwert\":" + std::to_string(S) +
                         ",\"knoten\":" + std::to_string(W.Knoten) +
                         ",\"kantenzahl\":" + (W.Kanten ? std::to_string(*W.Kanten) : "null") +
                         ",\"parallel\":" + (W.Parallel ? "true" : "false") + ",\"von\":" +
                         std::to_string(W.GewichtVon) + ",\"bis\":" + std::to_string(W.GewichtBis) + ",\"namen\":\"";
      for (int i = 1; i <= G.AnzahlKnoten; ++i) Json += G.Knoten[i];
      Json += "\",\"kanten\":[";
      for (int k = 1; k <= G.AnzahlKanten; ++k)
        Json += std::string(k > 1 ? "," : "") + "[\"" + G.Kanten[k].Von + "\",\"" + G.Kanten[k].Nach + "\"," +
                std::to_string(G.Kanten[k].Gewicht) + "]";
      std::cout << Json << "]}\n";
    }
  return std::cout ? 0 : 1;
}
