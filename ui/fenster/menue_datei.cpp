// The menu "Datei": a graph file into the lists, the lists into a graph
// file, and the end of the window (nothing is saved or asked).
#include <QAction>

#include "ui/fenster/TForm1.h"
#include "ui/zeichen.h"
#include "ui_TForm1.h"

namespace graphen {

void TForm1::DateiMenue() {
  connect(ui->MI_Oeffnen, &QAction::triggered, this, &TForm1::MI_OeffnenClick);
  connect(ui->MI_Speichern, &QAction::triggered, this, &TForm1::MI_SpeichernClick);
  connect(ui->MI_Beenden, &QAction::triggered, this, &QWidget::close);
}

void TForm1::MI_OeffnenClick() {
  Rahmen([this] {
    if (const std::optional<QString> Datei = DateiWaehlen(OD)) GraphLaden(*Datei);
  });
}

void TForm1::DateiOeffnen(const QString& Datei) {
  Rahmen([this, &Datei] {
    OD.Vorschlagen(Datei);
    GraphLaden(Datei);
  });
}

void TForm1::GraphLaden(const QString& Datei) {
  TGraph Graph;
  MitDatei(DateiName(Datei), Zugriff::Lesen, [&] { Graph.Laden(PfadAlsBytes(Datei)); });
  // Another graph starts on the circle.
  Dokument_.OrteSetzen({});
  Dokument_.GraphGelesen(Graph);
}

void TForm1::MI_SpeichernClick() {
  Rahmen([this] {
    const std::optional<QString> Datei = DateiWaehlen(SD);
    if (!Datei) return;
    const TGraph Graph = GraphEinlesen();
    MitDatei(DateiName(*Datei), Zugriff::Schreiben, [&] { SpeichernMit(Graph, PfadAlsBytes(*Datei), *Aufrufe_); });
    Dokument_.Gespeichert();
  });
}

}  // namespace graphen
