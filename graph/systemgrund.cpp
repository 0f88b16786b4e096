/*
 * Finds the German wording for a system error number. SystemgrundAus tries the built-in table
 * first, then looks the English text up in the C library's German message catalogue, and falls
 * back to the English text itself. Systemgrund supplies that catalogue, loaded once per process;
 * the catalogue's bytes are read through Katalogleser, which checks every offset against their
 * length.
 */
#include "systemgrund.h"

#include <libintl.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

namespace graphen {

namespace {

constexpr std::uint32_t Kennung = 0x950412DE;
// Kennung with its four bytes reversed, which is what a catalogue written in the other byte order
// shows when read natively.
constexpr std::uint32_t KennungVertauscht = 0xDE120495;

/// A catalogue's 32-bit words, in the byte order its header announces.
class Katalogleser {
 public:
  explicit Katalogleser(std::string_view Bytes) : Bytes_(Bytes) {
    // Read while Vertauscht_ is still false, so the word arrives unswapped and can be compared
    // with both constants. Fewer than four bytes give no word, which equals neither, and the
    // catalogue counts as invalid.
    const auto Erstes = Wort(0);
    Gueltig_ = Erstes == Kennung || Erstes == KennungVertauscht;
    Vertauscht_ = Erstes == KennungVertauscht;
  }

  [[nodiscard]] bool Gueltig() const { return Gueltig_; }

  [[nodiscard]] std::optional<std::uint32_t> Wort(std::uint64_t Ab) const {
    // The first test keeps the subtraction from wrapping below zero when Ab lies past the end.
    if (Ab > Bytes_.size() || Bytes_.size() - Ab < 4) return std::nullopt;
    std::uint32_t W = 0;
    std::memcpy(&W, Bytes_.data() + Ab, sizeof W);
    return Vertauscht_ ? __builtin_bswap32(W) : W;
  }

  /// Text i of the table at Tabelle: its length and offset, both inside
  /// the catalogue.
  [[nodiscard]] std::optional<std::string_view> Text(std::uint32_t Tabelle, std::uint32_t i) const {
    // Entries are 8 bytes, length then offset: for a table at 28, entry 2 has its length at 44 and
    // its offset at 48. The sum is made in 64 bits so that large header values cannot wrap back
    // into range.
    const std::uint64_t Eintrag = std::uint64_t{Tabelle} + 8 * std::uint64_t{i};
    const auto Laenge = Wort(Eintrag);
    const auto Ort = Wort(Eintrag + 4);
    if (!Laenge || !Ort || *Ort > Bytes_.size() || Bytes_.size() - *Ort < *Laenge) return std::nullopt;
    // A view into the catalogue's bytes, valid only as long as they are; AusKatalog copies its
    // result for that reason.
    return Bytes_.substr(*Ort, *Laenge);
  }

