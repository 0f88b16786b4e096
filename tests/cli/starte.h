// Runs the graphen-cli binary as a user would, for the end-to-end tests.
#pragma once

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
};

/// Runs graphen-cli with the arguments (no shell is involved) and the
/// given standard input.
inline Lauf Starte(const std::vector<std::string>& Argumente, const std::string& Eingabe = "") {
  const fs::path Ordner = fs::temp_directory_path() / ("graphen-cli-" + std::to_string(::getpid()));
  fs::create_directories(Ordner);
  const fs::path Ein = Ordner / "ein", Aus = Ordner / "aus", Err = Ordner / "err";
  std::ofstream(Ein, std::ios::binary) << Eingabe;

  const pid_t Kind = ::fork();
  if (Kind == 0) {
    if (!std::freopen(Ein.c_str(), "rb", stdin) || !std::freopen(Aus.c_str(), "wb", stdout) ||
        !std::freopen(Err.c_str(), "wb", stderr))
      std::_Exit(126);
    std::vector<char*> argv{const_cast<char*>(GRAPHEN_CLI)};
    for (const auto& A : Argumente) argv.push_back(const_cast<char*>(A.c_str()));
    argv.push_back(nullptr);
    ::execv(GRAPHEN_CLI, argv.data());
    std::_Exit(127);
  }
  int Status = 0;
  ::waitpid(Kind, &Status, 0);
  Lauf L{WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status), Lesen(Aus), Lesen(Err)};
  fs::remove_all(Ordner);
  return L;
}

}  // namespace graphen::test
