// The sentences of the steps so far, one line each, the current step last:
// a list that asks for the sentence of a row only while the row is on the
// screen, so that a run of millions of steps costs no more than one of ten.
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <cstddef>
#include <functional>

namespace graphen {

class TSatzliste : public QAbstractScrollArea {
  Q_OBJECT

 public:
  /// The sentence of step k (1-based).
  using Quelle = std::function<QString(std::size_t)>;

  explicit TSatzliste(QWidget* Parent = nullptr);

  /// Shows the steps 1..Anzahl, their sentences from Q, step Anzahl as the
  /// current one, scrolled into view.
  void Setze(Quelle Q, std::size_t Anzahl);
  [[nodiscard]] std::size_t Anzahl() const { return Anzahl_; }
  /// The first step on the screen (0 when there is none).
  [[nodiscard]] std::size_t Oberster() const;
  /// The step whose row is at Ort of the viewport, 0 when none is.
  [[nodiscard]] std::size_t SchrittBei(const QPoint& Ort) const;
  /// The row of step k in the viewport's pixels; empty when it is not on
  /// the screen.
  [[nodiscard]] QRect Zeilenrahmen(std::size_t k) const;
  /// The text of step k's row as shown: "17. " and its sentence.
  [[nodiscard]] QString Zeilentext(std::size_t k) const;

 signals:
  /// The learner clicked the row of step Schritt.
  void Gewaehlt(qulonglong Schritt);

 protected:
  void paintEvent(QPaintEvent* Ereignis) override;
  void mousePressEvent(QMouseEvent* Ereignis) override;
  void resizeEvent(QResizeEvent* Ereignis) override;
  bool viewportEvent(QEvent* Ereignis) override;

 private:
  [[nodiscard]] int Zeilenhoehe() const;
  [[nodiscard]] int Sichtbar() const;
  void Rollbalken();

  Quelle Quelle_;
  std::size_t Anzahl_ = 0;
};

}  // namespace graphen
