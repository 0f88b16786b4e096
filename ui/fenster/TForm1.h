// The main window: the node list, the edge list, the matrix grid, the
// drawing and the menus. It shows its document (ui/dokument/dokument.h),
// the two lists' text from which every command reads the graph afresh,
// and follows the document's signals.
//
// The handlers live in a file per menu: menue_datei.cpp ("Datei"),
// menue_befehle.cpp (every command of the catalogue and the grid),
// menue_austausch.cpp ("Austausch"), menue_drucken.cpp ("Drucken"),
// menue_schritte.cpp ("Schritte", the player), menue_ueben.cpp ("Üben",
// the exercise) and menue_bearbeiten.cpp ("Bearbeiten"); TForm1.cpp builds
// the window and holds what they share.
#pragma once

#include <QFileDialog>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "austausch/formate.h"
#include "graph/datei.h"
#include "graph/graph.h"
#include "ui/dokument/ablage.h"
#include "ui/dokument/dokument.h"
#include "ui/druck/druck.h"
#include "ui/editor/bearbeiter.h"
#include "ui/fenster/dateidialog.h"
#include "ui/fenster/dialoge.h"
#include "ui/fenster/klassendialog.h"
#include "ui/fenster/zufallsdialog.h"
#include "verfahren/katalog.h"

class QMenu;
class QPrinter;
class QPlainTextEdit;

namespace Ui {
class TForm1;
}

namespace graphen {

class TSpieler;
class TSpielerleiste;
class TUebungsfeld;
class TUebungsleiste;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  /// Builds the window from its form, with the example graph in the lists.
  /// Every message box and file dialog runs through Dialoge.
  explicit TForm1(IDialoge& Dialoge, QWidget* Parent = nullptr);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  /// A new graph from the two lists: one node or edge per text line, empty
  /// lines left out (the document's graph). Throws when a line does not
  /// convert or a list holds more than a graph can.
  [[nodiscard]] TGraph GraphEinlesen() const;
  /// Replaces both lists by the graph's node lines and edge lines, each
  /// ended by a line break.
  void GraphAnzeigen(const TGraph& Graph);

  /// Loads the graph file into the lists as "Öffnen..." does once a file is
  /// chosen, with the same error box on failure; the open dialog then
  /// proposes this file.
  void DateiOeffnen(const QString& Datei);

  /// The lists' text, the nodes' places, the history, the changed flag.
  [[nodiscard]] TDokument& Dokument() { return Dokument_; }
  /// The editing in the drawing.
  [[nodiscard]] TBearbeiter& Bearbeiter() { return *Bearbeiter_; }
  /// The step player below the drawing, made when it is first needed.
  [[nodiscard]] TSpieler& Spieler();
  /// Shows or hides the player's panel; the window grows by the panel's
  /// height while it is docked, and shrinks back when it goes.
  void SpielerZeigen(bool An);
  /// The exercise below the drawing, made when it is first needed.
  [[nodiscard]] TUebungsfeld& Uebung();
  /// Undo and redo of the window, the one place where the menu, the lists'
  /// keys and context menu and the drawing's keys take a change back or
  /// bring it again: while an exercise runs the learner's last move, else
  /// the last change of the lists.
  void Rueckgaengig();
  void Wiederholen();
  /// The system calls through which every file the window writes goes (the
  /// graph file, the pictures, the PDFs, the exports, the graph kept);
  /// tests make them fail. Aufrufe must outlive the window.
  void SchreibenUeber(const SchreibAufrufe& Aufrufe);

  /// Keeps the graph in the folder Ordner for the next start (TAblage):
  /// what the last window closed left there is offered by "Bearbeiten ›
  /// Zuletzt geschlossenen Graphen öffnen"; the lists and the places of
  /// this window are written there after each change and on closing.
  void Behalten(const QString& Ordner);


