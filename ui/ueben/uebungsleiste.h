// The exercise's panel as a dock below the window's other contents
// (ui/leiste.h).
#pragma once

#include "ui/leiste.h"

class QMainWindow;

namespace graphen {

class TUebungsfeld;
class TZeichnung;

class TUebungsleiste : public TLeiste {
  Q_OBJECT

 public:
  /// A dock in Fenster's bottom area, hidden, holding an exercise that
  /// takes its moves from Zeichnung.
  TUebungsleiste(TZeichnung& Zeichnung, QMainWindow& Fenster);

  [[nodiscard]] TUebungsfeld& Feld() const { return *Feld_; }

 private:
  TUebungsfeld* Feld_;
};

}  // namespace graphen
