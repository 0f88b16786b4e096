// "Tiefensuche mit Stack": depth-first with a TStack.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "verfahren/durchlauf/durchlauf.h"

namespace graphen {

/// Depth-first with a stack: each start and each node discovered goes on
/// the stack; the top stays until its lowest-numbered unmarked usable
/// neighbour is discovered, or leaves when it has none. The same moves as
/// Tiefensuche.
[[nodiscard]] TDurchlauf TiefensucheMitStack(const TGraph& G);

/// The command's check: a traversal (PruefeDurchlauf) with the moves and
/// new starts of Tiefensuche.
void PruefeTiefensucheMitStack(const TGraph& G, const Ergebnis& E, TPruefung& P);

/// The steps of "Tiefensuche mit Stack": each push and pop, the stack after it.
struct TStapelSchritte {
  using Schritt = TBehaelterSchritt;
  using Zustand = TBehaelterZustand;
  static constexpr std::string_view Behaelter = "Stapel";
  [[nodiscard]] static std::span<const std::string_view> Pseudocode();
  [[nodiscard]] static int Zeile(const Schritt& S);
  [[nodiscard]] static std::string Satz(const TGraph& G, const Schritt& S, const Zustand& Nachher);
  [[nodiscard]] static TAnsicht Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z);
  static void Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E);
};

/// The judge of "Tiefensuche mit Stack": the next node discovered from the
/// top of the stack (under the algorithm's order its first unmarked
/// neighbour), or a new start once the stack is done.
using TStapelRichter = TBehaelterRichter<TStapelSchritte, true>;

}  // namespace graphen
