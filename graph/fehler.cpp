#include "fehler.h"

#include <cerrno>
#include <utility>

#include "systemgrund.h"
#include "textform.h"
#include "zeichensatz.h"

namespace graphen {

namespace {

/// Bytes as UTF-8 on one line: a control character shows as its symbol
/// (U+2400 SYMBOL FOR NULL for NUL, which would also end what()).
[[nodiscard]] std::string Sichtbar(std::string_view Utf8) {
  std::string Text;
  for (const char c : Utf8) {
    const auto Code = static_cast<unsigned char>(c);
    if (Code < 0x20) {
      const char Symbol[] = {'\xE2', '\x90', static_cast<char>(0x80 + Code), '\0'};
      Text.append(Symbol);
    } else if (Code == 0x7F) {
      Text.append("\xE2\x90\xA1");
    } else {
      Text.push_back(c);
    }
  }
  return Text;
}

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

[[nodiscard]] std::string Angefuehrt(const std::string& Text) { return "\xC2\xBB" + Text + "\xC2\xAB"; }

/// "der Datei »g.txt«", "der Standardeingabe", or nothing when no file is
/// known.
[[nodiscard]] std::string DerDatei(const Fehler& F) {
  if (F.AusStandardeingabe()) return "der Standardeingabe";
  if (F.Dateiname().empty()) return {};
  return "der Datei " + Angefuehrt(Sichtbar(F.Dateiname()));
}

/// "Knotenliste", "Kantenliste, Zeile 3", "Zeile 5" (the box names only
/// the line of a file), or nothing.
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

/// The place for the line under the drawing: that of the box, and for a
/// place in a file its name ("Zeile 1 der Datei »g.txt«", "Datei »g.txt«").
[[nodiscard]] std::string HinweisOrt(const Fehler& F) {
  std::string Ort = OrtsText(F.Herkunft(), F.Zeile());
  if (F.Herkunft() != Quelle::Datei) return Ort;
  const std::string Datei = DerDatei(F);
  if (Datei.empty()) return Ort;
  if (Ort.empty()) return Datei.substr(Datei.find(' ') + 1);  // "Datei »g.txt«", "Standardeingabe"
  return Ort + " " + Datei;
}

/// True for a sign and decimal digits: a number, out of the range of 32 bits.
[[nodiscard]] bool IstDezimal(std::string_view Text) {
  while (!Text.empty() && Text.front() == ' ') Text.remove_prefix(1);
  if (!Text.empty() && (Text.front() == '+' || Text.front() == '-')) Text.remove_prefix(1);
  return !Text.empty() && Text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// True for a number that blanks follow ("4 "), which does not convert.
[[nodiscard]] bool MitLeerzeichenDahinter(std::string_view Text) {
  if (!Text.ends_with(' ')) return false;
  while (!Text.empty() && Text.back() == ' ') Text.remove_suffix(1);
  while (!Text.empty() && Text.front() == ' ') Text.remove_prefix(1);
  return ZahlLesen(Text).has_value();
}

/// What the library's fixed texts mean, in German, where the system gives
/// no reason of its own.
[[nodiscard]] std::string SystemAufDeutsch(const Fehler& F) {
  const std::string& M = F.Meldung();
  if (M == "File not found") return "Die Datei gibt es nicht";
  if (M == "Invalid filename") return "Der Dateiname ist ungültig";
  if (M == "Too many open files") return "Es sind zu viele Dateien offen";
  if (M == "File access denied") return "Der Zugriff ist verweigert";
  if (M.starts_with("I/O error ")) return "Ein-/Ausgabefehler " + M.substr(10);
  return M;
}

/// A refusal of the system, in German: what could not be done with which
/// file, and why.
[[nodiscard]] std::string SystemSatz(const Fehler& F) {
  std::string Grund = F.Grund();
  if (Grund.empty()) Grund = SystemAufDeutsch(F);
  const std::string Datei = DerDatei(F);
  if (Datei.empty()) {
    const std::string Ort = HinweisOrt(F);
    return Ort.empty() ? Grund : Ort + ": " + Grund;
  }
  const bool Lesen = F.Dateizugriff() == Zugriff::Lesen;
  // A file that is not there is the common case: said plainly.
  if (Lesen && F.Meldung() == "File not found" && !F.AusStandardeingabe())
    return "Die Datei " + Angefuehrt(Sichtbar(F.Dateiname())) + " gibt es nicht.";
  const std::string Was = Lesen ? " lässt sich nicht lesen: " : " lässt sich nicht speichern: ";
  if (F.Herkunft() == Quelle::Datei && F.Zeile() > 0)
    return "Zeile " + std::to_string(F.Zeile()) + " " + Datei + Was + Grund;
  // "Die Datei »g.txt«", "Die Standardeingabe"
  return "Die" + Datei.substr(3) + Was + Grund;
}

/// What went wrong, in German, without its place.
[[nodiscard]] std::string Satz(const Fehler& F) {
  switch (F.Art()) {
    case Fehlerart::Konvertierung:
      if (F.Wert().empty()) return "Das Gewicht fehlt";
      if (IstDezimal(F.Wert())) return Angefuehrt(F.Wert()) + " liegt nicht zwischen -2147483648 und 2147483647";
      if (MitLeerzeichenDahinter(F.Wert()))
        return Angefuehrt(F.Wert()) + " ist keine Zahl: hinter der Zahl steht ein Leerzeichen";
      return Angefuehrt(F.Wert()) + " ist keine Zahl";
    case Fehlerart::Zahl:
      return Angefuehrt(F.Wert()) + " ist keine Anzahl";
    case Fehlerart::System:
    case Fehlerart::Inhalt:
      break;
  }
  return F.Meldung();
}

/// The box's text before the period rule: the library's texts stand alone.
[[nodiscard]] std::string Kasten(const Fehler& F) { return F.Art() == Fehlerart::Inhalt ? MitOrt(F) : F.Meldung(); }

}  // namespace

Fehler::Fehler(Fehlerart Art, std::string Meldung, int Systemcode)
    : Art_(Art), Meldung_(std::move(Meldung)), Systemcode_(Systemcode), Text_(Kasten(*this)) {}

Fehler Fehler::Konvertierung(std::string_view Wert) {
  Fehler F(Fehlerart::Konvertierung, KonvertierungsText(Wert));
  F.Wert_ = Sichtbar(AlsUtf8(Wert));
  return F;
}

Fehler Fehler::UngueltigeZahl(std::string_view Wert, bool Gekuerzt) {
  Fehler F(Fehlerart::Zahl, "Invalid numeric input");
  F.Wert_ = Sichtbar(AlsUtf8(Wert)) + (Gekuerzt ? "\xE2\x80\xA6" : "");
  return F;
}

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

Fehler& Fehler::Datei(std::string Name, Zugriff Z) {
  Datei_ = std::move(Name);
  Standardeingabe_ = false;
  Zugriff_ = Z;
  return *this;
}

Fehler& Fehler::Standardeingabe() {
  Datei_.clear();
  Standardeingabe_ = true;
  Zugriff_ = Zugriff::Lesen;
  return *this;
}

std::string Fehlertext(const Fehler& F, Anzeige A) {
  switch (A) {
    case Anzeige::Meldung:
      return MitPunkt(Kasten(F));
    case Anzeige::Hinweis: {
      if (F.Art() == Fehlerart::System) return MitPunkt(SystemSatz(F));
      const std::string Ort = HinweisOrt(F);
      return MitPunkt(Ort.empty() ? Satz(F) : Ort + ": " + Satz(F));
    }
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
