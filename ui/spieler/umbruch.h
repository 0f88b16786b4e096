// A label whose text wraps and that is never lower than the lines its text
// takes at the width it has: a layout gives it the room for all of them,
// and a window at its least size grows instead of cutting them off.
#pragma once

#include <QLabel>
#include <QResizeEvent>
#include <algorithm>

namespace graphen {

class TUmbruch : public QLabel {
 public:
  explicit TUmbruch(QWidget* Parent = nullptr) : QLabel(Parent) { setWordWrap(true); }
  TUmbruch(const QString& Text, QWidget* Parent) : TUmbruch(Parent) { setText(Text); }

  /// At least MindestZeilen lines high, however short the text.
  void setMindestZeilen(int Zeilen) {
    MindestZeilen_ = Zeilen;
    updateGeometry();
  }

  [[nodiscard]] QSize minimumSizeHint() const override {
    QSize Groesse = QLabel::minimumSizeHint();
    const int Rahmen = 2 * (frameWidth() + margin());
    int Hoehe = MindestZeilen_ * fontMetrics().lineSpacing() + Rahmen;
    // Once a layout has placed it: before, its width is a default.
    if (testAttribute(Qt::WA_Resized)) Hoehe = std::max(Hoehe, heightForWidth(width()));
    Groesse.setHeight(std::max(Groesse.height(), Hoehe));
    return Groesse;
  }

 protected:
  void resizeEvent(QResizeEvent* Ereignis) override {
    QLabel::resizeEvent(Ereignis);
    if (Ereignis->oldSize().width() != Ereignis->size().width()) updateGeometry();
  }

 private:
  int MindestZeilen_ = 0;
};

}  // namespace graphen
