// The reader of the window's two lists on arbitrary lines, then every
// command on what it accepts. The input holds the node list, a form feed
// and the edge list, each list split into lines at LF.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/pruefen.h"
#include "graph/fehler.h"
#include "graph/listen.h"
#include "graph/textform.h"

namespace {

using namespace graphen;

std::vector<std::string> Zeilen(std::string_view Text) {
  std::vector<std::string> Ergebnis;
  if (Text.empty()) return Ergebnis;
  for (;;) {
    const auto Ende = Text.find('\n');
    Ergebnis.emplace_back(Text.substr(0, Ende));
    if (Ende == std::string_view::npos) return Ergebnis;
    Text.remove_prefix(Ende + 1);
  }
}

std::vector<const std::string*> Belegte(const std::vector<std::string>& Liste) {
  std::vector<const std::string*> Ergebnis;
  for (const auto& Zeile : Liste)
    if (!Zeile.empty()) Ergebnis.push_back(&Zeile);
  return Ergebnis;
}

/// The list reader failed: it must be for the reason and line it names.
void PruefeAbgelehnt(const Fehler& F, const std::vector<std::string>& Knoten, const std::vector<std::string>& Kanten) {
  fuzz::PruefeFehler(F);
  const bool ZuVieleKnoten = Belegte(Knoten).size() > MaxKnoten;
  const bool ZuVieleKanten = Belegte(Kanten).size() > MaxKanten;
  if (F.Art() == Fehlerart::Inhalt && !fuzz::IstGewichtZuLang(F)) {
    PRUEFE(F.Zeile() == 0);
    PRUEFE(F.Herkunft() == (ZuVieleKnoten ? Quelle::Knotenliste : Quelle::Kantenliste));
    PRUEFE(ZuVieleKnoten || ZuVieleKanten);
    return;
  }
  PRUEFE(F.Art() == Fehlerart::Konvertierung || fuzz::IstGewichtZuLang(F));
  PRUEFE(!ZuVieleKnoten && !ZuVieleKanten);
  PRUEFE(F.Herkunft() == Quelle::Kantenliste);
  PRUEFE(F.Zeile() >= 1 && static_cast<std::size_t>(F.Zeile()) <= Kanten.size());
  // the first edge line that does not read, and for the reason given
  for (std::size_t z = 0; z < static_cast<std::size_t>(F.Zeile()); ++z) {
    bool Gelesen = true;
    try {
      if (!Kanten[z].empty()) (void)KanteLesen(Kanten[z]);
    } catch (const Fehler& Z) {
      Gelesen = false;
      PRUEFE(Z.Art() == F.Art() && Z.Meldung() == F.Meldung());
    }
    PRUEFE(Gelesen == (z + 1 < static_cast<std::size_t>(F.Zeile())));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const std::string_view Text(reinterpret_cast<const char*>(Daten), Groesse);
  const auto Trenner = std::min(Text.find('\f'), Text.size());
  const std::vector<std::string> Knoten = Zeilen(Text.substr(0, Trenner));
  const std::vector<std::string> Kanten = Zeilen(Text.substr(std::min(Trenner + 1, Text.size())));

  TGraph G;
  try {
    G = GraphAusZeilen(Knoten, Kanten);
  } catch (const Fehler& F) {
    PruefeAbgelehnt(F, Knoten, Kanten);
    return 0;
  }

  const auto K = Belegte(Knoten);
  const auto E = Belegte(Kanten);
  PRUEFE(static_cast<std::size_t>(G.AnzahlKnoten) == K.size() && static_cast<std::size_t>(G.AnzahlKanten) == E.size());
  for (int i = 1; i <= G.AnzahlKnoten; ++i) PRUEFE(G.Knoten[i] == K[static_cast<std::size_t>(i - 1)]->front());
  for (int k = 1; k <= G.AnzahlKanten; ++k) PRUEFE(G.Kanten[k] == KanteLesen(*E[static_cast<std::size_t>(k - 1)]));
  fuzz::PruefeGelesen(G);

  // Shown in the lists and read again, the graph stays the same, or the
  // first edge whose weight the list shows with eleven characters is refused.
  try {
    PRUEFE(GraphAusZeilen(KnotenZeilen(G), KantenZeilen(G)) == G);
    PRUEFE(fuzz::WieZurueckgelesen(G) == 0);
  } catch (const Fehler& F) {
    PRUEFE(fuzz::IstGewichtZuLang(F));
    PRUEFE(F.Herkunft() == Quelle::Kantenliste && F.Zeile() == fuzz::WieZurueckgelesen(G));
  }

  fuzz::PruefeBefehle(G);
  fuzz::PruefeDateiRundgang(G);
  return 0;
}
