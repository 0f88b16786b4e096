/*
 * Hands an XML document from a std::istream on to its reader unchanged and scans every block on
 * the way, refusing input that is too large, declares entities or attribute defaults in its DTD,
 * or gives one element too many attributes. readData turns bytes into characters and feeds them to
 * Zeichen, a state machine around Lage_ that follows markup only as far as these checks need. All
 * state lives in members, so a construct may be split between blocks. A refusal is kept in
 * Abbruch_, after which each further read fails.
 */
#include "xmlvorlauf.h"

#include <QString>
#include <array>
#include <cerrno>
#include <span>
#include <string_view>
#include <utility>

#include "abbild.h"

namespace graphen::austausch {

namespace {

[[nodiscard]] bool IstLeerraum(char32_t z) { return z == ' ' || z == '\t' || z == '\n' || z == '\r'; }

/// Where the keyword after "<!" leads.
struct TZiel {
  std::string_view Wort;
  int Nummer;
};

enum : int { ZuKommentar, ZuCdata, ZuDoctype, ZuEntitaet, ZuAttliste, ZuDeklaration };

// The first full match wins in AusrufWeiter, so no word in a table may be the beginning of
// another.
constexpr std::array<TZiel, 3> ImInhalt{{{"--", ZuKommentar}, {"[CDATA[", ZuCdata}, {"DOCTYPE", ZuDoctype}}};
constexpr std::array<TZiel, 5> InDerDtd{{{"--", ZuKommentar},
                                         {"ENTITY", ZuEntitaet},
                                         {"ATTLIST", ZuAttliste},
                                         {"ELEMENT", ZuDeklaration},
                                         {"NOTATION", ZuDeklaration}}};

}  // namespace

TXmlVorlauf::TXmlVorlauf(std::istream& Eingabe, std::size_t Hoechstens, std::string Format)
    : Eingabe_(Eingabe), Hoechstens_(Hoechstens), Format_(std::move(Format)) {
  // Unbuffered, so that QIODevice keeps no read-ahead buffer of its own in front of readData.
  open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 TXmlVorlauf::readData(char* Daten, qint64 Groesse) {
  if (Abbruch_) return -1;
  if (Groesse <= 0) return 0;
  Eingabe_.read(Daten, static_cast<std::streamsize>(Groesse));
  if (Eingabe_.bad()) {
    Abbruch_ = Fehler::AusErrno(EIO);
    return -1;
  }
  const auto n = static_cast<std::size_t>(Eingabe_.gcount());
  Gelesen_ += n;
  // Counts bytes over all blocks; exactly Hoechstens still passes. The block that crosses the
  // limit is withheld entirely.
  if (Gelesen_ > Hoechstens_) {
    Abbruch_ = ZuGross(Format_, Hoechstens_);
    return -1;
  }
  const auto Byte = [Daten](std::size_t i) { return static_cast<unsigned char>(Daten[i]); };
  std::size_t i = 0;
  // Decided once, on the first block that holds data. The scan skips the mark, but the reader
  // still receives it.
  if (Breite_ == 0 && n > 0) {
    // UTF-16 begins with its byte order mark; everything else that Qt's
    // reader takes has the characters that matter here as single bytes.
    const bool Le = n >= 2 && Byte(0) == 0xFF && Byte(1) == 0xFE;
    const bool Be = n >= 2 && Byte(0) == 0xFE && Byte(1) == 0xFF;
    Breite_ = Le || Be ? 2 : 1;
    GrossEndian_ = Be;
    if (Breite_ == 2) i = 2;
  }
  for (; i < n; ++i) {
    char32_t z = Byte(i);
    std::size_t Anfang = i;
    if (Breite_ == 2) {
      // Halb_ keeps the first byte of a pair, even across blocks, and is -1 between pairs.
      // Little-endian 3C 00 and big-endian 00 3C both become '<'.
      if (Halb_ < 0) {
        Halb_ = static_cast<int>(z);
        continue;
      }
      const auto Erstes = static_cast<char32_t>(Halb_);
      z = GrossEndian_ ? (Erstes << 8U) | z : (z << 8U) | Erstes;
      Halb_ = -1;
      // Where the refused character begins; if its first byte came with the previous block, only
      // the start of this one can be meant.
      Anfang = i == 0 ? 0 : i - 1;
    } else if (z == 0) {
      continue;  // UTF-32 or UTF-16 without its mark: its zero bytes
    }
    // Delivers what precedes the refused character: at offset 57 the reader gets 57 bytes, and the
    // next call returns -1 because Abbruch_ is set.
    if (!Zeichen(z)) return static_cast<qint64>(Anfang);
  }
  return static_cast<qint64>(n);
}

// Records the refusal with the line the scan has reached; stopping is left to Zeichen, which then
// returns false.
void TXmlVorlauf::Abweisen(const std::string& Meldung) {
  Fehler F = Fehler::Inhalt(Meldung);
  F.Ort(Quelle::Datei, Zeile_);
  Abbruch_ = F;
}

void TXmlVorlauf::AusrufWeiter(char32_t z, bool ImSubset) {
  // Collects the keyword until it matches or can no longer match. In the DTD "E" fits ENTITY and
  // ELEMENT, "EN" only ENTITY. Non-ASCII becomes '?', which occurs in no keyword.
  Wort_ += z < 0x80 ? static_cast<char>(z) : '?';
  const auto Ziele = ImSubset ? std::span<const TZiel>(InDerDtd) : std::span<const TZiel>(ImInhalt);
  bool Vorsilbe = false;
  for (const TZiel& Z : Ziele) {
    if (Z.Wort == Wort_) {
      Anfuehrung_ = 0;
      // Counting starts after the opening dashes, so "<!-->" does not already close the comment.
      Folge_ = 0;
      switch (Z.Nummer) {
        case ZuKommentar:
          Lage_ = Lage::Kommentar;
          // Comments occur in the content and in the DTD's subset, so the way back has to be
          // remembered.
          Zurueck_ = ImSubset ? Lage::Untermenge : Lage::Inhalt;
          return;
        case ZuCdata:
          Lage_ = Lage::Cdata;
          return;
        case ZuDoctype:
          Lage_ = Lage::Doctype;
          return;
        case ZuEntitaet:
          Abweisen("Die DTD erklärt eine Entität (<!ENTITY …>); Graphen liest nur die Entitäten, die XML vorgibt "
                   "(&amp; &lt; &gt; &quot; &apos;), und Zeichenreferenzen (&#…;)");
          return;
        case ZuAttliste:
          Abweisen("Die DTD gibt Attributen Vorgabewerte (<!ATTLIST …>), die Graphen nicht übernimmt; die Attribute "
                   "gehören in die Elemente selbst");
          return;
        default:
          Lage_ = Lage::Deklaration;
          return;
      }
    }
    Vorsilbe = Vorsilbe || Z.Wort.starts_with(Wort_);
  }
  // Nothing XML knows: the reader refuses it, up to the next ">".
  if (!Vorsilbe) {
    Anfuehrung_ = 0;
    Lage_ = ImSubset ? Lage::Deklaration : Lage::EndTag;
  }
}

bool TXmlVorlauf::NachSpitze(char32_t z, Lage Ausruf, Lage Zurueck) {
  if (z == '!') {
    Lage_ = Ausruf;
    Wort_.clear();
    return true;
  }
  if (z == '?') {
    Lage_ = Lage::Anweisung;
    Zurueck_ = Zurueck;
    // The opening '?' must not count as the closing one, or "<?>" would end the instruction.
    Vorher_ = 0;
    return true;
  }
  return false;
}

void TXmlVorlauf::TagName(char32_t z) {
  // Attribute names pass through here too; once the name has ended they must not be appended to
  // it.
  if (TagFertig_) return;
  if (IstLeerraum(z) || z == '/' || z == '"' || z == '\'') {
    TagFertig_ = true;
  } else if (Tag_.size() < 40) {
    // Single bytes are collected raw, so that a UTF-8 sequence stays whole until the message
    // converts it; 16-bit units are converted here.
    if (Breite_ == 1)
      Tag_ += static_cast<char>(z);
    else
      Tag_ += QString(QChar(static_cast<char16_t>(z))).toStdString();
  }
}

namespace {

/// Where the DTD's parts lead, quoted values aside: "[" opens the internal
/// subset, "]" closes it, "<" in it begins a declaration, ">" ends one.
struct TUebergang {
  TXmlVorlauf::Lage Von;
  char32_t Zeichen;
  TXmlVorlauf::Lage Nach;
};

using L = TXmlVorlauf::Lage;
// Characters without a row change nothing. In "<!DOCTYPE g [<!ELEMENT a ANY>]>" the first '>' ends
// the declaration, ']' leaves the subset and the last '>' returns to the content.
constexpr std::array<TUebergang, 5> Uebergaenge{{{L::Doctype, '[', L::Untermenge},
                                                 {L::Doctype, '>', L::Inhalt},
                                                 {L::Untermenge, ']', L::Doctype},
                                                 {L::Untermenge, '<', L::UntermengeSpitze},
                                                 {L::Deklaration, '>', L::Untermenge}}};

}  // namespace

bool TXmlVorlauf::Zeichen(char32_t z) {
  // Lines as the reader counts them: LF, CR LF and CR alone end one.
  if (z == '\r') {
    ++Zeile_;
    NachCr_ = true;
  } else {
    if (z == '\n' && !NachCr_) ++Zeile_;
    NachCr_ = false;
  }
  // Inside a quoted value only its closing quote matters.
  if (Anfuehrung_ != 0) {
    // Comes after the line count, so line breaks within values are counted as well.
    if (z == Anfuehrung_) Anfuehrung_ = 0;
    return true;
  }
  const bool Anfuehrung = z == '"' || z == '\'';
  switch (Lage_) {
    case Lage::Inhalt:
      if (z == '<') Lage_ = Lage::Spitze;
      break;
    case Lage::Spitze:
      if (NachSpitze(z, Lage::Ausruf, Lage::Inhalt)) break;
      if (z == '/') {
        Lage_ = Lage::EndTag;
      } else if (z == '>') {
        Lage_ = Lage::Inhalt;
      } else {
        Lage_ = Lage::StartTag;
        Attribute_ = 0;
        Tag_.clear();
        TagFertig_ = false;
        // This character already belongs to the name, so the reset has to come first.
        TagName(z);
      }
      break;
    case Lage::Ausruf:
      AusrufWeiter(z, false);
      break;
    case Lage::Kommentar:
    case Lage::Cdata: {
      const char32_t Schluss = Lage_ == Lage::Kommentar ? '-' : ']';
      // Tested before Folge_ is updated, as '>' itself resets the run. Longer runs close too:
      // "]]]>" arrives with 3, while "->" has only 1.
      if (z == '>' && Folge_ >= 2) Lage_ = Lage_ == Lage::Kommentar ? Zurueck_ : Lage::Inhalt;
      Folge_ = z == Schluss ? Folge_ + 1 : 0;
      break;
    }
    case Lage::Anweisung:
      if (z == '>' && Vorher_ == '?') Lage_ = Zurueck_;
      Vorher_ = z;
      break;
    case Lage::EndTag:
      if (z == '>') Lage_ = Lage::Inhalt;
      break;
    case Lage::StartTag:
      if (Anfuehrung) {
        // From here to the matching quote, '>' does not end the tag and '=' is not counted.
        Anfuehrung_ = z;
        TagFertig_ = true;
      } else if (z == '>') {
        Lage_ = Lage::Inhalt;
      } else if (z == '=') {
        TagFertig_ = true;
        // Each '=' outside quotes stands for one attribute; the limit itself is allowed, the next
        // one is refused.
        if (++Attribute_ > AttributeHoechstens) {
          Abweisen("Das Element <" + QString::fromUtf8(Tag_).toStdString() + "> hat mehr als " +
                   std::to_string(AttributeHoechstens) + " Attribute");
          return false;
        }
      } else {
        TagName(z);
      }
      break;
    case Lage::Doctype:
    case Lage::Untermenge:
    case Lage::Deklaration:
      if (Anfuehrung) {
        Anfuehrung_ = z;
        break;
      }
      for (const TUebergang& U : Uebergaenge)
        if (U.Von == Lage_ && U.Zeichen == z) {
          Lage_ = U.Nach;
          // One character takes at most one step; the rows after it would be compared with the new
          // Lage_.
          break;
        }
      break;
    case Lage::UntermengeSpitze:
      if (!NachSpitze(z, Lage::UntermengeAusruf, Lage::Untermenge)) Lage_ = Lage::Untermenge;
      break;
    case Lage::UntermengeAusruf:
      AusrufWeiter(z, true);
      break;
  }
  // AusrufWeiter returns nothing, so its refusals reach readData through Abbruch_.
  return !Abbruch_;
}

}  // namespace graphen::austausch
