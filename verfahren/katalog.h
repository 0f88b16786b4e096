// The command catalogue: one row per command, holding all that the front
// ends need. graphen-cli parses and explains its commands from it, the
// window builds its menu wiring from it, and the fuzz checks and the test
// of the manual page walk it.
//
// Adding a command: write its algorithm and a run function
// `Ergebnis NameBefehl(const TGraph&)` in a file of its own under graph/
// (add it to graph/CMakeLists.txt), declare the run function and add one
// row in katalog.cpp, then its tests and its lines in README.md and the
// manual page. A command with a step protocol also has, in its file,
// `void NameProtokoll(const TGraph&, TMelder&)` and the description of its
// steps `const TVerfahren& NameVerfahren()` (pseudo-code, sentences). A row with a menu caption that the form does not have gets
// its menu entry, in a menu of its own after the design's menus.
#pragma once

#include <span>
#include <string_view>

#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "graph/schritte.h"

namespace graphen {

/// Where a command's result goes.
enum class Ziel {
  Meldung,     // a message box; graphen-cli prints the text and a newline
  Gitter,      // the matrix grid; graphen-cli prints its rows as text
  Graphdatei,  // a graph file's text; graphen-cli prints it as it is
};

/// What a result carries beyond its text, as flags of Traegt.
enum Traegt : unsigned {
  TraegtNichts = 0,
  TraegtSchritte = 1U << 0U,     // HatSchritte and Schritte
  TraegtBefund = 1U << 1U,       // Befund ("Finde Eulerweg": when there is no path)
  TraegtLaenge = 1U << 2U,       // Laenge, when a round trip is found
  TraegtNeuanfaenge = 1U << 3U,  // Neuanfaenge
  TraegtZellen = 1U << 4U,       // Zellen
  TraegtWerte = 1U << 5U,        // KnotenWerte
};

struct TBefehl {
  /// The command's word for graphen-cli: "tiefensuche-stack".
  std::string_view Wort;
  /// The caption of the menu that holds it ("Traversierung"); empty for a
  /// command of graphen-cli only.
  std::string_view Menue;
  /// The menu entry's object name and caption, and the name of its handler.
  std::string_view Eintrag;
  std::string_view Titel;
  std::string_view Handler;
  /// The line of graphen-cli --help after the word.
  std::string_view Hilfe;
  /// Runs the command on a graph read afresh for it.
  Ergebnis (*Ausfuehren)(const TGraph&);
  Ziel Zeigt = Ziel::Meldung;
  unsigned Inhalt = TraegtNichts;
  /// The step protocol: runs the algorithm reporting every step, and what
  /// the protocol needs to know of it; nullptr for a command without one.
  void (*Schritte)(const TGraph&, TMelder&) = nullptr;
  const TVerfahren& (*Verfahren)() = nullptr;
  /// False for a command that reads no graph (the example).
  bool LiestGraph = true;
  /// The task of a worksheet on this command, in German (UTF-8); "%1"
  /// stands for the first node. Empty for a command without one.
  std::string_view Aufgabe = {};
  /// The steps as their readers see them; nullptr for a command without.
  const TSchrittfolge* Folge = nullptr;
};

/// Every command, in the order of the menus and of graphen-cli --help.
[[nodiscard]] std::span<const TBefehl> Befehle();

/// The command with this graphen-cli word, or nullptr.
[[nodiscard]] const TBefehl* BefehlZumWort(std::string_view Wort);

/// The command with this word, which must exist (std::out_of_range).
[[nodiscard]] const TBefehl& Befehl(std::string_view Wort);

/// The whole step protocol of a command that has one, kept for the player.
[[nodiscard]] TEreignisProtokoll Protokollieren(const TBefehl& B, const TGraph& G);

/// A worksheet's task on the graph: "Bestimme eine Rundreise minimaler
/// Länge ab A." (UTF-8).
[[nodiscard]] std::string AufgabeText(const TBefehl& B, const TGraph& G);

}  // namespace graphen
