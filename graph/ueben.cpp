/*
 * Turns typed lines into moves, has an IRichter judge them, and keeps the record of one exercise.
 * ZugLesen yields either a move's characters or a reason for refusal; ErsterFehler and
 * TUebung::Versuch pass the characters on to the judge's Ziehe. TUebung keeps Gemacht_ in step
 * with the judge: a right move is appended, Rueckgaengig shifts the last one to Zurueckgenommen_,
 * and Wiederholen plays it again through Ziehe. Erste_ and Fehler_ are left alone by both, so
 * taking a move back does not improve the count.
 */
#include "ueben.h"

#include <algorithm>
#include <utility>

#include "pruefung.h"
#include "richter.h"
#include "zeichensatz.h"

namespace graphen {

namespace {

/// The line without the blanks around it.
[[nodiscard]] std::string_view OhneBlanks(std::string_view Zeile) {
  while (!Zeile.empty() && IstBlank(Zeile.front())) Zeile.remove_prefix(1);
  while (!Zeile.empty() && IstBlank(Zeile.back())) Zeile.remove_suffix(1);
  return Zeile;
}

/// A move has at most two characters; a line longer than this is quoted
/// no more.
constexpr std::size_t Zitierbar = 24;

[[nodiscard]] std::string Zitat(std::string_view Utf8) { return "\u201E" + SteuerzeichenAlsSymbole(Utf8) + "\u201C"; }

/// A line as a list of mistakes shows it: without the blanks around it,
/// empty when it is too long or no UTF-8.
[[nodiscard]] std::string Anzeige(std::string_view Zeile) {
  const std::string_view Zug = OhneBlanks(Zeile);
  return Zug.size() <= Zitierbar && IstUtf8(Zug) ? SteuerzeichenAlsSymbole(Zug) : std::string();
}

[[nodiscard]] std::string ZuLang(const IRichter& R) {
  return "Die Zeile ist zu lang für einen Zug: " + R.Zugform() + ".";
}

}  // namespace

bool IstLeer(std::string_view Zeile) { return OhneBlanks(Zeile).empty(); }

// An empty line gives neither characters nor a reason, so it would reach the judge as an empty
// move; IstLeer lets a caller sort it out first.
TGelesenerZug ZugLesen(const IRichter& R, std::string_view Zeile) {
  const std::string_view Zug = OhneBlanks(Zeile);
  TGelesenerZug Gelesen;
  const std::string Form = R.Zugform() + ".";
  // Counted in bytes and checked first, which bounds what the messages below quote.
  if (Zug.size() > Zitierbar) {
    Gelesen.Grund = ZuLang(R);
    return Gelesen;
  }
  std::string Bytes;
  bool Fremd = false;
  for (std::size_t i = 0; i < Zug.size();) {
    const std::optional<char32_t> z = Utf8Zeichen(Zug, i);
    if (!z) {
      Gelesen.Grund = "Die Zeile ist kein gültiges UTF-8: " + Form;
      return Gelesen;
    }
    const std::optional<char> Byte = AusUnicode(*z);
    // Only noted here, so that the loop still finds invalid UTF-8 further on; Zitat then quotes
    // nothing but valid text.
    Fremd = Fremd || !Byte;
    // The '?' is a filler that never gets out, because Fremd refuses the line below.
    Bytes += Byte.value_or('?');
  }
  if (Fremd) {
    Gelesen.Grund = Zitat(Zug) + " hat ein Zeichen, das kein Knoten haben kann: " + Form;
  } else if (Bytes.size() > 2) {
    Gelesen.Grund = Zitat(Zug) + " ist kein Zug: " + Form;
  } else {
    Gelesen.Zeichen = std::move(Bytes);
  }
  return Gelesen;
}

std::optional<TErsterFehler> ErsterFehler(IRichter& R, std::span<const std::string> Zuege) {
  for (std::size_t z = 0; z < Zuege.size(); ++z) {
    const TGelesenerZug Zug = ZugLesen(R, Zuege[z]);
    if (!Zug.Grund.empty()) return TErsterFehler{z, Zug.Grund};
    TUrteil U = R.Ziehe(Zug.Zeichen);
    if (!U.Richtig) return TErsterFehler{z, std::move(U.Text)};
  }
  return std::nullopt;
}

std::string Bilanz(int Richtig, int Schritte) {
  // After "von" German needs the dative "Schritten", whereas NochOffen uses "Schritte".
  return std::to_string(Richtig) + " von " + std::to_string(Schritte) +
         (Schritte == 1 ? " Schritt" : " Schritten") + " beim ersten Versuch richtig";
}

std::string NochOffen(int Schritte) {
  return "noch " + std::to_string(Schritte) + (Schritte == 1 ? " Schritt" : " Schritte");
}

std::string Laengenvergleich(const TRundreiselaengen& L) {
  return "Länge " + std::to_string(L.Eigene) + ", die kürzeste Rundreise ist " + std::to_string(L.Kuerzeste) +
         " lang";
}

// Erste_ is sized through the member Richter_, which is declared before it and therefore already
// set; the parameter has been moved from by then. A negative step count is taken as 0.
TUebung::TUebung(std::unique_ptr<IRichter> Richter)
    : Richter_(std::move(Richter)), Erste_(static_cast<std::size_t>(std::max(Richter_->Schritte(), 0))) {}

void TUebung::Erster(int Schritt, bool Richtig) {
  if (Schritt < 0 || static_cast<std::size_t>(Schritt) >= Erste_.size()) return;
  std::optional<bool>& Erster = Erste_[static_cast<std::size_t>(Schritt)];
  if (!Erster) Erster = Richtig;
}

TUrteil TUebung::Versuch(std::string_view Zeile, bool Abgeschnitten) {
  if (Fertig()) return {false, std::string(UebungZuEnde)};
  // Read before Ziehe, since a right move advances the judge to the next step.
  const int Schritt = Richter_->Gemacht();
  TGelesenerZug Zug = ZugLesen(*Richter_, Zeile);
  // The start of a cut line could look like a valid move, so its own reading is thrown away.
  if (Abgeschnitten) Zug = {{}, ZuLang(*Richter_)};
  TUrteil U = Zug.Grund.empty() ? Richter_->Ziehe(Zug.Zeichen) : TUrteil{false, Zug.Grund};
  Erster(Schritt, U.Richtig);
  if (U.Richtig) {
    Gemacht_.push_back(Zug.Zeichen);
    // The moves taken back continued from a different state and no longer fit after a new one.
    Zurueckgenommen_.clear();
  } else {
    Fehler_.push_back({Schritt + 1, Anzeige(Zeile), U.Text});
  }
  return U;
}

std::optional<TUrteil> TUebung::Loesung() {
  if (Fertig()) return std::nullopt;
  const std::vector<std::string> Richtig = Richter_->Richtige();
  if (Richtig.empty()) return std::nullopt;
  const int Schritt = Richter_->Gemacht();
  TUrteil U = Richter_->Ziehe(Richtig.front());
  if (!U.Richtig) return std::nullopt;
  // Must come before Erster, which fills the entry. A step already tried gets no second note here:
  // a wrong first try is in Fehler_ already, and a right one that was taken back stays right.
  if (!Erste_[static_cast<std::size_t>(Schritt)]) Fehler_.push_back({Schritt + 1, AlsUtf8(Richtig.front()), {}});
  Erster(Schritt, false);
  Gemacht_.push_back(Richtig.front());
  Zurueckgenommen_.clear();
  return U;
}

bool TUebung::Rueckgaengig() {
  // When the judge refuses, both lists stay as they are.
  if (Gemacht_.empty() || !Richter_->Zuruecknehmen()) return false;
  Zurueckgenommen_.push_back(std::move(Gemacht_.back()));
  Gemacht_.pop_back();
  return true;
}

bool TUebung::Wiederholen() {
  // Unlike Versuch, this does not clear the list, so several moves can be made again in turn:
  // after A, B, C and two steps back it holds C, B, and B is played first.
  if (Zurueckgenommen_.empty() || !Richter_->Ziehe(Zurueckgenommen_.back()).Richtig) return false;
  Gemacht_.push_back(std::move(Zurueckgenommen_.back()));
  Zurueckgenommen_.pop_back();
  return true;
}

int TUebung::BeimErstenRichtig() const {
  // Steps not tried compare unequal to true, just like those tried wrongly.
  return static_cast<int>(std::count(Erste_.begin(), Erste_.end(), std::optional<bool>(true)));
}

int TUebung::Versuchte() const {
  return static_cast<int>(std::count_if(Erste_.begin(), Erste_.end(), [](const auto& E) { return E.has_value(); }));
}

std::vector<std::string> TUebung::Zusammenfassung() const {
  std::vector<std::string> Zeilen{Bilanz(BeimErstenRichtig(), Schritte())};
  if (const std::optional<TRundreiselaengen> L = Richter_->Laengen())
    Zeilen.push_back("Deine Rundreise ist " + std::to_string(L->Eigene) + " lang, die kürzeste " +
                     std::to_string(L->Kuerzeste) + ".");
  return Zeilen;
}

}  // namespace graphen
