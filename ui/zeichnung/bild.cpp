/*
 * Turns a graph, and what an algorithm found out about it, into the data a drawing needs: nodes
 * with places, edges with shapes and texts, and a legend. The graph alone is converted first; the
 * marks of a result are then laid over it, so the marking methods need the nodes and edges to be
 * there already. Results count nodes and edges from 1, while the drawing's lists count from 0,
 * hence the many subtractions of 1. A drawn edge is found by its Nummer and not by its position,
 * as one graph edge can yield several drawn edges or none.
 */
#include "ui/zeichnung/bild.h"

#include <QMap>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "graph/textform.h"
#include "ui/zeichen.h"

namespace graphen {

namespace {

// Going through unsigned char keeps characters above 127 in 128 to 255. A negative char converted
// directly to size_t would become a huge index.
[[nodiscard]] std::size_t Code(char c) { return static_cast<unsigned char>(c); }

[[nodiscard]] QString Zeichen(char c) { return BytesAlsText(std::string_view(&c, 1)); }

// Expects at least one of the two flags to be set. A loop at a missing node has both set, but
// names the node just once.
[[nodiscard]] QString FehltText(const TKante& K, bool VonFehlt, bool NachFehlt) {
  const QString Kante = QStringLiteral("Kante '%1': ").arg(BytesAlsText(KanteSchreiben(K)));
  if (VonFehlt && NachFehlt && K.Von != K.Nach)
    return Kante + QStringLiteral("Knoten %1 und %2 fehlen").arg(Zeichen(K.Von), Zeichen(K.Nach));
  return Kante + QStringLiteral("Knoten %1 fehlt").arg(Zeichen(VonFehlt ? K.Von : K.Nach));
}

/// Each edge between the same two nodes (or each loop at one node) takes
/// its own place around 0; one of an odd number stays straight.
void FormenVerteilen(TBild& Bild) {
  // BildAus stores the smaller node index in Von, so edges entered as a-b and as b-a fall into the
  // same group and do not cover each other.
  QMap<std::pair<int, int>, QList<qsizetype>> Gruppen;
  for (qsizetype e = 0; e < Bild.Kanten.size(); ++e) Gruppen[{Bild.Kanten[e].Von, Bild.Kanten[e].Nach}] << e;
  for (const QList<qsizetype>& Gruppe : std::as_const(Gruppen)) {
    // Three edges have the middle 1 and get the offsets -1, 0 and 1; two edges have the middle 0.5
    // and get -0.5 and 0.5, so both are bent.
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

/// True when a step walks along the drawn edge E from its end Von to its
/// end Nach. A copy of the edge between other nodes of the same characters
/// takes the direction of the characters.
[[nodiscard]] bool Vorwaerts(const TSchritt& S, const TBildKante& E, const TBild& Bild) {
  // A node number of 0 means that the step does not name the node. It becomes -1 here, matches no
  // end, and the decision falls to the characters below.
  if (S.VonKnoten - 1 == E.Von && S.NachKnoten - 1 == E.Nach) return true;
  if (S.VonKnoten - 1 == E.Nach && S.NachKnoten - 1 == E.Von) return false;
  return Bild.Knoten[E.Von].Name == Zeichen(S.Von);
}

/// True when S names the drawn edge E: its edge, and the two nodes E
/// joins, when S names them.
[[nodiscard]] bool Trifft(const TSchritt& S, const TBildKante& E) {
  if (S.Kante == 0 || S.Kante != E.Nummer) return false;
  if (S.VonKnoten == 0 || S.NachKnoten == 0) return true;
  // Compares the ends regardless of direction. minmax returns references, here to temporaries, so
  // both pairs must be used within this one expression and not be stored.
  return std::minmax(S.VonKnoten - 1, S.NachKnoten - 1) == std::minmax(E.Von, E.Nach);
}

/// The odd nodes, and the pieces in colours when the edges fall apart.
void BefundMarkieren(const TGraph& G, const TEulerBefund& Befund, TBild& Bild) {
  const bool Getoent = Befund.Stuecke > 1;
  if (Getoent) Bild.Stuecke = Befund.Stuecke;
  for (int i = 1; i <= G.AnzahlKnoten; ++i) {
    TBildKnoten& K = Bild.Knoten[i - 1];
    // The findings are kept per character, so nodes with the same character share their count of
    // edge ends and their piece.
    const std::size_t c = Code(G.Knoten[i]);
    K.Ungerade = Befund.Enden[c] % 2 != 0;
    if (Getoent) K.Stueck = Befund.Stueck[c];
  }
  // One end is enough to find the piece, since an edge connects its two ends.
  if (Getoent)
    for (TBildKante& E : Bild.Kanten) E.Stueck = Befund.Stueck[Code(G.Kanten[E.Nummer].Von)];
}

}  // namespace

TBild BildAus(const TGraph& G) {
  TBild Bild;
  const int n = G.AnzahlKnoten;
  // For each character, the indices of the nodes that bear it. Several nodes may share one, and an
  // edge is then drawn between all matching pairs.
  std::array<QList<int>, 256> Nummern;
  for (int i = 1; i <= n; ++i) {
    TBildKnoten K;
    K.Name = Zeichen(G.Knoten[i]);
    if (n > 1) {
      // Places the nodes evenly on a circle of radius 1, clockwise from the top, as y grows
      // downwards. Four nodes land at (0,-1), (1,0), (0,1) and (-1,0). A single node keeps its
      // default place.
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
        // With the same character at nodes 0 and 2, this keeps 0-0, 0-2 and 2-2 and drops 2-0,
        // which would repeat 0-2.
        if (K.Von == K.Nach && b < a) continue;  // each pair of same-named nodes once
        TBildKante E;
        E.Nummer = k;
        // Sorting the ends gives up the direction in which the edge was entered; Vorwaerts works
        // it out again for each step.
        E.Von = std::min(a, b);
        E.Nach = std::max(a, b);
        E.Gewicht = QString::number(K.Gewicht);
        E.Gestrichelt = !IstNutzbar(K.Gewicht);
        Bild.Kanten << E;
      }
  }
  // Has to wait until all edges are there, because the offsets depend on the size of each group.
  FormenVerteilen(Bild);
  return Bild;
}

// Lays a result over the plain drawing. Legend entries appear in the order they are added here, so
// moving a block also moves its entry.
TBild BildAus(const TGraph& G, const Ergebnis& E) {
  TBild Bild = BildAus(G);
  if (E.Befund) {
    BefundMarkieren(G, *E.Befund, Bild);
    if (std::any_of(Bild.Knoten.begin(), Bild.Knoten.end(), [](const TBildKnoten& K) { return K.Ungerade; }))
      Bild.Legende << Marke::Ungerade;
    if (Bild.Stuecke > 1) Bild.Legende << Marke::Stueck;
  }
  if (E.HatSchritte && E.Gueltig && !E.Schritte.empty()) {
    SchritteMarkieren(E.Schritte, Bild, E.Gerichtet);
    // The node the first step of a walk leaves from is the start.
    const int Start = E.HatStart ? E.Schritte.front().VonKnoten : 0;
    if (Start > 0) Bild.Knoten[Start - 1].Start = true;
    Bild.Legende << Marke::Schrittnummer << Marke::Gewicht;
    if (Start > 0) Bild.Legende << Marke::Start;
  }
  for (const TNeuanfang& N : E.Neuanfaenge)
    if (N.Knoten >= 1 && N.Knoten <= Bild.Knoten.size()) Bild.Knoten[N.Knoten - 1].Neuanfang = true;
  for (TBildKante& K : Bild.Kanten) K.Verdeckt = std::find(E.Verdeckt.begin(), E.Verdeckt.end(), K.Nummer) != E.Verdeckt.end();
  for (qsizetype i = 0; i < Bild.Knoten.size() && i < static_cast<qsizetype>(E.KnotenWerte.size()); ++i)
    Bild.Knoten[i].Wert = Utf8AlsText(E.KnotenWerte[static_cast<std::size_t>(i)]);
  // The edge values and the cut come before the legend checks below, which look at the Richtung
  // and Geschnitten set here.
  KantenwerteZeigen(E.KantenWerte, Bild);
  SchnittMarkieren(E.Schnitt, Bild);
  const auto Hat = [&Bild](auto Frage) { return std::any_of(Bild.Kanten.begin(), Bild.Kanten.end(), Frage); };
  if (Hat([](const TBildKante& K) { return K.Richtung != 0; })) Bild.Legende << Marke::Richtung;
  if (Hat([](const TBildKante& K) { return K.Geschnitten; })) Bild.Legende << Marke::Schnitt;
  AuszeichnungMarkieren(E.Auszeichnung, Bild);
  for (const std::string& Zeile : E.Hinweise) Bild.Erklaerung << Utf8AlsText(Zeile);
  return Bild;
}

// The text replaces the weight shown on the edge. Richtung is 1 from Von to Nach, -1 the other way
// and 0 without direction; when two values name the same edge, the later one wins.
void KantenwerteZeigen(const std::vector<TKantenwert>& Werte, TBild& Bild) {
  for (const TKantenwert& W : Werte)
    for (TBildKante& K : Bild.Kanten)
      if (Trifft(W.Kante, K)) {
        K.Gewicht = Utf8AlsText(W.Text);
        K.Richtung = !W.Gerichtet ? 0 : Vorwaerts(W.Kante, K, Bild) ? 1 : -1;
      }
}

void SchnittMarkieren(const std::vector<TSchritt>& Schnitt, TBild& Bild) {
  for (const TSchritt& S : Schnitt)
    for (TBildKante& K : Bild.Kanten)
      if (Trifft(S, K)) K.Geschnitten = true;
}

// Farben goes by position and may be shorter than the node list; negative colours count as 0,
// which gets no legend entry. Node numbers out of range are skipped, and empty names leave those
// already set.
void AuszeichnungMarkieren(const TAuszeichnung& A, TBild& Bild) {
  for (qsizetype i = 0; i < Bild.Knoten.size() && i < static_cast<qsizetype>(A.Farben.size()); ++i)
    Bild.Knoten[i].Farbe = std::max(0, A.Farben[static_cast<std::size_t>(i)]);
  for (const int k : A.Knoten)
    if (k >= 1 && k <= Bild.Knoten.size()) Bild.Knoten[k - 1].Ausgezeichnet = true;
  for (TBildKante& K : Bild.Kanten)
    K.Ausgezeichnet = std::find(A.Kanten.begin(), A.Kanten.end(), K.Nummer) != A.Kanten.end();
  const QList<Marke> Marken = AuszeichnungsMarken(A);
  for (const Marke M : Marken)
    if (!Bild.Legende.contains(M)) Bild.Legende << M;
  const TMarkennamen Namen = AuszeichnungsNamen(A);
  if (!Namen.Farbe.isEmpty()) Bild.Namen.Farbe = Namen.Farbe;
  if (!Namen.Kante.isEmpty()) Bild.Namen.Kante = Namen.Kante;
  if (!Namen.Knoten.isEmpty()) Bild.Namen.Knoten = Namen.Knoten;
}

QList<Marke> AuszeichnungsMarken(const TAuszeichnung& A) {
  QList<Marke> Marken;
  if (std::any_of(A.Farben.begin(), A.Farben.end(), [](int f) { return f > 0; })) Marken << Marke::Farbe;
  if (!A.Kanten.empty()) Marken << Marke::AusgezeichneteKante;
  if (!A.Knoten.empty()) Marken << Marke::AusgezeichneterKnoten;
  return Marken;
}

TMarkennamen AuszeichnungsNamen(const TAuszeichnung& A) {
  return {Utf8AlsText(A.Farbenname), Utf8AlsText(A.Kantenname), Utf8AlsText(A.Knotenname)};
}

// Compares the edge number alone, so every drawn copy of an edge gets the step. An edge used in
// steps 2 and 5 holds both numbers. With Gerichtet, Vorwaerts gains one entry per step and so
// stays parallel to Schritte.
void SchritteMarkieren(const std::vector<TSchritt>& Schritte, TBild& Bild, bool Gerichtet) {
  for (std::size_t s = 0; s < Schritte.size(); ++s)
    for (TBildKante& E : Bild.Kanten)
      if (E.Nummer == Schritte[s].Kante) {
        E.Schritte << static_cast<int>(s) + 1;
        if (Gerichtet) E.Vorwaerts << Vorwaerts(Schritte[s], E, Bild);
      }
}

// Moves nodes apart that lie too close together. Fixed nodes are placed first, so the others give
// way to them; a node missing from Fest counts as not fixed.
void Entzerren(TBild& Bild, const QList<bool>& Fest) {
  QList<qsizetype> Reihe;
  for (const bool Erst : {true, false})
    for (qsizetype i = 0; i < Bild.Knoten.size(); ++i)
      if (Fest.value(i, false) == Erst) Reihe << i;
  QList<QPointF> Stehen;
  const auto Frei = [&](QPointF p, qreal Abstand) {
    return std::none_of(Stehen.begin(), Stehen.end(),
                        [&](const QPointF& q) { return std::hypot(p.x() - q.x(), p.y() - q.y()) < Abstand; });
  };
  for (const qsizetype i : std::as_const(Reihe)) {
    QPointF& Ort = Bild.Knoten[i].Ort;
    // Rings around the place, ever wider, each searched from the top clockwise.
    for (int Ring = 1; !Frei(Ort, MindestAbstand / 2) && Ring <= 40; ++Ring) {
      const int Punkte = 8 * Ring;
      bool Gefunden = false;
      for (int j = 0; j < Punkte && !Gefunden; ++j) {
        const double Winkel = 2 * M_PI * j / Punkte;
        // Rings lie 0.4 of the distance apart. For two nodes on the same spot, rings 1 and 2 at
        // 0.4 and 0.8 are too near, so the second node moves to the top of ring 3, at 1.2.
        const QPointF Versuch = Ort + 0.4 * MindestAbstand * Ring * QPointF(std::sin(Winkel), -std::cos(Winkel));
        if (Frei(Versuch, MindestAbstand)) {
          Ort = Versuch;
          Gefunden = true;
        }
      }
    }
    Stehen << Ort;
  }
}

// The last three marks take their name from the result if it brings one, otherwise a general word.
QString Markenname(Marke M, const TMarkennamen& Namen) {
  switch (M) {
    case Marke::Schrittnummer:
      return QStringLiteral("Schritt Nr.");
    case Marke::Gewicht:
      return QStringLiteral("Gewicht");
    case Marke::Start:
      return QStringLiteral("Start");
    case Marke::AktuellerKnoten:
      return QStringLiteral("aktueller Knoten");
    case Marke::Markiert:
      return QStringLiteral("markiert");
    case Marke::BetrachteteKante:
      return QStringLiteral("betrachtete Kante");
    case Marke::Kandidat:
      return QStringLiteral("Kandidat");
    case Marke::BesteRundreise:
      return QStringLiteral("beste Rundreise bisher");
    case Marke::LetzteRundreise:
      return QStringLiteral("zuletzt gefundene Rundreise");
    case Marke::Ungerade:
      return QStringLiteral("ungerade Zahl von Kantenenden");
    case Marke::Stueck:
      return QStringLiteral("Stück");
    case Marke::Richtung:
      return QStringLiteral("Richtung des Flusses");
    case Marke::Schnitt:
      return QStringLiteral("Kante im Schnitt");
    case Marke::Farbe:
      return Namen.Farbe.isEmpty() ? QStringLiteral("Klasse Nr.") : Namen.Farbe;
    case Marke::AusgezeichneteKante:
      return Namen.Kante.isEmpty() ? QStringLiteral("hervorgehobene Kante") : Namen.Kante;
    case Marke::AusgezeichneterKnoten:
      return Namen.Knoten.isEmpty() ? QStringLiteral("hervorgehobener Knoten") : Namen.Knoten;
  }
  return {};
}

// Steps 2 and 5 give "2, 5"; an empty list gives an empty text.
QString SchrittText(const QList<int>& Schritte) {
  QStringList Zahlen;
  for (const int s : Schritte) Zahlen << QString::number(s);
  return Zahlen.join(QStringLiteral(", "));
}

}  // namespace graphen
