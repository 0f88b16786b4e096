// "Tiefensuche": depth-first by recursion.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "verfahren/durchlauf/durchlauf.h"

namespace graphen {

/// Depth-first by recursion: for each unmarked node in ascending order, a
/// start, then Besuche, which discovers each unmarked usable neighbour in
/// ascending order and visits it before going on.
[[nodiscard]] TDurchlauf Tiefensuche(const TGraph& G);

/// A step of the recursion.
struct TTiefensucheSchritt {
  enum class Art : std::uint8_t {
    Start,      // A is marked and the walk starts there
    Aufruf,     // Besuche(A) begins
    Entdeckt,   // from A, B is discovered along Kante and marked
    Rueckkehr,  // Besuche(A) ends; B is the caller, 0 for the outer loop
  };
  Art Was = Art::Start;
  std::uint8_t A = 0;
  std::uint8_t B = 0;
  std::uint8_t Kante = 0;
  /// For a start: one after the first, in a piece the walk did not reach.
  bool NeuesStueck = false;

  friend bool operator==(const TTiefensucheSchritt&, const TTiefensucheSchritt&) = default;
};

struct TTiefensucheZustand : TDurchlaufStand {
  /// The nodes whose Besuche runs, outermost first.
  TKnotenfolge Aufrufe;

  friend bool operator==(const TTiefensucheZustand&, const TTiefensucheZustand&) = default;
};

/// The steps of "Tiefensuche": each start, call, discovery and return.
struct TTiefensucheSchritte {
  using Schritt = TTiefensucheSchritt;
  using Zustand = TTiefensucheZustand;
  static constexpr std::string_view Behaelter = "";
  [[nodiscard]] static std::span<const std::string_view> Pseudocode();
  [[nodiscard]] static int Zeile(const Schritt& S);
  [[nodiscard]] static std::string Satz(const TGraph& G, const Schritt& S, const Zustand& Nachher);
  [[nodiscard]] static TAnsicht Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z);
  static void Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E);
};

/// The judge of "Tiefensuche": the next node discovered in the innermost
/// call whose node has unmarked neighbours (under the algorithm's order its
/// first), or a new start once every call has ended.
class TTiefensucheRichter : public TDurchlaufRichter {
 public:
  TTiefensucheRichter(const TGraph& G, TReihenfolge R);
};

}  // namespace graphen
