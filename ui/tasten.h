// The keys of the history, the same in the lists and in the drawing.
#pragma once

#include <QKeyEvent>
#include <QKeySequence>

namespace graphen {

[[nodiscard]] inline bool Strg(const QKeyEvent& E) { return (E.modifiers() & Qt::ControlModifier) != 0; }

/// Ctrl+Z, or the platform's key for undo.
[[nodiscard]] inline bool IstRueckgaengig(const QKeyEvent& E) {
  return E.matches(QKeySequence::Undo) || (Strg(E) && !(E.modifiers() & Qt::ShiftModifier) && E.key() == Qt::Key_Z);
}

/// Ctrl+Shift+Z, Ctrl+Y, or the platform's key for redo.
[[nodiscard]] inline bool IstWiederholen(const QKeyEvent& E) {
  return E.matches(QKeySequence::Redo) || (Strg(E) && E.key() == Qt::Key_Y) ||
         (Strg(E) && (E.modifiers() & Qt::ShiftModifier) && E.key() == Qt::Key_Z);
}

}  // namespace graphen
