// What the player shows of one step of a run, as models for the painters:
// the marks in the drawing (a TBild) and the rows of the state beside the
// pseudo-code. Both are mapped from the step's general view (graph/
// ansicht.h) alone, never from the algorithm that ran, so that a new
// algorithm shows without a word here.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "graph/ansicht.h"
#include "graph/ergebnis.h"
#include "graph/protokoll.h"
#include "ui/zeichnung/bild.h"

namespace graphen {

/// What holds for a whole run and its steps' views do not say, found once
/// when the run is kept.
struct TSpur {
  /// The edges the matrix does not count, and the lines below the drawing
  /// that say so, when the command works on the matrix.
  std::vector<int> Verdeckt;
  QStringList Hinweise;
  /// The rows the run has at some step (their places among the view's
  /// rows), each shown throughout.
  QList<int> Zeilen;
  /// The legend's words for the marks the algorithm names, as its views
  /// name them.
  TMarkennamen Namen;
};

/// The run's lasting facts: from the command's result on the same graph
/// and from the run, whose views it samples for the rows it has
/// (every step of a short run, a few thousand of a long one).
[[nodiscard]] TSpur SpurAus(const IProtokoll& P, const Ergebnis& E);
/// The same from the views of a run on G that someone else took (an
/// exercise's own run).
[[nodiscard]] TSpur SpurAus(const TGraph& G, const Ergebnis& E, const std::vector<TAnsicht>& Ansichten);

/// The drawing of a step of P whose view is A: the steps so far with their
/// numbers and directions, the marked nodes filled, the current node
/// ringed, the edge the step looks at, the round trip kept, the values,
/// classes and candidates, the new starts, and the legend of what is shown.
[[nodiscard]] TBild SchrittBild(const IProtokoll& P, const TSpur& S, const TAnsicht& A);
/// The same for a state on G that is no step of a kept run (an exercise's).
[[nodiscard]] TBild SchrittBild(const TGraph& G, const TSpur& S, const TAnsicht& A);

/// One row of the state as the player shows it: a title, node discs in a
/// column or a row, and a text beside them (or alone); or a table.
struct TZustandsZeile {
  enum class Form { Spalte, Reihe, Text, Tafel };
  QString Titel;
  Form Art = Form::Text;
  /// The node characters on the discs, in order.
  QStringList Scheiben;
  /// The class of each disc (1, 2, ...), 0 for none; empty when no disc
  /// is tinted.
  QList<int> Toene;
  /// The class of each disc filled from the palette of classes, with its
  /// number (0 for none); empty when no disc has one.
  QList<int> Farben;
  QString Text;
  /// A table: its rows, the first the heads of the columns, each row's
  /// first cell the head of the row; and its lit cells (x the column, y
  /// the row, counted in Tafel).
  QList<QStringList> Tafel;
  QList<QPoint> Hell;
};

/// The rows of view A that the run has (S.Zeilen), in the view's order, and
/// its table last when it has one.
[[nodiscard]] QList<TZustandsZeile> ZustandsZeilen(const TSpur& S, const TAnsicht& A);

}  // namespace graphen
