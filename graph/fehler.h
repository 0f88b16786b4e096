// The errors that end a command. Each carries the exact text the user sees,
// in UTF-8; where it came from (which list or file line) travels beside it.
#pragma once

#include <exception>
#include <string>

namespace graphen {

/// Where a faulty line stands: in the graph file or in one of the two lists.
enum class Quelle { Unbekannt, Datei, Knotenliste, Kantenliste };

class Fehler : public std::exception {
 public:
  explicit Fehler(std::string Text) : Text_(std::move(Text)) {}
  [[nodiscard]] const char* what() const noexcept override { return Text_.c_str(); }

  /// The line (1-based) that caused the error, 0 when unknown.
  [[nodiscard]] int Zeile() const noexcept { return Zeile_; }
  [[nodiscard]] graphen::Quelle Herkunft() const noexcept { return Quelle_; }

  /// Records the place of the error. Set once, by the loop that reads lines.
  virtual void SetzeOrt(graphen::Quelle Q, int Zeile) {
    Quelle_ = Q;
    Zeile_ = Zeile;
  }

 protected:
  std::string Text_;

 private:
  int Zeile_ = 0;
  graphen::Quelle Quelle_ = graphen::Quelle::Unbekannt;
};

/// "'%s' is not a valid integer value": a weight text that is no integer.
class EKonvertierung : public Fehler {
 public:
  /// Wert is the text as the graph holds it (Windows-1252 bytes).
  explicit EKonvertierung(const std::string& Wert);
};

/// A failure of the operating system or the file's number syntax, with the
/// texts of the run-time library ("File not found", "I/O error 28", ...).
class EDatei : public Fehler {
 public:
  using Fehler::Fehler;
  /// The text for an errno value of a failed open, read, write or close.
  [[nodiscard]] static EDatei AusErrno(int Code);
  [[nodiscard]] static EDatei UngueltigeZahl();
};

/// Our own German message about the contents of a file or a list. Once the
/// reader knows the line, the text starts with where it is.
class EFormat : public Fehler {
 public:
  explicit EFormat(std::string Meldung) : Fehler(Meldung), Meldung_(std::move(Meldung)) {}
  void SetzeOrt(graphen::Quelle Q, int Zeile) override;
  [[nodiscard]] const std::string& Meldung() const noexcept { return Meldung_; }

 private:
  std::string Meldung_;
};

/// The text an error box shows: the message with a period appended unless
/// it already ends with a period or a character of a lower code.
[[nodiscard]] std::string MitPunkt(const std::string& Meldung);

/// "Knotenliste", "Kantenliste" or "Datei" for messages that name a place.
[[nodiscard]] std::string OrtsText(graphen::Quelle Q, int Zeile);

}  // namespace graphen
