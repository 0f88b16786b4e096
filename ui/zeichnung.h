// The drawing of the graph beside the lists: nodes on a circle, the edges
// between them, the marks of the last command and, below, the edges whose
// nodes are missing and why the lists cannot be read.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "ui/bild.h"
#include "ui/lage.h"

class QPainter;

namespace graphen {

class TZeichnung : public QWidget {
  Q_OBJECT

 public:
  explicit TZeichnung(QWidget* Parent = nullptr);

  /// Draws the graph as the lists hold it, without marks.
  void Zeige(const TGraph& G);
  /// Draws the graph a command ran on with the marks of its result.
  void Markiere(const TGraph& G, const Ergebnis& E);
  /// Draws G with the marks Bild carries, built for G by someone else: the
  /// player's marks of one step.
  void ZeigeBild(const TGraph& G, TBild Bild);
  /// The lists cannot be read: the last graph stays, greyed and unmarked,
  /// with Grund below it.
  void ZeigeFehler(const QString& Grund);

  [[nodiscard]] const TBild& Bild() const { return Bild_; }
  /// True while the drawing shows a graph the lists no longer hold.
  [[nodiscard]] bool IstVeraltet() const { return !Grund_.isEmpty(); }
  /// The lines below the graph: the reason the lists cannot be read, if
  /// any, what the marks mean, then one line per edge with a missing node.
  [[nodiscard]] QStringList Hinweise() const;
  /// Where the graph lands at the widget's present size.
  [[nodiscard]] TLage Lage() const;

  /// Paints everything into Rahmen: the background, the graph and the lines
  /// below it.
  void Malen(QPainter& Maler, const QRectF& Rahmen) const;
  /// Writes the drawing at the widget's size as SVG when Datei ends in
  /// ".svg", as PNG when it ends in ".png", else in the format Filter
  /// names. Returns the empty text, or the message why it failed.
  [[nodiscard]] QString Speichern(const QString& Datei, const QString& Filter) const;

  /// The colour of piece Nummer (1, 2, ...) after "Prüfe Existenz".
  [[nodiscard]] static QColor Toenung(int Nummer);

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* Ereignis) override;

 private:
  /// The graph last read from the lists or run on by a command.
  TGraph Graph_;
  TBild Bild_;
  QString Grund_;
};

}  // namespace graphen
