// The general view of a step: what the drawing and the player's panel show
// of the state an algorithm is in, in words and marks that any algorithm
// can fill. An algorithm builds it from its own state record; the player,
// the drawing and graphen-cli read the view and nothing else. Every text
// in it is UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ergebnis.h"
#include "graph.h"
#include "zeichensatz.h"

namespace graphen {

/// One row of the state beside the pseudo-code: a title, node discs in a
/// column or a row, and a text beside them (or alone).
struct TZustandszeile {
  enum class Form : std::uint8_t { Spalte, Reihe, Text };
  std::string Titel;
  Form Art = Form::Text;
  /// The node characters on the discs, in order.
  std::vector<std::string> Scheiben;
  /// The class of each disc (a piece, a colour, a side: 1, 2, ...), 0 for
  /// none; empty when no disc is tinted.
  std::vector<int> Toene;
  /// The class of each disc filled from the palette of node classes, with
  /// its number (a colour, a side): 0 for none; empty when no disc has one.
  std::vector<int> Farben;
  std::string Text;
  /// True when the state has this part (a stack, a path, lengths). A row
  /// that a run has at some step is shown at every step, with its text
  /// for the empty part ("leer", "keine") where the state has none.
  bool Da = true;

  friend bool operator==(const TZustandszeile&, const TZustandszeile&) = default;
};

/// A table indexed by nodes in both directions (distances between all
/// pairs), with the cells the step changed lit.
struct TTafel {
  std::string Titel;
  /// The node characters that head the rows and the columns.
  std::vector<std::string> Koepfe;
  /// Zellen[Zeile][Spalte], as many as Koepfe each.
  std::vector<std::vector<std::string>> Zellen;
  /// The lit cells, as (row, column), 0-based.
  std::vector<std::pair<int, int>> Hell;

  friend bool operator==(const TTafel&, const TTafel&) = default;
};

/// The band under the round trip a search keeps.
enum class TBand : std::uint8_t {
  Keins,
  Beste,   // the shortest round trip so far
  Letzte,  // the round trip found last
};

struct TAnsicht {
  // --- the nodes, by node number ---

  /// The node the step looks at, ringed; 0 for none.
  int Aktuell = 0;
  /// [i]: node i is marked (visited, finished, in a tree), filled.
  std::array<bool, MaxKnoten + 1> Markiert{};
  /// For each node (index 0 for node 1), its class: a piece, a tree, a
  /// colour, a side (1, 2, ...), 0 for none; empty when no node has one.
  std::vector<int> Klassen;
  /// For each node (index 0 for node 1), the value written beside it (a
  /// length, "∞"); empty when the algorithm keeps none.
  std::vector<std::string> Werte;
  /// [i]: the walk began afresh at node i, in a piece the walk before it
  /// did not reach.
  std::array<bool, MaxKnoten + 1> Neuanfang{};
  /// The classes filled in the discs with their numbers, and the nodes and
  /// edges singled out, as a result carries them.
  TAuszeichnung Auszeichnung;

  // --- the edges ---

  /// The steps so far, numbered 1, 2, ... in this order, each in its
  /// walking direction along its edge.
  std::vector<TSchritt> Schritte;
  /// False when the steps are a tree's edges, which have no direction.
  bool Gerichtet = true;
  /// The edge the step looks at, 0 for none.
  int Betrachtet = 0;
  /// The edges the algorithm weighs in this step.
  std::vector<TSchritt> Kandidaten;
  /// The round trip a search keeps, with the way back to its start, and
  /// what it is.
  std::vector<TSchritt> Rundreise;
  TBand Band = TBand::Keins;
  /// Values written at edges in place of their weights (a flow "3 von 5"),
  /// each with its direction where it has one.
  std::vector<TKantenwert> KantenWerte;
  /// The edges a cut separates.
  std::vector<TSchritt> Schnitt;

  // --- what it keeps ---

  /// The stack, top first, or the queue, front first, as node numbers:
  /// graphen-cli writes it after every step.
  std::vector<int> Behaelter;
  /// The rows of the panel, always the same rows of an algorithm in the
  /// same order; Da says which of them this state has.
  std::vector<TZustandszeile> Zeilen;
  /// A table between all nodes, when the algorithm keeps one.
  std::optional<TTafel> Tafel;

  friend bool operator==(const TAnsicht&, const TAnsicht&) = default;
};

/// Up to MaxKnoten node numbers in order: a path, a stack, a queue.
struct TKnotenfolge {
  std::array<std::uint8_t, MaxKnoten + 1> Knoten{};
  int Anzahl = 0;

