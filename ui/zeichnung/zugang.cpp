/*
 * Presents the painted nodes and edges of a drawing to assistive technology as items of a list,
 * although no widget stands behind them. ZugangEinrichten installs a factory, through which Qt
 * makes one interface per drawing when it is asked for. That interface numbers the parts, nodes
 * first and then edges, and makes an item for a part on demand; the item keeps just its number and
 * reads name, place and state from the drawing at each call. After a change, ZugangAbgleichen
 * compares the drawing with what was last reported and sends events for the differences.
 */
#include "ui/zeichnung/zugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "ui/zeichnung/zeichnung.h"

namespace graphen {

namespace {

class TZeichnungZugang;

/// One item of the drawing: node Index, or edge Index - the number of nodes.
class TTeilZugang final : public QAccessibleInterface {
 public:
  TTeilZugang(TZeichnungZugang& Eltern, qsizetype Index) : Eltern_(Eltern), Index_(Index) {}

  [[nodiscard]] bool isValid() const override;
  // The item has no QObject of its own, so it is registered and found by its accessible id.
  [[nodiscard]] QObject* object() const override { return nullptr; }
  [[nodiscard]] QWindow* window() const override;
  [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  [[nodiscard]] QAccessibleInterface* parent() const override;
  [[nodiscard]] QAccessibleInterface* child(int /*Index*/) const override { return nullptr; }
  [[nodiscard]] int childCount() const override { return 0; }
  [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*Kind*/) const override { return -1; }
  [[nodiscard]] QString text(QAccessible::Text Art) const override;
  // Names are put together from the drawing's model, so there is nothing to store here.
  void setText(QAccessible::Text /*Art*/, const QString& /*Text*/) override {}
  [[nodiscard]] QRect rect() const override;
  [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }
  [[nodiscard]] QAccessible::State state() const override;

 private:
  TZeichnungZugang& Eltern_;
  qsizetype Index_;
};

/// The drawing: a list of its nodes, then its edges, after the widgets
/// that lie in it (the field over a weight while it is open).
class TZeichnungZugang final : public QAccessibleWidget {
 public:
  explicit TZeichnungZugang(TZeichnung* Zeichnung);
  ~TZeichnungZugang() override;
  TZeichnungZugang(const TZeichnungZugang&) = delete;
  TZeichnungZugang& operator=(const TZeichnungZugang&) = delete;

  // The cast holds because Fabrik creates this class for a TZeichnung alone.
  [[nodiscard]] const TZeichnung& Zeichnung() const { return *static_cast<const TZeichnung*>(widget()); }
  [[nodiscard]] qsizetype Teile() const {
    const TBild& B = Zeichnung().Bild();
    return B.Knoten.size() + B.Kanten.size();
  }

