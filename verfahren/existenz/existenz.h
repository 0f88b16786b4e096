// "Prüfe Existenz": whether the graph has an Euler circuit, decided by
// counting edge ends and joining the edges into pieces.
#pragma once

#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "graph/pruefung.h"

namespace graphen {

/// The ends and pieces of the graph's edges, per character.
[[nodiscard]] TEulerBefund EulerBefund(const TGraph& G);

/// True when the findings allow an Euler circuit: every character has an
/// even number of edge ends and the edges form at most one piece.
[[nodiscard]] bool Existiert(const TEulerBefund& B);

/// The command's result: the answer, with the findings it rests on for the
/// drawing.
[[nodiscard]] Ergebnis ExistenzErgebnis(const TGraph& G, const TEulerBefund& B);

/// The ends and pieces counted a second way, by a walk over the characters
/// from each edge not yet reached, for the checks: the pieces numbered by
/// the first edge that lies in them.
[[nodiscard]] TEulerBefund BefundNachgezaehlt(const TGraph& G);

/// The command's check: the findings are those counted a second way, and
/// the answer is yes exactly when they allow an Euler circuit.
void PruefeExistenz(const TGraph& G, const Ergebnis& E, TPruefung& P);

}  // namespace graphen
