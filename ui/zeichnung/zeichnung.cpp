#include "ui/zeichnung/zeichnung.h"

#include <QFileInfo>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QBuffer>
#include <QPainterPathStroker>
#include <QSvgGenerator>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "ui/zeichnung/marken.h"

namespace graphen {

namespace {

/// Room between the widget's edge and what it draws.
constexpr qreal Innen = 6;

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

  QColor Grund;
  QColor Text;
  QColor Linie;
  QColor Grau;
  QColor Fuellung;
  QColor Mark;
  QColor MarkText;
};

/// One line below the graph laid out at a width: at word boundaries where
/// it can, anywhere inside a word wider than the width, so that nothing of
/// it is ever cut off.
struct Absatz {
  std::shared_ptr<QTextLayout> Satz;
  qreal Hoehe = 0;
};

[[nodiscard]] Absatz AbsatzSetzen(const QString& Text, const QFont& Schrift, qreal Breite) {
  Absatz A;
  A.Satz = std::make_shared<QTextLayout>(Text, Schrift);
  QTextOption Umbruch;
  Umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  A.Satz->setTextOption(Umbruch);
  A.Satz->beginLayout();
  for (QTextLine Zeile = A.Satz->createLine(); Zeile.isValid(); Zeile = A.Satz->createLine()) {
    Zeile.setLineWidth(Breite);
    Zeile.setPosition(QPointF(0, A.Hoehe));
    A.Hoehe += Zeile.height();
  }
  A.Satz->endLayout();
  return A;
}

/// The lines below the graph as they fit: at most two fifths of the height,
/// the rest summed up in a last line. The first Fett lines are bold.
struct Textblock {
  QStringList Zeilen;
  QList<Absatz> Saetze;
  QList<QRectF> Orte;
  qreal Hoehe = 0;
};

[[nodiscard]] Textblock TextblockSetzen(const QFont& Schrift, const QRectF& Rahmen, const QStringList& Alle,
                                        qsizetype Fett) {
  Textblock T;
  QFont Dick = Schrift;
  Dick.setBold(true);
  const QFontMetricsF Masse(Schrift);
  const qreal Breite = std::max<qreal>(1, Rahmen.width() - 2 * Innen);
  const qreal Hoechstens = Rahmen.height() * 0.4;
  const auto Setzen = [&](qsizetype i, const QString& Zeile) {
    return AbsatzSetzen(Zeile, i < Fett ? Dick : Schrift, Breite);
  };
  for (qsizetype i = 0; i < Alle.size(); ++i) {
    const qsizetype Uebrig = Alle.size() - i;
    Absatz A = Setzen(i, Alle[i]);
    if (i >= std::max<qsizetype>(1, Fett) && Uebrig >= 2 && T.Hoehe + A.Hoehe + Masse.height() > Hoechstens) {
      T.Zeilen << QStringLiteral("\u2026 und %1 weitere Kanten mit fehlenden Knoten").arg(Uebrig);
      T.Saetze << Setzen(Alle.size(), T.Zeilen.back());
      T.Hoehe += T.Saetze.back().Hoehe;
      break;
    }
    T.Zeilen << Alle[i];
    T.Hoehe += A.Hoehe;
    T.Saetze << std::move(A);
  }
  qreal y = Rahmen.bottom() - Innen - T.Hoehe;
  for (const Absatz& A : std::as_const(T.Saetze)) {
    T.Orte << QRectF(Rahmen.left() + Innen, y, Breite, A.Hoehe);
    y += A.Hoehe;
  }
  return T;
}

/// The room of the graph: the frame less its margin, the lines below it and
/// the legend above them.
[[nodiscard]] QRectF GraphFlaeche(const QRectF& Rahmen, const Textblock& T, const TBild& Bild,
                                  const QFontMetricsF& Masse) {
  const QRectF Ohne = Rahmen.adjusted(Innen, Innen, -Innen, -Innen - T.Hoehe);
  return Ohne.adjusted(0, 0, 0, -LegendenHoehe(Bild.LegendenPlatz, Bild.Namen, Masse, Ohne.width()));
}

/// The distance from a point to a rectangle (0 inside it).
[[nodiscard]] qreal AbstandZu(const QRectF& R, QPointF p) {
  const qreal dx = std::max({R.left() - p.x(), 0.0, p.x() - R.right()});
  const qreal dy = std::max({R.top() - p.y(), 0.0, p.y() - R.bottom()});
  return std::hypot(dx, dy);
}

void Beschriften(QPainter& Maler, const QRectF& Kasten, const QString& Text, const QColor& Grund, const QColor& Schrift,
                 qreal Rundung) {
  Maler.setPen(Qt::NoPen);
  Maler.setBrush(Grund);
  Maler.drawRoundedRect(Kasten, Rundung, Rundung);
  Maler.setPen(Schrift);
  Maler.drawText(Kasten, Qt::AlignCenter, Text);
}

}  // namespace

