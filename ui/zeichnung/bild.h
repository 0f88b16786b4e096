// The drawing of a graph as a model: which nodes and edges are drawn, in
// which form, with which marks of the last command. ui/zeichnung/lage.h places it on
// a surface; TZeichnung paints it.
#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include "graph/ergebnis.h"
#include "graph/graph.h"

namespace graphen {

enum class KantenForm {
  Gerade,    // a straight line between two nodes
  Bogen,     // one of several edges between the same two nodes
  Schlinge,  // an edge from a node to itself
};

struct TBildKnoten {
  QString Name;
  /// On the circle of radius 1 around (0, 0), y pointing down: the first
  /// node at the top, the others clockwise; a single node in the centre.
  QPointF Ort;
  /// The marked path's first step leaves from here.
  bool Start = false;
  /// After "Prüfe Existenz": an odd number of edge ends meets this node.
  bool Ungerade = false;
  /// After "Prüfe Existenz" on edges that fall apart: the node's piece
  /// (1, 2, ...); 0 when untinted.
  int Stueck = 0;
  /// What the last command says of the node, written beside it (a length).
  QString Wert;
  /// A traversal began afresh here, in a piece the walk before it did not
  /// reach: said in words beside the node.
  bool Neuanfang = false;
  /// The player: the node the step looks at, ringed.
  bool Aktuell = false;
  /// The player: the algorithm has marked (visited) the node; filled.
  bool Besucht = false;
  /// The node's class (a colour, a side: 1, 2, ...), filled from the
  /// palette of classes with its number in the disc; 0 for none.
  int Farbe = 0;
  /// Singled out by the last command (a cut node): framed by a diamond.
  bool Ausgezeichnet = false;
};

struct TBildKante {
  /// The edge's number in the graph (1-based, its place in the edge list).
  int Nummer = 0;
  /// Indices into TBild::Knoten; Von <= Nach.
  int Von = 0;
  int Nach = 0;
  QString Gewicht;
  KantenForm Form = KantenForm::Gerade;
  /// The edge's place among the edges between the same two nodes (or among
  /// the loops of its node), symmetric around 0: -0.5 and 0.5 for two,
  /// -1, 0 and 1 for three. A straight edge has 0.
  double Versatz = 0;
  /// Ignored by the traversals and round trips: drawn dashed and grey.
  bool Gestrichelt = false;
  /// The numbers of the marked steps that run along this edge, ascending.
  QList<int> Schritte;
  /// For each of Schritte: true when that step walks from Von to Nach,
  /// false when from Nach to Von. Drawn as an arrowhead at the node the
  /// step reaches. Empty when the steps have no direction (a tree's edges).
  QList<bool> Vorwaerts;
  int Stueck = 0;
  /// After a command on the matrix: a later edge between the same two nodes
  /// holds the entry, so this one does not count; drawn dotted.
  bool Verdeckt = false;
  /// The player: the edge the current step looks at.
  bool Betrachtet = false;
  /// The player: an edge the algorithm weighs in the current step.
  bool Kandidat = false;
  /// The player: a step of the best (or last found) round trip so far,
  /// drawn as a broad pale band under the line.
  bool Rundreise = false;
  /// The direction of the value written in place of the weight (a flow):
  /// 1 from Von to Nach, -1 from Nach to Von, 0 for none. Drawn as an
  /// arrowhead on the line beside the label.
  int Richtung = 0;
  /// The edge lies across a cut: drawn with two bars across the line.
  bool Geschnitten = false;
  /// Singled out by the last command (a bridge): drawn as a hollow double
  /// line.
  bool Ausgezeichnet = false;
};

/// The kinds of marks the legend beside the drawing explains.
enum class Marke {
  Schrittnummer,          // the badge with a step's number
  Gewicht,                // the plain number: an edge's weight
  Start,                  // the node the marked walk starts from
  AktuellerKnoten,        // the ring of the player's current node
  Markiert,               // the fill of a node the algorithm has marked
  BetrachteteKante,       // the edge the current step looks at
  Kandidat,               // an edge the algorithm weighs
  BesteRundreise,         // the band of the best round trip so far
  LetzteRundreise,        // the band of the round trip found last
  Richtung,               // the arrowhead of a value's direction (a flow)
  Schnitt,                // the bars across an edge of a cut
  Farbe,                  // a disc filled by its class, with the class's number
  AusgezeichneteKante,    // the hollow double line of an edge singled out
  AusgezeichneterKnoten,  // the diamond round a node singled out
  Ungerade,               // the filled disc of a node with an odd number of edge ends
  Stueck,                 // the tint and dashes of a piece, one entry per piece
};

/// The words of the marks whose meaning the algorithm names ("Seite Nr.",
/// "Brücke", "Schnittknoten"); empty for the general words.
struct TMarkennamen {
  QString Farbe;
  QString Kante;
  QString Knoten;
  friend bool operator==(const TMarkennamen&, const TMarkennamen&) = default;
};

/// The legend's words for a mark, those the algorithm names from Namen.
[[nodiscard]] QString Markenname(Marke M, const TMarkennamen& Namen = {});

struct TBild {
  QList<TBildKnoten> Knoten;
  /// Each edge once per pair of listed nodes it joins: twice when one end's
  /// character names two nodes, not at all when an end names none.
  QList<TBildKante> Kanten;
  /// One line per edge whose end names no listed node.
  QStringList Fehlende;
  /// What the last command's result says below the graph, one line each:
  /// what the marks stand for, a length, the edges that do not count.
  QStringList Erklaerung;
  /// The number of tinted pieces: 0 unless the edges fall apart.
  int Stuecke = 0;
  /// The marks the legend explains, in its order; no legend when empty.
  QList<Marke> Legende;
  /// The legend's words for the marks the algorithm names.
  TMarkennamen Namen;
};

/// The drawing of a graph as the lists hold it, without marks.
[[nodiscard]] TBild BildAus(const TGraph& G);
/// The drawing of the graph a command ran on, with the marks its result
/// carries: the steps of a walk that is what the command looks for, with
/// its start node; the odd nodes and the pieces of Euler findings.
[[nodiscard]] TBild BildAus(const TGraph& G, const Ergebnis& E);

/// Marks each step on the edge it runs along (every drawn copy of it) with
/// its number, 1 first, and, when Gerichtet, its walking direction.
void SchritteMarkieren(const std::vector<TSchritt>& Schritte, TBild& Bild, bool Gerichtet = true);

/// No two nodes share a place: of two nodes whose places (TBildKnoten::Ort)
/// lie nearer than half of MindestAbstand, the one without a kept place
/// (Fest[i] false), else the later one, moves to the nearest spot at least
/// MindestAbstand from every other node. Nodes with kept places go first.
void Entzerren(TBild& Bild, const QList<bool>& Fest);
inline constexpr qreal MindestAbstand = 0.2;

/// Writes each value in place of the weight of the drawn edge it names,
/// with its direction.
void KantenwerteZeigen(const std::vector<TKantenwert>& Werte, TBild& Bild);

/// Marks the drawn edges of a cut.
void SchnittMarkieren(const std::vector<TSchritt>& Schnitt, TBild& Bild);
/// Fills the classes an algorithm singles out in the discs and marks the
/// edges (every drawn copy) and nodes it singles out, with their words and
/// their entries in the legend.
void AuszeichnungMarkieren(const TAuszeichnung& A, TBild& Bild);

/// The legend's entries for what A singles out, in the legend's order.
[[nodiscard]] QList<Marke> AuszeichnungsMarken(const TAuszeichnung& A);

/// The legend's words for what A singles out, where it names them.
[[nodiscard]] TMarkennamen AuszeichnungsNamen(const TAuszeichnung& A);

/// The text of a label with step numbers: "3" or "1, 4".
[[nodiscard]] QString SchrittText(const QList<int>& Schritte);

}  // namespace graphen
