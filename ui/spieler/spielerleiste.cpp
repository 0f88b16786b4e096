/*
 * Builds the player as the dock's own child and sets it as the widget the dock shows.
 */
#include "ui/spieler/spielerleiste.h"

#include "ui/spieler/spieler.h"

namespace graphen {

TSpielerleiste::TSpielerleiste(TZeichnung& Zeichnung, QMainWindow& Fenster)
    : TLeiste(QStringLiteral("Schritt für Schritt"), QStringLiteral("Spielerleiste"), Fenster),
      Spieler_(new TSpieler(Zeichnung, this)) {
  setWidget(Spieler_);
}

}  // namespace graphen
