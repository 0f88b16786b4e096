// What graphen-cli's commands with options share: reading "--name WERT" and
// "--name=WERT", whole numbers as values, the options of a random graph,
// and the wrong call that ends a command with its reason and exit code 2.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zufall/zufallsgraph.h"

namespace graphen::cli {

/// A wrong call, or options that nothing fits: the reason, exit code 2;
/// with MitAufruf the usage follows the reason.
struct Abbruch {
  std::string Grund;
  bool MitAufruf = true;
};

/// The options a command knows: those that take a value and those that
/// stand alone.
struct TOptionen {
  std::span<const std::string_view> MitWert;
  std::span<const std::string_view> OhneWert;
};

/// Reads Argumente: a word that begins with "--" is an option of Optionen
/// ("--name WERT", "--name=WERT" or, without a value, "--name"), each
/// handed to Lesen with its value (empty for one without); every other
/// word is one of the command's own words, returned in order. Throws
/// Abbruch for an unknown option, one given twice, a value missing or one
/// given to an option without.
std::vector<std::string_view> OptionenLesen(std::span<const std::string_view> Argumente, const TOptionen& Optionen,
                                            const std::function<void(std::string_view, std::string_view)>& Lesen);

/// A whole number in decimal as an option's value (Abbruch if it is none).
[[nodiscard]] std::int64_t GanzeZahl(std::string_view Option, std::string_view Text);
/// The same within 32 bits.
[[nodiscard]] std::int32_t Zahl32(std::string_view Option, std::string_view Text);

/// The kinds' words, "beliebig, zusammenhaengend, ... oder wald".
[[nodiscard]] std::string ArtWoerter();

/// The options of a random graph that take a value: --knoten, --kanten,
/// --gewichte, --art and --startwert.
inline constexpr std::string_view ZufallsOptionen[] = {"--knoten", "--kanten", "--gewichte", "--art", "--startwert"};

/// Reads one of ZufallsOptionen into Wahl or Startwert; false for any other
/// option. Throws Abbruch for a value that does not fit the option.
bool ZufallsOption(std::string_view Option, std::string_view Wert, TZufallsWahl& Wahl,
                   std::optional<std::int64_t>& Startwert);

/// Words joined as an enumeration: "a, b oder c".
[[nodiscard]] std::string OderListe(const std::vector<std::string>& Woerter);

}  // namespace graphen::cli
