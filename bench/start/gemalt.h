// Ends the program once a window has been shown and painted for the first
// time: both start-up programs stop at the same point.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

class BeiErstemBild final : public QObject {
 public:
  explicit BeiErstemBild(QWidget& Fenster) : QObject(&Fenster) { Fenster.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* Ziel, QEvent* Ereignis) override {
    if (Ereignis->type() == QEvent::Paint && !Gemalt_) {
      Gemalt_ = true;
      // Quit after this paint and the flush to the screen have finished.
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(Ziel, Ereignis);
  }

 private:
  bool Gemalt_ = false;
};
