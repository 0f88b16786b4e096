#include "dijkstra.h"

#include <algorithm>

#include "kantenmatrix.h"

namespace graphen {

namespace {

/// One run: the matrix, the finished marks and the result being filled.
class Lauf {
 public:
  explicit Lauf(const TGraph& G) : M_(Kantenmatrix(G)) { W_.Knoten = std::max(0, G.AnzahlKnoten); }

  TKuerzesteWege Laufe() {
    if (W_.Knoten == 0) return W_;
    W_.Erreicht[1] = true;
    for (int a = NaechsterKnoten(); a != 0; a = NaechsterKnoten()) {
      Fertig_[a] = true;
      W_.Fertig[++W_.AnzahlFertig] = a;
      for (int j = 1; j <= W_.Knoten; ++j)
        if (!Fertig_[j] && M_.Nutzbar(a, j)) Entspanne(a, j);
    }
    return W_;
  }

 private:
  /// The unfinished node of least length, the lower number on a tie; 0 when
  /// no unfinished node has a length.
  [[nodiscard]] int NaechsterKnoten() const {
    int Bester = 0;
    for (int j = 1; j <= W_.Knoten; ++j)
      if (!Fertig_[j] && W_.Erreicht[j] && (Bester == 0 || W_.Laenge[j] < W_.Laenge[Bester])) Bester = j;
    return Bester;
  }

  /// j takes the path through a when it had none or this one is strictly
  /// shorter.
  void Entspanne(int a, int j) {
    const std::int64_t Laenge = W_.Laenge[a] + M_.Gewicht[a][j];
    if (W_.Erreicht[j] && Laenge >= W_.Laenge[j]) return;
    W_.Erreicht[j] = true;
    W_.Laenge[j] = Laenge;
    W_.Vorgaenger[j] = a;
    W_.Kante[j] = M_.Kante[a][j];
  }

  TKantenmatrix M_;
  Feld<bool, MaxKnoten> Fertig_{};
  TKuerzesteWege W_;
};

}  // namespace

TKuerzesteWege Dijkstra(const TGraph& G) { return Lauf(G).Laufe(); }

std::string DijkstraText(const TGraph& G, const TKuerzesteWege& W) {
  std::string Text;
  for (int i = 1; i <= W.Knoten; ++i) {
    if (i > 1) Text += '\n';
    Text += G.Knoten[i];
    if (!W.Erreicht[i]) {
      Text += ": nicht erreichbar";
      continue;
    }
    std::string Weg;  // backwards from i to node 1
    for (int v = i; v != 0; v = W.Vorgaenger[v]) {
      if (!Weg.empty()) Weg += '-';
      Weg += G.Knoten[v];
    }
    std::reverse(Weg.begin(), Weg.end());
    Text += ": " + std::to_string(W.Laenge[i]) + " (" + Weg + ")";
  }
  return Text;
}

}  // namespace graphen
