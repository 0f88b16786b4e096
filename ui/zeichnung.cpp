/*
 * Draws a graph with its marks, captions and legend, on the screen or into an SVG or PNG file. The
 * Zeige methods and Markiere replace the stored picture and ask for a repaint; a non-empty Grund_
 * marks the picture as outdated. Malen works out text block, graph area and layout anew from the
 * frame it is given, so paintEvent and Speichern share one painting path. Lage repeats the same
 * calculation for the widget's own rectangle.
 */
#include "ui/zeichnung.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "ui/marken.h"

namespace graphen {

namespace {

/// Room between the widget's edge and what it draws.
constexpr qreal Innen = 6;

// Anteil 0 gives a and 1 gives b: black text on a white ground at 0.55 gives a grey with each
// channel at 0.55.
[[nodiscard]] QColor Gemischt(const QColor& a, const QColor& b, qreal Anteil) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * Anteil),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * Anteil),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * Anteil));
}

/// The colours of one painting, from the widget's palette.
struct Farben {
  Farben(const QPalette& P, bool Veraltet)
      : Grund(P.color(QPalette::Base)),
        Text(P.color(QPalette::Text)),
        Linie(Veraltet ? Gemischt(Text, Grund, 0.55) : Text),
        Grau(Gemischt(Text, Grund, Veraltet ? 0.7 : 0.5)),
        Fuellung(Veraltet ? Grund : P.color(QPalette::Window)),
        Mark(P.color(QPalette::Highlight)),
        MarkText(P.color(QPalette::HighlightedText)) {}

  // Grund and Text must stay declared before Linie, Grau and Fuellung: members are initialised in
  // declaration order, and those three read them.
  QColor Grund;
  QColor Text;
  QColor Linie;
  QColor Grau;
  QColor Fuellung;
  QColor Mark;
  QColor MarkText;
};

/// The lines below the graph as they fit: at most two fifths of the height,
/// the rest summed up in a last line.
struct Textblock {
  // Zeilen and Orte run in parallel: Orte[i] is the box of Zeilen[i].
  QStringList Zeilen;
  QList<QRectF> Orte;
  qreal Hoehe = 0;
};

[[nodiscard]] Textblock TextblockSetzen(const QFontMetricsF& Masse, const QRectF& Rahmen, const QStringList& Alle) {
  Textblock T;
  // At least 1, so that a frame narrower than its margins still gives a usable wrapping width.
  const qreal Breite = std::max<qreal>(1, Rahmen.width() - 2 * Innen);
  const qreal Hoechstens = Rahmen.height() * 0.4;
  const auto Hoehe = [&](const QString& Zeile) {
    return Masse.boundingRect(QRectF(0, 0, Breite, 1e6), Qt::TextWordWrap, Zeile).height();
  };
  QList<qreal> Hoehen;
  for (qsizetype i = 0; i < Alle.size(); ++i) {
    const qsizetype Uebrig = Alle.size() - i;
    // The first line is taken without the height test, and so is a single remaining line, since a
    // summary would save no line there.
    if (i > 0 && Uebrig >= 2 && T.Hoehe + Hoehe(Alle[i]) + Masse.height() > Hoechstens) {
      T.Zeilen << QStringLiteral("\u2026 und %1 weitere Kanten mit fehlenden Knoten").arg(Uebrig);
      Hoehen << Hoehe(T.Zeilen.back());
      T.Hoehe += Hoehen.back();
      break;
    }
    T.Zeilen << Alle[i];
    Hoehen << Hoehe(Alle[i]);
    T.Hoehe += Hoehen.back();
  }
  qreal y = Rahmen.bottom() - Innen - T.Hoehe;
  for (const qreal h : Hoehen) {
    T.Orte << QRectF(Rahmen.left() + Innen, y, Breite, h);
    y += h;
  }
  return T;
}

/// The room of the graph: the frame less its margin, the lines below it and
/// the legend above them.
[[nodiscard]] QRectF GraphFlaeche(const QRectF& Rahmen, const Textblock& T, const TBild& Bild,
                                  const QFontMetricsF& Masse) {
  // The text comes off first, because the legend's height depends on the width that is left for
  // it.
  const QRectF Ohne = Rahmen.adjusted(Innen, Innen, -Innen, -Innen - T.Hoehe);
  return Ohne.adjusted(0, 0, 0, -LegendenHoehe(Bild.LegendenPlatz, Masse, Ohne.width()));
}

