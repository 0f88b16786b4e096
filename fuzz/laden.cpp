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

#include "fuzz/pruefen.h"
#include "graph/fehler.h"
#include "graph/graph.h"

namespace {

using namespace graphen;

struct Gelesen {
  TGraph Graph;
  std::optional<std::string> Fehlertext;
  int Zeile = 0;
  friend bool operator==(const Gelesen&, const Gelesen&) = default;
};

template <class Lesen>
Gelesen Lies(Lesen&& L) {
  Gelesen E;
  try {
    L(E.Graph);
  } catch (const Fehler& F) {
    fuzz::PruefeFehler(F);
    E.Fehlertext = F.what();
    E.Zeile = F.Zeile();
  }
  return E;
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

  if (Puffer.Fehlertext) {
    // A contents error names a line of the file (up to Ctrl+Z).
    const std::string_view Gelten = Text.substr(0, Text.find('\x1a'));
    const auto Zeilen = static_cast<int>(std::count(Gelten.begin(), Gelten.end(), '\n')) + 1;
    PRUEFE(Puffer.Zeile >= 1 && Puffer.Zeile <= Zeilen);
    return 0;
  }
  fuzz::PruefeGelesen(Puffer.Graph);
  fuzz::PruefeDateiRundgang(Puffer.Graph);
  return 0;
}
