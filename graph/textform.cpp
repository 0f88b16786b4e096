/*
 * Parses and writes numbers and edge lines without keeping any state. KanteLesen cuts an edge line
 * at fixed positions and hands the weight to StrToInt, which drops leading spaces and leaves the
 * decision to ZahlLesen. ZahlLesen reports failure as an empty result, while StrToInt and
 * KanteLesen turn failure into a thrown Fehler. KanteSchreiben goes the other way through
 * IntToStr.
 */
#include "textform.h"

#include <algorithm>

#include "fehler.h"

namespace graphen {

namespace {

[[nodiscard]] int HexWert(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

[[nodiscard]] std::optional<std::int32_t> HexLesen(std::string_view Ziffern) {
  if (Ziffern.empty()) return std::nullopt;
  std::uint32_t Wert = 0;
  int Signifikant = 0;
  for (const char c : Ziffern) {
    const int h = HexWert(c);
    if (h < 0) return std::nullopt;
    // Leading zeros do not count, so "0000000001" is 1; a ninth significant digit would shift bits
    // out of the 32.
    if (Wert != 0 || h != 0) ++Signifikant;
    if (Signifikant > 8) return std::nullopt;
    Wert = (Wert << 4U) | static_cast<std::uint32_t>(h);
  }
  // The bits are kept and the sign follows from the top one: FFFFFFFF becomes -1.
  return static_cast<std::int32_t>(Wert);
}

/// True when Zeichen, standing right after the weight text Gewicht, would
/// go on with its number: a decimal digit, or a hex digit after "$", "x"
/// or "0x".
[[nodiscard]] bool GehtWeiter(std::string_view Gewicht, char Zeichen) {
  if (Zeichen >= '0' && Zeichen <= '9') return true;
  // A text of blanks alone yields npos, which min reduces to the text's length.
  Gewicht.remove_prefix(std::min(Gewicht.find_first_not_of(' '), Gewicht.size()));
  const bool Hex = Gewicht.starts_with('$') || Gewicht.starts_with('x') || Gewicht.starts_with('X') ||
                   Gewicht.starts_with("0x") || Gewicht.starts_with("0X");
  return Hex && HexWert(Zeichen) >= 0;
}

}  // namespace

std::optional<std::int32_t> ZahlLesen(std::string_view Text) {
  if (Text.empty()) return std::nullopt;
  if (Text.front() == '$' || Text.front() == 'x' || Text.front() == 'X')
    return HexLesen(Text.substr(1));
  if (Text.size() >= 2 && Text[0] == '0' && (Text[1] == 'x' || Text[1] == 'X'))
    return HexLesen(Text.substr(2));

  bool Negativ = false;
  if (Text.front() == '+' || Text.front() == '-') {
    Negativ = Text.front() == '-';
    Text.remove_prefix(1);
  }
  if (Text.empty()) return std::nullopt;
  std::int64_t Wert = 0;
  for (const char c : Text) {
    if (c < '0' || c > '9') return std::nullopt;
    Wert = Wert * 10 + (c - '0');
    // 2147483648 must pass here because with a minus sign it is the smallest value. Checking after
    // each digit also keeps the 64-bit sum from overflowing.
    if (Wert > std::int64_t{2147483648}) return std::nullopt;
  }
  if (Negativ) Wert = -Wert;
  // Refuses 2147483648 without a minus sign.
  if (Wert > std::int64_t{2147483647}) return std::nullopt;
  return static_cast<std::int32_t>(Wert);
}

std::int32_t StrToInt(std::string_view Text) {
  std::string_view Rest = Text;
  while (!Rest.empty() && Rest.front() == ' ') Rest.remove_prefix(1);
  if (const auto Wert = ZahlLesen(Rest)) return *Wert;
  throw Fehler::Konvertierung(Text);
}

std::string IntToStr(std::int32_t Wert) { return std::to_string(Wert); }

TKante KanteLesen(std::string_view Zeile) {
  TKante Kante;
  if (Zeile.size() >= 1) Kante.Von = Zeile[0];
  if (Zeile.size() >= 2) Kante.Nach = Zeile[1];
  // A line of three characters or fewer gives an empty weight, which StrToInt refuses.
  const std::string_view Gewicht = Zeile.size() > 3 ? Zeile.substr(3, GewichtZeichen) : std::string_view{};
  // "AB,12345678901" is refused here; otherwise it would be read as 1234567890.
  if (Zeile.size() > 3 + GewichtZeichen && GehtWeiter(Gewicht, Zeile[3 + GewichtZeichen]))
    throw Fehler::Inhalt(std::string(GewichtZuLang));
  Kante.Gewicht = StrToInt(Gewicht);
  return Kante;
}

bool GewichtPasst(std::int32_t Gewicht) { return IntToStr(Gewicht).size() <= GewichtZeichen; }

std::string KanteSchreiben(const TKante& Kante) {
  std::string Zeile{Kante.Von, Kante.Nach, ','};
  Zeile += IntToStr(Kante.Gewicht);
  return Zeile;
}

std::string KnotenSchreiben(char Knoten) { return std::string(1, Knoten); }

std::string Aufzaehlung(const std::vector<std::string>& Teile) {
  std::string Text;
  for (std::size_t i = 0; i < Teile.size(); ++i) {
    if (i > 0) Text += i + 1 == Teile.size() ? " und " : ", ";
    Text += Teile[i];
  }
  return Text;
}

}  // namespace graphen
