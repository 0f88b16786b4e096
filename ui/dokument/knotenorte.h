// Where nodes were put by hand in the drawing. A place belongs to a node's
// character and its rank among the nodes of the same character, so it
// stays with the node while lines come and go around it. The places are
// kept while the window is open and with the graph kept for the next start
// (ui/dokument/ablage.h); a graph file knows none.
#pragma once

#include <QHash>
#include <QPair>
#include <QPointF>
#include <QString>

#include "ui/zeichnung/bild.h"

namespace graphen {

class TKnotenorte {
 public:
  /// A node's character and how many nodes before it have the same one.
  using TSchluessel = QPair<QString, int>;

  /// The key of node Knoten (index in Bild.Knoten).
  [[nodiscard]] static TSchluessel Schluessel(const TBild& Bild, qsizetype Knoten);

  /// Keeps the node of key S at Ort, in the coordinates of TBildKnoten::Ort
  /// (the circle has radius 1), within Grenze of the centre either way.
  void Setzen(const TSchluessel& S, QPointF Ort);
  static constexpr qreal Grenze = 16;
  /// Keeps every node of Bild where Bild has it.
  void AlleSetzen(const TBild& Bild);
  /// The node of key S is renamed to Name: its place goes with it and
  /// stays for the old name, where an undo looks for it.
  void Umbenennen(const TSchluessel& S, const QString& Name);
  /// Puts each node of Bild that has a kept place there; the others stay.
  /// For each node: whether it has a kept place.
  QList<bool> Anwenden(TBild& Bild) const;

  /// True when no node has a kept place: all stand on the circle.
  [[nodiscard]] bool Leer() const { return Orte_.isEmpty(); }
  /// Every kept place by its node's key.
  [[nodiscard]] const QHash<TSchluessel, QPointF>& Alle() const { return Orte_; }

  friend bool operator==(const TKnotenorte&, const TKnotenorte&) = default;

 private:
  QHash<TSchluessel, QPointF> Orte_;
};

}  // namespace graphen
