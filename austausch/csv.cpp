// The adjacency matrix grid as CSV.
#include "formate.h"
#include "graph/ergebnis.h"
#include "graph/zeichensatz.h"

namespace graphen {

namespace {

/// A field: in double quotes, its quotes doubled, when it holds a comma, a
/// quote or a line end.
[[nodiscard]] std::string CsvFeld(const std::string& Text) {
  if (Text.find_first_of(",\"\r\n") == std::string::npos) return Text;
  std::string Aus = "\"";
  for (const char c : Text) {
    if (c == '"') Aus += '"';
    Aus += c;
  }
  return Aus + "\"";
}

}  // namespace

std::string CsvSchreiben(const TGraph& G, const TOrte& /*Orte*/) {
  const TMatrixZellen Zellen = MatrixZellen(G);
  const int n = G.AnzahlKnoten < 0 ? 0 : G.AnzahlKnoten;
  std::string Text;
  for (int r = 0; r <= n; ++r) {
    for (int c = 0; c <= n; ++c) {
      if (c > 0) Text += ',';
      Text += CsvFeld(Zellen[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]);
    }
    Text += "\r\n";
  }
  return Text;
}

}  // namespace graphen
