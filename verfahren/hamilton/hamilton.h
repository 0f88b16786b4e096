// "Hamilton": the exhaustive search from node 1 for a Hamiltonian cycle;
// it delivers the last round trip it meets.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "verfahren/rundsuche/rundsuche.h"

namespace graphen {

/// The round trip from node 1 that the search with the neighbours in
/// ascending order meets last; with its length.
[[nodiscard]] TRundreise Hamiltonkreis(const TGraph& G);

/// The command's result: the round trip, or "Es gibt keinen Hamiltonkreis".
[[nodiscard]] Ergebnis HamiltonErgebnis(const TGraph& G, const TRundreise& R);

/// The command's check (PruefeRundreise).
void PruefeHamilton(const TGraph& G, const Ergebnis& E, TPruefung& P);

/// The steps of "Hamilton": the search to the end of every path, as taught.
struct THamiltonSchritte {
  using Schritt = TRundreiseSchritt;
  using Zustand = TRundreiseZustand;
  static constexpr std::string_view Behaelter = "";
  [[nodiscard]] static std::span<const std::string_view> Pseudocode();
  [[nodiscard]] static int Zeile(const Schritt& S);
  [[nodiscard]] static std::string Satz(const TGraph& G, const Schritt& S, const Zustand& Nachher);
  [[nodiscard]] static TAnsicht Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z);
  static void Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E);
  static void Anwenden(const TGraph& G, const Schritt& S, Zustand& Z);
  /// The jumps: to each round trip found.
  static constexpr std::array<const TSprungart*, 1> Spruenge{&RundreiseGefunden};
  [[nodiscard]] static constexpr int Sprung(const Schritt& S) { return S.Was == Schritt::Art::Gefunden ? 0 : -1; }
};

/// The judge of "Hamilton": TRundreiseRichter on the round trip the command shows.
class THamiltonRichter : public TRundreiseRichter {
 public:
  THamiltonRichter(const TGraph& G, TReihenfolge R);
};

}  // namespace graphen
