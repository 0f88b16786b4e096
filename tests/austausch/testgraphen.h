// The graphs the exchange tests carry through every format: the example and
// the cases that a file format could lose.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "graph/fehler.h"
#include "graph/listen.h"

namespace graphen::test {

struct Testgraph {
  const char* Name;
  friend void PrintTo(const Testgraph& T, std::ostream* os) { *os << T.Name; }
  std::vector<std::string> Knoten;
  std::vector<std::string> Kanten;

  [[nodiscard]] TGraph Graph() const { return GraphAusZeilen(Knoten, Kanten); }
};

[[nodiscard]] inline std::vector<Testgraph> Testgraphen() {
  return {
      {"Beispiel", KnotenZeilen(BeispielGraph()), KantenZeilen(BeispielGraph())},
      {"Leer", {}, {}},
      {"EinKnoten", {"A"}, {}},
      {"SchleifenUndParallele", {"A", "B"}, {"AA,4", "AA,5", "AB,1", "BA,2", "AB,1"}},
      {"DoppelteZeichen", {"A", "B", "A", "A"}, {"AB,1", "AA,2", "BA,3"}},
      {"FehlendeEnden", {"A", "B"}, {"AZ,1", "ZA,2", "YY,3", "ZB,4", "BY,5"}},
      {"NurFehlende", {}, {"XY,7"}},
      {"Gewichte", {"A", "B"}, {"AB,0", "AB,-1", "AB,2147483647", "AB,-999999999", "BA,-17"}},
      {"Windows1252", {"\xC4", "\x80", "\xDF", "\xFF", "\x9F"}, {"\xC4\x80,3", "\xDF\xFF,4", "\x9F\x9F,5"}},
      {"Sonderzeichen", {"\"", "\\", "<", "&", " ", "'", ",", "{", "%", "#"},
       {"\"\\,1", "<&,2", " ',3", ",{,4", "%#,5", "\"\",6"}},
      {"Zehn", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}, {"AJ,1", "JA,1", "EE,1"}},
  };
}

/// The way back: what an import gives, written as a graph file, opens
/// again as the same graph.
[[nodiscard]] inline testing::AssertionResult OeffnetWieder(const TGraph& G) {
  TGraph Zurueck;
  try {
    Zurueck.LadenAusText(G.DateiText());
  } catch (const Fehler& F) {
    return testing::AssertionFailure() << "die Graphdatei öffnet nicht: " << F.what();
  }
  if (!(Zurueck == G)) return testing::AssertionFailure() << "die Graphdatei gibt einen anderen Graphen";
  return testing::AssertionSuccess();
}

/// The largest export: ten node lines and 100 edges whose 200 ends are
/// characters that no node line has, each a node of its own in the file.
[[nodiscard]] inline Testgraph GroessterExport() {
  Testgraph T{"GroessterExport", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}, {}};
  std::string Enden;
  for (int b = 0x20; b <= 0xFF && Enden.size() < 200; ++b) {
    const bool Steuerzeichen = b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    if (!Steuerzeichen && (b < 'A' || b > 'J')) Enden += static_cast<char>(b);
  }
  for (std::size_t k = 0; k < 100; ++k)
    T.Kanten.push_back(std::string{Enden[2 * k], Enden[2 * k + 1], ','} + std::to_string(k));
  return T;
}

/// A graph with the full 100 edges.
[[nodiscard]] inline Testgraph HundertKanten() {
  Testgraph T{"HundertKanten", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}, {}};
  for (int k = 0; k < 100; ++k)
    T.Kanten.push_back(std::string{static_cast<char>('A' + k % 10), static_cast<char>('A' + (k / 10) % 10), ','} +
                       std::to_string(k - 50));
  return T;
}

}  // namespace graphen::test
