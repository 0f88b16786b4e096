// "Zweiteilig?": whether the nodes fall into two sides with every entry
// between the sides, found breadth-first; when not, an odd cycle shows why.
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
struct TZweiteilung {
  /// The node count searched (AnzahlKnoten, 0 when the node list is empty).
  int Knoten = 0;
  /// Each node's side, 1 or 2; 0 for a node the search did not reach
  /// before it ended.
  Feld<int, MaxKnoten> Seite{};
  /// The node from which each node got its side, 0 for a start.
  Feld<int, MaxKnoten> Vorgaenger{};
  /// Baum[1..AnzahlBaum]: the moves (from, to) by which nodes got their
  /// sides, in that order.
  Feld<std::pair<int, int>, MaxKnoten> Baum{};
  int AnzahlBaum = 0;
  /// The starts after the first, in the order they happen.
  std::array<TNeuanfang, MaxKnoten> Neuanfaenge{};
  int AnzahlNeuanfaenge = 0;
  /// True when no entry joins two nodes of one side.
  bool Zweiteilig = true;
  /// Otherwise the entry that ended the search, from U (the node whose
  /// neighbours were looked at) to V, and the odd cycle: the nearest common
  /// ancestor W of U and V in the search tree, down to U, then V and up to
  /// the node below W; the cycle closes back to W.
  int U = 0;
  int V = 0;
  TKnotenfolge Kreis;
};

/// Breadth-first from node 1 on the entries the spanning trees take
/// (TKantenmatrix::BaumKandidat), neighbours in ascending node number, a
/// fresh start at the lowest-numbered node without a side; a start gets
/// side 1, every node found the side other than its discoverer's. The
/// first entry met (scanning the neighbours v of each node u in ascending
/// order, the nodes u in queue order) that joins two nodes of one side ends
/// the search.
[[nodiscard]] TZweiteilung Zweiteilung(const TGraph& G);

/// "Ja: {A, C, E} und {B, D, F}": side 1, then side 2, each side's node
/// characters in node-list order, joined by ", " in braces ("{}" for an
/// empty side); or "Nein: der Kreis A-B-C-A hat ungerade Länge.", the
/// cycle from W down to U, then V and up to W. No nodes: the empty text.
[[nodiscard]] std::string ZweiteilungText(const TGraph& G, const TZweiteilung& Z);

/// The command's result: the sides as classes of the nodes ("Seite Nr.");
/// with two sides the search tree as steps and its new starts; with an odd
/// cycle the cycle as a walk from W, and the sides given so far.
[[nodiscard]] Ergebnis ZweiteilungErgebnis(const TGraph& G, const TZweiteilung& Z);

/// The command's check: "Ja" with two sides between which every entry
/// runs, the lowest node of each piece on side 1, the tree a breadth-first
/// forest; or "Nein" with a cycle of odd length along entries through
/// distinct nodes, walked as the steps; the text.
void PruefeZweiteilung(const TGraph& G, const Ergebnis& E, TPruefung& P);

/// A step of the search.
struct TZweiteiligSchritt {
  enum class Art : std::uint8_t {
    Start,     // A gets side 1 and goes into the queue
    Heraus,    // A leaves the queue; its neighbours are looked at
    Seite,     // from A, B gets the other side along Kante and goes into the queue
    Konflikt,  // Kante joins A and B, both of one side: the odd cycle ends the search
    Ende,      // the queue is empty, every node has its side
  };
  Art Was = Art::Start;
  std::uint8_t A = 0;
  std::uint8_t B = 0;
  std::uint8_t Kante = 0;
  /// Start: one after the first, in a piece the search did not reach.
  bool NeuesStueck = false;

  friend bool operator==(const TZweiteiligSchritt&, const TZweiteiligSchritt&) = default;
};

struct TZweiteiligZustand {
  /// The node the step is about, 0 for none.
  int Aktuell = 0;
  /// Per node (index 0 for node 1): its side, 0 for none yet.
  std::array<int, MaxKnoten> Seiten{};
  /// The queue, front first.
  TKnotenfolge Schlange;
  /// The moves that gave sides so far.
  std::vector<TSchritt> Baum;
  /// Where the search began afresh.
  TKnotenfolge Neustarts;
  /// The odd cycle once found (it closes back to its first node).
  TKnotenfolge Kreis;

  friend bool operator==(const TZweiteiligZustand&, const TZweiteiligZustand&) = default;
};

/// The steps of "Zweiteilig?".
struct TZweiteiligSchritte {
  using Schritt = TZweiteiligSchritt;
  using Zustand = TZweiteiligZustand;
  static constexpr std::string_view Behaelter = "Schlange";
  [[nodiscard]] static std::span<const std::string_view> Pseudocode();
  [[nodiscard]] static int Zeile(const Schritt& S);
  [[nodiscard]] static std::string Satz(const TGraph& G, const Schritt& S, const Zustand& Nachher);
  [[nodiscard]] static TAnsicht Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z);
  static void Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E);
};

}  // namespace graphen
