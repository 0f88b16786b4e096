// "Kürzeste Wege (Dijkstra)": the shortest paths from node 1.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graph/ansicht.h"
#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "graph/kantenmatrix.h"
#include "graph/pruefung.h"
#include "graph/richter.h"
#include "graph/schritte.h"

namespace graphen {

/// The shortest paths from node 1 to every node, indexed by node number
/// 1..Knoten.
struct TKuerzesteWege {
  /// The node count the paths were computed for (AnzahlKnoten, 0 when the
  /// node list is empty).
  int Knoten = 0;
  /// True for the nodes that a path from node 1 reaches (node 1 itself
  /// included).
  Feld<bool, MaxKnoten> Erreicht{};
  /// The length of the shortest path, summed in 64 bits; 0 where not reached.
  Feld<std::int64_t, MaxKnoten> Laenge{};
  /// The node number before this one on its shortest path; 0 for node 1
  /// and for the nodes not reached. Together these are the tree of
  /// shortest paths.
  Feld<int, MaxKnoten> Vorgaenger{};
  /// The number (1-based) of the edge from the predecessor, the last edge
  /// between the two node characters, whose weight the matrix holds; 0
  /// where there is no predecessor.
  Feld<int, MaxKnoten> Kante{};
  /// Fertig[1..AnzahlFertig]: the nodes in the order in which they were
  /// finished (taken as the unfinished node of least length).
  Feld<int, MaxKnoten> Fertig{};
  int AnzahlFertig = 0;
};

/// Dijkstra's method from node 1 on the adjacency matrix, with the usable
/// entries as the traversals see them (0 < entry < Unendlich, the diagonal
/// never): node 1 gets length 0; then, as long as an unfinished node has a
/// length, the one of least length is finished, ties going to the lower
/// node number, and its neighbours j = 1..AnzahlKnoten are relaxed in
/// ascending order: an unfinished j takes the length through it and it as
/// predecessor when it had no length yet or the new one is strictly
/// shorter. Lengths are summed in 64 bits.
[[nodiscard]] TKuerzesteWege Dijkstra(const TGraph& G);

/// One line per node in node-list order, joined by line feeds: "C: 7
/// (A-B-C)" (the length and the path's characters joined by "-"; node 1
/// itself "A: 0 (A)"), or "F: nicht erreichbar". No nodes: the empty text.
[[nodiscard]] std::string DijkstraText(const TGraph& G, const TKuerzesteWege& W);

/// The command's result: the tree of shortest paths as steps from
/// predecessor to node, in the order the nodes were finished; each node's
/// length beside it ("∞" where it cannot be reached).
[[nodiscard]] Ergebnis DijkstraErgebnis(const TGraph& G, const TKuerzesteWege& W);

/// The command's check: the lengths are those of Floyd and Warshall, the
/// steps a tree of shortest paths in ascending length, and each line of the
/// text names the node's length and its path in the tree.
void PruefeDijkstra(const TGraph& G, const Ergebnis& E, TPruefung& P);

/// A step of Dijkstra's method.
struct TDijkstraSchritt {
  enum class Art : std::uint8_t {
    Ausgang,    // node A gets the length 0
    Fertig,     // A, the unfinished node of least length Laenge, is finished
    Verkuerzt,  // from A, B gets the length Laenge along Kante
    Bleibt,     // from A along Kante B would get Laenge, no shorter than it has
    Ende,       // no unfinished node has a length
  };
  Art Was = Art::Ausgang;
  std::uint8_t A = 0;
  std::uint8_t B = 0;
  std::uint8_t Kante = 0;
  /// Verkuerzt: B had a length before.
  bool HatteLaenge = false;
  /// Ende: the nodes not reached.
  std::uint8_t NichtErreicht = 0;
  std::int64_t Laenge = 0;

  friend bool operator==(const TDijkstraSchritt&, const TDijkstraSchritt&) = default;
};

struct TDijkstraZustand {
  /// The node just finished, 0 for none.
  int Aktuell = 0;
  /// [i]: node i is finished.
  std::array<bool, MaxKnoten + 1> Fertig{};
  /// Per node (index 0 for node 1): its tentative or final length, nothing
  /// while it has none.
  std::vector<std::optional<std::int64_t>> Laengen;
  /// The tree of the finished nodes, in the order finished.
  std::vector<TSchritt> Baum;
  /// The tentative edges of the unfinished nodes that have a length.
  std::vector<TSchritt> Kandidaten;

  friend bool operator==(const TDijkstraZustand&, const TDijkstraZustand&) = default;
};

/// The steps of "Kürzeste Wege (Dijkstra)".
struct TDijkstraSchritte {
  using Schritt = TDijkstraSchritt;
  using Zustand = TDijkstraZustand;
  static constexpr std::string_view Behaelter = "";
  [[nodiscard]] static std::span<const std::string_view> Pseudocode();
  [[nodiscard]] static int Zeile(const Schritt& S);
  [[nodiscard]] static std::string Satz(const TGraph& G, const Schritt& S, const Zustand& Nachher);
  [[nodiscard]] static TAnsicht Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z);
  static void Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E);
};

/// The judge of "Kürzeste Wege (Dijkstra)" (graph/richter.h): a move is the
/// next node whose length becomes final, an unfinished node of least
/// tentative length (under the algorithm's order the lowest-numbered of
/// them). Node 1 is final already; a node that no path reaches is no move.
class TDijkstraRichter {
 public:
  struct Zustand {
    TKuerzesteWege Wege;
    Feld<bool, MaxKnoten> Fertig{};
    /// The node finished last.
    int Aktuell = 0;
  };
  TDijkstraRichter(const TGraph& G, TReihenfolge R);
  [[nodiscard]] std::string KeinLauf() const { return {}; }
  [[nodiscard]] TZugart Zugart() const { return TZugart::Knoten; }
  [[nodiscard]] std::string_view Zugform() const { return ZugformKnoten; }
  [[nodiscard]] int Schritte() const { return Schritte_; }
  [[nodiscard]] Zustand Anfang() const;
  [[nodiscard]] std::vector<std::string> Richtige(const Zustand& Z) const;
  [[nodiscard]] TUrteil Beurteile(const Zustand& Z, std::string_view Zug, Zustand* Nachher) const;
  [[nodiscard]] std::string Tipp(const Zustand& Z) const;
  [[nodiscard]] TAnsicht Ansicht(const Zustand& Z) const;

 private:
  /// Node a becomes final; each unfinished neighbour takes the path
  /// through it when it had none or this one is strictly shorter.
  void Fest(Zustand& Z, int a) const;
  /// The least tentative length of an unfinished node; nothing when no
  /// unfinished node has one.
  [[nodiscard]] std::optional<std::int64_t> Kleinste(const Zustand& Z) const;

  TGraph G_;
  TReihenfolge R_;
  TKantenmatrix M_;
  int Schritte_ = 0;
};

}  // namespace graphen
