#include "ui/zeichnung/beschriftung.h"

#include <QLineF>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace graphen {

namespace {

[[nodiscard]] qreal Flaecheninhalt(const QRectF& R) { return R.isValid() ? R.width() * R.height() : 0; }

[[nodiscard]] QRectF UmMitte(const QPointF& Mitte, const QSizeF& Groesse) {
  return {Mitte - QPointF(Groesse.width() / 2, Groesse.height() / 2), Groesse};
}

/// True when the rectangle and the disc share a point.
[[nodiscard]] bool Beruehrt(const QRectF& R, const QPointF& Mitte, qreal Radius) {
  const qreal x = std::clamp(Mitte.x(), R.left(), R.right());
  const qreal y = std::clamp(Mitte.y(), R.top(), R.bottom());
  return std::hypot(Mitte.x() - x, Mitte.y() - y) < Radius;
}

/// True when the segment from a to b passes through the rectangle.
[[nodiscard]] bool Schneidet(const QRectF& R, QPointF a, QPointF b) {
  // Liang-Barsky: clip the segment's parameter range to the four sides.
  qreal t0 = 0;
  qreal t1 = 1;
  const qreal dx = b.x() - a.x();
  const qreal dy = b.y() - a.y();
  const qreal p[4] = {-dx, dx, -dy, dy};
  const qreal q[4] = {a.x() - R.left(), R.right() - a.x(), a.y() - R.top(), R.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const qreal t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

/// A line of the drawing as straight pieces, for quick tests against boxes.
struct Linienzug {
  QList<QPolygonF> Stuecke;
  QRectF Umriss;

  explicit Linienzug(const QPainterPath& Pfad) : Stuecke(Pfad.toSubpathPolygons()), Umriss(Pfad.boundingRect()) {}

  [[nodiscard]] bool Schneidet(const QRectF& R) const {
    if (!Umriss.adjusted(-1, -1, 1, 1).intersects(R)) return false;
    for (const QPolygonF& P : Stuecke)
      for (qsizetype i = 1; i < P.size(); ++i)
        if (graphen::Schneidet(R, P[i - 1], P[i])) return true;
    return false;
  }
};

/// Where a label of a line may sit: points on the line, the preferred
/// first, then moving away from it along the line in both directions; with
/// Daneben, the same points moved that far off the line to either side.
[[nodiscard]] QList<QPointF> Orte(const TVerlauf& V, qreal Daneben = 0) {
  const QPainterPath& Pfad = V.Pfad;
  const TBahn& Bahn = V.Bahn;
  const qreal Laenge = Bahn.Laenge();
  const int Schritte = std::clamp(static_cast<int>(Laenge / 3), 8, 200);
  // A loop's label prefers its far side (the first of its given places),
  // a line's its middle.
  const bool Geschlossen = Pfad.elementCount() > 1 && QPointF(Pfad.elementAt(0)) == Pfad.currentPosition();
  qreal Mitte = 0.5;
  if (Geschlossen && !V.Beschriftung.isEmpty()) {
    qreal Bester = std::numeric_limits<qreal>::max();
    for (int i = 0; i < Schritte; ++i) {
      const qreal t = static_cast<qreal>(i) / Schritte;
      const qreal d = QLineF(Bahn.Punkt(t), V.Beschriftung.front()).length();
      if (d < Bester) {
        Bester = d;
        Mitte = t;
      }
    }
  }
  QList<QPointF> Alle;
  const qreal Rand = Geschlossen ? 0 : 0.02;
  for (int i = 0; i <= Schritte; ++i) {
    const qreal d = (i + 1) / 2 * (1.0 / Schritte) * (i % 2 == 0 ? 1 : -1);
    qreal t = Mitte + d;
    if (Geschlossen) {
      t = t - std::floor(t);
    } else if (t < Rand || t > 1 - Rand) {
      continue;
    }
    const QPointF Punkt = Bahn.Punkt(t);
    if (Daneben == 0) {
      Alle << Punkt;
      continue;
    }
    const qreal Winkel = qDegreesToRadians(Bahn.Winkel(t));
    const QPointF Normale(-std::sin(Winkel), -std::cos(Winkel));
    Alle << Punkt + Daneben * Normale << Punkt - Daneben * Normale;
  }
  if (Daneben != 0) return Alle;
  for (const QPointF& p : V.Beschriftung)
    if (!Alle.contains(p)) Alle << p;
  return Alle;
}

/// Puts labels on their lines where they overlap no other label and no
/// node, and among those where they cross the fewest other lines near the
/// line's middle.
class Beschrifter {
 public:
  Beschrifter(const QRectF& Flaeche, const QList<QPointF>& Knoten, qreal Radius, const QList<QPainterPath>& Linien)
      : Flaeche_(Flaeche), Knoten_(Knoten), Radius_(Radius) {
    for (const QPainterPath& Linie : Linien) Linien_ << Linienzug(Linie);
  }

  /// The number of Orte where a label of Groesse covers no node.
  [[nodiscard]] qsizetype Moeglich(const QSizeF& Groesse, const QList<QPointF>& Orte) const {
    return std::count_if(Orte.begin(), Orte.end(), [&](const QPointF& p) { return !AufKnoten(UmMitte(p, Groesse)); });
  }

  /// The best of Orte for a label of edge Eigene.
  QRectF Setze(const QSizeF& Groesse, const QList<QPointF>& Orte, qsizetype Eigene) {
    Belegt_ << Bester(Groesse, Orte, Eigene);
    return Belegt_.back();
  }

  /// Places label Nummer (in the order they were set) anew, now that all the
  /// others stand: the greedy first pass could not know the later ones.
  QRectF Neu(qsizetype Nummer, const QSizeF& Groesse, const QList<QPointF>& Orte, qsizetype Eigene) {
    const QRectF Alt = Belegt_[Nummer];
    Belegt_.removeAt(Nummer);
    QRectF Besser = Bester(Groesse, Orte, Eigene);
    if (Kosten(Besser, Eigene) >= Kosten(Alt, Eigene)) Besser = Alt;
    Belegt_.insert(Nummer, Besser);
    return Besser;
  }

  /// True when label Nummer overlaps another label or a node.
  [[nodiscard]] bool Stoert(qsizetype Nummer) const {
    const QRectF& R = Belegt_[Nummer];
    for (qsizetype b = 0; b < Belegt_.size(); ++b)
      if (b != Nummer && R.intersects(Belegt_[b])) return true;
    return AufKnoten(R);
  }

  /// True when no label, no node and no other line covers the
  /// surroundings of a point of edge Eigene.
  [[nodiscard]] bool IstFrei(const QPointF& Ort, qsizetype Eigene) const {
    const QRectF Umgebung = UmMitte(Ort, QSizeF(7, 7));
    for (const QRectF& B : Belegt_)
      if (B.intersects(Umgebung)) return false;
    for (qsizetype e = 0; e < Linien_.size(); ++e)
      if (e != Eigene && Linien_[e].Schneidet(Umgebung)) return false;
    for (const QPointF& K : Knoten_)
      if (QLineF(K, Ort).length() < Radius_ + 5) return false;
    return Flaeche_.contains(Umgebung);
  }

 private:
  [[nodiscard]] QRectF Bester(const QSizeF& Groesse, const QList<QPointF>& Orte, qsizetype Eigene) const {
    QRectF Beste;
    qreal Wenigste = std::numeric_limits<qreal>::max();
    for (qsizetype i = 0; i < Orte.size(); ++i) {
      const QRectF R = UmMitte(Orte[i], Groesse);
      // Each step away from the preferred place costs a little.
      const qreal k = Kosten(R, Eigene) + Flaecheninhalt(R) * 0.004 * static_cast<qreal>(i);
      if (k < Wenigste) {
        Wenigste = k;
        Beste = R;
      }
    }
    return Beste;
  }

  [[nodiscard]] bool AufKnoten(const QRectF& R) const {
    return std::any_of(Knoten_.begin(), Knoten_.end(), [&](const QPointF& K) { return Beruehrt(R, K, Radius_ + 1.5); });
  }

  [[nodiscard]] qreal Kosten(const QRectF& R, qsizetype Eigene) const {
    const qreal A = Flaecheninhalt(R);
    // Covering a label or a node is worse than anything else.
    qreal Verdeckt = 0;
    const QRectF Mit = R.adjusted(-1, -1, 1, 1);
    for (const QRectF& B : Belegt_) Verdeckt += Flaecheninhalt(Mit & B) + (Mit.intersects(B) ? A : 0);
    for (const QPointF& K : Knoten_)
      if (Beruehrt(R, K, Radius_ + 1.5))
        Verdeckt += A + Flaecheninhalt(R & UmMitte(K, QSizeF(2 * Radius_, 2 * Radius_)));
    qreal k = 1000 * Verdeckt;
    // A label on a crossing is hard to tell apart from the other line's.
    for (qsizetype e = 0; e < Linien_.size(); ++e)
      if (e != Eigene && Linien_[e].Schneidet(R)) k += A / 4;
    return k + 4 * (A - Flaecheninhalt(R & Flaeche_));
  }

  QRectF Flaeche_;
  QList<QPointF> Knoten_;
  qreal Radius_;
  QList<Linienzug> Linien_;
  QList<QRectF> Belegt_;
};

}  // namespace

void Beschriften(const TBild& Bild, const QList<TVerlauf>& Verlaeufe, const QRectF& Flaeche,
                 const QFontMetricsF& Masse, TLage& Lage) {
  const qreal Zeile = Masse.height();
  QList<QPainterPath> Linien;
  QList<QList<QPointF>> Plaetze;
  for (const TVerlauf& V : Verlaeufe) {
    Linien << V.Pfad;
    Plaetze << Orte(V);
  }
  Beschrifter Schilder(Flaeche, Lage.Knoten, Lage.Radius, Linien);
  const qreal Polster = 3;
  const auto Groesse = [&](const QString& Text, qreal Mehr) {
    return QSizeF(Masse.horizontalAdvance(Text) + 2 * Polster + Mehr, Zeile);
  };
  // The labels with the least room go first: short lines between near nodes.
  const auto Reihenfolge = [&](const auto& Text) {
    QList<qsizetype> R(Bild.Kanten.size());
    std::iota(R.begin(), R.end(), 0);
    QList<qsizetype> Raum(Bild.Kanten.size());
    for (qsizetype e = 0; e < Bild.Kanten.size(); ++e) Raum[e] = Schilder.Moeglich(Text(e), Plaetze[e]);
    std::stable_sort(R.begin(), R.end(), [&](qsizetype a, qsizetype b) { return Raum[a] < Raum[b]; });
    return R;
  };
  const auto SchrittGroesse = [&](qsizetype e) { return Groesse(SchrittText(Bild.Kanten[e].Schritte), 2); };
  // Step numbers sit on their line where there is room, else just beside it.
  QList<QList<QPointF>> SchrittPlaetze;
  for (qsizetype e = 0; e < Bild.Kanten.size(); ++e)
    SchrittPlaetze << (Bild.Kanten[e].Schritte.isEmpty() ? QList<QPointF>{}
                                                           : Plaetze[e] + Orte(Verlaeufe[e], 0.75 * Zeile));
  const auto GewichtGroesse = [&](qsizetype e) { return Groesse(Bild.Kanten[e].Gewicht, 0); };
  struct Schild {
    qsizetype Kante;
    bool Schritt;
  };
  QList<Schild> Gesetzt;  // in the order they were set
  for (const qsizetype e : Reihenfolge(GewichtGroesse)) {
    Lage.Kanten[e].Gewicht = Schilder.Setze(GewichtGroesse(e), Plaetze[e], e);
    Gesetzt << Schild{e, false};
  }
  for (const qsizetype e : Reihenfolge(SchrittGroesse))
    if (!Bild.Kanten[e].Schritte.isEmpty()) {
      Lage.Kanten[e].Schritte = Schilder.Setze(SchrittGroesse(e), SchrittPlaetze[e], e);
      Gesetzt << Schild{e, true};
    }
  // Labels that still cover another label or a node look again, a few rounds.
  for (int Runde = 0; Runde < 4; ++Runde) {
    bool Bewegt = false;
    for (qsizetype n = 0; n < Gesetzt.size(); ++n) {
      if (!Schilder.Stoert(n)) continue;
      const Schild& S = Gesetzt[n];
      QRectF& Ort = S.Schritt ? Lage.Kanten[S.Kante].Schritte : Lage.Kanten[S.Kante].Gewicht;
      const QRectF Vorher = Ort;
      Ort = S.Schritt ? Schilder.Neu(n, SchrittGroesse(S.Kante), SchrittPlaetze[S.Kante], S.Kante)
                      : Schilder.Neu(n, GewichtGroesse(S.Kante), Plaetze[S.Kante], S.Kante);
      Bewegt = Bewegt || Ort != Vorher;
    }
    if (!Bewegt) break;
  }
  for (qsizetype e = 0; e < Bild.Kanten.size(); ++e) {
    const QList<QPointF>& Frei = Verlaeufe[e].Frei;
    const auto Ort = std::find_if(Frei.begin(), Frei.end(), [&](const QPointF& p) { return Schilder.IstFrei(p, e); });
    Lage.Kanten[e].Frei = Ort != Frei.end() ? *Ort : Frei.front();
  }
}

}  // namespace graphen
