// Practising an algorithm: the learner makes the next move of a run, and a
// judge says whether it is right and, when it is not, why. Every judge
// (IRichter) lives in its algorithm's home and stands at a state of a run;
// graphen-cli ueben, the window's exercise and the worksheets use it
// without knowing which algorithm runs. TUebung keeps one exercise: the
// judge, the tries and what was right at the first try. Every text is
// UTF-8; a move is given as the graph's Windows-1252 characters.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ansicht.h"
#include "graph.h"

namespace graphen {

/// Which moves count as right.
enum class TReihenfolge : std::uint8_t {
  /// The move the algorithm makes; one that the kind of algorithm allows
  /// but this one does not take (a tie broken otherwise) is wrong.
  WieDasVerfahren,
  /// Every move such an algorithm may make; the rest of the run follows
  /// the learner's choice.
  Jede,
};

/// What a move names.
enum class TZugart : std::uint8_t {
  Knoten,           // one character: the next node
  Kante,            // two characters: the next edge
  KanteOderKnoten,  // an edge, or one character where a new tree begins
};

/// A judge's answer to a move.
struct TUrteil {
  bool Richtig = false;
  /// Right: the sentence of the step that makes the move, as the player
  /// shows it. Wrong: the reason, naming the rule that the move breaks.
  std::string Text;

  friend bool operator==(const TUrteil&, const TUrteil&) = default;
};

/// At the end of a round trip: its length and the shortest one's.
struct TRundreiselaengen {
  std::int64_t Eigene = 0;
  std::int64_t Kuerzeste = 0;
  friend bool operator==(const TRundreiselaengen&, const TRundreiselaengen&) = default;
};

/// The judge of one algorithm on one graph, standing at the state that the
/// moves made so far reached.
class IRichter {
 public:
  virtual ~IRichter() = default;
  IRichter(const IRichter&) = delete;
  IRichter& operator=(const IRichter&) = delete;
  IRichter& operator=(IRichter&&) = delete;

  /// The command's text when it finds nothing to practise on ("Nein, es
  /// gibt keinen Eulerkreis!"); empty when there is a run.
  [[nodiscard]] virtual const std::string& KeinLauf() const = 0;
  [[nodiscard]] virtual TZugart Zugart() const = 0;
  /// What a move looks like here, to follow "ist kein Zug: ": "ein Zug
  /// ist hier ein Knoten, geschrieben als sein Zeichen".
  [[nodiscard]] virtual std::string Zugform() const = 0;
  /// The moves of a whole run, and those made so far.
  [[nodiscard]] virtual int Schritte() const = 0;
  [[nodiscard]] virtual int Gemacht() const = 0;
  [[nodiscard]] bool Fertig() const { return Gemacht() >= Schritte(); }
  /// The moves that are right now, each as its characters; empty at the end.
  [[nodiscard]] virtual std::vector<std::string> Richtige() const = 0;
  /// Judges a move from the state reached; changes nothing.
  [[nodiscard]] virtual TUrteil Beurteile(std::string_view Zug) const = 0;
  /// Judges a move and makes it when it is right; a wrong one changes nothing.
  virtual TUrteil Ziehe(std::string_view Zug) = 0;
  /// Takes back the last move made; false when none was made.
  virtual bool Zuruecknehmen() = 0;
  /// The rule that decides the next move, without naming the move.
  [[nodiscard]] virtual std::string Tipp() const = 0;
  /// The state reached, as the player shows a step.
  [[nodiscard]] virtual TAnsicht Ansicht() const = 0;
  /// At the end of a round trip whose length counts: its length and the
  /// shortest's; nothing otherwise.
  [[nodiscard]] virtual std::optional<TRundreiselaengen> Laengen() const = 0;

