// The manual pages and the README name every command of the catalogue: the
// manual page of graphen-cli lists the words in the catalogue's order, the
// window's manual page names each menu entry under its menu, the README's
// table of graphen-cli has a row for each word with its menu and entry.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "verfahren/katalog.h"

namespace {

std::vector<std::string> Zeilen(const char* Datei) {
  std::ifstream Ein(Datei);
  std::vector<std::string> Liste;
  for (std::string Zeile; std::getline(Ein, Zeile);) Liste.push_back(Zeile);
  return Liste;
}

/// The words of the entries (".TP" then ".B word") of the section BEFEHLE.
std::vector<std::string> HandbuchBefehle() {
  std::vector<std::string> Woerter;
  bool ImAbschnitt = false;
  bool NachTp = false;
  for (const std::string& Zeile : Zeilen(GRAPHEN_HANDBUCH)) {
    if (Zeile.starts_with(".SH")) ImAbschnitt = Zeile == ".SH BEFEHLE";
    if (ImAbschnitt && NachTp && Zeile.starts_with(".B ")) {
      std::string Wort = Zeile.substr(3);
      for (std::size_t i = Wort.find("\\-"); i != std::string::npos; i = Wort.find("\\-")) Wort.erase(i, 1);
      Woerter.push_back(Wort.substr(0, Wort.find(' ')));
    }
    NachTp = Zeile == ".TP";
  }
  return Woerter;
}

TEST(Handbuch, NenntJedenBefehlDesKatalogs) {
  std::vector<std::string> Katalog;
  for (const graphen::TBefehl& B : graphen::Befehle()) Katalog.emplace_back(B.Wort);
  EXPECT_EQ(HandbuchBefehle(), Katalog);
}

/// The lines of the window's manual page under ".B Menue" (after a ".TP"),
/// up to the next ".TP".
std::string Menueabsatz(const std::vector<std::string>& Seite, std::string_view Menue) {
  std::string Absatz;
  bool Drin = false;
  for (std::size_t i = 1; i < Seite.size(); ++i) {
    if (Seite[i] == ".TP") Drin = false;
    if (Drin) Absatz += Seite[i] + '\n';
    if (Seite[i - 1] == ".TP" && Seite[i] == ".B " + std::string(Menue)) Drin = true;
  }
  return Absatz;
}

TEST(Handbuch, FensterNenntJedenMenueeintragUnterSeinemMenue) {
  const std::vector<std::string> Seite = Zeilen(GRAPHEN_FENSTER_HANDBUCH);
  for (const graphen::TBefehl& B : graphen::Befehle()) {
    if (B.Menue.empty()) continue;
    const std::string Absatz = Menueabsatz(Seite, B.Menue);
    const std::string Titel(B.Titel);
    const bool Genannt = Absatz.find(".RB \\(Bq \"" + Titel + "\" \\(lq") != std::string::npos ||
                         Absatz.find(".RB \\(Bq " + Titel + " \\(lq") != std::string::npos;
    EXPECT_TRUE(Genannt) << B.Menue << " \u203A " << B.Titel << " in:\n" << Absatz;
  }
}

TEST(Readme, TabelleNenntJedenBefehlMitSeinemMenue) {
  std::ifstream Ein(GRAPHEN_README);
  std::stringstream Text;
  Text << Ein.rdbuf();
  const std::string Readme = Text.str();
  for (const graphen::TBefehl& B : graphen::Befehle()) {
    std::string Zeile = "\n| `" + std::string(B.Wort) + "` | ";
    if (!B.Menue.empty()) Zeile += std::string(B.Menue) + " \u203A " + std::string(B.Titel);
    EXPECT_NE(Readme.find(Zeile), std::string::npos) << Zeile;
  }
}

}  // namespace
