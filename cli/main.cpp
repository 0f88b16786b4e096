// graphen-cli: runs the menu commands of Graphen on a graph file and prints
// the text the window would show.
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "graph/ausgabe.h"
#include "graph/befehle.h"
#include "graph/fehler.h"
#include "graph/graph.h"
#include "graph/listen.h"
#include "graph/zeichensatz.h"

#ifndef GRAPHEN_VERSION
#define GRAPHEN_VERSION "0"
#endif

namespace {

using graphen::Befehl;

constexpr std::string_view Hilfe =
    "Aufruf: graphen-cli BEFEHL [DATEI]\n"
    "\n"
    "Liest den Graphen aus DATEI (ohne DATEI oder mit \"-\" von der\n"
    "Standardeingabe) und gibt aus, was das Fenster zeigen würde.\n"
    "\n"
    "Befehle:\n"
    "  existenz           Prüfe Existenz (Eulerkreis)\n"
    "  eulerkreis         Finde Eulerkreis\n"
    "  adjazenzmatrix     Adjazenzmatrix, Zellen durch Tabulatoren getrennt\n"
    "  adjazenzliste      Adjazenzliste\n"
    "  tiefensuche        Tiefensuche\n"
    "  tiefensuche-stack  Tiefensuche mit Stack\n"
    "  breitensuche       Breitensuche mit Queue\n"
    "  hamilton           Hamilton\n"
    "  tsp                TSP (kürzeste Rundreise)\n"
    "  beispiel           schreibt den Beispielgraphen als Graphdatei\n"
    "\n"
    "  --help             diese Hilfe\n"
    "  --version          die Version\n";

struct Eintrag {
  std::string_view Name;
  std::optional<Befehl> Meldung;  // nothing: the matrix or the example
};

constexpr Eintrag Befehle[] = {
    {"existenz", Befehl::Existenz},
    {"eulerkreis", Befehl::Eulerkreis},
    {"adjazenzmatrix", std::nullopt},
    {"adjazenzliste", Befehl::Adjazenzliste},
    {"tiefensuche", Befehl::Tiefensuche},
    {"tiefensuche-stack", Befehl::TiefensucheMitStack},
    {"breitensuche", Befehl::Breitensuche},
    {"hamilton", Befehl::Hamilton},
    {"tsp", Befehl::TSP},
    {"beispiel", std::nullopt},
};

int Falsch(const std::string& Grund) {
  std::cerr << "graphen-cli: " << Grund << "\n\n" << Hilfe;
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

std::string Matrix(const graphen::TGraph& G) {
  const auto Zellen = graphen::MatrixZellen(G);
  const int n = G.AnzahlKnoten < 0 ? 0 : G.AnzahlKnoten;
  std::string Text;
  for (int r = 0; r <= n; ++r) {
    if (r > 0) Text += '\n';
    for (int c = 0; c <= n; ++c) {
      if (c > 0) Text += '\t';
      Text += Zellen[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
    }
  }
  return Text;
}

int Ausfuehren(const Eintrag& E, std::string_view Datei) {
  if (E.Name == "beispiel") {
    std::cout << graphen::BeispielGraph().DateiText() << std::flush;
    return std::cout ? 0 : 1;
  }
  const graphen::TGraph G = Einlesen(Datei);
  const std::string Text = E.Meldung ? graphen::Ausfuehren(*E.Meldung, G).Text : Matrix(G);
  std::cout << graphen::AlsUtf8(Text) << '\n' << std::flush;
  return std::cout ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  graphen::AusgabeBeimEndePruefen("graphen-cli");
  if (argc < 2) return Falsch("Befehl fehlt");
  const std::string_view Name = argv[1];
  if (Name == "--help" || Name == "-h") {
    std::cout << Hilfe;
    return 0;
  }
  if (Name == "--version") {
    std::cout << "graphen-cli " << GRAPHEN_VERSION << '\n';
    return 0;
  }
  if (argc > 3) return Falsch("zu viele Argumente");
  const Eintrag* Gefunden = nullptr;
  for (const Eintrag& E : Befehle)
    if (E.Name == Name) Gefunden = &E;
  if (Gefunden == nullptr) return Falsch("unbekannter Befehl '" + std::string(Name) + "'");
  if (Gefunden->Name == "beispiel" && argc > 2) return Falsch("beispiel liest keine Datei");

  try {
    return Ausfuehren(*Gefunden, argc > 2 ? argv[2] : "-");
  } catch (const graphen::Fehler& F) {
    std::cerr << graphen::Fehlertext(F, graphen::Anzeige::Meldung) << '\n';
    return 1;
  } catch (const std::exception& F) {
    std::cerr << graphen::MitPunkt(F.what()) << '\n';
    return 1;
  }
}
