/*
 * Turns the words after "zufall" into a wish for a graph and a start value, then prints the graph
 * found as graph file text on standard output. Lesen does all the checking before anything is
 * drawn and throws Abbruch for a wrong call; Zufall turns that, and a Fehler from the search, into
 * a message on standard error and exit code 2. Standard output carries the graph file alone, so it
 * can be redirected.
 */
#include "cli/zufall.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/angaben.h"
#include "graph/fehler.h"
#include "zufall/zufallsgraph.h"

namespace graphen::cli {

namespace {

constexpr std::string_view Aufruf =
    "Aufruf: graphen-cli zufall [--knoten N] [--kanten M] [--gewichte A..B]\n"
    "                           [--art ART] [--parallel] [--startwert S]\n";

constexpr std::string_view Parallel[] = {"--parallel"};

struct TAuftrag {
  TZufallsWahl Wahl;
  // Empty when the call gave none; Zufall then draws one and names it.
  std::optional<std::int64_t> Startwert;
};

TAuftrag Lesen(std::span<char* const> Argumente) {
  TAuftrag Auftrag;
  const std::vector<std::string_view> Woerter(Argumente.begin(), Argumente.end());
  const std::vector<std::string_view> Rest =
      OptionenLesen(Woerter, {ZufallsOptionen, Parallel}, [&Auftrag](std::string_view Option, std::string_view Wert) {
        // ZufallsOption gives false for an option not its own, which leaves only --parallel from
        // the second list.
        if (!ZufallsOption(Option, Wert, Auftrag.Wahl, Auftrag.Startwert)) Auftrag.Wahl.Parallel = true;
      });
  if (!Rest.empty()) throw Abbruch{"unbekannte Angabe '" + std::string(Rest.front()) + "'."};
  if (const std::optional<std::string> Warum = Unmoeglich(Auftrag.Wahl)) throw Abbruch{*Warum, false};
  return Auftrag;
}

}  // namespace

int Zufall(std::span<char* const> Argumente) {
  try {
    const TAuftrag Auftrag = Lesen(Argumente);
    const std::int64_t Startwert = Auftrag.Startwert.value_or(NeuerStartwert());
    // Named before the search, so that a failure, too, can be made again.
    if (!Auftrag.Startwert) std::cerr << "Startwert: " << Startwert << '\n' << std::flush;
    // The text is complete before the first byte is written, so a failed search leaves standard
    // output empty.
    std::cout << Zufallsgraph(Auftrag.Wahl, Startwert).DateiText() << std::flush;
    // The flush comes first so that a failed write, as on a full disk, shows in the stream's
    // state.
    return std::cout ? 0 : 1;
  } catch (const Abbruch& A) {
    std::cerr << "graphen-cli: zufall: " << A.Grund << '\n';
    if (A.MitAufruf) std::cerr << '\n' << Aufruf;
    return 2;
  } catch (const Fehler& F) {
    // The bounded search found no graph.
    std::cerr << "graphen-cli: zufall: " << F.Meldung() << '\n';
    return 2;
  }
}

std::string ZufallHilfe() {
  std::string Text =
      "\n"
      "Zufallsgraphen (die Graphdatei auf die Standardausgabe):\n"
      "  zufall [--knoten N] [--kanten M] [--gewichte A..B] [--art ART]\n"
      "         [--parallel] [--startwert S]\n"
      "                     ein zufälliger Graph aus N Knoten (1 bis 10, sonst 6)\n"
      "                     und M Kanten (0 bis 100, sonst eine zur ART passende\n"
      "                     Zahl) mit Gewichten von A bis B (sonst 1..20);\n"
      "                     Mehrfachkanten nur mit --parallel; ohne --startwert\n"
      "                     steht der gewählte Startwert S (0 bis 2147483647)\n"
      "                     auf der Standardfehlerausgabe\n";
  // The kinds, broken at blanks into lines of the help's width.
  constexpr std::size_t Einzug = 21, Breite = 78 - Einzug;
  std::string Rest = "ART ist " + ArtWoerter();
  while (!Rest.empty()) {
    // A blank at index 57 may still be the break: the line then has 57 characters, 78 with the
    // indent.
    std::size_t Bruch = Rest.size() <= Breite ? Rest.size() : Rest.rfind(' ', Breite);
    if (Bruch == std::string::npos) Bruch = Rest.size();
    Text += std::string(Einzug, ' ') + Rest.substr(0, Bruch) + '\n';
    // Also drops the blank at the break, so each pass shortens Rest and the loop ends.
    Rest.erase(0, std::min(Rest.size(), Bruch + 1));
  }
  return Text;
}

}  // namespace graphen::cli
