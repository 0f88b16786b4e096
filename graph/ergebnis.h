// What a command gives back: the text the user sees, and what that text
// means, so that the drawing, the player and the tests read the meaning
// instead of working it out a second time.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph.h"

namespace graphen {

/// What "Prüfe Existenz" decides on, per character (indexed by its byte
/// value as unsigned char): the number of edge ends there (a loop counts
/// two) and the piece of joined edges the character lies in, numbered
/// 1..Stuecke in the order of the edges' first appearance, 0 where no edge
/// ends. A graph without edges has no piece.
struct TEulerBefund {
  std::array<int, 256> Enden{};
  std::array<int, 256> Stueck{};
  int Stuecke = 0;
};

/// One step of a walk, a traversal or a round trip.
struct TSchritt {
  /// The node characters as the text writes them, in walking direction.
  char Von = ' ';
  char Nach = ' ';
  /// The edge the step runs along (1-based, its place in the edge list): for
  /// an Euler walk its own edge, for a step on the matrix the last edge
  /// between the two characters, whose weight the matrix holds; 0 when the
  /// edge list has none.
  int Kante = 0;
  /// The node numbers (1-based) of the two ends; where a walk knows only
  /// characters, the first node of that character; 0 when no node has it.
  int VonKnoten = 0;
  int NachKnoten = 0;

  friend bool operator==(const TSchritt&, const TSchritt&) = default;
};

/// A value written at an edge in place of its weight (a flow "3 von 5"),
/// on the edge Kante runs along, between the two nodes it names there (all
/// copies of the edge when it names none). With Gerichtet the value has the
/// step's direction, from Kante.VonKnoten to Kante.NachKnoten.
struct TKantenwert {
  TSchritt Kante;
  std::string Text;
  bool Gerichtet = false;

  friend bool operator==(const TKantenwert&, const TKantenwert&) = default;
};

/// Where a traversal starts afresh, in a piece the walk so far did not reach.
struct TNeuanfang {
  int Knoten = 0;   // the node number it starts from
  int Schritt = 0;  // the number of the first step that may follow it
  friend bool operator==(const TNeuanfang&, const TNeuanfang&) = default;
};

/// What an algorithm singles out beyond a walk, each kind with the word
/// the legend gives it: a class per node (a colour, a side), drawn as a
/// fill from a palette that colour-blind eyes tell apart and as its number
/// in the disc, so that no class is told by its colour alone; and the
/// edges and nodes it singles out (the bridges, the cut nodes).
struct TAuszeichnung {
  /// For each node (index 0 for node 1), its class 1, 2, ...; 0 for none;
  /// empty when no node has one.
  std::vector<int> Farben;
  /// The legend's word for the classes: "Farbe Nr.", "Seite Nr.".
  std::string Farbenname;
  /// The edges singled out, by their numbers (1-based), and their word.
  std::vector<int> Kanten;
  std::string Kantenname;
  /// The nodes singled out, by their numbers (1-based), and their word.
  std::vector<int> Knoten;
  std::string Knotenname;

  [[nodiscard]] bool Leer() const { return Farben.empty() && Kanten.empty() && Knoten.empty(); }
  friend bool operator==(const TAuszeichnung&, const TAuszeichnung&) = default;
};

/// The cells of the matrix grid, [Spalte][Zeile], 0..MaxKnoten each, in
/// UTF-8: the headers hold the node characters of all ten slots, the inner
/// cells the weights ("---" for Unendlich), empty beyond the node count.
/// [0][0] is never written and stays empty.
using TMatrixZellen = std::array<std::array<std::string, MaxKnoten + 1>, MaxKnoten + 1>;
[[nodiscard]] TMatrixZellen MatrixZellen(const TGraph& G);

/// The cells as text: the rows 0 to Knoten, one a line, the cells of a row
/// separated by a TAB; the empty text without nodes.
[[nodiscard]] std::string ZellenText(const TMatrixZellen& Zellen, int Knoten);

struct Ergebnis {
  /// The text of the message box, in UTF-8; the example's graph file as its
  /// bytes.
  std::string Text;

