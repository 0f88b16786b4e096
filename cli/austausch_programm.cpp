// graphen-austausch: runs graphen-cli's export and import, handed over by
// graphen-cli (cli/uebergabe.h) in its own process, so it speaks as
// graphen-cli. Links the exchange formats and with them Qt and Graphviz.
#include <iostream>
#include <string>
#include <vector>

#include "austausch/formate.h"
#include "cli/austausch.h"
#include "cli/rahmen.h"
#include "graph/ausgabe.h"
#include "graph/graph.h"

namespace graphen::cli {

namespace {

// Reports a wrong call on standard error, so that standard output carries nothing but graph data,
// and gives exit code 2.
int Falsch(const std::string& Grund) {
  std::cerr << "graphen-cli: " << Grund << "\n\n"
            << "Aufruf: graphen-cli export FORMAT [DATEI]\n"
            << "        graphen-cli import FORMAT [DATEI]\n"
            << AustauschHilfe();
  return 2;
}

// Export reads a graph file and writes it as F, with node places from KreisOrte; import goes the
// other way and needs F.Lesen to be set, which AustauschAusfuehren has checked.
int Ausfuehren(bool Export, const TFormat& F, const std::string& Datei) {
  if (Export) {
    const TGraph G = GraphEinlesen(Datei);
    std::cout << F.Schreiben(G, KreisOrte(G)) << std::flush;
  } else {
    const TGraph G = Eingelesen(Datei, [&] { return Datei == "-" ? F.Lesen(std::cin) : Importieren(F, Datei); });
    std::cout << G.DateiText() << std::flush;
  }
  // The flush above makes a failed write show in the stream's state before it is turned into the
  // exit code.
  return std::cout ? 0 : 1;
}

int AustauschAusfuehren(const std::vector<std::string>& Argumente) {
  // The empty test must stand first, as Argumente[0] is read right after it.
  if (Argumente.empty() || !IstAustausch(Argumente[0])) return Falsch("kein Befehl export oder import");
  const bool Export = Argumente[0] == "export";
  if (Argumente.size() < 2) return Falsch(Argumente[0] + ": Format fehlt");
  if (Argumente.size() > 3) return Falsch("zu viele Argumente");
  const TFormat* F = FormatMitWort(Argumente[1]);
  // A format without a reader is refused for import only, and the message then lists just the
  // readable ones.
  if (F == nullptr || (!Export && F->Lesen == nullptr))
    return Falsch(Argumente[0] + ": unbekanntes Format '" + Argumente[1] + "' (" + FormatWoerter(!Export) + ")");
  return Melden([&] { return Ausfuehren(Export, *F, Argumente.size() > 2 ? Argumente[2] : "-"); });
}

}  // namespace

}  // namespace graphen::cli

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  graphen::AusgabeBeimEndePruefen("graphen-cli");
  return graphen::cli::AustauschAusfuehren({argv + 1, argv + argc});
}
