// graphen-cli's export and import commands. graphen-cli knows their words
// and their help; they run in the private program graphen-austausch, which
// links what reads and writes the formats (Qt, Graphviz), so that the
// other commands start without it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/uebergabe.h"

namespace graphen::cli {

/// The private program that runs export and import.
inline constexpr std::string_view AustauschProgramm = "graphen-austausch";

/// True for the words of the commands below: "export" and "import".
[[nodiscard]] bool IstAustausch(std::string_view Befehl);

/// Runs "export FORMAT [DATEI]" (reads the graph file DATEI, writes the
/// format to standard output) or "import FORMAT [DATEI]" (reads the format
/// from DATEI, writes the graph file) in AustauschProgramm. Argumente are
/// the words after the program name; without DATEI or with "-" standard
/// input is read. Gives the exit code: 0, 1 after an error (its message on
/// standard error), 2 after a wrong call (with the usage).
[[nodiscard]] inline int Austausch(const std::vector<std::string>& Argumente) {
  return Uebergeben(AustauschProgramm, Argumente);
}

/// The lines these commands add to graphen-cli's help.
[[nodiscard]] std::string AustauschHilfe();

/// The format words, "graphml, dot, csv, tikz"; only those that are read
/// too when NurLesbare.
[[nodiscard]] std::string FormatWoerter(bool NurLesbare);

}  // namespace graphen::cli
