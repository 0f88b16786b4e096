#include "ui/zeichnung/zeichnung.h"

#include <QFileInfo>
#include <QHelpEvent>
#include <QToolTip>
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

#include "ui/zeichnung/farben.h"
#include "ui/zeichnung/marken.h"
#include "ui/zeichnung/zugang.h"

namespace graphen {

namespace {

/// Room between the widget's edge and what it draws.
constexpr qreal Innen = 6;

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

/// Where the parts of the drawing go in a frame: the room of the graph,
/// and the column of the legend and the lines, beside the graph when the
/// frame is wide enough to leave the graph nearly a square, else below it.
/// It depends on the frame and the line height alone.
struct Aufteilung {
  QRectF Raum;
  QRectF Seite;
  bool Daneben = true;
};

[[nodiscard]] Aufteilung Aufteilen(const QRectF& Rahmen, qreal Zeile) {
  Aufteilung A;
  const qreal Breite = std::clamp(0.29 * Rahmen.width(), 7 * Zeile, 16 * Zeile);
  A.Daneben = Rahmen.width() - Breite >= 0.85 * Rahmen.height();
  if (A.Daneben) {
    A.Raum = Rahmen.adjusted(0, 0, -Breite, 0);
    A.Seite = QRectF(A.Raum.topRight(), Rahmen.bottomRight()).adjusted(Innen, Innen, -Innen, -Innen);
  } else {
    const qreal Hoehe = std::min(std::clamp(0.32 * Rahmen.height(), 3 * Zeile, 10 * Zeile), 0.45 * Rahmen.height());
    A.Raum = Rahmen.adjusted(0, 0, 0, -Hoehe);
    A.Seite = QRectF(A.Raum.bottomLeft(), Rahmen.bottomRight()).adjusted(Innen, 0, -Innen, -Innen);
  }
  return A;
}

/// The lines of the column as they fit below the legend, from Oben to the
/// column's bottom; what does not fit is summed up in a last line. The
/// first Fett lines are bold.
struct Textblock {
  QStringList Zeilen;
  QList<Absatz> Saetze;
  QList<QRectF> Orte;
  qreal Hoehe = 0;
  /// True when lines were summed up.
  bool Gekuerzt = false;
};

[[nodiscard]] Textblock TextblockSetzen(const QFont& Schrift, const QRectF& Seite, qreal Oben, const QStringList& Alle,
                                        qsizetype Fett) {
  Textblock T;
  QFont Dick = Schrift;
  Dick.setBold(true);
  const QFontMetricsF Masse(Schrift);
  const qreal Breite = std::max<qreal>(1, Seite.width());
  const qreal Hoechstens = Seite.bottom() - Oben;
  const auto Setzen = [&](qsizetype i, const QString& Zeile) {
    return AbsatzSetzen(Zeile, i < Fett ? Dick : Schrift, Breite);
  };
  const qsizetype Fehlende = Alle.size();
  for (qsizetype i = 0; i < Alle.size(); ++i) {
    const qsizetype Uebrig = Alle.size() - i;
    Absatz A = Setzen(i, Alle[i]);
    if (i >= std::max<qsizetype>(1, Fett) && Uebrig >= 2 && T.Hoehe + A.Hoehe + Masse.height() > Hoechstens) {
      T.Zeilen << QStringLiteral("\u2026 und %1 weitere Zeilen").arg(Uebrig);
      T.Saetze << Setzen(Fehlende, T.Zeilen.back());
      T.Hoehe += T.Saetze.back().Hoehe;
      T.Gekuerzt = true;
      break;
    }
    T.Zeilen << Alle[i];
    T.Hoehe += A.Hoehe;
    T.Saetze << std::move(A);
  }
  qreal y = Oben;
  for (const Absatz& A : std::as_const(T.Saetze)) {
    T.Orte << QRectF(Seite.left(), y, Breite, A.Hoehe);
    y += A.Hoehe;
  }
  return T;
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

const QString TZeichnung::Leerhinweis = QStringLiteral(
    "Klicke in die Zeichnung, um einen Knoten zu setzen; ziehe von Knoten zu Knoten f\u00FCr eine Kante.");

/// The parts of the drawing and where everything lands, for one frame and
/// one font.
struct TZeichnung::TSatz {
  QRectF Rahmen;
  QFont Schrift;
  /// The line height the font gives on the screen at the time: it follows
  /// the screen's resolution, which the font itself does not name.
  qreal Zeilenhoehe = 0;
  Aufteilung Teile;
  QList<TLegendenEintrag> Legende;
  QList<QRectF> LegendenOrte;
  Textblock Unten;
  QRectF Flaeche;
  TLage Lage;
};

TZeichnung::TZeichnung(QWidget* Parent) : QWidget(Parent) {
  ZugangEinrichten();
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
    Satz->Teile = Aufteilen(Rahmen, Masse.height());
    const QRectF& Seite = Satz->Teile.Seite;
    Satz->Legende = LegendenEintraege(Bild_.Legende, Bild_.Stuecke);
    Satz->LegendenOrte =
        graphen::LegendenOrte(Satz->Legende, Bild_.Namen, Masse, Seite.width(), Satz->Teile.Daneben);
    for (QRectF& Ort : Satz->LegendenOrte) Ort.translate(Seite.topLeft());
    const qreal Oben = Satz->LegendenOrte.isEmpty() ? Seite.top() : Satz->LegendenOrte.back().bottom() + Masse.height() / 2;
    Satz->Unten = TextblockSetzen(font(), Seite, Oben, Hinweise(), FetteZeilen());
    Satz->Flaeche = Satz->Teile.Raum.adjusted(Innen, Innen, -Innen, -Innen);
    Satz->Lage = LageBerechnen(Bild_, Satz->Flaeche, Masse, Satz->Teile.Raum);
    Satz_ = std::move(Satz);
  }
  return *Satz_;
}

void TZeichnung::Veraendert() {
  Satz_.reset();
  update();
  ZugangAbgleichen(*this);
}

TBild TZeichnung::Aufbauen(const TGraph& G, const Ergebnis* E) const {
  TBild Bild = E != nullptr ? BildAus(G, *E) : BildAus(G);
  Entzerren(Bild, Feste_.Anwenden(Bild));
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
  Entzerren(Bild_, Feste_.Anwenden(Bild_));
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
  // A screen reader reads what the lines beside the graph say of its
  // marks, and in an empty drawing how to begin.
  QStringList Zeilen = Hinweise();
  if (Bild_.Knoten.isEmpty()) Zeilen.prepend(Leerhinweis);
  setAccessibleDescription(Zeilen.join(u'\n'));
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

QRectF TZeichnung::Graphraum() const { return Gesetzt(QRectF(rect())).Teile.Raum; }

QRectF TZeichnung::Spalte() const { return Gesetzt(QRectF(rect())).Teile.Seite; }

QList<QRectF> TZeichnung::LegendenOrte() const { return Gesetzt(QRectF(rect())).LegendenOrte; }

QColor TZeichnung::Toenung(int Nummer) { return StueckFarbe(Nummer, Qt::white); }

void TZeichnung::Malen(QPainter& Maler, const QRectF& Rahmen) const { Zeichnen(Maler, Rahmen, false); }

void TZeichnung::Zeichnen(QPainter& Maler, const QRectF& Rahmen, bool Bildschirm) const {
  const TFarben F = FarbenAus(palette(), IstVeraltet());
  const QFontMetricsF Masse(font());
  const qsizetype Fett = FetteZeilen();
  const TSatz& Satz = Gesetzt(Rahmen);
  const Textblock& Unten = Satz.Unten;
  const QRectF& Flaeche = Satz.Flaeche;
  const TLage& L = Satz.Lage;

  Maler.save();
  Maler.setFont(font());
  Maler.fillRect(Rahmen, F.Grund);
  Maler.setRenderHint(QPainter::Antialiasing);
  // The column's edge: the graph's room ends here.
  Maler.setPen(QPen(F.Grau, 0));
  if (Satz.Teile.Daneben)
    Maler.drawLine(Satz.Teile.Raum.topRight() + QPointF(0, Innen), Satz.Teile.Raum.bottomRight() - QPointF(0, Innen));
  else
    Maler.drawLine(Satz.Teile.Raum.bottomLeft() + QPointF(Innen, 0), Satz.Teile.Raum.bottomRight() - QPointF(Innen, 0));
  // Zoomed or not, the graph stays in its room, within the painter's own
  // place and clip (a page draws it where it stands on the page); the
  // column beside it never zooms.
  Maler.save();
  Maler.setClipRect(Satz.Teile.Raum, Qt::IntersectClip);
  if (!Ansicht_.isIdentity()) Maler.setTransform(Ansicht_, true);

  const qreal Strich = std::max<qreal>(2, L.Radius / 7);
  const auto Farbe = [&](const TBildKante& K) {
    if (K.Betrachtet) return F.Fokus;
    if (!K.Schritte.isEmpty()) return F.Mark;
    if (K.Kandidat) return F.Fokus;
    if (K.Stueck > 0) return StueckFarbe(K.Stueck, F.Grund);
    return K.Gestrichelt || K.Verdeckt ? F.Grau : F.Linie;
  };
  // The selected edge lies under everything, as a broad band.
  if (Bildschirm && Auswahl_.Was == TAuswahl::Kante && Auswahl_.Index < L.Kanten.size()) {
    QColor Band = F.Auswahl;
    Band.setAlphaF(0.35f);
    Maler.setPen(QPen(Band, 4 * Strich, Qt::SolidLine, Qt::RoundCap));
    Maler.setBrush(Qt::NoBrush);
    Maler.drawPath(L.Kanten[Auswahl_.Index].Pfad);
  }
  // The round trip kept so far lies as a pale band under everything.
  for (qsizetype e = 0; e < Bild_.Kanten.size(); ++e)
    if (Bild_.Kanten[e].Rundreise) {
      Maler.setPen(QPen(F.Blass, 5 * Strich, Qt::SolidLine, Qt::RoundCap));
      Maler.setBrush(Qt::NoBrush);
      Maler.drawPath(L.Kanten[e].Pfad);
    }
  // Marked steps lie on top of the other edges, the edge the player's step
  // looks at on top of all, hollow down its middle.
  const auto Ebene = [](const TBildKante& K) { return K.Betrachtet ? 2 : K.Schritte.isEmpty() ? 0 : 1; };
  for (const int Hoehe : {0, 1, 2})
    for (qsizetype e = 0; e < Bild_.Kanten.size(); ++e) {
      const TBildKante& K = Bild_.Kanten[e];
      if (Ebene(K) != Hoehe) continue;
      if (Hoehe == 2) {
        SchieneMalen(Maler, L.Kanten[e].Pfad, 2.8 * Strich, F);
        continue;
      }
      const qreal Breite = Hoehe > 0 ? 2.4 * Strich : K.Stueck > 0 || K.Kandidat ? 1.8 * Strich : Strich;
      const Qt::PenStyle Art = K.Verdeckt                                   ? Qt::DotLine
                               : K.Gestrichelt || (K.Kandidat && Hoehe == 0) ? Qt::DashLine
                                                                             : Qt::SolidLine;
      QPen Stift(Farbe(K), Breite, Art, Qt::FlatCap);
      if (Hoehe == 0 && Art == Qt::SolidLine && K.Stueck > 0 && !StueckStriche(K.Stueck).isEmpty())
        Stift.setDashPattern(StueckStriche(K.Stueck));
      Maler.setPen(Stift);
      Maler.setBrush(Qt::NoBrush);
      Maler.drawPath(L.Kanten[e].Pfad);
      // An edge singled out (a bridge) is a hollow double line, whatever
      // else it carries: told by its form, not by its colour.
      if (K.Ausgezeichnet)
        DoppellinieMalen(Maler, L.Kanten[e].Pfad, std::max(Breite, 1.8 * Strich) + 2 * Strich,
                         K.Betrachtet ? F.Fokus : F.Mark, F.Grund);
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
    Maler.setPen(QPen(F.Auswahl, Strich, Qt::DashLine, Qt::RoundCap));
    Maler.drawLine(L.Knoten[Zug_->Von], Ansicht_.inverted().map(Zug_->Bis));
  }

  QFont Dick = font();
  Dick.setBold(true);
  for (qsizetype i = 0; i < Bild_.Knoten.size(); ++i) {
    const TBildKnoten& K = Bild_.Knoten[i];
    const QPointF& Mitte = L.Knoten[i];
    // A class fills the disc from its palette, its number written in it;
    // the start keeps its ring.
    const bool Hervor = (K.Start || K.Ungerade) && K.Farbe == 0;
    QPen Rand(K.Stueck > 0 ? StueckFarbe(K.Stueck, F.Grund) : Hervor ? F.Mark : F.Linie,
              K.Stueck > 0 ? 1.8 * Strich : Strich);
    if (K.Stueck > 0 && !StueckStriche(K.Stueck).isEmpty()) Rand.setDashPattern(StueckStriche(K.Stueck));
    Maler.setPen(Rand);
    Maler.setBrush(K.Farbe > 0 ? Klassenfarbe(K.Farbe) : Hervor ? F.Mark : K.Besucht ? F.Blass : F.Fuellung);
    Maler.drawEllipse(Mitte, L.Radius, L.Radius);
    if (K.Ausgezeichnet) RauteMalen(Maler, Mitte, L.Radius, 1.2 * Strich, QPen(F.Mark, 1.5 * Strich));
    if (K.Start) {
      Maler.setPen(QPen(F.Mark, Strich));
      Maler.setBrush(Qt::NoBrush);
      Maler.drawEllipse(Mitte, L.Radius + 2.5 * Strich, L.Radius + 2.5 * Strich);
    }
    if (K.Aktuell) FadenkreuzMalen(Maler, Mitte, L.Radius + 2.2 * Strich, 1.5 * Strich, F);
    const bool Gewaehlt = Auswahl_.Was == TAuswahl::Knoten && Auswahl_.Index == i;
    if (Bildschirm && Gewaehlt) {
      // The selection: a square frame, unlike every round mark.
      const qreal a = L.Radius + 1.5 * Strich;
      Maler.setPen(QPen(F.Auswahl, 0.8 * Strich, Qt::DashLine));
      Maler.setBrush(Qt::NoBrush);
      Maler.drawRect(QRectF(Mitte - QPointF(a, a), QSizeF(2 * a, 2 * a)));
    }
    if (Bildschirm && Zug_ && Zug_->Ziel == i) {
      Maler.setPen(QPen(F.Auswahl, Strich, Qt::DotLine));
      Maler.setBrush(Qt::NoBrush);
      Maler.drawEllipse(Mitte, L.Radius + 1.5 * Strich, L.Radius + 1.5 * Strich);
    }
    Maler.setPen(K.Farbe > 0 ? Klassenschrift(K.Farbe) : Hervor ? F.MarkText : F.Linie);
    ScheibeBeschriften(Maler, QRectF(Mitte - QPointF(L.Radius, L.Radius), QSizeF(2 * L.Radius, 2 * L.Radius)), K.Name,
                       K.Farbe, Dick);
    Maler.setFont(font());
    if (K.Besucht && !Hervor) HakenMalen(Maler, Mitte, L.Radius, F);
  }

  for (qsizetype e = 0; e < Bild_.Kanten.size(); ++e) {
    const TBildKante& K = Bild_.Kanten[e];
    const bool Gewaehlt = Bildschirm && Auswahl_.Was == TAuswahl::Kante && Auswahl_.Index == e;
    Beschriften(Maler, L.Kanten[e].Gewicht, K.Gewicht, Gewaehlt ? F.Auswahl : F.Grund,
                Gewaehlt ? (Kontrast(F.Auswahl, Qt::white) >= Kontrast(F.Auswahl, Qt::black) ? QColor(Qt::white)
                                                                                              : QColor(Qt::black))
                : K.Gestrichelt || K.Verdeckt ? F.Grau
                                              : F.Linie,
                0);
    if (!K.Schritte.isEmpty()) AbzeichenMalen(Maler, L.Kanten[e].Schritte, SchrittText(K.Schritte), F);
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
      Maler.setPen(QPen(F.Fokus, Strich, Qt::SolidLine, Qt::FlatCap));
      SchnittMalen(Maler, L.Kanten[e].Pfad, L.Kanten[e].Frei, 1.6 * L.Radius);
    }
  }
  // A node's value (a length) beside its disc, away from the middle.
  const QRectF Sichtbar = Ansicht_.inverted().mapRect(Satz.Teile.Raum).adjusted(1, 1, -1, -1);
  for (qsizetype i = 0; i < Bild_.Knoten.size(); ++i) {
    const QString& Wert = Bild_.Knoten[i].Wert;
    if (Wert.isEmpty()) continue;
    QPointF Aussen = L.Knoten[i] - L.Mitte;
    const qreal Weite = std::hypot(Aussen.x(), Aussen.y());
    Aussen = Weite > 0.5 ? Aussen / Weite : QPointF(1, 0);
    const QSizeF Groesse(Masse.horizontalAdvance(Wert) + 8, Masse.height());
    const QPointF Mitte = L.Knoten[i] + Aussen * (L.Radius + 2.5 * Strich + Groesse.width() / 2);
    QRectF Kasten(Mitte - QPointF(Groesse.width() / 2, Groesse.height() / 2), Groesse);
    // Unzoomed it stays inside the graph's room, at its edge if need be.
    if (Ansicht_.isIdentity()) {
      Kasten.moveLeft(
          std::clamp(Kasten.left(), Sichtbar.left(), std::max(Sichtbar.left(), Sichtbar.right() - Kasten.width())));
      Kasten.moveTop(
          std::clamp(Kasten.top(), Sichtbar.top(), std::max(Sichtbar.top(), Sichtbar.bottom() - Kasten.height())));
    }
    Beschriften(Maler, Kasten, Wert, F.Mark, F.MarkText, Masse.height() / 3);
  }

  // A new start in a piece of its own, said in words beside the node, on
  // the outer side, framed in the mark's colour; below the node when it
  // carries a value.
  const QRectF Innenraum = Sichtbar.adjusted(Innen - 1, Innen - 1, 1 - Innen, 1 - Innen);
  for (qsizetype i = 0; i < Bild_.Knoten.size(); ++i) {
    if (!Bild_.Knoten[i].Neuanfang) continue;
    const QString Text = QStringLiteral("neues Stück");
    const QSizeF Groesse(Masse.horizontalAdvance(Text) + 8, Masse.height());
    const QPointF K = L.Knoten[i];
    const qreal Abstand = L.Radius + 2.5 * Strich;
    QRectF Kasten(QPointF(0, 0), Groesse);
    if (!Bild_.Knoten[i].Wert.isEmpty())
      Kasten.moveCenter(K + QPointF(0, Abstand + Groesse.height() / 2));
    else if (K.x() < L.Mitte.x())
      Kasten.moveCenter(K - QPointF(Abstand + Groesse.width() / 2, 0));
    else
      Kasten.moveCenter(K + QPointF(Abstand + Groesse.width() / 2, 0));
    Kasten.moveLeft(
        std::clamp(Kasten.left(), Innenraum.left(), std::max(Innenraum.left(), Innenraum.right() - Kasten.width())));
    Kasten.moveTop(
        std::clamp(Kasten.top(), Innenraum.top(), std::max(Innenraum.top(), Innenraum.bottom() - Kasten.height())));
    Maler.setPen(QPen(F.Mark, 1.5));
    Maler.setBrush(F.Grund);
    Maler.drawRoundedRect(Kasten, Masse.height() / 3, Masse.height() / 3);
    Maler.setPen(F.Mark);
    Maler.drawText(Kasten, Qt::AlignCenter, Text);
  }

  Maler.restore();

  if (Bild_.Knoten.isEmpty()) {
    Maler.setPen(F.Grau);
    Maler.drawText(Flaeche.adjusted(Masse.height(), 0, -Masse.height(), 0), Qt::AlignCenter | Qt::TextWordWrap,
                   Leerhinweis);
  }
  if (!Satz.Legende.isEmpty())
    LegendeMalen(Maler, QRectF(Satz.Teile.Seite.topLeft(), Satz.Teile.Seite.size()), Satz.Legende, Bild_.Namen,
                 Masse, Satz.Teile.Daneben, F);
  for (qsizetype z = 0; z < Unten.Zeilen.size(); ++z) {
    const bool Meldung = z < Fett;
    Maler.setPen(Meldung ? F.Text : F.Linie);
    Unten.Saetze[z].Satz->draw(&Maler, Unten.Orte[z].topLeft());
  }
  if (Bildschirm && hasFocus()) {
    Maler.setPen(QPen(F.Auswahl, 2));
    Maler.setBrush(Qt::NoBrush);
    Maler.drawRect(Rahmen.adjusted(1, 1, -1, -1));
  }
  Maler.restore();
}

bool TZeichnung::event(QEvent* Ereignis) {
  // Lines summed up in the column show whole in a tooltip.
  if (Ereignis->type() == QEvent::ToolTip) {
    auto& Hilfe = *static_cast<QHelpEvent*>(Ereignis);
    const TSatz& Satz = Gesetzt(QRectF(rect()));
    if (Satz.Unten.Gekuerzt && Satz.Teile.Seite.contains(Hilfe.pos())) {
      QToolTip::showText(Hilfe.globalPos(), Hinweise().join(u'\n'), this);
      return true;
    }
  }
  return QWidget::event(Ereignis);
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
  Entzerren(Bild_, Feste_.Anwenden(Bild_));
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
  const QRectF& R = L.Platzbar;
  const QPointF Drin(std::clamp(p.x(), R.left(), std::max(R.left(), R.right())),
                     std::clamp(p.y(), R.top(), std::max(R.top(), R.bottom())));
  return (Drin - L.Mitte) / L.Kreis;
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
  if (Auswahl == Auswahl_) return;
  Auswahl_ = Auswahl;
  update();
  ZugangAbgleichen(*this);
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
