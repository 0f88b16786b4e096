// The one error that ends a command: what kind of fault it is, its message,
// and where the faulty line stands. Fehlertext composes what the user sees
// from it, for the error box, graphen-cli and the line under the drawing.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace graphen {

/// Where a faulty line stands: in the graph file or in one of the two lists.
enum class Quelle { Unbekannt, Datei, Knotenliste, Kantenliste };

/// What was done with the file an error concerns.
enum class Zugriff { Lesen, Schreiben };

/// The kind of fault. The first three speak with the run-time library's
/// fixed English texts, the last with our own German messages.
enum class Fehlerart {
  Konvertierung,  // "'%s' is not a valid integer value": a weight that is no integer
  Zahl,           // "Invalid numeric input": a count in a file that is no number
  System,         // the operating system refused: "File not found", "I/O error 28", ...
  Inhalt,         // a German message about the contents of a list or a file
};

class Fehler : public std::exception {
 public:
  Fehler(Fehlerart Art, std::string Meldung, int Systemcode = 0);

  /// A weight text that does not convert; Wert as the graph holds it
  /// (Windows-1252 bytes).
  [[nodiscard]] static Fehler Konvertierung(std::string_view Wert);
  /// A count that is not a number: Wert, the run of characters read as it
  /// (Windows-1252 bytes), Gekuerzt when the run went on beyond it.
  [[nodiscard]] static Fehler UngueltigeZahl(std::string_view Wert = {}, bool Gekuerzt = false);
  /// The text for an errno value of a failed open, read, write or close.
  [[nodiscard]] static Fehler AusErrno(int Code);
  /// One of our own messages about what a list or file holds.
  [[nodiscard]] static Fehler Inhalt(std::string Meldung);

  /// Gives a System error its reason in words where the errno value alone
  /// would mislead ("Der Ordner existiert nicht" for a missing folder).
  Fehler& MitGrund(std::string Grund);

  /// Records where the faulty line stands (Zeile 1-based, 0 when the whole
  /// list or file is meant).
  Fehler& Ort(Quelle Q, std::int64_t Zeile);

  /// Records the file the error concerns, by the name the user gave it
  /// (UTF-8), and whether it was being read or written.
  Fehler& Datei(std::string Name, Zugriff Z);
  /// Records that the graph was being read from standard input.
  Fehler& Standardeingabe();

  [[nodiscard]] Fehlerart Art() const noexcept { return Art_; }
  /// The message alone, without its place.
  [[nodiscard]] const std::string& Meldung() const noexcept { return Meldung_; }
  [[nodiscard]] Quelle Herkunft() const noexcept { return Quelle_; }
  /// The line (1-based) that caused the error, 0 when unknown.
  [[nodiscard]] std::int64_t Zeile() const noexcept { return Zeile_; }
  /// The text at fault (a weight, a count) in UTF-8, control characters
  /// shown as their symbols, "…" after a run that was cut; else empty.
  [[nodiscard]] const std::string& Wert() const noexcept { return Wert_; }
  /// The file's name as recorded by Datei, else empty.
  [[nodiscard]] const std::string& Dateiname() const noexcept { return Datei_; }
  [[nodiscard]] bool AusStandardeingabe() const noexcept { return Standardeingabe_; }
  [[nodiscard]] Zugriff Dateizugriff() const noexcept { return Zugriff_; }
  /// The operating system's error code of a System error, else 0.
  [[nodiscard]] int Systemcode() const noexcept { return Systemcode_; }
  /// The reason in German words: the one given by MitGrund, else the
  /// system's for Systemcode ("Auf dem Gerät ist kein Speicherplatz mehr
  /// verfügbar"); empty when there is neither.
  [[nodiscard]] std::string Grund() const;

  /// The error box's text without its closing period.
  [[nodiscard]] const char* what() const noexcept override { return Text_.c_str(); }

 private:
  Fehlerart Art_;
  std::string Meldung_;
  int Systemcode_;
  std::string Grund_;
  Quelle Quelle_ = Quelle::Unbekannt;
  std::int64_t Zeile_ = 0;
  std::string Wert_;
  std::string Datei_;
  bool Standardeingabe_ = false;
  Zugriff Zugriff_ = Zugriff::Lesen;
  std::string Text_;
};

/// Where a text about an error is shown.
enum class Anzeige {
  /// The error box and graphen-cli: the library's texts as they are, our
  /// own messages after their place; a period appended (MitPunkt).
  Meldung,
  /// The line under the drawing, and graphen-cli's line after the
  /// library's text: in German what went wrong and where, a sentence with
  /// its period ("Kantenliste, Zeile 7: »zwei« ist keine Zahl.", "Die
  /// Datei »graph.txt« gibt es nicht.", "Zeile 1 der Datei »g.txt«:
  /// »sechs« ist keine Anzahl.").
  Hinweis,
};

/// The one composition of an error's text.
[[nodiscard]] std::string Fehlertext(const Fehler& F, Anzeige A);

/// Runs Lauf; an error it throws learns that it concerns the file Name
/// (as the user gave it, UTF-8), read or written as Z says.
template <class Lauf>
decltype(auto) MitDatei(const std::string& Name, Zugriff Z, Lauf&& L) {
  try {
    return L();
  } catch (Fehler& F) {
    F.Datei(Name, Z);
    throw;
  }
}

/// Refuses a list or file that holds more than a graph can:
/// "<Anzahl> <Gezaehlt>, ein Graph hat höchstens <Hoechstens> <Was>", and a
/// negative count: "<Anzahl> <Gezaehlt>, eine Anzahl kann nicht negativ sein".
void Begrenzen(std::int64_t Anzahl, std::string_view Gezaehlt, int Hoechstens, std::string_view Was);

/// The text an error box shows: the message with a period appended unless
/// it already ends with a period or a character of a lower code.
[[nodiscard]] std::string MitPunkt(const std::string& Meldung);

}  // namespace graphen
