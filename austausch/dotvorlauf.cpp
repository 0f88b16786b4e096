/*
 * Cuts a DOT text into tokens, refuses texts beyond fixed bounds or with named subgraphs, and
 * notes the lines where nodes and weights first stand. Control runs from the TDotVorlauf
 * constructor, which pulls tokens from TVerbinder, which in turn pulls them from TDotScanner. The
 * scanner writes straight into the TDotVorlauf it was given: the blanked copy, the missed line
 * ends and an unclosed string or comment. The constructor fills the maps from a window of three
 * tokens, so the lookups by name, weight and line are plain reads of a finished scan.
 */
#include "dotvorlauf.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "abbild.h"
#include "graph/fehler.h"

namespace graphen::austausch {

namespace {

[[noreturn]] void Abweisen(const std::string& Meldung, std::int64_t Zeile) {
  Fehler F = Fehler::Inhalt(Meldung);
  F.Ort(Quelle::Datei, Zeile);
  throw F;
}

[[nodiscard]] bool IstBuchstabe(char c) {
  // The cast keeps std::isalpha defined for bytes above 0x7F; those count as letters, so a UTF-8
  // name stays one token.
  const auto b = static_cast<unsigned char>(c);
  return std::isalpha(b) != 0 || c == '_' || b >= 0x80;
}

[[nodiscard]] bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

/// The words that cgraph's scanner takes for keywords, whatever their case.
constexpr std::array<std::string_view, 6> Schluesselwoerter{"node", "edge", "graph", "digraph", "subgraph", "strict"};

[[nodiscard]] std::string Kleinbuchstaben(std::string_view Wort) {
  std::string Klein(Wort);
  for (char& c : Klein) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return Klein;
}

const std::string Grenze = std::to_string(DotStueckHoechstens);

}  // namespace

/// cgraph's scanner, for what matters here: the tokens and their lines.
class TDotScanner {
 public:
  enum class Sorte { Ende, Id, Schluesselwort, Kante, Zeichen };

  struct TToken {
    Sorte S = Sorte::Ende;
    std::string Wert;     // an id as cgraph holds it, a keyword in small letters, a sign
    bool Zitiert = false; // a quoted or HTML string, which "+" joins
    std::int64_t Zeile = 0;
  };

  // T_ views the original text, not Kopie_, so blanking lines during the scan does not disturb
  // what is read.
  explicit TDotScanner(TDotVorlauf& V) : V_(V), T_(V.Text_) {}

  TToken Naechstes() {
    TToken T = Lesen();
    // The end is not counted: token 100000 still passes, token 100001 is refused.
    if (T.S != Sorte::Ende && ++Anzahl_ > DotTokenHoechstens)
      Abweisen("Mehr als " + std::to_string(DotTokenHoechstens) +
                   " Namen, Zahlen, Zeichenketten und Zeichen; ein Graph braucht weit weniger",
               T.Zeile);
    return T;
  }

  [[nodiscard]] std::int64_t Zeile() const { return Zeile_; }

 private:
  TToken Lesen() {
    for (;;) {
      if (i_ >= T_.size()) return {Sorte::Ende, {}, false, Zeile_};
      const char c = T_[i_];
      const bool Zeilenanfang = i_ == 0 || T_[i_ - 1] == '\n';
      if (c == '\n') {
        ++Zeile_;
        ++i_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++i_;
      } else if (T_.substr(i_).starts_with("\xEF\xBB\xBF")) {
        // Taken before the letter test, which would read the mark's bytes, all above 0x7F, as the
        // start of a name.
        i_ += 3;
      } else if (T_.substr(i_).starts_with("/*")) {
        Kommentar();
      } else if (T_.substr(i_).starts_with("//") || c == '#') {
        const std::size_t Ende = std::min(T_.find('\n', i_), T_.size());
        Pruefen(Ende - i_, "Eine Kommentarzeile ist");
        // Only a "#" in the first column is blanked; one further in is skipped here but stays in
        // the text.
        if (c == '#' && Zeilenanfang) Leeren(i_, Ende);
        // Stops on the line end itself, so that the next turn counts it.
        i_ = Ende;
      } else if (c == '"') {
        return Zitat();
      } else if (c == '<') {
        return Html();
      } else if (T_.substr(i_).starts_with("--") || T_.substr(i_).starts_with("->")) {
        // Tested before numbers: "--5" is an edge sign and 5, while "-5" is one number.
        i_ += 2;
        return {Sorte::Kante, std::string(T_.substr(i_ - 2, 2)), false, Zeile_};
      } else if (ZahlBeginnt()) {
        return Zahl();
      } else if (IstBuchstabe(c)) {
        return Name();
      } else {
        ++i_;
        return {Sorte::Zeichen, std::string(1, c), false, Zeile_};
      }
    }
  }