// Leaves its own pen and brush set on the painter, so whatever is drawn next must choose its own.
void Beschriften(QPainter& Maler, const QRectF& Kasten, const QString& Text, const QColor& Grund, const QColor& Schrift,
                 qreal Rundung) {
  Maler.setPen(Qt::NoPen);
  Maler.setBrush(Grund);
  Maler.drawRoundedRect(Kasten, Rundung, Rundung);
  Maler.setPen(Schrift);
  Maler.drawText(Kasten, Qt::AlignCenter, Text);
}

}  // namespace

TZeichnung::TZeichnung(QWidget* Parent) : QWidget(Parent) {
  // Qt then does not clear the background before a paint event; the fill of the whole frame in
  // Malen has to cover it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName(QStringLiteral("Zeichnung des Graphen"));
}

void TZeichnung::Zeige(const TGraph& G) {
  Graph_ = G;
  Bild_ = BildAus(G);
  Grund_.clear();
  update();
}

void TZeichnung::Markiere(const TGraph& G, const Ergebnis& E) {
  Graph_ = G;
  Bild_ = BildAus(G, E);
  Grund_.clear();
  update();
}

void TZeichnung::ZeigeBild(const TGraph& G, TBild Bild) {
  Graph_ = G;
  Bild_ = std::move(Bild);
  Grund_.clear();
  update();
}

// Rebuilding from Graph_ without a result is what drops the marks. Grund must not be empty, or
// IstVeraltet() stays false and nothing is greyed.
void TZeichnung::ZeigeFehler(const QString& Grund) {
  Bild_ = BildAus(Graph_);
  Grund_ = Grund;
  update();
}

QStringList TZeichnung::Hinweise() const {
  QStringList Zeilen;
  if (!Grund_.isEmpty()) Zeilen << Grund_;
  return Zeilen + Bild_.Erklaerung + Bild_.Fehlende;
}

// Must use the same steps and font as Malen, or the positions reported here drift from what is
// painted.
TLage TZeichnung::Lage() const {
  const QFontMetricsF Masse(font());
  const QRectF Rahmen(rect());
  return LageBerechnen(Bild_, GraphFlaeche(Rahmen, TextblockSetzen(Masse, Rahmen, Hinweise()), Bild_, Masse), Masse);
}

QColor TZeichnung::Toenung(int Nummer) {
  // Mid-bright colours that read on light and on dark backgrounds alike.
  static const std::array<QColor, 6> Toene{QColor(0xE0, 0x7B, 0x1A), QColor(0x2E, 0xA0, 0x4F),
                                           QColor(0x9B, 0x59, 0xC6), QColor(0xD6, 0x45, 0x45),
                                           QColor(0x1A, 0x9C, 0xA8), QColor(0xA8, 0x8A, 0x10)};
  // The colours repeat after six: pieces 1 and 7 both take the first one, as does a number below
  // 1.
  return Toene[static_cast<std::size_t>(std::max(0, Nummer - 1)) % Toene.size()];
}

