// A panel as a dock below the window's other contents (the player, the
// exercise): while it is docked and shown, the window is taller by its
// height, so that the lists, the grid and the drawing keep their room.
// Several such panels add up.
#pragma once

#include <QDockWidget>
#include <QSize>

class QMainWindow;

namespace graphen {

class TLeiste : public QDockWidget {
  Q_OBJECT

 public:
  /// A dock in Fenster's bottom area, hidden, captioned Titel, named Name.
  TLeiste(const QString& Titel, const QString& Name, QMainWindow& Fenster);

 signals:
  /// The dock was shown or hidden.
  void Sichtbar(bool An);

 private:
  /// Grows or shrinks the window by the docked panel's height, within the
  /// screen: a window that would reach below it moves up first.
  void Platz();
  /// True while the panel is shown in its dock.
  [[nodiscard]] bool Angedockt() const { return !isHidden() && !isFloating(); }

  QMainWindow& Fenster_;
  /// How much taller the window was made for the panel.
  int Zuwachs_ = 0;
};

}  // namespace graphen
