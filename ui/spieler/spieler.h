// The player: a command's run kept step by step (graph/protokoll.h) and
// shown forward and back at the learner's speed. The panel holds the
// controls, the algorithm's pseudo-code with the current line, the state,
// the sentence of the step and those before it; the drawing shows the
// step's marks. It offers every command of the catalogue that has a step
// protocol and computes nothing itself.
#pragma once

#include <QList>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <vector>

#include "graph/protokoll.h"
#include "ui/spieler/spur.h"
#include "verfahren/katalog.h"

class QComboBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;

namespace graphen {

class TPseudocode;
class TSatzliste;
class TZeichnung;
class TZustandsanzeige;

class TSpieler : public QWidget {
  Q_OBJECT

 public:
  /// A panel that shows its steps' marks in Zeichnung.
  explicit TSpieler(TZeichnung& Zeichnung, QWidget* Parent = nullptr);
  ~TSpieler() override;
  TSpieler(const TSpieler&) = delete;
  TSpieler& operator=(const TSpieler&) = delete;

  /// The commands the player offers: every catalogue row with a step
  /// protocol, in the catalogue's order.
  [[nodiscard]] static std::vector<const TBefehl*> Angebot();

  /// Runs Befehl on G keeping every step, and shows the state before the
  /// first one. The command's choice in the panel follows.
  void Lade(const TBefehl& Befehl, const TGraph& G);
  /// Shows step k (0: before the first step; beyond the last: the last).
  void Gehe(std::size_t k);
  void Vor();
  void Zurueck();
  void ZumAnfang();
  void ZumEnde();
  /// Goes to the next (Vorwaerts) or the previous step of kind Art (a
  /// round trip found, a new best); stays where there is none.
  void Springe(const TSprungart& Art, bool Vorwaerts);

  /// Plays the steps one after another at the chosen speed, from the start
  /// again when it stands at the end; stops at the end.
  void Abspielen();
  void Anhalten();
  void AbspielenOderAnhalten();
  [[nodiscard]] bool Spielt() const { return Takt_.isActive(); }
  /// The speed: one of Tempostufen() steps per second, by its index.
  void SetzeTempo(int Stufe);
  [[nodiscard]] static std::vector<double> Tempostufen();

  /// The lists changed: playing stops, and the panel says that the run
  /// belongs to the graph it ran on.
  void ListenGeaendert();

  /// Chooses the command the button "Starten" runs.
  void Waehle(const TBefehl& Befehl);
  [[nodiscard]] const TBefehl* Gewaehlt() const;

  [[nodiscard]] std::size_t Position() const { return Position_; }
  [[nodiscard]] std::size_t Anzahl() const { return Protokoll_ ? Protokoll_->Anzahl() : 0; }
  [[nodiscard]] const IProtokoll* Protokoll() const { return Protokoll_.get(); }
  [[nodiscard]] const TBefehl* Befehl() const { return Befehl_; }

  // What the panel shows now.
  /// "Schritt 17 von 42".
  [[nodiscard]] QString Zaehlertext() const;
  /// The highlighted line of the pseudo-code (0-based), -1 when none is.
  [[nodiscard]] int HervorgehobeneZeile() const;
  /// The rows of the state.
  [[nodiscard]] const QList<TZustandsZeile>& Zustandszeilen() const;
  /// The sentence of the current step, as the panel writes it.
  [[nodiscard]] QString Satztext() const;

  [[nodiscard]] QSize sizeHint() const override;

 signals:
  /// The learner asks for a run of Befehl on the lists as they stand.
  void StartGewuenscht(const graphen::TBefehl* Befehl);

 protected:
  void keyPressEvent(QKeyEvent* Ereignis) override;
  bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

 private:
  void Aufbauen();
  /// Handles Space, Left, Right, Home and End; false for any other key.
  bool Taste(const QKeyEvent& Ereignis);
  void Anzeigen();
  void Knoepfe();
  void Hervorheben(int Zeile);
  void Takt();
  /// The two buttons that jump to the steps of kind Art, made the first
  /// time a run declares it.
  void Sprungknoepfe(const TSprungart& Art);

  /// The buttons of one kind of jump.
  struct TSprung {
    const TSprungart* Art;
    QPushButton* Zurueck;
    QPushButton* Vor;
  };

  TZeichnung& Zeichnung_;
  std::unique_ptr<IProtokoll> Protokoll_;
  const TBefehl* Befehl_ = nullptr;
  TSpur Spur_;
  std::size_t Position_ = 0;
  QTimer Takt_;
  std::size_t SchritteJeTakt_ = 1;

  QComboBox* Befehlswahl_ = nullptr;
  QPushButton* Starten_ = nullptr;
  QSlider* Tempo_ = nullptr;
  QLabel* TempoText_ = nullptr;
  QToolButton* ZumAnfang_ = nullptr;
  QToolButton* Zurueck_ = nullptr;
  QToolButton* Abspielen_ = nullptr;
  QToolButton* Vor_ = nullptr;
  QToolButton* ZumEnde_ = nullptr;
  QHBoxLayout* Mitte_ = nullptr;
  QList<TSprung> Spruenge_;
  QLabel* Zaehler_ = nullptr;
  QSlider* Regler_ = nullptr;
  QLabel* Hinweis_ = nullptr;
  QLabel* Satz_ = nullptr;
  TSatzliste* Saetze_ = nullptr;
  TPseudocode* Pseudocode_ = nullptr;
  TZustandsanzeige* Zustand_ = nullptr;
};

}  // namespace graphen
