// The bytes of an XML file on their way from a stream to Qt's XML reader,
// looked over first for what would make the reader slow or let a small
// file grow without bound: many attributes in one tag (the reader compares
// each with all before it) and a DTD that declares entities or attribute
// defaults (expanded by the reader, with a limit per entity but none in
// total). Such a file is refused, with its line, before the reader sees
// the tag or the declaration.
#pragma once

#include <QIODevice>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>

#include "graph/fehler.h"

namespace graphen::austausch {

/// The most attributes one tag may have.
inline constexpr int AttributeHoechstens = 100;

/// A sequential device that hands the reader the bytes of a stream, at most
/// Hoechstens of them, and stops at the first thing it refuses.
class TXmlVorlauf final : public QIODevice {
 public:
  /// Format names the format in the message about the size ("GraphML").
  TXmlVorlauf(std::istream& Eingabe, std::size_t Hoechstens, std::string Format);

  [[nodiscard]] bool isSequential() const override { return true; }

  /// Why the bytes stopped before the end of the stream: a refusal with its
  /// line, or a failed read. Nothing while all is well.
  [[nodiscard]] const std::optional<Fehler>& Abbruch() const { return Abbruch_; }

 protected:
  qint64 readData(char* Daten, qint64 Groesse) override;
  qint64 writeData(const char* /*Daten*/, qint64 /*Groesse*/) override { return -1; }

 public:
  /// Where the scan stands.
  enum class Lage {
    Inhalt,           // character data
    Spitze,           // after "<"
    Ausruf,           // after "<!", reading "--", "[CDATA[" or "DOCTYPE"
    Kommentar,        // up to "-->"
    Cdata,            // up to "]]>"
    Anweisung,        // a processing instruction, up to "?>"
    EndTag,           // up to ">"
    StartTag,         // counting the attributes up to ">"
    Doctype,          // <!DOCTYPE ... up to ">" or "["
    Untermenge,       // the internal subset, up to "]"
    UntermengeSpitze, // after "<" in the subset
    UntermengeAusruf, // after "<!" in the subset, reading the keyword
    Deklaration,      // a declaration in the subset, up to ">"
  };

 private:
  /// Looks at one character (of the ASCII range; others only pass); false
  /// when it is refused.
  bool Zeichen(char32_t z);
  /// The keyword after "<!" as far as it is read: decides where it leads.
  void AusrufWeiter(char32_t z, bool ImSubset);
  /// After "<": "!" leads to Ausruf, "?" to an instruction that returns to
  /// Zurueck; false for any other character.
  bool NachSpitze(char32_t z, Lage Ausruf, Lage Zurueck);
  /// The name of a start tag, collected for the message, up to its end.
  void TagName(char32_t z);
  void Abweisen(const std::string& Meldung);

  std::istream& Eingabe_;
  std::size_t Hoechstens_;
  std::string Format_;
  std::size_t Gelesen_ = 0;
  std::optional<Fehler> Abbruch_;

  // How the bytes are characters: one byte each, or UTF-16 after its mark.
  int Breite_ = 0;  // 0 until the first bytes are seen
  bool GrossEndian_ = false;
  int Halb_ = -1;  // the first byte of a UTF-16 unit split between reads

  Lage Lage_ = Lage::Inhalt;
  Lage Zurueck_ = Lage::Inhalt;  // where a comment or instruction returns to
  std::string Wort_;             // the keyword after "<!"
  char32_t Anfuehrung_ = 0;      // the quote of a value being read, or 0
  int Folge_ = 0;                // "-" or "]" in a row, before ">"
  char32_t Vorher_ = 0;
  int Attribute_ = 0;
  std::string Tag_;  // the name of the tag, for the message
  bool TagFertig_ = false;
  std::int64_t Zeile_ = 1;
  bool NachCr_ = false;
};

}  // namespace graphen::austausch
