// The manual page of graphen-cli lists every command of the catalogue, in
// its order, and no command that does not exist.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "verfahren/katalog.h"

namespace {

/// The words of the entries (".TP" then ".B word") of the section BEFEHLE.
std::vector<std::string> HandbuchBefehle() {
  std::ifstream Seite(GRAPHEN_HANDBUCH);
  std::vector<std::string> Woerter;
  std::string Zeile;
  bool ImAbschnitt = false;
  bool NachTp = false;
  while (std::getline(Seite, Zeile)) {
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

}  // namespace
