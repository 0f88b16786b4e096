// The graphs the lessons' tables of hand-worked cases share, the node and
// edge lines of each, and the row of such a table.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// A namespace of their own: the worked graphs of the other lessons share
// some of these names with other weights.
namespace graphen::test {
inline namespace lektion {

struct Zeilen {
  std::vector<std::string> Knoten;
  std::vector<std::string> Kanten;
};

inline const Zeilen Pfad{{"A", "B", "C", "D"}, {"AB,1", "BC,1", "CD,1"}};
inline const Zeilen Dreieck{{"A", "B", "C"}, {"AB,1", "BC,1", "CA,1"}};
inline const Zeilen Quadrat{{"A", "B", "C", "D"}, {"AB,1", "BC,1", "CD,1", "DA,1"}};
inline const Zeilen Fuenfeck{{"A", "B", "C", "D", "E"}, {"AB,1", "BC,1", "CD,1", "DE,1", "EA,1"}};
/// A in the middle, B to E around it.
inline const Zeilen Stern{{"A", "B", "C", "D", "E"}, {"AB,1", "AC,1", "AD,1", "AE,1"}};
/// Two triangles that share the node C.
inline const Zeilen Fliege{{"A", "B", "C", "D", "E"}, {"AB,1", "BC,1", "CA,1", "CD,1", "DE,1", "EC,1"}};
inline const Zeilen Beispiel{{"A", "B", "C", "D", "E", "F"},
                             {"AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10"}};
inline const Zeilen Nikolaus{{"A", "B", "C", "D", "E"},
                             {"AB,1", "AC,1", "BC,1", "BD,1", "CD,1", "CE,1", "DE,1", "BE,1"}};
/// The outer five-cycle A to E, the spokes to F to J, the inner pentagram.
inline const Zeilen Petersen{{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"},
                             {"AB,1", "BC,1", "CD,1", "DE,1", "EA,1", "AF,1", "BG,1", "CH,1", "DI,1", "EJ,1", "FH,1",
                              "HJ,1", "JG,1", "GI,1", "IF,1"}};
/// A-B, C alone, the path D-E-F.
inline const Zeilen Stuecke{{"A", "B", "C", "D", "E", "F"}, {"AB,1", "DE,1", "EF,1"}};
/// Two edge lines between A and B are one entry.
inline const Zeilen Parallel{{"A", "B", "C"}, {"AB,1", "AB,2", "BC,1"}};
/// The later weight 0 takes the entry between A and B away.
inline const Zeilen SpaetereNull{{"A", "B", "C"}, {"AB,1", "BC,1", "CA,1", "AB,0"}};
/// Nodes 1 and 3 share the character A: both are joined to B, never to
/// each other (the loop AA does not count).
inline const Zeilen Gleichnamig{{"A", "B", "A"}, {"AB,1", "AA,1"}};
inline const Zeilen OhneKanten{{"A", "B", "C"}, {}};
inline const Zeilen EinKnoten{{"A"}, {}};
inline const Zeilen Leer{{}, {"AB,1"}};

/// A row of a table of hand-worked cases: a graph and the text a command
/// gives on it.
struct TextFall {
  const char* Name;
  friend void PrintTo(const TextFall& F, std::ostream* os) { *os << F.Name; }
  Zeilen Graph;
  std::string Text;
};

/// The row's name as the test's name.
inline std::string FallName(const testing::TestParamInfo<TextFall>& I) { return I.param.Name; }

}  // namespace lektion
}  // namespace graphen::test
