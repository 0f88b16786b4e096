// "TSP": the exhaustive search from node 1 for the shortest round trip; it
// delivers the first round trip of least length.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "verfahren/rundsuche/rundsuche.h"

namespace graphen {

/// The first round trip from node 1 of least length that the search with
/// the neighbours in ascending order meets; lengths summed in 64 bits.
[[nodiscard]] TRundreise KuerzesteRundreise(const TGraph& G);

/// The command's result: the round trip, or "Es gibt keine Rundreise".
[[nodiscard]] Ergebnis TspErgebnis(const TGraph& G, const TRundreise& R);

/// The command's check (PruefeRundreise): a round trip exactly when
/// Hamilton finds one, and no longer than Hamilton's.
void PruefeTsp(const TGraph& G, const Ergebnis& E, TPruefung& P);

/// The steps of "TSP": the search to the end of every path, as taught, with
/// each new best and the moments a bound could cut it short.
struct TTspSchritte {
  using Schritt = TRundreiseSchritt;
  using Zustand = TRundreiseZustand;
  static constexpr std::string_view Behaelter = "";
  [[nodiscard]] static std::span<const std::string_view> Pseudocode();
  [[nodiscard]] static int Zeile(const Schritt& S);
  [[nodiscard]] static std::string Satz(const TGraph& G, const Schritt& S, const Zustand& Nachher);
  [[nodiscard]] static TAnsicht Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z);
  static void Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E);
  static void Anwenden(const TGraph& G, const Schritt& S, Zustand& Z);
  /// The jumps: to each round trip found, and to each new best.
  static constexpr std::array<const TSprungart*, 2> Spruenge{&RundreiseGefunden, &NeueBesteRundreise};
  [[nodiscard]] static constexpr int Sprung(const Schritt& S) {
    return S.Was == Schritt::Art::Gefunden ? 0 : S.Was == Schritt::Art::NeueBeste ? 1 : -1;
  }
};

/// The judge of "TSP": TRundreiseRichter on the round trip the command shows.
class TTspRichter : public TRundreiseRichter {
 public:
  TTspRichter(const TGraph& G, TReihenfolge R);
};

}  // namespace graphen
