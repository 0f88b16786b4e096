/*
 * Splits a command's words into options and the command's own words and turns option values into
 * numbers. OptionenLesen hands each option to the caller's callback, which can pass it on to
 * ZufallsOption; that one parses numbers through Zahl32 and GanzeZahl. A refused word or value
 * leaves as a thrown Abbruch, so the caller decides what is printed. The returned words are views
 * into the caller's text, which must outlive them.
 */
#include "cli/angaben.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace graphen::cli {

std::vector<std::string_view> OptionenLesen(std::span<const std::string_view> Argumente, const TOptionen& Optionen,
                                            const std::function<void(std::string_view, std::string_view)>& Lesen) {
  const auto Kennt = [](std::span<const std::string_view> Liste, std::string_view Option) {
    return std::find(Liste.begin(), Liste.end(), Option) != Liste.end();
  };
  std::vector<std::string_view> Woerter;
  std::vector<std::string_view> Gesehen;
  for (std::size_t i = 0; i < Argumente.size(); ++i) {
    std::string_view Option = Argumente[i];
    // A lone "-" (standard input) and words such as "-5" count as the command's own words.
    if (!Option.starts_with("--")) {
      Woerter.push_back(Option);
      continue;
    }
    std::optional<std::string_view> Wert;
    // The cut is at the first '=', so the value may contain more of them; "--name=" gives an empty
    // value, not a missing one.
    if (const std::size_t Gleich = Option.find('='); Gleich != std::string_view::npos) {
      Wert = Option.substr(Gleich + 1);
      Option = Option.substr(0, Gleich);
    }
    const bool MitWert = Kennt(Optionen.MitWert, Option);
    if (!MitWert && !Kennt(Optionen.OhneWert, Option))
      throw Abbruch{"unbekannte Angabe '" + std::string(Argumente[i]) + "'."};
    // Compared after the cut, so "--knoten 5 --knoten=6" is refused too.
    if (std::find(Gesehen.begin(), Gesehen.end(), Option) != Gesehen.end())
      throw Abbruch{std::string(Option) + " steht zweimal da."};
    Gesehen.push_back(Option);
    if (!MitWert) {
      if (Wert) throw Abbruch{std::string(Option) + " hat keinen Wert."};
      Lesen(Option, {});
      continue;
    }
    if (!Wert) {
      if (i + 1 == Argumente.size()) throw Abbruch{std::string(Option) + ": der Wert fehlt."};
      // The next word is taken whatever it looks like, and skipping it keeps it out of Woerter.
      Wert = Argumente[++i];
    }
    Lesen(Option, *Wert);
  }
  return Woerter;
}

std::int64_t GanzeZahl(std::string_view Option, std::string_view Text) {
  std::int64_t Wert = 0;
  const auto [Ende, Fehler] = std::from_chars(Text.data(), Text.data() + Text.size(), Wert);
  // Asked first, because an overflow would also meet the next condition and be reported as no
  // whole number.
  if (Fehler == std::errc::result_out_of_range)
    throw Abbruch{std::string(Option) + ": " + std::string(Text) + " ist zu groß."};
  // from_chars stops at the first character that doesn't fit: for "12a" it gives 12 with Ende at
  // the 'a', hence the comparison with the end.
  if (Text.empty() || Fehler != std::errc() || Ende != Text.data() + Text.size())
    throw Abbruch{std::string(Option) + ": '" + std::string(Text) + "' ist keine ganze Zahl."};
  return Wert;
}

std::int32_t Zahl32(std::string_view Option, std::string_view Text) {
  const std::int64_t Wert = GanzeZahl(Option, Text);
  if (Wert < std::numeric_limits<std::int32_t>::min() || Wert > std::numeric_limits<std::int32_t>::max())
    throw Abbruch{std::string(Option) + ": " + std::string(Text) + " ist zu groß."};
  return static_cast<std::int32_t>(Wert);
}

std::string OderListe(const std::vector<std::string>& Woerter) {
  std::string Text;
  for (std::size_t i = 0; i < Woerter.size(); ++i) {
    if (i > 0) Text += i + 1 == Woerter.size() ? " oder " : ", ";
    Text += Woerter[i];
  }
  return Text;
}

std::string ArtWoerter() {
  std::vector<std::string> Woerter;
  for (const TGraphart& A : Graphenarten()) Woerter.emplace_back(A.Wort);
  return OderListe(Woerter);
}

bool ZufallsOption(std::string_view Option, std::string_view Wert, TZufallsWahl& W,
                   std::optional<std::int64_t>& Startwert) {
  if (Option == "--knoten") {
    W.Knoten = Zahl32(Option, Wert);
  } else if (Option == "--kanten") {
    W.Kanten = Zahl32(Option, Wert);
  } else if (Option == "--gewichte") {
    const std::size_t Punkte = Wert.find("..");
    if (Punkte == std::string_view::npos)
      throw Abbruch{"--gewichte erwartet den Bereich VON..BIS, etwa 1..20, nicht '" + std::string(Wert) + "'."};
    // For "1..20" Punkte is 1, which gives "1" and, from position 3, "20". Which bound is larger
    // isn't checked here.
    W.GewichtVon = Zahl32(Option, Wert.substr(0, Punkte));
    W.GewichtBis = Zahl32(Option, Wert.substr(Punkte + 2));
  } else if (Option == "--art") {
    const TGraphart* A = GraphartZumWort(Wert);
    if (A == nullptr)
      throw Abbruch{"unbekannte Art '" + std::string(Wert) + "'; ART ist eine von " + ArtWoerter() + "."};
    W.Art = A->Art;
  } else if (Option == "--startwert") {
    Startwert = GanzeZahl(Option, Wert);
    if (const std::optional<std::string> Warum = StartwertFalsch(*Startwert)) throw Abbruch{*Warum};
  } else {
    return false;
  }
  return true;
}

}  // namespace graphen::cli
