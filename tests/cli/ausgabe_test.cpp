// graphen-cli and graphen with a standard output that refuses what they
// write: /dev/full and a closed one. Every command, --help and --version
// must then end with exit code 1 and the system's reason, never with 0.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "verfahren/katalog.h"
#include "tests/cli/starte.h"

namespace graphen::test {
namespace {

const std::string Beispiel = Starte({"beispiel"}).Aus;

struct AufrufFall {
  std::string Name;
  friend void PrintTo(const AufrufFall& F, std::ostream* os) { *os << F.Name; }
  const char* Programm;
  const char* Kurzname;
  std::vector<std::string> Argumente;
};

class VolleAusgabe : public testing::TestWithParam<AufrufFall> {};

TEST_P(VolleAusgabe, EndetMitCode1UndGrund) {
  const AufrufFall& F = GetParam();
  const Lauf Gut = StarteProgramm(F.Programm, F.Argumente, Beispiel);
  EXPECT_EQ(Gut.Code, 0);
  EXPECT_NE(Gut.Aus, "");
  EXPECT_EQ(Gut.Fehler, "");
  const std::string Vorne = std::string(F.Kurzname) + ": Fehler beim Schreiben der Standardausgabe: ";
  const Lauf Voll = StarteProgramm(F.Programm, F.Argumente, Beispiel, Ausgabe::Voll);
  EXPECT_EQ(Voll.Code, 1);
  EXPECT_EQ(Voll.Fehler, Vorne + "Auf dem Gerät ist kein Speicherplatz mehr verfügbar\n");
  const Lauf Zu = StarteProgramm(F.Programm, F.Argumente, Beispiel, Ausgabe::Geschlossen);
  EXPECT_EQ(Zu.Code, 1);
  EXPECT_EQ(Zu.Fehler, Vorne + "Ungültiger Dateideskriptor\n");
}

std::vector<AufrufFall> Aufrufe() {
  std::vector<AufrufFall> Faelle;
  // Every command of the catalogue, its steps
  // where it has them, the exchange, and the options.
  for (const graphen::TBefehl& B : graphen::Befehle()) {
    Faelle.push_back({std::string(B.Wort), GRAPHEN_CLI, "graphen-cli", {std::string(B.Wort)}});
    if (B.Schritte != nullptr)
      Faelle.push_back({"schritte-" + std::string(B.Wort), GRAPHEN_CLI, "graphen-cli", {"schritte", std::string(B.Wort)}});
  }
  Faelle.push_back({"export-graphml", GRAPHEN_CLI, "graphen-cli", {"export", "graphml"}});
  for (const char* Option : {"--help", "-h", "--version"})
    Faelle.push_back({Option, GRAPHEN_CLI, "graphen-cli", {Option}});
  Faelle.push_back({"existenz-mit-Datei", GRAPHEN_CLI, "graphen-cli", {"existenz", "/dev/stdin"}});
#ifdef GRAPHEN_APP
  for (const char* Argument : {"--help", "-h", "--version"})
    Faelle.push_back({Argument, GRAPHEN_APP, "graphen", {Argument}});
#endif
  return Faelle;
}

INSTANTIATE_TEST_SUITE_P(Faelle, VolleAusgabe, testing::ValuesIn(Aufrufe()),
                         [](const testing::TestParamInfo<AufrufFall>& I) {
                           std::string Name = std::string(I.param.Kurzname) + "_" + I.param.Name;
                           for (char& c : Name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return Name;
                         });

// A run that writes nothing to standard output is not faulted for it: its
// own message and exit code stay.
TEST(VolleAusgabe, OhneAusgabeBleibtDieEigeneMeldung) {
  for (const Ausgabe Wohin : {Ausgabe::Voll, Ausgabe::Geschlossen}) {
    const Lauf Fehlt = StarteProgramm(GRAPHEN_CLI, {"existenz", "/nicht/da/g.txt"}, "", Wohin);
    EXPECT_EQ(Fehlt.Code, 1);
    EXPECT_EQ(Fehlt.Fehler,
              "Invalid filename.\nDie Datei »/nicht/da/g.txt« lässt sich nicht lesen: Der Ordner existiert nicht.\n");
    const Lauf Falsch = StarteProgramm(GRAPHEN_CLI, {"zeichnen"}, "", Wohin);
    EXPECT_EQ(Falsch.Code, 2);
    EXPECT_TRUE(Falsch.Fehler.starts_with("graphen-cli: unbekannter Befehl 'zeichnen'\n"));
  }
}

// The first failed write ends graphen-cli: the steps of "Hamilton" on K10
// (2.3 million lines, some 200 MB) are not worked out to the end for a full
// disk. The run that stops uses a small fraction of the processor time of
// the run that writes everything.
TEST(VolleAusgabe, LangeAusgabeEndetBeimErstenFehler) {
  const std::string K10 = Lesen(fs::path(GRAPHEN_KORPUS) / "k10.txt");
  ASSERT_FALSE(K10.empty());
  const Lauf Ganz = StarteProgramm(GRAPHEN_CLI, {"schritte", "hamilton"}, K10, Ausgabe::Nichts);
  EXPECT_EQ(Ganz.Code, 0);
  const Lauf Voll = StarteProgramm(GRAPHEN_CLI, {"schritte", "hamilton"}, K10, Ausgabe::Voll);
  EXPECT_EQ(Voll.Code, 1);
  EXPECT_EQ(Voll.Fehler, "graphen-cli: Fehler beim Schreiben der Standardausgabe: "
                         "Auf dem Gerät ist kein Speicherplatz mehr verfügbar\n");
  EXPECT_LT(Voll.Rechenzeit * 20, Ganz.Rechenzeit) << Voll.Rechenzeit << " s against " << Ganz.Rechenzeit << " s";
}

}  // namespace
}  // namespace graphen::test
