// A text field of the window for plain text: what is pasted or dropped
// into it arrives as if it had been typed, as text and nothing else. Every
// multi-line text field of the window is one (the two lists are).
#pragma once

#include <QPlainTextEdit>

class QMimeData;

namespace graphen {

class TTextfeld : public QPlainTextEdit {
 public:
  explicit TTextfeld(QWidget* Eltern = nullptr) : QPlainTextEdit(Eltern) {}

 protected:
  /// True only for contents that carry text.
  [[nodiscard]] bool canInsertFromMimeData(const QMimeData* Quelle) const override;
  /// Inserts the text of Quelle, as typed; contents without text (an
  /// empty clipboard, a picture alone) insert nothing. Qt 6.4's own
  /// insertion reads the first of the contents' formats without asking
  /// whether there is one, and an empty X clipboard has none: it would
  /// crash the window.
  void insertFromMimeData(const QMimeData* Quelle) override;
};

}  // namespace graphen
