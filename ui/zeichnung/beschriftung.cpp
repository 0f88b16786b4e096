#include "ui/zeichnung/beschriftung.h"

#include <QLineF>
#include <QPolygonF>
#include <QVarLengthArray>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

#include "ui/zeichnung/raster.h"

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
  const qreal dx = Mitte.x() - x;
  const qreal dy = Mitte.y() - y;
  // Clearly nearer or farther: the square of the distance tells, without
  // the root; only near the rim does the distance itself decide.
  const qreal Quadrat = dx * dx + dy * dy;
  const qreal Grenze = Radius * Radius;
  if (Quadrat < Grenze * (1 - 1e-9)) return true;
  if (Quadrat > Grenze * (1 + 1e-9)) return false;
  return std::hypot(dx, dy) < Radius;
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

/// The labels of the drawing and where each may sit, placed one after the
/// other where they cover no other label and no node, and among those
/// where they cross the fewest other lines near the line's middle.
///
/// A place's cost is 1000 times the area it covers of the labels already
/// placed (each overlap also counting the label's own area) and of the
/// nodes, a quarter of the label's area for each other line through it,
/// four times the area outside the surface, up to twice the label's area
/// near a point where its line crosses another (the nearer, the more), and
/// for each step away from the preferred place 0.4 % of the label's area. The sums run in the
/// order the labels were placed, so that every cost is the same number to
/// the last bit however it was found. What makes it fast leaves every
/// choice as it is: an index of the labels that stand names those near a
/// place; the parts that never change are found once per place; a place is
/// given up as soon as a part of what it covers already costs more than the
/// best place so far, and places close together are given up at once by
/// what the part they share covers; the lines through a place are counted
/// only when its other parts leave it a chance.
class Beschrifter {
 public:
  /// One place a label may take.
  struct Platz {
    /// The label's box there (Schild::Kaesten) widened by a pixel: the room
    /// around a label that others keep clear.
    TKasten Mit;
    /// The cost of the step away from the preferred place.
    qreal Strafe = 0;
    /// The cost of the area outside the surface and of the nearness to
    /// where the label's line crosses another.
    qreal Fest = 0;
    /// The nodes covered: their parts of the covered area, in node order,
    /// from KnotenTeile_[KnotenAb] on.
    int KnotenAb = 0;
    int KnotenZahl = 0;
    /// The other lines through the box; -1 until counted.
    int Kreuzungen = -1;
  };
  /// Places of a label close together: a label that overlaps the part
  /// they share overlaps each of them at least as far, so that one look at
  /// that part can rule them all out.
  struct Gruppe {
    TKasten Gemeinsam;
    QVarLengthArray<int, 6> Plaetze;
    /// The square the places' centres lie in; none for a place that is not
    /// finite, which stays alone.
    std::optional<std::pair<qint64, qint64>> Feld;
  };
  struct Schild {
    qsizetype Kante = 0;
    bool Schritt = false;
    /// The label's area, the same at every place.
    qreal A = 0;
    std::vector<Platz> Plaetze;
    /// The label's box at each place, apart from what the search reads most.
    std::vector<QRectF> Kaesten;
    std::vector<Gruppe> Gruppen;
    /// The place it stands at; -1 before it is placed.
    int Steht = -1;
  };

  Beschrifter(const QRectF& Flaeche, const QList<QPointF>& Knoten, qreal Radius, const QList<TVerlauf>& Linien,
              qreal Zeile)
      : Flaeche_(Flaeche), FlaechenKasten_(Flaeche), Knoten_(Knoten), Radius_(Radius), Zeile_(Zeile) {
    for (const TVerlauf& V : Linien) {
      Linien_ << Linienzug(V.Pfad);
      Linie L;
      L.Umriss = TKasten(Linien_.back().Umriss.adjusted(-1, -1, 1, 1));
      L.Ab = static_cast<int>(Abschnitte_.size());
      for (const QPolygonF& P : Linien_.back().Stuecke)
        for (qsizetype i = 1; i < P.size(); ++i) {
          const TKasten K(QRectF(P[i - 1], P[i]));
          if (Abschnitte_.size() == static_cast<std::size_t>(L.Ab) || Abschnitte_.back().Bis - Abschnitte_.back().Ab == 4)
            Abschnitte_.push_back({K, static_cast<int>(Strecken_.size()), static_cast<int>(Strecken_.size())});
          Abschnitt& A = Abschnitte_.back();
          A.Kasten.l = std::min(A.Kasten.l, K.l);
          A.Kasten.r = std::max(A.Kasten.r, K.r);
          A.Kasten.o = std::min(A.Kasten.o, K.o);
          A.Kasten.u = std::max(A.Kasten.u, K.u);
          Strecken_.push_back({K, P[i - 1], P[i]});
          ++A.Bis;
        }
      L.Bis = static_cast<int>(Abschnitte_.size());
      Linienorte_.push_back(L);
    }
  }

