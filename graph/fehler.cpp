#include "fehler.h"

#include <cerrno>

#include "zeichensatz.h"

namespace graphen {

namespace {

[[nodiscard]] std::string KonvertierungsText(const std::string& Wert) {
  std::string Text = "'";
  for (const char c : AlsUtf8(Wert)) {
    // what() ends at a NUL: show it as U+2400 SYMBOL FOR NULL instead
    if (c == '\0')
      Text.append("\xE2\x90\x80");
    else
      Text.push_back(c);
  }
  Text.append("' is not a valid integer value");
  return Text;
}

}  // namespace

EKonvertierung::EKonvertierung(const std::string& Wert) : Fehler(KonvertierungsText(Wert)) {}

EDatei EDatei::AusErrno(int Code) {
  switch (Code) {
    case ENOENT:
      return EDatei("File not found");
    case ENOTDIR:
    case ENAMETOOLONG:
      return EDatei("Invalid filename");
    case EMFILE:
    case ENFILE:
      return EDatei("Too many open files");
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      return EDatei("File access denied");
    default:
      return EDatei("I/O error " + std::to_string(Code));
  }
}

EDatei EDatei::UngueltigeZahl() { return EDatei("Invalid numeric input"); }

void EFormat::SetzeOrt(graphen::Quelle Q, int Zeile) {
  Fehler::SetzeOrt(Q, Zeile);
  const std::string Ort = OrtsText(Q, Zeile);
  Text_ = Ort.empty() ? Meldung_ : Ort + ": " + Meldung_;
}

std::string MitPunkt(const std::string& Meldung) {
  if (Meldung.empty()) return Meldung;
  const auto Letztes = static_cast<unsigned char>(Meldung.back());
  if (Letztes <= static_cast<unsigned char>('.')) return Meldung;
  return Meldung + ".";
}

std::string OrtsText(graphen::Quelle Q, int Zeile) {
  std::string Ort;
  switch (Q) {
    case Quelle::Knotenliste:
      Ort = "Knotenliste";
      break;
    case Quelle::Kantenliste:
      Ort = "Kantenliste";
      break;
    case Quelle::Datei:  // a file's messages name only the line
    case Quelle::Unbekannt:
      break;
  }
  if (Zeile > 0) Ort += (Ort.empty() ? "Zeile " : ", Zeile ") + std::to_string(Zeile);
  return Ort;
}

}  // namespace graphen
