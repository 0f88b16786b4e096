// graphen-klasse: runs graphen-cli's arbeitsblaetter and moodle, handed
// over by graphen-cli (cli/uebergabe.h) in its own process, so it speaks
// as graphen-cli. It draws with Qt on the offscreen platform: no display
// is needed.
#include <QApplication>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "cli/angaben.h"
#include "cli/klasse.h"
#include "graph/ausgabe.h"
#include "graph/datei.h"
#include "graph/fehler.h"
#include "klasse/fragen.h"
#include "ui/druck/druck.h"
#include "ui/klasse/moodle.h"

namespace graphen::cli {

namespace {

// Options without a value; Lesen passes them for arbeitsblaetter only.
constexpr std::string_view Ohne[] = {"--loesungen-am-ende"};
// An option must be listed here to reach the callback in Lesen, even if ZufallsOption knows it.
// Only moodle takes --typ.
constexpr std::string_view MoodleOptionen[] = {"--anzahl",   "--typ",       "--knoten", "--kanten",
                                               "--gewichte", "--startwert", "--art"};
constexpr std::string_view BlattOptionen[] = {"--anzahl",   "--knoten",    "--kanten",
                                              "--gewichte", "--startwert", "--art"};

/// What the call asks for: the set, the file, and whether a start value
/// was given.
struct TAufruf {
  TSatzWahl Satz;
  std::string Datei;
  bool StartwertGegeben = false;
};

// Joins the command words for the message that names the allowed ones.
std::string Woerter(const std::vector<const TBefehl*>& Befehle) {
  std::vector<std::string> W;
  for (const TBefehl* B : Befehle) W.emplace_back(B->Wort);
  return OderListe(W);
}

// Reads the options first, then the remaining words as commands with the target file last, and
// finally checks whether the set is possible. Argumente must not be empty, since its first word,
// the command itself, is skipped.
TAufruf Lesen(bool Moodle, const std::vector<std::string>& Argumente) {
  TAufruf A;
  TSatzWahl& S = A.Satz;
  std::optional<std::int64_t> Startwert;
  bool Anzahl = false;
  // These views point into the strings of Argumente, so what is kept beyond the call, such as the
  // file name, is copied into a string.
  const std::vector<std::string_view> Eingabe(Argumente.begin() + 1, Argumente.end());
  const TOptionen Optionen = Moodle ? TOptionen{MoodleOptionen, {}} : TOptionen{BlattOptionen, Ohne};
  const std::vector<std::string_view> Rest =
      OptionenLesen(Eingabe, Optionen, [&](std::string_view Option, std::string_view Wert) {
        // Noted before ZufallsOption, which handles --art itself and so ends the callback.
        if (Option == "--art") S.ArtGewaehlt = true;
        if (ZufallsOption(Option, Wert, S.Wahl, Startwert)) return;
        if (Option == "--anzahl") {
          S.Anzahl = Zahl32(Option, Wert);
          Anzahl = true;
        } else if (Option == "--typ") {
          const TFragetyp* T = FragetypZumWort(Wert);
          if (T == nullptr) {
            std::vector<std::string> Typen;
            for (const TFragetyp& F : Fragetypen()) Typen.emplace_back(F.Wort);
            throw Abbruch{"unbekannter Typ '" + std::string(Wert) + "'; TYP ist einer von " + OderListe(Typen) + "."};
          }
          S.Typ = T->Typ;
        } else {
          // Only --loesungen-am-ende gets here: OptionenLesen has already refused options outside
          // the lists. A new listed option needs a branch of its own above.
          S.LoesungenAmEnde = true;
        }
      });
  if (Rest.empty()) throw Abbruch{"der Befehl fehlt."};
  if (Rest.size() == 1) throw Abbruch{"die Zieldatei fehlt."};
  if (!Moodle && Rest.size() > 2) throw Abbruch{"zu viele Argumente: ein Befehl, dann die Zieldatei."};
  const std::vector<const TBefehl*> Moeglich = Moodle ? BefehleMitFragen() : BefehleMitBlatt();
  // Stops before the last word, the target file: "moodle a b x.xml" leaves three words in Rest, of
  // which the first two are looked up as commands.
  for (std::size_t i = 0; i + 1 < Rest.size(); ++i) {
    const TBefehl* B = BefehlZumWort(Rest[i]);
    // Commands are compared by address, so Moeglich must point to the same catalogue entries that
    // BefehlZumWort gives.
    if (B == nullptr || std::find(Moeglich.begin(), Moeglich.end(), B) == Moeglich.end())
      throw Abbruch{"unbekannter Befehl '" + std::string(Rest[i]) + "'; BEFEHL ist einer von " + Woerter(Moeglich) +
                    "."};
    if (std::find(S.Befehle.begin(), S.Befehle.end(), B) != S.Befehle.end())
      throw Abbruch{std::string(B->Wort) + " steht zweimal da."};
    S.Befehle.push_back(B);
  }
  // The flag tells a missing count from a given 0, which the range check below refuses.
  if (!Anzahl) throw Abbruch{"--anzahl fehlt: wie viele Blätter oder Fragen?"};
  A.Datei = std::string(Rest.back());
  A.StartwertGegeben = Startwert.has_value();
  // The 0 only holds the place while the set is checked; Ausfuehren replaces it when
  // StartwertGegeben is false.
  S.Startwert = Startwert.value_or(0);
  // The counts first, as a wrong call; what no graph fits after them.
  if (S.Anzahl < 1 || S.Anzahl > MaxBlaetter) throw Abbruch{*SatzUnmoeglich(S, Moodle)};
  // The call itself is well formed here, so the reason goes out without the usage.
  if (const std::optional<std::string> Warum = SatzUnmoeglich(S, Moodle)) throw Abbruch{*Warum, false};
  return A;
}

/// The file's bytes; empty when they cannot be made.
QByteArray Bytes(bool Moodle, const TSatzWahl& Satz) {
  // Needs the QApplication that main has already built.
  const QFont Schrift = QApplication::font();
  if (Moodle) return MoodleXml(Fragensatz(Satz), Kategorie(Satz.Befehle), Schrift);
  return PdfBytes(Klassensatz(Satz), Schrift);
}

std::string Aufruf(bool Moodle) {
  return Moodle ? "Aufruf: graphen-cli moodle BEFEHL... --anzahl K [--art ART] [--typ TYP] [--startwert S]\n"
                  "                           [--knoten N] [--kanten M] [--gewichte A..B] DATEI.xml\n"
                : "Aufruf: graphen-cli arbeitsblaetter BEFEHL --anzahl K [--art ART] [--knoten N] [--kanten M]\n"
                  "                           [--gewichte A..B] [--startwert S] [--loesungen-am-ende] DATEI.pdf\n";
}

// Runs the call from reading to writing and turns each expected failure into a message and an exit
// code: 1 when the bytes can't be made or the file can't be written, 2 for a wrong call or a set
// that no graph fits.
int Ausfuehren(const std::vector<std::string>& Argumente) {
  const bool Moodle = !Argumente.empty() && Argumente[0] == "moodle";
  // Built outside the try block because the handlers below use it too.
  const std::string Name = "graphen-cli: " + (Argumente.empty() ? std::string("klasse") : Argumente[0]) + ": ";
  try {
    if (Argumente.empty() || !IstKlasse(Argumente[0])) throw Abbruch{"kein Befehl arbeitsblaetter oder moodle."};
    TAufruf A = Lesen(Moodle, Argumente);
    if (!A.StartwertGegeben) {
      A.Satz.Startwert = NeuerStartwert();
      // Printed so that the same set can be asked for again with --startwert; on standard error,
      // and before the set is made.
      std::cerr << "Startwert: " << A.Satz.Startwert << '\n' << std::flush;
    }
    const QByteArray Inhalt = Bytes(Moodle, A.Satz);
    // Checked before DateiErsetzen, so a failed drawing never replaces an existing file with an
    // empty one.
    if (Inhalt.isEmpty()) {
      std::cerr << Name << "die Datei ließ sich nicht erzeugen.\n";
      return 1;
    }
    try {
      DateiErsetzen(A.Datei, std::string_view(Inhalt.constData(), static_cast<std::size_t>(Inhalt.size())));
    } catch (const Fehler& F) {
      // Only a system error means the file couldn't be written; any other goes on to the outer
      // handler and ends with 2 instead of 1.
      if (F.Art() != Fehlerart::System) throw;
      std::cerr << Name << MitPunkt("„" + A.Datei + "“ lässt sich nicht schreiben: " +
                                    (F.Grund().empty() ? F.Meldung() : F.Grund()))
                << '\n';
      return 1;
    }
    return 0;
  } catch (const Abbruch& A) {
    std::cerr << Name << A.Grund << '\n';
    if (A.MitAufruf) std::cerr << '\n' << Aufruf(Moodle) << KlassenHilfe();
    return 2;
  } catch (const Fehler& F) {
    // The bounded search found no graph.
    std::cerr << Name << Fehlertext(F, Anzeige::Meldung) << '\n';
    return 2;
  }
}

}  // namespace

}  // namespace graphen::cli

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  graphen::AusgabeBeimEndePruefen("graphen-cli");
  // Drawn offscreen: no display, whatever the environment says. Standard
  // error carries graphen-cli's messages alone, none of Qt's notes.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Installed before the QApplication is built, so that notes from its start are dropped as well.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  // Qt sees the program's name alone: the words are the command's.
  int Eins = 1;
  // QApplication keeps references to the count and the array, so both are declared before it and
  // outlive it; the array ends with a null pointer as argv does.
  char* Name[] = {argv[0], nullptr};
  QApplication Anwendung(Eins, Name);
  return graphen::cli::Ausfuehren({argv + 1, argv + argc});
}
