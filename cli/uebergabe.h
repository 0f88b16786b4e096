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

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace graphen::cli {

/// The folders where graphen-cli looks for its private programs, in this
/// order: an installation's (<prefix>/libexec/graphen for <prefix>/bin)
/// and the build tree's (libexec/graphen beside graphen-cli). Both follow
/// from the path of the running program, Programm (as /proc/self/exe
/// names it), never from PATH or the environment.
[[nodiscard]] std::vector<std::filesystem::path> PrivateOrdner(const std::filesystem::path& Programm);

/// Replaces this process by the private program Name (a file name) with
/// Argumente, the words after graphen-cli's name; call it before anything
/// is read or written. Returns only when no program could be started:
/// then with exit code 1, after a message on standard error that names the
/// command, Argumente[0].
[[nodiscard]] int Uebergeben(std::string_view Name, const std::vector<std::string>& Argumente);

}  // namespace graphen::cli
