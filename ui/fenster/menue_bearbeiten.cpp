// The menu "Bearbeiten": a new graph (empty, the example, the one the last
// window closed left, a random one) into the lists, undo and redo.
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "graph/listen.h"
#include "ui/fenster/TForm1.h"
#include "ui/zeichen.h"
#include "ui/zeichnung/zeichnung.h"
#include "ui_TForm1.h"

namespace graphen {

/// The usual keys, here only: the design's menus have none.
void TForm1::BearbeitenMenue() {
  QMenu& Bearbeiten = *menuBar()->addMenu(QStringLiteral("Bearbeiten"));
  Bearbeiten.setObjectName(QStringLiteral("MI_Bearbeiten"));
  NeuerEintrag(Bearbeiten, QStringLiteral("MI_Neu"), QStringLiteral("Neu"), [this] { MI_NeuClick(); })
      .setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  NeuerEintrag(Bearbeiten, QStringLiteral("MI_Beispielgraph"), QStringLiteral("Beispielgraph"),
               [this] { MI_BeispielgraphClick(); });
  Zuletzt_ = &NeuerEintrag(Bearbeiten, QStringLiteral("MI_ZuletztGeschlossen"),
                           QStringLiteral("Zuletzt geschlossenen Graphen \u00F6ffnen"),
                           [this] { MI_ZuletztGeschlossenClick(); });
  Zuletzt_->setEnabled(false);
  Bearbeiten.addSeparator();
  QAction& Zurueck = NeuerEintrag(Bearbeiten, QStringLiteral("MI_Rueckgaengig"), QStringLiteral("R\u00FCckg\u00E4ngig"),
                                  [this] { Rueckgaengig(); });
  Zurueck.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  QAction& Vor =
      NeuerEintrag(Bearbeiten, QStringLiteral("MI_Wiederholen"), QStringLiteral("Wiederholen"), [this] { Wiederholen(); });
  Vor.setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  const auto Melden = [&Zurueck, &Vor](bool KannZurueck, bool KannVor) {
    Zurueck.setEnabled(KannZurueck);
    Vor.setEnabled(KannVor);
  };
  Melden(Dokument_.KannZurueck(), Dokument_.KannVor());
  connect(&Dokument_, &TDokument::ChronikGeaendert, this, Melden);
  Bearbeiten.addSeparator();
  NeuerEintrag(Bearbeiten, QStringLiteral("MI_Zufallsgraph"), QStringLiteral("Zufallsgraph..."),
               [this] { MI_ZufallsgraphClick(); });
}

void TForm1::Ersetzen(const TListen& Listen, const TKnotenorte& Orte) {
  Dokument_.OrteSetzen(Orte);
  Dokument_.Uebernehmen(Listen);
}

void TForm1::MI_NeuClick() {
  Rahmen([this] { Ersetzen({}, {}); });
}

void TForm1::MI_BeispielgraphClick() {
  Rahmen([this] {
    Dokument_.OrteSetzen({});
    Dokument_.GraphSetzen(BeispielGraph());
  });
}

void TForm1::MI_ZuletztGeschlossenClick() {
  Rahmen([this] {
    if (Ablage_) {
      const TAbgelegt Alt = Ablage_->Vorrat();
      Ersetzen(Alt.Listen, Alt.Orte);
    }
  });
}

void TForm1::Behalten(const QString& Ordner) {
  Ablage_ = std::make_unique<TAblage>(Dokument_, Ordner);
  Ablage_->SchreibenUeber(*Aufrufe_);
  Zuletzt_->setEnabled(Ablage_->HatVorrat());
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
