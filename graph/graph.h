// The graph record: a small weighted, undirected graph of at most MaxKnoten
// nodes and MaxKanten edges, held in fixed arrays with 1-based slots.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace graphen {

inline constexpr int MaxKnoten = 10;
inline constexpr int MaxKanten = 100;
/// Weight of an empty edge slot and the matrix entry that means "no edge".
inline constexpr std::int32_t Unendlich = 2147483647;

/// A fixed array addressed by the numbers 1..N, as every interface of the
/// graph numbers its nodes and edges.
template <class T, int N>
struct Feld {
  std::array<T, N> Werte{};

  constexpr T& operator[](int i) {
    assert(i >= 1 && i <= N);
    return Werte[static_cast<std::size_t>(i - 1)];
  }
  constexpr const T& operator[](int i) const {
    assert(i >= 1 && i <= N);
    return Werte[static_cast<std::size_t>(i - 1)];
  }
  friend constexpr bool operator==(const Feld&, const Feld&) = default;
};

/// The place in a std::array of a count or a number that is never negative.
[[nodiscard]] constexpr std::size_t AlsIndex(int i) { return static_cast<std::size_t>(i); }

/// One edge of a graph, or one step of a result list (Gewicht unused there).
struct TKante {
  char Von = ' ';
  char Nach = ' ';
  std::int32_t Gewicht = Unendlich;

  friend constexpr bool operator==(const TKante&, const TKante&) = default;
};

/// The result of every path, traversal and round-trip operation: steps
/// 1..Anzahl, of which only Von and Nach are meaningful.
struct TKantenliste {
  std::int32_t Anzahl = 0;
  Feld<TKante, MaxKanten> Kanten{};
};

/// Matrix entries [i][j] for the node numbers 1..MaxKnoten.
using TAdjazenzmatrix = Feld<Feld<std::int32_t, MaxKnoten>, MaxKnoten>;

/// True when a matrix entry joins two nodes for the traversals and the round
/// trips: greater than 0 and not Unendlich.
[[nodiscard]] constexpr bool IstNutzbar(std::int32_t Eintrag) {
  return Eintrag > 0 && Eintrag != Unendlich;
}

class TGraph {
 public:
  std::int32_t AnzahlKnoten = 0;
  std::int32_t AnzahlKanten = 0;
  Feld<char, MaxKnoten> Knoten;
  Feld<TKante, MaxKanten> Kanten;

  /// Create: both counts 0, every node slot blank, every edge slot with
  /// blank ends and weight Unendlich.
  TGraph();

  friend bool operator==(const TGraph&, const TGraph&) = default;

  // --- graph file (datei.cpp) ---

  /// Reads the graph file at FileName into this (freshly created) graph.
  /// Throws a Fehler for the file's failures and for its contents, with the
  /// line; the file is closed on every path.
  void Laden(const std::string& FileName);
  /// Reads graph file text from a stream (same rules as Laden).
  void Laden(std::istream& Eingabe);
  /// Reads graph file text from a byte buffer (same rules as Laden).
  void LadenAusText(std::string_view Text);

  /// Writes the graph file to FileName. The lines go to a temporary file
  /// beside it, which replaces FileName only once everything is written
  /// and synced; the folder is synced after that (SpeichernMit in datei.h).
  /// What the file cannot give back is refused before anything is written:
  /// a node or edge character LF, CR or Ctrl+Z, a weight of more than ten
  /// characters, a negative count.
  void Speichern(const std::string& FileName) const;
  /// The bytes that Speichern writes: counts, node lines, separator and
  /// edge lines, each line ended by CR LF.
  [[nodiscard]] std::string DateiText() const;

  // --- adjacency matrix (matrix.cpp) ---

  /// Fills all 100 entries: 0 on the diagonal, Unendlich elsewhere, then the
  /// weight of the last edge joining the two node characters.
  void BildeAdjazenzmatrix(TAdjazenzmatrix& M) const;

  // The design's operations: each a thin call of its algorithm, a function
  // of the graph that returns what it finds, in a home of its own under
  // verfahren/ (existenz, eulerkreis, tiefensuche, ..., tsp).

  // --- Euler circuit ---

  /// True when every character that ends an edge has an even number of edge
  /// ends (a loop counts two) and all edges form one connected piece.
  [[nodiscard]] bool ExistiertEulerkreis() const;
  /// Builds a walk over the edges: from the start node, always the unused
  /// edge with the highest number; when stuck, rotates the list by one step.
  /// Stops when every edge is used or when the walk can no longer grow.
  void FindeEulerkreis(TKantenliste& Liste) const;

  // --- traversals ---

  /// Depth-first by recursion: the steps by which each node is discovered,
  /// node numbers ascending as start order and neighbour order.
  void Tiefensuche(TKantenliste& Liste) const;
  /// Depth-first with a TStack; gives the same list as Tiefensuche.
  void TiefensucheMitStack(TKantenliste& Liste) const;
  /// Breadth-first with a TQueue.
  void BreitensucheMitQueue(TKantenliste& Liste) const;

  // --- round trips ---

  /// Exhaustive search from node 1; delivers the last round trip it meets.
  void Hamiltonkreis(TKantenliste& Liste) const;
  /// Exhaustive search from node 1; delivers the first round trip of least
  /// length (lengths summed in 64 bits).
  void KuerzesteRundreise(TKantenliste& Liste) const;
};

/// The number of the first node of the character, 0 when no node has it
/// (ergebnis.cpp).
[[nodiscard]] int ErsterKnoten(const TGraph& G, char Zeichen);

/// The edge whose weight the matrix holds between two node characters: the
/// last edge of the list that joins them, in either orientation; 0 when no
/// edge does (matrix.cpp).
[[nodiscard]] int LetzteKante(const TGraph& G, char a, char b);

}  // namespace graphen
