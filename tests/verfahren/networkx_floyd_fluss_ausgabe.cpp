// Random graphs with the distances between all pairs and the maximum flow
// that Graphen finds on them, one JSON object a line, for
// networkx_floyd_fluss.py to check against networkx.
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "graph/listen.h"
#include "verfahren/floyd/floyd.h"
#include "verfahren/fluss/fluss.h"

namespace {

using namespace graphen;

std::string InAnfuehrung(char c) { return std::string{'"', c, '"'}; }

}  // namespace

int main(int argc, char** argv) {
  const int Runden = argc > 1 ? std::stoi(argv[1]) : 3000;
  std::mt19937 Zufall(2424);
  std::uniform_int_distribution<int> Wuerfel(0, 9);
  for (int Runde = 0; Runde < Runden; ++Runde) {
    // Edge ends among one letter more than the node list holds; now and
    // then two nodes of one character.
    const int n = std::uniform_int_distribution<int>(0, MaxKnoten)(Zufall);
    std::vector<std::string> Knoten;
    for (int i = 0; i < n; ++i) Knoten.emplace_back(1, static_cast<char>('A' + i));
    if (n >= 3 && Runde % 6 == 0) Knoten.back() = Knoten[static_cast<std::size_t>(Runde / 6 % (n - 1))];
    std::uniform_int_distribution<int> Ende(0, n);
    const int m = std::uniform_int_distribution<int>(0, Runde % 2 == 0 ? 15 : 40)(Zufall);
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

    const TAbstaende A = Floyd(G);
    Json += "],\"floyd\":[";
    for (int i = 1; i <= A.Knoten; ++i) {
      Json += i > 1 ? ",[" : "[";
      for (int j = 1; j <= A.Knoten; ++j) {
        if (j > 1) Json += ',';
        Json += A.Laenge[i][j] == KeinWeg ? std::string("null") : std::to_string(A.Laenge[i][j]);
      }
      Json += "]";
    }

    const TFluss F = MaximalerFluss(G);
    Json += "],\"fluss\":{\"wert\":" + std::to_string(F.Wert) + ",\"netto\":[";
    bool Erster = true;
    for (int i = 1; i <= F.Knoten; ++i)
      for (int j = i + 1; j <= F.Knoten; ++j)
        if (F.Netto[i][j] != 0) {
          Json += std::string(Erster ? "" : ",") + "[" + std::to_string(i) + "," + std::to_string(j) + "," +
                  std::to_string(F.Netto[i][j]) + "]";
          Erster = false;
        }
    Json += "],\"quellseite\":[";
    for (int i = 1; i <= F.Knoten; ++i) {
      if (i > 1) Json += ',';
      Json += F.Quellseite[i] ? "true" : "false";
    }
    std::cout << Json << "]}}\n";
  }
  return 0;
}
