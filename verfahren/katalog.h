// The command catalogue: one row per command, holding all that the front
// ends need. graphen-cli parses and explains its commands from it, the
// window builds its menu wiring from it, the player offers its steps, and
// the fuzz checks, the tests and the manual pages' test walk it.
//
// Adding a command: a home of its own under verfahren/ (a folder with its
// algorithm, its header and, with steps, their description; graph/
// schritte.h says what that holds), one row in katalog.cpp, and its lines
// in README.md and the manual pages. A row with a menu caption that the
// form does not have gets its menu entry, in a menu of its own after the
// design's menus.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "graph/protokoll.h"
#include "graph/pruefung.h"
#include "graph/ueben.h"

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
  TraegtKantenwerte = 1U << 6U,  // KantenWerte
  TraegtSchnitt = 1U << 7U,      // Schnitt
  TraegtMarken = 1U << 8U,       // Auszeichnung: classes, edges and nodes singled out
};

struct TBefehl {
  /// The command's word for graphen-cli: "tiefensuche-stack".
  std::string_view Wort = {};
  /// The caption of the menu that holds it ("Traversierung"); empty for a
  /// command of graphen-cli only.
  std::string_view Menue = {};
  /// The menu entry's object name and caption; its handler is named after
  /// the entry (Handlername).
  std::string_view Eintrag = {};
  std::string_view Titel = {};
  /// True when a separator stands before its entry, where the entries of
  /// a menu made for the catalogue begin a group of their own.
  bool TrennerDavor = false;
  /// The line of graphen-cli --help after the word.
  std::string_view Hilfe = {};
  /// Runs the command on a graph read afresh for it: a function of the
  /// graph that returns its result.
  Ergebnis (*Ausfuehren)(const TGraph&) = nullptr;
  Ziel Zeigt = Ziel::Meldung;
  unsigned Inhalt = TraegtNichts;
  /// False for a command that reads no graph (the example).
  bool LiestGraph = true;
  /// The steps of its algorithm for the player and graphen-cli schritte;
  /// nullptr for a command without.
  const TSchrittfolge* Schritte = nullptr;
  /// The task of a worksheet on this command, in German (UTF-8); "%1"
  /// stands for the first node. Empty for a command without one.
  std::string_view Aufgabe = {};
  /// What must hold of its result on any graph, beyond what every result
  /// holds (PruefeBefehl); nullptr for a command without more.
  void (*Pruefen)(const TGraph& G, const Ergebnis& E, TPruefung& P) = nullptr;
  /// The judge of a learner's moves (graph/ueben.h), for graphen-cli
  /// ueben and the window's exercise; nullptr for a command without one.
  TRichterBau Richter = nullptr;
  // The next parts of a lesson (judging a learner's steps, exercises for
  // a class) join here as fields of their own.
};

/// A command from an algorithm that gives its own record (Lauf), and the
/// function that says what the record means (Deutung).
template <auto Lauf, auto Deutung>
[[nodiscard]] Ergebnis Befehlsergebnis(const TGraph& G) {
  return Deutung(G, Lauf(G));
}

/// Every command, in the order of the menus and of graphen-cli --help.
[[nodiscard]] std::span<const TBefehl> Befehle();

/// The command with this graphen-cli word, or nullptr.
[[nodiscard]] const TBefehl* BefehlZumWort(std::string_view Wort);

/// The command with this word, which must exist (std::out_of_range).
[[nodiscard]] const TBefehl& Befehl(std::string_view Wort);

/// The handler of the command's menu entry, named as the design names them:
/// the entry's object name and "Click" ("MI_TSPClick").
[[nodiscard]] std::string Handlername(const TBefehl& B);

/// A worksheet's task on the graph: "Bestimme eine Rundreise minimaler
/// Länge ab A." (UTF-8).
[[nodiscard]] std::string AufgabeText(const TBefehl& B, const TGraph& G);

/// Runs the command on G as the window and graphen-cli do and checks what
/// must hold of its result: what every result holds (it carries what its
/// row says, its texts are UTF-8, each step runs along an edge between its
/// two characters and nodes), what its row's own check says, and for a
/// command with steps (but the round-trip searches, which run to millions
/// of steps) that each step has a sentence and a line and the last one
/// shows the result.
void PruefeBefehl(const TBefehl& B, const TGraph& G, TPruefung& P);

/// The moves of a command's own result in its order, as a learner writes
/// them: a node per step for the traversals, Dijkstra and the round trips
/// (a new start where it begins, the way back to the first node none), an
/// edge per step for the Euler walks and Kruskal, and for Prim an edge per
/// step with a node where a new tree begins. Kind says which of them.
[[nodiscard]] std::vector<std::string> ZuegeAusErgebnis(const TGraph& G, const Ergebnis& E, TZugart Art);

/// The judge of B under the algorithm's order accepts the moves of B's own
/// result on G, each with a sentence, and ends after them with every step
/// right at its first try; or B finds nothing to practise on, and its judge
/// says so with the command's text. A graph whose nodes a move cannot name
/// is refused.
void PruefeUebung(const TBefehl& B, const TGraph& G, const Ergebnis& E, TPruefung& P);

}  // namespace graphen
