/*
 * Picks a place for each edge's step label and weight label, and a point where the edge itself
 * stays visible, from candidate points worked out beforehand. Beschriften makes three passes over
 * one Beschrifter, which remembers the boxes it has handed out. Setze weighs each candidate
 * against those boxes, so the order of the calls decides which labels get the better places, and
 * IstFrei is asked only once all labels stand.
 */
#include "ui/beschriftung.h"

#include <QLineF>
#include <QPainterPathStroker>
#include <algorithm>
#include <limits>

namespace graphen {

namespace {

[[nodiscard]] qreal Flaecheninhalt(const QRectF& R) { return R.isValid() ? R.width() * R.height() : 0; }

[[nodiscard]] QRectF UmMitte(const QPointF& Mitte, const QSizeF& Groesse) {
  return {Mitte - QPointF(Groesse.width() / 2, Groesse.height() / 2), Groesse};
}
/// Puts labels where they cover the fewest other labels, nodes and lines.
class Beschrifter {
 public:
  Beschrifter(const QRectF& Flaeche, const QList<QPointF>& Knoten, qreal Radius, const QList<QPainterPath>& Linien)
      : Flaeche_(Flaeche), Knoten_(Knoten), Radius_(Radius) {
    QPainterPathStroker Stift;
    // intersects() treats a path as a filled area, so a bare arc or loop would block everything
    // inside it. The stroked outline, 2 wide, covers just the line.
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
      // Strictly less: on a tie the earlier point wins, so the order of Orte is a preference.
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
  // A 40 by 16 label has area 640: touching one other line adds 160, while lying half outside
  // Flaeche adds 4 * 320 = 1280. A label therefore crosses several lines before it leaves the
  // surface.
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
}  // namespace

// Entry e of Bild.Kanten, Verlaeufe and Lage.Kanten must be the same edge, and Lage.Knoten and
// Lage.Radius must be set, since the costs are measured against them.
void Beschriften(const TBild& Bild, const QList<TVerlauf>& Verlaeufe, const QRectF& Flaeche,
                 const QFontMetricsF& Masse, TLage& Lage) {
  const qreal Zeile = Masse.height();
  QList<QPainterPath> Linien;
  for (const TVerlauf& V : Verlaeufe) Linien << V.Pfad;
  Beschrifter Schilder(Flaeche, Lage.Knoten, Lage.Radius, Linien);
  const qreal Polster = 3;
  for (qsizetype e = 0; e < Bild.Kanten.size(); ++e) {
    const QList<int>& Schritte = Bild.Kanten[e].Schritte;
    if (!Schritte.isEmpty())
      Lage.Kanten[e].Schritte = Schilder.Setze(
          QSizeF(Masse.horizontalAdvance(SchrittText(Schritte)) + 2 * Polster + 2, Zeile), Verlaeufe[e].Beschriftung, e);
  }
  for (qsizetype e = 0; e < Bild.Kanten.size(); ++e)
    Lage.Kanten[e].Gewicht = Schilder.Setze(
        QSizeF(Masse.horizontalAdvance(Bild.Kanten[e].Gewicht) + 2 * Polster, Zeile), Verlaeufe[e].Beschriftung, e);
  for (qsizetype e = 0; e < Bild.Kanten.size(); ++e) {
    const QList<QPointF>& Orte = Verlaeufe[e].Frei;
    const auto Frei = std::find_if(Orte.begin(), Orte.end(), [&](const QPointF& p) { return Schilder.IstFrei(p, e); });
    // With no free point the first candidate serves, so Frei needs at least one point for each
    // edge.
    Lage.Kanten[e].Frei = Frei != Orte.end() ? *Frei : Orte.front();
  }
}

}  // namespace graphen