  /// True for a command whose result is a walk: Schritte holds it, also
  /// when it is empty or the text is a fixed sentence.
  bool HatSchritte = false;
  std::vector<TSchritt> Schritte;
  /// False when the steps are not what the command looks for (a walk that
  /// is no Euler circuit): the text then says no and nothing is marked.
  bool Gueltig = true;
  /// False when the steps are edges taken in an order of their own rather
  /// than a walk (Kruskal's tree): then no node is where they start.
  bool HatStart = true;
  /// False when the steps are the edges of a tree or a forest, which have
  /// no direction: they are numbered in the order taken, without arrows.
  bool Gerichtet = true;

  /// The edge ends and pieces per character that the Euler test decides on.
  std::optional<TEulerBefund> Befund;
  /// The total length of the round trip found, summed in 64 bits.
  std::optional<std::int64_t> Laenge;
  /// The starts of a traversal after the first, in the order they happen.
  std::vector<TNeuanfang> Neuanfaenge;
  /// A table between the nodes in the grid's cells: for the command that
  /// shows the matrix, and for one whose result is such a table (shown as
  /// a grid on a worksheet).
  std::optional<TMatrixZellen> Zellen;
  /// True when the command sees the graph through the adjacency matrix, so
  /// that of several edges between two nodes only the last one counts.
  bool AufMatrix = false;
  /// For such a command: the edges that do not count, because a later edge
  /// joins the same two characters.
  std::vector<int> Verdeckt;
  /// What a node carries beside its disc, by node number (index 0 for
  /// node 1), an empty text for a node without; empty when nothing.
  std::vector<std::string> KnotenWerte;
  /// Values written at edges in place of their weights (a flow and its
  /// capacity), each with its direction where it has one.
  std::vector<TKantenwert> KantenWerte;
  /// The edges a cut separates, each between the two nodes it joins across
  /// the cut; the lines below the drawing name the two sides.
  std::vector<TSchritt> Schnitt;
  /// The classes, edges and nodes the algorithm singles out.
  TAuszeichnung Auszeichnung;
  /// The lines the drawing shows below the graph (UTF-8): the length of a
  /// round trip, the new starts of a traversal, the edges that do not
  /// count, the odd nodes and pieces.
  std::vector<std::string> Hinweise;
};

/// The result of a command on the matrix, before its own parts: the edges
/// that do not count, each with its line "BC,5 zählt nicht: die Matrix hält
/// BC,6". Only edges whose both ends are listed nodes are named.
[[nodiscard]] Ergebnis MatrixErgebnis(const TGraph& G);

/// The lines that explain Euler findings: the odd characters, listed ones in
/// list order first, and the number of pieces when there are several.
[[nodiscard]] std::vector<std::string> BefundHinweise(const TGraph& G, const TEulerBefund& Befund);

/// The line below the drawing that names where a walk began afresh: "Neu
/// begonnen bei C, E: von den Knoten davor aus nicht erreichbar"; empty
/// without new starts.
[[nodiscard]] std::string NeuanfangHinweis(const TGraph& G, const std::vector<TNeuanfang>& Neuanfaenge);

/// For each step Von, Nach and the separator, the separator also after the
/// last step; the empty text for an empty list. UTF-8.
[[nodiscard]] std::string SchrittListenText(const TKantenliste& Liste, std::string_view Trenner);

/// The steps of a walk given by node characters, each along its own edge as
/// Kanten names them (1-based edge numbers), node numbers by character.
[[nodiscard]] std::vector<TSchritt> SchritteNachZeichen(const TGraph& G, const TKantenliste& Liste,
                                                      const Feld<int, MaxKanten>& Kanten);

/// One step on the matrix from node Von to node Nach (node numbers), along
/// the edge whose weight the matrix holds between them.
[[nodiscard]] TSchritt MatrixSchritt(const TGraph& G, int Von, int Nach);

/// The design's steps as the record of the result list: Von and Nach.
[[nodiscard]] TKantenliste AlsKantenliste(const std::vector<TSchritt>& Schritte);

}  // namespace graphen
