#include "cli/zufall.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "graph/fehler.h"
#include "zufall/zufallsgraph.h"

namespace graphen::cli {

namespace {

/// A wrong call or options no graph fits: the reason, exit code 2.
struct Abbruch {
  std::string Grund;
  bool MitAufruf = true;
};

constexpr std::string_view Aufruf =
    "Aufruf: graphen-cli zufall [--knoten N] [--kanten M] [--gewichte A..B]\n"
    "                           [--art ART] [--parallel] [--startwert S]\n";

/// The ARTs' words, "beliebig, zusammenhaengend, ... oder wald".
std::string ArtWoerter() {
  std::string Woerter;
  const std::span<const TGraphart> Arten = Graphenarten();
  for (std::size_t i = 0; i < Arten.size(); ++i) {
    if (i > 0) Woerter += i + 1 == Arten.size() ? " oder " : ", ";
    Woerter += Arten[i].Wort;
  }
  return Woerter;
}

/// A whole number in decimal, as an option's value.
std::int64_t GanzeZahl(std::string_view Option, std::string_view Text) {
  std::int64_t Wert = 0;
  const auto [Ende, Fehler] = std::from_chars(Text.data(), Text.data() + Text.size(), Wert);
  if (Fehler == std::errc::result_out_of_range)
    throw Abbruch{std::string(Option) + ": " + std::string(Text) + " ist zu groß."};
  if (Text.empty() || Fehler != std::errc() || Ende != Text.data() + Text.size())
    throw Abbruch{std::string(Option) + ": '" + std::string(Text) + "' ist keine ganze Zahl."};
  return Wert;
}

/// A number of 32 bits; what lies beyond is too large for every option
/// but the start value, whose limits the generator names.
std::int32_t Zahl32(std::string_view Option, std::string_view Text) {
  const std::int64_t Wert = GanzeZahl(Option, Text);
  if (Wert < std::numeric_limits<std::int32_t>::min() || Wert > std::numeric_limits<std::int32_t>::max())
    throw Abbruch{std::string(Option) + ": " + std::string(Text) + " ist zu groß."};
  return static_cast<std::int32_t>(Wert);
}

struct TAuftrag {
  TZufallsWahl Wahl;
  std::optional<std::int64_t> Startwert;
};

TAuftrag Lesen(std::span<char* const> Argumente) {
  TAuftrag Auftrag;
  TZufallsWahl& W = Auftrag.Wahl;
  std::vector<std::string_view> Gesehen;
  for (std::size_t i = 0; i < Argumente.size(); ++i) {
    std::string_view Option = Argumente[i];
    std::optional<std::string_view> Wert;
    if (const std::size_t Gleich = Option.find('='); Option.starts_with("--") && Gleich != std::string_view::npos) {
      Wert = Option.substr(Gleich + 1);
      Option = Option.substr(0, Gleich);
    }
    const bool Bekannt = Option == "--knoten" || Option == "--kanten" || Option == "--gewichte" ||
                         Option == "--art" || Option == "--startwert" || Option == "--parallel";
    if (!Bekannt) throw Abbruch{"unbekannte Angabe '" + std::string(Argumente[i]) + "'."};
    if (std::find(Gesehen.begin(), Gesehen.end(), Option) != Gesehen.end())
      throw Abbruch{std::string(Option) + " steht zweimal da."};
    Gesehen.push_back(Option);
    if (Option == "--parallel") {
      if (Wert) throw Abbruch{"--parallel hat keinen Wert."};
      W.Parallel = true;
      continue;
    }
    if (!Wert) {
      if (i + 1 == Argumente.size()) throw Abbruch{std::string(Option) + ": der Wert fehlt."};
      Wert = Argumente[++i];
    }
    if (Option == "--knoten") {
      W.Knoten = Zahl32(Option, *Wert);
    } else if (Option == "--kanten") {
      W.Kanten = Zahl32(Option, *Wert);
    } else if (Option == "--gewichte") {
      const std::size_t Punkte = Wert->find("..");
      if (Punkte == std::string_view::npos)
        throw Abbruch{"--gewichte erwartet den Bereich VON..BIS, etwa 1..20, nicht '" + std::string(*Wert) + "'."};
      W.GewichtVon = Zahl32(Option, Wert->substr(0, Punkte));
      W.GewichtBis = Zahl32(Option, Wert->substr(Punkte + 2));
    } else if (Option == "--art") {
      const TGraphart* A = GraphartZumWort(*Wert);
      if (A == nullptr)
        throw Abbruch{"unbekannte Art '" + std::string(*Wert) + "'; ART ist eine von " + ArtWoerter() + "."};
      W.Art = A->Art;
    } else {
      Auftrag.Startwert = GanzeZahl(Option, *Wert);
      if (const std::optional<std::string> Warum = StartwertFalsch(*Auftrag.Startwert)) throw Abbruch{*Warum};
    }
  }
  if (const std::optional<std::string> Warum = Unmoeglich(W)) throw Abbruch{*Warum, false};
  return Auftrag;
}

}  // namespace

int Zufall(std::span<char* const> Argumente) {
  try {
    const TAuftrag Auftrag = Lesen(Argumente);
    const std::int64_t Startwert = Auftrag.Startwert.value_or(NeuerStartwert());
    // Named before the search, so that a failure, too, can be made again.
    if (!Auftrag.Startwert) std::cerr << "Startwert: " << Startwert << '\n' << std::flush;
    std::cout << Zufallsgraph(Auftrag.Wahl, Startwert).DateiText() << std::flush;
    return std::cout ? 0 : 1;
  } catch (const Abbruch& A) {
    std::cerr << "graphen-cli: zufall: " << A.Grund << '\n';
    if (A.MitAufruf) std::cerr << '\n' << Aufruf;
    return 2;
  } catch (const Fehler& F) {
    // The bounded search found no graph.
    std::cerr << "graphen-cli: zufall: " << F.Meldung() << '\n';
    return 2;
  }
}

std::string ZufallHilfe() {
  std::string Text =
      "\n"
      "Zufallsgraphen (die Graphdatei auf die Standardausgabe):\n"
      "  zufall [--knoten N] [--kanten M] [--gewichte A..B] [--art ART]\n"
      "         [--parallel] [--startwert S]\n"
      "                     ein zufälliger Graph aus N Knoten (1 bis 10, sonst 6)\n"
      "                     und M Kanten (0 bis 100, sonst eine zur ART passende\n"
      "                     Zahl) mit Gewichten von A bis B (sonst 1..20);\n"
      "                     Mehrfachkanten nur mit --parallel; ohne --startwert\n"
      "                     steht der gewählte Startwert S (0 bis 2147483647)\n"
      "                     auf der Standardfehlerausgabe\n";
  // The kinds, broken at blanks into lines of the help's width.
  constexpr std::size_t Einzug = 21, Breite = 78 - Einzug;
  std::string Rest = "ART ist " + ArtWoerter();
  while (!Rest.empty()) {
    std::size_t Bruch = Rest.size() <= Breite ? Rest.size() : Rest.rfind(' ', Breite);
    if (Bruch == std::string::npos) Bruch = Rest.size();
    Text += std::string(Einzug, ' ') + Rest.substr(0, Bruch) + '\n';
    Rest.erase(0, std::min(Rest.size(), Bruch + 1));
  }
  return Text;
}

}  // namespace graphen::cli
