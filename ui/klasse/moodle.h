// A question bank for Moodle ("Moodle XML", as Moodle's question bank
// imports it): one category named after the commands, then each question
// with the drawing of its graph as a PNG inside it, the two lists as text
// beside the drawing, its answers and the solution with the marked drawing.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "klasse/fragen.h"

namespace graphen {

/// The drawing of a question's graph as a picture.
struct TFragebild {
  QByteArray Png;
  QSize Groesse;
  /// The centre of each node's disc (in list order) in the picture's
  /// pixels, and the disc's radius.
  QList<QPointF> Orte;
  qreal Radius = 0;
};

/// G drawn as the window draws it, in the colours of paper, with the marks
/// of Marken when given; the PNG's pixels are the drawing's.
[[nodiscard]] TFragebild Fragebild(const TGraph& G, const Ergebnis* Marken, const QFont& Schrift);

/// The category's name: "Graphen: Tiefensuche, Breitensuche mit Queue".
[[nodiscard]] QString Kategorie(const std::vector<const TBefehl*>& Befehle);

/// Told after each question how many of how many are written; false stops.
using TFortschritt = std::function<bool(int Fertig, int Gesamt)>;

/// The questions as a Moodle XML file in UTF-8, under the category; empty
/// when a picture cannot be made or Weiter stopped it.
[[nodiscard]] QByteArray MoodleXml(const std::vector<TFrage>& Fragen, const QString& Kategorie, const QFont& Schrift,
                                   const TFortschritt& Weiter = {});

}  // namespace graphen
