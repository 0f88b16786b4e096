// The menu "Üben": an exercise on every command of the catalogue that has a
// judge, the order that counts as right, the state shown or hidden, and the
// exercise's own entries. While an exercise runs, undo and redo take back
// and make again the learner's moves; an edit of the lists ends it.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "ui/fenster/TForm1.h"
#include "ui/ueben/uebungsfeld.h"
#include "ui/ueben/uebungsleiste.h"
#include "ui/zeichen.h"
#include "ui_TForm1.h"

namespace graphen {

void TForm1::UebenMenue() {
  QMenu& Menue = *menuBar()->addMenu(QStringLiteral("Üben"));
  Menue.setObjectName(QStringLiteral("MI_Ueben"));
  for (const TBefehl& B : Befehle()) {
    if (B.Richter == nullptr) continue;
    QString Name = QStringLiteral("MI_Ueben_") + Utf8AlsText(B.Wort);
    Name.replace(u'-', u'_');
    NeuerEintrag(Menue, Name, Utf8AlsText(B.Titel), [this, &B] { UebungBeginnen(B); });
  }
  Menue.addSeparator();
  auto* Ordnung = new QActionGroup(&Menue);
  for (const auto& [Name, Text] : {std::pair{"MI_WieDasVerfahren", "Wie das Verfahren"},
                                   std::pair{"MI_JedeReihenfolge", "Jede gültige Reihenfolge"}}) {
    QAction& Eintrag = NeuerEintrag(Menue, QString::fromLatin1(Name), QString::fromUtf8(Text), nullptr);
    Eintrag.setCheckable(true);
    Ordnung->addAction(&Eintrag);
    if (Ordnung->actions().size() == 1) Eintrag.setChecked(true);
    else JedeReihenfolge_ = &Eintrag;
  }
  Menue.addSeparator();
  QAction& Zustand = NeuerEintrag(Menue, QStringLiteral("MI_ZustandZeigen"), QStringLiteral("Zustand zeigen"), nullptr);
  Zustand.setCheckable(true);
  Zustand.setChecked(true);
  connect(&Zustand, &QAction::toggled, this, [this](bool An) { Uebung().ZustandZeigen(An); });
  Menue.addSeparator();
  Uebungseintraege_ = {
      &NeuerEintrag(Menue, QStringLiteral("MI_Tipp"), QStringLiteral("Tipp"), [this] { Uebung().Tipp(); }),
      &NeuerEintrag(Menue, QStringLiteral("MI_LoesungZeigen"), QStringLiteral("Lösung zeigen"),
                    [this] { Uebung().Loesung(); }),
      &NeuerEintrag(Menue, QStringLiteral("MI_UebungBeenden"), QStringLiteral("Übung beenden"),
                    [this] { Uebung().Beenden(QStringLiteral("Die Übung ist beendet.")); })};
  NochEinmal_ = &NeuerEintrag(Menue, QStringLiteral("MI_NochEinmal"), QStringLiteral("Noch einmal"), [this] {
    if (const TBefehl* B = Uebung().Befehl()) UebungBeginnen(*B);
  });
  UebungseintraegeFolgen();
  // An edit of the lists ends the exercise; moves change no list.
  connect(&Dokument_, &TDokument::TextGeaendert, this, [this] {
    if (Uebungsleiste_ != nullptr) Uebungsleiste_->Feld().ListenGeaendert();
  });
}

TUebungsfeld& TForm1::Uebung() {
  if (Uebungsleiste_ == nullptr) {
    Uebungsleiste_ = new TUebungsleiste(*ui->PB_Zeichnung, *this);
    TUebungsfeld& Feld = Uebungsleiste_->Feld();
    connect(&Feld, &TUebungsfeld::Geaendert, this, &TForm1::UebungseintraegeFolgen);
    connect(&Feld, &TUebungsfeld::NochEinmalGewuenscht, NochEinmal_, &QAction::trigger);
    // Closing the panel ends the exercise: its verdicts would go unseen.
    connect(Uebungsleiste_, &TLeiste::Sichtbar, &Feld, [&Feld](bool An) {
      if (!An) Feld.Beenden(QStringLiteral("Die Übung ist beendet."));
    });
  }
  return Uebungsleiste_->Feld();
}

void TForm1::UebungBeginnen(const TBefehl& B) {
  TUebungsfeld& Feld = Uebung();
  Uebungsleiste_->show();
  Uebungsleiste_->raise();
  Rahmen([&] {
    Feld.Beginne(B, GraphEinlesen(),
                 JedeReihenfolge_->isChecked() ? TReihenfolge::Jede : TReihenfolge::WieDasVerfahren);
  });
}

void TForm1::UebungseintraegeFolgen() {
  const bool Laeuft = Uebungsleiste_ != nullptr && Uebungsleiste_->Feld().Laeuft();
  for (QAction* Eintrag : Uebungseintraege_) Eintrag->setEnabled(Laeuft);
  NochEinmal_->setEnabled(Uebungsleiste_ != nullptr && Uebungsleiste_->Feld().Befehl() != nullptr);
}

void TForm1::Rueckgaengig() {
  if (Uebungsleiste_ == nullptr || !Uebungsleiste_->Feld().Rueckgaengig()) Dokument_.Rueckgaengig();
}

void TForm1::Wiederholen() {
  if (Uebungsleiste_ == nullptr || !Uebungsleiste_->Feld().Wiederholen()) Dokument_.Wiederholen();
}

}  // namespace graphen
