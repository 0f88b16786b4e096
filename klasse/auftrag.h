// What a teacher asks for: K sheets or questions on a command, each on a
// random graph of its own, drawn from the start values S, S + 1, ...
// (modulo 2147483648), so that the whole set can be made again from S.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graph/graph.h"
#include "verfahren/katalog.h"
#include "zufall/zufallsgraph.h"

namespace graphen {

/// The most sheets or questions per command.
inline constexpr int MaxBlaetter = 500;

/// The kinds of Moodle question.
enum class Fragetyp {
  Kurzantwort,  // shortanswer: an order or a walk, typed
  Zahl,         // numerical: a length or a weight
  Auswahl,      // multichoice: a verdict with its reason
  Markieren,    // ddmarker: nodes marked on the picture
  Reihenfolge,  // ordering: the nodes put in their order
};

struct TFragetyp {
  Fragetyp Typ;
  /// graphen-cli's word after --typ, Moodle's name of the type.
  std::string_view Wort;
  /// The window's name for it.
  std::string_view Name;
};

/// Every type, in the order graphen-cli lists them.
[[nodiscard]] std::span<const TFragetyp> Fragetypen();
[[nodiscard]] const TFragetyp* FragetypZumWort(std::string_view Wort);
[[nodiscard]] const TFragetyp& Beschreibung(Fragetyp Typ);

/// The types that fit a command, its default first; empty for a command
/// that has no questions.
[[nodiscard]] std::vector<Fragetyp> PassendeTypen(const TBefehl& B);

/// The nodes a question of B's that marks nodes asks for, by node number
/// in list order: for "existenz" the nodes of odd degree, for "bruecken"
/// the cut nodes; none for the other commands.
[[nodiscard]] std::vector<int> ZuMarkieren(const TBefehl& B, const TGraph& G);

/// The commands that have questions, in catalogue order.
[[nodiscard]] std::vector<const TBefehl*> BefehleMitFragen();
/// The commands that have a worksheet, in catalogue order.
[[nodiscard]] std::vector<const TBefehl*> BefehleMitBlatt();

/// The kind of graph a command's sheets and questions get when none is
/// chosen: one with an Euler circuit for "eulerkreis", with an Euler path
/// for "eulerweg", any for "existenz", with a Hamiltonian cycle for
/// "hamilton" and "tsp", a connected one otherwise.
[[nodiscard]] Graphart Vorgabeart(const TBefehl& B);

/// The start value of sheet or question Nummer (1-based) of a set that
/// starts at Startwert: (Startwert + Nummer - 1) mod 2147483648.
[[nodiscard]] std::int64_t StartwertVon(std::int64_t Startwert, int Nummer);

/// One graph of a set, with the start value that made it.
struct TAufgabengraph {
  TGraph Graph;
  std::int64_t Startwert = 0;
};

/// What a teacher chooses for a set of sheets or questions.
struct TSatzWahl {
  /// The commands: one for sheets, one or more for questions.
  std::vector<const TBefehl*> Befehle = {};
  /// Sheets or questions per command.
  int Anzahl = 30;
  /// The graphs' nodes, edges, weights and parallel edges; their kind only
  /// when ArtGewaehlt, else each command's Vorgabeart.
  TZufallsWahl Wahl = {};
  bool ArtGewaehlt = false;
  /// The questions' type; each command's default when empty.
  std::optional<Fragetyp> Typ = std::nullopt;
  std::int64_t Startwert = 0;
  /// The solutions of the sheets after the last sheet instead of after each.
  bool LoesungenAmEnde = false;

  friend bool operator==(const TSatzWahl&, const TSatzWahl&) = default;
};

/// The options of B's graphs: Satz.Wahl with the chosen kind or B's.
[[nodiscard]] TZufallsWahl WahlFuer(const TSatzWahl& Satz, const TBefehl& B);

/// The type of B's questions: the chosen one or B's default.
[[nodiscard]] Fragetyp TypFuer(const TSatzWahl& Satz, const TBefehl& B);

/// Why the set of sheets (Fragen false) or questions cannot be made, as a
/// German sentence (UTF-8) that ends with a period; nothing when it can.
/// Checks that there is a command (one for sheets), the count (1 to
/// MaxBlaetter), the start value, that each command has a sheet or
/// questions and that the chosen type fits each, and Unmoeglich for each
/// command's options.
[[nodiscard]] std::optional<std::string> SatzUnmoeglich(const TSatzWahl& Satz, bool Fragen);

/// The graphs of B's sheets (Fragen false) or questions in the set: graph i
/// is Zufallsgraph(WahlFuer(Satz, B), StartwertVon(Satz.Startwert, i)).
/// Questions that mark nodes need nodes to mark (ZuMarkieren): there a
/// start value whose graph has none is passed over for the next one (at
/// most 1000 in a row). Throws a Fehler of kind Inhalt with Zufallsgraph's
/// reason, or when no start value gives a graph that fits.
[[nodiscard]] std::vector<TAufgabengraph> Aufgabengraphen(const TSatzWahl& Satz, const TBefehl& B, bool Fragen);

}  // namespace graphen