  void Pruefen(std::size_t Laenge, const char* Was) const {
    if (Laenge > DotStueckHoechstens)
      Abweisen(std::string(Was) + " länger als " + Grenze + " Zeichen; so viel liest Graphviz nicht am Stück",
               Zeile_);
  }

  void Offen(std::int64_t Zeile, const char* Art) {
    V_.OffenSeit_ = Zeile;
    V_.OffenArt_ = Art;
  }

  // An equal number of spaces keeps every offset and line end where it was; the copy is made only
  // at the first such line.
  void Leeren(std::size_t Von, std::size_t Bis) {
    if (!V_.Geaendert_) {
      V_.Kopie_ = std::string(T_);
      V_.Geaendert_ = true;
    }
    std::fill_n(V_.Kopie_.begin() + static_cast<std::ptrdiff_t>(Von), Bis - Von, ' ');
  }

  /// /* ... */, each of its lines counted and no longer than the bound.
  void Kommentar() {
    const std::int64_t Beginn = Zeile_;
    i_ += 2;
    std::size_t Zeilenbeginn = i_;
    while (i_ < T_.size() && !T_.substr(i_).starts_with("*/")) {
      if (T_[i_] == '\n') {
        Pruefen(i_ - Zeilenbeginn, "Eine Zeile eines Kommentars ist");
        ++Zeile_;
        Zeilenbeginn = i_ + 1;
      }
      ++i_;
    }
    Pruefen(i_ - Zeilenbeginn, "Eine Zeile eines Kommentars ist");
    if (i_ >= T_.size()) Offen(Beginn, "ein Kommentar /* … */");
    i_ = std::min(i_ + 2, T_.size());
  }

  /// A quoted string: \" is a quote, \\ stays two backslashes, a backslash
  /// before a line end joins the lines; a run of other characters that is
  /// more than a line end alone hides its line ends from cgraph's count.
  TToken Zitat() {
    TToken T{Sorte::Id, {}, true, Zeile_};
    ++i_;
    while (i_ < T_.size() && T_[i_] != '"') {
      if (T_[i_] == '\\') {
        const char n = i_ + 1 < T_.size() ? T_[i_ + 1] : '\0';
        if (n == '"') {
          T.Wert += '"';
          i_ += 2;
        } else if (n == '\\') {
          // Both are taken at once, so in "a\\" the last quote closes the string instead of being
          // escaped.
          T.Wert += "\\\\";
          i_ += 2;
        } else if (n == '\n') {
          ++Zeile_;
          i_ += 2;
        } else {
          T.Wert += '\\';
          ++i_;
        }
        continue;
      }
      const std::size_t Ende = std::min(T_.find_first_of("\"\\", i_), T_.size());
      const std::string_view Lauf = T_.substr(i_, Ende - i_);
      Pruefen(Lauf.size(), "Eine Zeichenkette ist");
      for (std::size_t k = 0; k < Lauf.size(); ++k)
        if (Lauf[k] == '\n') {
          if (Lauf != "\n") V_.Verpasst_.push_back(Zeile_);
          ++Zeile_;
        }
      T.Wert += Lauf;
      // Runs split by escapes can each pass the bound and still add up to more.
      Pruefen(T.Wert.size(), "Eine Zeichenkette ist");
      i_ = Ende;
    }
    if (i_ >= T_.size()) Offen(T.Zeile, "eine Zeichenkette in Anführungszeichen");
    i_ = std::min(i_ + 1, T_.size());
    return T;
  }

  /// <...> with its inner <...> nested.
  TToken Html() {
    TToken T{Sorte::Id, {}, true, Zeile_};
    // Starts at 1 for the sign already passed; one nested pair takes it to 2 and back, and only
    // the matching outer sign brings 0.
    int Tiefe = 1;
    ++i_;
    const std::size_t Anfang = i_;
    for (; i_ < T_.size(); ++i_) {
      const char c = T_[i_];
      if (c == '\n') ++Zeile_;
      if (c == '<') ++Tiefe;
      if (c == '>' && --Tiefe == 0) break;
    }
    T.Wert = std::string(T_.substr(Anfang, i_ - Anfang));
    Pruefen(T.Wert.size(), "Eine HTML-Zeichenkette ist");
    if (i_ >= T_.size()) Offen(T.Zeile, "eine HTML-Zeichenkette (<…>)");
    i_ = std::min(i_ + 1, T_.size());
    return T;
  }

