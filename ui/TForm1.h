// The main window: the node list, the edge list, the matrix grid and the
// menu. The lists are the only document; every command reads the graph
// from them afresh and shows what the core says about it.
#pragma once

#include <QFileDialog>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "graph/graph.h"
#include "graph/katalog.h"
#include "ui/dateidialog.h"
#include "ui/dialoge.h"

namespace Ui {
class TForm1;
}

namespace graphen {

class TSpieler;
class TSpielerleiste;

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
  /// lines left out. Throws when a line does not convert or a list holds
  /// more than a graph can.
  [[nodiscard]] TGraph GraphEinlesen() const;
  /// Replaces both lists by the graph's node lines and edge lines, each
  /// ended by a line break.
  void GraphAnzeigen(const TGraph& Graph);

  /// Loads the graph file into the lists as "Öffnen..." does once a file is
  /// chosen, with the same error box on failure; the open dialog then
  /// proposes this file.
  void DateiOeffnen(const QString& Datei);

  /// The step player below the drawing, made when it is first needed.
  [[nodiscard]] TSpieler& Spieler();
  /// Shows or hides the player's panel; the window grows by the panel's
  /// height while it is docked, and shrinks back when it goes.
  void SpielerZeigen(bool An);

 public slots:
  void MI_OeffnenClick();
  void MI_SpeichernClick();
  void MI_ZeichnungSpeichernClick();
  /// The handler of every command of the catalogue ("Tiefensuche mit
  /// Stack" and the others): reads the graph from the lists, runs the
  /// command, marks its result in the drawing and shows it in its box or
  /// in the grid.
  void BefehlClick(const TBefehl& Befehl);

 protected:
  void showEvent(QShowEvent* Ereignis) override;

 private:
  void SchriftWaehlen();
  void GitterEinrichten();
  void Einpassen();
  void Verbinden();
  /// The menu entry of a catalogue row: the form's own, or one made for it
  /// in the menu of its caption, after the form's menus.
  QAction& Menueeintrag(const TBefehl& Befehl);

  /// Runs one command; an error ends it with nothing shown but the error box.
  void Rahmen(const std::function<void()>& Befehl) noexcept;
  /// Runs a file dialog; the chosen file's name, or nothing when cancelled.
  [[nodiscard]] std::optional<QString> DateiWaehlen(QFileDialog& Dialog);
  void MatrixZeigen(const TMatrixZellen& Zellen);
  /// Reads the whole file into a fresh graph, then writes it into the lists.
  void GraphLaden(const QString& Datei);
  void ZeichnungAuffrischen() noexcept;
  /// The menu "Schritte" after all others: the player's panel, and the
  /// steps of the last command that has them.
  void SchritteEinrichten();
  /// The steps of Befehl on Graph, the graph it just ran on, are offered
  /// in the menu.
  void SchritteAnbieten(const TBefehl& Befehl, const TGraph& Graph);

  std::unique_ptr<Ui::TForm1> ui;
  IDialoge& Dialoge_;
  TDateiDialog OD;
  TDateiDialog SD;
  TDateiDialog ZD;
  /// Restarted by every change of a list; when it runs out, the drawing
  /// follows the lists.
  QTimer Nachlauf_;
  /// The window size at which every control is visible.
  QSize Noetig_;
  bool RahmenBedacht_ = false;

  TSpielerleiste* Leiste_ = nullptr;
  QAction* SchrittFuerSchritt_ = nullptr;
  QAction* SchritteAnsehen_ = nullptr;
  /// The last command run that has steps, and the graph it ran on.
  const TBefehl* Angebot_ = nullptr;
  TGraph AngebotGraph_;
};

}  // namespace graphen
