// What the player shows of one step of a run, as models for the painters:
// the marks in the drawing (a TBild) and the rows of the state beside the
// pseudo-code. Both are read from the step's state alone, never from the
// command that ran, so that a new algorithm's state parts show without a
// word here.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

#include "graph/ergebnis.h"
#include "graph/schritte.h"
#include "ui/zeichnung/bild.h"

namespace graphen {

/// The parts of a state that the player shows as rows, when a run has them.
enum class Zustandsteil {
  Behaelter,   // the stack or the queue
  Aufrufe,     // the recursion
  Markiert,    // the marked nodes
  Weg,         // a round trip search's current path and its length
  Rundreise,   // the round trip kept so far, and how many were found
  Schritte,    // the steps so far: a traversal's discoveries, the Euler walk
  Unbenutzt,   // the Euler walk's unused edges
  Werte,       // a length per node
  Stuecke,     // a piece or tree per node
  Kandidaten,  // the edges weighed in this step
};

/// What holds for a whole run and its steps' states do not say, found once
/// when the run is kept.
struct TLauf {
  /// Where a traversal began afresh, from the command's result.
  std::vector<TNeuanfang> Neuanfaenge;
  /// The edges the matrix does not count, and the lines below the drawing
  /// that say so, when the command works on the matrix.
  std::vector<int> Verdeckt;
  QStringList Hinweise;
  /// True when the run reports new bests: the round trip it keeps is the
  /// shortest so far, not the last found.
  bool Kuerzeste = false;
  /// The state parts the run has at some step, each shown as a row
  /// throughout, and the marks the drawing's legend keeps room for.
  QList<Zustandsteil> Teile;
  QList<Marke> Marken;
};

/// The run's lasting facts: from the command's result on the same graph
/// and from the protocol, whose states it samples for the parts and marks
/// it has (every state of a short run, a few thousand of a long one).
[[nodiscard]] TLauf LaufAus(const TProtokoll& P, const Ergebnis& E);

/// The drawing of step k of P (0: before the first step), whose state is Z:
/// the steps so far (a traversal's discoveries, the Euler walk, a round
/// trip search's path) with their numbers and directions, the marked nodes
/// filled, the current node ringed, the edge the step looks at, the round
/// trip kept so far, the values, pieces and candidates of the state, the
/// new starts reached so far, and the legend of what is shown.
[[nodiscard]] TBild SchrittBild(const TProtokoll& P, const TLauf& L, std::size_t k, const TZustand& Z);

/// One row of the state as the player shows it: a title, node discs in a
/// column or a row, and a text beside them (or alone).
struct TZustandsZeile {
  enum class Form { Spalte, Reihe, Text };
  Zustandsteil Teil = Zustandsteil::Behaelter;
  QString Titel;
  Form Art = Form::Text;
  /// The node characters on the discs, in order.
  QStringList Scheiben;
  /// The piece of each disc (1, 2, ...), 0 for none; empty when no disc
  /// is tinted.
  QList<int> Toene;
  QString Text;
};

/// The rows of the state Z, one for each part the run has (L.Teile), in
/// that order: a stack as a column, top first; a queue as a row, front
/// first; the marked nodes; the path and its length; the round trip kept
/// and its length; the steps so far; the unused edges; the values, pieces
/// and candidates.
[[nodiscard]] QList<TZustandsZeile> ZustandsZeilen(const TProtokoll& P, const TLauf& L, const TZustand& Z);

}  // namespace graphen
