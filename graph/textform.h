// The text forms of numbers, node lines and edge lines, shared by the
// window's lists and the graph file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph.h"

namespace graphen {

/// Parses a whole text as a 32-bit integer: an optional sign and decimal
/// digits in range, or, unsigned, "$", "x" or "0x" and at most eight
/// significant hex digits taken as the bit pattern. Nothing else; no blanks.
[[nodiscard]] std::optional<std::int32_t> ZahlLesen(std::string_view Text);

/// StrToInt: ZahlLesen after leading blanks (code 32 only); throws
/// Fehler::Konvertierung with the whole text when it does not convert.
[[nodiscard]] std::int32_t StrToInt(std::string_view Text);

/// IntToStr: signed decimal, a minus sign before negative numbers.
[[nodiscard]] std::string IntToStr(std::int32_t Wert);

/// The characters of a weight text that an edge line holds (4..13).
inline constexpr std::size_t GewichtZeichen = 10;
/// The characters of an edge line that the reader looks at: the ends, the
/// comma, the weight, and the character after it (1..14).
inline constexpr std::size_t KantenZeileGelesen = 3 + GewichtZeichen + 1;

/// The message for a weight text that goes on past its tenth character.
inline constexpr std::string_view GewichtZuLang = "Das Gewicht hat mehr als 10 Zeichen";

/// Reads an edge line by position: character 1 is Von, 2 is Nach, 3 is
/// skipped, 4..13 are the weight (StrToInt). A 14th character that would
/// go on with the number (a digit, or a hex digit after "$", "x" or "0x")
/// refuses the line with GewichtZuLang instead of cutting the weight; any
/// other text from character 14 on is ignored. A line shorter than two
/// characters has no ends; the caller rejects empty lines before this.
[[nodiscard]] TKante KanteLesen(std::string_view Zeile);

/// True when IntToStr(Gewicht) fits in the ten characters that an edge
/// line's weight is read from: every weight but -1000000000 and below.
[[nodiscard]] bool GewichtPasst(std::int32_t Gewicht);

/// "EF,10": Von, Nach, a comma and the weight in decimal.
[[nodiscard]] std::string KanteSchreiben(const TKante& Kante);

/// A node line: the character alone.
[[nodiscard]] std::string KnotenSchreiben(char Knoten);

/// The parts as a German enumeration: "A", "A und B", "A, B und C".
[[nodiscard]] std::string Aufzaehlung(const std::vector<std::string>& Teile);

}  // namespace graphen
