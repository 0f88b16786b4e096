// The lists hold Unicode text, the graph holds Windows-1252 bytes, the
// core writes its sentences, captions and messages in UTF-8, and the file
// functions take the bytes a path has on the disk. Every conversion between
// the window's QStrings and the core's bytes passes through these functions.
#pragma once

#include <QString>
#include <exception>
#include <string>
#include <string_view>

#include "graph/fehler.h"

namespace graphen {

/// The bytes of line Nummer (1-based) of a list. A character that has no
/// Windows-1252 form is refused, naming the list, the line and the
/// character.
[[nodiscard]] std::string ZeileAlsBytes(const QString& Zeile, Quelle Liste, std::int64_t Nummer);

/// Bytes of the graph (node characters, a grid cell, a list line) as text
/// for the screen.
[[nodiscard]] QString BytesAlsText(std::string_view Bytes);

/// A text the core writes in UTF-8 (a caption, a sentence, a hint).
[[nodiscard]] inline QString Utf8AlsText(std::string_view Utf8) {
  return QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size()));
}

/// The text of a command's result (Ergebnis::Text) and its grid cells,
/// which the core writes in UTF-8.
[[nodiscard]] inline QString ErgebnisAlsText(std::string_view Text) { return Utf8AlsText(Text); }

/// What an error says where A shows it: the error box (with its closing
/// period) or the line under the drawing (the place first, and for a
/// refusal of the system its reason in words).
[[nodiscard]] QString FehlerAlsText(const std::exception& F, Anzeige A);

/// A path as the file functions of the core take it: the bytes the
/// operating system knows the file by.
[[nodiscard]] std::string PfadAlsBytes(const QString& Pfad);

/// A path as a message names the file (MitDatei): as given, in UTF-8.
[[nodiscard]] std::string DateiName(const QString& Pfad);

}  // namespace graphen
