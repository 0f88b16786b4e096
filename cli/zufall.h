// graphen-cli's command "zufall": a random graph with a property, written
// as a graph file to standard output.
#pragma once

#include <span>
#include <string>

namespace graphen::cli {

/// Runs "zufall [--knoten N] [--kanten M] [--gewichte A..B] [--art ART]
/// [--parallel] [--startwert S]"; Argumente are the words after "zufall".
/// Without --startwert it draws one and names it on standard error
/// ("Startwert: 123"). Gives the exit code: 0, 1 when standard output
/// does not take the file, 2 for a wrong call and for options no graph
/// fits (the reason on standard error).
[[nodiscard]] int Zufall(std::span<char* const> Argumente);

/// The lines this command adds to graphen-cli's help.
[[nodiscard]] std::string ZufallHilfe();

}  // namespace graphen::cli
