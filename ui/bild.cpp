#include "ui/bild.h"

#include <QLineF>
#include <QMap>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "graph/textform.h"
#include "ui/zeichen.h"

namespace graphen {

namespace {

[[nodiscard]] std::size_t Code(char c) { return static_cast<unsigned char>(c); }

[[nodiscard]] QString Zeichen(char c) { return BytesAlsText(std::string_view(&c, 1)); }

[[nodiscard]] bool Verbindet(const TKante& K, char a, char b) {
  return (K.Von == a && K.Nach == b) || (K.Von == b && K.Nach == a);
}

[[nodiscard]] QString FehltText(const TKante& K, bool VonFehlt, bool NachFehlt) {
  const QString Kante = QStringLiteral("Kante '%1': ").arg(BytesAlsText(KanteSchreiben(K)));
  if (VonFehlt && NachFehlt && K.Von != K.Nach)
    return Kante + QStringLiteral("Knoten %1 und %2 fehlen").arg(Zeichen(K.Von), Zeichen(K.Nach));
  return Kante + QStringLiteral("Knoten %1 fehlt").arg(Zeichen(VonFehlt ? K.Von : K.Nach));
}

/// Each edge between the same two nodes (or each loop at one node) takes
/// its own place around 0; one of an odd number stays straight.
void FormenVerteilen(TBild& Bild) {
  QMap<std::pair<int, int>, QList<qsizetype>> Gruppen;
  for (qsizetype e = 0; e < Bild.Kanten.size(); ++e) Gruppen[{Bild.Kanten[e].Von, Bild.Kanten[e].Nach}] << e;
  for (const QList<qsizetype>& Gruppe : std::as_const(Gruppen)) {
    const double Mitte = static_cast<double>(Gruppe.size() - 1) / 2;
    for (qsizetype j = 0; j < Gruppe.size(); ++j) {
      TBildKante& E = Bild.Kanten[Gruppe[j]];
      E.Versatz = static_cast<double>(j) - Mitte;
      if (E.Von == E.Nach)
        E.Form = KantenForm::Schlinge;
      else
        E.Form = E.Versatz != 0 ? KantenForm::Bogen : KantenForm::Gerade;
    }
  }
}

/// A step between two nodes runs along an edge between their characters:
/// for an Euler walk each step along an edge of its own, for the other
/// commands along the last such edge, whose weight the matrix holds.
void SchritteMarkieren(const TGraph& G, const TKantenliste& Liste, bool JedeKanteEinmal, TBild& Bild) {
  std::array<bool, MaxKanten + 1> Benutzt{};
  for (int s = 1; s <= Liste.Anzahl; ++s) {
    const TKante& Schritt = Liste.Kanten[s];
    int Nummer = 0;
    for (int k = G.AnzahlKanten; k >= 1 && Nummer == 0; --k)
      if (Verbindet(G.Kanten[k], Schritt.Von, Schritt.Nach) &&
          !(JedeKanteEinmal && Benutzt[static_cast<std::size_t>(k)]))
        Nummer = k;
    if (Nummer == 0) continue;
    Benutzt[static_cast<std::size_t>(Nummer)] = true;
    for (TBildKante& E : Bild.Kanten)
      if (E.Nummer == Nummer) E.Schritte << s;
  }
  if (Liste.Anzahl < 1) return;
  for (int i = 1; i <= G.AnzahlKnoten; ++i)
    if (G.Knoten[i] == Liste.Kanten[1].Von) {
      Bild.Knoten[i - 1].Start = true;
      break;
    }
}

void ExistenzMarkieren(const TGraph& G, TBild& Bild) {
  const TEulerBefund Befund = EulerBefund(G);
  const bool Getoent = Befund.Stuecke > 1;
  if (Getoent) Bild.Stuecke = Befund.Stuecke;
  for (int i = 1; i <= G.AnzahlKnoten; ++i) {
    TBildKnoten& K = Bild.Knoten[i - 1];
    const std::size_t c = Code(G.Knoten[i]);
    K.Ungerade = Befund.Enden[c] % 2 != 0;
    if (Getoent) K.Stueck = Befund.Stueck[c];
  }
  if (Getoent)
    for (TBildKante& E : Bild.Kanten) E.Stueck = Befund.Stueck[Code(G.Kanten[E.Nummer].Von)];

  // The odd characters in list order, then those no node names.
  QStringList Ungerade;
  std::array<bool, 256> Genannt{};
  for (int i = 1; i <= G.AnzahlKnoten; ++i) {
    const std::size_t c = Code(G.Knoten[i]);
    if (Befund.Enden[c] % 2 != 0 && !Genannt[c]) Ungerade << Zeichen(G.Knoten[i]);
    Genannt[c] = true;
  }
  for (std::size_t c = 0; c < Genannt.size(); ++c)
    if (Befund.Enden[c] % 2 != 0 && !Genannt[c]) Ungerade << Zeichen(static_cast<char>(c));
  if (!Ungerade.isEmpty())
    Bild.Erklaerung << QStringLiteral("Ungerade Anzahl von Kantenenden: %1").arg(Ungerade.join(QStringLiteral(", ")));
  if (Getoent) Bild.Erklaerung << QStringLiteral("Die Kanten bilden %1 getrennte Stücke").arg(Befund.Stuecke);
}

// --- pixels ---

[[nodiscard]] qreal Flaecheninhalt(const QRectF& R) { return R.isValid() ? R.width() * R.height() : 0; }

[[nodiscard]] QPointF Gedreht(const QPointF& v, qreal Winkel) {
  const qreal c = std::cos(Winkel);
  const qreal s = std::sin(Winkel);
  return {v.x() * c - v.y() * s, v.x() * s + v.y() * c};
}

[[nodiscard]] QRectF UmMitte(const QPointF& Mitte, const QSizeF& Groesse) {
  return {Mitte - QPointF(Groesse.width() / 2, Groesse.height() / 2), Groesse};
}

/// Puts labels where they cover the fewest other labels, nodes and lines.
class Beschrifter {
 public:
  Beschrifter(const QRectF& Flaeche, const QList<QPointF>& Knoten, qreal Radius, const QList<QPainterPath>& Linien)
      : Flaeche_(Flaeche), Knoten_(Knoten), Radius_(Radius) {
    QPainterPathStroker Stift;
    Stift.setWidth(2);
    for (const QPainterPath& Linie : Linien) Linien_ << Stift.createStroke(Linie);
  }