  /// A label of Groesse for edge Kante with the places Orte, the preferred
  /// first, its line crossing others at Kreuzungen. Returns its number.
  qsizetype Neues(qsizetype Kante, bool Schritt, const QSizeF& Groesse, const QList<QPointF>& Orte,
                  const QList<QPointF>& Kreuzungen) {
    // Near a crossing a label could belong to either line.
    const qreal Nah = std::hypot(Groesse.width(), Groesse.height()) / 2 + Zeile_;
    Schild S;
    S.Kante = Kante;
    S.Schritt = Schritt;
    S.Plaetze.resize(static_cast<std::size_t>(Orte.size()));
    S.Kaesten.resize(static_cast<std::size_t>(Orte.size()));
    for (qsizetype i = 0; i < Orte.size(); ++i) {
      Platz& P = S.Plaetze[static_cast<std::size_t>(i)];
      const QRectF& R = S.Kaesten[static_cast<std::size_t>(i)] = UmMitte(Orte[i], Groesse);
      // Every box of a label has the label's size, and so its area.
      const qreal A = Flaecheninhalt(R);
      S.A = A;
      P.Mit = TKasten(R.adjusted(-1, -1, 1, 1));
      P.Strafe = A * 0.004 * static_cast<qreal>(i);
      P.Fest = 4 * (A - Schnittflaeche(TKasten(R), FlaechenKasten_));
      for (const QPointF& X : Kreuzungen) {
        const QPointF v = Orte[i] - X;
        if (std::abs(v.x()) >= Nah || std::abs(v.y()) >= Nah) continue;
        if (const qreal d = std::hypot(v.x(), v.y()); d < Nah) P.Fest += 2 * A * (1 - d / Nah);
      }
      P.KnotenAb = static_cast<int>(KnotenTeile_.size());
      for (const QPointF& K : Knoten_)
        if (AufKnoten(R, K)) KnotenTeile_.push_back(A + Flaecheninhalt(R & UmMitte(K, QSizeF(2 * Radius_, 2 * Radius_))));
      P.KnotenZahl = static_cast<int>(KnotenTeile_.size()) - P.KnotenAb;
    }
    Gruppieren(S);
    Schilder_.push_back(std::move(S));
    return static_cast<qsizetype>(Schilder_.size()) - 1;
  }

  /// Puts the places whose centres lie in the same small square into one
  /// group, in the order of their first place; a place that is not finite
  /// stands alone.
  static void Gruppieren(Schild& S) {
    constexpr qreal Seite = 8;
    // The places of a line come in turns to either side of its middle (and,
    // beside it, to either side of the line): a place's neighbour is among
    // the last few groups begun.
    constexpr std::size_t Rueckblick = 6;
    for (int i = 0; i < static_cast<int>(S.Plaetze.size()); ++i) {
      const Platz& P = S.Plaetze[static_cast<std::size_t>(i)];
      const QPointF M = S.Kaesten[static_cast<std::size_t>(i)].center();
      std::optional<std::pair<qint64, qint64>> Feld;
      if (P.Mit.Regelmaessig() && std::abs(M.x()) < 1e9 && std::abs(M.y()) < 1e9)
        Feld = {static_cast<qint64>(std::floor(M.x() / Seite)), static_cast<qint64>(std::floor(M.y() / Seite))};
      Gruppe* Ziel = nullptr;
      for (std::size_t g = S.Gruppen.size(); Feld && g > 0 && g + Rueckblick > S.Gruppen.size() && !Ziel; --g)
        if (S.Gruppen[g - 1].Feld == Feld) Ziel = &S.Gruppen[g - 1];
      if (Ziel == nullptr) {
        S.Gruppen.push_back({P.Mit, {}, Feld});
        Ziel = &S.Gruppen.back();
      }
      Ziel->Plaetze.push_back(i);
    }
    // The part all places of a group share.
    for (Gruppe& G : S.Gruppen) {
      const TKasten& Erster = S.Plaetze[static_cast<std::size_t>(G.Plaetze.front())].Mit;
      G.Gemeinsam = Erster;
      for (const int i : G.Plaetze) {
        const TKasten& M = S.Plaetze[static_cast<std::size_t>(i)].Mit;
        G.Gemeinsam.l = std::max(G.Gemeinsam.l, M.l);
        G.Gemeinsam.r = std::min(G.Gemeinsam.r, M.r);
        G.Gemeinsam.o = std::max(G.Gemeinsam.o, M.o);
        G.Gemeinsam.u = std::min(G.Gemeinsam.u, M.u);
      }
    }
  }