/// The lines below the graph and where everything lands, for one frame and
/// one font.
struct TZeichnung::TSatz {
  QRectF Rahmen;
  QFont Schrift;
  /// The line height the font gives on the screen at the time: it follows
  /// the screen's resolution, which the font itself does not name.
  qreal Zeilenhoehe = 0;
  Textblock Unten;
  QRectF Flaeche;
  TLage Lage;
};

TZeichnung::TZeichnung(QWidget* Parent) : QWidget(Parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName(QStringLiteral("Zeichnung des Graphen"));
  setFocusPolicy(Qt::StrongFocus);
}

TZeichnung::~TZeichnung() = default;

const TZeichnung::TSatz& TZeichnung::Gesetzt(const QRectF& Rahmen) const {
  // The same frame to the last bit: QRectF's own comparison allows for
  // rounding, the layout does not.
  const auto Gleich = [](const QRectF& a, const QRectF& b) {
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
  };
  const QFontMetricsF Masse(font());
  if (!Satz_ || !Gleich(Satz_->Rahmen, Rahmen) || Satz_->Schrift != font() || Satz_->Zeilenhoehe != Masse.height()) {
    auto Satz = std::make_unique<TSatz>();
    Satz->Rahmen = Rahmen;
    Satz->Schrift = font();
    Satz->Zeilenhoehe = Masse.height();
    Satz->Unten = TextblockSetzen(font(), Rahmen, Hinweise(), FetteZeilen());
    Satz->Flaeche = GraphFlaeche(Rahmen, Satz->Unten, Bild_, Masse);
    Satz->Lage = LageBerechnen(Bild_, Satz->Flaeche, Masse);
    Satz_ = std::move(Satz);
  }
  return *Satz_;
}

void TZeichnung::Veraendert() {
  Satz_.reset();
  update();
}

TBild TZeichnung::Aufbauen(const TGraph& G, const Ergebnis* E) const {
  TBild Bild = E != nullptr ? BildAus(G, *E) : BildAus(G);
  Feste_.Anwenden(Bild);
  return Bild;
}

void TZeichnung::Zeigen(const TGraph& G, const Ergebnis* E) {
  if (!(G == Graph_)) Auswahl_ = {};
  Graph_ = G;
  Bild_ = Aufbauen(G, E);
  Grund_.clear();
  Hinweis_.clear();
  Vermerk_.clear();
  Beschreiben();
  Veraendert();
}

void TZeichnung::Zeige(const TGraph& G) { Zeigen(G, nullptr); }

void TZeichnung::Markiere(const TGraph& G, const Ergebnis& E) { Zeigen(G, &E); }

void TZeichnung::ZeigeBild(const TGraph& G, TBild Bild) {
  Graph_ = G;
  Bild_ = std::move(Bild);
  Feste_.Anwenden(Bild_);
  Grund_.clear();
  Hinweis_.clear();
  Vermerk_.clear();
  Beschreiben();
  Veraendert();
}

