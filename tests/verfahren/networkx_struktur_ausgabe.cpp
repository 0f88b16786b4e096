// Random graphs with what the bridges, the two sides and the colourings
// find on them, one JSON object a line, for networkx_struktur_pruefen.py to
// check against networkx.
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "graph/listen.h"
#include "tests/verfahren/networkx_graphen.h"
#include "verfahren/bruecken/bruecken.h"
#include "verfahren/faerbung/faerbung.h"
#include "verfahren/zweiteilig/zweiteilig.h"

namespace {

using namespace graphen;

// Writes the numbers as a JSON list: 3 and 1 become [3,1], and an empty list becomes [].
std::string Zahlen(const std::vector<int>& Liste) {
  std::string Text = "[";
  for (std::size_t i = 0; i < Liste.size(); ++i) {
    if (i > 0) Text += ',';
    Text += std::to_string(Liste[i]);
  }
  return Text + "]";
}

// Takes the first n values of the field's storage and leaves out the slots beyond the graph's
// nodes. The braces hold two iterators here, so they build the list from a range and not from two
// numbers.
std::string Farben(const Feld<int, MaxKnoten>& F, int n) { return Zahlen({F.Werte.begin(), F.Werte.begin() + n}); }

}  // namespace

int main(int argc, char** argv) {
  const int Runden = argc > 1 ? std::stoi(argv[1]) : 3000;
  std::mt19937 Zufall(2424);
  std::uniform_int_distribution<int> Wuerfel(0, 9);
  for (int Runde = 0; Runde < Runden; ++Runde) {
    // Now and then two nodes of one character; edge ends among one letter
    // more than the nodes have; sparse and dense graphs alike.
    const int n = std::uniform_int_distribution<int>(0, MaxKnoten)(Zufall);
    // In every fifth round there is one letter fewer than nodes: with n = 6 the first five nodes
    // are A to E and the sixth draws one of these again. The lower limit 1 keeps the count from
    // falling to 0 or below when n is 0 or 1.
    const int Buchstaben = Runde % 5 == 0 ? std::max(1, n - 1) : n;
    std::vector<std::string> Knoten;
    for (int i = 0; i < n; ++i)
      Knoten.emplace_back(1, static_cast<char>('A' + (i < Buchstaben ? i : Wuerfel(Zufall) % Buchstaben)));
    std::uniform_int_distribution<int> Ende(0, Buchstaben);
    // The upper limit for the edges rotates through 10, 20 and 45 with the round.
    const int m = std::uniform_int_distribution<int>(0, Runde % 3 == 0 ? 10 : Runde % 3 == 1 ? 20 : 45)(Zufall);
    std::vector<std::string> Kanten;
    for (int k = 0; k < m; ++k) {
      const int w = Wuerfel(Zufall);
      // One draw in ten each gives the largest int, 0 and -4; the draws 3 to 9 give the weights 4
      // to 10.
      const std::string Gewicht = w == 0 ? "2147483647" : w == 1 ? "0" : w == 2 ? "-4" : std::to_string(1 + w);
      Kanten.push_back(std::string{static_cast<char>('A' + Ende(Zufall)), static_cast<char>('A' + Ende(Zufall)), ','} +
                       Gewicht);
    }
    const TGraph G = GraphAusZeilen(Knoten, Kanten);

    std::string Json = test::GraphJson(G);

    const TBrueckenSuche B = BrueckenSuche(G);
    Json += ",\"bruecken\":[";
    for (std::size_t b = 0; b < B.Bruecken.size(); ++b) {
      if (b > 0) Json += ',';
      Json += Zahlen({B.Bruecken[b].first, B.Bruecken[b].second});
    }
    // Turns the flags per node into the list of the node numbers that are set, in ascending order.
    std::vector<int> Schnitt;
    for (int i = 1; i <= B.Knoten; ++i)
      if (B.Schnitt[i]) Schnitt.push_back(i);
    Json += "],\"schnitt\":" + Zahlen(Schnitt);

    // The result goes out twice, as the flag and as the first two characters of the sentence made
    // from it, so a sentence that disagrees with the flag can show up.
    const TZweiteilung Z = Zweiteilung(G);
    Json += std::string(",\"zweiteilig\":{\"ja\":") + (Z.Zweiteilig ? "true" : "false") +
            ",\"seiten\":" + Farben(Z.Seite, Z.Knoten) + ",\"kreis\":" + Zahlen(Z.Kreis.Liste()) + ",\"text\":\"" +
            ZweiteilungText(G, Z).substr(0, 2) + "\"}";

    // Both colourings are written with their colour counts: gierig with k, beste with x. The last
    // brace closes the object GraphJson began.
    const TFaerbung F = Faerbung(G);
    Json += ",\"faerbung\":{\"gierig\":" + Farben(F.Gierig, F.Knoten) + ",\"k\":" + std::to_string(F.GierigeFarben) +
            ",\"x\":" + std::to_string(F.Chromatisch) + ",\"beste\":" + Farben(F.Beste, F.Knoten) + "}}";
    std::cout << Json << "\n";
  }
  return 0;
}
