/*
 * Lays out printed pages with a height y that runs down the page: each block is drawn at y and its
 * height moves y on for the next. Arbeitsblatt builds a pair of TSeite, the exercise and its
 * solution, and Klassensatz does so for each graph of a set. SeitenMalen paints such pages on a
 * paged device through SeiteMalen, and PdfBytes runs it on a PDF held in memory.
 */
#include "ui/druck/druck.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "graph/listen.h"
#include "ui/zeichen.h"
#include "ui/zeichnung/zeichnung.h"

namespace graphen {

namespace {

/// Room between the parts of a page.
constexpr qreal Luft = 10;

}  // namespace

// Fixed colours, so that the colours set here do not follow the desktop's theme onto the paper.
QPalette Papier() {
  QPalette P;
  P.setColor(QPalette::Base, Qt::white);
  P.setColor(QPalette::Window, QColor(0xEE, 0xEE, 0xEE));
  P.setColor(QPalette::Text, Qt::black);
  P.setColor(QPalette::WindowText, Qt::black);
  P.setColor(QPalette::Highlight, QColor(0x1F, 0x6F, 0xB8));
  P.setColor(QPalette::HighlightedText, Qt::white);
  return P;
}

namespace {

QStringList Zeilen(const std::vector<std::string>& Bytes) {
  QStringList Text;
  for (const std::string& Z : Bytes) Text << BytesAlsText(Z);
  return Text;
}

/// A block of text lines from the top of Platz; the height it took.
qreal Absatz(QPainter& Maler, const QRectF& Platz, const QString& Text, int Flaggen = Qt::TextWordWrap) {
  // Measured with the same flags and width as it is then drawn with; otherwise the height returned
  // would not match the lines on the page and the next block would be misplaced.
  const QRectF Noetig = Maler.boundingRect(Platz, Flaggen, Text);
  Maler.drawText(QRectF(Platz.topLeft(), QSizeF(Platz.width(), Noetig.height())), Flaggen, Text);
  return Noetig.height();
}

/// A list under its heading, its lines in as many columns as it needs.
qreal Liste(QPainter& Maler, const QRectF& Platz, const QString& Titel, const QStringList& Eintraege,
            int Hoechstens) {
  const QFontMetricsF M(Maler.font());
  QFont Fett = Maler.font();
  Fett.setBold(true);
  Maler.save();
  Maler.setFont(Fett);
  Maler.drawText(Platz.topLeft() + QPointF(0, M.ascent()), Titel);
  Maler.restore();
  // The sample text holds the lowest 32-bit number and sets the least column width; one longer
  // entry widens all columns alike.
  qreal Breite = M.horizontalAdvance(QStringLiteral("WW,-2147483648"));
  for (const QString& E : Eintraege) Breite = std::max(Breite, M.horizontalAdvance(E));
  Breite += Luft;
  const qreal Zeile = M.lineSpacing();
  for (qsizetype i = 0; i < Eintraege.size(); ++i) {
    // The quotient picks the column and the remainder the row, with row 0 left to the heading:
    // with 20 per column, entry 19 is the last of column 0 and entry 20 stands at the top of
    // column 1.
    const qreal x = Platz.left() + static_cast<qreal>(i / Hoechstens) * Breite;
    const qreal y = Platz.top() + Zeile * static_cast<qreal>(1 + i % Hoechstens) + M.ascent();
    Maler.drawText(QPointF(x, y), Eintraege[i]);
  }
  // The fullest column counts, plus the heading: 25 entries at 20 per column take 21 lines, an
  // empty list takes one.
  return Zeile * static_cast<qreal>(1 + std::min<qsizetype>(Hoechstens, Eintraege.size()));
}

qreal Gitter(QPainter& Maler, const QRectF& Platz, const TMatrixZellen& Zellen, int n) {
  const QFontMetricsF M(Maler.font());
  // Wide enough for the lowest 32-bit number, so all cells share one size whatever they hold.
  const qreal Zelle = std::max(M.horizontalAdvance(QStringLiteral("-2147483648")), M.height()) + 6;
  for (int r = 0; r <= n; ++r)
    for (int c = 0; c <= n; ++c) {
      // Zellen is indexed by column, then row, and must hold n + 1 of each, as index 0 carries the
      // headers. Cells are 0.6 times as high as wide: for n = 3 and a width of 80 the grid is 4 *
      // 48 = 192 high.
      const QRectF R(Platz.left() + c * Zelle, Platz.top() + r * Zelle * 0.6, Zelle, Zelle * 0.6);
      Maler.drawRect(R);
      Maler.drawText(R, Qt::AlignCenter,
                     Utf8AlsText(Zellen[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]));
    }
  return (n + 1) * Zelle * 0.6;
}

}  // namespace

void SeiteMalen(QPainter& Maler, const QRectF& Seite, const TSeite& Inhalt, const QFont& Schrift) {
  Maler.save();
  Maler.setPen(Qt::black);
  QFont Gross = Schrift;
  Gross.setPointSizeF(Schrift.pointSizeF() * 1.6);
  Gross.setBold(true);
  qreal y = Seite.top();
  Maler.setFont(Gross);
  y += Absatz(Maler, QRectF(Seite.left(), y, Seite.width(), Seite.height()), Inhalt.Titel) + Luft;
  Maler.setFont(Schrift);
  if (!Inhalt.Kopf.isEmpty())
    y += Absatz(Maler, QRectF(Seite.left(), y, Seite.width(), Seite.height()), Inhalt.Kopf) + Luft;
  if (!Inhalt.Aufgabe.isEmpty()) {
    QFont Aufgabe = Schrift;
    Aufgabe.setPointSizeF(Schrift.pointSizeF() * 1.2);
    Maler.setFont(Aufgabe);
    y += Absatz(Maler, QRectF(Seite.left(), y, Seite.width(), Seite.height()), Inhalt.Aufgabe) + Luft;
    Maler.setFont(Schrift);
  }

  // The drawing, in colours for paper.
  TZeichnung Blatt;
  // This widget is never shown: it gets its palette, font and size by hand and is then painted
  // straight into Maler.
  Blatt.setPalette(Papier());
  Blatt.setFont(Schrift);
  const QRectF Bild(Seite.left(), y, Seite.width(), Seite.width() * 0.62);
  Blatt.resize(Bild.size().toSize());
  if (Inhalt.Vorbild != nullptr) Blatt.Wie(*Inhalt.Vorbild);
  // With WieAufDemSchirm set, neither Markiere nor Zeige is called, so the drawing stays as Wie
  // left it.
  if (!Inhalt.WieAufDemSchirm) {
    if (Inhalt.Marken)
      Blatt.Markiere(Inhalt.Graph, *Inhalt.Marken);
    else
      Blatt.Zeige(Inhalt.Graph);
  }
  Maler.save();
  // Malen gets a rectangle that starts at 0,0, so the origin moves to the drawing's corner; the
  // restore after it brings back page coordinates for the frame and the lists.
  Maler.translate(Bild.topLeft());
  Blatt.Malen(Maler, QRectF(QPointF(0, 0), Bild.size()));
  Maler.restore();
  Maler.setPen(QColor(0x99, 0x99, 0x99));
  Maler.setBrush(Qt::NoBrush);
  Maler.drawRect(Bild);
  Maler.setPen(Qt::black);
  y = Bild.bottom() + Luft;

  // The lists side by side, the edges in columns of twenty.
  const qreal Listen = std::max(
      Liste(Maler, QRectF(Seite.left(), y, Seite.width() / 5, Seite.height()), QStringLiteral("Liste der Knoten:"),
            Zeilen(KnotenZeilen(Inhalt.Graph)), MaxKnoten),
      Liste(Maler, QRectF(Seite.left() + Seite.width() / 5, y, Seite.width() * 4 / 5, Seite.height()),
            QStringLiteral("Liste der Kanten:"), Zeilen(KantenZeilen(Inhalt.Graph)), 20));
  y += Listen + Luft;

  // A negative node count is taken as 0, which leaves a grid of the one corner cell.
  if (Inhalt.Zellen) y += Gitter(Maler, QRectF(Seite.left(), y, Seite.width(), Seite.height()), *Inhalt.Zellen,
                                 std::max(Inhalt.Graph.AnzahlKnoten, 0)) + Luft;

  if (!Inhalt.TextTitel.isEmpty() || !Inhalt.Text.isEmpty()) {
    QFont Fett = Schrift;
    Fett.setBold(true);
    Maler.setFont(Fett);
    y += Absatz(Maler, QRectF(Seite.left(), y, Seite.width(), Seite.bottom() - y), Inhalt.TextTitel);
    Maler.setFont(Schrift);
    // A result is one line of steps or several lines, or a table whose
    // cells a TAB separates: it may break anywhere, its TABs align.
    y += Absatz(Maler, QRectF(Seite.left(), y, Seite.width(), Seite.bottom() - y), Inhalt.Text,
                Qt::TextWrapAnywhere | Qt::TextExpandTabs) + Luft;
  }

  if (Inhalt.Antwortzeilen) {
    QFont Fett = Schrift;
    Fett.setBold(true);
    Maler.setFont(Fett);
    y += Absatz(Maler, QRectF(Seite.left(), y, Seite.width(), Seite.bottom() - y), QStringLiteral("Deine Lösung:"));
    Maler.setPen(QColor(0xAA, 0xAA, 0xAA));
    const qreal Abstand = 3 * QFontMetricsF(Schrift).lineSpacing();
    // The lines fill what is left of the page, so this block has to come last; when less than one
    // spacing is left, none is drawn.
    for (qreal Linie = y + Abstand; Linie < Seite.bottom(); Linie += Abstand)
      Maler.drawLine(QPointF(Seite.left(), Linie), QPointF(Seite.right(), Linie));
  }
  Maler.restore();
}

bool SeitenMalen(QPagedPaintDevice& Geraet, const QList<TSeite>& Seiten, const QFont& Schrift) {
  QPainter Maler;
  if (!Maler.begin(&Geraet)) return false;
  // Only the size of the printable area is used: the painter's origin already lies inside the
  // margins, and adding the area's offset would count them twice.
  const QRectF Seite = Geraet.pageLayout().paintRectPixels(Geraet.logicalDpiX());
  for (qsizetype i = 0; i < Seiten.size(); ++i) {
    // The painter's begin has opened the first page, so a new one is asked for only from the
    // second on.
    if (i > 0 && !Geraet.newPage()) return false;
    SeiteMalen(Maler, QRectF(QPointF(0, 0), Seite.size()), Seiten[i], Schrift);
  }
  return Maler.end();
}

QByteArray PdfBytes(const QList<TSeite>& Seiten, const QFont& Schrift) {
  // Made in memory whole; the file is written from it in one piece.
  QBuffer Puffer;
  Puffer.open(QIODevice::WriteOnly);
  bool Gut = false;
  {
    // Resolution and layout are set before SeitenMalen starts painting and measures the page. At
    // 96 dpi, A4 less 18 mm on both sides is about 658 pixels wide, which makes the drawing about
    // 408 high. The inner block ends the writer before Puffer is read.
    QPdfWriter Pdf(&Puffer);
    Pdf.setResolution(96);
    Pdf.setCreator(QStringLiteral("Graphen"));
    Pdf.setTitle(Seiten.isEmpty() ? QStringLiteral("Graphen") : Seiten.front().Titel);
    Pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                  QPageLayout::Millimeter));
    Gut = SeitenMalen(Pdf, Seiten, Schrift);
  }
  // An empty array tells the caller that painting failed.
  return Gut ? Puffer.data() : QByteArray();
}

