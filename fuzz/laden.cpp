// The graph file reader on arbitrary bytes: from a buffer, a stream and a
// real file, which must all read alike; what they accept must stay within
// the limits and come back unchanged through the saved text.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/pruefen.h"
#include "graph/fehler.h"
#include "graph/graph.h"
#include "graph/textform.h"

namespace {

using namespace graphen;

struct Gelesen {
  TGraph Graph;
  std::optional<Fehlerart> Art;  // nothing: the graph was read
  std::string Fehlertext;
  std::string Meldung;  // without the line
  std::int64_t Zeile = 0;
  friend bool operator==(const Gelesen&, const Gelesen&) = default;
};

template <class Lesen>
Gelesen Lies(Lesen&& L) {
  Gelesen E;
  try {
    L(E.Graph);
  } catch (const Fehler& F) {
    fuzz::PruefeFehler(F);
    E = {E.Graph, F.Art(), F.what(), F.Meldung(), F.Zeile()};
  }
  return E;
}

/// The lines of the text up to Ctrl+Z, split at LF; the last one is what
/// follows the last LF. A count reads them as they are, a node or edge line
/// without its CRs.
std::vector<std::string> Zeilen(std::string_view Text) {
  Text = Text.substr(0, Text.find('\x1a'));
  std::vector<std::string> Ergebnis(1);
  for (const char c : Text) {
    if (c == '\n')
      Ergebnis.emplace_back();
    else
      Ergebnis.back() += c;
  }
  return Ergebnis;
}

std::string OhneCr(std::string Zeile) {
  std::erase(Zeile, '\r');
  return Zeile;
}

/// The first run of characters above the blank, at most 32 of them.
std::string_view ErsterLauf(std::string_view Zeile) {
  const auto Beginn = std::find_if(Zeile.begin(), Zeile.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; });
  Zeile.remove_prefix(static_cast<std::size_t>(Beginn - Zeile.begin()));
  const auto Ende = std::find_if(Zeile.begin(), Zeile.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
  return Zeile.substr(0, std::min<std::size_t>(static_cast<std::size_t>(Ende - Zeile.begin()), 32));
}

/// The line an error names holds what the error is about.
void PruefeFehlerzeile(const Gelesen& E, const std::vector<std::string>& Z) {
  PRUEFE(E.Zeile >= 1 && static_cast<std::size_t>(E.Zeile) <= Z.size());
  const std::string& Zeile = Z[static_cast<std::size_t>(E.Zeile - 1)];
  switch (*E.Art) {
    case Fehlerart::Konvertierung:
      try {
        (void)KanteLesen(std::string_view(OhneCr(Zeile)).substr(0, KantenZeileGelesen));
        PRUEFE(!"the line named holds a bad weight");
      } catch (const Fehler& F) {
        PRUEFE(F.Art() == Fehlerart::Konvertierung && F.what() == E.Fehlertext);
      }
      return;
    case Fehlerart::Zahl:  // the count that is no number starts in the line named
      PRUEFE(E.Fehlertext == "Invalid numeric input");
      PRUEFE(!ErsterLauf(Zeile).empty() && !ZahlLesen(ErsterLauf(Zeile)));
      return;
    case Fehlerart::Inhalt:
      if (E.Meldung.starts_with("Leere Zeile")) {
        PRUEFE(OhneCr(Zeile).empty());
      } else if (E.Meldung.starts_with("Die Datei endet")) {
        PRUEFE(static_cast<std::size_t>(E.Zeile) == Z.size());
      } else if (E.Meldung == GewichtZuLang) {  // an edge line whose weight goes on past ten characters
        try {
          (void)KanteLesen(OhneCr(Zeile));
          PRUEFE(!"the line named holds a weight of more than ten characters");
        } catch (const Fehler& F) {
          PRUEFE(fuzz::IstGewichtZuLang(F));
        }
      } else {
        const auto Anzahl = ZahlLesen(ErsterLauf(Zeile));
        PRUEFE(Anzahl);
        if (E.Meldung.ends_with("eine Anzahl kann nicht negativ sein"))
          PRUEFE(*Anzahl < 0);
        else
          PRUEFE(*Anzahl > (E.Meldung.find("Knoten") != std::string::npos ? MaxKnoten : MaxKanten));
        PRUEFE(E.Meldung.starts_with(std::to_string(*Anzahl) + " "));
      }
      return;
    case Fehlerart::System:
      PRUEFE(!"reading bytes fails only for what they hold");
      return;
  }
}

/// A file in memory with a path, so that Laden reads a real file.
class Speicherdatei {
 public:
  Speicherdatei() : Fd_(::memfd_create("graph", 0)), Pfad_("/proc/self/fd/" + std::to_string(Fd_)) {
    PRUEFE(Fd_ >= 0);
  }
  const std::string& Mit(std::string_view Inhalt) {
    PRUEFE(::ftruncate(Fd_, 0) == 0);
    PRUEFE(::pwrite(Fd_, Inhalt.data(), Inhalt.size(), 0) == static_cast<ssize_t>(Inhalt.size()));
    return Pfad_;
  }

 private:
  int Fd_;
  std::string Pfad_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const std::string_view Text(reinterpret_cast<const char*>(Daten), Groesse);

  const Gelesen Puffer = Lies([&](TGraph& G) { G.LadenAusText(Text); });
  std::istringstream Strom{std::string(Text)};
  const Gelesen AusStrom = Lies([&](TGraph& G) { G.Laden(Strom); });
  static Speicherdatei Datei;
  const std::string& Pfad = Datei.Mit(Text);
  const Gelesen AusDatei = Lies([&](TGraph& G) { G.Laden(Pfad); });
  PRUEFE(AusStrom == Puffer);
  PRUEFE(AusDatei == Puffer);

  if (Puffer.Art) {
    PruefeFehlerzeile(Puffer, Zeilen(Text));
    return 0;
  }
  fuzz::PruefeGelesen(Puffer.Graph);
  fuzz::PruefeDateiRundgang(Puffer.Graph);
  return 0;
}
