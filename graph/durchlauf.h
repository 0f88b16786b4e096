// The state of one traversal, shared by the three traversal files: the
// matrix, the marks, the caller's list and the node numbers of each step.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ergebnis.h"
#include "graph.h"
#include "knotenelement.h"

namespace graphen {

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

  /// Node i starts a walk: it is marked, and after the first start the walk
  /// begins afresh in a piece not reached so far.
  void Beginne(int i) {
    Markiert[static_cast<std::size_t>(i)] = true;
    if (Begonnen++ > 0) Neuanfaenge[static_cast<std::size_t>(AnzahlNeuanfaenge++)] = {i, Liste.Anzahl + 1};
  }

  void Entdecke(int a, int j) {
    ++Liste.Anzahl;
    Liste.Kanten[Liste.Anzahl] = TKante{G.Knoten[a], G.Knoten[j], 0};
    Wege[Liste.Anzahl] = {a, j};
    Markiert[static_cast<std::size_t>(j)] = true;
  }

  /// Stack or queue: the element at the top or front stays until it has
  /// no unmarked neighbour left, and discovers one neighbour per pass.
  template <class Behaelter, class Hinein, class Vorne, class Hinaus>
  void MitBehaelter(Hinein hinein, Vorne vorne, Hinaus hinaus) {
    Behaelter B;
    for (int i = 1; i <= G.AnzahlKnoten; ++i) {
      if (Markiert[static_cast<std::size_t>(i)]) continue;
      Beginne(i);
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

  /// The result of the walk for its command: the steps with their edges,
  /// the text with ", " after each step, and the new starts.
  [[nodiscard]] Ergebnis Auswerten() const {
    Ergebnis E;
    E.AufMatrix = true;
    E.HatSchritte = true;
    for (int s = 1; s <= Liste.Anzahl; ++s) E.Schritte.push_back(MatrixSchritt(G, Wege[s].first, Wege[s].second));
    E.Text = SchrittListenText(Liste, ", ");
    E.Neuanfaenge.assign(Neuanfaenge.begin(), Neuanfaenge.begin() + AnzahlNeuanfaenge);
    return E;
  }

  const TGraph& G;
  TKantenliste& Liste;
  TAdjazenzmatrix M{};
  std::array<bool, MaxKnoten + 1> Markiert{};
  /// The node numbers of each step, a to j.
  Feld<std::pair<int, int>, MaxKnoten> Wege{};
  int Begonnen = 0;
  std::array<TNeuanfang, MaxKnoten> Neuanfaenge{};
  int AnzahlNeuanfaenge = 0;
};

}  // namespace graphen
