#include "kruskal.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "kantenmatrix.h"

namespace graphen {

namespace {

/// The candidate entries [i, j], i < j, in the order Kruskal takes them.
[[nodiscard]] std::vector<TBaumkante> SortierteEintraege(const TGraph& G, const TKantenmatrix& M, int n) {
  std::vector<TBaumkante> Eintraege;
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (M.BaumKandidat(i, j, G)) Eintraege.push_back(TBaumkante{i, j, M.Kante[i][j], M.Gewicht[i][j]});
  // Made in ascending (i, j): a stable sort by weight keeps that order on ties.
  std::stable_sort(Eintraege.begin(), Eintraege.end(),
                   [](const TBaumkante& x, const TBaumkante& y) { return x.Gewicht < y.Gewicht; });
  return Eintraege;
}

/// The pieces of the accepted edges, by node number.
class Stuecke {
 public:
  Stuecke() { std::iota(Eltern_.Werte.begin(), Eltern_.Werte.end(), 1); }
  [[nodiscard]] int Wurzel(int v) const {
    while (Eltern_[v] != v) v = Eltern_[v];
    return v;
  }
  void Verbinde(int a, int b) { Eltern_[Wurzel(a)] = Wurzel(b); }

 private:
  Feld<int, MaxKnoten> Eltern_{};
};

}  // namespace

TSpannwald Kruskal(const TGraph& G) {
  const int n = std::max(0, G.AnzahlKnoten);
  const TKantenmatrix M = Kantenmatrix(G);
  TSpannwald W;
  Stuecke S;
  for (const TBaumkante& E : SortierteEintraege(G, M, n)) {
    if (S.Wurzel(E.Von) == S.Wurzel(E.Nach)) continue;  // would close a cycle
    S.Verbinde(E.Von, E.Nach);
    W.Kanten[++W.Anzahl] = E;
    W.Gesamtgewicht += E.Gewicht;
  }
  // Trees numbered by their lowest node: the first node met of each piece.
  Feld<int, MaxKnoten> Nummer{};  // by root
  for (int i = 1; i <= n; ++i) {
    int& N = Nummer[S.Wurzel(i)];
    if (N == 0) N = ++W.Baeume;
    W.Baum[i] = N;
  }
  return W;
}

}  // namespace graphen