  void Hinzu(int Nummer) { Knoten[static_cast<std::size_t>(Anzahl++)] = static_cast<std::uint8_t>(Nummer); }
  void Weg() { --Anzahl; }
  [[nodiscard]] int operator[](int i) const { return Knoten[static_cast<std::size_t>(i)]; }
  [[nodiscard]] int Letzter() const { return Anzahl > 0 ? Knoten[static_cast<std::size_t>(Anzahl - 1)] : 0; }
  [[nodiscard]] std::vector<int> Liste() const { return {Knoten.begin(), Knoten.begin() + Anzahl}; }
  friend bool operator==(const TKnotenfolge& a, const TKnotenfolge& b) { return a.Liste() == b.Liste(); }
};

// The pieces of the sentences and rows, all in UTF-8.

/// The character of node Nummer; "?" for a number outside 1..MaxKnoten.
[[nodiscard]] std::string Name(const TGraph& G, int Nummer);
/// "BC (Gewicht 6)": a step between two nodes along edge Kante, whose weight
/// the matrix holds between them.
[[nodiscard]] std::string KanteMitGewicht(const TGraph& G, int Von, int Nach, int Kante);
/// The node characters of a sequence of node numbers, joined: "A B C".
[[nodiscard]] std::string Knotennamen(const TGraph& G, const TKnotenfolge& F, std::string_view Trenner = " ");
/// The node characters of the nodes Nummern in braces, joined by ", ":
/// "{A, B, C}", "{}" for none.
[[nodiscard]] std::string Knotenmenge(const TGraph& G, const std::vector<int>& Nummern);
/// A whole number as German writes it, thousands grouped: "2.335.699".
[[nodiscard]] std::string Tausender(std::int64_t Zahl);
/// The steps along a sequence of nodes, each on the edge the matrix holds;
/// with Schliessen also the step from the last back to the first.
[[nodiscard]] std::vector<TSchritt> Entlang(const TGraph& G, const TKnotenfolge& F, bool Schliessen);

// The rows every algorithm may show, each built in one place so that they
// read alike wherever they stand.

/// "Stapel (oben zuerst)" as a column, or "Schlange (vorne zuerst)" as a
/// row: the nodes in their order, "leer" without any.
[[nodiscard]] TZustandszeile BehaelterZeile(const TGraph& G, std::string_view Titel, bool Spalte,
                                            const TKnotenfolge& Inhalt);
/// "Aufrufe (außen zuerst)": the nodes whose visit runs, "keine" without any.
[[nodiscard]] TZustandszeile AufrufZeile(const TGraph& G, const TKnotenfolge& Aufrufe);
/// "Markiert": the marked nodes among 1..AnzahlKnoten, "keiner" without
/// any; there when any slot is marked.
[[nodiscard]] TZustandszeile MarkiertZeile(const TGraph& G, const std::array<bool, MaxKnoten + 1>& Markiert);
/// "Weg": the path's nodes and "Länge 34", "leer" without a node.
[[nodiscard]] TZustandszeile WegZeile(const TGraph& G, const TKnotenfolge& Pfad, std::int64_t Laenge);
/// "Beste Rundreise bisher" (Kuerzeste) or "Zuletzt gefundene Rundreise":
/// the round trip kept with its way back, "Länge 37; 4 Rundreisen gefunden"
/// or "noch keine; ...". Da is given by the caller.
[[nodiscard]] TZustandszeile RundreiseZeile(const TGraph& G, bool Kuerzeste, const TKnotenfolge* Bester,
                                            std::int64_t BesteLaenge, std::int64_t Rundreisen, bool Da);
/// "Schritte bisher" or, for a walk over edges, "Weg bisher": the steps by
/// their two characters, "noch keine" without any.
[[nodiscard]] TZustandszeile SchrittZeile(const std::vector<TSchritt>& Schritte, bool Weg);
/// "Unbenutzte Kanten": the edge lines of the unused edges (index k for
/// edge k), "keine" without any; there when Unbenutzt has entries.
[[nodiscard]] TZustandszeile UnbenutztZeile(const TGraph& G, const std::vector<bool>& Unbenutzt);
/// "Längen": "A 0 · B 3 · C ∞", a length per node (index 0 for node 1).
[[nodiscard]] TZustandszeile LaengenZeile(const TGraph& G, const std::vector<std::optional<std::int64_t>>& Werte);
/// "Stücke": each node as a disc tinted by its piece (index 0 for node 1).
[[nodiscard]] TZustandszeile StueckZeile(const TGraph& G, const std::vector<int>& Stuecke);
/// A row of text alone, there when Da: "Chromatische Zahl" and "3".
[[nodiscard]] TZustandszeile TextZeile(std::string Titel, std::string Text, bool Da);
/// A row of the nodes Nummern as discs, in that order, there when it has
/// any; Leer is its text without them ("noch keine").
[[nodiscard]] TZustandszeile KnotenZeile(const TGraph& G, std::string Titel, const std::vector<int>& Nummern,
                                         std::string Leer);
/// A row of every node as a disc filled by its class (a colour, a side:
/// index 0 for node 1, 0 for none) with the class's number in it; Titel
/// names what the classes are ("Seiten"). There when any node has a class.
[[nodiscard]] TZustandszeile KlassenZeile(const TGraph& G, std::string Titel, const std::vector<int>& Klassen);
/// "Kandidaten": "AB (3) · AC (4)", the edges weighed with their weights,
/// "keine" without any.
[[nodiscard]] TZustandszeile KandidatenZeile(const TGraph& G, const std::vector<TSchritt>& Kandidaten);

/// The lengths as the drawing writes them beside the nodes: the number, or
/// "∞" for a node without one.
[[nodiscard]] std::vector<std::string> LaengenWerte(const std::vector<std::optional<std::int64_t>>& Werte);

}  // namespace graphen
