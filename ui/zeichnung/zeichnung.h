// The drawing of the graph beside the lists: nodes on a circle, the edges
// between them, the marks of the last command and, in a column of their
// own beside the graph (below it when the drawing is narrow), the legend of
// the marks, the edges whose nodes are missing and why the lists cannot be
// read. Where the graph lands depends on the drawing's size and font and on
// the places of nodes put by hand, never on what the column says.
#pragma once

#include <QColor>
#include <QLineF>
#include <QString>
#include <QTransform>
#include <QWidget>
#include <memory>
#include <optional>

#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "ui/dokument/knotenorte.h"
#include "ui/zeichnung/bild.h"
#include "ui/zeichnung/lage.h"

class QPainter;

namespace graphen {

/// What is selected in the drawing: a node or an edge, by its index in
/// TBild::Knoten or TBild::Kanten.
struct TAuswahl {
  enum Art { Nichts, Knoten, Kante };
  Art Was = Nichts;
  qsizetype Index = -1;
  friend bool operator==(const TAuswahl&, const TAuswahl&) = default;
};

class TZeichnung : public QWidget {
  Q_OBJECT

 public:
  explicit TZeichnung(QWidget* Parent = nullptr);
  ~TZeichnung() override;
  TZeichnung(const TZeichnung&) = delete;
  TZeichnung& operator=(const TZeichnung&) = delete;

  /// Draws the graph as the lists hold it, without marks.
  void Zeige(const TGraph& G);
  /// Draws the graph a command ran on with the marks of its result.
  void Markiere(const TGraph& G, const Ergebnis& E);
  /// Draws G with the marks Bild carries, built for G by someone else: the
  /// player's marks of one step.
  void ZeigeBild(const TGraph& G, TBild Bild);
  /// The lists cannot be read: the last graph stays, greyed and unmarked,
  /// with Grund below it.
  void ZeigeFehler(const QString& Grund);
  /// Shows what Vorbild shows, with its nodes where it has them, whole and
  /// without selection (for a page on paper).
  void Wie(const TZeichnung& Vorbild);
  /// Why the last command failed, when the system refused it ("I/O error
  /// 28: Auf dem Gerät ist kein Speicherplatz mehr verfügbar"): a line below
  /// the graph until it is drawn anew.
  void Vermerke(const QString& Zeile);

  [[nodiscard]] const TBild& Bild() const { return Bild_; }
  /// True while the drawing shows a graph the lists no longer hold.
  [[nodiscard]] bool IstVeraltet() const { return !Grund_.isEmpty(); }
  /// The lines below the graph: the reason the lists cannot be read, if
  /// any, the reason the last command failed, if noted, what the marks
  /// mean, then one line per edge with a missing node.
  [[nodiscard]] QStringList Hinweise() const;
  /// Where the graph lands at the widget's present size.
  [[nodiscard]] TLage Lage() const;
  /// Where each of the lines below the graph (Hinweise, the surplus summed
  /// up) stands at the widget's present size, wrapped to its width.
  [[nodiscard]] QList<QRectF> HinweisOrte() const;
  /// The room of the graph and the column of the legend and the lines at
  /// the widget's present size.
  [[nodiscard]] QRectF Graphraum() const;
  [[nodiscard]] QRectF Spalte() const;
  /// Where the legend's entries stand at the widget's present size.
  [[nodiscard]] QList<QRectF> LegendenOrte() const;

  /// Paints everything into Rahmen: the background, the graph and the lines
  /// below it.
  void Malen(QPainter& Maler, const QRectF& Rahmen) const;
  /// The drawing at the widget's size as the bytes of a file named Datei:
  /// SVG when Datei ends in ".svg", PNG when it ends in ".png", else in the
  /// format Filter names. Empty when it cannot be made.
  [[nodiscard]] QByteArray Dateibytes(const QString& Datei, const QString& Filter) const;

  /// The colour of piece Nummer (1, 2, ...) after "Prüfe Existenz", on a
  /// light background.
  [[nodiscard]] static QColor Toenung(int Nummer);

  /// What an empty drawing says.
  static const QString Leerhinweis;

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

  // --- the view while editing: kept places, zoom, selection ---
  // Only the places come from the document; the rest is the drawing's own.