  /// The number of the first Wie places of label Nummer where it covers no
  /// node.
  [[nodiscard]] qsizetype Moeglich(qsizetype Nummer, qsizetype Wie) const {
    const std::vector<Platz>& P = Schilder_[static_cast<std::size_t>(Nummer)].Plaetze;
    return std::count_if(P.begin(), P.begin() + std::min<qsizetype>(Wie, static_cast<qsizetype>(P.size())),
                         [](const Platz& p) { return p.KnotenZahl == 0; });
  }

  /// The labels are placed in this order, each where it costs least.
  void Setzen(const QList<qsizetype>& Reihe) {
    Reihe_ = Reihe;
    Belegt_ = TZeilenraster(Um(Flaeche_, Zeile_), Zeile_ / 2, static_cast<int>(Reihe.size()));
    Kaesten_.assign(static_cast<std::size_t>(Reihe.size()), TKasten());
    for (qsizetype n = 0; n < Reihe_.size(); ++n) Stellen(n, Bester(n));
  }

  /// Label n (in the order they were set) looks again, now that all the
  /// others stand: the greedy first pass could not know the later ones. It
  /// moves only where it costs less. Returns whether it moved.
  bool Neu(qsizetype n) {
    Schild& S = Vom(n);
    if (S.Plaetze.empty()) return false;
    const QRectF Vorher = S.Kaesten[static_cast<std::size_t>(S.Steht)];
    const int Alt = S.Steht;
    Belegt_.Heraus(static_cast<int>(n), Kaesten_[static_cast<std::size_t>(n)]);
    int Besser = Bester(n, Alt);
    if (Kosten(n, Besser) >= Kosten(n, Alt)) Besser = Alt;
    S.Steht = -1;
    Stellen(n, Besser);
    return S.Kaesten[static_cast<std::size_t>(S.Steht)] != Vorher;
  }

  /// True when label n overlaps another label or a node.
  [[nodiscard]] bool Stoert(qsizetype n) const {
    const Schild& S = Vom(n);
    if (S.Steht < 0) return false;
    const Platz& P = S.Plaetze[static_cast<std::size_t>(S.Steht)];
    const TKasten R(S.Kaesten[static_cast<std::size_t>(S.Steht)]);
    bool Verdeckt = false;
    Belegt_.Ueberlappende(R, [&](int b, const TKasten& /*B*/) {
      Verdeckt = b != n;
      return !Verdeckt;
    });
    return Verdeckt || P.KnotenZahl > 0;
  }

  /// Where label Nummer (in the order they were made) stands.
  [[nodiscard]] QRectF Kasten(qsizetype Nummer) const {
    const Schild& S = Schilder_[static_cast<std::size_t>(Nummer)];
    return S.Steht < 0 ? QRectF() : S.Kaesten[static_cast<std::size_t>(S.Steht)];
  }

  /// True when no label, no node and no other line covers the
  /// surroundings of a point of edge Eigene.
  [[nodiscard]] bool IstFrei(const QPointF& Ort, qsizetype Eigene) const {
    const QRectF Umgebung = UmMitte(Ort, QSizeF(7, 7));
    const TKasten U(Umgebung);
    bool Verdeckt = false;
    Belegt_.Ueberlappende(U, [&](int /*b*/, const TKasten& /*B*/) {
      Verdeckt = true;
      return false;
    });
    if (Verdeckt) return false;
    if (Kreuzungen(Umgebung, Eigene, true) > 0) return false;
    for (const QPointF& K : Knoten_)
      if (NaeherAls(K, Ort, Radius_ + 5)) return false;
    return Flaeche_.contains(Umgebung);
  }

