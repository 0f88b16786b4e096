#include "fehler.h"

#include <cerrno>
#include <utility>

#include "systemgrund.h"
#include "zeichensatz.h"

namespace graphen {

namespace {

[[nodiscard]] std::string KonvertierungsText(std::string_view Wert) {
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

/// "Knotenliste", "Kantenliste, Zeile 3", "Zeile 5" (a file's messages
/// name only the line), or nothing.
[[nodiscard]] std::string OrtsText(Quelle Q, std::int64_t Zeile) {
  std::string Ort;
  switch (Q) {
    case Quelle::Knotenliste:
      Ort = "Knotenliste";
      break;
    case Quelle::Kantenliste:
      Ort = "Kantenliste";
      break;
    case Quelle::Datei:
    case Quelle::Unbekannt:
      break;
  }
  if (Zeile > 0) Ort += (Ort.empty() ? "Zeile " : ", Zeile ") + std::to_string(Zeile);
  return Ort;
}

[[nodiscard]] std::string MitOrt(const Fehler& F) {
  const std::string Ort = OrtsText(F.Herkunft(), F.Zeile());
  return Ort.empty() ? F.Meldung() : Ort + ": " + F.Meldung();
}

/// The box's text before the period rule: the library's texts stand alone.
[[nodiscard]] std::string Kasten(const Fehler& F) { return F.Art() == Fehlerart::Inhalt ? MitOrt(F) : F.Meldung(); }

}  // namespace

Fehler::Fehler(Fehlerart Art, std::string Meldung, int Systemcode)
    : Art_(Art), Meldung_(std::move(Meldung)), Systemcode_(Systemcode), Text_(Kasten(*this)) {}

Fehler Fehler::Konvertierung(std::string_view Wert) { return {Fehlerart::Konvertierung, KonvertierungsText(Wert)}; }

Fehler Fehler::UngueltigeZahl() { return {Fehlerart::Zahl, "Invalid numeric input"}; }

Fehler Fehler::Inhalt(std::string Meldung) { return {Fehlerart::Inhalt, std::move(Meldung)}; }

Fehler Fehler::AusErrno(int Code) {
  const auto System = [Code](const char* Text) { return Fehler(Fehlerart::System, Text, Code); };
  switch (Code) {
    case ENOENT:
      return System("File not found");
    case ENOTDIR:
    case ENAMETOOLONG:
      return System("Invalid filename");
    case EMFILE:
    case ENFILE:
      return System("Too many open files");
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      return System("File access denied");
    default:
      return {Fehlerart::System, "I/O error " + std::to_string(Code), Code};
  }
}

Fehler& Fehler::MitGrund(std::string Grund) {
  Grund_ = std::move(Grund);
  return *this;
}

std::string Fehler::Grund() const {
  if (!Grund_.empty()) return Grund_;
  return Systemcode_ != 0 ? Systemgrund(Systemcode_) : std::string();
}

Fehler& Fehler::Ort(Quelle Q, std::int64_t Zeile) {
  Quelle_ = Q;
  Zeile_ = Zeile;
  Text_ = Kasten(*this);
  return *this;
}

std::string Fehlertext(const Fehler& F, Anzeige A) {
  switch (A) {
    case Anzeige::Meldung:
      return MitPunkt(Kasten(F));
    case Anzeige::Hinweis:
      // The library's bare "I/O error 28" gets the system's reason in words.
      if (F.Art() == Fehlerart::System) {
        const std::string Grund = F.Grund();
        if (!Grund.empty()) return MitOrt(F) + ": " + Grund;
      }
      return MitOrt(F);
  }
  return F.what();
}

void Begrenzen(std::int64_t Anzahl, std::string_view Gezaehlt, int Hoechstens, std::string_view Was) {
  if (Anzahl < 0)
    throw Fehler::Inhalt(std::to_string(Anzahl) + " " + std::string(Gezaehlt) + ", eine Anzahl kann nicht negativ sein");
  if (Anzahl <= Hoechstens) return;
  throw Fehler::Inhalt(std::to_string(Anzahl) + " " + std::string(Gezaehlt) + ", ein Graph hat höchstens " +
                       std::to_string(Hoechstens) + " " + std::string(Was));
}

std::string MitPunkt(const std::string& Meldung) {
  if (Meldung.empty()) return Meldung;
  const auto Letztes = static_cast<unsigned char>(Meldung.back());
  if (Letztes <= static_cast<unsigned char>('.')) return Meldung;
  return Meldung + ".";
}

}  // namespace graphen