  /// A refused edit: Text stands first below the graph until the drawing
  /// shows the lists anew.
  void ZeigeHinweis(const QString& Text);

  /// The places the document keeps for nodes put by hand: those nodes
  /// stand there, the others on the circle.
  void OrteZeigen(const TKnotenorte& Orte);
  [[nodiscard]] const TKnotenorte& Orte() const { return Feste_; }
  /// True when some node has a kept place.
  [[nodiscard]] bool HatFesteOrte() const { return !Feste_.Leer(); }

  /// The zoom: from the fitted drawing to the widget.
  [[nodiscard]] const QTransform& Ansicht() const { return Ansicht_; }
  /// Zooms by Faktor, keeping the widget point Um in place (between an
  /// eighth and eight times the fitted size).
  void Zoomen(qreal Faktor, QPointF Um);
  /// Back to the fitted drawing, every node in view.
  void Einpassen();

  /// The widget point as a place in the coordinates of TBildKnoten::Ort:
  /// the nearest place where a node's disc stays in the room of the graph.
  [[nodiscard]] QPointF ModellOrt(QPointF Punkt) const;
  /// The node (index in Bild().Knoten) whose disc holds the widget point,
  /// the top one first, never node Ausser; -1 for none.
  [[nodiscard]] qsizetype KnotenBei(QPointF Punkt, qsizetype Ausser = -1) const;
  /// The edge (index in Bild().Kanten) whose label or line is at the widget
  /// point; -1 for none.
  [[nodiscard]] qsizetype KanteBei(QPointF Punkt) const;
  /// Where the label of edge Kante, or the disc of node Knoten, stands in
  /// the widget.
  [[nodiscard]] QRectF GewichtsKasten(qsizetype Kante) const;
  [[nodiscard]] QRectF KnotenKasten(qsizetype Knoten) const;

  void Waehle(TAuswahl Auswahl);
  [[nodiscard]] TAuswahl Auswahl() const { return Auswahl_; }
  /// While an edge is being dragged out: a dashed line from node Von to the
  /// widget point Bis, and node Ziel ringed (-1 for none). Cleared by
  /// ZugEnde.
  void ZeigeZug(qsizetype Von, QPointF Bis, qsizetype Ziel);
  void ZugEnde();

 protected:
  bool event(QEvent* Ereignis) override;
  void paintEvent(QPaintEvent* Ereignis) override;
  void focusInEvent(QFocusEvent* Ereignis) override;
  void focusOutEvent(QFocusEvent* Ereignis) override;

 private:
  /// Paints into Rahmen; on the screen also the selection, the edge being
  /// dragged out and the focus.
  void Zeichnen(QPainter& Maler, const QRectF& Rahmen, bool Bildschirm) const;
  /// The model of G with the kept places applied.
  [[nodiscard]] TBild Aufbauen(const TGraph& G, const Ergebnis* E) const;
  /// What a paint into Rahmen needs that only a change alters: the lines
  /// below the graph set at its width, the room of the graph, and where
  /// its nodes, lines and labels land. Found once per change of the graph,
  /// its marks, the lines below it, the frame or the font; kept for the
  /// paints that follow.
  struct TSatz;
  [[nodiscard]] const TSatz& Gesetzt(const QRectF& Rahmen) const;
  /// What is drawn changed: the kept layout goes, a paint follows.
  void Veraendert();
  void Zeigen(const TGraph& G, const Ergebnis* E);
  /// How many of the lines below the graph are messages, set in bold: why
  /// the lists cannot be read, why the last command failed, why an edit was
  /// refused.
  [[nodiscard]] qsizetype FetteZeilen() const;
  /// The lines below the graph as the widget's accessible description.
  void Beschreiben();

  /// The graph last read from the lists or run on by a command.
  TGraph Graph_;
  TBild Bild_;
  QString Grund_;
  QString Hinweis_;
  TKnotenorte Feste_;
  QTransform Ansicht_;
  TAuswahl Auswahl_;
  struct Zug {
    qsizetype Von = -1;
    QPointF Bis;
    qsizetype Ziel = -1;
  };
  std::optional<Zug> Zug_;
  QString Vermerk_;
  /// The layout of the last paint, for the frame it was found for.
  mutable std::unique_ptr<const TSatz> Satz_;
};

}  // namespace graphen