 private:
  [[nodiscard]] Schild& Vom(qsizetype n) { return Schilder_[static_cast<std::size_t>(Reihe_[n])]; }
  [[nodiscard]] const Schild& Vom(qsizetype n) const { return Schilder_[static_cast<std::size_t>(Reihe_[n])]; }

  void Stellen(qsizetype n, int Platz) {
    Schild& S = Vom(n);
    S.Steht = Platz;
    if (Platz < 0) return;
    Kaesten_[static_cast<std::size_t>(n)] = TKasten(S.Kaesten[static_cast<std::size_t>(Platz)]);
    Belegt_.Hinein(static_cast<int>(n), Kaesten_[static_cast<std::size_t>(n)]);
  }

  [[nodiscard]] bool AufKnoten(const QRectF& R, const QPointF& K) const {
    // Far from the disc in either direction: no need for the distance.
    const qreal Weit = Radius_ + 2.5;
    if (K.x() + Weit <= R.left() || K.x() - Weit >= R.right() || K.y() + Weit <= R.top() || K.y() - Weit >= R.bottom())
      return false;
    return Beruehrt(R, K, Radius_ + 1.5);
  }

  /// 1000 times the area a place covers of the labels that stand and of
  /// the nodes, summed in the order the labels were placed. Nothing when
  /// Aussichtslos(Untere) says so of a lower bound of the cost found on the
  /// way; it is asked only once the covered part passes Schwelle.
  template <class F>
  [[nodiscard]] std::optional<qreal> Verdeckt(const Platz& P, qreal A, qreal Schwelle, F&& Aussichtslos) const {
    if (Aussichtslos(Untergrenze(P, 0))) return std::nullopt;
    Treffer_.clear();
    qreal Bisher = 0;
    bool Abgebrochen = false;
    Belegt_.Ueberdeckungen(P.Mit, [&](int b, qreal Flaeche) {
      Treffer_.push_back({b, Flaeche + A});
      Bisher += Treffer_.back().Teil;
      Abgebrochen = Bisher > Schwelle && Aussichtslos(Untergrenze(P, Bisher));
      return !Abgebrochen;
    });
    if (Abgebrochen) return std::nullopt;
    // In the order the labels were placed, few as they are.
    for (std::size_t i = 1; i < Treffer_.size(); ++i)
      for (std::size_t j = i; j > 0 && Treffer_[j].Schild < Treffer_[j - 1].Schild; --j)
        std::swap(Treffer_[j], Treffer_[j - 1]);
    qreal V = 0;
    for (const Treffer& T : Treffer_) V += T.Teil;
    for (int k = 0; k < P.KnotenZahl; ++k) V += KnotenTeile_[static_cast<std::size_t>(P.KnotenAb + k)];
    return 1000 * V;
  }

  /// A cost the place cannot fall below when it covers at least Teil of the
  /// labels, summed in any order: the sums differ in their last bits at
  /// most, far less than the margin.
  [[nodiscard]] qreal Untergrenze(const Platz& P, qreal Teil) const {
    qreal V = Teil * (1 - 1e-9);
    for (int k = 0; k < P.KnotenZahl; ++k) V += KnotenTeile_[static_cast<std::size_t>(P.KnotenAb + k)];
    return 1000 * V + P.Fest + P.Strafe;
  }

  /// Below this covered part, a place's lower bound stays below Wenigste
  /// (about; the bound itself decides).
  [[nodiscard]] qreal Schwelle(const Platz& P, qreal Wenigste) const {
    qreal Knoten = 0;
    for (int k = 0; k < P.KnotenZahl; ++k) Knoten += KnotenTeile_[static_cast<std::size_t>(P.KnotenAb + k)];
    return ((Wenigste - P.Fest - P.Strafe) / 1000 - Knoten) * (1 - 1e-6) - 1;
  }

  /// The cost of place i of label S, from its covered part.
  [[nodiscard]] qreal Kosten(Schild& S, int i, qreal Verdeckt) const {
    Platz& P = S.Plaetze[static_cast<std::size_t>(i)];
    if (P.Kreuzungen < 0) P.Kreuzungen = Kreuzungen(S.Kaesten[static_cast<std::size_t>(i)], S.Kante, false);
    qreal k = Verdeckt;
    // A label on a crossing is hard to tell apart from the other line's.
    for (int c = 0; c < P.Kreuzungen; ++c) k += S.A / 4;
    return k + P.Fest;
  }

