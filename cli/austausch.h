// graphen-cli's export and import commands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace graphen::cli {

/// True for the words of the commands below: "export" and "import".
[[nodiscard]] bool IstAustausch(std::string_view Befehl);

/// Runs "export FORMAT [DATEI]" (reads the graph file DATEI, writes the
/// format to standard output) or "import FORMAT [DATEI]" (reads the format
/// from DATEI, writes the graph file). Argumente are the words after the
/// program name; without DATEI or with "-" standard input is read. Gives
/// the exit code: 0, 1 after an error (its message on standard error), 2
/// after a wrong call (with the usage).
[[nodiscard]] int Austausch(const std::vector<std::string>& Argumente);

/// The lines these commands add to graphen-cli's help.
[[nodiscard]] std::string AustauschHilfe();

}  // namespace graphen::cli
