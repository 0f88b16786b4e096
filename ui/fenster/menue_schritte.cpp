// The menu "Schritte": the player's panel below the drawing, and the steps
// of the last command run that has them. The player plays a run on the
// graph it ran on; a change of the document's text stops it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/fenster/TForm1.h"
#include "ui/spieler/spieler.h"
#include "ui/spieler/spielerleiste.h"
#include "ui/zeichen.h"
#include "ui_TForm1.h"

namespace graphen {

void TForm1::SchritteMenue() {
  QMenu& Menue = *menuBar()->addMenu(QStringLiteral("Schritte"));
  Menue.setObjectName(QStringLiteral("MI_Schritte"));
  SchrittFuerSchritt_ =
      &NeuerEintrag(Menue, QStringLiteral("MI_SchrittFuerSchritt"), QStringLiteral("Schritt für Schritt"), nullptr);
  SchrittFuerSchritt_->setCheckable(true);
  connect(SchrittFuerSchritt_, &QAction::toggled, this, &TForm1::SpielerZeigen);
  SchritteAnsehen_ =
      &NeuerEintrag(Menue, QStringLiteral("MI_SchritteAnsehen"), QStringLiteral("Schritte ansehen"), [this] {
        if (Angebot_ == nullptr) return;
        SpielerZeigen(true);
        Rahmen([this] { Spieler().Lade(*Angebot_, AngebotGraph_); });
      });
  SchritteAnsehen_->setEnabled(false);
  // A run belongs to the graph it ran on; editing the lists stops playing.
  connect(&Dokument_, &TDokument::TextGeaendert, this, [this] {
    if (Leiste_ != nullptr) Leiste_->Spieler().ListenGeaendert();
  });
}

void TForm1::SchritteAnbieten(const TBefehl& B, const TGraph& Graph) {
  Angebot_ = &B;
  AngebotGraph_ = Graph;
  SchritteAnsehen_->setText(QStringLiteral("Schritte ansehen: ") + Utf8AlsText(B.Titel));
  SchritteAnsehen_->setEnabled(true);
}

TSpieler& TForm1::Spieler() {
  if (Leiste_ == nullptr) {
    Leiste_ = new TSpielerleiste(*ui->PB_Zeichnung, *this);
    connect(Leiste_, &TSpielerleiste::Sichtbar, SchrittFuerSchritt_, [this](bool An) {
      const QSignalBlocker Still(SchrittFuerSchritt_);
      SchrittFuerSchritt_->setChecked(An);
    });
    connect(&Leiste_->Spieler(), &TSpieler::StartGewuenscht, this,
            [this](const TBefehl* B) { Rahmen([this, B] { Spieler().Lade(*B, GraphEinlesen()); }); });
  }
  return Leiste_->Spieler();
}

void TForm1::SpielerZeigen(bool An) {
  if (!An) {
    if (Leiste_ != nullptr) Leiste_->hide();
    return;
  }
  TSpieler& S = Spieler();
  if (S.Protokoll() == nullptr && Angebot_ != nullptr) S.Waehle(*Angebot_);
  Leiste_->show();
  Leiste_->raise();
  S.setFocus(Qt::OtherFocusReason);
}

}  // namespace graphen
