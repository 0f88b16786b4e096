// The state of the player's step, painted from its rows (ui/spieler/spur.h): a
// stack as a column of node discs beside the other rows, a queue and the
// other node sequences as rows of discs, a table between the nodes as a
// grid with its lit cells, the rest as text.
#pragma once

#include <QList>
#include <QWidget>

#include "ui/spieler/spur.h"

namespace graphen {

class TZustandsanzeige : public QWidget {
  Q_OBJECT

 public:
  explicit TZustandsanzeige(QWidget* Parent = nullptr);

  /// Shows these rows in place of the last ones; its accessible
  /// description says them in words.
  void Setze(QList<TZustandsZeile> Zeilen);
  [[nodiscard]] const QList<TZustandsZeile>& Zeilen() const { return Zeilen_; }
  /// The rows in words, as a screen reader reads them: a line each, its
  /// title, its discs by their nodes (and classes), its text.
  [[nodiscard]] static QString Beschreibung(const QList<TZustandsZeile>& Zeilen);

  [[nodiscard]] bool hasHeightForWidth() const override { return true; }
  [[nodiscard]] int heightForWidth(int Breite) const override;
  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* Ereignis) override;

 private:
  /// Lays the rows out at width Breite; paints them when Maler is given.
  /// Returns the height they take.
  int Setzen(int Breite, QPainter* Maler) const;
  /// Lays out a table row's table at (Links, Oben), painting it when Maler
  /// is given; returns its height.
  qreal Tafel(const TZustandsZeile& Z, qreal Links, qreal Oben, QPainter* Maler) const;

  QList<TZustandsZeile> Zeilen_;
};

}  // namespace graphen
