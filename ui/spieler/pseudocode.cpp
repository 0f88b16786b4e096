/*
 * Shows code lines in a list whose rows wrap with a hanging indent. One layout function serves the
 * row height, the painting and the free function that returns the display lines, so the three
 * agree on where a line breaks. The widget fills the list with the lines of an algorithm and then
 * marks one of them at a time. The mark lives in the list items themselves, as bold type and a
 * background brush, and is read back from there.
 */
#include "ui/spieler/pseudocode.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "ui/spieler/umbruch.h"

namespace graphen {

namespace {

/// Room between a row's edge and its text.
constexpr int Rand = 3;

/// Zeile laid out for a row Breite wide, its display lines placed from
/// the row's text origin: the first after the leading blanks, the others
/// two blanks further in.
std::unique_ptr<QTextLayout> Gesetzt(const QString& Zeile, const QFont& Schrift, qreal Breite) {
  // The leading blanks leave the text and come back as the x of the display lines. With characters
  // 8 pixels wide, four blanks put the first line at 32 and the others at 48.
  qsizetype Blanks = 0;
  while (Blanks < Zeile.size() && Zeile[Blanks] == u' ') ++Blanks;
  const QFontMetricsF M(Schrift);
  const qreal Einzug = M.horizontalAdvance(QString(Blanks, u' '));
  const qreal Haengend = Einzug + M.horizontalAdvance(QStringLiteral("  "));
  // However narrow the row, a display line holds a few characters.
  const qreal Mindestens = M.horizontalAdvance(QStringLiteral("xxxx"));
  auto Satz = std::make_unique<QTextLayout>(Zeile.mid(Blanks), Schrift);
  QTextOption Umbruch;
  Umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  Satz->setTextOption(Umbruch);
  Satz->beginLayout();
  qreal y = 0;
  for (QTextLine Zeile = Satz->createLine(); Zeile.isValid(); Zeile = Satz->createLine()) {
    const qreal x = Zeile.lineNumber() == 0 ? Einzug : Haengend;
    // The width left shrinks with the indent and could reach zero or less. In a row 60 wide a
    // further line at 48 would have 12 pixels; it gets the 32 of four characters and runs past the
    // edge instead.
    Zeile.setLineWidth(std::max(Mindestens, Breite - x));
    Zeile.setPosition(QPointF(x, y));
    y += M.lineSpacing();
  }
  Satz->endLayout();
  return Satz;
}

/// The rows: each code line laid out by Gesetzt for the width of the list.
class TCodezeilen final : public QStyledItemDelegate {
 public:
  explicit TCodezeilen(QListWidget& Liste) : QStyledItemDelegate(&Liste), Liste_(Liste) {}

  // The height follows from the same text, font and width that paint uses; change one of them here
  // alone and rows are cut off or gap. The font comes from the item, so a bold row is measured in
  // bold. Text without any display line still gets the height of one.
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QStyleOptionViewItem O(Option);
    initStyleOption(&O, Index);
    const qreal Breite = Textbreite();
    const auto Satz = Gesetzt(O.text, O.font, Breite);
    const int Zeilen = std::max(1, Satz->lineCount());
    return {static_cast<int>(Breite) + 2 * Rand,
            static_cast<int>(std::ceil(Zeilen * QFontMetricsF(O.font).lineSpacing())) + 2 * Rand};
  }

  // Draws the background and the text itself and leaves out the style's item drawing, so only the
  // brushes set by Hervorheben mark a row. An item without a foreground brush falls back to the
  // palette's text colour.
  void paint(QPainter* Maler, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QStyleOptionViewItem O(Option);
    initStyleOption(&O, Index);
    if (O.backgroundBrush.style() != Qt::NoBrush) Maler->fillRect(O.rect, O.backgroundBrush);
    const QVariant Vorne = Index.data(Qt::ForegroundRole);
    Maler->save();
    Maler->setPen(Vorne.canConvert<QBrush>() && Vorne.value<QBrush>().style() != Qt::NoBrush
                      ? Vorne.value<QBrush>().color()
                      : O.palette.color(QPalette::Text));
    Gesetzt(O.text, O.font, Textbreite())->draw(Maler, QPointF(O.rect.left() + Rand, O.rect.top() + Rand));
    Maler->restore();
  }

 private:
  [[nodiscard]] qreal Textbreite() const { return std::max(1, Liste_.viewport()->width() - 2 * Rand); }

