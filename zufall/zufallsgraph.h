// Random graphs with a property: a graph of N nodes A, B, C, ... and M
// edges that has an Euler circuit, say, or is a tree, drawn from a start
// value. The same options and start value give the same graph on every
// machine (zahlen.h), so a learner's graph can be made again from its
// start value, and a class's sheets can ask for "the graph of start
// value S with these options", one start value a sheet.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "graph/graph.h"

namespace graphen {

/// What the random graph must be. The property holds for the edges as the
/// graph lists them; for the Euler kinds nodes without edges may remain,
/// as "Prüfe Existenz" passes them over.
enum class Graphart {
  Beliebig,           // any graph
  Zusammenhaengend,   // every node reachable from every other
  Eulerkreis,         // "Prüfe Existenz" says yes, and there is an edge
  Eulerweg,           // an Euler path, but no Euler circuit
  KeinEuler,          // neither an Euler circuit nor an Euler path
  Hamiltonkreis,      // "Hamilton" finds a round trip
  KeinHamiltonkreis,  // "Hamilton" finds none
  Baum,               // connected and without a cycle
  Wald,               // without a cycle
};

struct TGraphart {
  Graphart Art;
  /// graphen-cli's word after --art: "kein-hamiltonkreis".
  std::string_view Wort;
  /// The window's name for it (UTF-8): "ohne Hamiltonkreis".
  std::string_view Name;
  /// What a graph of this kind does, for the messages: "hat keinen
  /// Hamiltonkreis".
  std::string_view Eigenschaft;
};

/// Every kind, in the order graphen-cli and the window list them.
[[nodiscard]] std::span<const TGraphart> Graphenarten();
/// The kind with this word, or nullptr.
[[nodiscard]] const TGraphart* GraphartZumWort(std::string_view Wort);
[[nodiscard]] const TGraphart& Beschreibung(Graphart Art);

/// The limits of the options.
inline constexpr std::int32_t KleinstesGewicht = 1;
inline constexpr std::int32_t GroesstesGewicht = Unendlich - 1;
inline constexpr std::int64_t GroessterStartwert = 2147483647;

/// The options of a random graph; the defaults are graphen-cli's.
struct TZufallsWahl {
  int Knoten = 6;
  /// The number of edges; nothing: drawn among the counts that fit.
  std::optional<int> Kanten = std::nullopt;
  /// Every weight is drawn from GewichtVon..GewichtBis.
  std::int32_t GewichtVon = 1;
  std::int32_t GewichtBis = 20;
  Graphart Art = Graphart::Beliebig;
  /// Several edges between the same two nodes may occur.
  bool Parallel = false;

  friend bool operator==(const TZufallsWahl&, const TZufallsWahl&) = default;
};

using TKantenzahlen = std::bitset<MaxKanten + 1>;

/// The edge counts M for which a graph of the kind on Wahl.Knoten nodes
/// exists (Wahl.Kanten is not looked at); empty outside the limits.
[[nodiscard]] TKantenzahlen PassendeKanten(const TZufallsWahl& Wahl);

/// The counts among which M is drawn when Wahl.Kanten is empty: those that
/// fit, from 1 (0 only when nothing else fits) up to one edge per pair of
/// nodes, with Parallel up to two.
[[nodiscard]] TKantenzahlen VorgabeKanten(const TZufallsWahl& Wahl);

/// Why no graph fits Wahl, as a German sentence (UTF-8) that ends with a
/// period ("Ein Baum mit 6 Knoten hat genau 5 Kanten."), or nothing when
/// one does. Checks every limit: 1 to MaxKnoten nodes, 0 to MaxKanten
/// edges, weights within KleinstesGewicht..GroesstesGewicht and in order.
[[nodiscard]] std::optional<std::string> Unmoeglich(const TZufallsWahl& Wahl);

/// Why Startwert is no start value (a sentence as Unmoeglich gives), or
/// nothing when it lies within 0..GroessterStartwert.
[[nodiscard]] std::optional<std::string> StartwertFalsch(std::int64_t Startwert);

/// The graph of the start value (0..GroessterStartwert) with these
/// options: nodes A, B, C, ... in this order, each edge as "AB" with its
/// first node before the second, the edges sorted by their nodes, no
/// loops, parallel edges only with Wahl.Parallel. Throws a Fehler of kind
/// Inhalt with Unmoeglich's or StartwertFalsch's sentence, and when the
/// search, which is bounded, finds no graph.
[[nodiscard]] TGraph Zufallsgraph(const TZufallsWahl& Wahl, std::int64_t Startwert);

/// A fresh start value from the system's randomness, 0..GroessterStartwert.
[[nodiscard]] std::int64_t NeuerStartwert();

}  // namespace graphen
