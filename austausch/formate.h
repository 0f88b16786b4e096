// The file formats a graph is exported to and imported from: GraphML, DOT,
// the adjacency matrix as CSV and TikZ. One table row per format drives
// graphen-cli's export and import and the window's menus.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "austausch/namen.h"
#include "graph/datei.h"
#include "graph/graph.h"

namespace graphen {

/// A node's place in the drawing, in the drawing's own measure: the circle
/// of radius 1 around (0, 0), y pointing down.
struct TOrt {
  double X = 0;
  double Y = 0;

  friend constexpr bool operator==(const TOrt&, const TOrt&) = default;
};

/// One place per node line, in list order.
using TOrte = std::vector<TOrt>;

/// The drawing's circle: node i of n at the angle 2π(i−1)/n from the top,
/// clockwise; a single node in the centre.
[[nodiscard]] TOrte KreisOrte(const TGraph& G);

/// The bytes of a file in a format. Orte holds the places of the node lines
/// (only TikZ uses them; a node without a place goes on the circle). Throws
/// a Fehler when the graph holds what the format cannot.
using TSchreiber = std::string (*)(const TGraph& G, const TOrte& Orte);

/// Reads a whole file from the stream into a new graph. Throws a Fehler
/// (with the line where one is known) and gives nothing before the whole
/// input is read and checked.
using TLeser = TGraph (*)(std::istream& Eingabe);

/// A format: its names, its writer and, for a format that is read too, its
/// reader.
struct TFormat : TFormatName {
  TSchreiber Schreiben;
  /// nullptr for a format that is only written.
  TLeser Lesen;
  /// The largest file the reader takes, in bytes (0 for a format that is
  /// only written).
  std::size_t Hoechstens = 0;
};

/// Every format, in menu order: GraphML, DOT, CSV, TikZ.
[[nodiscard]] std::span<const TFormat> Formate();

/// The format with graphen-cli's word, or nullptr.
[[nodiscard]] const TFormat* FormatMitWort(std::string_view Wort);

/// Reads the file at Pfad with the format's reader (which it must have).
/// A file that cannot be opened, or is no regular file, is refused with
/// the system's text ("File not found", "File access denied"), a file
/// larger than the format's limit before any of it is parsed.
[[nodiscard]] TGraph Importieren(const TFormat& Format, const std::string& Pfad);

/// Writes the format's bytes to Pfad the way a graph file is saved
/// (DateiErsetzen): they replace the file only once all of them are on the
/// disk, a link's target is replaced, owner and mode are kept. Aufrufe are
/// the system calls it goes through (the window's, which tests make fail).
void Exportieren(const TFormat& Format, const TGraph& G, const TOrte& Orte, const std::string& Pfad,
                 const SchreibAufrufe& Aufrufe = SystemAufrufe());

// --- the writers and readers of the table, for direct use ---

/// GraphML (UTF-8): a key "label" for the node character, "weight" (int) for
/// the edge weight; node n1..nK per node line and edge e1..eM per edge line
/// in list order. An edge end that no node line has becomes one node m1, ...
/// per character, marked with nicht_in_knotenliste = true; an end whose
/// character several node lines share goes to the first of them.
[[nodiscard]] std::string GraphMLSchreiben(const TGraph& G, const TOrte& Orte);
/// GraphML as networkx, yEd and Graphen write it: nodes (their character
/// from the "label" data, yEd's y:NodeLabel or the id, the first that is
/// one Windows-1252 character), undirected edges with an integer "weight"
/// (else the key's default, else 1). Reads at most GraphMLHoechstens bytes,
/// as a stream: a refusal comes at the first element past the limits.
[[nodiscard]] TGraph GraphMLLesen(std::istream& Eingabe);

/// DOT: graph { ... } with the same nodes as GraphMLSchreiben, the character
/// as label, each edge with its weight as weight and label.
[[nodiscard]] std::string DotSchreiben(const TGraph& G, const TOrte& Orte);
/// DOT read by Graphviz's cgraph: an undirected graph, nodes in the order
/// they first appear, edges in the order they are written. Reads at most
/// DotHoechstens bytes.
[[nodiscard]] TGraph DotLesen(std::istream& Eingabe);

/// The adjacency matrix grid as CSV (RFC 4180, UTF-8, CR LF): the header
/// row and column hold the node characters, the cells what the grid shows.
[[nodiscard]] std::string CsvSchreiben(const TGraph& G, const TOrte& Orte);

/// A tikzpicture: the nodes at their places, every edge drawn as the
/// drawing draws it with its weight as label.
[[nodiscard]] std::string TikzSchreiben(const TGraph& G, const TOrte& Orte);

/// The largest DOT input that is read (bytes).
inline constexpr std::size_t DotHoechstens = std::size_t{4} << 20U;
/// The largest GraphML input that is read (bytes). Qt's reader holds a
/// text, comment or attribute value whole, two bytes a character, and
/// reads some 16 MB of small elements a second: 8 MB keep any file within
/// half a second and 100 MB.
inline constexpr std::size_t GraphMLHoechstens = std::size_t{8} << 20U;
/// The deepest nesting of elements a GraphML file may have.
inline constexpr int GraphMLTiefeHoechstens = 64;

}  // namespace graphen