  // Past the end it gives a zero byte, which is neither digit nor letter, so the loops in Zahl and
  // Name stop there.
  [[nodiscard]] char An(std::size_t k) const { return k < T_.size() ? T_[k] : '\0'; }

  [[nodiscard]] bool ZahlBeginnt() const {
    std::size_t k = i_;
    if (An(k) == '-') ++k;
    return IstZiffer(An(k)) || (An(k) == '.' && IstZiffer(An(k + 1)));
  }

  /// [-]?(digits(.digits*)?|.digits), and one more letter or dot, which
  /// cgraph gives back with a warning (that refuses the file).
  TToken Zahl() {
    const std::size_t Anfang = i_;
    if (An(i_) == '-') ++i_;
    bool Punkt = false;
    if (An(i_) == '.') {
      Punkt = true;
      ++i_;
    }
    while (IstZiffer(An(i_))) ++i_;
    // A second dot ends the number: 1.2.3 becomes 1.2 and then .3.
    if (!Punkt && An(i_) == '.') {
      Punkt = true;
      ++i_;
      while (IstZiffer(An(i_))) ++i_;
    }
    Pruefen(i_ - Anfang, "Eine Zahl ist");
    return {Sorte::Id, std::string(T_.substr(Anfang, i_ - Anfang)), false, Zeile_};
  }

  TToken Name() {
    const std::size_t Anfang = i_;
    while (IstBuchstabe(An(i_)) || IstZiffer(An(i_))) ++i_;
    const std::string_view Wort = T_.substr(Anfang, i_ - Anfang);
    Pruefen(Wort.size(), "Ein Name ist");
    // Compared in small letters, so Node is a keyword, while an id keeps its case; a quoted "node"
    // comes through Zitat and stays an id.
    const std::string Klein = Kleinbuchstaben(Wort);
    if (std::find(Schluesselwoerter.begin(), Schluesselwoerter.end(), Klein) != Schluesselwoerter.end())
      return {Sorte::Schluesselwort, Klein, false, Zeile_};
    return {Sorte::Id, std::string(Wort), false, Zeile_};
  }

  TDotVorlauf& V_;
  std::string_view T_;
  std::size_t i_ = 0;
  std::int64_t Zeile_ = 1;
  std::int64_t Anzahl_ = 0;
};

namespace {

using TToken = TDotScanner::TToken;
using Sorte = TDotScanner::Sorte;

[[nodiscard]] bool Ist(const TToken& T, std::string_view Zeichen) {
  return T.S == Sorte::Zeichen && T.Wert == Zeichen;
}

/// The tokens with "a" + "b" joined into one, one token ahead.
class TVerbinder {
 public:
  explicit TVerbinder(TDotScanner& S) : S_(S) {}

  TToken Naechstes() {
    TToken T = Roh();
    if (!T.Zitiert) return T;
    int Teile = 1;
    for (;;) {
      TToken Plus = Roh();
      if (!Ist(Plus, "+")) {
        Zurueck_.push_back(std::move(Plus));
        return T;
      }
      TToken Teil = Roh();
      if (!Teil.Zitiert) {
        // Zurueck_ is read from its back, so the later token goes in first.
        Zurueck_.push_back(std::move(Teil));
        Zurueck_.push_back(std::move(Plus));
        return T;
      }
      if (++Teile > DotVerbundHoechstens)
        Abweisen("Mehr als " + std::to_string(DotVerbundHoechstens) + " Zeichenketten mit + verbunden", Teil.Zeile);
      T.Wert += Teil.Wert;
      if (T.Wert.size() > DotStueckHoechstens)
        Abweisen("Eine mit + verbundene Zeichenkette ist länger als " + Grenze + " Zeichen", Teil.Zeile);
    }
  }

 private:
  TToken Roh() {
    // Given-back tokens do not pass the scanner again and are counted once.
    if (Zurueck_.empty()) return S_.Naechstes();
    TToken T = std::move(Zurueck_.back());
    Zurueck_.pop_back();
    return T;
  }

