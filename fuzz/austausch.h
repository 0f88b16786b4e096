// What must hold of every import: a file the reader takes gives a graph
// whose graph file opens again as the same graph, and its export reads
// back to the same graph file; a file it refuses gets a message that names
// a line of the file, in our words first.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "austausch/formate.h"
#include "fuzz/pruefen.h"

namespace graphen::fuzz {

/// The lines of the text as the readers count them: LF, CR LF and CR alone
/// end one.
[[nodiscard]] inline std::int64_t Zeilenzahl(std::string_view Text) {
  std::int64_t Zeilen = 1;
  for (std::size_t i = 0; i < Text.size(); ++i)
    if (Text[i] == '\n' || (Text[i] == '\r' && (i + 1 == Text.size() || Text[i + 1] != '\n'))) ++Zeilen;
  return Zeilen;
}

inline int PruefeImport(const TFormat& F, std::string_view Text) {
  std::istringstream Ein{std::string(Text)};
  TGraph G;
  try {
    G = F.Lesen(Ein);
  } catch (const Fehler& E) {
    PruefeFehler(E);
    PRUEFE(E.Zeile() <= Zeilenzahl(Text));
    // A library's English text only on a second line, after a first line
    // of ours (a text from the file never brings a line end: it is quoted
    // with its control characters as symbols).
    const std::string& Meldung = E.Meldung();
    const std::size_t Zweite = Meldung.find('\n');
    if (Zweite != std::string::npos) {
      const std::string_view Rest = std::string_view(Meldung).substr(Zweite + 1);
      PRUEFE(Rest.starts_with("Qt meldet: ") || Rest.starts_with("Graphviz meldet: "));
      PRUEFE(Rest.find('\n') == std::string_view::npos);
    }
    return 0;
  }
  PruefeGelesen(G);
  PRUEFE(Speicherbar(G));
  PruefeDateiRundgang(G);
  std::string Export;
  try {
    Export = F.Schreiben(G, KreisOrte(G));
  } catch (const Fehler& E) {
    std::fprintf(stderr, "Export: %s\n", E.what());
    PRUEFE(!"what an import gives can be exported");
  }
  std::istringstream Wieder(Export);
  try {
    PRUEFE(F.Lesen(Wieder).DateiText() == G.DateiText());
  } catch (const Fehler& E) {
    std::fprintf(stderr, "Export und Import: %s\n", E.what());
    PRUEFE(!"an export imports");
  }
  return 0;
}

}  // namespace graphen::fuzz
