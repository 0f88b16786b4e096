// "Kürzeste Wege zwischen allen Paaren (Floyd-Warshall)": the shortest
// lengths between all pairs of nodes.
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

/// The length of a pair that no path joins.
inline constexpr std::int64_t KeinWeg = -1;

/// The shortest lengths between all pairs of nodes 1..Knoten.
struct TAbstaende {
  /// The node count they were computed for (0 when the node list is empty).
  int Knoten = 0;
  /// Laenge[i][j]: the length of the shortest path between i and j, summed
  /// in 64 bits; 0 for i = j, KeinWeg where no path leads. Symmetric.
  Feld<Feld<std::int64_t, MaxKnoten>, MaxKnoten> Laenge{};
  /// Ueber[i][j]: the node through which the path between i and j last
  /// became shorter, 0 while it is the entry between them. The path is
  /// the path from i to Ueber[i][j] and on from there to j.
  Feld<Feld<int, MaxKnoten>, MaxKnoten> Ueber{};

  friend bool operator==(const TAbstaende&, const TAbstaende&) = default;
};

/// Floyd and Warshall's method on the usable matrix entries between two
/// nodes of different characters (the diagonal and the entry between two
/// nodes of one character never count): the lengths start as those
/// entries, 0 on the diagonal; then for each node k = 1..AnzahlKnoten, each
/// pair i < j takes the path through k when it is strictly shorter than
/// the one it has, or when it had none. Lengths are summed in 64 bits.
[[nodiscard]] TAbstaende Floyd(const TGraph& G);

/// The nodes of the shortest path from i to j (i first), as Ueber records
/// it.
[[nodiscard]] TKnotenfolge FloydWeg(const TAbstaende& A, int i, int j);

/// The table in the form of the adjacency matrix's grid: the node
/// characters as headers, each cell the length between its two nodes, 0 on
/// the diagonal, "---" where no path leads.
[[nodiscard]] TMatrixZellen FloydZellen(const TGraph& G, const TAbstaende& A);

/// The command's result: the table as text, its rows 0 to the node count,
/// the cells of a row separated by a TAB (no nodes: the empty text), and
/// its cells for a worksheet.
[[nodiscard]] Ergebnis FloydErgebnis(const TGraph& G, const TAbstaende& A);

/// The command's check: each cell is the length that a search from each
/// node by repeated relaxation finds, and the text is the table.
void PruefeFloyd(const TGraph& G, const Ergebnis& E, TPruefung& P);

/// A step of Floyd and Warshall's method.
struct TFloydSchritt {
  enum class Art : std::uint8_t {
    Anfang,          // the lengths are the usable entries
    Zwischenknoten,  // from now on paths may run through K; Anzahl pairs get shorter
    Kuerzer,         // the pair I < J gets the length Neu through K, in place of Alt
    Ende,            // every node has been an intermediate one
  };
  Art Was = Art::Anfang;
  std::uint8_t I = 0;
  std::uint8_t J = 0;
  std::uint8_t K = 0;
  int Anzahl = 0;
  std::int64_t Neu = 0;
  /// Kuerzer: the length before, KeinWeg for none.
  std::int64_t Alt = KeinWeg;

  friend bool operator==(const TFloydSchritt&, const TFloydSchritt&) = default;
};

struct TFloydZustand {
  TAbstaende Abstaende;
  /// The node paths may now run through, 0 for none.
  int K = 0;
  /// The nodes 1..Fertig have been intermediate nodes to the end.
  int Fertig = 0;
  /// The pair just made shorter, 0 and 0 for none.
  int I = 0;
  int J = 0;

  friend bool operator==(const TFloydZustand&, const TFloydZustand&) = default;
};

/// The steps of "Kürzeste Wege zwischen allen Paaren (Floyd-Warshall)".
struct TFloydSchritte {
  using Schritt = TFloydSchritt;
  using Zustand = TFloydZustand;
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
