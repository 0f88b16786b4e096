// Editing in the drawing with mouse and keys. A click on empty space adds
// a node, a drag from a node to another adds an edge, a drag elsewhere
// moves the node; a double click renames a node or edits a weight in
// place; Delete removes what is selected; the context menus hold the rest.
// Every edit goes through the functions of ui/editor/bearbeitung.h to the lists,
// which stay the document; the drawing keeps only where the nodes stand.
#pragma once

#include <QLineEdit>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "ui/editor/bearbeitung.h"

class QKeyEvent;
class QMouseEvent;

namespace graphen {

class TZeichnung;

/// What the editing needs of the window that holds the lists.
class IDokument {
 public:
  virtual ~IDokument() = default;
  /// The two lists as they stand.
  [[nodiscard]] virtual TListen Listen() const = 0;
  /// Writes both lists as one step of the history; the drawing follows at once.
  virtual void Uebernehmen(const TListen& Neu) = 0;
  virtual void Rueckgaengig() = 0;
  virtual void Wiederholen() = 0;

 protected:
  IDokument() = default;
  IDokument(const IDokument&) = default;
  IDokument& operator=(const IDokument&) = default;
};

class TBearbeiter : public QObject {
  Q_OBJECT

 public:
  /// Takes the mouse and key events of Zeichnung.
  TBearbeiter(TZeichnung& Zeichnung, IDokument& Dokument);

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
  void GewichtBearbeiten(qsizetype Kante);

 protected:
  bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;

 private:
  void Druck(QMouseEvent& E);
  void Zug(QMouseEvent& E);
  void Loslassen(QMouseEvent& E);
  void Doppelklick(QMouseEvent& E);
  bool Taste(QKeyEvent& E);
  void Kontextmenue(QPoint Punkt, QPoint Global);
  /// Done: the lists take the edit. Refused: the reason below the drawing.
  bool Anwenden(const TBearbeitung& B);
  /// A field over Kasten with Text selected; Fertig gets what was typed.
  void Feld(const QRectF& Kasten, const QString& Text, std::function<void(const QString&)> Fertig);
  void FeldSchliessen(bool Uebernehmen);

  TZeichnung& Zeichnung_;
  IDokument& Dokument_;

  /// The press of the left button: on node Knoten (or -1), at Punkt.
  struct Gedrueckt {
    qsizetype Knoten = -1;
    QPointF Punkt;
    QPointF Ort;  // the node's place when pressed
    bool Gezogen = false;
  };
  std::optional<Gedrueckt> Druck_;

  QPointer<QLineEdit> Eingabe_;
  std::function<void(const QString&)> Fertig_;
  QPointer<QMenu> Menue_;
};

}  // namespace graphen
