#include "formate.h"

#include <array>
#include <cmath>
#include <istream>
#include <streambuf>
#include <string_view>

#include "abbild.h"
#include "graph/datei.h"
#include "graph/fehler.h"

namespace graphen {

namespace {

/// The names of FormatNamen with their writers, readers and size limits, in
/// the same order.
constexpr std::array<TFormat, FormatNamen.size()> Tabelle{{
    {FormatNamen[0], GraphMLSchreiben, GraphMLLesen, GraphMLHoechstens},
    {FormatNamen[1], DotSchreiben, DotLesen, DotHoechstens},
    {FormatNamen[2], CsvSchreiben, nullptr, 0},
    {FormatNamen[3], TikzSchreiben, nullptr, 0},
}};

/// Reads bytes held elsewhere without a copy of them.
class TLeseansicht final : public std::streambuf {
 public:
  explicit TLeseansicht(std::string_view Text) {
    // The buffer is only read from: get area pointers want char*.
    char* Anfang = const_cast<char*>(Text.data());  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    setg(Anfang, Anfang, Anfang + Text.size());
  }
};

}  // namespace

TOrte KreisOrte(const TGraph& G) {
  const int n = G.AnzahlKnoten < 0 ? 0 : G.AnzahlKnoten;
  TOrte Orte(static_cast<std::size_t>(n));
  if (n > 1)
    for (int i = 1; i <= n; ++i) {
      const double Winkel = 2 * M_PI * (i - 1) / n;
      Orte[static_cast<std::size_t>(i - 1)] = {std::sin(Winkel), -std::cos(Winkel)};
    }
  return Orte;
}

std::span<const TFormat> Formate() { return Tabelle; }

const TFormat* FormatMitWort(std::string_view Wort) {
  for (const TFormat& F : Tabelle)
    if (F.Wort == Wort) return &F;
  return nullptr;
}

TGraph Importieren(const TFormat& Format, const std::string& Pfad) {
  // Opened as a graph file is, read no further than one byte past the limit.
  const std::string Inhalt = DateiLesen(Pfad, Format.Hoechstens);
  // "DOT (Graphviz)" is a DOT file.
  if (Inhalt.size() > Format.Hoechstens)
    throw austausch::ZuGross(Format.Name.substr(0, Format.Name.find(' ')), Format.Hoechstens);
  TLeseansicht Ansicht(Inhalt);
  std::istream Datei(&Ansicht);
  return Format.Lesen(Datei);
}

void Exportieren(const TFormat& Format, const TGraph& G, const TOrte& Orte, const std::string& Pfad,
                 const SchreibAufrufe& Aufrufe) {
  DateiErsetzen(Pfad, Format.Schreiben(G, Orte), Aufrufe);
}

}  // namespace graphen