 public slots:
  // "Datei"
  void MI_OeffnenClick();
  void MI_SpeichernClick();
  /// The handler of every command of the catalogue ("Tiefensuche mit
  /// Stack" and the others): reads the graph from the lists, runs the
  /// command, marks its result in the drawing and shows it in its box or
  /// in the grid.
  void BefehlClick(const TBefehl& Befehl);
  /// "Austausch": the drawing as a picture; the graph in the lists to a
  /// file of another program, and a graph from such a file into the lists
  /// (read whole before they change).
  void MI_ZeichnungSpeichernClick();
  void MI_ExportierenClick(const TFormat& Format);
  void MI_ImportierenClick(const TFormat& Format);
  /// "Als Moodle-Fragen exportieren...": K questions on random graphs for
  /// each chosen command, as a Moodle question bank.
  void MI_MoodleClick();
  /// "Drucken": a page with the drawing as it stands, the two lists and the
  /// last command's text, on a printer, in the print preview or as PDF; and
  /// a worksheet of two pages on a command, task and solution, on the graph
  /// in the lists or, for a class, on a random graph per sheet.
  void MI_DruckenClick();
  void MI_DruckvorschauClick();
  void MI_PdfClick();
  void MI_ArbeitsblattClick();
  /// "Bearbeiten": empty lists; the example graph; the graph the last
  /// window closed left; each in one step that undo takes back, the nodes
  /// where they stood (on the circle for the first two). A random graph
  /// with the options of the dialog "Zufallsgraph" replaces both lists.
  void MI_NeuClick();
  void MI_BeispielgraphClick();
  void MI_ZuletztGeschlossenClick();
  void MI_ZufallsgraphClick();

 protected:
  void showEvent(QShowEvent* Ereignis) override;
  /// Closing asks nothing; the graph kept for the next start is written.
  void closeEvent(QCloseEvent* Ereignis) override;
  /// The keys of the lists and of the drawing: undo and redo of the whole
  /// graph (Rueckgaengig, Wiederholen); in a list Alt with a letter types
  /// nothing.
  bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;

 private:
  // The window and its controls (TForm1.cpp).
  void SchriftWaehlen();
  void GitterEinrichten();
  void Einpassen();
  /// After the last menu is made: the window's least size holds the whole
  /// menu bar.
  void Mindestgroesse();
  /// The lists show the document's text; accessible names, focus order,
  /// their keys and context menus.
  void ListenEinrichten();
  void ListenMenue(QPlainTextEdit& Liste, const QPoint& Ort);
  /// The window follows the document's signals.
  void DokumentVerbinden();
  /// The document wrote new lists: each list's cursor goes behind what
  /// changed (-1: that list stayed), and the drawing follows at once.
  void Geschrieben(int KnotenCursor, int KantenCursor);
  /// The drawing of the lists as they stand now, or, while they cannot be
  /// read, of the last graph they held, with the reason below it.
  void ZeichnungAuffrischen() noexcept;
  /// A new entry at the end of Menue, bound to Klick: every entry that the
  /// form does not have is made here.
  QAction& NeuerEintrag(QMenu& Menue, const QString& Name, const QString& Text, const std::function<void()>& Klick);
  /// Runs one command; an error ends it with nothing shown but the error
  /// box, and for a failure of the system its reason below the drawing.
  void Rahmen(const std::function<void()>& Befehl) noexcept;
  /// Runs a file dialog; the chosen file's name (TDateiDialog::Gewaehlt),
  /// or nothing when cancelled.
  [[nodiscard]] std::optional<QString> DateiWaehlen(TDateiDialog& Wahl);
  /// Writes a file other than the graph file, the one way (DateiErsetzen
  /// through the window's system calls): Schreiben gets the path and the
  /// calls. When the system refuses, the file stays as it was, a box says
  /// in German why ("Die Zeichnung lässt sich nicht als »bild.png«
  /// speichern: ..."), the line under the drawing too, and the drawing
  /// keeps its marks: a failed write says nothing about the graph.
  void Ablegen(const QString& Was, const QString& Datei,
               const std::function<void(const std::string&, const SchreibAufrufe&)>& Schreiben);
  /// Ablegen of bytes made in memory; empty bytes could not be made.
  void Ablegen(const QString& Was, const QString& Datei, const QByteArray& Bytes);

  // "Datei" (menue_datei.cpp)
  void DateiMenue();
  /// Reads the whole file into a fresh graph, then writes it into the lists.
  void GraphLaden(const QString& Datei);

