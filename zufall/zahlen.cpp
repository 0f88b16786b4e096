#include "zufall/zahlen.h"

namespace graphen {

std::uint64_t TZufall::Bits() {
  std::uint64_t z = (Zustand_ += 0x9E3779B97F4A7C15U);
  z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
  z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
  return z ^ (z >> 31U);
}

std::uint64_t TZufall::Unter(std::uint64_t Anzahl) {
  // 2^64 mod Anzahl: below it, the remainders 0.. would come once more often.
  const std::uint64_t Zuviel = (0 - Anzahl) % Anzahl;
  std::uint64_t x = Bits();
  while (x < Zuviel) x = Bits();
  return x % Anzahl;
}

std::int64_t TZufall::Zwischen(std::int64_t Von, std::int64_t Bis) {
  const std::uint64_t Breite = static_cast<std::uint64_t>(Bis) - static_cast<std::uint64_t>(Von) + 1;
  // The whole 64-bit range has no width that fits: every draw is one.
  if (Breite == 0) return static_cast<std::int64_t>(Bits());
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(Von) + Unter(Breite));
}

}  // namespace graphen