// Gives the exercise at index 0 and the solution at index 1, which Klassensatz relies on. Only the
// pointer Vorbild is stored, so the drawing must live until the pages are painted.
QList<TSeite> Arbeitsblatt(const TBefehl& Befehl, const TGraph& Graph, const TZeichnung* Vorbild) {
  const Ergebnis E = Befehl.Ausfuehren(Graph);
  const QString Titel = Utf8AlsText(Befehl.Titel);
  TSeite Aufgabe;
  Aufgabe.Titel = QStringLiteral("Arbeitsblatt: %1").arg(Titel);
  Aufgabe.Aufgabe = Utf8AlsText(AufgabeText(Befehl, Graph));
  Aufgabe.Graph = Graph;
  Aufgabe.Vorbild = Vorbild;
  Aufgabe.Antwortzeilen = true;
  TSeite Loesung;
  Loesung.Titel = QStringLiteral("Lösung: %1").arg(Titel);
  Loesung.Aufgabe = Aufgabe.Aufgabe;
  Loesung.Graph = Graph;
  Loesung.Vorbild = Vorbild;
  Loesung.Marken = E;
  Loesung.Zellen = E.Zellen;
  if (E.Zellen) {
    // The grid to fill: the nodes as its headers, the cells empty.
    TMatrixZellen Leer = *E.Zellen;
    // Both loops start at 1 to keep the headers: a 4 by 4 grid loses its 9 inner cells and keeps
    // 7.
    for (std::size_t c = 1; c < Leer.size(); ++c)
      for (std::size_t r = 1; r < Leer[c].size(); ++r) Leer[c][r].clear();
    Aufgabe.Zellen = Leer;
    Aufgabe.Aufgabe += QStringLiteral(" Auf der Diagonale steht 0, „---“ bedeutet: keine Kante.");
    // Copied again, since the first copy was taken before the hint on the diagonal was added.
    Loesung.Aufgabe = Aufgabe.Aufgabe;
  } else {
    Loesung.TextTitel = QStringLiteral("Ergebnis:");
    Loesung.Text = ErgebnisAlsText(E.Text);
  }
  return {Aufgabe, Loesung};
}