  TDotScanner& S_;
  std::vector<TToken> Zurueck_;  // given back, the next one last
};

}  // namespace

TDotVorlauf::TDotVorlauf(std::string_view Text) : Text_(Text) {
  TDotScanner Scanner(*this);
  TVerbinder Tokens(Scanner);
  TToken Vorher;
  TToken Jetzt = Tokens.Naechstes();
  bool Kopf = true;       // before the graph's body
  int Klammern = 0;       // inside [ ... ]
  int Koerper = 0;
  std::string Attribut;   // the name before the last "="
  while (Jetzt.S != Sorte::Ende) {
    TToken Danach = Tokens.Naechstes();
    if (Ist(Jetzt, "{")) {
      Kopf = false;
      // Counts every "{" sign and is never lowered, so it bounds the total and not the depth; the
      // graph's own body is the first.
      if (++Koerper > DotKoerperHoechstens)
        Abweisen("Mehr als " + std::to_string(DotKoerperHoechstens) + " Untergraphen ({ … })", Jetzt.Zeile);
    } else if (Ist(Jetzt, "[")) {
      ++Klammern;
    } else if (Ist(Jetzt, "]")) {
      Klammern = std::max(0, Klammern - 1);
    } else if (Jetzt.S == Sorte::Id && !Kopf) {
      if (Ist(Danach, "=")) {
        Attribut = Jetzt.Wert;
        if (Attributnamen_.insert(Jetzt.Wert).second && Attributnamen_.size() > DotAttributnamenHoechstens)
          Abweisen("Mehr als " + std::to_string(DotAttributnamenHoechstens) + " verschiedene Attributnamen",
                   Jetzt.Zeile);
      } else if (Ist(Vorher, "=")) {
        // emplace keeps the first line of a value; past 2000 different values further ones stay
        // unknown and GewichtZeile gives 0 for them.
        if (Attribut == "weight" && Gewichte_.size() < 2 * DotAttributnamenHoechstens)
          Gewichte_.emplace(Jetzt.Wert, Jetzt.Zeile);
      } else if (Vorher.S == Sorte::Schluesselwort && Vorher.Wert == "subgraph") {
        Abweisen("Der Untergraph " + Zitat(std::string_view(Jetzt.Wert)) +
                     " (subgraph) kann Graphen nicht darstellen; nur { … } ohne Namen, das Knoten zusammenfasst, "
                     "ist erlaubt",
                 Jetzt.Zeile);
      } else if (Klammern == 0 && !Ist(Vorher, ":") &&
                 Knoten_.size() <= static_cast<std::size_t>(KnotenElementeHoechstens)) {
        // What is left is a node: outside [ ], not the name of an attribute or its value, and not
        // a port after ":". In a:p -- b the entries are a and b.
        Knoten_.emplace(Jetzt.Wert, Jetzt.Zeile);
      }
    }
    Vorher = std::move(Jetzt);
    Jetzt = std::move(Danach);
  }
  // Read only after the end token, when the scanner has passed the last line; EchteZeile caps its
  // answer with it.
  Zeilen_ = Scanner.Zeile();
  // Lines start at 1, so 0 means nothing was left open.
  if (OffenSeit_ > 0) Abweisen("Fehlerhaftes DOT: " + std::string(OffenArt_) + " endet nicht", OffenSeit_);
}

std::int64_t TDotVorlauf::KnotenZeile(std::string_view Name) const {
  const auto Es = Knoten_.find(std::string(Name));
  return Es == Knoten_.end() ? 0 : Es->second;
}

std::int64_t TDotVorlauf::GewichtZeile(std::string_view Wert) const {
  const auto Es = Gewichte_.find(std::string(Wert));
  return Es == Gewichte_.end() ? 0 : Es->second;
}

std::int64_t TDotVorlauf::EchteZeile(std::int64_t CgraphZeile) const {
  if (CgraphZeile <= 0) return 0;
  // cgraph's count c(r) = r - (missed line ends before line r); the last
  // line r with c(r) = CgraphZeile is where cgraph stood.
  std::int64_t r = CgraphZeile + 1;
  for (;;) {
    const auto Davor = std::lower_bound(Verpasst_.begin(), Verpasst_.end(), r) - Verpasst_.begin();
    const std::int64_t Weiter = CgraphZeile + 1 + Davor;
    if (Weiter == r) break;
    r = Weiter;
  }
  return std::min(r - 1, Zeilen_);
}

}  // namespace graphen::austausch
