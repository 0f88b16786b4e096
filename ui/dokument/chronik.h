// The history of the two lists for undo and redo: each step is the whole
// graph as both lists held it, so that one edit of both lists (a node
// removed with its edges) is undone in one step.
#pragma once

#include <QList>

#include "ui/editor/bearbeitung.h"

namespace graphen {

class TChronik {
 public:
  /// A history whose only step is Anfang.
  explicit TChronik(TListen Anfang);

  /// The lists as the step now current holds them.
  [[nodiscard]] const TListen& Stand() const { return Schritte_[Jetzt_]; }

  /// Records Neu as a new step after the current one, unless it equals the
  /// current one; the steps that could be redone are dropped. The oldest
  /// steps go when the history grows beyond its limits.
  void Festhalten(const TListen& Neu);

  /// Neu takes the place of the current step (the rest of one edit, such
  /// as the weight typed into an edge just drawn); the steps that could be
  /// redone are dropped. At the first step it records Neu as Festhalten does.
  void Nachtragen(const TListen& Neu);

  [[nodiscard]] bool KannZurueck() const { return Jetzt_ > 0; }
  [[nodiscard]] bool KannVor() const { return Jetzt_ + 1 < Schritte_.size(); }
  /// Steps back (or forward) and gives the lists of that step; at the first
  /// (or last) step, stays there.
  const TListen& Zurueck();
  const TListen& Vor();

  /// The number of steps kept, the current one included.
  [[nodiscard]] qsizetype Anzahl() const { return Schritte_.size(); }

  /// Keeps at most this many steps ...
  static constexpr qsizetype MaxSchritte = 500;
  /// ... and drops old steps while all of them hold more characters than
  /// this (a pasted megabyte counts).
  static constexpr qsizetype MaxZeichen = 32 * 1024 * 1024;

 private:
  QList<TListen> Schritte_;
  qsizetype Jetzt_ = 0;
};

}  // namespace graphen
