// The lists hold Unicode text, the graph holds Windows-1252 bytes. Every
// conversion between the two passes through these two functions.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "graph/fehler.h"

namespace graphen {

/// The bytes of line Nummer (1-based) of a list. A character that has no
/// Windows-1252 form is refused, naming the list, the line and the
/// character.
[[nodiscard]] std::string ZeileAlsBytes(const QString& Zeile, Quelle Liste, std::int64_t Nummer);

/// Bytes of the graph (node characters, a command's message, a grid cell)
/// as text for the screen.
[[nodiscard]] QString BytesAlsText(std::string_view Bytes);

/// A text the core writes in UTF-8 (a caption, a sentence, a hint).
[[nodiscard]] inline QString Utf8AlsText(std::string_view Utf8) {
  return QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size()));
}

}  // namespace graphen
