// The menu "Bearbeiten": a random graph of a kind into the lists.
#include <QMenu>
#include <QMenuBar>

#include "ui/fenster/TForm1.h"
#include "ui/zeichen.h"
#include "ui/zeichnung/zeichnung.h"
#include "ui_TForm1.h"

namespace graphen {

void TForm1::BearbeitenMenue() {
  QMenu& Bearbeiten = *menuBar()->addMenu(QStringLiteral("Bearbeiten"));
  Bearbeiten.setObjectName(QStringLiteral("MI_Bearbeiten"));
  NeuerEintrag(Bearbeiten, QStringLiteral("MI_Zufallsgraph"), QStringLiteral("Zufallsgraph..."),
               [this] { MI_ZufallsgraphClick(); });
}

/// The options stay for the next time, even when no graph is found; the
/// start value drawn is shown then, and below the drawing at once. The
/// graph replaces both lists in one step that undo takes back, its nodes
/// on the circle.
void TForm1::MI_ZufallsgraphClick() {
  Rahmen([this] {
    TZufallsAuftrag Auftrag = Zufallsauftrag_;
    if (!Dialoge_.Zufallsgraph(*this, Auftrag)) return;
    if (Auftrag.Zufaellig) Auftrag.Startwert = NeuerStartwert();
    Zufallsauftrag_ = Auftrag;
    const TGraph Graph = Zufallsgraph(Auftrag.Wahl, Auftrag.Startwert);
    Dokument_.OrteSetzen({});
    Dokument_.GraphSetzen(Graph);
    ui->PB_Zeichnung->Vermerke(QStringLiteral("Zufallsgraph (%1), Startwert %2")
                                   .arg(Utf8AlsText(Beschreibung(Auftrag.Wahl.Art).Name))
                                   .arg(Auftrag.Startwert));
  });
}

}  // namespace graphen
