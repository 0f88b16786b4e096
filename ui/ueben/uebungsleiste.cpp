/*
 * Puts an exercise field into a dock: the constructor creates the field with the drawing and makes
 * it the dock's widget.
 */
#include "ui/ueben/uebungsleiste.h"

#include "ui/ueben/uebungsfeld.h"

namespace graphen {

TUebungsleiste::TUebungsleiste(TZeichnung& Zeichnung, QMainWindow& Fenster)
    : TLeiste(QStringLiteral("Üben"), QStringLiteral("Uebungsleiste"), Fenster),
      Feld_(new TUebungsfeld(Zeichnung, this)) {
  setWidget(Feld_);
}

}  // namespace graphen
