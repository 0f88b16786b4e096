// The exercise: the learner makes the next move of a command's run, by
// clicking a node or an edge in the drawing or typing its characters (in
// the drawing or in the move field), and is told whether it is right and,
// when it is not, why. The panel shows the verdict (announced to a screen
// reader), the state reached (as the player shows a step), the mistakes,
// and at the end how many steps were right at the first try. The judging
// is the core's (graph/ueben.h); the drawing shows the state through the
// same general view the player uses.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "graph/graph.h"
#include "graph/ueben.h"
#include "ui/spieler/spur.h"
#include "verfahren/katalog.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace graphen {

class TZeichnung;
class TZustandsanzeige;

class TUebungsfeld : public QWidget {
  Q_OBJECT

 public:
  /// A panel whose exercise takes its moves from Zeichnung and shows its
  /// state there.
  explicit TUebungsfeld(TZeichnung& Zeichnung, QWidget* Parent = nullptr);
  ~TUebungsfeld() override;
  TUebungsfeld(const TUebungsfeld&) = delete;
  TUebungsfeld& operator=(const TUebungsfeld&) = delete;

  /// Begins an exercise of Befehl on G under order R, the state before the
  /// first move in the drawing; where the command finds nothing to
  /// practise on, says so. Throws (before anything changes) when a move
  /// by characters would not name one node of G.
  void Beginne(const TBefehl& Befehl, const TGraph& G, TReihenfolge R);
  /// True while an exercise runs: begun and neither finished nor ended.
  [[nodiscard]] bool Laeuft() const { return Laeuft_; }
  /// The command of the exercise last begun, or nullptr.
  [[nodiscard]] const TBefehl* Befehl() const { return Befehl_; }
  [[nodiscard]] TReihenfolge Reihenfolge() const { return Reihenfolge_; }

  /// A move as typed: one character for a node, two for an edge.
  void Ziehe(const QString& Zug);
  /// Takes back the learner's last move, or makes again the last one taken
  /// back; false when no exercise runs (then the keys belong to the lists).
  bool Rueckgaengig();
  bool Wiederholen();
  /// The rule of the next move, without the move.
  void Tipp();
  /// Makes the next move; its step counts as not solved.
  void Loesung();
  /// Ends the exercise with Grund as its last line.
  void Beenden(const QString& Grund);
  /// The lists changed: the exercise ends and says why.
  void ListenGeaendert();
  /// Shows or hides the stack, the queue, the lengths: the harder version.
  void ZustandZeigen(bool An);

  // What the panel shows.
  [[nodiscard]] QString Titel() const;
  /// The verdict on the last move, the tip, or why the exercise ended.
  [[nodiscard]] QString Urteil() const;
  /// The summary at the end, a line each; empty before.
  [[nodiscard]] QStringList Zusammenfassung() const;
  /// The mistakes so far: "Schritt 2, D: <reason>".
  [[nodiscard]] QStringList Fehler() const;
  /// The rows of the state, as the player shows them (none while hidden).
  [[nodiscard]] const QList<TZustandsZeile>& Zustandszeilen() const;
  /// The first character of an edge, waiting for its second.
  [[nodiscard]] QString Offen() const;

 signals:
  /// The learner asks for the same exercise once more.
  void NochEinmalGewuenscht();
  /// The exercise began, moved, or ended: the menu follows.
  void Geaendert();

 protected:
  /// The drawing's mouse and keys, and the move field's undo, while an
  /// exercise runs.
  bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

 private:
  void Aufbauen();
  /// The drawing, the state, the title and the buttons after a change.
  void Anzeigen();
  /// The verdict in the line under the drawing, announced.
  void Melden(const QString& Text);
  /// The move made or refused: its verdict, the mistakes, and at the end the summary.
  void Geurteilt(const TUrteil& U, const QString& Vorne);
  /// The move field's text changed: a node's character is a move at once,
  /// an edge's two characters too.
  void Getippt();
  /// A click in the drawing: a node or an edge as a move.
  void Klick(QPointF Punkt);
  /// The characters of the edge with this number in the walking direction
  /// that the judge takes, else starting where the run stands.
  [[nodiscard]] QString Kantenzug(int Nummer) const;
  /// A key in the drawing: undo and redo, a character of a move, Enter,
  /// Escape, Backspace; the keys that edit do nothing. False for the rest.
  bool Taste(const QKeyEvent& Taste);

  TZeichnung& Zeichnung_;
  const TBefehl* Befehl_ = nullptr;
  TGraph Graph_;
  TReihenfolge Reihenfolge_ = TReihenfolge::WieDasVerfahren;
  std::unique_ptr<TUebung> Uebung_;
  bool Laeuft_ = false;
  bool Zustand_ = true;
  TSpur Spur_;

  QLabel* Titel_ = nullptr;
  QLineEdit* Zug_ = nullptr;
  QPushButton* Tipp_ = nullptr;
  QPushButton* Loesung_ = nullptr;
  QPushButton* NochEinmal_ = nullptr;
  QPushButton* Beenden_ = nullptr;
  QLabel* Urteil_ = nullptr;
  QLabel* Ergebnis_ = nullptr;
  QListWidget* Fehler_ = nullptr;
  TZustandsanzeige* Zustandsanzeige_ = nullptr;
  QWidget* Zustandsrahmen_ = nullptr;
  QLabel* Verborgen_ = nullptr;
};

}  // namespace graphen
