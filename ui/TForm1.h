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

#include "graph/befehle.h"
#include "graph/graph.h"
#include "ui/dateidialog.h"
#include "ui/dialoge.h"

namespace Ui {
class TForm1;
}

namespace graphen {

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

 public slots:
  void MI_OeffnenClick();
  void MI_SpeichernClick();
  void MI_ZeichnungSpeichernClick();
  void MI_ExistenzEulerkreisClick();
  void MI_FindeEulerkreisClick();
  void MI_AdjazenzmatrixClick();
  void MI_AdjanzenzlisteClick();
  void MI_TiefensucheClick();
  void MI_Tiefensuche_mit_StackClick();
  void MI_Breitensuche_mit_QueueClick();
  void MI_HamiltonClick();
  void MI_TSPClick();

 protected:
  void showEvent(QShowEvent* Ereignis) override;

 private:
  void SchriftWaehlen();
  void GitterEinrichten();
  void Einpassen();
  void Verbinden();

  /// Runs one command; an error ends it with nothing shown but the error
  /// box, and for a failure of the system its reason below the drawing.
  void Rahmen(const std::function<void()>& Befehl) noexcept;
  /// The frame of a command that shows its result as a message.
  void Melden(Befehl B);
  /// Runs a file dialog; the chosen file's name (TDateiDialog::Gewaehlt),
  /// or nothing when cancelled.
  [[nodiscard]] std::optional<QString> DateiWaehlen(TDateiDialog& Wahl);
  void MatrixZeigen(const TMatrixZellen& Zellen);
  /// Reads the whole file into a fresh graph, then writes it into the lists.
  void GraphLaden(const QString& Datei);
  void ZeichnungAuffrischen() noexcept;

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
};

}  // namespace graphen