  [[nodiscard]] qreal Kosten(qsizetype n, int Platz) {
    Schild& S = Vom(n);
    const Beschrifter::Platz& P = S.Plaetze[static_cast<std::size_t>(Platz)];
    return Kosten(S, Platz,
                  *Verdeckt(P, S.A, std::numeric_limits<qreal>::max(), [](qreal /*Untere*/) { return false; }));
  }

  /// The place of least cost for label n, the first of them on a tie. The
  /// place Zuerst (else the preferred one) is weighed first: its cost rules
  /// out early the places that cost more.
  [[nodiscard]] int Bester(qsizetype n, int Zuerst = -1) {
    Schild& S = Vom(n);
    if (S.Plaetze.empty()) return -1;
    if (Zuerst < 0) Zuerst = 0;
    int Beste = -1;
    qreal Wenigste = std::numeric_limits<qreal>::max();
    // A place whose cost cannot come below the least so far (nor equal it
    // from an earlier place) needs no more looking at. The places are
    // weighed out of order; the least cost and, on a tie, the first place
    // win all the same.
    const auto Aussichtslos = [&](int i, qreal Untere) {
      return Untere > Wenigste || (Untere == Wenigste && i > Beste);
    };
    const auto Wiegen = [&](int i) {
      Platz& P = S.Plaetze[static_cast<std::size_t>(i)];
      const std::optional<qreal> V =
          Verdeckt(P, S.A, Schwelle(P, Wenigste), [&](qreal Untere) { return Aussichtslos(i, Untere); });
      // The lines through it can only add.
      if (!V || Aussichtslos(i, *V + P.Fest + P.Strafe)) return;
      const qreal k = Kosten(S, i, *V) + P.Strafe;
      if (k < Wenigste || (k == Wenigste && i < Beste)) {
        Wenigste = k;
        Beste = i;
      }
    };
    Wiegen(Zuerst);
    for (const Gruppe& G : S.Gruppen) {
      qreal Gemeinsam = 0;
      if (G.Plaetze.size() > 1 && G.Gemeinsam.Regelmaessig()) Gemeinsam = Mindestens(S, G, Wenigste, Aussichtslos);
      for (const int i : G.Plaetze)
        if (i != Zuerst && !Aussichtslos(i, Untergrenze(S.Plaetze[static_cast<std::size_t>(i)], Gemeinsam))) Wiegen(i);
    }
    return Beste;
  }

  /// How much of the labels that stand each place of group G covers at
  /// least: what the part they share covers, summed until that rules them
  /// all out.
  template <class F>
  [[nodiscard]] qreal Mindestens(const Schild& S, const Gruppe& G, qreal Wenigste, F&& Aussichtslos) const {
    const qreal A = S.A;
    qreal Gesamt = std::numeric_limits<qreal>::lowest();
    for (const int i : G.Plaetze)
      Gesamt = std::max(Gesamt, Schwelle(S.Plaetze[static_cast<std::size_t>(i)], Wenigste));
    qreal Bisher = 0;
    Belegt_.Ueberdeckungen(G.Gemeinsam, [&](int /*b*/, qreal Flaeche) {
      Bisher += Flaeche + A;
      return !(Bisher > Gesamt && std::all_of(G.Plaetze.begin(), G.Plaetze.end(), [&](int i) {
        return Aussichtslos(i, Untergrenze(S.Plaetze[static_cast<std::size_t>(i)], Bisher));
      }));
    });
    return Bisher;
  }

  /// How many lines other than Eigene pass through R; with Eine, 1 as soon
  /// as one does.
  [[nodiscard]] int Kreuzungen(const QRectF& R, qsizetype Eigene, bool Eine) const {
    int Anzahl = 0;
    const TKasten K(R);
    if (!K.Endlich()) {
      for (qsizetype e = 0; e < Linien_.size() && !(Eine && Anzahl > 0); ++e)
        if (e != Eigene && Linien_[e].Schneidet(R)) ++Anzahl;
      return Anzahl;
    }
    for (qsizetype e = 0; e < Linien_.size(); ++e) {
      // As Linienzug::Schneidet: within the line's outline, then along its
      // pieces; a piece more than a pixel off R cannot reach it.
      const Linie& L = Linienorte_[static_cast<std::size_t>(e)];
      if (e == Eigene || !Ueberlappen(L.Umriss, K)) continue;
      const auto Fern = [&K](const TKasten& B) {
        return B.l > K.r + 1 || B.r < K.l - 1 || B.o > K.u + 1 || B.u < K.o - 1;
      };
      const auto Trifft = [&](const Abschnitt& A) {
        for (int s = A.Ab; s < A.Bis; ++s) {
          const Strecke& S = Strecken_[static_cast<std::size_t>(s)];
          if (!Fern(S.Kasten) && graphen::Schneidet(R, S.a, S.b)) return true;
        }
        return false;
      };
      for (int a = L.Ab; a < L.Bis; ++a) {
        const Abschnitt& A = Abschnitte_[static_cast<std::size_t>(a)];
        if (Fern(A.Kasten) || !Trifft(A)) continue;
        ++Anzahl;
        if (Eine) return Anzahl;
        break;
      }
    }
    return Anzahl;
  }

