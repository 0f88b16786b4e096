// Runs the graphen-cli binary as a user would, for the end-to-end tests.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/testdateien.h"

namespace graphen::test {

struct Lauf {
  int Code = -1;
  std::string Aus;
  std::string Fehler;
  /// The processor time the program used, user and system, in seconds.
  double Rechenzeit = 0;
  /// The most memory it held at once (its peak resident set), in KB.
  long Speicher = 0;
};

/// Where the program's standard output goes.
enum class Ausgabe {
  Datei,        // a file, read back into Lauf::Aus
  Voll,         // /dev/full: every write fails with ENOSPC
  Geschlossen,  // no standard output at all
  Nichts,       // /dev/null: everything is taken and dropped
};

/// Runs Programm with the arguments (no shell is involved), the given
/// standard input and standard output.
/// With standard input from the file Eingabedatei, when it is given.
inline Lauf StarteProgramm(const char* Programm, const std::vector<std::string>& Argumente,
                           const std::string& Eingabe = "", Ausgabe Wohin = Ausgabe::Datei,
                           const fs::path& Eingabedatei = {}) {
  const fs::path Ordner = fs::temp_directory_path() / ("graphen-cli-" + std::to_string(::getpid()));
  fs::create_directories(Ordner);
  const fs::path Aus = Ordner / "aus", Err = Ordner / "err";
  const fs::path Ein = Eingabedatei.empty() ? Ordner / "ein" : Eingabedatei;
  if (Eingabedatei.empty()) std::ofstream(Ein, std::ios::binary) << Eingabe;
  std::ofstream(Aus, std::ios::binary) << "";

  const pid_t Kind = ::fork();
  if (Kind == 0) {
    if (!std::freopen(Ein.c_str(), "rb", stdin) || !std::freopen(Err.c_str(), "wb", stderr)) std::_Exit(126);
    if (Wohin == Ausgabe::Geschlossen)
      std::fclose(stdout);
    else if (!std::freopen(Wohin == Ausgabe::Voll     ? "/dev/full"
                           : Wohin == Ausgabe::Nichts ? "/dev/null"
                                                      : Aus.c_str(),
                           "wb", stdout))
      std::_Exit(126);
    std::vector<char*> argv{const_cast<char*>(Programm)};
    for (const auto& A : Argumente) argv.push_back(const_cast<char*>(A.c_str()));
    argv.push_back(nullptr);
    ::execv(Programm, argv.data());
    std::_Exit(127);
  }
  int Status = 0;
  rusage Verbrauch{};
  ::wait4(Kind, &Status, 0, &Verbrauch);
  const auto Sekunden = [](const timeval& T) { return static_cast<double>(T.tv_sec) + static_cast<double>(T.tv_usec) / 1e6; };
  Lauf L{WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status), Lesen(Aus), Lesen(Err),
         Sekunden(Verbrauch.ru_utime) + Sekunden(Verbrauch.ru_stime), Verbrauch.ru_maxrss};
  fs::remove_all(Ordner);
  return L;
}

/// Runs graphen-cli with the arguments and the given standard input.
inline Lauf Starte(const std::vector<std::string>& Argumente, const std::string& Eingabe = "") {
  return StarteProgramm(GRAPHEN_CLI, Argumente, Eingabe);
}

}  // namespace graphen::test
