// "Breitensuche mit Queue": breadth-first with a TQueue.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "verfahren/durchlauf/durchlauf.h"

namespace graphen {

/// Breadth-first with a queue: each start and each node discovered joins
/// the back of the queue; the front stays until it has discovered all its
/// unmarked usable neighbours, in ascending order, one per pass.
[[nodiscard]] TDurchlauf BreitensucheMitQueue(const TGraph& G);

/// The steps of "Breitensuche mit Queue": each enqueue and dequeue, the
/// queue after it.
struct TSchlangeSchritte {
  using Schritt = TBehaelterSchritt;
  using Zustand = TBehaelterZustand;
  static constexpr std::string_view Behaelter = "Schlange";
  [[nodiscard]] static std::span<const std::string_view> Pseudocode();
  [[nodiscard]] static int Zeile(const Schritt& S);
  [[nodiscard]] static std::string Satz(const TGraph& G, const Schritt& S, const Zustand& Nachher);
  [[nodiscard]] static TAnsicht Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z);
  static void Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E);
};

/// The judge of "Breitensuche mit Queue": the next node discovered from the
/// front of the queue (under the algorithm's order its first unmarked
/// neighbour), or a new start once the queue is done.
using TSchlangeRichter = TBehaelterRichter<TSchlangeSchritte, false>;

}  // namespace graphen
