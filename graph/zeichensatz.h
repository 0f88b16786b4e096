// Windows-1252, the 8-bit character set of the graph's node characters,
// and its mapping to and from Unicode.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace graphen {

/// The Unicode code point of a byte. The five bytes that Windows-1252
/// leaves undefined map to the control characters of the same number.
[[nodiscard]] char32_t ZuUnicode(char Byte);

/// The byte of a code point, or nothing when Windows-1252 has none.
[[nodiscard]] std::optional<char> AusUnicode(char32_t Zeichen);

/// The code point of the UTF-8 character at Stelle, which moves past it;
/// nothing for a byte that starts no well-formed character (a longer form
/// than needed, a surrogate, beyond U+10FFFF, cut short), Stelle then
/// unmoved.
[[nodiscard]] std::optional<char32_t> Utf8Zeichen(std::string_view Text, std::size_t& Stelle);

/// The bytes as UTF-8 text.
[[nodiscard]] std::string AlsUtf8(std::string_view Bytes);

/// UTF-8 text with its control characters (codes 0 to 31 and 127) as their
/// symbols (U+2400 and on), so that it stays one line and shows each of them.
[[nodiscard]] std::string SteuerzeichenAlsSymbole(std::string_view Utf8);

/// A node or edge character as a text names it, in UTF-8.
[[nodiscard]] std::string Zeichen(char c);
/// The same appended to Text.
inline void ZeichenAnhaengen(std::string& Text, char c) {
  if (static_cast<unsigned char>(c) < 0x80)
    Text += c;
  else
    Text += AlsUtf8(std::string_view(&c, 1));
}

}  // namespace graphen
