// Random small graphs for the property tests.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "graph/listen.h"

namespace graphen::test {

/// A graph of 1..MaxNodes nodes named A, B, ... and up to MaxEdges edges
/// between them (loops included) with weights from a small range that
/// includes unusable ones (0, negative) when Unusable is set.
inline TGraph ZufallsGraph(std::mt19937& Zufall, int MaxNodes, int MaxEdges, bool Unusable) {
  std::uniform_int_distribution<int> Anzahl(1, MaxNodes);
  const int n = Anzahl(Zufall);
  std::vector<std::string> Knoten;
  for (int i = 0; i < n; ++i) Knoten.emplace_back(1, static_cast<char>('A' + i));
  std::uniform_int_distribution<int> Kanten(0, MaxEdges);
  std::uniform_int_distribution<int> Ende(0, n - 1);
  std::uniform_int_distribution<int> Gewicht(Unusable ? -2 : 1, 20);
  std::vector<std::string> Zeilen;
  const int m = Kanten(Zufall);
  for (int k = 0; k < m; ++k)
    Zeilen.push_back(std::string{static_cast<char>('A' + Ende(Zufall)), static_cast<char>('A' + Ende(Zufall)), ','} +
                     std::to_string(Gewicht(Zufall)));
  return GraphAusZeilen(Knoten, Zeilen);
}

/// A graph on which Euler paths are frequent: few nodes, edges among one
/// letter more than the node list holds, weights that do not matter.
inline TGraph EulerGraph(std::mt19937& Zufall) {
  const int n = std::uniform_int_distribution<int>(1, 6)(Zufall);
  std::uniform_int_distribution<int> Ende(0, n);
  std::vector<std::string> Knoten, Zeilen;
  for (int i = 0; i < n; ++i) Knoten.emplace_back(1, static_cast<char>('A' + i));
  const int m = std::uniform_int_distribution<int>(0, 10)(Zufall);
  for (int k = 0; k < m; ++k)
    Zeilen.push_back(std::string{static_cast<char>('A' + Ende(Zufall)), static_cast<char>('A' + Ende(Zufall))} + ",1");
  return GraphAusZeilen(Knoten, Zeilen);
}

}  // namespace graphen::test
