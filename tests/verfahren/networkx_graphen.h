// The random graphs the algorithms are checked on against networkx, and
// how a graph begins its JSON object for the checking scripts.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "graph/graph.h"
#include "graph/listen.h"

namespace graphen::test {

/// A graph of 0..MaxKnoten nodes A, B, ... with edge ends among one letter
/// more than the node list holds, 0..Wenige edges in even rounds and
/// 0..Viele in odd ones, weights from -2 to 20, near 2147483647 and
/// 2147483647 itself. With Gleiche every sixth round's last node takes the
/// character of an earlier one.
inline TGraph NetzwerkGraph(std::mt19937& Zufall, int Runde, int Wenige, int Viele, bool Gleiche) {
  std::uniform_int_distribution<int> Wuerfel(0, 9);
  const int n = std::uniform_int_distribution<int>(0, MaxKnoten)(Zufall);
  std::vector<std::string> Knoten;
  for (int i = 0; i < n; ++i) Knoten.emplace_back(1, static_cast<char>('A' + i));
  if (Gleiche && n >= 3 && Runde % 6 == 0) Knoten.back() = Knoten[static_cast<std::size_t>(Runde / 6 % (n - 1))];
  std::uniform_int_distribution<int> Ende(0, n);
  const int m = std::uniform_int_distribution<int>(0, Runde % 2 == 0 ? Wenige : Viele)(Zufall);
  std::vector<std::string> Kanten;
  for (int k = 0; k < m; ++k) {
    const int w = Wuerfel(Zufall);
    const std::string Gewicht = w == 0   ? "2147483647"
                                : w == 1 ? std::to_string(2147483646 - Wuerfel(Zufall))
                                         : std::to_string(std::uniform_int_distribution<int>(-2, 20)(Zufall));
    Kanten.push_back(std::string{static_cast<char>('A' + Ende(Zufall)), static_cast<char>('A' + Ende(Zufall)), ','} +
                     Gewicht);
  }
  return GraphAusZeilen(Knoten, Kanten);
}

inline std::string InAnfuehrung(char c) { return std::string{'"', c, '"'}; }

/// The graph as the object's first members: "{\"knoten\":\"AB\",\"kanten\":
/// [[\"A\",\"B\",3]]" (the object stays open).
inline std::string GraphJson(const TGraph& G) {
  std::string Json = "{\"knoten\":\"";
  for (int i = 1; i <= G.AnzahlKnoten; ++i) Json += G.Knoten[i];
  Json += "\",\"kanten\":[";
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    Json += k > 1 ? ",[" : "[";
    Json += InAnfuehrung(G.Kanten[k].Von) + "," + InAnfuehrung(G.Kanten[k].Nach) + "," +
            std::to_string(G.Kanten[k].Gewicht) + "]";
  }
  return Json + "]";
}

}  // namespace graphen::test
