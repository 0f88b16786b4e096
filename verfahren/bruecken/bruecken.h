// "Brücken und Schnittknoten": the entries and the nodes whose loss splits
// a piece of the graph, found by one depth-first search.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "graph/ansicht.h"
#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "graph/pruefung.h"
#include "graph/schritte.h"

namespace graphen {

/// What the search finds, by node numbers 1..Knoten.
struct TBrueckenSuche {
  /// The node count searched (AnzahlKnoten, 0 when the node list is empty).
  int Knoten = 0;
  /// Each node's discovery number (1, 2, ... in the order discovered), and
  /// its low value: the least discovery number that its subtree of the
  /// search tree reaches by one entry that is no tree edge, its own number
  /// when none is less.
  Feld<int, MaxKnoten> Nummer{};
  Feld<int, MaxKnoten> Low{};
  /// Baum[1..AnzahlBaum]: the tree edges as (parent, child), in the order
  /// the children are discovered.
  Feld<std::pair<int, int>, MaxKnoten> Baum{};
  int AnzahlBaum = 0;
  /// The starts after the first, in the order they happen.
  std::array<TNeuanfang, MaxKnoten> Neuanfaenge{};
  int AnzahlNeuanfaenge = 0;
  /// The bridges as (lower, higher) node number, ordered by the lower, then
  /// the higher number.
  std::vector<std::pair<int, int>> Bruecken;
  /// [i]: node i is a cut node.
  Feld<bool, MaxKnoten> Schnitt{};
};

/// The depth-first search of "Tiefensuche" (a start at each node not yet
/// discovered, in ascending order; neighbours in ascending order) on the
/// entries the spanning trees take (TKantenmatrix::BaumKandidat: usable,
/// between two nodes of different characters; of several edges between
/// them the last, so that such a pair can be a bridge). A tree edge (a, j)
/// is a bridge when low(j) > Nummer(a); a is a cut node when it is no start
/// and low(j) >= Nummer(a) for a child j, or a start with two children.
[[nodiscard]] TBrueckenSuche BrueckenSuche(const TGraph& G);

/// Two lines: "Brücken: " and the bridges, each as the characters of its
/// lower and its higher node, joined as an enumeration ("AB, CD und EF"),
/// or "keine"; "Schnittknoten: " and the cut nodes in node-list order as
/// an enumeration, or "keine". No nodes: the empty text.
[[nodiscard]] std::string BrueckenText(const TGraph& G, const TBrueckenSuche& S);

/// The command's result: the search tree as steps in the order of
/// discovery, the new starts, each node's "Nummer/low" beside it, the
/// bridges and the cut nodes singled out.
[[nodiscard]] Ergebnis BrueckenErgebnis(const TGraph& G, const TBrueckenSuche& S);

/// The command's check: the bridges are the entries and the cut nodes the
/// nodes whose removal leaves more pieces (counted afresh for each); the
/// steps a depth-first forest (every other entry joins a node and one of
/// its ancestors), the numbers and low values those of that forest; the
/// text and what is singled out.
void PruefeBruecken(const TGraph& G, const Ergebnis& E, TPruefung& P);

/// A step of the search.
struct TBrueckenSchritt {
  enum class Art : std::uint8_t {
    Start,       // A gets its number and starts a search
    Entdeckt,    // from A, B is discovered along Kante and gets its number
    Rueckkante,  // from A, Kante leads back to the earlier B: low(A) from Vorher
    Rueckkehr,   // Besuche(A) ends; low(B) of its parent B from Vorher, B 0 for none
    Bruecke,     // the tree edge from parent A to child B is a bridge
    Schnitt,     // A is a cut node because of its child B (Erstes: A's first child, when A is a start)
    Ende,        // every node is discovered
  };
  Art Was = Art::Start;
  std::uint8_t A = 0;
  std::uint8_t B = 0;
  std::uint8_t Kante = 0;
  /// Start: one after the first, in a piece the search did not reach.
  bool NeuesStueck = false;
  /// Rueckkante, Rueckkehr: the low value before it.
  std::uint8_t Vorher = 0;
  /// Schnitt at a start: its first child.
  std::uint8_t Erstes = 0;

  friend bool operator==(const TBrueckenSchritt&, const TBrueckenSchritt&) = default;
};

struct TBrueckenZustand {
  /// The node the step is about, 0 for none.
  int Aktuell = 0;
  /// Per node (index 0 for node 1): its discovery number and low value, 0
  /// before it is discovered.
  std::array<int, MaxKnoten> Nummer{};
  std::array<int, MaxKnoten> Low{};
  /// The nodes whose Besuche runs, outermost first.
  TKnotenfolge Aufrufe;
  /// The tree edges so far, each along the edge the matrix holds.
  std::vector<TSchritt> Baum;
  /// Where the search began afresh.
  TKnotenfolge Neustarts;
  /// The bridges found so far, as (parent, child) in the order found.
  std::vector<std::pair<int, int>> Bruecken;
  /// [i]: node i is known to be a cut node.
  std::array<bool, MaxKnoten + 1> Schnitt{};

  friend bool operator==(const TBrueckenZustand&, const TBrueckenZustand&) = default;
};

/// The steps of "Brücken und Schnittknoten".
struct TBrueckenSchritte {
  using Schritt = TBrueckenSchritt;
  using Zustand = TBrueckenZustand;
  static constexpr std::string_view Behaelter = "";
  [[nodiscard]] static std::span<const std::string_view> Pseudocode();
  [[nodiscard]] static int Zeile(const Schritt& S);
  [[nodiscard]] static std::string Satz(const TGraph& G, const Schritt& S, const Zustand& Nachher);
  [[nodiscard]] static TAnsicht Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z);
  static void Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E);
};

}  // namespace graphen
