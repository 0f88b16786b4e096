// "Minimaler Spannbaum (Prim)".
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "graph/graph.h"
#include "graph/schritte.h"
#include "verfahren/spannwald/spannwald.h"

namespace graphen {

/// Prim's method on the usable matrix entries between two different nodes
/// (the diagonal and loops never count; see TKantenmatrix::BaumKandidat).
/// A tree starts at node 1. Each round takes the least entry [a, j] from a
/// node a of the tree to a node j outside every tree, ties going to the
/// lower j, then the lower a, and adds j; the edge is written a first (the
/// tree side). When no entry leaves the tree and nodes remain, a new tree
/// starts at the lowest-numbered node outside every tree.
[[nodiscard]] TSpannwald Prim(const TGraph& G);

/// The command's result: the forest, and every tree after the first as a
/// new start at its root.
[[nodiscard]] Ergebnis PrimErgebnis(const TGraph& G, const TSpannwald& W);

/// The command's check: a minimum spanning forest (PruefeSpannwald), each
/// new node from outside every tree.
void PruefePrim(const TGraph& G, const Ergebnis& E, TPruefung& P);

/// A step of Prim's method.
struct TPrimSchritt {
  enum class Art : std::uint8_t {
    Wurzel,       // tree number Baeume starts at A
    Aufgenommen,  // B joins the tree along the lightest edge from A leaving it
    Ende,         // every node lies in one of Baeume trees of total Gewicht
  };
  Art Was = Art::Wurzel;
  std::uint8_t A = 0;
  std::uint8_t B = 0;
  std::uint8_t Kante = 0;
  /// Aufgenommen: other edges leaving the tree weigh as little.
  bool Gleichstand = false;
  int Baeume = 0;
  /// Aufgenommen: the edge's weight; Ende: the total.
  std::int64_t Gewicht = 0;

  friend bool operator==(const TPrimSchritt&, const TPrimSchritt&) = default;
};

/// The steps of "Minimaler Spannbaum (Prim)".
struct TPrimSchritte {
  using Schritt = TPrimSchritt;
  using Zustand = TSpannwaldZustand;
  static constexpr std::string_view Behaelter = "";
  [[nodiscard]] static std::span<const std::string_view> Pseudocode();
  [[nodiscard]] static int Zeile(const Schritt& S);
  [[nodiscard]] static std::string Satz(const TGraph& G, const Schritt& S, const Zustand& Nachher);
  [[nodiscard]] static TAnsicht Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z);
  static void Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E);
};

}  // namespace graphen
