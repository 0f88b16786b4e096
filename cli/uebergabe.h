// Commands that run in a program of their own. graphen-cli links only the
// core, so that its plain commands start without loading Qt; a command
// that needs more (export and import read and write with Qt and Graphviz)
// runs in a program in graphen-cli's private folder, which takes over
// graphen-cli's process: the same arguments, standard input, output and
// error, so that its messages and its exit code are the command's.
//
// A new such command is its program, made one with graphen_privates_programm
// in cli/CMakeLists.txt, and its word handed over with Uebergeben.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace graphen::cli {

/// Replaces this process by the private program Name (a file name) with
/// Argumente, the words after graphen-cli's name; call it before anything
/// is read or written. The program is looked for in an installation's
/// private folder (<prefix>/libexec/graphen for <prefix>/bin/graphen-cli),
/// then in the build tree's (libexec/graphen beside graphen-cli): both
/// follow from the path of the running program as /proc/self/exe names
/// it, never from PATH or the environment. Returns only when no program
/// could be started: then with exit code 1, after a message on standard
/// error that names the command, Argumente[0], and why.
[[nodiscard]] int Uebergeben(std::string_view Name, const std::vector<std::string>& Argumente);

}  // namespace graphen::cli