// Uses the first command alone, so Befehle must hold at least one.
QList<TSeite> Klassensatz(const TSatzWahl& Satz) {
  const TBefehl& Befehl = *Satz.Befehle.at(0);
  const std::vector<TAufgabengraph> Graphen = Aufgabengraphen(Satz, Befehl, false);
  const auto Anzahl = static_cast<int>(Graphen.size());
  QList<TSeite> Blaetter;
  QList<TSeite> Loesungen;
  for (int i = 1; i <= Anzahl; ++i) {
    const TAufgabengraph& A = Graphen[static_cast<std::size_t>(i - 1)];
    QList<TSeite> Paar = Arbeitsblatt(Befehl, A.Graph, nullptr);
    const QString Blatt = QStringLiteral("Blatt %1 von %2").arg(i).arg(Anzahl);
    const QString Startwert = QStringLiteral("Startwert: %1").arg(A.Startwert);
    Paar[0].Kopf = Blatt + QStringLiteral("    ") + Startwert + QStringLiteral("    Name: ____________________");
    // The solution's title moves into the head line before the next line overwrites it with the
    // sheet's number.
    Paar[1].Kopf = Paar[1].Titel + QStringLiteral("    ") + Startwert;
    Paar[1].Titel = QStringLiteral("Lösung zu ") + Blatt;
    // For three sheets with LoesungenAmEnde the order is sheets 1, 2, 3, then solutions 1, 2, 3;
    // without it each solution follows its sheet and Loesungen stays empty.
    Blaetter << Paar[0];
    (Satz.LoesungenAmEnde ? Loesungen : Blaetter) << Paar[1];
  }
  return Blaetter + Loesungen;
}

}  // namespace graphen
