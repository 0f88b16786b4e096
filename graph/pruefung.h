// Checks of what must hold of a result on any graph, written once in the
// home of each algorithm and run by the fuzz targets and the tests. A
// check reports each violated condition to a TPruefung and goes on where
// that is safe; the fuzz targets end at the first, the tests collect them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace graphen {

class TPruefung {
 public:
  /// One violated condition: its text and where it is written.
  struct TVerstoss {
    std::string Was;
    std::string Datei;
    int Zeile = 0;
  };
  using Melder = std::function<void(const TVerstoss&)>;

  /// Collects the violations.
  TPruefung() = default;
  /// Hands each violation to Melde as well (which may end the program).
  explicit TPruefung(Melder Melde) : Melde_(std::move(Melde)) {}

  /// Checks a condition; false when it is violated.
  bool Gilt(bool Bedingung, const char* Was, const char* Datei, int Zeile) {
    if (Bedingung) return true;
    Verstoesse_.push_back({Was, Datei, Zeile});
    if (Melde_) Melde_(Verstoesse_.back());
    return false;
  }

  [[nodiscard]] const std::vector<TVerstoss>& Verstoesse() const { return Verstoesse_; }
  [[nodiscard]] bool Bestanden() const { return Verstoesse_.empty(); }

 private:
  Melder Melde_;
  std::vector<TVerstoss> Verstoesse_;
};

/// Checks Bedingung and names it when it is violated; gives false then, so
/// that a check can stop where going on would read outside the result.
#define GRAPHEN_PRUEFE(Pruefung, Bedingung) \
  (Pruefung).Gilt(static_cast<bool>(Bedingung), #Bedingung, __FILE__, __LINE__)

/// True for well-formed UTF-8 (shortest forms, no surrogates, at most U+10FFFF).
[[nodiscard]] bool IstUtf8(std::string_view Text);

}  // namespace graphen
