// The graphs of a lesson's worked examples, as the two lists hold them:
// the cases each algorithm's table is worked out on by hand.
#pragma once

#include <string>
#include <vector>

#include "graph/listen.h"

namespace graphen::test {

struct TLehrgraph {
  std::vector<std::string> Knoten;
  std::vector<std::string> Kanten;

  [[nodiscard]] TGraph Graph() const { return GraphAusZeilen(Knoten, Kanten); }
};

inline const TLehrgraph Pfad{{"A", "B", "C", "D"}, {"AB,2", "BC,3", "CD,4"}};
inline const TLehrgraph UngeraderKreis{{"A", "B", "C", "D", "E"}, {"AB,3", "BC,2", "CD,4", "DE,5", "EA,1"}};
inline const TLehrgraph GeraderKreis{{"A", "B", "C", "D"}, {"AB,1", "BC,2", "CD,3", "DA,4"}};
inline const TLehrgraph Stern{{"A", "B", "C", "D"}, {"AB,1", "AC,2", "AD,3"}};
/// Two triangles ABC and CDE that share the node C.
inline const TLehrgraph ZweiDreiecke{{"A", "B", "C", "D", "E"}, {"AB,1", "BC,1", "AC,3", "CD,2", "DE,2", "CE,5"}};
inline const TLehrgraph Beispiel{{"A", "B", "C", "D", "E", "F"},
                                 {"AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10"}};
/// The "Haus vom Nikolaus": the square of the sides BC, CE, ED and DB with
/// its diagonals BE and CD, and the roof A on BC.
inline const TLehrgraph Nikolaus{{"A", "B", "C", "D", "E"},
                                 {"AB,1", "AC,2", "BC,3", "BD,4", "CD,5", "CE,6", "DE,7", "BE,8"}};
/// Petersen's graph: the outer cycle ABCDE, the inner pentagram FHJGI and
/// the spokes AF, BG, CH, DI, EJ, every weight 1.
inline const TLehrgraph Petersen{{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"},
                                 {"AB,1", "BC,1", "CD,1", "DE,1", "EA,1", "FH,1", "HJ,1", "JG,1", "GI,1", "IF,1",
                                  "AF,1", "BG,1", "CH,1", "DI,1", "EJ,1"}};
inline const TLehrgraph InStuecken{{"A", "B", "C", "D"}, {"AB,2", "CD,3"}};
/// Two edge lines between the same nodes: the later weight is the entry
/// (AB 1, and AC 0, which is no edge).
inline const TLehrgraph Parallel{{"A", "B", "C"}, {"AB,5", "AB,1", "BC,2", "AC,9", "AC,0"}};
/// Two nodes A: the edge AB reaches both; the entry between them never
/// counts, not even with a loop AA.
inline const TLehrgraph GleicheZeichen{{"A", "B", "A"}, {"AB,4", "AA,1"}};

}  // namespace graphen::test
