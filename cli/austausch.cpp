#include "austausch.h"

#include <iostream>

#include "austausch/formate.h"
#include "cli/rahmen.h"
#include "graph/fehler.h"
#include "graph/graph.h"

namespace graphen::cli {

namespace {

/// The format words, "graphml, dot, csv, tikz"; only those that read when Lesbar.
[[nodiscard]] std::string Woerter(bool Lesbar) {
  std::string Text;
  for (const TFormat& F : Formate()) {
    if (Lesbar && F.Lesen == nullptr) continue;
    if (!Text.empty()) Text += ", ";
    Text += F.Wort;
  }
  return Text;
}

int Falsch(const std::string& Grund) {
  std::cerr << "graphen-cli: " << Grund << "\n\n"
            << "Aufruf: graphen-cli export FORMAT [DATEI]\n"
            << "        graphen-cli import FORMAT [DATEI]\n"
            << AustauschHilfe();
  return 2;
}

int Ausfuehren(bool Export, const TFormat& F, const std::string& Datei) {
  if (Export) {
    const TGraph G = GraphEinlesen(Datei);
    std::cout << F.Schreiben(G, KreisOrte(G)) << std::flush;
  } else {
    const TGraph G = Datei == "-" ? F.Lesen(std::cin) : Importieren(F, Datei);
    std::cout << G.DateiText() << std::flush;
  }
  return std::cout ? 0 : 1;
}

}  // namespace

bool IstAustausch(std::string_view Befehl) { return Befehl == "export" || Befehl == "import"; }

int Austausch(const std::vector<std::string>& Argumente) {
  if (Argumente.empty() || !IstAustausch(Argumente[0])) return Falsch("kein Befehl export oder import");
  const bool Export = Argumente[0] == "export";
  if (Argumente.size() < 2) return Falsch(Argumente[0] + ": Format fehlt");
  if (Argumente.size() > 3) return Falsch("zu viele Argumente");
  const TFormat* F = FormatMitWort(Argumente[1]);
  if (F == nullptr || (!Export && F->Lesen == nullptr))
    return Falsch(Argumente[0] + ": unbekanntes Format '" + Argumente[1] + "' (" + Woerter(!Export) + ")");
  return Melden([&] { return Ausfuehren(Export, *F, Argumente.size() > 2 ? Argumente[2] : "-"); });
}

std::string AustauschHilfe() {
  return "\n"
         "Austausch mit anderen Programmen (Ausgabe auf die Standardausgabe):\n"
         "  export FORMAT      schreibt den Graphen aus DATEI als FORMAT:\n"
         "                     " + Woerter(false) + "\n"
         "  import FORMAT      liest DATEI als FORMAT (" + Woerter(true) + ")\n"
         "                     und schreibt die Graphdatei\n";
}

}  // namespace graphen::cli