  /// The best of Orte for a label of edge Eigene.
  QRectF Setze(const QSizeF& Groesse, const QList<QPointF>& Orte, qsizetype Eigene) {
    QRectF Beste;
    qreal Wenigste = std::numeric_limits<qreal>::max();
    for (const QPointF& Ort : Orte) {
      const QRectF R = UmMitte(Ort, Groesse);
      const qreal k = Kosten(R, Eigene);
      if (k < Wenigste) {
        Wenigste = k;
        Beste = R;
      }
    }
    Belegt_ << Beste;
    return Beste;
  }

  /// True when no label, no node and no other line covers the
  /// surroundings of a point of edge Eigene.
  [[nodiscard]] bool IstFrei(const QPointF& Ort, qsizetype Eigene) const {
    const QRectF Umgebung = UmMitte(Ort, QSizeF(7, 7));
    for (const QRectF& B : Belegt_)
      if (B.intersects(Umgebung)) return false;
    for (qsizetype e = 0; e < Linien_.size(); ++e)
      if (e != Eigene && Linien_[e].intersects(Umgebung)) return false;
    for (const QPointF& K : Knoten_)
      if (QLineF(K, Ort).length() < Radius_ + 5) return false;
    return Flaeche_.contains(Umgebung);
  }

 private:
  [[nodiscard]] qreal Kosten(const QRectF& R, qsizetype Eigene) const {
    qreal k = 0;
    for (const QRectF& B : Belegt_) k += Flaecheninhalt(R & B);
    // A label on a crossing is hard to tell apart from the other line's.
    for (qsizetype e = 0; e < Linien_.size(); ++e)
      if (e != Eigene && Linien_[e].intersects(R)) k += Flaecheninhalt(R) / 4;
    for (const QPointF& K : Knoten_)
      k += 2 * Flaecheninhalt(R & UmMitte(K, QSizeF(2 * Radius_ + 10, 2 * Radius_ + 10)));
    return k + 4 * (Flaecheninhalt(R) - Flaecheninhalt(R & Flaeche_));
  }

