/*
 * Makes room for a docked panel by growing the main window. Showing, hiding, docking and floating
 * all lead to one recalculation, which resizes the window by the difference between the room
 * needed now and the room added before. The window's bare minimum size, shared by the panels, is
 * kept as a property of the window.
 */
#include "ui/leiste.h"

#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace graphen {

namespace {

/// The window's least size without any panel, kept on the window when the
/// first panel is made.
constexpr const char* Grundmass = "GraphenGrundmass";

}  // namespace

TLeiste::TLeiste(const QString& Titel, const QString& Name, QMainWindow& Fenster)
    : QDockWidget(Titel, &Fenster), Fenster_(Fenster) {
  if (!Fenster.property(Grundmass).isValid()) Fenster.setProperty(Grundmass, Fenster.minimumSize());
  setObjectName(Name);
  setAllowedAreas(Qt::BottomDockWidgetArea);
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable);
  Fenster.addDockWidget(Qt::BottomDockWidgetArea, this);
  hide();
  connect(this, &QDockWidget::visibilityChanged, this, [this] {
    Platz();
    emit Sichtbar(!isHidden());
  });
  connect(this, &QDockWidget::topLevelChanged, this, &TLeiste::Platz);
}

void TLeiste::Platz() {
  if (Angedockt()) {
    ensurePolished();
    if (layout() != nullptr) layout()->activate();
  }
  const int Trenner = Fenster_.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &Fenster_);
  const int Zuwachs = Angedockt() ? sizeHint().height() + Trenner : 0;
  if (Zuwachs == Zuwachs_) return;
  // Read before setMinimumSize, which may itself enlarge the window. A height of 700 with 296 to
  // add becomes 996, and hiding the panel takes the 296 off again.
  const int Vorher = Fenster_.height();
  int Mindest = 0;
  for (const TLeiste* L : Fenster_.findChildren<TLeiste*>())
    if (L->Angedockt()) Mindest += L->minimumSizeHint().height();
  Fenster_.setMinimumSize(Fenster_.property(Grundmass).toSize() + QSize(0, Mindest));
  int Hoehe = std::max(Vorher - Zuwachs_ + Zuwachs, Fenster_.minimumHeight());
  Zuwachs_ = Zuwachs;
  if (const QScreen* Bildschirm = Fenster_.screen(); Bildschirm != nullptr && Angedockt() && Fenster_.isVisible()) {
    const QRect Frei = Bildschirm->availableGeometry();
    const int Rahmen = Fenster_.frameGeometry().height() - Fenster_.height();
    Hoehe = std::min(Hoehe, Frei.height() - Rahmen);
    // QRect's bottom is its last pixel row, hence the 1. With 1040 rows from 0, a frame of 30, its
    // top at 200 and a height of 900, the window reaches 90 too low and moves up to 110.
    const int Ueber = Fenster_.frameGeometry().top() + Rahmen + Hoehe - (Frei.bottom() + 1);
    if (Ueber > 0) Fenster_.move(Fenster_.x(), std::max(Frei.top(), Fenster_.frameGeometry().top() - Ueber));
  }
  Fenster_.resize(Fenster_.width(), Hoehe);
  if (Angedockt()) Fenster_.resizeDocks({this}, {sizeHint().height()}, Qt::Vertical);
}

}  // namespace graphen