 private:
  std::string_view Bytes_;
  bool Gueltig_ = false;
  bool Vertauscht_ = false;
};

/// Looks Original up in the table of original texts, entry by entry.
[[nodiscard]] std::optional<std::string_view> Suchen(const Katalogleser& K, std::string_view Original) {
  const auto Anzahl = K.Wort(8);
  const auto Originale = K.Wort(12);
  const auto Uebersetzungen = K.Wort(16);
  if (!Anzahl || !Originale || !Uebersetzungen) return std::nullopt;
  for (std::uint32_t i = 0; i < *Anzahl; ++i) {
    const auto Text = K.Text(*Originale, i);
    // An unreadable entry ends the search, so an oversized count in the header cannot keep the
    // loop running past the data.
    if (!Text) return std::nullopt;
    if (*Text == Original) return K.Text(*Uebersetzungen, i);
  }
  return std::nullopt;
}

/// Worded as the C library's German catalogue words them, so that a
/// reason reads the same whether or not that catalogue is installed.
struct Eigener {
  int Code;
  std::string_view Text;
};
constexpr Eigener EigeneWorte[] = {
    {ENOSPC, "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"},
    {EDQUOT, "Der zugewiesene Plattenplatz (Quota) ist überschritten"},
    {EFBIG, "Die Datei ist zu groß"},
    {EACCES, "Keine Berechtigung"},
    {EPERM, "Die Operation ist nicht erlaubt"},
    {EROFS, "Das Dateisystem ist nur lesbar"},
    {ENOENT, "Datei oder Verzeichnis nicht gefunden"},
    {ENOTDIR, "Ist kein Verzeichnis"},
    {EISDIR, "Ist ein Verzeichnis"},
    {ENAMETOOLONG, "Der Dateiname ist zu lang"},
    {ELOOP, "Zu viele Ebenen aus symbolischen Links"},
    {EEXIST, "Die Datei existiert bereits"},
    {EBUSY, "Das Gerät oder die Ressource ist belegt"},
    {ETXTBSY, "Das Programm kann nicht ausgeführt oder verändert werden (busy)"},
    {ENXIO, "Kein passendes Gerät bzw. keine passende Adresse gefunden"},
    {ENODEV, "Kein passendes Gerät gefunden"},
    {EIO, "Eingabe-/Ausgabefehler"},
    {EMFILE, "Zu viele offene Dateien"},
    {ENFILE, "Zu viele offene Dateien im System"},
    {ENOMEM, "Nicht genügend Hauptspeicher verfügbar"},
    {EBADF, "Ungültiger Dateideskriptor"},
    {EPIPE, "Datenübergabe unterbrochen (broken pipe)"},
    {EINVAL, "Das Argument ist ungültig"},
    {EXDEV, "Ungültiger Link über Gerätegrenzen hinweg"},
    {ESTALE, "Veraltete Dateizugriffsnummer (file handle)"},
};

[[nodiscard]] std::string EnglischerGrund(int Code) {
  // This description is not translated, whatever the locale, which matters because it serves as
  // the lookup key in the catalogue. Numbers unknown to the library give null.
  if (const char* Text = ::strerrordesc_np(Code)) return Text;
  return "Unknown error " + std::to_string(Code);
}

[[nodiscard]] std::string DeutscherKatalog() {
  const char* Ordner = ::bindtextdomain("libc", nullptr);  // asks only, binds nothing
  if (Ordner == nullptr) return {};
  std::ifstream Datei(std::string(Ordner) + "/de/LC_MESSAGES/libc.mo", std::ios::binary);
  std::ostringstream Inhalt;
  // If the file cannot be opened nothing is copied and the result is empty, which Katalogleser
  // then reports as invalid.
  Inhalt << Datei.rdbuf();
  return Inhalt.str();
}

}  // namespace

std::optional<std::string> AusKatalog(std::string_view Katalog, std::string_view Original) {
  const Katalogleser K(Katalog);
  if (!K.Gueltig() || Original.empty()) return std::nullopt;
  // The header, the translation of the empty text, names the character set.
  const auto Kopf = Suchen(K, std::string_view("", 0));
  // A catalogue in any other character set is passed over, so its bytes do not reach the caller as
  // text.
  if (!Kopf || Kopf->find("charset=UTF-8") == std::string_view::npos) return std::nullopt;
  const auto Text = Suchen(K, Original);
  if (!Text || Text->empty()) return std::nullopt;
  return std::string(*Text);
}

std::optional<std::string_view> EigenerGrund(int Code) {
  for (const Eigener& E : EigeneWorte)
    if (E.Code == Code) return E.Text;
  return std::nullopt;
}

std::string SystemgrundAus(int Code, std::string_view Katalog) {
  // The built-in wording wins even when the catalogue has its own; the catalogue only serves codes
  // absent from the table.
  if (const auto Eigen = EigenerGrund(Code)) return std::string(*Eigen);
  std::string Englisch = EnglischerGrund(Code);
  if (auto Deutsch = AusKatalog(Katalog, Englisch)) return *std::move(Deutsch);
  return Englisch;
}

std::string Systemgrund(int Code) {
  // Loaded on the first call, whatever the code, and kept until the process ends; a catalogue
  // installed later is not noticed.
  static const std::string Katalog = DeutscherKatalog();
  return SystemgrundAus(Code, Katalog);
}

}  // namespace graphen
