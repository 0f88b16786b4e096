#include "ui/textfeld.h"

#include <QMimeData>

namespace graphen {

bool TTextfeld::canInsertFromMimeData(const QMimeData* Quelle) const { return Quelle != nullptr && Quelle->hasText(); }

void TTextfeld::insertFromMimeData(const QMimeData* Quelle) {
  if (!canInsertFromMimeData(Quelle)) return;
  // Only the text goes on, in contents of one format: Qt inserts it as it
  // inserts plain text, whatever else the clipboard offered.
  QMimeData NurText;
  NurText.setText(Quelle->text());
  QPlainTextEdit::insertFromMimeData(&NurText);
}

}  // namespace graphen
