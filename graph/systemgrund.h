// The operating system's reason for a failure in words: German from the C
// library's own message catalogue where it is installed, English otherwise.
// Neither the locale nor LANG, LC_* or LANGUAGE of the process play a part,
// so the text is the same wherever the program runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace graphen {

/// The translation of Original in a GNU message catalogue (the bytes of a
/// .mo file) whose texts are UTF-8; nothing when the catalogue lacks the
/// text, declares another character set, or is damaged.
[[nodiscard]] std::optional<std::string> AusKatalog(std::string_view Katalog, std::string_view Original);

/// The reason for the errno value Code as Katalog translates the C
/// library's English text ("No space left on device"); that English text
/// when Katalog is empty or lacks it.
[[nodiscard]] std::string SystemgrundAus(int Code, std::string_view Katalog);

/// SystemgrundAus with the C library's German catalogue
/// (<its folder>/de/LC_MESSAGES/libc.mo), read once on first use.
[[nodiscard]] std::string Systemgrund(int Code);

}  // namespace graphen
