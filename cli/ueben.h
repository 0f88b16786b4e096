// graphen-cli's command "ueben": the learner's moves from standard input,
// one a line, each judged as right or wrong, and why.
#pragma once

#include <span>
#include <string>

namespace graphen::cli {

/// Runs "ueben BEFEHL DATEI [--frei]"; Argumente are the words after
/// "ueben". Reads the graph from DATEI and the moves from standard input,
/// and prints a line per move ("richtig: ...", "falsch: ..."), then
/// "fertig: ..." after the run's last step or "offen: ..." when the input
/// ends before it. Gives the exit code: 0 when the moves were judged, 1
/// when the graph cannot be read or practised on (the message on standard
/// error), 2 for a wrong call.
[[nodiscard]] int Ueben(std::span<char* const> Argumente);

/// The lines this command adds to graphen-cli's help.
[[nodiscard]] std::string UebenHilfe();

}  // namespace graphen::cli
