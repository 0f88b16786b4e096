// "Minimaler Spannbaum (Prim)".
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "graph/graph.h"
#include "graph/kantenmatrix.h"
#include "graph/richter.h"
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

/// The judge of "Minimaler Spannbaum (Prim)" (graph/richter.h): a move is
/// the next edge taken into the tree, written tree side first, one of the
/// lightest that leave it (under the algorithm's order the one its tie rule
/// prefers); where none leaves it, one character: the node where a new tree
/// begins (under the algorithm's order the lowest-numbered outside every
/// tree). The first tree begins at node 1 already.
class TPrimRichter {
 public:
  struct Zustand {
    TSpannwald Wald;
    /// The node taken last, and the edge it came along (0 for a new tree).
    int Aktuell = 0;
    int Kante = 0;
  };
  TPrimRichter(const TGraph& G, TReihenfolge R);
  [[nodiscard]] std::string KeinLauf() const { return {}; }
  [[nodiscard]] TZugart Zugart() const { return TZugart::KanteOderKnoten; }
  [[nodiscard]] std::string_view Zugform() const;
  [[nodiscard]] int Schritte() const { return std::max(G_.AnzahlKnoten - 1, 0); }
  [[nodiscard]] Zustand Anfang() const;
  [[nodiscard]] std::vector<std::string> Richtige(const Zustand& Z) const;
  [[nodiscard]] TUrteil Beurteile(const Zustand& Z, std::string_view Zug, Zustand* Nachher) const;
  [[nodiscard]] std::string Tipp(const Zustand& Z) const;
  [[nodiscard]] TAnsicht Ansicht(const Zustand& Z) const;

 private:
  [[nodiscard]] TUrteil NeuerBaum(const Zustand& Z, int r, Zustand* Nachher) const;
  [[nodiscard]] TUrteil Kante(const Zustand& Z, int a, int j, Zustand* Nachher) const;
  /// The lowest-numbered node outside every tree, 0 if none.
  [[nodiscard]] int ErsteWurzel(const Zustand& Z) const;

  TGraph G_;
  TReihenfolge R_;
  TKantenmatrix M_;
};

}  // namespace graphen
