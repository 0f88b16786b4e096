#include "cli/ueben.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/rahmen.h"
#include "graph/systemgrund.h"
#include "graph/ueben.h"
#include "verfahren/katalog.h"

namespace graphen::cli {

namespace {

constexpr std::string_view Aufruf = "Aufruf: graphen-cli ueben BEFEHL DATEI [--frei]\n";

/// The commands with a judge, joined by Trenner.
std::string MitRichter(std::string_view Trenner) {
  std::string Woerter;
  for (const TBefehl& B : Befehle()) {
    if (B.Richter == nullptr) continue;
    if (!Woerter.empty()) Woerter.append(Trenner);
    Woerter.append(B.Wort);
  }
  return Woerter;
}

int Falsch(const std::string& Grund) {
  std::cerr << "graphen-cli: ueben: " << Grund << "\n\n" << Aufruf;
  return 2;
}

/// Reads standard input line by line in blocks, keeping of each line at
/// most the start that a move could be, so that memory stays flat however
/// long a line is. A CR before the line feed belongs to the line's end, as
/// does one at the end of the input; a last line without a line feed is a
/// line like the others.
class TZeilenleser {
 public:
  /// The next line without its end, the blanks around it left out; false
  /// at the end of the input. Abgeschnitten: the line went on past what
  /// was kept.
  bool Naechste(std::string& Zeile, bool& Abgeschnitten) {
    Zeile.clear();
    Abgeschnitten = false;
    std::size_t Blanks = 0;  // blanks after what was kept, kept once more follows
    bool Etwas = false;
    bool CR = false;
    const auto Dazu = [&](char c) {
      if (c == ' ' || c == '\t') {
        if (Etwas) ++Blanks;
        return;
      }
      Etwas = true;
      if (Abgeschnitten || Zeile.size() + Blanks + 1 > Behalten) {
        Abgeschnitten = true;
        return;
      }
      Zeile.append(Blanks, ' ');
      Blanks = 0;
      Zeile += c;
    };
    while (true) {
      if (Stelle_ == Gelesen_ && (Ende_ || !Fuellen())) {
        // The end of the input, read once: a terminal would wait for more.
        Ende_ = true;
        return std::exchange(Angefangen_, false);
      }
      Angefangen_ = true;
      const char c = Puffer_[Stelle_++];
      if (c == '\n') {
        Angefangen_ = false;
        return true;
      }
      if (CR) Dazu('\r');
      CR = c == '\r';
      if (!CR) Dazu(c);
    }
  }

 private:
  /// A move has two characters of at most three bytes each; what a line
  /// holds beyond this many bytes makes it too long in any case.
  static constexpr std::size_t Behalten = 64;

  /// False at the end of the input; a failed read ends graphen-cli with
  /// its reason.
  bool Fuellen() {
    while (true) {
      const ssize_t n = ::read(STDIN_FILENO, Puffer_, sizeof Puffer_);
      if (n >= 0) {
        Stelle_ = 0;
        Gelesen_ = static_cast<std::size_t>(n);
        return n > 0;
      }
      if (errno != EINTR) throw Fehler::Inhalt("Fehler beim Lesen der Standardeingabe: " + Systemgrund(errno));
    }
  }

  char Puffer_[65536]{};
  std::size_t Stelle_ = 0;
  std::size_t Gelesen_ = 0;
  /// True while a line has begun that no line feed has ended; true once
  /// the end of the input was read.
  bool Angefangen_ = false;
  bool Ende_ = false;
};

int Lauf(const TBefehl& B, std::string_view Datei, TReihenfolge Reihenfolge) {
  const TGraph G = GraphEinlesen(Datei);
  std::unique_ptr<IRichter> Richter = B.Richter(G, Reihenfolge);
  if (!Richter->KeinLauf().empty()) {
    std::cout << "kein Lauf: " << Richter->KeinLauf() << '\n' << std::flush;
    return std::cout ? 0 : 1;
  }
  TUebung Uebung(std::move(Richter));
  TZeilenleser Eingabe;
  std::string Zeile;
  bool Abgeschnitten = false;
  while (!Uebung.Fertig() && Eingabe.Naechste(Zeile, Abgeschnitten)) {
    if (!Abgeschnitten && IstLeer(Zeile)) continue;
    const TUrteil U = Uebung.Versuch(Zeile, Abgeschnitten);
    std::cout << (U.Richtig ? "richtig: " : "falsch: ") << U.Text << '\n' << std::flush;
  }
  if (Uebung.Fertig()) {
    std::cout << "fertig: " << Bilanz(Uebung.BeimErstenRichtig(), Uebung.Schritte()) << '\n';
    if (const std::optional<TRundreiselaengen> L = Uebung.Richter().Laengen())
      std::cout << Laengenvergleich(*L) << '\n';
  } else {
    std::cout << "offen: " << NochOffen(Uebung.Schritte() - Uebung.Richter().Gemacht()) << '\n';
  }
  std::cout << std::flush;
  return std::cout ? 0 : 1;
}

}  // namespace

int Ueben(std::span<char* const> Argumente) {
  bool Frei = false;
  std::vector<std::string_view> Woerter;
  for (const char* A : Argumente) {
    const std::string_view Wort = A;
    if (Wort == "--frei" && Frei)
      return Falsch("--frei steht zweimal");
    if (Wort == "--frei")
      Frei = true;
    else if (Wort.starts_with("--"))
      return Falsch("unbekannte Option '" + std::string(Wort) + "'");
    else
      Woerter.push_back(Wort);
  }
  if (Woerter.empty()) return Falsch("Befehl fehlt");
  const TBefehl* B = BefehlZumWort(Woerter[0]);
  if (B == nullptr || B->Richter == nullptr)
    return Falsch("zu üben sind nur " + MitRichter(", ") + ", nicht '" + std::string(Woerter[0]) + "'");
  if (Woerter.size() < 2) return Falsch("DATEI fehlt: die Züge kommen von der Standardeingabe");
  if (Woerter[1] == "-") return Falsch("DATEI darf nicht \"-\" sein: die Züge kommen von der Standardeingabe");
  if (Woerter.size() > 2) return Falsch("zu viele Argumente");
  return Melden([&] { return Lauf(*B, Woerter[1], Frei ? TReihenfolge::Jede : TReihenfolge::WieDasVerfahren); });
}

std::string UebenHilfe() {
  return "\n"
         "Üben (die Züge von der Standardeingabe, einer je Zeile):\n"
         "  ueben BEFEHL DATEI [--frei]\n"
         "                     beurteilt jeden Zug (ein Knoten: sein Zeichen; eine\n"
         "                     Kante: ihre zwei Zeichen) als richtig oder falsch und\n"
         "                     sagt warum; mit --frei zählt jede gültige Reihenfolge,\n"
         "                     sonst die des Verfahrens\n";
}

}  // namespace graphen::cli
