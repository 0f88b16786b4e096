// Standard output checked to the end: a child process writes through
// std::cout or C's stdout into a file, into /dev/full or into a closed
// standard output, and must end with exit code 1 and the system's reason
// whenever its output did not arrive.
#include "graph/ausgabe.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

namespace graphen {
namespace {

namespace fs = std::filesystem;

enum class Ziel { Datei, Voll, Geschlossen };

struct Lauf {
  int Code = -1;
  std::string Aus;
  std::string Fehler;
};

std::string Lesen(const fs::path& Pfad) {
  std::ifstream Datei(Pfad, std::ios::binary);
  std::stringstream Inhalt;
  Inhalt << Datei.rdbuf();
  return Inhalt.str();
}

/// Runs Programm in a child whose standard output goes to Z; the child
/// checks its output from the start and exits with what Programm returns.
Lauf ImKind(Ziel Z, const std::function<int()>& Programm) {
  const fs::path Ordner = fs::temp_directory_path() / ("graphen-ausgabe-" + std::to_string(::getpid()));
  fs::create_directories(Ordner);
  const fs::path Aus = Ordner / "aus", Err = Ordner / "err";
  std::fflush(nullptr);
  std::cout.flush();
  const pid_t Kind = ::fork();
  if (Kind == 0) {
    ::dup2(::open(Err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
    if (Z == Ziel::Geschlossen)
      ::close(STDOUT_FILENO);
    else
      ::dup2(::open(Z == Ziel::Datei ? Aus.c_str() : "/dev/full", O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
    AusgabeBeimEndePruefen("probe");
    std::exit(Programm());
  }
  int Status = 0;
  ::waitpid(Kind, &Status, 0);
  Lauf L{WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status), Lesen(Aus), Lesen(Err)};
  fs::remove_all(Ordner);
  return L;
}

const std::string Voll = "probe: Fehler beim Schreiben der Standardausgabe: Auf dem Gerät ist kein Speicherplatz mehr verfügbar\n";
const std::string Geschlossen = "probe: Fehler beim Schreiben der Standardausgabe: Ungültiger Dateideskriptor\n";
const std::string Megabyte(std::size_t{1} << 20U, 'x');

struct AusgabeFall {
  const char* Name;
  friend void PrintTo(const AusgabeFall& F, std::ostream* os) { *os << F.Name; }
  std::function<int()> Programm;
  int Code;         // the exit code when the output arrives
  std::string Aus;  // what arrives
};

class Standardausgabe : public testing::TestWithParam<AusgabeFall> {};

TEST_P(Standardausgabe, KommtAnOderEndetMitGrund) {
  const AusgabeFall& F = GetParam();
  const Lauf Gut = ImKind(Ziel::Datei, F.Programm);
  EXPECT_EQ(Gut.Code, F.Code);
  EXPECT_EQ(Gut.Aus, F.Aus);
  EXPECT_EQ(Gut.Fehler, "");
  const bool Schreibt = !F.Aus.empty();
  for (const auto& [Z, Meldung] : {std::pair{Ziel::Voll, Voll}, std::pair{Ziel::Geschlossen, Geschlossen}}) {
    const Lauf L = ImKind(Z, F.Programm);
    EXPECT_EQ(L.Code, Schreibt ? 1 : F.Code) << (Z == Ziel::Voll ? "/dev/full" : "closed");
    EXPECT_EQ(L.Fehler, Schreibt ? Meldung : "") << (Z == Ziel::Voll ? "/dev/full" : "closed");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Standardausgabe,
    testing::Values(
        AusgabeFall{"CoutEineZeile", [] { std::cout << "Hallo\n"; return 0; }, 0, "Hallo\n"},
        // more than one block: the write that fails is one before the end
        AusgabeFall{"CoutEinMegabyte", [] { std::cout << Megabyte << std::flush; return 0; }, 0, Megabyte},
        AusgabeFall{"StdoutEineZeile", [] { std::printf("Hallo\n"); return 0; }, 0, "Hallo\n"},
        AusgabeFall{"StdoutEinMegabyte",
                    [] {
                      std::fwrite(Megabyte.data(), 1, Megabyte.size(), stdout);
                      return 0;
                    },
                    0, Megabyte},
        AusgabeFall{"CodeDesProgrammsBleibt", [] { std::cout << "x"; return 3; }, 3, "x"},
        AusgabeFall{"NichtsGeschrieben", [] { return 0; }, 0, ""},
        AusgabeFall{"NichtsGeschriebenCode2", [] { return 2; }, 2, ""}),
    [](const testing::TestParamInfo<AusgabeFall>& I) { return std::string(I.param.Name); });

// A file the program opens while its standard output is closed does not
// become its standard output.
TEST(Standardausgabe, GeschlosseneWirdNichtZurDatei) {
  const fs::path Datei = fs::temp_directory_path() / ("graphen-ausgabe-datei-" + std::to_string(::getpid()));
  const Lauf L = ImKind(Ziel::Geschlossen, [&Datei] {
    const int Fd = ::open(Datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::cout << "Antwort\n" << std::flush;
    ::close(Fd);
    return 0;
  });
  EXPECT_EQ(L.Code, 1);
  EXPECT_EQ(L.Fehler, Geschlossen);
  EXPECT_EQ(Lesen(Datei), "");
  fs::remove(Datei);
}

}  // namespace
}  // namespace graphen