  /// The room of the index of labels: the surface and some way beyond it.
  [[nodiscard]] static QRectF Um(const QRectF& Flaeche, qreal Zeile) {
    return Flaeche.adjusted(-4 * Zeile, -4 * Zeile, 4 * Zeile, 4 * Zeile);
  }

  QRectF Flaeche_;
  TKasten FlaechenKasten_;
  QList<QPointF> Knoten_;
  qreal Radius_;
  qreal Zeile_;
  QList<Linienzug> Linien_;
  /// The straight pieces of all lines with the box around each, in
  /// stretches of a few, and for each line its outline (widened by a
  /// pixel) and its stretches.
  struct Strecke {
    TKasten Kasten;
    QPointF a, b;
  };
  /// A few pieces after another, with the box around them.
  struct Abschnitt {
    TKasten Kasten;
    int Ab = 0;
    int Bis = 0;
  };
  /// Its outline and its stretches.
  struct Linie {
    TKasten Umriss;
    int Ab = 0;
    int Bis = 0;
  };
  std::vector<Strecke> Strecken_;
  std::vector<Abschnitt> Abschnitte_;
  std::vector<Linie> Linienorte_;

  std::vector<Schild> Schilder_;
  /// The parts of the nodes the places cover (Platz::KnotenAb).
  std::vector<qreal> KnotenTeile_;
  /// The labels in the order they were set, where each of them stands, and
  /// an index of those that stand.
  QList<qsizetype> Reihe_;
  std::vector<TKasten> Kaesten_;
  TZeilenraster Belegt_{QRectF(), 1, 0};
  /// The labels a place overlaps, with their part of the covered area.
  struct Treffer {
    int Schild;
    qreal Teil;
  };
  mutable std::vector<Treffer> Treffer_;
};

}  // namespace

namespace {

/// The points where the line of each edge crosses the line of another edge
/// that shares no node with it.
[[nodiscard]] QList<QList<QPointF>> Kreuzungspunkte(const TBild& Bild, const QList<TVerlauf>& Verlaeufe) {
  // Each line as a few straight pieces: enough to find near where two
  // cross, which is all a label needs to keep away from.
  QList<QPolygonF> Zuege;
  QList<QRectF> Umrisse;
  for (const TVerlauf& V : Verlaeufe) {
    QPolygonF Zug;
    const int Stuecke = V.Pfad.elementCount() == 2 ? 1 : 6;
    for (int i = 0; i <= Stuecke; ++i) Zug << V.Bahn.Punkt(static_cast<qreal>(i) / Stuecke);
    Zuege << Zug;
    Umrisse << Zug.boundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
  }
  QList<QList<QPointF>> Punkte(Verlaeufe.size());
  for (qsizetype e = 0; e < Bild.Kanten.size(); ++e)
    for (qsizetype f = e + 1; f < Bild.Kanten.size(); ++f) {
      const TBildKante& a = Bild.Kanten[e];
      const TBildKante& b = Bild.Kanten[f];
      if (a.Von == b.Von || a.Von == b.Nach || a.Nach == b.Von || a.Nach == b.Nach) continue;
      if (!Umrisse[e].intersects(Umrisse[f])) continue;
      for (qsizetype i = 1; i < Zuege[e].size(); ++i)
        for (qsizetype j = 1; j < Zuege[f].size(); ++j) {
          const QPointF &a = Zuege[e][i - 1], &b = Zuege[e][i], &c = Zuege[f][j - 1], &d = Zuege[f][j];
          // Pieces whose boxes do not meet cannot cross.
          if (std::max(a.x(), b.x()) < std::min(c.x(), d.x()) || std::max(c.x(), d.x()) < std::min(a.x(), b.x()) ||
              std::max(a.y(), b.y()) < std::min(c.y(), d.y()) || std::max(c.y(), d.y()) < std::min(a.y(), b.y()))
            continue;
          QPointF X;
          if (QLineF(a, b).intersects(QLineF(c, d), &X) == QLineF::BoundedIntersection) {
            Punkte[e] << X;
            Punkte[f] << X;
          }
        }
    }
  return Punkte;
}

}  // namespace

