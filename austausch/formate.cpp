#include "formate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "graph/datei.h"
#include "graph/fehler.h"

namespace graphen {

namespace {

/// The names of FormatNamen with their writers and readers, in the same order.
constexpr std::array<TFormat, FormatNamen.size()> Tabelle{{
    {FormatNamen[0], GraphMLSchreiben, GraphMLLesen},
    {FormatNamen[1], DotSchreiben, DotLesen},
    {FormatNamen[2], CsvSchreiben, nullptr},
    {FormatNamen[3], TikzSchreiben, nullptr},
}};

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
  // Opened as a graph file is; the reader refuses what is beyond its limit.
  std::istringstream Datei(DateiLesen(Pfad, std::max(GraphMLHoechstens, DotHoechstens)));
  return Format.Lesen(Datei);
}

void Exportieren(const TFormat& Format, const TGraph& G, const TOrte& Orte, const std::string& Pfad,
                 const SchreibAufrufe& Aufrufe) {
  DateiErsetzen(Pfad, Format.Schreiben(G, Orte), Aufrufe);
}

}  // namespace graphen
