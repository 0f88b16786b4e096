// Random numbers of our own: SplitMix64 from a start value, and their
// mapping to ranges and orders. The standard library's distributions and
// std::shuffle give different results with different standard libraries;
// these give the same numbers with every compiler on every machine, so a
// start value always makes the same graph.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace graphen {

class TZufall {
 public:
  explicit TZufall(std::uint64_t Startwert) : Zustand_(Startwert) {}

  /// The next 64 random bits: SplitMix64 (Steele, Lea, Flood 2014).
  [[nodiscard]] std::uint64_t Bits();
  /// One of 0..Anzahl-1, each equally likely (Anzahl at least 1): draws
  /// that would favour the small numbers are drawn again.
  [[nodiscard]] std::uint64_t Unter(std::uint64_t Anzahl);
  /// One of Von..Bis, both included, each equally likely (Von <= Bis).
  [[nodiscard]] std::int64_t Zwischen(std::int64_t Von, std::int64_t Bis);
  /// True once in Mal draws.
  [[nodiscard]] bool EinmalIn(std::uint64_t Mal) { return Unter(Mal) == 0; }

  /// Puts the values into a random order, each order equally likely
  /// (Fisher and Yates).
  template <class T, std::size_t Laenge>
  void Mischen(std::span<T, Laenge> Werte) {
    for (std::size_t i = Werte.size(); i > 1; --i) std::swap(Werte[i - 1], Werte[Unter(i)]);
  }

 private:
  std::uint64_t Zustand_;
};

}  // namespace graphen
