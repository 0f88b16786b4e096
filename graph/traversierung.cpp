#include <array>
#include <memory>

#include "adt/adt.h"
#include "graph.h"
#include "knotenelement.h"

namespace graphen {

namespace {

/// The state of one traversal: matrix, marks and the caller's list.
struct Durchlauf {
  Durchlauf(const TGraph& G_, TKantenliste& Liste_) : G(G_), Liste(Liste_) {
    Liste.Anzahl = 0;
    G.BildeAdjazenzmatrix(M);
  }

  /// True when j is not marked and joined to a by a usable entry.
  [[nodiscard]] bool Frei(int a, int j) const { return !Markiert[static_cast<std::size_t>(j)] && IstNutzbar(M[a][j]); }

  /// The lowest-numbered free neighbour of a, 0 if none.
  [[nodiscard]] int NaechsterNachbar(int a) const {
    for (int j = 1; j <= G.AnzahlKnoten; ++j)
      if (Frei(a, j)) return j;
    return 0;
  }

  void Entdecke(int a, int j) {
    ++Liste.Anzahl;
    Liste.Kanten[Liste.Anzahl] = TKante{G.Knoten[a], G.Knoten[j], 0};
    Markiert[static_cast<std::size_t>(j)] = true;
  }

  void Besuche(int a) {
    for (int j = 1; j <= G.AnzahlKnoten; ++j) {
      if (Frei(a, j)) {
        Entdecke(a, j);
        Besuche(j);
      }
    }
  }

  /// Stack or queue: the element at the top or front stays until it has
  /// no unmarked neighbour left, and discovers one neighbour per pass.
  template <class Behaelter, class Hinein, class Vorne, class Hinaus>
  void MitBehaelter(Hinein hinein, Vorne vorne, Hinaus hinaus) {
    Behaelter B;
    for (int i = 1; i <= G.AnzahlKnoten; ++i) {
      if (Markiert[static_cast<std::size_t>(i)]) continue;
      Markiert[static_cast<std::size_t>(i)] = true;
      (B.*hinein)(std::make_unique<TKnotenElement>(i));
      while (!B.IsEmpty()) {
        const auto* Element = dynamic_cast<const TKnotenElement*>((B.*vorne)());
        const int a = Element->Nummer;
        if (const int j = NaechsterNachbar(a); j != 0) {
          (B.*hinein)(std::make_unique<TKnotenElement>(j));
          Entdecke(a, j);
        } else {
          (B.*hinaus)();
        }
      }
    }
  }

  const TGraph& G;
  TKantenliste& Liste;
  TAdjazenzmatrix M{};
  std::array<bool, MaxKnoten + 1> Markiert{};
};

}  // namespace

void TGraph::Tiefensuche(TKantenliste& Liste) const {
  Durchlauf D(*this, Liste);
  for (int i = 1; i <= AnzahlKnoten; ++i) {
    if (!D.Markiert[static_cast<std::size_t>(i)]) {
      D.Markiert[static_cast<std::size_t>(i)] = true;
      D.Besuche(i);
    }
  }
}

void TGraph::TiefensucheMitStack(TKantenliste& Liste) const {
  Durchlauf D(*this, Liste);
  D.MitBehaelter<adt::TStack>(&adt::TStack::Push, &adt::TStack::Top, &adt::TStack::Pop);
}

void TGraph::BreitensucheMitQueue(TKantenliste& Liste) const {
  Durchlauf D(*this, Liste);
  D.MitBehaelter<adt::TQueue>(&adt::TQueue::Enqueue, &adt::TQueue::Front, &adt::TQueue::Dequeue);
}

}  // namespace graphen