void TZeichnung::ZeigeFehler(const QString& Grund) {
  Bild_ = Aufbauen(Graph_, nullptr);
  Grund_ = Grund;
  Hinweis_.clear();
  Vermerk_.clear();
  Beschreiben();
  Veraendert();
}

void TZeichnung::ZeigeHinweis(const QString& Text) {
  Hinweis_ = Text;
  Beschreiben();
  Veraendert();
}

void TZeichnung::Vermerke(const QString& Zeile) {
  Vermerk_ = Zeile;
  Beschreiben();
  Veraendert();
}

void TZeichnung::Wie(const TZeichnung& Vorbild) {
  Graph_ = Vorbild.Graph_;
  Bild_ = Vorbild.Bild_;
  Grund_ = Vorbild.Grund_;
  Feste_ = Vorbild.Feste_;
  Beschreiben();
  Veraendert();
}

void TZeichnung::Beschreiben() {
  // A screen reader reads what the lines below the graph say of its marks.
  setAccessibleDescription(Hinweise().join(u'\n'));
}

qsizetype TZeichnung::FetteZeilen() const {
  return (Grund_.isEmpty() ? 0 : 1) + (Vermerk_.isEmpty() ? 0 : 1) + (Hinweis_.isEmpty() ? 0 : 1);
}

QStringList TZeichnung::Hinweise() const {
  QStringList Zeilen;
  if (!Grund_.isEmpty()) Zeilen << Grund_;
  if (!Vermerk_.isEmpty()) Zeilen << Vermerk_;
  if (!Hinweis_.isEmpty()) Zeilen << Hinweis_;
  return Zeilen + Bild_.Erklaerung + Bild_.Fehlende;
}

TLage TZeichnung::Lage() const { return Gesetzt(QRectF(rect())).Lage; }

QList<QRectF> TZeichnung::HinweisOrte() const { return Gesetzt(QRectF(rect())).Unten.Orte; }

QColor TZeichnung::Toenung(int Nummer) {
  // Mid-bright colours that read on light and on dark backgrounds alike.
  static const std::array<QColor, 6> Toene{QColor(0xE0, 0x7B, 0x1A), QColor(0x2E, 0xA0, 0x4F),
                                           QColor(0x9B, 0x59, 0xC6), QColor(0xD6, 0x45, 0x45),
                                           QColor(0x1A, 0x9C, 0xA8), QColor(0xA8, 0x8A, 0x10)};
  return Toene[static_cast<std::size_t>(std::max(0, Nummer - 1)) % Toene.size()];
}

void TZeichnung::Malen(QPainter& Maler, const QRectF& Rahmen) const { Zeichnen(Maler, Rahmen, false); }

