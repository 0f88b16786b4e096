// "Maximaler Fluss (Edmonds-Karp)": the largest flow from the first node of
// the node list to the last, and a minimum cut.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "graph/ansicht.h"
#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "graph/pruefung.h"
#include "graph/schritte.h"

namespace graphen {

/// A flow between the nodes 1..Knoten, by node number.
struct TFluss {
  int Knoten = 0;
  /// Kapazitaet[i][j]: the usable entry between two nodes of different
  /// characters, shared by both directions; 0 where there is none.
  Feld<Feld<std::int64_t, MaxKnoten>, MaxKnoten> Kapazitaet{};
  /// Netto[i][j]: the net flow from i to j; Netto[j][i] = -Netto[i][j]. The
  /// residual from i to j is Kapazitaet[i][j] - Netto[i][j].
  Feld<Feld<std::int64_t, MaxKnoten>, MaxKnoten> Netto{};
  /// The flow's value: what leaves node 1 (and reaches node Knoten).
  std::int64_t Wert = 0;
  /// The augmenting paths taken.
  int Wege = 0;
  /// Once the flow is maximal: the nodes the source reaches in the
  /// residual graph, the source's side of a minimum cut.
  Feld<bool, MaxKnoten> Quellseite{};

  [[nodiscard]] std::int64_t Rest(int i, int j) const { return Kapazitaet[i][j] - Netto[i][j]; }

  friend bool operator==(const TFluss&, const TFluss&) = default;
};

/// Edmonds and Karp's method from node 1 (the source) to node AnzahlKnoten
/// (the sink), nodes and not characters, on the usable matrix entries
/// between two nodes of different characters, each a capacity of both
/// directions: as long as a breadth-first search from the source over the
/// entries with a residual, neighbours in ascending node number, reaches
/// the sink, the path back from the sink along the node from which each
/// node was first reached carries its bottleneck, its least residual. Sums
/// in 64 bits. With fewer than two nodes there is no flow (Knoten below 2).
[[nodiscard]] TFluss MaximalerFluss(const TGraph& G);

/// "Maximaler Fluss von A nach F: 9"; one line per entry whose net flow is
/// not 0, ordered by its lower, then its higher node number, "X→Y: f von
/// c" in the direction of the flow; "Minimaler Schnitt: {A, B} | {C, D}"
/// (the source's side first, each in node-list order). Fewer than two
/// nodes: "Für einen Fluss braucht es mindestens zwei Knoten."
[[nodiscard]] std::string FlussText(const TGraph& G, const TFluss& F);

/// The command's result: the text; "Quelle" and "Senke" beside the two
/// nodes; at each entry's edge "f von c" in the flow's direction; the edges
/// across the minimum cut; below the drawing the value and the cut.
[[nodiscard]] Ergebnis FlussErgebnis(const TGraph& G, const TFluss& F);

/// The command's check: the values at the edges are a flow (within each
/// capacity, conserved at every node but the source and the sink), the
/// text's value is its value, no path with a residual leads from the source
/// to the sink, and the cut of the nodes the source reaches has that
/// value as its capacity; text and cut as the flow gives them.
void PruefeFluss(const TGraph& G, const Ergebnis& E, TPruefung& P);

/// A step of Edmonds and Karp's method.
struct TFlussSchritt {
  enum class Art : std::uint8_t {
    Anfang,  // the flow is 0
    Weg,     // the search finds the augmenting path Weg, which carries Engpass (at EngA-EngB)
    Ende,    // the search no longer reaches the sink: the flow is maximal
  };
  Art Was = Art::Anfang;
  TKnotenfolge Weg;
  std::uint8_t EngA = 0;
  std::uint8_t EngB = 0;
  std::int64_t Engpass = 0;

  friend bool operator==(const TFlussSchritt&, const TFlussSchritt&) = default;
};

struct TFlussZustand {
  TFluss Fluss;
  /// The augmenting path just taken, its bottleneck and where it lies.
  TKnotenfolge Weg;
  std::int64_t Engpass = 0;
  int EngA = 0;
  int EngB = 0;
  /// The search no longer reaches the sink.
  bool Fertig = false;

  friend bool operator==(const TFlussZustand&, const TFlussZustand&) = default;
};

/// The steps of "Maximaler Fluss (Edmonds-Karp)".
struct TFlussSchritte {
  using Schritt = TFlussSchritt;
  using Zustand = TFlussZustand;
  static constexpr std::string_view Behaelter = "";
  [[nodiscard]] static std::span<const std::string_view> Pseudocode();
  [[nodiscard]] static int Zeile(const Schritt& S);
  [[nodiscard]] static std::string Satz(const TGraph& G, const Schritt& S, const Zustand& Nachher);
  [[nodiscard]] static TAnsicht Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z);
  /// The state after S from the state before it; the run itself moves on
  /// this way.
  static void Anwenden(const TGraph& G, const Schritt& S, Zustand& Z);
  static void Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E);
};

}  // namespace graphen
