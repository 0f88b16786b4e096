/*
 * Converts between the two text lists and a TGraph. GraphAusZeilen numbers the non-empty lines of
 * each list, checks how many there are against the array sizes, then fills the slots from 1
 * without gaps; a Fehler caught on the way is given its list and line and thrown on. KnotenZeilen
 * and KantenZeilen go the other way.
 */
#include "graph/listen.h"

#include "graph/ergebnis.h"
#include "graph/fehler.h"
#include "graph/textform.h"

namespace graphen {

namespace {

/// Numbers (1-based) of the lines that hold text, in 64 bits as every
/// line number.
[[nodiscard]] std::vector<std::int64_t> Belegt(const std::vector<std::string>& Zeilen) {
  std::vector<std::int64_t> Nummern;
  for (std::size_t i = 0; i < Zeilen.size(); ++i)
    if (!Zeilen[i].empty()) Nummern.push_back(static_cast<std::int64_t>(i) + 1);
  return Nummern;
}

void ZeilenBegrenzen(const std::vector<std::int64_t>& Nummern, int Hoechstens, Quelle Liste, const char* Was) {
  try {
    Begrenzen(static_cast<std::int64_t>(Nummern.size()), "Zeilen", Hoechstens, Was);
  } catch (Fehler& F) {
    F.Ort(Liste, 0);
    throw;
  }
}

}  // namespace

TGraph GraphAusZeilen(const std::vector<std::string>& KnotenText, const std::vector<std::string>& KantenText) {
  const std::vector<std::int64_t> KnotenNr = Belegt(KnotenText);
  const std::vector<std::int64_t> KantenNr = Belegt(KantenText);
  // Both limits come before any slot is written, since Feld has no slot 11 for a node or 101 for
  // an edge.
  ZeilenBegrenzen(KnotenNr, MaxKnoten, Quelle::Knotenliste, "Knoten");
  ZeilenBegrenzen(KantenNr, MaxKanten, Quelle::Kantenliste, "Kanten");

  TGraph G;
  G.AnzahlKnoten = static_cast<std::int32_t>(KnotenNr.size());
  G.AnzahlKanten = static_cast<std::int32_t>(KantenNr.size());
  // The lines "A", "", "B" give the numbers 1 and 3, so node 2 is B. Only the first character of a
  // line is kept.
  for (int i = 1; i <= G.AnzahlKnoten; ++i)
    G.Knoten[i] = KnotenText[static_cast<std::size_t>(KnotenNr[static_cast<std::size_t>(i - 1)] - 1)].front();
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    const std::int64_t Zeile = KantenNr[static_cast<std::size_t>(k - 1)];
    try {
      G.Kanten[k] = KanteLesen(KantenText[static_cast<std::size_t>(Zeile - 1)]);
    } catch (Fehler& F) {
      // Zeile counts the empty lines too, so it can be greater than k.
      F.Ort(Quelle::Kantenliste, Zeile);
      throw;
    }
  }
  return G;
}

std::vector<std::string> KnotenZeilen(const TGraph& G) {
  std::vector<std::string> Zeilen;
  for (int i = 1; i <= G.AnzahlKnoten; ++i) Zeilen.push_back(KnotenSchreiben(G.Knoten[i]));
  return Zeilen;
}

std::vector<std::string> KantenZeilen(const TGraph& G) {
  std::vector<std::string> Zeilen;
  for (int k = 1; k <= G.AnzahlKanten; ++k) Zeilen.push_back(KanteSchreiben(G.Kanten[k]));
  return Zeilen;
}

TGraph BeispielGraph() {
  // BC stands twice; the adjacency matrix holds the later one.
  return GraphAusZeilen({"A", "B", "C", "D", "E", "F"},
                        {"AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10"});
}

}  // namespace graphen