void TZeichnung::Zeichnen(QPainter& Maler, const QRectF& Rahmen, bool Bildschirm) const {
  const Farben F(palette(), IstVeraltet());
  const QFontMetricsF Masse(font());
  const qsizetype Fett = FetteZeilen();
  const TSatz& Satz = Gesetzt(Rahmen);
  const Textblock& Unten = Satz.Unten;
  const QRectF& Flaeche = Satz.Flaeche;
  const TLage& L = Satz.Lage;
  const TMarkenFarben MF = MarkenFarben(F.Grund, F.Linie, F.Mark, F.MarkText);

  Maler.save();
  Maler.setFont(font());
  Maler.fillRect(Rahmen, F.Grund);
  Maler.setRenderHint(QPainter::Antialiasing);
  // The graph in the zoom, within the painter's own place and clip (a page
  // draws it where it stands on the page); the legend and the lines below
  // it never zoom.
  Maler.save();
  if (!Ansicht_.isIdentity()) {
    // Zoomed, the graph stays above the lines below it.
    Maler.setClipRect(Rahmen.adjusted(0, 0, 0, -Unten.Hoehe - Innen), Qt::IntersectClip);
    Maler.setTransform(Ansicht_, true);
  }

  const qreal Strich = std::max<qreal>(2, L.Radius / 7);
  const auto Farbe = [&](const TBildKante& K) {
    if (K.Betrachtet) return MF.Fokus;
    if (!K.Schritte.isEmpty()) return F.Mark;
    if (K.Kandidat) return MF.Fokus;
    if (K.Stueck > 0) return Toenung(K.Stueck);
    return K.Gestrichelt || K.Verdeckt ? F.Grau : F.Linie;
  };
  // The selected edge lies under everything, as a broad band.
  if (Bildschirm && Auswahl_.Was == TAuswahl::Kante && Auswahl_.Index < L.Kanten.size()) {
    QColor Band = F.Mark;
    Band.setAlphaF(0.35f);
    Maler.setPen(QPen(Band, 4 * Strich, Qt::SolidLine, Qt::RoundCap));
    Maler.setBrush(Qt::NoBrush);
    Maler.drawPath(L.Kanten[Auswahl_.Index].Pfad);
  }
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
      const Qt::PenStyle Art = K.Verdeckt                                   ? Qt::DotLine
                               : K.Gestrichelt || (K.Kandidat && Hoehe == 0) ? Qt::DashLine
                                                                             : Qt::SolidLine;
      QPen Stift(Farbe(K), Breite, Art, Qt::FlatCap);
      Maler.setPen(Stift);
      Maler.setBrush(Qt::NoBrush);
      Maler.drawPath(L.Kanten[e].Pfad);
      // An edge singled out (a bridge) is a hollow double line, whatever
      // else it carries: told by its form, not by its colour.
      if (K.Ausgezeichnet)
        DoppellinieMalen(Maler, L.Kanten[e].Pfad, std::max(Breite, 1.8 * Strich) + 2 * Strich,
                         K.Betrachtet ? MF.Fokus : F.Mark, F.Grund);
    }
  // Each step's direction: an arrowhead at the node it reaches.
  for (qsizetype e = 0; e < Bild_.Kanten.size(); ++e) {
    const TBildKante& K = Bild_.Kanten[e];
    Maler.setPen(Qt::NoPen);
    Maler.setBrush(Farbe(K));
    for (const bool Vorwaerts : {true, false})
      if (K.Vorwaerts.contains(Vorwaerts))
        Maler.drawPolygon(Pfeilspitze(L.Kanten[e].Bahn, Vorwaerts, L.Radius + Strich, 4.5 * Strich + 4));
  }
  if (Bildschirm && Zug_ && Zug_->Von < L.Knoten.size()) {
    Maler.setPen(QPen(F.Mark, Strich, Qt::DashLine, Qt::RoundCap));
    Maler.drawLine(L.Knoten[Zug_->Von], Ansicht_.inverted().map(Zug_->Bis));
  }

  QFont Dick = font();
  Dick.setBold(true);
  for (qsizetype i = 0; i < Bild_.Knoten.size(); ++i) {
    const TBildKnoten& K = Bild_.Knoten[i];
    // A class fills the disc from its palette, its number written in it;
    // the start keeps its ring.
    const bool Hervor = (K.Start || K.Ungerade) && K.Farbe == 0;
    const QColor Rand = K.Stueck > 0 ? Toenung(K.Stueck) : Hervor ? F.Mark : F.Linie;
    Maler.setPen(QPen(Rand, K.Stueck > 0 ? 1.8 * Strich : Strich));
    Maler.setBrush(K.Farbe > 0 ? Klassenfarbe(K.Farbe) : Hervor ? F.Mark : K.Besucht ? MF.Blass : F.Fuellung);
    Maler.drawEllipse(L.Knoten[i], L.Radius, L.Radius);
    if (K.Ausgezeichnet) RauteMalen(Maler, L.Knoten[i], L.Radius, 1.2 * Strich, QPen(F.Mark, 1.5 * Strich));
    if (K.Start) {
      Maler.setPen(QPen(F.Mark, Strich));
      Maler.setBrush(Qt::NoBrush);
      Maler.drawEllipse(L.Knoten[i], L.Radius + 2.5 * Strich, L.Radius + 2.5 * Strich);
    }
    if (K.Aktuell) {
      Maler.setPen(QPen(MF.Fokus, 1.5 * Strich));
      Maler.setBrush(Qt::NoBrush);
      Maler.drawEllipse(L.Knoten[i], L.Radius + 2.2 * Strich, L.Radius + 2.2 * Strich);
    }
    const bool Gewaehlt = Auswahl_.Was == TAuswahl::Knoten && Auswahl_.Index == i;
    if (Bildschirm && (Gewaehlt || (Zug_ && Zug_->Ziel == i))) {
      Maler.setPen(QPen(F.Mark, Strich, Gewaehlt ? Qt::SolidLine : Qt::DotLine));
      Maler.setBrush(Qt::NoBrush);
      Maler.drawEllipse(L.Knoten[i], L.Radius + 1.5 * Strich, L.Radius + 1.5 * Strich);
    }
    Maler.setPen(K.Farbe > 0 ? Klassenschrift(K.Farbe) : Hervor ? F.MarkText : F.Linie);
    ScheibeBeschriften(Maler, QRectF(L.Knoten[i] - QPointF(L.Radius, L.Radius), QSizeF(2 * L.Radius, 2 * L.Radius)),
                       K.Name, K.Farbe, Dick);
    Maler.setFont(font());
  }

  for (qsizetype e = 0; e < Bild_.Kanten.size(); ++e) {
    const TBildKante& K = Bild_.Kanten[e];
    const bool Gewaehlt = Bildschirm && Auswahl_.Was == TAuswahl::Kante && Auswahl_.Index == e;
    Beschriften(Maler, L.Kanten[e].Gewicht, K.Gewicht, Gewaehlt ? F.Mark : F.Grund,
                Gewaehlt ? F.MarkText : K.Gestrichelt || K.Verdeckt ? F.Grau : F.Linie, 0);
    if (!K.Schritte.isEmpty()) AbzeichenMalen(Maler, L.Kanten[e].Schritte, SchrittText(K.Schritte), MF);
  }
  // A value's direction (a flow) as an arrowhead beside its label; an edge
  // of a cut with two bars across its line.
  for (qsizetype e = 0; e < Bild_.Kanten.size(); ++e) {
    const TBildKante& K = Bild_.Kanten[e];
    if (K.Richtung != 0) {
      Maler.setPen(Qt::NoPen);
      Maler.setBrush(K.Gestrichelt || K.Verdeckt ? F.Grau : F.Linie);
      Maler.drawPolygon(Wertpfeil(L.Kanten[e].Pfad, L.Kanten[e].Gewicht, K.Richtung > 0, 2.5 * Strich + 4));
    }
    if (K.Geschnitten) {
      Maler.setPen(QPen(MF.Fokus, Strich, Qt::SolidLine, Qt::FlatCap));
      SchnittMalen(Maler, L.Kanten[e].Pfad, L.Kanten[e].Frei, 1.6 * L.Radius);
    }
  }
  // A node's value (a length) beside its disc, away from the middle.
  for (qsizetype i = 0; i < Bild_.Knoten.size(); ++i) {
    const QString& Wert = Bild_.Knoten[i].Wert;
    if (Wert.isEmpty()) continue;
    QPointF Aussen = L.Knoten[i] - Flaeche.center();
    const qreal Weite = std::hypot(Aussen.x(), Aussen.y());
    Aussen = Weite > 0.5 ? Aussen / Weite : QPointF(1, 0);
    const QSizeF Groesse(Masse.horizontalAdvance(Wert) + 8, Masse.height());
    const QPointF Mitte = L.Knoten[i] + Aussen * (L.Radius + 2.5 * Strich + Groesse.width() / 2);
    QRectF Kasten(Mitte - QPointF(Groesse.width() / 2, Groesse.height() / 2), Groesse);
    // Unzoomed it stays inside the drawing, at its edge if need be.
    if (Ansicht_.isIdentity()) {
      const QRectF Innen = Rahmen.adjusted(1, 1, -1, -1);
      Kasten.moveLeft(std::clamp(Kasten.left(), Innen.left(), std::max(Innen.left(), Innen.right() - Kasten.width())));
      Kasten.moveTop(std::clamp(Kasten.top(), Innen.top(), std::max(Innen.top(), Innen.bottom() - Kasten.height())));
    }
    Beschriften(Maler, Kasten, Wert, F.Mark, F.MarkText, Masse.height() / 3);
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
    Kasten.moveLeft(std::clamp(Kasten.left(), Innenraum.left(), std::max(Innenraum.left(), Innenraum.right() - Kasten.width())));
    Kasten.moveTop(std::clamp(Kasten.top(), Innenraum.top(), std::max(Innenraum.top(), Innenraum.bottom() - Kasten.height())));
    Maler.setPen(QPen(F.Mark, 1.5));
    Maler.setBrush(F.Grund);
    Maler.drawRoundedRect(Kasten, Masse.height() / 3, Masse.height() / 3);
    Maler.setPen(F.Mark);
    Maler.drawText(Kasten, Qt::AlignCenter, Text);
  }

  Maler.restore();

  if (!Bild_.Legende.isEmpty())
    LegendeMalen(Maler, QRectF(Flaeche.bottomLeft(), QSizeF(Flaeche.width(), Rahmen.bottom() - Flaeche.bottom())),
                 Bild_.Legende, Bild_.Namen, Masse, MF);

  if (Bild_.Knoten.isEmpty()) {
    Maler.setPen(F.Grau);
    Maler.drawText(Flaeche, Qt::AlignCenter, QStringLiteral("Keine Knoten"));
  }
  for (qsizetype z = 0; z < Unten.Zeilen.size(); ++z) {
    const bool Meldung = z < Fett;
    Maler.setPen(Meldung ? F.Text : F.Linie);
    Unten.Saetze[z].Satz->draw(&Maler, Unten.Orte[z].topLeft());
  }
  if (Bildschirm && hasFocus()) {
    Maler.setPen(QPen(F.Mark, 2));
    Maler.setBrush(Qt::NoBrush);
    Maler.drawRect(Rahmen.adjusted(1, 1, -1, -1));
  }
  Maler.restore();
}

