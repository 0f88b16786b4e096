// The menu "Drucken": the window's page on a printer, in the print
// preview or as a PDF, and a worksheet of two pages on a command.
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <vector>

#include "graph/fehler.h"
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

// Puts together the page that printing, preview and PDF share, from the lists, the drawing and the
// last result. GraphEinlesen can throw on unreadable lists, so the callers keep this inside
// Rahmen.
TSeite TForm1::Fensterseite() {
  // The drawing first follows what was typed last.
  if (Nachlauf_.isActive()) ZeichnungAuffrischen();
  TSeite Seite;
  Seite.Titel = QStringLiteral("Graphen");
  Seite.Graph = GraphEinlesen();
  Seite.Vorbild = ui->PB_Zeichnung;
  Seite.WieAufDemSchirm = true;
  // LetzterText_ is empty before the first command and after one shown in the grid, where
  // BefehlClick clears it; the page then has no text part.
  if (!LetzterText_.isEmpty()) {
    Seite.TextTitel = LetzterTitel_ + QStringLiteral(":");
    Seite.Text = LetzterText_;
  }
  return Seite;
}

// Made at the first use and then kept, so settings chosen in the print dialog carry over to the
// preview and the next print.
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
    // The preview asks for the page again through paintRequested, for instance after a change of
    // paper; this local is captured by reference and must outlive the Execute call below.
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

/// One sheet on the graph in the lists, or a class's sheets on random
/// graphs; the options stay for the next time.
void TForm1::MI_ArbeitsblattClick() {
  Rahmen([this] {
    TKlassenAuftrag Auftrag = Blattauftrag_;
    if (!Dialoge_.Arbeitsblatt(*this, Auftrag)) return;
    // A single sheet uses the graph in the lists, so a new start value is drawn only for a class.
    if (Auftrag.Klasse && Auftrag.Zufaellig) Auftrag.Satz.Startwert = NeuerStartwert();
    // Stored before the checks and the file dialog, so the options survive a refusal or a cancel
    // there.
    Blattauftrag_ = Auftrag;
    // Must come before front(), which is undefined on an empty list; two commands are refused as
    // well.
    if (Auftrag.Satz.Befehle.size() != 1) throw Fehler(Fehlerart::Inhalt, "Ein Arbeitsblatt gilt einem Befehl.");
    const TBefehl& Befehl = *Auftrag.Satz.Befehle.front();
    if (!Auftrag.Klasse) {
      const TGraph Graph = GraphEinlesen();
      const std::optional<QString> Datei = DateiWaehlen(AD);
      if (!Datei) return;
      Ablegen(QStringLiteral("Das Arbeitsblatt"), *Datei,
              PdfBytes(Arbeitsblatt(Befehl, Graph, ui->PB_Zeichnung), ui->PB_Zeichnung->font()));
      return;
    }
    // The reason is thrown before a file is chosen, so a set that cannot be made costs the user no
    // file dialog.
    if (const std::optional<std::string> Warum = SatzUnmoeglich(Auftrag.Satz, false))
      throw Fehler(Fehlerart::Inhalt, *Warum);
    const std::optional<QString> Datei = DateiWaehlen(AD);
    if (!Datei) return;
    Ablegen(QStringLiteral("Die Arbeitsblätter"), *Datei, PdfBytes(Klassensatz(Auftrag.Satz), ui->PB_Zeichnung->font()));
  });
}

}  // namespace graphen