// Later layers cover earlier ones: round trip band, edges, arrowheads, nodes, weights and step
// badges, node values, new starts, then legend and lines below. All measures come from Rahmen, not
// from the widget's size, so a file can be painted with it too.
void TZeichnung::Malen(QPainter& Maler, const QRectF& Rahmen) const {
  const Farben F(palette(), IstVeraltet());
  const QFontMetricsF Masse(font());
  const Textblock Unten = TextblockSetzen(Masse, Rahmen, Hinweise());
  const QRectF Flaeche = GraphFlaeche(Rahmen, Unten, Bild_, Masse);
  const TLage L = LageBerechnen(Bild_, Flaeche, Masse);
  const TMarkenFarben MF = MarkenFarben(F.Grund, F.Linie, F.Mark, F.MarkText);

  Maler.save();
  // A painter on an image or SVG does not start with the widget's font, yet the layout was
  // measured with it.
  Maler.setFont(font());
  Maler.fillRect(Rahmen, F.Grund);
  Maler.setRenderHint(QPainter::Antialiasing);

  // The unit for the line widths and ring distances: a radius of 21 gives 3, and small discs still
  // get 2.
  const qreal Strich = std::max<qreal>(2, L.Radius / 7);
  // The order settles edges with several marks: the one looked at wins over a step, a step over a
  // candidate, a candidate over a piece's colour. Grey applies only where none of these do.
  const auto Farbe = [&](const TBildKante& K) {
    if (K.Betrachtet) return MF.Fokus;
    if (!K.Schritte.isEmpty()) return F.Mark;
    if (K.Kandidat) return MF.Fokus;
    if (K.Stueck > 0) return Toenung(K.Stueck);
    return K.Gestrichelt || K.Verdeckt ? F.Grau : F.Linie;
  };
  // The round trip kept so far lies as a pale band under everything.
  for (qsizetype e = 0; e < Bild_.Kanten.size(); ++e)
    if (Bild_.Kanten[e].Rundreise) {
      Maler.setPen(QPen(MF.Blass, 5 * Strich, Qt::SolidLine, Qt::RoundCap));
      Maler.setBrush(Qt::NoBrush);
      Maler.drawPath(L.Kanten[e].Pfad);
    }
  // Marked steps lie on top of the other edges, the edge the player's step
  // looks at on top of all.
  const auto Ebene = [](const TBildKante& K) { return K.Betrachtet ? 2 : K.Schritte.isEmpty() ? 0 : 1; };
  for (const int Hoehe : {0, 1, 2})
    for (qsizetype e = 0; e < Bild_.Kanten.size(); ++e) {
      const TBildKante& K = Bild_.Kanten[e];
      if (Ebene(K) != Hoehe) continue;
      const qreal Breite = Hoehe > 0 ? 2.4 * Strich : K.Stueck > 0 || K.Kandidat ? 1.8 * Strich : Strich;
      // Hidden edges stay dotted whatever else they carry; a candidate loses its dashes once it
      // has a step or is looked at, unless Gestrichelt is set.
      const Qt::PenStyle Art = K.Verdeckt                     ? Qt::DotLine
                               : K.Gestrichelt || (K.Kandidat && Hoehe == 0) ? Qt::DashLine
                                                                             : Qt::SolidLine;
      QPen Stift(Farbe(K), Breite, Art, Qt::FlatCap);
      Maler.setPen(Stift);
      Maler.setBrush(Qt::NoBrush);
      Maler.drawPath(L.Kanten[e].Pfad);
    }
  // Each step's direction: an arrowhead at the node it reaches.
  for (qsizetype e = 0; e < Bild_.Kanten.size(); ++e) {
    const TBildKante& K = Bild_.Kanten[e];
    Maler.setPen(Qt::NoPen);
    Maler.setBrush(Farbe(K));
    // An edge walked both ways gets two arrowheads; repeated steps in one direction still draw
    // one.
    for (const bool Vorwaerts : {true, false})
      if (K.Vorwaerts.contains(Vorwaerts))
        Maler.drawPolygon(Pfeilspitze(L.Kanten[e].Pfad, Vorwaerts, L.Radius + Strich, 4.5 * Strich + 4));
  }

  QFont Fett = font();
  Fett.setBold(true);
  for (qsizetype i = 0; i < Bild_.Knoten.size(); ++i) {
    const TBildKnoten& K = Bild_.Knoten[i];
    const bool Hervor = K.Start || K.Ungerade;
    // A piece's colour takes the rim even on a highlighted node, whose fill still shows the
    // highlight.
    const QColor Rand = K.Stueck > 0 ? Toenung(K.Stueck) : Hervor ? F.Mark : F.Linie;
    Maler.setPen(QPen(Rand, K.Stueck > 0 ? 1.8 * Strich : Strich));
    Maler.setBrush(Hervor ? F.Mark : K.Besucht ? MF.Blass : F.Fuellung);
    Maler.drawEllipse(L.Knoten[i], L.Radius, L.Radius);
    if (K.Start) {
      Maler.setPen(QPen(F.Mark, Strich));
      Maler.setBrush(Qt::NoBrush);
      Maler.drawEllipse(L.Knoten[i], L.Radius + 2.5 * Strich, L.Radius + 2.5 * Strich);
    }
    // Drawn after the start ring and slightly inside it, so both show on a node that is start and
    // current at once: with a Strich of 2 they lie 4.4 and 5 outside the disc.
    if (K.Aktuell) {
      Maler.setPen(QPen(MF.Fokus, 1.5 * Strich));
      Maler.setBrush(Qt::NoBrush);
      Maler.drawEllipse(L.Knoten[i], L.Radius + 2.2 * Strich, L.Radius + 2.2 * Strich);
    }
    Maler.setFont(Fett);
    Maler.setPen(Hervor ? F.MarkText : F.Linie);
    Maler.drawText(QRectF(L.Knoten[i] - QPointF(L.Radius, L.Radius), QSizeF(2 * L.Radius, 2 * L.Radius)),
                   Qt::AlignCenter, K.Name);
    // Back to the plain font, because the labels that follow were measured with it.
    Maler.setFont(font());
  }

  for (qsizetype e = 0; e < Bild_.Kanten.size(); ++e) {
    const TBildKante& K = Bild_.Kanten[e];
    // The box filled with the background interrupts the line below it, which keeps the weight
    // readable.
    Beschriften(Maler, L.Kanten[e].Gewicht, K.Gewicht, F.Grund, K.Gestrichelt || K.Verdeckt ? F.Grau : F.Linie, 0);
    if (!K.Schritte.isEmpty()) AbzeichenMalen(Maler, L.Kanten[e].Schritte, SchrittText(K.Schritte), MF);
  }

  // A node's value (a length) beside its disc, away from the middle.
  for (qsizetype i = 0; i < Bild_.Knoten.size(); ++i) {
    const QString& Wert = Bild_.Knoten[i].Wert;
    if (Wert.isEmpty()) continue;
    QPointF Aussen = L.Knoten[i] - Flaeche.center();
    const qreal Weite = std::hypot(Aussen.x(), Aussen.y());
    // Scales the offset to length 1. A node practically on the centre, such as a single one, has
    // no outer side; it takes the right and avoids a division by zero.
    Aussen = Weite > 0.5 ? Aussen / Weite : QPointF(1, 0);
    const QSizeF Groesse(Masse.horizontalAdvance(Wert) + 8, Masse.height());
    // Half the label's width is added so that beside the disc its inner edge, not its middle,
    // starts 2.5 Strich beyond the rim.
    const QPointF Mitte = L.Knoten[i] + Aussen * (L.Radius + 2.5 * Strich + Groesse.width() / 2);
    Beschriften(Maler, QRectF(Mitte - QPointF(Groesse.width() / 2, Groesse.height() / 2), Groesse), Wert, F.Mark,
                F.MarkText, Masse.height() / 3);
  }
  // A new start in a piece of its own, said in words beside the node, on
  // the outer side, framed in the highlight colour; below the node when it
  // carries a value.
  const QRectF Innenraum = Rahmen.adjusted(Innen, Innen, -Innen, -Innen);
  for (qsizetype i = 0; i < Bild_.Knoten.size(); ++i) {
    if (!Bild_.Knoten[i].Neuanfang) continue;
    const QString Text = QStringLiteral("neues Stück");
    const QSizeF Groesse(Masse.horizontalAdvance(Text) + 8, Masse.height());
    const QPointF K = L.Knoten[i];
    const qreal Abstand = L.Radius + 2.5 * Strich;
    QRectF Kasten(QPointF(0, 0), Groesse);
    if (!Bild_.Knoten[i].Wert.isEmpty())
      Kasten.moveCenter(K + QPointF(0, Abstand + Groesse.height() / 2));
    else if (K.x() < Flaeche.center().x())
      Kasten.moveCenter(K - QPointF(Abstand + Groesse.width() / 2, 0));
    else
      Kasten.moveCenter(K + QPointF(Abstand + Groesse.width() / 2, 0));
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow: a box wider than the room sits at the left margin. The next line does the same
    // for the height.
    Kasten.moveLeft(std::clamp(Kasten.left(), Innenraum.left(), std::max(Innenraum.left(), Innenraum.right() - Kasten.width())));
    Kasten.moveTop(std::clamp(Kasten.top(), Innenraum.top(), std::max(Innenraum.top(), Innenraum.bottom() - Kasten.height())));
    Maler.setPen(QPen(F.Mark, 1.5));
    Maler.setBrush(F.Grund);
    Maler.drawRoundedRect(Kasten, Masse.height() / 3, Masse.height() / 3);
    Maler.setPen(F.Mark);
    Maler.drawText(Kasten, Qt::AlignCenter, Text);
  }

  if (!Bild_.Legende.isEmpty())
    LegendeMalen(Maler, QRectF(Flaeche.bottomLeft(), QSizeF(Flaeche.width(), Rahmen.bottom() - Flaeche.bottom())),
                 Bild_.Legende, Masse, MF);
  if (Bild_.Knoten.isEmpty()) {
    Maler.setPen(F.Grau);
    Maler.drawText(Flaeche, Qt::AlignCenter, QStringLiteral("Keine Knoten"));
  }
  for (qsizetype z = 0; z < Unten.Zeilen.size(); ++z) {
    const bool IstGrund = z == 0 && IstVeraltet();
    Maler.setFont(IstGrund ? Fett : font());
    Maler.setPen(IstGrund ? F.Text : F.Linie);
    Maler.drawText(Unten.Orte[z], Qt::TextWordWrap, Unten.Zeilen[z]);
  }
  Maler.restore();
}