void TZeichnung::paintEvent(QPaintEvent* /*Ereignis*/) {
  QPainter Maler(this);
  Zeichnen(Maler, rect(), true);
}

void TZeichnung::focusInEvent(QFocusEvent* Ereignis) {
  QWidget::focusInEvent(Ereignis);
  update();
}

void TZeichnung::focusOutEvent(QFocusEvent* Ereignis) {
  QWidget::focusOutEvent(Ereignis);
  update();
}

// --- the view while editing ---

void TZeichnung::OrteZeigen(const TKnotenorte& Orte) {
  if (Orte == Feste_) return;
  Feste_ = Orte;
  // A node without a kept place goes back to the circle; the marks stay.
  const TBild Kreis = BildAus(Graph_);
  if (Kreis.Knoten.size() == Bild_.Knoten.size())
    for (qsizetype i = 0; i < Bild_.Knoten.size(); ++i) Bild_.Knoten[i].Ort = Kreis.Knoten[i].Ort;
  Feste_.Anwenden(Bild_);
  Veraendert();
}

void TZeichnung::Zoomen(qreal Faktor, QPointF Um) {
  const qreal Jetzt = Ansicht_.m11();
  Faktor = std::clamp(Jetzt * Faktor, 0.125, 8.0) / Jetzt;
  Ansicht_ = Ansicht_ * QTransform::fromTranslate(-Um.x(), -Um.y()) * QTransform::fromScale(Faktor, Faktor) *
             QTransform::fromTranslate(Um.x(), Um.y());
  update();
}

