// A frame in the highlight colour around a control while it has the focus,
// for controls whose style shows the focus only by a text cursor.
#pragma once

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace graphen {

class TFokusRahmen final : public QWidget {
 public:
  /// Lies over Steuerelement as a child of it and takes no input.
  explicit TFokusRahmen(QWidget& Steuerelement) : QWidget(&Steuerelement) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(Steuerelement.rect());
    Steuerelement.installEventFilter(this);
    raise();
  }

 protected:
  bool eventFilter(QObject* Objekt, QEvent* Ereignis) override {
    if (Objekt == parent()) {
      if (Ereignis->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
      if (Ereignis->type() == QEvent::FocusIn || Ereignis->type() == QEvent::FocusOut) update();
    }
    return false;
  }

  void paintEvent(QPaintEvent* /*Ereignis*/) override {
    if (!parentWidget()->hasFocus()) return;
    QPainter Maler(this);
    Maler.setPen(QPen(palette().color(QPalette::Highlight), 2));
    Maler.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
};

}  // namespace graphen
