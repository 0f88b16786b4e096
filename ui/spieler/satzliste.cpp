/*
 * Draws a long numbered list without holding its texts. The scroll bar counts rows, not pixels:
 * its value is the number of steps above the first visible one, and drawing, hit testing and row
 * frames all start from that. Texts are fetched from the source on demand, so whatever the source
 * refers to must live until another source is set.
 */
#include "ui/spieler/satzliste.h"

#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>
#include <utility>

namespace graphen {

TSatzliste::TSatzliste(QWidget* Parent) : QAbstractScrollArea(Parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  setAccessibleName(QStringLiteral("Bisherige Schritte"));
  connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

// An empty source counts as no steps, so Quelle_ is not called without a target. The explicit
// update is needed because the scroll bar sends no signal when its value stays the same, although
// the sentences may be different.
void TSatzliste::Setze(Quelle Q, std::size_t Anzahl) {
  Quelle_ = std::move(Q);
  Anzahl_ = Quelle_ ? Anzahl : 0;
  Rollbalken();
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  viewport()->update();
}

int TSatzliste::Zeilenhoehe() const { return fontMetrics().height() + 4; }

int TSatzliste::Sichtbar() const { return std::max(1, viewport()->height() / Zeilenhoehe()); }

// With rows 20 high in a viewport of 100, five fit; 17 steps then give a range of 0 to 12, and at
// 12 the rows are steps 13 to 17. When all steps fit, the range is 0 to 0.
void TSatzliste::Rollbalken() {
  const auto Zeilen = static_cast<long long>(Anzahl_);
  verticalScrollBar()->setRange(0, static_cast<int>(std::max<long long>(0, Zeilen - Sichtbar())));
  verticalScrollBar()->setPageStep(Sichtbar());
  verticalScrollBar()->setSingleStep(1);
}

std::size_t TSatzliste::Oberster() const {
  return Anzahl_ == 0 ? 0 : static_cast<std::size_t>(verticalScrollBar()->value()) + 1;
}

std::size_t TSatzliste::SchrittBei(const QPoint& Ort) const {
  // Division rounds towards zero, so without this check a y of -3 would hit the top row.
  if (Anzahl_ == 0 || Ort.y() < 0) return 0;
  const std::size_t k = Oberster() + static_cast<std::size_t>(Ort.y() / Zeilenhoehe());
  return k <= Anzahl_ ? k : 0;
}

QRect TSatzliste::Zeilenrahmen(std::size_t k) const {
  if (k == 0 || k < Oberster() || k > Anzahl_) return {};
  const int Zeile = static_cast<int>(k - Oberster());
  if (Zeile * Zeilenhoehe() >= viewport()->height()) return {};
  return {0, Zeile * Zeilenhoehe(), viewport()->width(), Zeilenhoehe()};
}

QString TSatzliste::Zeilentext(std::size_t k) const {
  if (k == 0 || k > Anzahl_) return {};
  return QLocale(QLocale::German).toString(static_cast<qulonglong>(k)) + QStringLiteral(". ") + Quelle_(k);
}

void TSatzliste::paintEvent(QPaintEvent* /*Ereignis*/) {
  QPainter Maler(viewport());
  const int h = Zeilenhoehe();
  const int w = viewport()->width();
  for (std::size_t k = Oberster(); k != 0 && k <= Anzahl_; ++k) {
    const QRect Zeile(0, static_cast<int>(k - Oberster()) * h, w, h);
    if (Zeile.top() >= viewport()->height()) break;
    const bool Aktuell = k == Anzahl_;
    if (Aktuell) Maler.fillRect(Zeile, palette().brush(QPalette::Highlight));
    Maler.setPen(palette().color(Aktuell ? QPalette::HighlightedText : QPalette::Text));
    const QRect Text = Zeile.adjusted(4, 0, -4, 0);
    Maler.drawText(Text, Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(Zeilentext(k), Qt::ElideRight, Text.width()));
  }
}

void TSatzliste::mousePressEvent(QMouseEvent* Ereignis) {
  if (Ereignis->button() != Qt::LeftButton) return;
  if (const std::size_t k = SchrittBei(Ereignis->position().toPoint()); k != 0) emit Gewaehlt(k);
}

void TSatzliste::resizeEvent(QResizeEvent* Ereignis) {
  QAbstractScrollArea::resizeEvent(Ereignis);
  // Asked before Rollbalken changes the maximum: a list that stood at its end stays there, so the
  // current step is not lost when the viewport gets lower.
  const bool AmEnde = verticalScrollBar()->value() == verticalScrollBar()->maximum();
  Rollbalken();
  if (AmEnde) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

bool TSatzliste::viewportEvent(QEvent* Ereignis) {
  if (Ereignis->type() == QEvent::ToolTip) {
    const auto* Hilfe = static_cast<QHelpEvent*>(Ereignis);
    // The tooltip gives the whole sentence where the row may show it elided. Converting it from
    // plain text keeps characters such as < from being read as markup and lets long sentences
    // wrap.
    const std::size_t k = SchrittBei(Hilfe->pos());
    if (k != 0)
      QToolTip::showText(Hilfe->globalPos(), Qt::convertFromPlainText(Zeilentext(k), Qt::WhiteSpaceNormal), viewport());
    else
      QToolTip::hideText();
    return true;
  }
  return QAbstractScrollArea::viewportEvent(Ereignis);
}

}  // namespace graphen