  // The commands of the catalogue and the grid (menue_befehle.cpp)
  void BefehlsMenues();
  /// The menu entry of a catalogue row: the form's own, or one made for it
  /// in the menu of its caption, after the form's menus.
  QAction& Menueeintrag(const TBefehl& Befehl);
  void MatrixZeigen(const TMatrixZellen& Zellen);
  /// Greys the grid, with a tooltip, while the lists hold another matrix
  /// than the one it shows.
  void GitterPruefen() noexcept;

  // "Austausch" (menue_austausch.cpp)
  void AustauschMenue();
  /// The file dialog of an exchange format, built on first use.
  TDateiDialog& FormatDialog(const TFormat& Format, QFileDialog::AcceptMode Modus);

  // "Drucken" (menue_drucken.cpp)
  void DruckMenue();
  /// The page of the window as it stands, once the drawing has followed
  /// the lists.
  [[nodiscard]] TSeite Fensterseite();
  /// The printer, kept with what the user set in its dialog.
  QPrinter& Drucker();

  // "Schritte" (menue_schritte.cpp)
  /// The menu "Schritte" after all others: the player's panel, and the
  /// steps of the last command that has them.
  void SchritteMenue();
  /// The steps of Befehl on Graph, the graph it just ran on, are offered
  /// in the menu.
  void SchritteAnbieten(const TBefehl& Befehl, const TGraph& Graph);

  // "Üben" (menue_ueben.cpp)
  /// The menu "Üben" after the others but "Bearbeiten".
  void UebenMenue();
  /// An exercise of B on the lists as they stand, in the order chosen.
  void UebungBeginnen(const TBefehl& B);
  /// The menu's entries of the exercise follow whether one runs.
  void UebungseintraegeFolgen();

  // "Bearbeiten" (menue_bearbeiten.cpp)
  /// The menu "Bearbeiten" after all others.
  void BearbeitenMenue();
  /// Both lists and the places replaced in one step.
  void Ersetzen(const TListen& Listen, const TKnotenorte& Orte);

  TDokument Dokument_;
  std::unique_ptr<Ui::TForm1> ui;
  IDialoge& Dialoge_;
  TDateiDialog OD;
  TDateiDialog SD;
  TDateiDialog ZD;
  TDateiDialog PD;
  TDateiDialog AD;
  TDateiDialog MD;
  std::map<std::pair<std::string_view, int>, std::unique_ptr<TDateiDialog>> FormatDialoge_;
  std::unique_ptr<QPrinter> Drucker_;
  /// The caption and text of the last command's result while the drawing
  /// shows it; empty once the lists change.
  QString LetzterTitel_;
  QString LetzterText_;
  /// Restarted by every change of a list; when it runs out, the drawing
  /// follows the lists.
  QTimer Nachlauf_;
  /// The window size at which every control and menu title is visible
  /// (without the player's panel).
  QSize Noetig_;
  bool RahmenBedacht_ = false;
  /// The cells the grid shows since the last "Adjazenzmatrix".
  std::optional<TMatrixZellen> Gitter_;
  TBearbeiter* Bearbeiter_ = nullptr;
  const SchreibAufrufe* Aufrufe_ = &SystemAufrufe();

  TSpielerleiste* Leiste_ = nullptr;
  QAction* SchrittFuerSchritt_ = nullptr;
  QAction* SchritteAnsehen_ = nullptr;
  /// The last command run that has steps, and the graph it ran on.
  const TBefehl* Angebot_ = nullptr;
  TGraph AngebotGraph_;
  TUebungsleiste* Uebungsleiste_ = nullptr;
  QAction* JedeReihenfolge_ = nullptr;
  QAction* NochEinmal_ = nullptr;
  QList<QAction*> Uebungseintraege_;
  /// What the dialog "Zufallsgraph" proposes: the options last chosen.
  TZufallsAuftrag Zufallsauftrag_;
  /// The graph kept for the next start, once Behalten was asked.
  std::unique_ptr<TAblage> Ablage_;
  QAction* Zuletzt_ = nullptr;
  /// What the dialogs "Arbeitsblatt" and "Als Moodle-Fragen exportieren"
  /// propose: the options last chosen.
  TKlassenAuftrag Blattauftrag_;
  TKlassenAuftrag Moodleauftrag_;
};

}  // namespace graphen