void TZeichnung::Einpassen() {
  Ansicht_ = QTransform();
  update();
}

QPointF TZeichnung::ModellOrt(QPointF Punkt) const {
  const TLage& L = Gesetzt(QRectF(rect())).Lage;
  const QPointF p = Ansicht_.inverted().map(Punkt);
  if (L.Kreis <= 0) return {};
  return (p - L.Mitte) / L.Kreis;
}

qsizetype TZeichnung::KnotenBei(QPointF Punkt, qsizetype Ausser) const {
  const TLage& L = Gesetzt(QRectF(rect())).Lage;
  const QPointF p = Ansicht_.inverted().map(Punkt);
  for (qsizetype i = L.Knoten.size() - 1; i >= 0; --i)
    if (i != Ausser && QLineF(L.Knoten[i], p).length() <= L.Radius + 1) return i;
  return -1;
}

qsizetype TZeichnung::KanteBei(QPointF Punkt) const {
  const TLage& L = Gesetzt(QRectF(rect())).Lage;
  const QPointF p = Ansicht_.inverted().map(Punkt);
  for (qsizetype e = L.Kanten.size() - 1; e >= 0; --e)
    if (AbstandZu(L.Kanten[e].Gewicht, p) <= 1) return e;
  QPainterPathStroker Stift;
  Stift.setWidth(8 / Ansicht_.m11());
  for (qsizetype e = L.Kanten.size() - 1; e >= 0; --e)
    if (Stift.createStroke(L.Kanten[e].Pfad).contains(p)) return e;
  return -1;
}

