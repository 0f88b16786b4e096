// The names of the exchange formats: graphen-cli's words, the names for
// menus and messages, the file dialogs' filters and endings. Without Qt, so
// that graphen-cli can name the formats in its help without loading the
// libraries that read and write them.
#pragma once

#include <array>
#include <string_view>

namespace graphen {

struct TFormatName {
  /// graphen-cli's word: "graphml", "dot", "csv", "tikz".
  std::string_view Wort;
  /// The format's name for menus and messages: "GraphML".
  std::string_view Name;
  /// The file dialog's filter: "GraphML-Dateien (*.graphml)".
  std::string_view Filter;
  /// The ending a new file gets, without the dot: "graphml".
  std::string_view Endung;
  /// Whether the format is read as well as written.
  bool Lesbar = false;
};

/// Every format, in menu order: GraphML, DOT, CSV, TikZ.
inline constexpr std::array<TFormatName, 4> FormatNamen{{
    {"graphml", "GraphML", "GraphML-Dateien (*.graphml)", "graphml", true},
    {"dot", "DOT (Graphviz)", "DOT-Dateien (*.dot *.gv)", "dot", true},
    {"csv", "CSV (Adjazenzmatrix)", "CSV-Dateien (*.csv)", "csv", false},
    {"tikz", "TikZ (LaTeX)", "TikZ-Dateien (*.tikz *.tex)", "tikz", false},
}};

}  // namespace graphen
