// Random graphs with what Eulerweg, Dijkstra, Prim and Kruskal find on them,
// one JSON object a line, for networkx_pruefen.py to check against networkx.
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "graph/listen.h"
#include "verfahren/dijkstra/dijkstra.h"
#include "verfahren/eulerweg/eulerweg.h"
#include "verfahren/kruskal/kruskal.h"
#include "verfahren/prim/prim.h"

namespace {

using namespace graphen;

std::string InAnfuehrung(char c) { return std::string{'"', c, '"'}; }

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
  const int Runden = argc > 1 ? std::stoi(argv[1]) : 2000;
  std::mt19937 Zufall(1616);
  std::uniform_int_distribution<int> Wuerfel(0, 9);
  for (int Runde = 0; Runde < Runden; ++Runde) {
    // Edge ends among one letter more than the node list holds.
    const int n = std::uniform_int_distribution<int>(0, MaxKnoten)(Zufall);
    std::vector<std::string> Knoten;
    for (int i = 0; i < n; ++i) Knoten.emplace_back(1, static_cast<char>('A' + i));
    std::uniform_int_distribution<int> Ende(0, n);
    const int m = std::uniform_int_distribution<int>(0, Runde % 2 == 0 ? 12 : 30)(Zufall);
    std::vector<std::string> Kanten;
    for (int k = 0; k < m; ++k) {
      const int w = Wuerfel(Zufall);
      const std::string Gewicht = w == 0   ? "2147483647"
                                  : w == 1 ? std::to_string(2147483646 - Wuerfel(Zufall))
                                           : std::to_string(std::uniform_int_distribution<int>(-2, 20)(Zufall));
      Kanten.push_back(std::string{static_cast<char>('A' + Ende(Zufall)), static_cast<char>('A' + Ende(Zufall)), ','} +
                       Gewicht);
    }
    const TGraph G = GraphAusZeilen(Knoten, Kanten);

    std::string Json = "{\"knoten\":\"";
    for (int i = 1; i <= G.AnzahlKnoten; ++i) Json += G.Knoten[i];
    Json += "\",\"kanten\":[";
    for (int k = 1; k <= G.AnzahlKanten; ++k)
      Json += std::string(k > 1 ? "," : "") + "[" + InAnfuehrung(G.Kanten[k].Von) + "," +
              InAnfuehrung(G.Kanten[k].Nach) + "," + std::to_string(G.Kanten[k].Gewicht) + "]";

    const TKuerzesteWege D = Dijkstra(G);
    Json += "],\"dijkstra\":[";
    for (int i = 1; i <= D.Knoten; ++i)
      Json += std::string(i > 1 ? "," : "") + (D.Erreicht[i] ? std::to_string(D.Laenge[i]) : "null");

    Json += "],\"prim\":" + WaldJson(Prim(G)) + ",\"kruskal\":" + WaldJson(Kruskal(G));

    const TEulerweg E = Eulerweg(G);
    Json += std::string(",\"euler\":{\"existiert\":") + (E.Existiert ? "true" : "false") +
            ",\"geschlossen\":" + (E.Geschlossen ? "true" : "false") + ",\"schritte\":[";
    for (int s = 1; s <= E.Liste.Anzahl; ++s)
      Json += std::string(s > 1 ? "," : "") + "[" + InAnfuehrung(E.Liste.Kanten[s].Von) + "," +
              InAnfuehrung(E.Liste.Kanten[s].Nach) + "," + std::to_string(E.Kanten[s]) + "]";
    std::cout << Json << "]}}\n";
  }
  return 0;
}
