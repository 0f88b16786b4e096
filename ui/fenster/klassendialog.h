// The dialogs that ask for a set of exercises: "Arbeitsblatt..." (a
// command, and for a class K sheets on graphs of a kind with their start
// value) and "Als Moodle-Fragen exportieren..." (the commands, K questions
// each, the kind of graph, the question type, the start value). They only
// ask: the window makes the file.
#pragma once

#include <QDialog>

#include "klasse/auftrag.h"
#include "ui/fenster/formular.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QSpinBox;

namespace graphen {

/// What the dialogs ask for, and what they propose the next time.
struct TKlassenAuftrag {
  TSatzWahl Satz;
  /// A worksheet for a class: Satz.Anzahl sheets on random graphs, instead
  /// of one on the graph in the lists.
  bool Klasse = false;
  /// A fresh start value at every run; Satz.Startwert then is the last one.
  bool Zufaellig = true;

  friend bool operator==(const TKlassenAuftrag&, const TKlassenAuftrag&) = default;
};

class TKlassenDialog final : public QDialog {
  Q_OBJECT

 public:
  enum class Zweck { Arbeitsblatt, Moodle };

  /// The fields show Vorschlag; a proposal without a command proposes the
  /// first one.
  TKlassenDialog(Zweck Wofuer, const TKlassenAuftrag& Vorschlag, QWidget* Parent = nullptr);

  /// What the fields hold now.
  [[nodiscard]] TKlassenAuftrag Auftrag() const;

 private:
  /// The reason below the fields while no set fits them, and OK only when
  /// one does; the fields of a class take input only for a class.
  void Pruefen();

  Zweck Zweck_;
  QComboBox* Befehl_ = nullptr;
  QListWidget* Befehle_ = nullptr;
  QCheckBox* Klasse_ = nullptr;
  QSpinBox* Anzahl_ = nullptr;
  QComboBox* Art_ = nullptr;
  QComboBox* Typ_ = nullptr;
  QSpinBox* Startwert_ = nullptr;
  QCheckBox* Zufaellig_ = nullptr;
  QCheckBox* AmEnde_ = nullptr;
  TFuss Fuss_{};
};

}  // namespace graphen
