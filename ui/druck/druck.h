// Pages on paper: a page of the window as it stands (the drawing with its
// marks, the two lists, the last command's text) for the printer and for
// PDF, and a worksheet of two pages, the task and its solution.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QPalette>
#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>
#include <optional>

#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "klasse/auftrag.h"
#include "verfahren/katalog.h"

class QPainter;

namespace graphen {

class TZeichnung;

/// What one page shows.
struct TSeite {
  QString Titel;
  /// The line below the title: a class's sheet number and start value.
  QString Kopf;
  /// A worksheet's task, or nothing.
  QString Aufgabe;
  /// The heading of the text below, and the text (a command's result).
  QString TextTitel;
  QString Text;
  /// The graph as the lists hold it, and the result whose marks the drawing
  /// shows (nothing: the drawing without marks).
  TGraph Graph;
  std::optional<Ergebnis> Marken;
  /// The drawing of the window: its nodes stand where it has them, and with
  /// WieAufDemSchirm the page shows what it shows, marks included.
  const TZeichnung* Vorbild = nullptr;
  bool WieAufDemSchirm = false;
  /// The grid's cells, when the page shows the matrix.
  std::optional<TMatrixZellen> Zellen;
  /// A worksheet's page of the task leaves ruled lines for the answer.
  bool Antwortzeilen = false;
};

/// Colours for paper, and for pictures that leave the window: white
/// ground, black lines, a blue that prints well.
[[nodiscard]] QPalette Papier();

/// Paints one page into Seite (in the painter's coordinates, 96 per inch):
/// the title, the task, the drawing in a light palette whatever the screen's
/// colours, the two lists, the grid, the text. Schrift is the drawing's font.
void SeiteMalen(QPainter& Maler, const QRectF& Seite, const TSeite& Inhalt, const QFont& Schrift);

/// Paints the pages, one after another, on the device (a printer or a PDF
/// writer set to 96 dots per inch). False when the device cannot be painted.
[[nodiscard]] bool SeitenMalen(QPagedPaintDevice& Geraet, const QList<TSeite>& Seiten, const QFont& Schrift);

/// The pages as the bytes of a PDF of A4 pages; empty when they cannot be
/// painted.
[[nodiscard]] QByteArray PdfBytes(const QList<TSeite>& Seiten, const QFont& Schrift);

/// The two pages of a worksheet on a command: the graph, its lists and the
/// task; then the solution with the result and the marked drawing. For the
/// matrix the task has the empty grid with the nodes as its headers.
[[nodiscard]] QList<TSeite> Arbeitsblatt(const TBefehl& Befehl, const TGraph& Graph, const TZeichnung* Vorbild);

/// A class's worksheets on Satz's one command: a sheet for each of its
/// graphs (Aufgabengraphen), headed "Blatt 3 von 30" with its start value,
/// each followed by its solution ("Lösung zu Blatt 3 von 30"), or all
/// solutions after the last sheet. Throws as Aufgabengraphen does.
[[nodiscard]] QList<TSeite> Klassensatz(const TSatzWahl& Satz);

}  // namespace graphen
