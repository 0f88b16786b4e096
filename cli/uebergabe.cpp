#include "uebergabe.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <iostream>

#include "graph/systemgrund.h"

// The private folder relative to graphen-cli's, installed and in the build
// tree; cli/CMakeLists.txt works them out.
#if !defined(GRAPHEN_PRIVAT_INSTALLIERT) || !defined(GRAPHEN_PRIVAT_BAU)
#error "GRAPHEN_PRIVAT_INSTALLIERT and GRAPHEN_PRIVAT_BAU are set by the build"
#endif

namespace graphen::cli {

namespace fs = std::filesystem;

namespace {

/// The path of the running program; empty with errno set when the system
/// does not say it.
[[nodiscard]] fs::path EigenerPfad() {
  std::array<char, PATH_MAX> Pfad{};
  const ssize_t n = ::readlink("/proc/self/exe", Pfad.data(), Pfad.size());
  if (n < 0) return {};
  if (n == 0 || static_cast<std::size_t>(n) >= Pfad.size()) {
    errno = n == 0 ? ENOENT : ENAMETOOLONG;
    return {};
  }
  return fs::path(std::string(Pfad.data(), static_cast<std::size_t>(n)));
}

/// The private folders for the program at Programm, in the order they are searched.
[[nodiscard]] std::vector<fs::path> PrivateOrdner(const fs::path& Programm) {
  const fs::path Ordner = Programm.parent_path();
  return {(Ordner / GRAPHEN_PRIVAT_INSTALLIERT).lexically_normal(), (Ordner / GRAPHEN_PRIVAT_BAU).lexically_normal()};
}

int Scheitern(std::string_view Befehl, const std::string& Was) {
  std::cerr << "graphen-cli: " << Befehl << ": " << Was << '\n';
  return 1;
}

}  // namespace

int Uebergeben(std::string_view Name, const std::vector<std::string>& Argumente) {
  const std::string_view Befehl = Argumente.empty() ? Name : std::string_view(Argumente[0]);
  const fs::path Selbst = EigenerPfad();
  if (Selbst.empty()) {
    const int Grund = errno;
    return Scheitern(Befehl, "der eigene Programmpfad ist unbekannt (/proc/self/exe: " + Systemgrund(Grund) + ")");
  }

  const std::vector<fs::path> Ordner = PrivateOrdner(Selbst);
  std::string Gesucht;
  for (const fs::path& O : Ordner) {
    const std::string Pfad = (O / Name).string();
    std::vector<char*> argv{const_cast<char*>(Pfad.c_str())};
    for (const std::string& A : Argumente) argv.push_back(const_cast<char*>(A.c_str()));
    argv.push_back(nullptr);
    ::execv(Pfad.c_str(), argv.data());
    // Only a program that is not there sends the search on; one that is
    // there and does not start is named with the system's reason.
    const int Grund = errno;
    if (Grund != ENOENT && Grund != ENOTDIR) return Scheitern(Befehl, Pfad + " startet nicht: " + Systemgrund(Grund));
    Gesucht += (Gesucht.empty() ? "" : " und ") + O.string();
  }
  return Scheitern(Befehl, std::string(Name) + " fehlt (gesucht in " + Gesucht + ")");
}

}  // namespace graphen::cli