 protected:
  IRichter() = default;
  IRichter(IRichter&&) noexcept = default;
};

/// How a catalogue row makes its judge: on G, with the moves of order R.
/// Throws a Fehler when moves by character would not name one node each
/// (two nodes of one character).
using TRichterBau = std::unique_ptr<IRichter> (*)(const TGraph& G, TReihenfolge R);

/// The first wrong move of a whole answer.
struct TErsterFehler {
  /// Its place in the answer (0-based).
  std::size_t Zug = 0;
  std::string Grund;
};

/// Judges the moves (as typed, UTF-8) one after the other from the state R
/// stands at, making each right one; the first wrong one ends it. Nothing
/// when all are right (the answer may stop before the run's end).
[[nodiscard]] std::optional<TErsterFehler> ErsterFehler(IRichter& R, std::span<const std::string> Zuege);

/// A move as typed (UTF-8, blanks around it ignored): its Windows-1252
/// characters, or why it cannot be a move of R (the text after "falsch: ").
struct TGelesenerZug {
  std::string Zeichen;
  std::string Grund;
};
[[nodiscard]] TGelesenerZug ZugLesen(const IRichter& R, std::string_view Zeile);

/// True for a blank (space, tab): around a move it does not count, and a
/// move cannot be written with one.
[[nodiscard]] constexpr bool IstBlank(char c) { return c == ' ' || c == '\t'; }
/// True for a line that holds only blanks: no move.
[[nodiscard]] bool IstLeer(std::string_view Zeile);

/// "7 von 9 Schritten beim ersten Versuch richtig" ("1 von 1 Schritt ...").
[[nodiscard]] std::string Bilanz(int Richtig, int Schritte);
/// "noch 3 Schritte", "noch 1 Schritt".
[[nodiscard]] std::string NochOffen(int Schritte);
/// graphen-cli's line after a round trip: "Länge 41, die kürzeste Rundreise ist 37 lang".
[[nodiscard]] std::string Laengenvergleich(const TRundreiselaengen& L);

/// A move that was not right at its step's first try, or that the
/// solution made.
struct TFehlversuch {
  /// The step (1-based) it was meant for.
  int Schritt = 0;
  /// The move as typed (UTF-8), or as the solution made it.
  std::string Zug;
  /// Why it was wrong; empty for a move the solution made.
  std::string Grund;
  friend bool operator==(const TFehlversuch&, const TFehlversuch&) = default;
};

/// One exercise: its judge, each step's first try, the mistakes, and the
/// moves taken back that can be made again.
class TUebung {
 public:
  explicit TUebung(std::unique_ptr<IRichter> Richter);

  [[nodiscard]] const IRichter& Richter() const { return *Richter_; }
  /// True when the command found nothing to practise on, or every move is made.
  [[nodiscard]] bool Fertig() const { return !Richter_->KeinLauf().empty() || Richter_->Fertig(); }

  /// A line as the learner typed it (UTF-8): judged from the state reached
  /// and made when it is right. Every line counts as a try of its step;
  /// a right move clears what could be made again. Abgeschnitten: Zeile
  /// is only the start of a line too long for any move.
  TUrteil Versuch(std::string_view Zeile, bool Abgeschnitten = false);
  /// Makes the next move for the learner, as the order wants it; its step
  /// counts as not solved. Nothing at the end.
  std::optional<TUrteil> Loesung();
  /// Takes back the last move, or makes again the last one taken back;
  /// false when there is none. The tries keep their count.
  bool Rueckgaengig();
  bool Wiederholen();

  /// S, and R: the steps whose first try was right.
  [[nodiscard]] int Schritte() const { return Richter_->Schritte(); }
  [[nodiscard]] int BeimErstenRichtig() const;
  /// The steps tried so far (the tries of a step taken back stay).
  [[nodiscard]] int Versuchte() const;
  [[nodiscard]] const std::vector<TFehlversuch>& Fehler() const { return Fehler_; }
  /// The summary at the end: "7 von 9 Schritten beim ersten Versuch
  /// richtig", and for a round trip whose length counts "Deine Rundreise
  /// ist 41 lang, die kürzeste 37."
  [[nodiscard]] std::vector<std::string> Zusammenfassung() const;

 private:
  /// The first try of step Schritt (0-based) was right or not; later tries
  /// change nothing.
  void Erster(int Schritt, bool Richtig);

  std::unique_ptr<IRichter> Richter_;
  /// Per step (0-based): not tried, or whether the first try was right.
  std::vector<std::optional<bool>> Erste_;
  std::vector<TFehlversuch> Fehler_;
  /// The moves made (their characters), and those taken back, the last
  /// one last.
  std::vector<std::string> Gemacht_;
  std::vector<std::string> Zurueckgenommen_;
};

}  // namespace graphen
