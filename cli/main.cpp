// graphen-cli: runs the menu commands of Graphen on a graph file and prints
// the text the window would show. Its commands and their help lines come
// from the command catalogue.
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "graph/fehler.h"
#include "graph/graph.h"
#include "graph/katalog.h"
#include "graph/zeichensatz.h"

#ifndef GRAPHEN_VERSION
#define GRAPHEN_VERSION "0"
#endif

namespace {

using graphen::TBefehl;

/// The column in which the help lines of the commands begin.
constexpr std::size_t HilfeSpalte = 19;

std::string Hilfe() {
  std::string Text =
      "Aufruf: graphen-cli BEFEHL [DATEI]\n"
      "\n"
      "Liest den Graphen aus DATEI (ohne DATEI oder mit \"-\" von der\n"
      "Standardeingabe) und gibt aus, was das Fenster zeigen würde.\n"
      "\n"
      "Befehle:\n";
  const auto Zeile = [&Text](std::string_view Wort, std::string_view Was) {
    Text += "  ";
    Text += Wort;
    Text.append(HilfeSpalte - std::min(HilfeSpalte - 1, Wort.size()), ' ');
    Text += Was;
    Text += '\n';
  };
  for (const TBefehl& B : graphen::Befehle()) Zeile(B.Wort, B.Hilfe);
  Text += '\n';
  Zeile("--help", "diese Hilfe");
  Zeile("--version", "die Version");
  return Text;
}

int Falsch(const std::string& Grund) {
  std::cerr << "graphen-cli: " << Grund << "\n\n" << Hilfe();
  return 2;
}

graphen::TGraph Einlesen(std::string_view Datei) {
  graphen::TGraph G;
  if (Datei == "-")
    G.Laden(std::cin);
  else
    G.Laden(std::string(Datei));
  return G;
}

int Ausfuehren(const TBefehl& B, std::string_view Datei) {
  const graphen::TGraph G = B.LiestGraph ? Einlesen(Datei) : graphen::TGraph();
  const graphen::Ergebnis E = B.Ausfuehren(G);
  if (B.Zeigt == graphen::Ziel::Graphdatei)
    std::cout << E.Text;
  else
    std::cout << graphen::AlsUtf8(E.Text) << '\n';
  std::cout << std::flush;
  return std::cout ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (argc < 2) return Falsch("Befehl fehlt");
  const std::string_view Name = argv[1];
  if (Name == "--help" || Name == "-h") {
    std::cout << Hilfe();
    return 0;
  }
  if (Name == "--version") {
    std::cout << "graphen-cli " << GRAPHEN_VERSION << '\n';
    return 0;
  }
  if (argc > 3) return Falsch("zu viele Argumente");
  const TBefehl* B = graphen::BefehlZumWort(Name);
  if (B == nullptr) return Falsch("unbekannter Befehl '" + std::string(Name) + "'");
  if (!B->LiestGraph && argc > 2) return Falsch(std::string(B->Wort) + " liest keine Datei");

  try {
    return Ausfuehren(*B, argc > 2 ? argv[2] : "-");
  } catch (const graphen::Fehler& F) {
    std::cerr << graphen::Fehlertext(F, graphen::Anzeige::Meldung) << '\n';
    return 1;
  } catch (const std::exception& F) {
    std::cerr << graphen::MitPunkt(F.what()) << '\n';
    return 1;
  }
}