  QListWidget& Liste_;
};

/// The list lays its rows out anew when its width changes: their heights
/// follow the wrapping.
class TCodeliste final : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void resizeEvent(QResizeEvent* Ereignis) override {
    QListWidget::resizeEvent(Ereignis);
    scheduleDelayedItemsLayout();
  }
};

}  // namespace

QList<TCodestueck> Umbrechen(const QString& Zeile, const QFont& Schrift, qreal Breite) {
  const auto Satz = Gesetzt(Zeile, Schrift, Breite);
  QList<TCodestueck> Stuecke;
  for (int i = 0; i < Satz->lineCount(); ++i) {
    // textStart counts in the layout's own text, which lacks the leading blanks, so the piece is
    // cut from there and not from Zeile.
    const QTextLine Z = Satz->lineAt(i);
    Stuecke.push_back({Z.x(), Satz->text().mid(Z.textStart(), Z.textLength())});
  }
  return Stuecke;
}

QString MatrixSchreibweise() {
  return QStringLiteral(
      "[a, j]: der Eintrag der Adjazenzmatrix in Zeile a, Spalte j, das Gewicht der Kante zwischen den Knoten a "
      "und j; nutzbar, wenn er gr\u00F6\u00DFer als 0 und kleiner als 2147483647 ist.");
}

TPseudocode::TPseudocode(QWidget* Parent)
    : QWidget(Parent), Liste_(new TCodeliste(this)), Erklaerung_(new TUmbruch(MatrixSchreibweise(), this)) {
  auto* Spalte = new QVBoxLayout(this);
  Spalte->setContentsMargins(0, 0, 0, 0);
  Spalte->setSpacing(2);
  Liste_->setObjectName(QStringLiteral("Pseudocode"));
  Liste_->setAccessibleName(QStringLiteral("Pseudocode"));
  Liste_->setFocusPolicy(Qt::NoFocus);
  Liste_->setSelectionMode(QAbstractItemView::NoSelection);
  Liste_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Liste_->setUniformItemSizes(false);
  // A view does not take ownership of its delegate; this one is freed with the list because its
  // constructor makes the list its parent.
  Liste_->setItemDelegate(new TCodezeilen(*Liste_));
  Erklaerung_->setObjectName(QStringLiteral("Schreibweise"));
  Erklaerung_->setTextFormat(Qt::PlainText);
  Erklaerung_->hide();
  Spalte->addWidget(Liste_, 1);
  Spalte->addWidget(Erklaerung_);
}

void TPseudocode::Setze(const QStringList& Zeilen) {
  Liste_->clear();
  Liste_->addItems(Zeilen);
  // Matches two words between brackets with a comma and one blank, such as [a, j], but neither [a]
  // nor [a,j]. Being static, it is compiled once.
  static const QRegularExpression Eintrag(QStringLiteral("\\[\\w+, \\w+\\]"));
  Erklaerung_->setVisible(
      std::any_of(Zeilen.begin(), Zeilen.end(), [](const QString& Zeile) { return Zeile.contains(Eintrag); }));
}

// Goes over every row, so the former highlight is cleared without being remembered. An index
// outside the list, such as -1, leaves no row highlighted. The rows are laid out at once, since
// scrolling needs their new heights.
void TPseudocode::Hervorheben(int Zeile) {
  for (int i = 0; i < Liste_->count(); ++i) {
    QListWidgetItem& Eintrag = *Liste_->item(i);
    const bool An = i == Zeile;
    QFont Schrift = Liste_->font();
    Schrift.setBold(An);
    Eintrag.setFont(Schrift);
    Eintrag.setBackground(An ? palette().brush(QPalette::Highlight) : QBrush());
    Eintrag.setForeground(An ? palette().brush(QPalette::HighlightedText) : QBrush());
  }
  // The bold line may wrap otherwise.
  Liste_->doItemsLayout();
  if (Zeile >= 0 && Zeile < Liste_->count()) Liste_->scrollToItem(Liste_->item(Zeile));
}

// Recognises the row by its background brush, which Hervorheben gives to one row and empties on
// the others.
int TPseudocode::Hervorgehoben() const {
  for (int i = 0; i < Liste_->count(); ++i)
    if (Liste_->item(i)->background().style() != Qt::NoBrush) return i;
  return -1;
}

}  // namespace graphen