void Beschriften(const TBild& Bild, const QList<TVerlauf>& Verlaeufe, const QRectF& Flaeche,
                 const QFontMetricsF& Masse, TLage& Lage) {
  const qreal Zeile = Masse.height();
  const QList<QList<QPointF>> Kreuzungen = Kreuzungspunkte(Bild, Verlaeufe);
  Beschrifter Schilder(Flaeche, Lage.Knoten, Lage.Radius, Verlaeufe, Zeile);
  const qreal Polster = 3;
  const auto Groesse = [&](const QString& Text, qreal Mehr) {
    return QSizeF(Masse.horizontalAdvance(Text) + 2 * Polster + Mehr, Zeile);
  };
  // Weights sit on their line; step numbers where there is room, else just
  // beside it.
  QList<qsizetype> Gewichte;
  QList<qsizetype> Schritte;
  QList<qsizetype> Auf;  // how many places of each step label lie on the line
  for (qsizetype e = 0; e < Bild.Kanten.size(); ++e) {
    const TBildKante& K = Bild.Kanten[e];
    const QList<QPointF> Plaetze = Orte(Verlaeufe[e]);
    Gewichte << Schilder.Neues(e, false, Groesse(K.Gewicht, 0), Plaetze, Kreuzungen[e]);
    if (K.Schritte.isEmpty()) continue;
    Schritte << Schilder.Neues(e, true, Groesse(SchrittText(K.Schritte), 2),
                               Plaetze + Orte(Verlaeufe[e], 0.75 * Zeile), Kreuzungen[e]);
    Auf << Plaetze.size();
  }
  // The labels with the least room go first: short lines between near nodes.
  const auto Reihenfolge = [&](QList<qsizetype> Nummern, const QList<qsizetype>& Wie) {
    QList<qsizetype> Raum;
    for (qsizetype i = 0; i < Nummern.size(); ++i) Raum << Schilder.Moeglich(Nummern[i], Wie[i]);
    QList<qsizetype> R(Nummern.size());
    std::iota(R.begin(), R.end(), 0);
    std::stable_sort(R.begin(), R.end(), [&](qsizetype a, qsizetype b) { return Raum[a] < Raum[b]; });
    for (qsizetype& i : R) i = Nummern[i];
    return R;
  };
  QList<qsizetype> Alle(Gewichte.size(), std::numeric_limits<qsizetype>::max());
  const QList<qsizetype> Reihe = Reihenfolge(Gewichte, Alle) + Reihenfolge(Schritte, Auf);
  Schilder.Setzen(Reihe);
  // Labels that still cover another label or a node look again, a few rounds.
  for (int Runde = 0; Runde < 4; ++Runde) {
    bool Bewegt = false;
    for (qsizetype n = 0; n < Reihe.size(); ++n)
      if (Schilder.Stoert(n)) Bewegt = Schilder.Neu(n) || Bewegt;
    if (!Bewegt) break;
  }
  for (qsizetype i = 0; i < Gewichte.size(); ++i) Lage.Kanten[i].Gewicht = Schilder.Kasten(Gewichte[i]);
  for (qsizetype i = 0, e = 0; e < Bild.Kanten.size(); ++e)
    if (!Bild.Kanten[e].Schritte.isEmpty()) Lage.Kanten[e].Schritte = Schilder.Kasten(Schritte[i++]);
  for (qsizetype e = 0; e < Bild.Kanten.size(); ++e) {
    const QList<QPointF>& Frei = Verlaeufe[e].Frei;
    const auto Ort = std::find_if(Frei.begin(), Frei.end(), [&](const QPointF& p) { return Schilder.IstFrei(p, e); });
    Lage.Kanten[e].Frei = Ort != Frei.end() ? *Ort : Frei.front();
  }
}

}  // namespace graphen
