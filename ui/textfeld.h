// The window's text fields and what is pasted into them: what is pasted
// or dropped arrives as if it had been typed, as text and nothing else,
// and a clipboard without text (empty, or a picture alone) changes
// nothing. Every multi-line text field of the window is a TTextfeld (the
// two lists are); every line field gets EinfuegenNurMitText.
#pragma once

#include <QPlainTextEdit>

class QLineEdit;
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

/// A paste into Feld (Ctrl+V, Shift+Insert) while the clipboard holds no
/// text does nothing; Qt would replace the field's selection by nothing.
void EinfuegenNurMitText(QLineEdit& Feld);

}  // namespace graphen
