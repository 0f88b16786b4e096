// "Minimaler Spannbaum (Kruskal)".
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

/// Kruskal's method on the usable matrix entries [i, j], i < j (the
/// diagonal and loops never count; see TKantenmatrix::BaumKandidat): the
/// entries are taken by ascending weight, ties going to the lower i, then
/// the lower j; an entry is accepted when it joins two different pieces of
/// what was accepted so far, and refused when it would close a cycle. The
/// edge is written i first (the lower-numbered node).
[[nodiscard]] TSpannwald Kruskal(const TGraph& G);

/// The command's result: the forest, its edges taken by weight wherever
/// they lie, so that no node is where they start.
[[nodiscard]] Ergebnis KruskalErgebnis(const TGraph& G, const TSpannwald& W);

/// The command's check: a minimum spanning forest (PruefeSpannwald), each
/// edge lower node first, as heavy as Prim's.
void PruefeKruskal(const TGraph& G, const Ergebnis& E, TPruefung& P);

/// A step of Kruskal's method.
struct TKruskalSchritt {
  enum class Art : std::uint8_t {
    Sortiert,    // the Anzahl usable entries are sorted
    Angenommen,  // entry [A, B] joins two different pieces and is accepted
    Verworfen,   // entry [A, B] lies in one piece: it would close a cycle
    Ende,        // every entry decided: a forest of Anzahl trees of total Gewicht
  };
  Art Was = Art::Sortiert;
  std::uint8_t A = 0;
  std::uint8_t B = 0;
  std::uint8_t Kante = 0;
  int Anzahl = 0;
  /// Angenommen, Verworfen: the entry's weight; Ende: the total.
  std::int64_t Gewicht = 0;

  friend bool operator==(const TKruskalSchritt&, const TKruskalSchritt&) = default;
};

/// The steps of "Minimaler Spannbaum (Kruskal)".
struct TKruskalSchritte {
  using Schritt = TKruskalSchritt;
  using Zustand = TSpannwaldZustand;
  static constexpr std::string_view Behaelter = "";
  [[nodiscard]] static std::span<const std::string_view> Pseudocode();
  [[nodiscard]] static int Zeile(const Schritt& S);
  [[nodiscard]] static std::string Satz(const TGraph& G, const Schritt& S, const Zustand& Nachher);
  [[nodiscard]] static TAnsicht Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z);
  static void Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E);
};

/// The judge of "Minimaler Spannbaum (Kruskal)" (graph/richter.h): a move is
/// the next edge taken into the forest, its two characters in either order:
/// one of the lightest entries that join two different pieces (under the
/// algorithm's order the first in its sorted order). Entries that close a
/// circle are skipped without a move. Each right edge is right either way
/// round.
class TKruskalRichter {
 public:
  struct Zustand {
    TSpannwald Wald;
    /// Per node, the node its piece hangs from (itself for the piece's root).
    Feld<int, MaxKnoten> Eltern{};
    /// The edge taken last, 0 for none.
    int Kante = 0;
  };
  TKruskalRichter(const TGraph& G, TReihenfolge R);
  [[nodiscard]] std::string KeinLauf() const { return {}; }
  [[nodiscard]] TZugart Zugart() const { return TZugart::Kante; }
  [[nodiscard]] std::string_view Zugform() const { return ZugformKante; }
  [[nodiscard]] int Schritte() const { return Schritte_; }
  [[nodiscard]] Zustand Anfang() const;
  [[nodiscard]] std::vector<std::string> Richtige(const Zustand& Z) const;
  [[nodiscard]] TUrteil Beurteile(const Zustand& Z, std::string_view Zug, Zustand* Nachher) const;
  [[nodiscard]] std::string Tipp(const Zustand& Z) const;
  [[nodiscard]] TAnsicht Ansicht(const Zustand& Z) const;

 private:
  /// The entries that still join two different pieces, in the order the
  /// algorithm takes them.
  [[nodiscard]] std::vector<TBaumkante> Verbindende(const Zustand& Z) const;
  [[nodiscard]] TSpannwaldZustand Stand(const Zustand& Z) const;

  TGraph G_;
  TReihenfolge R_;
  TKantenmatrix M_;
  std::vector<TBaumkante> Eintraege_;
  int Schritte_ = 0;
};

}  // namespace graphen
