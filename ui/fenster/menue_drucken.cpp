// The menu "Drucken": the window's page on a printer, in the print
// preview or as a PDF, and a worksheet of two pages on a command.
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <vector>

#include "ui/fenster/TForm1.h"
#include "ui/zeichen.h"
#include "ui/zeichnung/zeichnung.h"
#include "ui_TForm1.h"

namespace graphen {

void TForm1::DruckMenue() {
  QMenu& Druck = *menuBar()->addMenu(QStringLiteral("Drucken"));
  Druck.setObjectName(QStringLiteral("MI_Druck"));
  NeuerEintrag(Druck, QStringLiteral("MI_Drucken"), QStringLiteral("Drucken..."), [this] { MI_DruckenClick(); });
  NeuerEintrag(Druck, QStringLiteral("MI_Druckvorschau"), QStringLiteral("Druckvorschau..."),
               [this] { MI_DruckvorschauClick(); });
  NeuerEintrag(Druck, QStringLiteral("MI_Pdf"), QStringLiteral("Als PDF speichern..."), [this] { MI_PdfClick(); });
  Druck.addSeparator();
  NeuerEintrag(Druck, QStringLiteral("MI_Arbeitsblatt"), QStringLiteral("Arbeitsblatt..."),
               [this] { MI_ArbeitsblattClick(); });
}

TSeite TForm1::Fensterseite() {
  // The drawing first follows what was typed last.
  if (Nachlauf_.isActive()) ZeichnungAuffrischen();
  TSeite Seite;
  Seite.Titel = QStringLiteral("Graphen");
  Seite.Graph = GraphEinlesen();
  Seite.Vorbild = ui->PB_Zeichnung;
  Seite.WieAufDemSchirm = true;
  if (!LetzterText_.isEmpty()) {
    Seite.TextTitel = LetzterTitel_ + QStringLiteral(":");
    Seite.Text = LetzterText_;
  }
  return Seite;
}

QPrinter& TForm1::Drucker() {
  if (!Drucker_) Drucker_ = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
  return *Drucker_;
}

void TForm1::MI_DruckenClick() {
  Rahmen([this] {
    const TSeite Seite = Fensterseite();
    QPrintDialog Dialog(&Drucker(), this);
    if (!Dialoge_.Execute(Dialog)) return;
    if (!SeitenMalen(Drucker(), {Seite}, ui->PB_Zeichnung->font()))
      Dialoge_.ShowError(*this, QStringLiteral("Der Drucker lässt sich nicht ansprechen."));
  });
}

void TForm1::MI_DruckvorschauClick() {
  Rahmen([this] {
    const TSeite Seite = Fensterseite();
    QPrintPreviewDialog Vorschau(&Drucker(), this);
    connect(&Vorschau, &QPrintPreviewDialog::paintRequested, this,
            [this, &Seite](QPrinter* Drucker) { (void)SeitenMalen(*Drucker, {Seite}, ui->PB_Zeichnung->font()); });
    Dialoge_.Execute(Vorschau);
  });
}

void TForm1::MI_PdfClick() {
  Rahmen([this] {
    const TSeite Seite = Fensterseite();
    const std::optional<QString> Datei = DateiWaehlen(PD);
    if (!Datei) return;
    Ablegen(QStringLiteral("Die PDF-Datei"), *Datei, PdfBytes({Seite}, ui->PB_Zeichnung->font()));
  });
}

void TForm1::MI_ArbeitsblattClick() {
  Rahmen([this] {
    const TGraph Graph = GraphEinlesen();
    std::vector<const TBefehl*> Mit;
    QStringList Titel;
    for (const TBefehl& B : Befehle())
      if (!B.Aufgabe.empty()) {
        Mit.push_back(&B);
        Titel << Utf8AlsText(B.Titel);
      }
    const std::optional<int> Wahl =
        Dialoge_.Auswahl(*this, QStringLiteral("Arbeitsblatt zu welchem Verfahren?"), Titel);
    if (!Wahl || *Wahl < 0 || *Wahl >= static_cast<int>(Mit.size())) return;
    const std::optional<QString> Datei = DateiWaehlen(AD);
    if (!Datei) return;
    Ablegen(QStringLiteral("Das Arbeitsblatt"), *Datei,
            PdfBytes(Arbeitsblatt(*Mit[static_cast<std::size_t>(*Wahl)], Graph, ui->PB_Zeichnung),
                     ui->PB_Zeichnung->font()));
  });
}

}  // namespace graphen
