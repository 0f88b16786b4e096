// graphen-cli against a recording of its own output: every command on the
// fuzz corpus, the test graphs and a few hundred random graphs, byte for
// byte (standard output, standard error, exit code). The recording and the
// script that makes it are in tests/cli/aufnahme/.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/cli/starte.h"

namespace {

using graphen::test::Lauf;
using graphen::test::Starte;

/// Undoes the script's escapes: \\, \" and \xHH inside double quotes.
std::string Entschluesseln(const std::string& Zeile, std::size_t Ab) {
  const std::size_t Anfang = Zeile.find('"', Ab);
  if (Anfang == std::string::npos || Zeile.back() != '"') throw std::runtime_error("kein Text: " + Zeile);
  std::string Bytes;
  for (std::size_t i = Anfang + 1; i + 1 < Zeile.size(); ++i) {
    if (Zeile[i] != '\\') {
      Bytes += Zeile[i];
    } else if (Zeile[i + 1] == 'x') {
      Bytes += static_cast<char>(std::stoi(Zeile.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else {
      Bytes += Zeile[++i];
    }
  }
  return Bytes;
}

struct Aufruf {
  std::string Name;
  std::vector<std::string> Argumente;
  std::string Eingabe;
  std::string Aus;
  std::string Fehler;
  int Code = -1;
};

std::vector<Aufruf> Aufnahme() {
  std::ifstream Datei(GRAPHEN_AUFNAHME, std::ios::binary);
  if (!Datei) throw std::runtime_error("keine Aufnahme");
  std::map<std::string, std::string> Eingaben;
  std::vector<Aufruf> Aufrufe;
  std::string Zeile;
  while (std::getline(Datei, Zeile)) {
    if (Zeile.empty() || Zeile[0] == '#') continue;
    const std::string Wort = Zeile.substr(0, Zeile.find(' '));
    const std::string Rest = Zeile.substr(Wort.size() + 1);
    if (Wort == "eingabe") {
      Eingaben[Rest.substr(0, Rest.find(' '))] = Entschluesseln(Rest, 0);
    } else if (Wort == "fall") {
      Aufrufe.push_back(Aufruf{Rest, {}, {}, {}, {}, -1});
    } else if (Wort == "arg") {
      Aufrufe.back().Argumente.push_back(Entschluesseln(Rest, 0));
    } else if (Wort == "mit") {
      Aufrufe.back().Eingabe = Eingaben.at(Rest);
    } else if (Wort == "aus") {
      Aufrufe.back().Aus = Entschluesseln(Rest, 0);
    } else if (Wort == "err") {
      Aufrufe.back().Fehler = Entschluesseln(Rest, 0);
    } else if (Wort == "code") {
      Aufrufe.back().Code = std::stoi(Rest);
    } else {
      throw std::runtime_error("unbekannte Zeile: " + Zeile);
    }
  }
  return Aufrufe;
}

/// The calls are split into shards that ctest runs side by side.
constexpr int Teile = 8;

/// Of its shard, the sanitizers' build replays every fourth call: the plain
/// build compares every byte, and what the sanitizers look for the fuzz
/// targets seek on every command.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t Schrittweite = 4 * Teile;
#else
constexpr std::size_t Schrittweite = Teile;
#endif

class CliAufnahme : public testing::TestWithParam<int> {};

TEST_P(CliAufnahme, JederAufrufGibtAusWasAufgenommenIst) {
  const std::vector<Aufruf> Aufrufe = Aufnahme();
  ASSERT_GT(Aufrufe.size(), 3000U);
  for (std::size_t i = static_cast<std::size_t>(GetParam()); i < Aufrufe.size(); i += Schrittweite) {
    const Aufruf& A = Aufrufe[i];
    const Lauf L = Starte(A.Argumente, A.Eingabe);
    EXPECT_EQ(L.Code, A.Code) << A.Name;
    EXPECT_EQ(L.Aus, A.Aus) << A.Name;
    EXPECT_EQ(L.Fehler, A.Fehler) << A.Name;
  }
}

INSTANTIATE_TEST_SUITE_P(Teil, CliAufnahme, testing::Range(0, Teile));

}  // namespace