  QRectF Flaeche_;
  QList<QPointF> Knoten_;
  qreal Radius_;
  QList<QPainterPath> Linien_;
  QList<QRectF> Belegt_;
};

/// Where the labels of a line may go, the middle first.
constexpr std::array<qreal, 7> LinienOrte{0.5, 0.38, 0.62, 0.28, 0.72, 0.2, 0.8};
/// Where a line shows its own colour, clear of the labels near its middle.
constexpr std::array<qreal, 12> FreieOrte{0.3, 0.7, 0.25, 0.75, 0.35, 0.65, 0.2, 0.8, 0.4, 0.6, 0.15, 0.85};

/// The form of one edge on the surface and the points along it.
struct Verlauf {
  QPainterPath Pfad;
  QList<QPointF> Beschriftung;
  QList<QPointF> Frei;
};

}  // namespace

TBild BildAus(const TGraph& G) {
  TBild Bild;
  const int n = G.AnzahlKnoten;
  std::array<QList<int>, 256> Nummern;
  for (int i = 1; i <= n; ++i) {
    TBildKnoten K;
    K.Name = Zeichen(G.Knoten[i]);
    if (n > 1) {
      const double Winkel = 2 * M_PI * (i - 1) / n;
      K.Ort = QPointF(std::sin(Winkel), -std::cos(Winkel));
    }
    Bild.Knoten << K;
    Nummern[Code(G.Knoten[i])] << i - 1;
  }
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    const TKante& K = G.Kanten[k];
    const QList<int>& An = Nummern[Code(K.Von)];
    const QList<int>& Bis = Nummern[Code(K.Nach)];
    if (An.isEmpty() || Bis.isEmpty()) {
      Bild.Fehlende << FehltText(K, An.isEmpty(), Bis.isEmpty());
      continue;
    }
    for (const int a : An)
      for (const int b : Bis) {
        if (K.Von == K.Nach && b < a) continue;  // each pair of same-named nodes once
        TBildKante E;
        E.Nummer = k;
        E.Von = std::min(a, b);
        E.Nach = std::max(a, b);
        E.Gewicht = QString::number(K.Gewicht);
        E.Gestrichelt = !IstNutzbar(K.Gewicht);
        Bild.Kanten << E;
      }
  }
  FormenVerteilen(Bild);
  return Bild;
}

TBild BildAus(const TGraph& G, Befehl B, const Ergebnis& E) {
  TBild Bild = BildAus(G);
  if (B == Befehl::Existenz)
    ExistenzMarkieren(G, Bild);
  else if (E.Schritte && (B != Befehl::Eulerkreis || IstEulerkreis(G, *E.Schritte)))
    SchritteMarkieren(G, *E.Schritte, B == Befehl::Eulerkreis, Bild);
  return Bild;
}

QString SchrittText(const QList<int>& Schritte) {
  QStringList Zahlen;
  for (const int s : Schritte) Zahlen << QString::number(s);
  return Zahlen.join(QStringLiteral(", "));
}