void TZeichnung::paintEvent(QPaintEvent* /*Ereignis*/) {
  QPainter Maler(this);
  Malen(Maler, rect());
}

// The file's ending decides, and the filter counts only when it is neither: "netz.svg" becomes SVG
// under a PNG filter, "netz" follows the filter. No ending is added to the name.
QString TZeichnung::Speichern(const QString& Datei, const QString& Filter) const {
  const QString Endung = QFileInfo(Datei).suffix().toLower();
  const bool Svg =
      Endung == QLatin1String("svg") || (Endung != QLatin1String("png") && Filter.contains(QLatin1String("*.svg")));
  // A widget without a size yet is drawn at the size hint, 430 by 330.
  const QSize Groesse = size().isEmpty() ? sizeHint() : size();
  const QRectF Rahmen(QPointF(0, 0), Groesse);

  // QSaveFile writes beside the target and replaces it only on commit(), so a failed attempt
  // leaves an existing file as it was.
  QSaveFile Ziel(Datei);
  bool Gut = Ziel.open(QIODevice::WriteOnly);
  if (Gut && Svg) {
    QSvgGenerator Svg;
    Svg.setOutputDevice(&Ziel);
    Svg.setSize(Groesse);
    Svg.setViewBox(Rahmen);
    Svg.setResolution(logicalDpiX());
    Svg.setTitle(QStringLiteral("Graphen"));
    QPainter Maler(&Svg);
    Malen(Maler, Rahmen);
    // The painter must end before the commit below, as this completes the SVG; its result tells
    // whether that worked.
    Gut = Maler.end();
  } else if (Gut) {
    const qreal Dichte = devicePixelRatioF();
    // More pixels for the same logical size: at a density of 2, 430 by 330 becomes 860 by 660, and
    // the ratio set next lets Malen keep its coordinates.
    QImage Bild(Groesse * Dichte, QImage::Format_ARGB32_Premultiplied);
    Bild.setDevicePixelRatio(Dichte);
    QPainter Maler(&Bild);
    Malen(Maler, Rahmen);
    Maler.end();
    Gut = Bild.save(&Ziel, "PNG");
  }
  // After a failure commit() is not reached, and the file's error string goes into the message.
  if (Gut && Ziel.commit()) return {};
  return QStringLiteral("Die Zeichnung lässt sich nicht als \u201E%1\u201C speichern (%2).")
      .arg(QDir::toNativeSeparators(Datei), Ziel.errorString());
}

QSize TZeichnung::sizeHint() const { return {430, 330}; }

QSize TZeichnung::minimumSizeHint() const { return {160, 120}; }

}  // namespace graphen
