// A run of steps as its readers see it, whatever algorithm made it: the
// player keeps one (IProtokoll), graphen-cli and the checks follow one as
// it happens (IMitschrift). Each step has its sentence, the line of the
// pseudo-code it runs and the general view of the state after it
// (ansicht.h). An algorithm declares its steps with graph/schritte.h.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "ansicht.h"
#include "graph.h"

namespace graphen {

/// A kind of step a reader may jump to (a round trip found, a new best),
/// declared by the algorithm whose steps they are.
struct TSprungart {
  /// The name of the jump: the player's buttons are "Vorige" and
  /// "Naechste" followed by it ("NaechsteRundreise").
  std::string_view Name;
  /// The buttons' words: "◂ Rundreise" and "Rundreise ▸".
  std::string_view Text;
  /// What the buttons do, in a sentence each.
  std::string_view Zurueck;
  std::string_view Vor;
};

/// A step and the state after it, as a reader sees them.
struct TStelle {
  /// The sentence that says what the step did and why; empty before the
  /// first step.
  std::string Satz;
  /// The line of the pseudo-code the step runs (0-based), -1 before the
  /// first step.
  int Zeile = -1;
  TAnsicht Ansicht;
};

/// A whole run, kept: every step, and the states at intervals from which
/// any step is worked out.
class IProtokoll {
 public:
  virtual ~IProtokoll() = default;
  IProtokoll(const IProtokoll&) = delete;
  IProtokoll& operator=(const IProtokoll&) = delete;
  IProtokoll& operator=(IProtokoll&&) = delete;

  [[nodiscard]] virtual std::size_t Anzahl() const = 0;
  /// Step k and the state after it (0: before the first step; beyond the
  /// last: the last).
  [[nodiscard]] virtual TStelle Stelle(std::size_t k) const = 0;
  /// The sentence of step k, 1..Anzahl.
  [[nodiscard]] virtual std::string Satz(std::size_t k) const = 0;
  /// The line of step k's pseudo-code, 1..Anzahl.
  [[nodiscard]] virtual int Zeile(std::size_t k) const = 0;
  /// The kinds of step one may jump to, as the algorithm declares them.
  [[nodiscard]] virtual std::span<const TSprungart* const> Spruenge() const = 0;
  /// The first step after k, or the last before k, of that kind; 0 if none.
  [[nodiscard]] virtual std::size_t Naechster(std::size_t k, const TSprungart& Art) const = 0;
  [[nodiscard]] virtual std::size_t Voriger(std::size_t k, const TSprungart& Art) const = 0;
  /// The algorithm's pseudo-code in German, one line each.
  [[nodiscard]] virtual std::span<const std::string_view> Pseudocode() const = 0;
  [[nodiscard]] virtual const TGraph& Graph() const = 0;
  /// The bytes the run's steps and states take.
  [[nodiscard]] virtual std::size_t Speicherbedarf() const = 0;

 protected:
  IProtokoll() = default;
  IProtokoll(IProtokoll&&) noexcept = default;
};

/// The step just made, while the run goes on; its state is worked out only
/// when asked for.
class IMitschriftStelle {
 public:
  [[nodiscard]] virtual std::string Satz() const = 0;
  [[nodiscard]] virtual int Zeile() const = 0;
  [[nodiscard]] virtual TAnsicht Ansicht() const = 0;

 protected:
  IMitschriftStelle() = default;
  IMitschriftStelle(const IMitschriftStelle&) = default;
  IMitschriftStelle& operator=(const IMitschriftStelle&) = default;
  ~IMitschriftStelle() = default;
};

/// Follows a run as it happens, step by step, keeping what it likes.
class IMitschrift {
 public:
  virtual ~IMitschrift() = default;
  virtual void Melde(const IMitschriftStelle& Stelle) = 0;

 protected:
  IMitschrift() = default;
  IMitschrift(const IMitschrift&) = default;
  IMitschrift& operator=(const IMitschrift&) = default;
};

/// A command's steps, for readers that do not know its algorithm.
struct TSchrittfolge {
  /// Runs the algorithm on G and keeps every step.
  std::unique_ptr<IProtokoll> (*Aufnehmen)(const TGraph& G);
  /// Runs the algorithm on G and reports each step to M as it happens.
  void (*Verfolgen)(const TGraph& G, IMitschrift& M);
  /// "Stapel" or "Schlange" when the algorithm keeps its nodes in a
  /// container (TAnsicht::Behaelter); graphen-cli shows it after every step.
  std::string_view Behaelter;
  /// The pseudo-code, as the kept run has it.
  std::span<const std::string_view> Pseudocode;
  /// The kinds of step one may jump to, as the kept run has them.
  std::span<const TSprungart* const> Spruenge;
};

/// The jump of the run named Name ("Rundreise"), nullptr if it has none.
[[nodiscard]] inline const TSprungart* SprungNamens(const IProtokoll& P, std::string_view Name) {
  for (const TSprungart* Art : P.Spruenge())
    if (Art->Name == Name) return Art;
  return nullptr;
}

}  // namespace graphen
