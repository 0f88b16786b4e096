/*
 * Turns the drawing's mouse, wheel, key and focus events into edits of the document. The event
 * filter hands each event to a handler; the handlers end in a few edit methods, which the context
 * menus call as well. An edit of the lists is first computed as a TBearbeitung from the document's
 * present lists; if it succeeds, node places are fixed where nodes are added, removed, reordered
 * or renamed, then Anwenden stores the lists, and after that a selection may be set in the redrawn
 * picture. Between events three things persist: the press of the left button (Druck_), the start
 * of a keyboard edge (KantenStart_) and the open text field with its callback (Eingabe_, Fertig_).
 * Indices into the drawing count from 0, numbers in the lists from 1, hence the + 1 and - 1 at the
 * border.
 */
#include "ui/editor/bearbeiter.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "ui/tasten.h"
#include "ui/textfeld.h"
#include "ui/zeichnung/zeichnung.h"

namespace graphen {

namespace {

/// One step of Ctrl++ and Ctrl+-, and of a notch of the wheel.
constexpr qreal ZoomSchritt = 1.25;

/// How far Ctrl with an arrow key moves a node, in pixels.
constexpr qreal Rueckschritt = 8;

}  // namespace

// The drawing is the QObject parent, so this object is deleted along with the drawing it refers
// to. The document is held by reference and has to outlive it too.
TBearbeiter::TBearbeiter(TZeichnung& Zeichnung, TDokument& Dokument)
    : QObject(&Zeichnung), Zeichnung_(Zeichnung), Dokument_(Dokument) {
  Zeichnung_.installEventFilter(this);
  // Without tracking, Qt sends mouse moves only while a button is held, which is all that Zug
  // needs.
  Zeichnung_.setMouseTracking(false);
  Zeichnung_.setContextMenuPolicy(Qt::DefaultContextMenu);
}

// Returning true ends the event here; false lets the watched widget handle it as well. The open
// field comes first, since its events must not be taken for the drawing's.
bool TBearbeiter::eventFilter(QObject* Objekt, QEvent* Ereignis) {
  if (Objekt == Eingabe_.data() && Eingabe_) {
    if (Ereignis->type() == QEvent::KeyPress) {
      // Taken here, so that no key of the field goes on to the drawing.
      const int Taste = static_cast<QKeyEvent*>(Ereignis)->key();
      if (Taste == Qt::Key_Escape || Taste == Qt::Key_Return || Taste == Qt::Key_Enter) {
        FeldSchliessen(Taste != Qt::Key_Escape);
        return true;
      }
    }
    // Leaving the field by a click elsewhere or by Tab counts as accepting the text, just as Enter
    // does; Escape is the way to discard it.
    if (Ereignis->type() == QEvent::FocusOut) FeldSchliessen(true);
    return false;
  }
  if (Objekt != &Zeichnung_) return false;
  switch (Ereignis->type()) {
    case QEvent::MouseButtonPress:
      Druck(*static_cast<QMouseEvent*>(Ereignis));
      return true;
    case QEvent::MouseMove:
      Zug(*static_cast<QMouseEvent*>(Ereignis));
      return true;
    case QEvent::MouseButtonRelease:
      Loslassen(*static_cast<QMouseEvent*>(Ereignis));
      return true;
    case QEvent::MouseButtonDblClick:
      Doppelklick(*static_cast<QMouseEvent*>(Ereignis));
      return true;
    case QEvent::Wheel: {
      auto& E = *static_cast<QWheelEvent*>(Ereignis);
      // A wheel turn without Ctrl, or one that is purely horizontal, is left to the drawing.
      if (!(E.modifiers() & Qt::ControlModifier) || E.angleDelta().y() == 0) return false;
      // A usual wheel notch is 120 units, so the factor is 1.25 for one notch up, 1.25 squared =
      // 1.5625 for 240 units, and 0.8 for one notch down. Fine-grained devices get the matching
      // fraction of a step. The pointer's position is passed along as the point to zoom about.
      Zeichnung_.Zoomen(std::pow(ZoomSchritt, E.angleDelta().y() / 120.0), E.position());
      return true;
    }
    case QEvent::ShortcutOverride: {
      // The drawing's keys are its own, whatever shortcut the window has.
      auto& E = *static_cast<QKeyEvent*>(Ereignis);
      if (IstRueckgaengig(E) || IstWiederholen(E) || E.key() == Qt::Key_Delete || E.key() == Qt::Key_Backspace ||
          (Strg(E) && (E.key() == Qt::Key_Plus || E.key() == Qt::Key_Equal || E.key() == Qt::Key_Minus ||
                       E.key() == Qt::Key_0))) {
        // Accepting the override makes Qt deliver the key as an ordinary KeyPress instead of
        // firing a shortcut, and Taste then acts on it. A key that Taste newly handles belongs in
        // this condition too if the window could have a shortcut on it.
        E.accept();
        return true;
      }
      return false;
    }
    case QEvent::KeyPress:
      return Taste(*static_cast<QKeyEvent*>(Ereignis));
    case QEvent::FocusIn: {
      // Tab into the drawing selects a node, so that the keys act on one.
      const auto Grund = static_cast<QFocusEvent*>(Ereignis)->reason();
      const qsizetype n = Zeichnung_.Bild().Knoten.size();
      // An existing selection is kept. Tab starts at the first node and Shift+Tab at the last, in
      // line with the direction of travel. Focus given by a click or by FeldSchliessen has another
      // reason and selects nothing here.
      if ((Grund == Qt::TabFocusReason || Grund == Qt::BacktabFocusReason) && n > 0 &&
          Zeichnung_.Auswahl().Was == TAuswahl::Nichts)
        Zeichnung_.Waehle({TAuswahl::Knoten, Grund == Qt::BacktabFocusReason ? n - 1 : 0});
      return false;
    }
    case QEvent::FocusOut:
      // Losing the focus drops an edge begun with Enter, because the keys that would finish it no
      // longer arrive. Focus moving into the text field is exempt; Feld sets Eingabe_ before it
      // moves the focus so that this test can see it.
      if (KantenStart_ >= 0 && !Eingabe_) {
        KantenStart_ = -1;
        Zeichnung_.ZugEnde();
      }
      return false;
    case QEvent::ContextMenu: {
      auto& E = *static_cast<QContextMenuEvent*>(Ereignis);
      // Only a menu asked for by mouse has a meaningful position; for the menu key the selection
      // decides where it opens.
      if (E.reason() != QContextMenuEvent::Keyboard) {
        Kontextmenue(E.pos(), E.globalPos());
        return true;
      }
      AuswahlMenue();
      return true;
    }
    default:
      return false;
  }
}

void TBearbeiter::Druck(QMouseEvent& E) {
  // The open field is accepted before the hit tests below, since its edit can change the drawing
  // they look at.
  if (Eingabe_) FeldSchliessen(true);
  Zeichnung_.setFocus(Qt::MouseFocusReason);
  if (E.button() != Qt::LeftButton) return;
  const QPointF p = E.position();
  Gedrueckt G;
  G.Punkt = p;
  G.Knoten = Zeichnung_.KnotenBei(p);
  // A node wins over an edge at the same point. Its present place is remembered so that Zug can
  // put it back when the drag turns into an edge.
  if (G.Knoten >= 0) {
    G.Ort = Zeichnung_.Bild().Knoten[G.Knoten].Ort;
    Zeichnung_.Waehle({TAuswahl::Knoten, G.Knoten});
  } else if (const qsizetype Kante = Zeichnung_.KanteBei(p); Kante >= 0) {
    Zeichnung_.Waehle({TAuswahl::Kante, Kante});
    // Druck_ stays unset for an edge, so the release that follows does nothing: a click on an edge
    // selects it and adds no node.
    return;
  }
  Druck_ = G;
}

void TBearbeiter::Zug(QMouseEvent& E) {
  if (!Druck_ || !(E.buttons() & Qt::LeftButton)) return;
  // A reference, not a copy, since Gezogen has to last until the release.
  Gedrueckt& G = *Druck_;
  const QPointF p = E.position();
  // Small tremors of the hand stay a click. Once the distance has been passed, Gezogen stays set,
  // so a node can also be dragged back close to where it started.
  if (!G.Gezogen && QLineF(p, G.Punkt).length() < QApplication::startDragDistance()) return;
  G.Gezogen = true;
  // A drag that began on empty space moves nothing, but having set Gezogen it keeps the release
  // from adding a node.
  if (G.Knoten < 0) return;
  // Over another node the drag becomes an edge, and the node stays home.
  const qsizetype Ziel = Zeichnung_.KnotenBei(p, G.Knoten);
  if (Ziel >= 0) {
    // Earlier moves have already shifted the node towards the target, so it is set back to the
    // place it had when pressed.
    Festlegen(G.Knoten, G.Ort);
    Zeichnung_.ZeigeZug(G.Knoten, p, Ziel);
  } else {
    Zeichnung_.ZugEnde();
    // The place goes to the document with each move of the mouse, which is why Loslassen has
    // nothing left to store for a moved node.
    Festlegen(G.Knoten, Zeichnung_.ModellOrt(p));
  }
}

void TBearbeiter::Loslassen(QMouseEvent& E) {
  if (E.button() != Qt::LeftButton || !Druck_) return;
  const Gedrueckt G = *Druck_;
  // The press is cleared before any edit runs, as KanteHinzufuegen may open a field and shift the
  // focus. It also makes the release after a double click harmless: Qt sends the double click in
  // place of the second press, so Druck_ is empty by then.
  Druck_.reset();
  Zeichnung_.ZugEnde();
  if (G.Knoten >= 0) {
    if (!G.Gezogen) return;
    // The dragged node is left out of the search, otherwise it could be found as its own target.
    const qsizetype Ziel = Zeichnung_.KnotenBei(E.position(), G.Knoten);
    if (Ziel >= 0) KanteHinzufuegen(G.Knoten, Ziel);
    return;
  }
  if (!G.Gezogen) KnotenHinzufuegen(E.position());
}

void TBearbeiter::Doppelklick(QMouseEvent& E) {
  if (E.button() != Qt::LeftButton) return;
  const QPointF p = E.position();
  if (const qsizetype Knoten = Zeichnung_.KnotenBei(p); Knoten >= 0)
    Umbenennen(Knoten);
  else if (const qsizetype Kante = Zeichnung_.KanteBei(p); Kante >= 0)
    GewichtBearbeiten(Kante);
}

// Runs in two modes. While KantenStart_ is set, the keys only pick or cancel the other end, and
// undo, delete and the rest are out of reach. Otherwise the selection keys are tried first and the
// commands after them; true means the key is used up.
bool TBearbeiter::Taste(QKeyEvent& E) {
  if (KantenStart_ >= 0) {
    // An edge started by Enter: the keys choose its other end.
    const bool Ende = E.key() == Qt::Key_Return || E.key() == Qt::Key_Enter;
    if (Ende || E.key() == Qt::Key_Escape) {
      // The mode ends before the edit, so that the focus change caused by the weight field finds
      // no edge in progress. Enter on the start node itself, or with no node selected, draws no
      // edge and goes back to the start like Escape.
      const qsizetype Von = std::exchange(KantenStart_, -1);
      Zeichnung_.ZugEnde();
      const TAuswahl A = Zeichnung_.Auswahl();
      if (Ende && A.Was == TAuswahl::Knoten && A.Index != Von) KanteHinzufuegen(Von, A.Index);
      else Zeichnung_.Waehle({TAuswahl::Knoten, Von});
      return true;
    }
    if (Auswahltaste(E)) {
      KantenZugZeigen();
      return true;
    }
    return !E.text().isEmpty();
  }
  if (Auswahltaste(E)) return true;
  if (IstRueckgaengig(E)) {
    Dokument_.Rueckgaengig();
  } else if (IstWiederholen(E)) {
    Dokument_.Wiederholen();
  } else if (E.key() == Qt::Key_Delete || E.key() == Qt::Key_Backspace) {
    Entfernen();
  } else if (Strg(E) && (E.key() == Qt::Key_Plus || E.key() == Qt::Key_Equal)) {
    Zeichnung_.Zoomen(ZoomSchritt, QRectF(Zeichnung_.rect()).center());
  } else if (Strg(E) && E.key() == Qt::Key_Minus) {
    Zeichnung_.Zoomen(1 / ZoomSchritt, QRectF(Zeichnung_.rect()).center());
  } else if (Strg(E) && E.key() == Qt::Key_0) {
    Zeichnung_.Einpassen();
  } else if (E.key() == Qt::Key_F2) {
    const TAuswahl A = Zeichnung_.Auswahl();
    if (A.Was == TAuswahl::Knoten) Umbenennen(A.Index);
    if (A.Was == TAuswahl::Kante) GewichtBearbeiten(A.Index);
  } else if (E.key() == Qt::Key_F10 && E.modifiers() == Qt::ShiftModifier) {
    AuswahlMenue();
  } else if (E.key() == Qt::Key_Insert && E.modifiers() == Qt::NoModifier) {
    KnotenHinzufuegen(FreierOrt());
  } else if ((E.key() == Qt::Key_Return || E.key() == Qt::Key_Enter) &&
             Zeichnung_.Auswahl().Was == TAuswahl::Knoten) {
    KantenStart_ = Zeichnung_.Auswahl().Index;
    KantenZugZeigen();
  } else if (E.key() == Qt::Key_Escape) {
    Zeichnung_.Waehle({});
  } else {
    // Printable keys only choose: they never type into the lists.
    return !E.text().isEmpty() && E.text().at(0).isPrint() && !Strg(E);
  }
  return true;
}

// Shared by both modes of Taste. Ctrl with an arrow is used up even when there is nothing to move,
// so it does not reach the drawing as a plain arrow key.
bool TBearbeiter::Auswahltaste(QKeyEvent& E) {
  const int k = E.key();
  const bool Pfeil = k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down;
  const TAuswahl A = Zeichnung_.Auswahl();
  if (Pfeil && Strg(E)) {
    if (A.Was != TAuswahl::Knoten || KantenStart_ >= 0) return true;
    const QPointF Schritt = k == Qt::Key_Left    ? QPointF(-Rueckschritt, 0)
                            : k == Qt::Key_Right ? QPointF(Rueckschritt, 0)
                            : k == Qt::Key_Up    ? QPointF(0, -Rueckschritt)
                                                 : QPointF(0, Rueckschritt);
    // The step is added in pixels and then converted to the drawing's own coordinates, so the node
    // moves 8 pixels on the screen at whatever zoom.
    Festlegen(A.Index, Zeichnung_.ModellOrt(Zeichnung_.KnotenKasten(A.Index).center() + Schritt));
    return true;
  }
  // Arrows of the number pad carry KeypadModifier, which is masked out; with Shift or Alt held the
  // arrow is not taken.
  if (Pfeil && (E.modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) == Qt::NoModifier) {
    Weiter(k == Qt::Key_Right || k == Qt::Key_Down ? 1 : -1);
    return true;
  }
  if (Strg(E) || (E.modifiers() & Qt::AltModifier) || E.text().isEmpty() || !E.text().at(0).isPrint() ||
      E.text().at(0).isSpace())
    return false;
  // A node's character: the next node of that name after the selected one.
  const QList<TBildKnoten>& Knoten = Zeichnung_.Bild().Knoten;
  const qsizetype n = Knoten.size();
  // The search starts behind the selected node and wraps around, testing that node last. With
  // nodes A, B, a and A selected, typing "a" tests B, then finds the third node, as case is
  // ignored; typing it again leads back to A.
  const qsizetype Ab = A.Was == TAuswahl::Knoten ? A.Index + 1 : 0;
  for (qsizetype j = 0; j < n; ++j) {
    const qsizetype i = (Ab + j) % n;
    if (Knoten[i].Name.compare(E.text(), Qt::CaseInsensitive) == 0) {
      Zeichnung_.Waehle({TAuswahl::Knoten, i});
      return true;
    }
  }
  return false;
}

void TBearbeiter::Weiter(int Schritt) {
  const TBild& Bild = Zeichnung_.Bild();
  const qsizetype Knoten = Bild.Knoten.size();
  // While an edge is being started, only nodes can be its end.
  const qsizetype n = KantenStart_ >= 0 ? Knoten : Knoten + Bild.Kanten.size();
  if (n == 0) return;
  const TAuswahl A = Zeichnung_.Auswahl();
  qsizetype i = A.Was == TAuswahl::Knoten ? A.Index : A.Was == TAuswahl::Kante ? Knoten + A.Index : -1;
  // Nodes and edges form one ring. With 3 nodes and 2 edges n is 5: from the last edge (i = 4) a
  // step of 1 gives 0, the first node; from node 0 a step of -1 gives -1, and adding n before the
  // second remainder makes it 4, since % keeps the sign. With nothing selected the ring is entered
  // at its first or last item.
  i = i < 0 ? (Schritt > 0 ? 0 : n - 1) : ((i + Schritt) % n + n) % n;
  Zeichnung_.Waehle(i < Knoten ? TAuswahl{TAuswahl::Knoten, i} : TAuswahl{TAuswahl::Kante, i - Knoten});
}

void TBearbeiter::KantenZugZeigen() {
  // The lists may have changed since Enter was pressed, so the start can lie beyond the nodes
  // drawn now.
  if (KantenStart_ < 0 || KantenStart_ >= Zeichnung_.Bild().Knoten.size()) return;
  const TAuswahl A = Zeichnung_.Auswahl();
  const bool Ziel = A.Was == TAuswahl::Knoten && A.Index != KantenStart_;
  // Without an end yet, the line points up from its start.
  const QPointF Von = Zeichnung_.KnotenKasten(KantenStart_).center();
  const QPointF Bis = Ziel ? Zeichnung_.KnotenKasten(A.Index).center()
                           : Von + QPointF(0, -2.5 * Zeichnung_.fontMetrics().height());
  Zeichnung_.ZeigeZug(KantenStart_, Bis, Ziel ? A.Index : -1);
}

QPointF TBearbeiter::FreierOrt() const {
  const QRectF Raum = Zeichnung_.Graphraum();
  const TLage L = Zeichnung_.Lage();
  // The clearance from other nodes, three radii between centres, with the radius taken as at least
  // 4. For a radius of 10, Weit is 30 and the rings lie 15 pixels apart.
  const qreal Weit = 3 * std::max<qreal>(L.Radius, 4);
  QList<QPointF> Knoten;
  for (qsizetype i = 0; i < Zeichnung_.Bild().Knoten.size(); ++i) Knoten << Zeichnung_.KnotenKasten(i).center();
  // Rings around the middle, ever wider: the first spot clear of every node.
  const QPointF Mitte = Raum.center();
  const qreal Schritt = std::max<qreal>(Weit / 2, 4);
  for (int Ring = 0; Ring * Schritt <= std::max(Raum.width(), Raum.height()); ++Ring) {
    // The middle itself is ring 0; ring 1 has 8 points, ring 2 has 16, so that the gaps between
    // neighbours stay about equal on all rings. Angle 0 points straight up and the points go
    // clockwise.
    const int Punkte = Ring == 0 ? 1 : 8 * Ring;
    for (int j = 0; j < Punkte; ++j) {
      const double Winkel = 2 * M_PI * j / Punkte;
      const QPointF p = Mitte + Ring * Schritt * QPointF(std::sin(Winkel), -std::cos(Winkel));
      // Points closer than half the clearance to the border of the room are passed over.
      if (!Raum.adjusted(Weit / 2, Weit / 2, -Weit / 2, -Weit / 2).contains(p)) continue;
      if (std::all_of(Knoten.begin(), Knoten.end(), [&](const QPointF& k) { return QLineF(k, p).length() >= Weit; }))
        return p;
    }
  }
  // No spot is clear, so the middle serves even though a node may be there.
  return Mitte;
}

void TBearbeiter::AuswahlMenue() {
  const TAuswahl A = Zeichnung_.Auswahl();
  // Kontextmenue decides by a hit test at this point what the menu offers, so the point is taken
  // from the selected item. With nothing selected it is a free spot, which is also where the
  // menu's new node goes.
  const QPoint Ort = A.Was == TAuswahl::Knoten  ? Zeichnung_.KnotenKasten(A.Index).center().toPoint()
                     : A.Was == TAuswahl::Kante ? Zeichnung_.GewichtsKasten(A.Index).center().toPoint()
                                                : FreierOrt().toPoint();
  Kontextmenue(Ort, Zeichnung_.mapToGlobal(Ort));
}

void TBearbeiter::Kontextmenue(QPoint Punkt, QPoint Global) {
  if (Eingabe_) FeldSchliessen(true);
  auto* M = new QMenu(&Zeichnung_);
  // The menu deletes itself on closing, and the QPointer Menue_ then becomes null on its own. The
  // actions run after this method has returned, so they capture indices and points by value.
  M->setAttribute(Qt::WA_DeleteOnClose);
  const qsizetype Knoten = Zeichnung_.KnotenBei(Punkt);
  const qsizetype Kante = Knoten >= 0 ? -1 : Zeichnung_.KanteBei(Punkt);
  if (Knoten >= 0) {
    // Selecting comes first because the Entfernen action works on the selection, not on an index
    // of its own.
    Zeichnung_.Waehle({TAuswahl::Knoten, Knoten});
    M->addAction(QStringLiteral("Umbenennen"), this, [this, Knoten] { Umbenennen(Knoten); });
    M->addAction(QStringLiteral("Als ersten Knoten setzen"), this, [this, Knoten] { AlsErsten(Knoten); });
    M->addSeparator();
    M->addAction(QStringLiteral("Entfernen"), this, [this] { Entfernen(); })->setShortcut(QKeySequence::Delete);
  } else if (Kante >= 0) {
    Zeichnung_.Waehle({TAuswahl::Kante, Kante});
    M->addAction(QStringLiteral("Gewicht ändern"), this, [this, Kante] { GewichtBearbeiten(Kante); });
    M->addSeparator();
    M->addAction(QStringLiteral("Entfernen"), this, [this] { Entfernen(); })->setShortcut(QKeySequence::Delete);
  } else {
    const QPointF Ort = Punkt;
    M->addAction(QStringLiteral("Knoten hier einfügen"), this, [this, Ort] { KnotenHinzufuegen(Ort); });
    // An empty set of places replaces the fixed ones.
    M->addAction(QStringLiteral("Kreis anordnen"), this, [this] { Dokument_.OrteSetzen({}); });
    M->addAction(QStringLiteral("Einpassen"), &Zeichnung_, &TZeichnung::Einpassen)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    M->addSeparator();
    M->addAction(QStringLiteral("Rückgängig"), this, [this] { Dokument_.Rueckgaengig(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    M->addAction(QStringLiteral("Wiederholen"), this, [this] { Dokument_.Wiederholen(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  }
  Menue_ = M;
  M->popup(Global);
}

bool TBearbeiter::Anwenden(const TBearbeitung& B) {
  if (!B.Gelungen()) {
    // A refused edit leaves the document untouched and shows its reason; false tells the caller to
    // leave the selection alone.
    Zeichnung_.ZeigeHinweis(B.Abgelehnt);
    return false;
  }
  Dokument_.Uebernehmen(B.Neu);
  return true;
}

void TBearbeiter::Festlegen(qsizetype Knoten, QPointF Ort) {
  if (Knoten < 0 || Knoten >= Zeichnung_.Bild().Knoten.size()) return;
  TKnotenorte Orte = Dokument_.Orte();
  Orte.Setzen(TKnotenorte::Schluessel(Zeichnung_.Bild(), Knoten), Ort);
  Dokument_.OrteSetzen(Orte);
}

void TBearbeiter::AlleFestlegen(const std::function<void(TKnotenorte&)>& Aendern) {
  TKnotenorte Orte = Dokument_.Orte();
  // Has to run before Anwenden, while the drawing still shows the old nodes under their old names;
  // afterwards their places could no longer be matched to them.
  Orte.AlleSetzen(Zeichnung_.Bild());
  if (Aendern) Aendern(Orte);
  Dokument_.OrteSetzen(Orte);
}

void TBearbeiter::KnotenHinzufuegen(QPointF Punkt) {
  const TBearbeitung B = KnotenAnfuegen(Dokument_.Listen());
  // The nodes drawn so far stay where they are; the new one lands at the click.
  if (B.Gelungen()) AlleFestlegen([&](TKnotenorte& Orte) { Orte.Setzen({B.Name, 0}, Zeichnung_.ModellOrt(Punkt)); });
  // With three nodes in the lists the new one has number 4, which is index 3 in the drawing.
  if (Anwenden(B)) Zeichnung_.Waehle({TAuswahl::Knoten, B.Nummer - 1});
}

void TBearbeiter::KanteHinzufuegen(qsizetype Von, qsizetype Nach) {
  const TBearbeitung B = KanteAnfuegen(Dokument_.Listen(), static_cast<int>(Von) + 1, static_cast<int>(Nach) + 1);
  if (!Anwenden(B)) return;
  // Read after Anwenden, as the new edge has to be in the picture. It is looked up by its list
  // number, because an index in the drawing is not taken to equal the position in the list.
  const QList<TBildKante>& Kanten = Zeichnung_.Bild().Kanten;
  for (qsizetype e = 0; e < Kanten.size(); ++e)
    if (Kanten[e].Nummer == B.Nummer) {
      Zeichnung_.Waehle({TAuswahl::Kante, e});
      GewichtBearbeiten(e, true);
      return;
    }
}

void TBearbeiter::Entfernen() {
  const TAuswahl A = Zeichnung_.Auswahl();
  const TBild& Bild = Zeichnung_.Bild();
  if (A.Was == TAuswahl::Knoten && A.Index < Bild.Knoten.size()) {
    const TBearbeitung B = KnotenEntfernen(Dokument_.Listen(), static_cast<int>(A.Index) + 1);
    // Removing a node renumbers the ones behind it, so places are fixed first; removing an edge
    // leaves the nodes as they are and needs none of this.
    if (B.Gelungen()) AlleFestlegen();
    Anwenden(B);
  } else if (A.Was == TAuswahl::Kante && A.Index < Bild.Kanten.size()) {
    Anwenden(KanteEntfernen(Dokument_.Listen(), Bild.Kanten[A.Index].Nummer));
  }
}

void TBearbeiter::AlsErsten(qsizetype Knoten) {
  const TBearbeitung B = AlsErstenSetzen(Dokument_.Listen(), static_cast<int>(Knoten) + 1);
  if (B.Gelungen()) AlleFestlegen();
  if (Anwenden(B)) Zeichnung_.Waehle({TAuswahl::Knoten, 0});
}

void TBearbeiter::Umbenennen(qsizetype Knoten) {
  if (Knoten < 0 || Knoten >= Zeichnung_.Bild().Knoten.size()) return;
  const QString Alt = Zeichnung_.Bild().Knoten[Knoten].Name;
  Feld(Zeichnung_.KnotenKasten(Knoten), Alt, [this, Knoten, Alt](const QString& Text) {
    // An empty or unchanged name ends here without an edit, so no undo step arises.
    if (Text.isEmpty() || Text == Alt) return;
    const TBearbeitung B = KnotenUmbenennen(Dokument_.Listen(), static_cast<int>(Knoten) + 1, Text);
    // The drawing may have followed other changes of the lists meanwhile.
    if (B.Gelungen())
      AlleFestlegen([&](TKnotenorte& Orte) {
        if (Knoten < Zeichnung_.Bild().Knoten.size())
          Orte.Umbenennen(TKnotenorte::Schluessel(Zeichnung_.Bild(), Knoten), B.Name);
      });
    if (Anwenden(B)) Zeichnung_.Waehle({TAuswahl::Knoten, Knoten});
  });
  if (Eingabe_) Eingabe_->setAccessibleName(QStringLiteral("Name des Knotens %1").arg(Alt));
}

void TBearbeiter::GewichtBearbeiten(qsizetype Kante, bool NachNeuerKante) {
  const TBild& Bild = Zeichnung_.Bild();
  if (Kante < 0 || Kante >= Bild.Kanten.size()) return;
  const TBildKante& K = Bild.Kanten[Kante];
  const int Nummer = K.Nummer;
  const QString Alt = K.Gewicht;
  // A copy of the lists as they stand right after the edge was added. If they are still equal when
  // the weight is accepted, Nachtragen joins the weight to the edge's step; if anything changed in
  // between, the weight is applied as an edit of its own.
  std::optional<TListen> MitKante;
  if (NachNeuerKante) MitKante = Dokument_.Listen();
  Feld(Zeichnung_.GewichtsKasten(Kante), Alt, [this, Kante, Nummer, Alt, MitKante](const QString& Text) {
    // Accepting the weight as shown changes nothing; a new edge simply keeps the 1 it was drawn
    // with.
    if (Text == Alt) return;
    const TBearbeitung B = GewichtAendern(Dokument_.Listen(), Nummer, Text);
    // Nothing else changed since the edge was drawn: one step for both.
    if (B.Gelungen() && MitKante && Dokument_.Listen() == *MitKante)
      Dokument_.Nachtragen(B.Neu);
    else if (!Anwenden(B))
      return;
    // The edge keeps its place in the list, and the selection stays on it.
    if (Kante < Zeichnung_.Bild().Kanten.size()) Zeichnung_.Waehle({TAuswahl::Kante, Kante});
  });
  if (Eingabe_)
    Eingabe_->setAccessibleName(
        QStringLiteral("Gewicht der Kante %1%2").arg(Bild.Knoten[K.Von].Name, Bild.Knoten[K.Nach].Name));
}

void TBearbeiter::Feld(const QRectF& Kasten, const QString& Text, std::function<void(const QString&)> Fertig) {
  if (Eingabe_) FeldSchliessen(true);
  auto* E = new QLineEdit(&Zeichnung_);
  EinfuegenNurMitText(*E);
  E->setText(Text);
  E->selectAll();
  const QSize Mass = E->sizeHint();
  // Wide enough for about half of the longest 32-bit number, or for the box being edited if that
  // is wider, plus 16 pixels; longer text scrolls inside the field.
  const int Breite = std::max(E->fontMetrics().horizontalAdvance(QStringLiteral("-2147483648")) / 2 + 16,
                              static_cast<int>(Kasten.width()) + 16);
  QRect Ort(0, 0, Breite, Mass.height());
  Ort.moveCenter(Kasten.center().toPoint());
  E->setGeometry(Ort);
  E->installEventFilter(this);
  // Set before setFocus, since the drawing's FocusOut handler checks it.
  Eingabe_ = E;
  Fertig_ = std::move(Fertig);
  E->show();
  E->setFocus(Qt::OtherFocusReason);
}

void TBearbeiter::FeldSchliessen(bool Uebernehmen) {
  QLineEdit* E = Eingabe_.data();
  if (E == nullptr) return;
  // Cleared first: hiding the field and moving the focus can raise a FocusOut, which would
  // otherwise close it a second time and run the callback twice.
  Eingabe_.clear();
  const QString Text = E->text().trimmed();
  std::function<void(const QString&)> Fertig = std::exchange(Fertig_, nullptr);
  E->removeEventFilter(this);
  E->hide();
  // Deletion is deferred because this may be running inside one of the field's own events.
  E->deleteLater();
  if (Zeichnung_.isVisible()) Zeichnung_.setFocus(Qt::OtherFocusReason);
  // The callback runs last, with the field gone and its state cleared, so it can edit the document
  // freely.
  if (Uebernehmen && Fertig) Fertig(Text);
}

}  // namespace graphen
