// The dialog "Zufallsgraph...": the options of a random graph (nodes, edges
// or a count that fits, weights, kind, parallel edges) and its start value
// or a fresh one at every run. It only asks: the window draws the graph.
#pragma once

#include <QDialog>
#include <cstdint>

#include "ui/fenster/formular.h"
#include "zufall/zufallsgraph.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace graphen {

/// What the dialog asks for, and what it proposes the next time.
struct TZufallsAuftrag {
  TZufallsWahl Wahl;
  /// A fresh start value at every run; Startwert then is the one drawn last.
  bool Zufaellig = true;
  std::int64_t Startwert = 0;

  friend bool operator==(const TZufallsAuftrag&, const TZufallsAuftrag&) = default;
};

class TZufallsDialog final : public QDialog {
  Q_OBJECT

 public:
  /// The fields show Vorschlag.
  explicit TZufallsDialog(const TZufallsAuftrag& Vorschlag, QWidget* Parent = nullptr);

  /// What the fields hold now.
  [[nodiscard]] TZufallsAuftrag Auftrag() const;

 private:
  /// The reason below the fields when no graph fits them, and OK only when
  /// one does; the counts and the start value take input only when they
  /// are not left to chance.
  void Pruefen();

  QSpinBox* Knoten_;
  QSpinBox* Kanten_;
  QCheckBox* Passend_;
  QSpinBox* GewichtVon_;
  QSpinBox* GewichtBis_;
  QComboBox* Art_;
  QCheckBox* Parallel_;
  QSpinBox* Startwert_;
  QCheckBox* Zufaellig_;
  TFuss Fuss_{};
};

}  // namespace graphen
