// What graphen-cli loads, and how it hands export and import to its private
// program: the plain commands start without Qt, ICU and Graphviz; the
// handed-over program gets the arguments, standard input, output and error
// and decides the exit code; it is found beside graphen-cli's real path
// only, and a missing one is named.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "graph/listen.h"
#include "tests/cli/starte.h"
#include "verfahren/katalog.h"

namespace graphen::test {
namespace {

/// An environment variable set for the runs of one test.
class Umgebung {
 public:
  Umgebung(const char* Name, const std::string& Wert) : Name_(Name) { ::setenv(Name, Wert.c_str(), 1); }
  ~Umgebung() { ::unsetenv(Name_); }
  Umgebung(const Umgebung&) = delete;
  Umgebung& operator=(const Umgebung&) = delete;

 private:
  const char* Name_;
};

/// The file names of the shared libraries the dynamic loader started while
/// graphen-cli ran with Argumente, in it and in every program it handed
/// over to (the loader's report, LD_DEBUG=libs, goes to files in Ordner).
std::set<std::string> Geladen(const fs::path& Ordner, const std::vector<std::string>& Argumente) {
  const fs::path Bericht = Ordner / "lader";
  {
    const Umgebung Was("LD_DEBUG", "libs");
    const Umgebung Wohin("LD_DEBUG_OUTPUT", Bericht.string());
    (void)Starte(Argumente);
  }
  std::set<std::string> Namen;
  for (const auto& Eintrag : fs::directory_iterator(Ordner)) {
    if (Eintrag.path().filename().string().rfind("lader.", 0) != 0) continue;
    std::ifstream Datei(Eintrag.path());
    for (std::string Zeile; std::getline(Datei, Zeile);) {
      const auto Stelle = Zeile.find("calling init: ");
      if (Stelle != std::string::npos) Namen.insert(fs::path(Zeile.substr(Stelle + 14)).filename().string());
    }
    fs::remove(Eintrag.path());
  }
  return Namen;
}

/// The libraries of Qt, ICU and Graphviz among Namen.
std::vector<std::string> QtIcuGraphviz(const std::set<std::string>& Namen) {
  std::vector<std::string> Treffer;
  for (const std::string& N : Namen)
    for (const char* Anfang : {"libQt", "libicu", "libcgraph", "libcdt"})
      if (N.rfind(Anfang, 0) == 0) Treffer.push_back(N);
  return Treffer;
}

class CliLaedt : public Testordner {
 protected:
  void SetUp() override {
    Testordner::SetUp();
    Graph = (Ordner / "g.txt").string();
    std::ofstream(Graph, std::ios::binary) << BeispielGraph().DateiText();
  }
  std::string Graph;
};

TEST_F(CliLaedt, KeinBefehlDesKatalogsQtIcuOderGraphviz) {
  std::vector<std::vector<std::string>> Aufrufe{
      {"--version"}, {"--help"}, {"unbekannt"}, {"tsp", (Ordner / "fehlt.txt").string()}};
  for (const TBefehl& B : Befehle()) {
    Aufrufe.push_back({std::string(B.Wort), Graph});
    if (B.Schritte != nullptr) Aufrufe.push_back({"schritte", std::string(B.Wort), Graph});
  }
  for (const auto& Argumente : Aufrufe) {
    const std::set<std::string> Namen = Geladen(Ordner, Argumente);
    EXPECT_TRUE(Namen.contains("libstdc++.so.6")) << Argumente[0] << ": the loader's report is missing";
    EXPECT_EQ(QtIcuGraphviz(Namen), std::vector<std::string>{}) << Argumente[0];
  }
}

TEST_F(CliLaedt, ExportUndImportLadenQtUndGraphviz) {
  const std::string Dot = (Ordner / "g.dot").string();
  std::ofstream(Dot) << "graph { A -- B }";
  for (const auto& Argumente : std::vector<std::vector<std::string>>{{"export", "graphml", Graph}, {"import", "dot", Dot}}) {
    const std::set<std::string> Namen = Geladen(Ordner, Argumente);
    EXPECT_TRUE(Namen.contains("libQt6Core.so.6")) << Argumente[1];
    EXPECT_TRUE(Namen.contains("libcgraph.so.6")) << Argumente[1];
  }
}

/// A stand-in for the private program: it prints its name and arguments,
/// then its standard input, writes to standard error and ends with 7.
constexpr const char* Zeuge =
    "#!/bin/sh\n"
    "printf '%s|' \"$0\" \"$@\"\n"
    "cat\n"
    "echo \"$1 auf stderr\" >&2\n"
    "exit 7\n";

/// graphen-cli copied into a folder of its own, with stand-ins for its
/// private program where a layout puts them.
class CliUebergabe : public Testordner {
 protected:
  /// Copies graphen-cli to Ordner/Unter/graphen-cli.
  std::string Kopie(const fs::path& Unter) {
    fs::create_directories(Ordner / Unter);
    const fs::path Ziel = Ordner / Unter / "graphen-cli";
    fs::copy_file(GRAPHEN_CLI, Ziel);
    return Ziel.string();
  }
  /// Writes Inhalt as Ordner/Unter/graphen-austausch with the given rights.
  std::string Programm(const fs::path& Unter, const std::string& Inhalt, fs::perms Rechte = fs::perms::owner_all) {
    fs::create_directories(Ordner / Unter);
    const fs::path Ziel = Ordner / Unter / "graphen-austausch";
    std::ofstream(Ziel, std::ios::binary) << Inhalt;
    fs::permissions(Ziel, Rechte);
    return Ziel.string();
  }
};

struct Anordnung {
  const char* Name;
  friend void PrintTo(const Anordnung& A, std::ostream* os) { *os << A.Name; }
  const char* Cli;                    // graphen-cli's folder
  std::vector<const char*> Programme; // folders holding a stand-in, the first one must run
};

class CliUebergabeAnordnung : public CliUebergabe, public testing::WithParamInterface<Anordnung> {};

TEST_P(CliUebergabeAnordnung, StartetDasProgrammNebenDemEchtenPfad) {
  const std::string Cli = Kopie(GetParam().Cli);
  const std::string Erwartet = Programm(GetParam().Programme.front(), Zeuge);
  for (std::size_t i = 1; i < GetParam().Programme.size(); ++i) Programm(GetParam().Programme[i], "#!/bin/sh\nexit 99\n");
  // Started through a link from another folder, graphen-cli looks beside
  // the file it is, not beside the link.
  fs::create_directories(Ordner / "anderswo");
  fs::create_symlink(Cli, Ordner / "anderswo" / "graphen-cli");

  for (const std::string& Aufruf : {Cli, (Ordner / "anderswo" / "graphen-cli").string()}) {
    const Lauf L = StarteProgramm(Aufruf.c_str(), {"export", "a b", "", "-"}, "Eingabe\nohne Ende");
    EXPECT_EQ(L.Code, 7) << Aufruf << L.Fehler;
    EXPECT_EQ(L.Aus, Erwartet + "|export|a b||-|Eingabe\nohne Ende") << Aufruf;
    EXPECT_EQ(L.Fehler, "export auf stderr\n") << Aufruf;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, CliUebergabeAnordnung,
    testing::Values(Anordnung{"Installiert", "prefix/bin", {"prefix/libexec/graphen"}},
                    Anordnung{"Bauordner", "build", {"build/libexec/graphen"}},
                    Anordnung{"InstalliertVorBauordner", "prefix/bin", {"prefix/libexec/graphen", "prefix/bin/libexec/graphen"}}));

TEST_F(CliUebergabe, FehlendesProgrammWirdGenannt) {
  const std::string Cli = Kopie("bin");
  // Neither PATH nor the current folder stands in for the private folder.
  Programm("pfad", Zeuge);
  const Umgebung Pfad("PATH", (Ordner / "pfad").string() + ":" + std::getenv("PATH"));
  for (const char* Befehl : {"export", "import"}) {
    const Lauf L = StarteProgramm(Cli.c_str(), {Befehl, "graphml"}, BeispielGraph().DateiText());
    EXPECT_EQ(L.Code, 1);
    EXPECT_EQ(L.Aus, "");
    EXPECT_EQ(L.Fehler, "graphen-cli: " + std::string(Befehl) + ": graphen-austausch fehlt (gesucht in " +
                            (Ordner / "libexec/graphen").string() + " und " + (Ordner / "bin/libexec/graphen").string() +
                            ")\n");
  }
  // The plain commands do not need it.
  const Lauf Version = StarteProgramm(Cli.c_str(), {"--version"});
  EXPECT_EQ(Version.Code, 0);
  EXPECT_EQ(Version.Aus.rfind("graphen-cli ", 0), 0U) << Version.Aus;
}

TEST_F(CliUebergabe, ProgrammDasNichtStartetWirdMitGrundGenannt) {
  const std::string Cli = Kopie("bin");
  const std::string Gesperrt = Programm("libexec/graphen", Zeuge, fs::perms::owner_read | fs::perms::owner_write);
  const Lauf L = StarteProgramm(Cli.c_str(), {"import", "dot"}, "graph { A -- B }");
  EXPECT_EQ(L.Code, 1);
  EXPECT_EQ(L.Aus, "");
  const std::string Anfang = "graphen-cli: import: " + Gesperrt + " startet nicht: ";
  EXPECT_EQ(L.Fehler.substr(0, Anfang.size()), Anfang) << L.Fehler;
  EXPECT_EQ(L.Fehler.find('\n'), L.Fehler.size() - 1) << L.Fehler;
}

}  // namespace
}  // namespace graphen::test