TLage LageBerechnen(const TBild& Bild, const QRectF& Flaeche, const QFontMetricsF& Masse) {
  TLage Lage;
  const qreal Zeile = Masse.height();
  qreal Grund = Zeile * 0.8;
  for (const TBildKnoten& K : Bild.Knoten) Grund = std::max(Grund, Masse.horizontalAdvance(K.Name) / 2 + 3);
  const qreal Kurz = std::min(Flaeche.width(), Flaeche.height());
  Lage.Radius = std::clamp(Kurz / 20, Grund, Grund * 1.5);
  const qreal r = Lage.Radius;

  // A loop is a circle of radius rs whose centre lies r + 0.6 rs out from its
  // node; its label sits on its far side. Neighbouring arcs lie Abstand
  // apart at their middle. The margin leaves room for the loops and arcs
  // that bulge out of the circle.
  const qreal rs = 0.8 * r;
  const qreal Abstand = 1.6 * Zeile;
  qreal Ausbuchtung = 0;
  for (const TBildKante& E : Bild.Kanten)
    Ausbuchtung = std::max(Ausbuchtung, E.Form == KantenForm::Schlinge ? 1.6 * rs
                                        : E.Form == KantenForm::Bogen  ? std::abs(E.Versatz) * Abstand
                                                                       : 0);
  const qreal Rand = r + 0.6 * Zeile + std::min(Ausbuchtung, 3 * Zeile);
  const qreal Kreis = std::max<qreal>(0, Kurz / 2 - Rand);
  const QPointF Mitte = Flaeche.center();
  for (const TBildKnoten& K : Bild.Knoten) Lage.Knoten << Mitte + Kreis * K.Ort;

  QMap<std::pair<int, int>, double> Aeusserster;  // the largest |Versatz| between two nodes
  for (const TBildKante& E : Bild.Kanten) {
    double& V = Aeusserster[{E.Von, E.Nach}];
    V = std::max(V, std::abs(E.Versatz));
  }

  QList<Verlauf> Verlaeufe;
  for (const TBildKante& E : Bild.Kanten) {
    Verlauf V;
    const QPointF a = Lage.Knoten[E.Von];
    const QPointF b = Lage.Knoten[E.Nach];
    if (E.Form == KantenForm::Schlinge) {
      QPointF Aussen = a - Mitte;
      const qreal Laenge = std::hypot(Aussen.x(), Aussen.y());
      Aussen = Laenge > 0.5 ? Aussen / Laenge : QPointF(0, -1);
      const QPointF Richtung = Gedreht(Aussen, qDegreesToRadians(70.0 * E.Versatz));
      const QPointF Zentrum = a + Richtung * (r + 0.6 * rs);
      V.Pfad.addEllipse(Zentrum, rs, rs);
      for (const qreal Grad : {0.0, 60.0, -60.0, 110.0, -110.0})
        V.Beschriftung << Zentrum + Gedreht(Richtung, qDegreesToRadians(Grad)) * rs;
      for (const qreal Grad : {90.0, -90.0, 30.0, -30.0, 150.0, -150.0})
        V.Frei << Zentrum + Gedreht(Richtung, qDegreesToRadians(Grad)) * rs;
    } else {
      V.Pfad.moveTo(a);
      const qreal Laenge = QLineF(a, b).length();
      if (E.Form == KantenForm::Bogen && Laenge > 0) {
        // A quadratic curve runs half as far out as its control point.
        const QPointF Normale = QPointF(-(b - a).y(), (b - a).x()) / Laenge;
        const double Aussen = Aeusserster.value({E.Von, E.Nach});
        const qreal Weite = std::min(Abstand, 0.4 * Laenge / Aussen);
        V.Pfad.quadTo((a + b) / 2 + Normale * (2 * E.Versatz * Weite), b);
      } else {
        V.Pfad.lineTo(b);
      }
      for (const qreal t : LinienOrte) V.Beschriftung << V.Pfad.pointAtPercent(t);
      for (const qreal t : FreieOrte) V.Frei << V.Pfad.pointAtPercent(t);
    }
    Verlaeufe << V;
  }

  // Step numbers first: they matter more than a weight when space is short.
  QList<QPainterPath> Linien;
  for (const Verlauf& V : Verlaeufe) Linien << V.Pfad;
  Beschrifter Schilder(Flaeche, Lage.Knoten, r, Linien);
  const qreal Polster = 3;
  QList<QRectF> SchrittOrte;
  for (qsizetype e = 0; e < Bild.Kanten.size(); ++e) {
    const QList<int>& Schritte = Bild.Kanten[e].Schritte;
    SchrittOrte << (Schritte.isEmpty()
                        ? QRectF()
                        : Schilder.Setze(
                              QSizeF(Masse.horizontalAdvance(SchrittText(Schritte)) + 2 * Polster + 2, Zeile),
                              Verlaeufe[e].Beschriftung, e));
  }
  for (qsizetype e = 0; e < Bild.Kanten.size(); ++e) {
    TKantenLage K;
    K.Pfad = Verlaeufe[e].Pfad;
    K.Schritte = SchrittOrte[e];
    K.Gewicht = Schilder.Setze(QSizeF(Masse.horizontalAdvance(Bild.Kanten[e].Gewicht) + 2 * Polster, Zeile),
                               Verlaeufe[e].Beschriftung, e);
    Lage.Kanten << K;
  }
  for (qsizetype e = 0; e < Bild.Kanten.size(); ++e) {
    const QList<QPointF>& Orte = Verlaeufe[e].Frei;
    const auto Frei = std::find_if(Orte.begin(), Orte.end(), [&](const QPointF& p) { return Schilder.IstFrei(p, e); });
    Lage.Kanten[e].Frei = Frei != Orte.end() ? *Frei : Orte.front();
  }
  return Lage;
}

}  // namespace graphen
