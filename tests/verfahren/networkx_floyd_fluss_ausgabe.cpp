// Random graphs with the distances between all pairs and the maximum flow
// that Graphen finds on them, one JSON object a line, for
// networkx_floyd_fluss.py to check against networkx.
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "tests/verfahren/networkx_graphen.h"
#include "verfahren/floyd/floyd.h"
#include "verfahren/fluss/fluss.h"

using namespace graphen;

int main(int argc, char** argv) {
  const int Runden = argc > 1 ? std::stoi(argv[1]) : 3000;
  std::mt19937 Zufall(2424);
  for (int Runde = 0; Runde < Runden; ++Runde) {
    // Even rounds draw up to 15 edges and odd ones up to 40. The final true lets every sixth round
    // repeat a node character if there are at least three nodes.
    const TGraph G = test::NetzwerkGraph(Zufall, Runde, 15, 40, true);
    std::string Json = test::GraphJson(G);

    const TAbstaende A = Floyd(G);
    Json += ",\"floyd\":[";
    for (int i = 1; i <= A.Knoten; ++i) {
      Json += i > 1 ? ",[" : "[";
      for (int j = 1; j <= A.Knoten; ++j) {
        if (j > 1) Json += ',';
        // KeinWeg is a marker and not a length, so it goes out as null.
        Json += A.Laenge[i][j] == KeinWeg ? std::string("null") : std::to_string(A.Laenge[i][j]);
      }
      Json += "]";
    }

    const TFluss F = MaximalerFluss(G);
    Json += "],\"fluss\":{\"wert\":" + std::to_string(F.Wert) + ",\"netto\":[";
    // Only pairs with i < j and a net flow other than 0 are written. The first of them can come at
    // any i and j, so the comma depends on this flag and not on the indices.
    bool Erster = true;
    for (int i = 1; i <= F.Knoten; ++i)
      for (int j = i + 1; j <= F.Knoten; ++j)
        if (F.Netto[i][j] != 0) {
          Json += std::string(Erster ? "" : ",") + "[" + std::to_string(i) + "," + std::to_string(j) + "," +
                  std::to_string(F.Netto[i][j]) + "]";
          Erster = false;
        }
    Json += "],\"quellseite\":[";
    // One truth value per node in node order, so the position in the list gives the node.
    for (int i = 1; i <= F.Knoten; ++i) {
      if (i > 1) Json += ',';
      Json += F.Quellseite[i] ? "true" : "false";
    }
    std::cout << Json << "]}}\n";
  }
  return 0;
}
