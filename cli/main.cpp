// graphen-cli: runs the menu commands of Graphen on a graph file and prints
// the text the window would show. Its commands and their help lines come
// from the command catalogue.
#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "cli/austausch.h"
#include "cli/klasse.h"
#include "cli/rahmen.h"
#include "cli/ueben.h"
#include "cli/zufall.h"
#include "graph/ausgabe.h"
#include "graph/fehler.h"
#include "graph/graph.h"
#include "graph/protokoll.h"
#include "verfahren/katalog.h"

#ifndef GRAPHEN_VERSION
#define GRAPHEN_VERSION "0"
#endif

namespace {

using graphen::TBefehl;

/// The column in which the help lines of the commands begin, and the width
/// of a help line after it.
constexpr std::size_t HilfeSpalte = 19;
constexpr std::size_t HilfeBreite = 80 - 2 - HilfeSpalte;

/// The commands whose steps can be shown, joined by Trenner.
std::string MitSchritten(std::string_view Trenner) {
  std::string Woerter;
  for (const TBefehl& B : graphen::Befehle()) {
    if (B.Schritte == nullptr) continue;
    if (!Woerter.empty()) Woerter.append(Trenner);
    Woerter.append(B.Wort);
  }
  return Woerter;
}

std::string Hilfe() {
  std::string Text =
      "Aufruf: graphen-cli BEFEHL [DATEI]\n"
      "        graphen-cli schritte BEFEHL [DATEI]\n"
      "        graphen-cli ueben BEFEHL DATEI [--frei]\n"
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
  Zeile("schritte BEFEHL", "die Schritte von BEFEHL, einer je Zeile, danach das Ergebnis;");
  // The commands with steps, broken at blanks into lines that fit.
  std::string Rest = "BEFEHL ist " + MitSchritten(", ");
  while (Rest.size() > HilfeBreite) {
    const std::size_t Bruch = Rest.rfind(' ', HilfeBreite);
    if (Bruch == std::string::npos) break;
    Zeile("", Rest.substr(0, Bruch));
    Rest.erase(0, Bruch + 1);
  }
  Zeile("", Rest);
  Text += graphen::cli::UebenHilfe();
  Text += graphen::cli::AustauschHilfe();
  Text += graphen::cli::ZufallHilfe();
  Text += graphen::cli::KlassenHilfe();
  Text += '\n';
  Zeile("--help", "diese Hilfe");
  Zeile("--version", "die Version");
  return Text;
}

int Falsch(const std::string& Grund) {
  std::cerr << "graphen-cli: " << Grund << "\n\n" << Hilfe();
  return 2;
}

/// Prints each step as it happens: its number, its sentence and, for a
/// command that keeps its nodes in a container, the container's contents.
class Drucker final : public graphen::IMitschrift {
 public:
  Drucker(const graphen::TGraph& G, std::string_view Behaelter) : G_(G), Behaelter_(Behaelter) {}
  void Melde(const graphen::IMitschriftStelle& Stelle) override {
    std::cout << ++Nummer_ << ". " << Stelle.Satz();
    if (!Behaelter_.empty()) {
      graphen::TKnotenfolge Inhalt;
      for (const int Knoten : Stelle.Ansicht().Behaelter) Inhalt.Hinzu(Knoten);
      std::cout << " [" << Behaelter_ << ": " << graphen::Knotennamen(G_, Inhalt) << ']';
    }
    std::cout << '\n';
  }

 private:
  const graphen::TGraph& G_;
  std::string_view Behaelter_;
  std::size_t Nummer_ = 0;
};

int Schritte(const TBefehl& B, std::string_view Datei) {
  const graphen::TGraph G = graphen::cli::GraphEinlesen(Datei);
  Drucker D(G, B.Schritte->Behaelter);
  B.Schritte->Verfolgen(G, D);
  std::cout << "Ergebnis: " << B.Ausfuehren(G).Text << '\n' << std::flush;
  return std::cout ? 0 : 1;
}

/// The commands one a line, for scripts: the word, then after a tab each
/// of "datei" (it reads a graph file), "schritte" (it shows its steps) and
/// "ueben" (its moves can be practised) that applies.
int Befehlsliste() {
  for (const TBefehl& B : graphen::Befehle()) {
    std::cout << B.Wort;
    if (B.LiestGraph) std::cout << "\tdatei";
    if (B.Schritte != nullptr) std::cout << "\tschritte";
    if (B.Richter != nullptr) std::cout << "\tueben";
    std::cout << '\n';
  }
  std::cout << std::flush;
  return std::cout ? 0 : 1;
}

int Ausfuehren(const TBefehl& B, std::string_view Datei) {
  const graphen::TGraph G = B.LiestGraph ? graphen::cli::GraphEinlesen(Datei) : graphen::TGraph();
  const graphen::Ergebnis E = B.Ausfuehren(G);
  if (B.Zeigt == graphen::Ziel::Graphdatei)
    std::cout << E.Text;
  else
    std::cout << E.Text << '\n';
  std::cout << std::flush;
  return std::cout ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // Its output is all graphen-cli does: the first failed write ends it.
  graphen::AusgabeBeimEndePruefen("graphen-cli", true);
  if (argc < 2) return Falsch("Befehl fehlt");
  const std::string_view Name = argv[1];
  if (Name == "--help" || Name == "-h") {
    std::cout << Hilfe();
    return 0;
  }
  if (Name == "--befehle" && argc == 2) return Befehlsliste();
  if (Name == "--version") {
    std::cout << "graphen-cli " << GRAPHEN_VERSION << '\n';
    return 0;
  }
  if (graphen::cli::IstAustausch(Name)) return graphen::cli::Austausch({argv + 1, argv + argc});
  if (graphen::cli::IstKlasse(Name)) return graphen::cli::Klasse({argv + 1, argv + argc});
  if (Name == "zufall") return graphen::cli::Zufall({argv + 2, argv + argc});
  if (Name == "ueben") return graphen::cli::Ueben({argv + 2, argv + argc});
  if (Name == "schritte") {
    if (argc < 3) return Falsch("schritte: Befehl fehlt");
    if (argc > 4) return Falsch("zu viele Argumente");
    const TBefehl* B = graphen::BefehlZumWort(argv[2]);
    if (B == nullptr || B->Schritte == nullptr)
      return Falsch("schritte kennt nur " + MitSchritten(", ") + ", nicht '" + std::string(argv[2]) + "'");
    return graphen::cli::Melden([&] { return Schritte(*B, argc > 3 ? argv[3] : "-"); });
  }
  if (argc > 3) return Falsch("zu viele Argumente");
  const TBefehl* B = graphen::BefehlZumWort(Name);
  if (B == nullptr) return Falsch("unbekannter Befehl '" + std::string(Name) + "'");
  if (!B->LiestGraph && argc > 2) return Falsch(std::string(B->Wort) + " liest keine Datei");

  return graphen::cli::Melden([&] { return Ausfuehren(*B, argc > 2 ? argv[2] : "-"); });
}
