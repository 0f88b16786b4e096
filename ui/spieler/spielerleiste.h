// The player's panel as a dock below the window's other contents
// (ui/leiste.h).
#pragma once

#include "ui/leiste.h"

class QMainWindow;

namespace graphen {

class TSpieler;
class TZeichnung;

class TSpielerleiste : public TLeiste {
  Q_OBJECT

 public:
  /// A dock in Fenster's bottom area, hidden, holding a player that marks
  /// its steps in Zeichnung.
  TSpielerleiste(TZeichnung& Zeichnung, QMainWindow& Fenster);

  [[nodiscard]] TSpieler& Spieler() const { return *Spieler_; }

 private:
  TSpieler* Spieler_;
};

}  // namespace graphen
