// The edge line reader and StrToInt on arbitrary bytes, compared with a
// second, independent reading of the number rule.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/pruefen.h"
#include "graph/fehler.h"
#include "graph/textform.h"
#include "graph/zeichensatz.h"

namespace {

using namespace graphen;

/// Digits only, in the given base, as an unsigned 64-bit value; nothing for
/// an empty text, any other character, or a value beyond 64 bits.
std::optional<std::uint64_t> Ziffern(std::string_view Text, int Basis) {
  if (Text.empty()) return std::nullopt;
  std::uint64_t Wert = 0;
  const auto [Ende, Fehler] = std::from_chars(Text.data(), Text.data() + Text.size(), Wert, Basis);
  if (Fehler != std::errc{} || Ende != Text.data() + Text.size()) return std::nullopt;
  return Wert;
}

/// The number rule of StrToInt, read a second way.
std::optional<std::int32_t> Erwartet(std::string_view Text) {
  Text.remove_prefix(std::min(Text.find_first_not_of(' '), Text.size()));
  std::string_view Hex;
  bool IstHex = true;
  if (Text.starts_with('$') || Text.starts_with('x') || Text.starts_with('X'))
    Hex = Text.substr(1);
  else if (Text.starts_with("0x") || Text.starts_with("0X"))
    Hex = Text.substr(2);
  else
    IstHex = false;
  if (IstHex) {
    // at most eight significant digits: leading zeros do not count
    const std::string_view Signifikant = Hex.substr(std::min(Hex.find_first_not_of('0'), Hex.size()));
    if (Hex.empty() || Signifikant.size() > 8 || Signifikant.starts_with('+') || Signifikant.starts_with('-'))
      return std::nullopt;
    const auto Wert = Signifikant.empty() ? std::optional<std::uint64_t>{0} : Ziffern(Signifikant, 16);
    if (!Wert) return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*Wert));
  }
  const bool Negativ = Text.starts_with('-');
  if (Negativ || Text.starts_with('+')) Text.remove_prefix(1);
  if (Text.starts_with('+') || Text.starts_with('-')) return std::nullopt;
  const auto Betrag = Ziffern(Text, 10);
  if (!Betrag || *Betrag > (Negativ ? 2147483648ULL : 2147483647ULL)) return std::nullopt;
  return static_cast<std::int32_t>(Negativ ? -static_cast<std::int64_t>(*Betrag) : static_cast<std::int64_t>(*Betrag));
}

/// The message names the text as UTF-8, a NUL as U+2400.
std::string KonvertierungsText(std::string_view Wert) {
  std::string Text = AlsUtf8(Wert);
  for (auto Nul = Text.find('\0'); Nul != std::string::npos; Nul = Text.find('\0', Nul))
    Text.replace(Nul, 1, "\u2400");
  return "'" + Text + "' is not a valid integer value";
}

/// StrToInt agrees with the second reading, and fails with the whole text.
std::optional<std::int32_t> PruefeStrToInt(std::string_view Text) {
  const auto Soll = Erwartet(Text);
  try {
    const std::int32_t Wert = StrToInt(Text);
    PRUEFE(Soll && *Soll == Wert);
    return Wert;
  } catch (const Fehler& F) {
    PRUEFE(!Soll);
    PRUEFE(F.Art() == Fehlerart::Konvertierung);
    PRUEFE(std::string(F.what()) == KonvertierungsText(Text));
    fuzz::PruefeFehler(F);
    return std::nullopt;
  }
}

/// A weight text of ten characters goes on with Zeichen: a decimal digit,
/// or, after "$", "x" or "0x" (blanks before them), a hex digit.
bool GehtWeiter(std::string_view Gewicht, char Zeichen) {
  if (std::isdigit(static_cast<unsigned char>(Zeichen))) return true;
  Gewicht.remove_prefix(std::min(Gewicht.find_first_not_of(' '), Gewicht.size()));
  const char c = Gewicht.empty() ? '\0' : Gewicht[0];
  const bool Hex = c == '$' || c == 'x' || c == 'X' || (c == '0' && Gewicht.size() > 1 && (Gewicht[1] | 0x20) == 'x');
  return Hex && std::isxdigit(static_cast<unsigned char>(Zeichen));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const std::string_view Zeile(reinterpret_cast<const char*>(Daten), Groesse);

  (void)PruefeStrToInt(Zeile);

  const std::string_view Gewicht = Zeile.size() > 3 ? Zeile.substr(3, 10) : std::string_view{};
  const bool ZuLang = Zeile.size() > 13 && GehtWeiter(Gewicht, Zeile[13]);
  const auto Soll = Erwartet(Gewicht);
  try {
    const TKante K = KanteLesen(Zeile);
    PRUEFE(!ZuLang);
    PRUEFE(Soll && K.Gewicht == *Soll);
    PRUEFE(K.Von == Zeile[0] && K.Nach == Zeile[1]);
    // The written form reads back unchanged, or, for a weight of eleven
    // characters, is refused: never cut.
    const std::string Geschrieben = KanteSchreiben(K);
    PRUEFE(fuzz::GewichtZurueck(K.Gewicht) == (Geschrieben.size() <= 13));
    try {
      PRUEFE(KanteLesen(Geschrieben) == K);
      PRUEFE(fuzz::GewichtZurueck(K.Gewicht));
    } catch (const Fehler& F) {
      PRUEFE(!fuzz::GewichtZurueck(K.Gewicht));
      PRUEFE(fuzz::IstGewichtZuLang(F));
    }
  } catch (const Fehler& F) {
    fuzz::PruefeFehler(F);
    if (ZuLang) {
      PRUEFE(fuzz::IstGewichtZuLang(F));
    } else {
      PRUEFE(!Soll);
      PRUEFE(F.Art() == Fehlerart::Konvertierung);
      PRUEFE(std::string(F.what()) == KonvertierungsText(Gewicht));
    }
  }

  // IntToStr and StrToInt are inverse on every 32-bit value.
  if (Groesse >= 4) {
    std::int32_t Wert = 0;
    std::memcpy(&Wert, Daten, sizeof Wert);
    const std::string Text = IntToStr(Wert);
    PRUEFE(PruefeStrToInt(Text) == Wert);
    PRUEFE(Text == std::to_string(static_cast<long long>(Wert)));
  }
  return 0;
}
