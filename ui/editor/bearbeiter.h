// Editing in the drawing with mouse and keys. A click on empty space adds
// a node, a drag from a node to another adds an edge, a drag elsewhere
// moves the node; a double click renames a node or edits a weight in
// place; Delete removes what is selected; the context menus hold the rest.
// The keys do all of it without a mouse: Tab into the drawing selects a
// node, the arrow keys go from item to item (the nodes, then the edges), a
// node's character selects it, Insert adds a node, Enter on a node starts
// an edge to the node chosen next (Enter ends it, Escape cancels), F2
// renames or edits the weight, Ctrl with an arrow key moves the selected
// node, and the menu key opens the selection's context menu.
// Every edit goes through the functions of ui/editor/bearbeitung.h to the
// document's lists, and a moved node's place to the document's places.
#pragma once

#include <QLineEdit>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "ui/dokument/dokument.h"
#include "ui/editor/bearbeitung.h"

class QKeyEvent;
class QMouseEvent;

namespace graphen {

class TZeichnung;

class TBearbeiter : public QObject {
  Q_OBJECT

 public:
  /// Takes the mouse and key events of Zeichnung and edits Dokument.
  TBearbeiter(TZeichnung& Zeichnung, TDokument& Dokument);

  /// The field open over a weight or a node for typing, or nullptr.
  [[nodiscard]] QLineEdit* Eingabe() const { return Eingabe_.data(); }
  /// The context menu last opened, while it is open.
  [[nodiscard]] QMenu* Menue() const { return Menue_.data(); }

  // The edits, as the mouse, the keys and the menus run them.
  void KnotenHinzufuegen(QPointF Punkt);
  void KanteHinzufuegen(qsizetype Von, qsizetype Nach);
  void Entfernen();
  void AlsErsten(qsizetype Knoten);
  /// Opens the field over node Knoten or over the weight of edge Kante.
  void Umbenennen(qsizetype Knoten);
  /// NachNeuerKante: the edge was just drawn, and the weight typed joins
  /// its undo step.
  void GewichtBearbeiten(qsizetype Kante, bool NachNeuerKante = false);
  /// Where Insert puts a node: the free spot of the graph's room nearest
  /// its middle, in the drawing's pixels.
  [[nodiscard]] QPointF FreierOrt() const;
  /// The node an edge started by Enter leaves from, or -1.
  [[nodiscard]] qsizetype KantenStart() const { return KantenStart_; }

 protected:
  bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;

 private:
  void Druck(QMouseEvent& E);
  void Zug(QMouseEvent& E);
  void Loslassen(QMouseEvent& E);
  void Doppelklick(QMouseEvent& E);
  bool Taste(QKeyEvent& E);
  /// The keys that choose and move: arrows, Ctrl+arrows, characters.
  bool Auswahltaste(QKeyEvent& E);
  /// Selects the next (Schritt 1) or previous (-1) item, nodes then edges.
  void Weiter(int Schritt);
  /// Shows the edge started by Enter to the node selected now.
  void KantenZugZeigen();
  void Kontextmenue(QPoint Punkt, QPoint Global);
  /// The context menu of the selection, at the selection (the menu key,
  /// Shift+F10).
  void AuswahlMenue();
  /// Done: the lists take the edit. Refused: the reason below the drawing.
  bool Anwenden(const TBearbeitung& B);
  /// Node Knoten (index in the drawing) keeps its place at Ort.
  void Festlegen(qsizetype Knoten, QPointF Ort);
  /// Before an edit that renumbers the nodes: every node keeps its place,
  /// changed by Aendern (the new node's place, a renamed node's).
  void AlleFestlegen(const std::function<void(TKnotenorte&)>& Aendern = nullptr);
  /// A field over Kasten with Text selected; Fertig gets what was typed.
  void Feld(const QRectF& Kasten, const QString& Text, std::function<void(const QString&)> Fertig);
  void FeldSchliessen(bool Uebernehmen);

  TZeichnung& Zeichnung_;
  TDokument& Dokument_;

  /// The press of the left button: on node Knoten (or -1), at Punkt.
  struct Gedrueckt {
    qsizetype Knoten = -1;
    QPointF Punkt;
    QPointF Ort;  // the node's place when pressed
    bool Gezogen = false;
  };
  std::optional<Gedrueckt> Druck_;

  qsizetype KantenStart_ = -1;
  QPointer<QLineEdit> Eingabe_;
  std::function<void(const QString&)> Fertig_;
  QPointer<QMenu> Menue_;
};

}  // namespace graphen