QRectF TZeichnung::GewichtsKasten(qsizetype Kante) const {
  const TLage& L = Gesetzt(QRectF(rect())).Lage;
  if (Kante < 0 || Kante >= L.Kanten.size()) return {};
  return Ansicht_.mapRect(L.Kanten[Kante].Gewicht);
}

QRectF TZeichnung::KnotenKasten(qsizetype Knoten) const {
  const TLage& L = Gesetzt(QRectF(rect())).Lage;
  if (Knoten < 0 || Knoten >= L.Knoten.size()) return {};
  return Ansicht_.mapRect(
      QRectF(L.Knoten[Knoten] - QPointF(L.Radius, L.Radius), QSizeF(2 * L.Radius, 2 * L.Radius)));
}

void TZeichnung::Waehle(TAuswahl Auswahl) {
  Auswahl_ = Auswahl;
  update();
}

void TZeichnung::ZeigeZug(qsizetype Von, QPointF Bis, qsizetype Ziel) {
  Zug_ = Zug{Von, Bis, Ziel};
  update();
}

void TZeichnung::ZugEnde() {
  Zug_.reset();
  update();
}

QByteArray TZeichnung::Dateibytes(const QString& Datei, const QString& Filter) const {
  const QString Endung = QFileInfo(Datei).suffix().toLower();
  const bool Svg =
      Endung == QLatin1String("svg") || (Endung != QLatin1String("png") && Filter.contains(QLatin1String("*.svg")));
  const QSize Groesse = size().isEmpty() ? sizeHint() : size();
  const QRectF Rahmen(QPointF(0, 0), Groesse);

  // Made in memory whole; the file is written from it in one piece.
  QBuffer Puffer;
  Puffer.open(QIODevice::WriteOnly);
  bool Gut = true;
  if (Svg) {
    QSvgGenerator Svg;
    Svg.setOutputDevice(&Puffer);
    Svg.setSize(Groesse);
    Svg.setViewBox(Rahmen);
    Svg.setResolution(logicalDpiX());
    Svg.setTitle(QStringLiteral("Graphen"));
    QPainter Maler(&Svg);
    Malen(Maler, Rahmen);
    Gut = Maler.end();
  } else {
    const qreal Dichte = devicePixelRatioF();
    QImage Bild(Groesse * Dichte, QImage::Format_ARGB32_Premultiplied);
    Bild.setDevicePixelRatio(Dichte);
    QPainter Maler(&Bild);
    Malen(Maler, Rahmen);
    Maler.end();
    Gut = Bild.save(&Puffer, "PNG");
  }
  return Gut ? Puffer.data() : QByteArray();
}

QSize TZeichnung::sizeHint() const { return {430, 330}; }

QSize TZeichnung::minimumSizeHint() const { return {160, 120}; }

}  // namespace graphen
