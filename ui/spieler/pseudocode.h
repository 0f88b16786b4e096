// The player's pseudo-code: one row per line, the line the step runs
// highlighted. A line's leading blanks indent it, and a line too long for
// the panel goes on under its own start, a little further in (a hanging
// indent), so that the nesting stays visible at any width. Below the rows
// stands, while the code uses it, what the matrix entry [a, j] means.
#pragma once

#include <QFont>
#include <QList>
#include <QListWidget>
#include <QString>
#include <QStringList>

class QLabel;

namespace graphen {

/// One display line of a code line: where it starts and what it shows.
struct TCodestueck {
  qreal Links = 0;
  QString Text;
};

/// The display lines of Zeile in Schrift for a row Breite pixels wide: the
/// first after the leading blanks, every further one two blanks further in.
/// Words are kept whole where they fit, else broken.
[[nodiscard]] QList<TCodestueck> Umbrechen(const QString& Zeile, const QFont& Schrift, qreal Breite);

/// The sentence that explains the notation of matrix entries.
[[nodiscard]] QString MatrixSchreibweise();

class TPseudocode : public QWidget {
  Q_OBJECT

 public:
  explicit TPseudocode(QWidget* Parent = nullptr);

  /// Shows the lines of an algorithm; the explanation of [a, j] shows
  /// when one of them uses the notation.
  void Setze(const QStringList& Zeilen);
  /// Highlights line Zeile (0-based; -1: none) and scrolls it into view.
  void Hervorheben(int Zeile);
  /// The highlighted line, -1 when none is.
  [[nodiscard]] int Hervorgehoben() const;

  /// The rows, for the tests and the screen reader's names.
  [[nodiscard]] QListWidget& Liste() const { return *Liste_; }
  /// The explanation below the rows (hidden while the code does not use it).
  [[nodiscard]] QLabel& Erklaerung() const { return *Erklaerung_; }

 private:
  QListWidget* Liste_;
  QLabel* Erklaerung_;
};

}  // namespace graphen
