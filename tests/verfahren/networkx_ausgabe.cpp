// Random graphs with what Eulerweg, Dijkstra, Prim and Kruskal find on them,
// one JSON object a line, for networkx_pruefen.py to check against networkx.
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "tests/verfahren/networkx_graphen.h"
#include "verfahren/dijkstra/dijkstra.h"
#include "verfahren/eulerweg/eulerweg.h"
#include "verfahren/kruskal/kruskal.h"
#include "verfahren/prim/prim.h"

namespace {

using namespace graphen;
using test::InAnfuehrung;

// Writes a spanning forest as one JSON object. The entries count from 1, so the comma goes before
// each one but the first; a forest without edges gives an empty list.
std::string WaldJson(const TSpannwald& W) {
  std::string Text =
      "{\"gewicht\":" + std::to_string(W.Gesamtgewicht) + ",\"baeume\":" + std::to_string(W.Baeume) + ",\"kanten\":[";
  for (int e = 1; e <= W.Anzahl; ++e)
    Text += std::string(e > 1 ? "," : "") + "[" + std::to_string(W.Kanten[e].Von) + "," +
            std::to_string(W.Kanten[e].Nach) + "," + std::to_string(W.Kanten[e].Kante) + "]";
  return Text + "]}";
}

}  // namespace

int main(int argc, char** argv) {
  // The first argument sets the number of graphs; std::stoi throws if it does not begin with a
  // number.
  const int Runden = argc > 1 ? std::stoi(argv[1]) : 2000;
  // The fixed seed makes a run repeatable, so a line that fails the check can be produced again.
  std::mt19937 Zufall(1616);
  for (int Runde = 0; Runde < Runden; ++Runde) {
    const TGraph G = test::NetzwerkGraph(Zufall, Runde, 12, 30, false);
    std::string Json = test::GraphJson(G);

    const TKuerzesteWege D = Dijkstra(G);
    Json += ",\"dijkstra\":[";
    // A node that was not reached is written as null, so its Laenge is not taken for a distance.
    for (int i = 1; i <= D.Knoten; ++i)
      Json += std::string(i > 1 ? "," : "") + (D.Erreicht[i] ? std::to_string(D.Laenge[i]) : "null");

    Json += "],\"prim\":" + WaldJson(Prim(G)) + ",\"kruskal\":" + WaldJson(Kruskal(G));

    const TEulerweg E = Eulerweg(G);
    Json += std::string(",\"euler\":{\"existiert\":") + (E.Existiert ? "true" : "false") +
            ",\"geschlossen\":" + (E.Geschlossen ? "true" : "false") + ",\"schritte\":[";
    // Each step carries its two characters and, from the parallel list E.Kanten, the number at the
    // same position s.
    for (int s = 1; s <= E.Liste.Anzahl; ++s)
      Json += std::string(s > 1 ? "," : "") + "[" + InAnfuehrung(E.Liste.Kanten[s].Von) + "," +
              InAnfuehrung(E.Liste.Kanten[s].Nach) + "," + std::to_string(E.Kanten[s]) + "]";
    // Closes the steps, the euler object and the object that GraphJson left open.
    std::cout << Json << "]}}\n";
  }
  return 0;
}
