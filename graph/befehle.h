// The one place that turns a command's result into the text the user sees.
// The window and graphen-cli both show exactly what this produces.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "graph.h"

namespace graphen {

/// The commands that show their result as a message.
enum class Befehl {
  Existenz,             // "Prüfe Existenz"
  Eulerkreis,           // "Finde Eulerkreis"
  Adjazenzliste,        // "Adjazenzliste"
  Tiefensuche,          // "Tiefensuche"
  TiefensucheMitStack,  // "Tiefensuche mit Stack"
  Breitensuche,         // "Breitensuche mit Queue"
  Hamilton,             // "Hamilton"
  TSP,                  // "TSP"
};

struct Ergebnis {
  /// The message text, in the graph's 8-bit characters.
  std::string Text;
  /// The steps of a path command, also when the text is a fixed sentence.
  std::optional<TKantenliste> Schritte;
};

/// Runs the command's operation on the graph and builds its message.
[[nodiscard]] Ergebnis Ausfuehren(Befehl B, const TGraph& G);

/// For each step Von, Nach and the separator, the separator also after the
/// last step; the empty text for an empty list.
[[nodiscard]] std::string SchrittListenText(const TKantenliste& Liste, std::string_view Trenner);

/// For a list built by FindeEulerkreis (each step a different edge): true
/// when it has a step for every edge, each step starting where the one
/// before ended and the last ending where the first began.
[[nodiscard]] bool IstEulerkreis(const TGraph& G, const TKantenliste& Liste);

/// The cells of the matrix grid, [Spalte][Zeile], 0..MaxKnoten each: the
/// headers hold the node characters of all ten slots, the inner cells the
/// weights ("---" for Unendlich), empty beyond the node count. [0][0] is
/// never written and stays empty.
using TMatrixZellen = std::array<std::array<std::string, MaxKnoten + 1>, MaxKnoten + 1>;
[[nodiscard]] TMatrixZellen MatrixZellen(const TGraph& G);

}  // namespace graphen
