// graphen-cli's commands for a class: "arbeitsblaetter" writes the PDF of K
// worksheets on a command, each on a random graph of its own with its
// solution; "moodle" writes K questions per command as a Moodle question
// bank. graphen-cli knows their words and their help; they run in the
// private program graphen-klasse, which draws with Qt (offscreen, no
// display needed), so that the other commands start without it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/uebergabe.h"

namespace graphen::cli {

/// The private program that runs these commands.
inline constexpr std::string_view KlassenProgramm = "graphen-klasse";

/// True for "arbeitsblaetter" and "moodle".
[[nodiscard]] bool IstKlasse(std::string_view Befehl);

/// Runs the command in KlassenProgramm; Argumente are the words after the
/// program name. Gives the exit code: 0, 1 when the file cannot be
/// written (no file left behind, an old one kept), 2 for a wrong call and
/// for options no set fits (the reason on standard error).
[[nodiscard]] inline int Klasse(const std::vector<std::string>& Argumente) {
  return Uebergeben(KlassenProgramm, Argumente);
}

/// The lines these commands add to graphen-cli's help.
[[nodiscard]] std::string KlassenHilfe();

}  // namespace graphen::cli
