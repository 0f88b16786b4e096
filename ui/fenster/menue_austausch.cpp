// The menu "Austausch": the drawing as a picture, the graph in the lists
// to a file of another program, and a graph from such a file into the
// lists. Each format keeps a file dialog of its own for each direction.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>

#include "graph/fehler.h"
#include "klasse/fragen.h"
#include "ui/fenster/TForm1.h"
#include "ui/klasse/moodle.h"
#include "ui/zeichen.h"
#include "ui/zeichnung/zeichnung.h"
#include "ui_TForm1.h"

namespace graphen {

void TForm1::AustauschMenue() {
  QMenu& Austausch = *menuBar()->addMenu(QStringLiteral("Austausch"));
  Austausch.setObjectName(QStringLiteral("MI_Austausch"));
  Austausch.addAction(ui->MI_ZeichnungSpeichern);
  connect(ui->MI_ZeichnungSpeichern, &QAction::triggered, this, &TForm1::MI_ZeichnungSpeichernClick);
  Austausch.addSeparator();
  for (const TFormat& F : Formate())
    NeuerEintrag(Austausch, QStringLiteral("MI_Export_") + Utf8AlsText(F.Wort),
                 QStringLiteral("Exportieren als %1...").arg(Utf8AlsText(F.Name)), [this, &F] { MI_ExportierenClick(F); });
  Austausch.addSeparator();
  for (const TFormat& F : Formate())
    if (F.Lesen != nullptr)
      NeuerEintrag(Austausch, QStringLiteral("MI_Import_") + Utf8AlsText(F.Wort),
                   QStringLiteral("Importieren aus %1...").arg(Utf8AlsText(F.Name)),
                   [this, &F] { MI_ImportierenClick(F); });
  Austausch.addSeparator();
  NeuerEintrag(Austausch, QStringLiteral("MI_Moodle"), QStringLiteral("Als Moodle-Fragen exportieren..."),
               [this] { MI_MoodleClick(); });
}

/// Saves what the drawing shows, marks included. A failed write keeps the
/// drawing's marks: it says nothing about the graph.
void TForm1::MI_ZeichnungSpeichernClick() {
  Rahmen([this] {
    if (Nachlauf_.isActive()) ZeichnungAuffrischen();
    const std::optional<QString> Datei = DateiWaehlen(ZD);
    if (!Datei) return;
    Ablegen(QStringLiteral("Die Zeichnung"), *Datei, ui->PB_Zeichnung->Dateibytes(*Datei, ZD->selectedNameFilter()));
  });
}

TDateiDialog& TForm1::FormatDialog(const TFormat& F, QFileDialog::AcceptMode Modus) {
  std::unique_ptr<TDateiDialog>& Dialog = FormatDialoge_[{F.Wort, static_cast<int>(Modus)}];
  if (!Dialog)
    Dialog = std::make_unique<TDateiDialog>(
        *this, Modus, QStringList{Utf8AlsText(F.Filter), QStringLiteral("(Alle Dateien) (*)")}, Utf8AlsText(F.Endung));
  return *Dialog;
}

void TForm1::MI_ExportierenClick(const TFormat& F) {
  Rahmen([this, &F] {
    const std::optional<QString> Datei = DateiWaehlen(FormatDialog(F, QFileDialog::AcceptSave));
    if (!Datei) return;
    const TGraph Graph = GraphEinlesen();
    // The places the drawing shows, when it shows this graph.
    TOrte Orte = KreisOrte(Graph);
    const TBild& Bild = ui->PB_Zeichnung->Bild();
    if (!ui->PB_Zeichnung->IstVeraltet() && Bild.Knoten.size() == static_cast<qsizetype>(Orte.size()))
      for (std::size_t i = 0; i < Orte.size(); ++i)
        Orte[i] = {Bild.Knoten[static_cast<qsizetype>(i)].Ort.x(), Bild.Knoten[static_cast<qsizetype>(i)].Ort.y()};
    // "GraphML", "DOT (Graphviz)": the box says "Die GraphML-Datei", "Die DOT-Datei".
    const QString Name = Utf8AlsText(F.Name).section(u' ', 0, 0);
    Ablegen(QStringLiteral("Die %1-Datei").arg(Name), *Datei,
            [&](const std::string& Pfad, const SchreibAufrufe& Aufrufe) { Exportieren(F, Graph, Orte, Pfad, Aufrufe); });
  });
}

void TForm1::MI_ImportierenClick(const TFormat& F) {
  Rahmen([this, &F] {
    const std::optional<QString> Datei = DateiWaehlen(FormatDialog(F, QFileDialog::AcceptOpen));
    if (!Datei) return;
    const TGraph Graph =
        MitDatei(DateiName(*Datei), Zugriff::Lesen, [&] { return Importieren(F, PfadAlsBytes(*Datei)); });
    Dokument_.GraphGelesen(Graph);
  });
}

/// The options stay for the next time; each question's name carries the
/// start value of its graph.
void TForm1::MI_MoodleClick() {
  Rahmen([this] {
    TKlassenAuftrag Auftrag = Moodleauftrag_;
    if (!Dialoge_.MoodleFragen(*this, Auftrag)) return;
    if (Auftrag.Zufaellig) Auftrag.Satz.Startwert = NeuerStartwert();
    Moodleauftrag_ = Auftrag;
    if (const std::optional<std::string> Warum = SatzUnmoeglich(Auftrag.Satz, true))
      throw Fehler(Fehlerart::Inhalt, *Warum);
    const std::optional<QString> Datei = DateiWaehlen(MD);
    if (!Datei) return;
    // Thousands of questions take a minute: the window says how far it is,
    // and "Abbrechen" stops it before anything is written.
    QProgressDialog Fortschritt(QStringLiteral("Die Moodle-Fragen werden gezeichnet..."), QStringLiteral("Abbrechen"),
                                0, 1, this);
    Fortschritt.setWindowTitle(QStringLiteral("Als Moodle-Fragen exportieren"));
    Fortschritt.setWindowModality(Qt::WindowModal);
    Fortschritt.setMinimumDuration(1000);
    bool Abgebrochen = false;
    const QByteArray Bytes = MoodleXml(Fragensatz(Auftrag.Satz), Kategorie(Auftrag.Satz.Befehle),
                                       ui->PB_Zeichnung->font(), [&](int Fertig, int Gesamt) {
                                         Fortschritt.setMaximum(Gesamt);
                                         Fortschritt.setValue(Fertig);
                                         Abgebrochen = Fortschritt.wasCanceled();
                                         return !Abgebrochen;
                                       });
    if (!Abgebrochen) Ablegen(QStringLiteral("Die Moodle-Datei"), *Datei, Bytes);
  });
}

}  // namespace graphen