  // The base is named explicitly, here and in child, to count the real child widgets without the
  // parts. One open field, 4 nodes and 3 edges make 8 children: 0 is the field, 1 to 4 are the
  // nodes, 5 to 7 the edges.
  [[nodiscard]] int childCount() const override {
    return QAccessibleWidget::childCount() + static_cast<int>(Teile());
  }
  [[nodiscard]] QAccessibleInterface* child(int Index) const override;
  [[nodiscard]] int indexOfChild(const QAccessibleInterface* Kind) const override;
  [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
  [[nodiscard]] QAccessibleInterface* focusChild() const override;

  /// The items follow the drawing; the bus hears what changed.
  void Abgleichen();

 private:
  /// The item for part i (a node, then the edges), made when first asked for.
  [[nodiscard]] QAccessibleInterface* Teil(qsizetype i) const;
  [[nodiscard]] qsizetype Gewaehlt() const;
  [[nodiscard]] QString Name(qsizetype i) const;

  /// The drawing's key among the interfaces made: gone with the widget,
  /// which is no longer a drawing when the interface goes.
  const QObject* Schluessel_;
  // One id per part number, 0 where no item has been made; it may be shorter than Teile().
  mutable std::vector<QAccessible::Id> Kinder_;
  /// What the bus was last told: the names and the selection.
  std::vector<QString> Namen_;
  // A part number as Gewaehlt gives it, -1 for no selection.
  qsizetype Auswahl_ = -1;
};

/// The interfaces made so far, by drawing: only those can be out of date.
QHash<const QObject*, TZeichnungZugang*>& Zugaenge() {
  static QHash<const QObject*, TZeichnungZugang*> Alle;
  return Alle;
}

void Melden(QAccessibleInterface* Wer, QAccessible::Event Was) {
  QAccessibleEvent Ereignis(Wer, Was);
  QAccessible::updateAccessibility(&Ereignis);
}

// Takes the present names and selection as already known, so that the first Abgleichen reports
// just what changed since.
TZeichnungZugang::TZeichnungZugang(TZeichnung* Zeichnung)
    : QAccessibleWidget(Zeichnung, QAccessible::List), Schluessel_(Zeichnung) {
  Zugaenge().insert(Zeichnung, this);
  for (qsizetype i = 0; i < Teile(); ++i) Namen_.push_back(Name(i));
  Auswahl_ = Gewaehlt();
}

// The items hold a reference to this object and must not outlive it, so each one made is deleted
// here. The map entry goes as well, or ZugangAbgleichen would find a dangling pointer.
TZeichnungZugang::~TZeichnungZugang() {
  Zugaenge().remove(Schluessel_);
  for (const QAccessible::Id Id : Kinder_)
    if (Id != 0) QAccessible::deleteAccessibleInterface(Id);
}

QAccessibleInterface* TZeichnungZugang::Teil(qsizetype i) const {
  if (i < 0 || i >= Teile()) return nullptr;
  // Growing comes before the reference below is taken, since a resize can move the elements.
  if (static_cast<std::size_t>(i) >= Kinder_.size()) Kinder_.resize(static_cast<std::size_t>(i) + 1, 0);
  QAccessible::Id& Id = Kinder_[static_cast<std::size_t>(i)];
  // Qt's registry owns the item from here on; it is freed through its id, not with delete. The
  // const_cast is needed because the item is made inside const queries but keeps a non-const
  // parent.
  if (Id == 0) Id = QAccessible::registerAccessibleInterface(new TTeilZugang(const_cast<TZeichnungZugang&>(*this), i));
  return QAccessible::accessibleInterface(Id);
}

QAccessibleInterface* TZeichnungZugang::child(int Index) const {
  const int Widgets = QAccessibleWidget::childCount();
  return Index < Widgets ? QAccessibleWidget::child(Index) : Teil(Index - Widgets);
}

// Searches the items already made, without making new ones: an item a caller holds must have its
// id in Kinder_. Anything else is left to the base.
int TZeichnungZugang::indexOfChild(const QAccessibleInterface* Kind) const {
  const int Widgets = QAccessibleWidget::childCount();
  for (std::size_t i = 0; i < Kinder_.size() && static_cast<qsizetype>(i) < Teile(); ++i)
    if (Kinder_[i] != 0 && QAccessible::accessibleInterface(Kinder_[i]) == Kind) return Widgets + static_cast<int>(i);
  return QAccessibleWidget::indexOfChild(Kind);
}

QAccessibleInterface* TZeichnungZugang::childAt(int x, int y) const {
  if (QAccessibleInterface* Widget = QAccessibleWidget::childAt(x, y)) return Widget;
  // Qt asks in screen coordinates, while KnotenBei and KanteBei expect widget points.
  const QPoint Punkt = Zeichnung().mapFromGlobal(QPoint(x, y));
  if (const qsizetype Knoten = Zeichnung().KnotenBei(Punkt); Knoten >= 0) return Teil(Knoten);
  if (const qsizetype Kante = Zeichnung().KanteBei(Punkt); Kante >= 0)
    return Teil(Zeichnung().Bild().Knoten.size() + Kante);
  return nullptr;
}

// Turns the selection into a part number: with 4 nodes, edge 1 is part 5. An index past the end of
// its list counts as no selection.
qsizetype TZeichnungZugang::Gewaehlt() const {
  const TAuswahl A = Zeichnung().Auswahl();
  const TBild& B = Zeichnung().Bild();
  if (A.Was == TAuswahl::Knoten && A.Index < B.Knoten.size()) return A.Index;
  if (A.Was == TAuswahl::Kante && A.Index < B.Kanten.size()) return B.Knoten.size() + A.Index;
  return -1;
}

// Without focus on the drawing itself the base answers, as when a field lying in it has the focus.
// With focus, the selected part stands as the focused child, or none if nothing is selected.
QAccessibleInterface* TZeichnungZugang::focusChild() const {
  if (!Zeichnung().hasFocus()) return QAccessibleWidget::focusChild();
  const qsizetype i = Gewaehlt();
  return i >= 0 ? Teil(i) : nullptr;
}

QString TZeichnungZugang::Name(qsizetype i) const {
  const TBild& B = Zeichnung().Bild();
  return i < B.Knoten.size() ? KnotenName(B, i) : KantenName(B, i - B.Knoten.size());
}

// Sizes are settled first, then names, then the selection, because Teil and Namen_ must fit the
// present number of parts before any item is reported.
void TZeichnungZugang::Abgleichen() {
  const qsizetype n = Teile();
  if (static_cast<qsizetype>(Namen_.size()) != n) {
    // Other nodes and edges: the items are made anew as they are asked for.
    for (std::size_t i = static_cast<std::size_t>(n); i < Kinder_.size(); ++i)
      if (Kinder_[i] != 0) QAccessible::deleteAccessibleInterface(Kinder_[i]);
    if (Kinder_.size() > static_cast<std::size_t>(n)) Kinder_.resize(static_cast<std::size_t>(n));
    // Added entries are empty and thus differ from any real name, so the loop below reports each
    // new part.
    Namen_.resize(static_cast<std::size_t>(n));
    Melden(this, QAccessible::ObjectReorder);
  }
  for (qsizetype i = 0; i < n; ++i) {
    QString Neu = Name(i);
    QString& Alt = Namen_[static_cast<std::size_t>(i)];
    if (Neu == Alt) continue;
    Alt = std::move(Neu);
    Melden(Teil(i), QAccessible::NameChanged);
  }
  if (const qsizetype Jetzt = Gewaehlt(); Jetzt != Auswahl_) {
    // Teil gives null for -1 and for a part that has gone, so neither gets an event.
    if (QAccessibleInterface* Vorher = Teil(Auswahl_)) {
      QAccessible::State Geaendert;
      // The flag says which state changed, not its new value; the listener reads that from
      // state(), where this item is already unselected.
      Geaendert.selected = true;
      QAccessibleStateChangeEvent Ereignis(Vorher, Geaendert);
      QAccessible::updateAccessibility(&Ereignis);
    }
    Auswahl_ = Jetzt;
    if (QAccessibleInterface* Neu = Teil(Jetzt)) {
      QAccessible::State Geaendert;
      Geaendert.selected = true;
      QAccessibleStateChangeEvent Ereignis(Neu, Geaendert);
      QAccessible::updateAccessibility(&Ereignis);
      if (Zeichnung().hasFocus()) Melden(Neu, QAccessible::Focus);
    }
  }
}

// The parent is tested first, since Teile() reads through its widget. An item can briefly outlast
// its part, between a change of the drawing and Abgleichen, so text, rect and state ask here
// before using the index.
bool TTeilZugang::isValid() const { return Eltern_.isValid() && Index_ < Eltern_.Teile(); }

QWindow* TTeilZugang::window() const { return Eltern_.window(); }

QAccessibleInterface* TTeilZugang::parent() const { return &Eltern_; }

QString TTeilZugang::text(QAccessible::Text Art) const {
  if (!isValid()) return {};
  const TBild& B = Eltern_.Zeichnung().Bild();
  const qsizetype Knoten = B.Knoten.size();
  if (Art == QAccessible::Name) return Index_ < Knoten ? KnotenName(B, Index_) : KantenName(B, Index_ - Knoten);
  if (Art == QAccessible::Description && Index_ >= Knoten) return KantenBeschreibung(B, Index_ - Knoten);
  return {};
}

// An edge is placed by the box of its weight, not by its line. The box is rounded outwards to
// whole pixels, then moved to screen coordinates.
QRect TTeilZugang::rect() const {
  if (!isValid()) return {};
  const TZeichnung& Z = Eltern_.Zeichnung();
  const qsizetype Knoten = Z.Bild().Knoten.size();
  const QRectF Kasten = Index_ < Knoten ? Z.KnotenKasten(Index_) : Z.GewichtsKasten(Index_ - Knoten);
  const QRect Lokal = Kasten.toAlignedRect();
  return {Z.mapToGlobal(Lokal.topLeft()), Lokal.size()};
}

QAccessible::State TTeilZugang::state() const {
  QAccessible::State Zustand;
  if (!isValid()) {
    Zustand.invalid = true;
    return Zustand;
  }
  const TZeichnung& Z = Eltern_.Zeichnung();
  const TAuswahl A = Z.Auswahl();
  const qsizetype Knoten = Z.Bild().Knoten.size();
  const bool Gewaehlt = Index_ < Knoten ? A.Was == TAuswahl::Knoten && A.Index == Index_
                                        : A.Was == TAuswahl::Kante && A.Index == Index_ - Knoten;
  Zustand.selectable = true;
  Zustand.focusable = true;
  Zustand.selected = Gewaehlt;
  Zustand.focused = Gewaehlt && Z.hasFocus();
  Zustand.invisible = !Z.isVisible();
  // Both boxes are in widget coordinates, so a part zoomed out of view counts as offscreen.
  Zustand.offscreen = !QRectF(Z.rect()).intersects(Index_ < Knoten ? Z.KnotenKasten(Index_)
                                                                     : Z.GewichtsKasten(Index_ - Knoten));
  return Zustand;
}

// Qt offers the names of the object's base classes in turn as well, so a null for a foreign name
// leaves the object to other factories.
QAccessibleInterface* Fabrik(const QString& Klasse, QObject* Objekt) {
  if (Klasse != QLatin1String(TZeichnung::staticMetaObject.className())) return nullptr;
  auto* Zeichnung = qobject_cast<TZeichnung*>(Objekt);
  return Zeichnung != nullptr ? new TZeichnungZugang(Zeichnung) : nullptr;
}

}  // namespace

void ZugangEinrichten() {
  // The static is initialised once, so repeated calls do not install the factory again.
  static const bool Eingerichtet = [] {
    QAccessible::installFactory(Fabrik);
    return true;
  }();
  (void)Eingerichtet;
}

void ZugangAbgleichen(const TZeichnung& Zeichnung) {
  // A drawing nobody has asked about has no entry; value() then gives null and nothing is done.
  if (TZeichnungZugang* Zugang = Zugaenge().value(&Zeichnung)) Zugang->Abgleichen();
}

// The order of the parts is the order they are read out in. Abgleichen compares this text, so a
// mark that appears in it also triggers a name change when it comes or goes. Knoten must be a
// valid index.
QString KnotenName(const TBild& Bild, qsizetype Knoten) {
  const TBildKnoten& K = Bild.Knoten[Knoten];
  QStringList Teile{QStringLiteral("Knoten %1").arg(K.Name)};
  if (K.Farbe > 0) {
    // "Seite Nr." gives "Seite 2".
    QString Klasse = Markenname(Marke::Farbe, Bild.Namen);
    if (Klasse.endsWith(QLatin1String(" Nr."))) Klasse.chop(4);
    Teile << QStringLiteral("%1 %2").arg(Klasse).arg(K.Farbe);
  }
  if (K.Ausgezeichnet) Teile << Markenname(Marke::AusgezeichneterKnoten, Bild.Namen);
  if (K.Start) Teile << QStringLiteral("Start");
  if (K.Ungerade) Teile << QStringLiteral("ungerade Zahl von Kantenenden");
  if (K.Stueck > 0) Teile << QStringLiteral("Stück %1").arg(K.Stueck);
  if (K.Besucht) Teile << QStringLiteral("markiert");
  if (K.Aktuell) Teile << QStringLiteral("aktueller Knoten");
  if (K.Neuanfang) Teile << QStringLiteral("neues Stück");
  if (!K.Wert.isEmpty()) Teile << QStringLiteral("Wert %1").arg(K.Wert);
  return Teile.join(QStringLiteral(", "));
}

QString KantenName(const TBild& Bild, qsizetype Kante) {
  const TBildKante& K = Bild.Kanten[Kante];
  QStringList Teile{QStringLiteral("Kante %1\u2013%2").arg(Bild.Knoten[K.Von].Name, Bild.Knoten[K.Nach].Name),
                    QStringLiteral("Gewicht %1").arg(K.Gewicht)};
  if (!K.Schritte.isEmpty())
    Teile << (K.Schritte.size() == 1 ? QStringLiteral("Schritt %1") : QStringLiteral("Schritte %1"))
                 .arg(SchrittText(K.Schritte));
  // The sign gives the direction: between A as Von and B as Nach, 1 reads "Fluss von A nach B" and
  // -1 "Fluss von B nach A"; 0 adds nothing.
  if (K.Richtung != 0)
    Teile << QStringLiteral("Fluss von %1 nach %2")
                 .arg(Bild.Knoten[K.Richtung > 0 ? K.Von : K.Nach].Name, Bild.Knoten[K.Richtung > 0 ? K.Nach : K.Von].Name);
  if (K.Geschnitten) Teile << Markenname(Marke::Schnitt, Bild.Namen);
  if (K.Ausgezeichnet) Teile << Markenname(Marke::AusgezeichneteKante, Bild.Namen);
  if (K.Betrachtet) Teile << QStringLiteral("betrachtete Kante");
  if (K.Kandidat) Teile << QStringLiteral("Kandidat");
  if (K.Rundreise) Teile << QStringLiteral("Rundreise");
  if (K.Stueck > 0) Teile << QStringLiteral("Stück %1").arg(K.Stueck);
  if (K.Gestrichelt) Teile << QStringLiteral("zählt für die Durchläufe nicht");
  if (K.Verdeckt) Teile << QStringLiteral("verdeckt von einer späteren Kante");
  return Teile.join(QStringLiteral(", "));
}

QString KantenBeschreibung(const TBild& Bild, qsizetype Kante) {
  const TBildKante& K = Bild.Kanten[Kante];
  QStringList Saetze;
  // Stops at the shorter list, so a step without a known direction is left out; without steps the
  // description is empty.
  for (qsizetype s = 0; s < K.Schritte.size() && s < K.Vorwaerts.size(); ++s) {
    const bool Vor = K.Vorwaerts[s];
    // The number goes in first; both names then go in with one call, so that a percent sign in the
    // first is not taken for a placeholder.
    Saetze << QStringLiteral("Schritt %1 von %2 nach %3")
                  .arg(K.Schritte[s])
                  .arg(Bild.Knoten[Vor ? K.Von : K.Nach].Name, Bild.Knoten[Vor ? K.Nach : K.Von].Name);
  }
  return Saetze.join(QStringLiteral("; "));
}

// The event carries no text: a listener asks Sprecher for its name, which must therefore be set
// before the call.
void Ansagen(QWidget& Sprecher) {
  QAccessibleEvent Ereignis(&Sprecher, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&Ereignis);
}

}  // namespace graphen
