#include "ui/textfeld.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

namespace graphen {

namespace {

[[nodiscard]] bool AblageHatText() {
  const QMimeData* Inhalt = QGuiApplication::clipboard()->mimeData();
  return Inhalt != nullptr && Inhalt->hasText() && !Inhalt->text().isEmpty();
}

/// Swallows the paste keys of the field it watches while the clipboard
/// holds no text.
class TEinfuegeWache final : public QObject {
 public:
  explicit TEinfuegeWache(QObject& Feld) : QObject(&Feld) { Feld.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* /*Objekt*/, QEvent* Ereignis) override {
    if (Ereignis->type() != QEvent::KeyPress && Ereignis->type() != QEvent::ShortcutOverride) return false;
    if (!static_cast<QKeyEvent*>(Ereignis)->matches(QKeySequence::Paste) || AblageHatText()) return false;
    Ereignis->accept();
    return true;
  }
};

}  // namespace

void EinfuegenNurMitText(QLineEdit& Feld) { new TEinfuegeWache(Feld); }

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
