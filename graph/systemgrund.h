// The operating system's reason for a failure in words, in German: our own
// words for the failures a save or a load meets (no space, no permission, a
// read-only file system, a missing file, a folder, ...), the C library's
// German message catalogue for the others where it is installed, English
// only for a rare failure without either. Neither the locale nor LANG, LC_*
// or LANGUAGE of the process play a part, so the text is the same wherever
// the program runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace graphen {

/// The translation of Original in a GNU message catalogue (the bytes of a
/// .mo file) whose texts are UTF-8; nothing when the catalogue lacks the
/// text, declares another character set, or is damaged.
[[nodiscard]] std::optional<std::string> AusKatalog(std::string_view Katalog, std::string_view Original);

/// Our own German words for the errno value Code, for the failures that
/// saving and loading meet; nothing for the others.
[[nodiscard]] std::optional<std::string_view> EigenerGrund(int Code);

/// The reason for the errno value Code: our own words (EigenerGrund), else
/// the C library's English text ("Broken pipe") as Katalog translates it,
/// else that English text.
[[nodiscard]] std::string SystemgrundAus(int Code, std::string_view Katalog);

/// SystemgrundAus with the C library's German catalogue
/// (<its folder>/de/LC_MESSAGES/libc.mo), read once on first use.
[[nodiscard]] std::string Systemgrund(int Code);

}  // namespace graphen
