/*
 * Converts between Windows-1252 bytes, Unicode code points and UTF-8. ZuUnicode and AusUnicode
 * share the table Mitte for the bytes 0x80 to 0x9F; outside that range byte and code point have
 * the same number. An undefined byte stands for the code point of its own number, so each byte
 * survives the way there and back. AlsUtf8 builds on ZuUnicode, while Utf8Zeichen reads UTF-8 one
 * character at a time.
 */
#include "zeichensatz.h"

#include <array>

namespace graphen {

namespace {

// 0x80..0x9F; 0 marks the undefined bytes 81, 8D, 8F, 90 and 9D.
constexpr std::array<char32_t, 32> Mitte = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

char32_t ZuUnicode(char Byte) {
  // Where char is signed, bytes from 0x80 on would otherwise be negative and miss the table.
  const auto b = static_cast<unsigned char>(Byte);
  if (b >= 0x80 && b <= 0x9F) {
    const char32_t z = Mitte[b - 0x80U];
    return z != 0 ? z : b;
  }
  return b;
}

std::optional<char> AusUnicode(char32_t Zeichen) {
  if (Zeichen < 0x80 || (Zeichen >= 0xA0 && Zeichen <= 0xFF)) return static_cast<char>(Zeichen);
  for (unsigned b = 0; b < Mitte.size(); ++b) {
    // U+0081 gives byte 0x81, but U+0080 gives nothing, because byte 0x80 is taken by U+20AC.
    const char32_t z = Mitte[b] != 0 ? Mitte[b] : 0x80 + b;
    if (z == Zeichen) return static_cast<char>(0x80 + b);
  }
  return std::nullopt;
}

// Stelle must lie inside Text. It moves past the character on success and stays put on failure.
std::optional<char32_t> Utf8Zeichen(std::string_view Text, std::size_t& Stelle) {
  const auto b = static_cast<unsigned char>(Text[Stelle]);
  if (b < 0x80) {
    ++Stelle;
    return static_cast<char32_t>(b);
  }
  std::size_t Folge = 0;
  char32_t z = 0;
  // C0 and C1 are left out, as they could only begin overlong forms.
  if (b >= 0xC2 && b <= 0xDF) {
    Folge = 1;
    z = b & 0x1FU;
  } else if (b >= 0xE0 && b <= 0xEF) {
    Folge = 2;
    z = b & 0x0FU;
  } else if (b >= 0xF0 && b <= 0xF4) {
    Folge = 3;
    z = b & 0x07U;
  } else {
    return std::nullopt;
  }
  if (Stelle + Folge >= Text.size()) return std::nullopt;
  for (std::size_t f = 1; f <= Folge; ++f) {
    const auto c = static_cast<unsigned char>(Text[Stelle + f]);
    if ((c & 0xC0U) != 0x80U) return std::nullopt;
    z = (z << 6U) | (c & 0x3FU);
  }
  // Refuses overlong forms such as E0 80 80, surrogates, and values beyond Unicode's end.
  if ((Folge == 2 && z < 0x800) || (Folge == 3 && z < 0x10000) || (z >= 0xD800 && z <= 0xDFFF) || z > 0x10FFFF)
    return std::nullopt;
  Stelle += Folge + 1;
  return z;
}

std::string AlsUtf8(std::string_view Bytes) {
  std::string Text;
  Text.reserve(Bytes.size());
  for (const char Byte : Bytes) {
    const char32_t z = ZuUnicode(Byte);
    if (z < 0x80) {
      Text.push_back(static_cast<char>(z));
    } else if (z < 0x800) {
      Text.push_back(static_cast<char>(0xC0 | (z >> 6)));
      Text.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    } else {
      // Three bytes suffice, since the table's largest value is 0x2122; 0x20AC becomes E2 82 AC.
      Text.push_back(static_cast<char>(0xE0 | (z >> 12)));
      Text.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
      Text.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    }
  }
  return Text;
}

std::string SteuerzeichenAlsSymbole(std::string_view Utf8) {
  std::string Text;
  for (const char c : Utf8) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20) {
      // Completes to U+2400 plus b, so a tab becomes U+2409. Bytes of longer UTF-8 characters are
      // 0x80 or more and pass unchanged.
      Text += "\xE2\x90";
      Text += static_cast<char>(0x80 + b);
    } else if (b == 0x7F) {
      Text += "\u2421";
    } else {
      Text += c;
    }
  }
  return Text;
}

std::string Zeichen(char c) {
  std::string Text;
  ZeichenAnhaengen(Text, c);
  return Text;
}

}  // namespace graphen
