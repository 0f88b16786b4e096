// The judge of the three traversals: which node comes next, and why
// another does not.
#include <algorithm>

#include "verfahren/durchlauf/durchlauf.h"

namespace graphen {

namespace {

/// The front of a queue leaves it.
void Vorne(TKnotenfolge& F) {
  // Moves every later entry one place forward, then drops the doubled last one: 4,7,9 becomes
  // 7,9,9 and then 7,9.
  for (int i = 1; i < F.Anzahl; ++i) F.Knoten[static_cast<std::size_t>(i - 1)] = F.Knoten[static_cast<std::size_t>(i)];
  F.Weg();
}

}  // namespace

// The judge keeps its own copy of the graph and builds the edge matrix from it once; every later
// question is answered from these two.
TDurchlaufRichter::TDurchlaufRichter(const TGraph& G, TReihenfolge R, Art A, Satzbau Satz, Ansichtsbau Ansicht)
    : G_(G), R_(R), Art_(A), Satz_(Satz), Ansicht_(Ansicht), M_(Kantenmatrix(G)) {}

// Node 1 is already marked and in the container, which is why Schritte() counts one move fewer
// than there are nodes. Without nodes the state stays empty.
TDurchlaufRichter::Zustand TDurchlaufRichter::Anfang() const {
  Zustand Z;
  if (G_.AnzahlKnoten < 1) return Z;
  Z.Stand.Markiert[1] = true;
  Z.Stand.Aktuell = 1;
  Z.Behaelter.Hinzu(1);
  return Z;
}

bool TDurchlaufRichter::Frei(const Zustand& Z, int a, int j) const {
  return !Z.Stand.Markiert[static_cast<std::size_t>(j)] && M_.Nutzbar(a, j);
}

int TDurchlaufRichter::ErsterFreier(const Zustand& Z, int a) const {
  for (int j = 1; j <= G_.AnzahlKnoten; ++j)
    if (Frei(Z, a, j)) return j;
  return 0;
}

int TDurchlaufRichter::ErsterUnmarkierter(const Zustand& Z) const {
  for (int j = 1; j <= G_.AnzahlKnoten; ++j)
    if (!Z.Stand.Markiert[static_cast<std::size_t>(j)]) return j;
  return 0;
}

// Stack and calls work at the end of the sequence, the queue at its front. Marks are never taken
// back, so a node removed here cannot gain a free neighbour later. Z is changed, so callers that
// only ask pass a copy.
int TDurchlaufRichter::Abarbeiten(Zustand& Z) const {
  while (Z.Behaelter.Anzahl > 0) {
    const int a = Art_ == Art::Schlange ? Z.Behaelter[0] : Z.Behaelter.Letzter();
    if (ErsterFreier(Z, a) != 0) return a;
    if (Art_ == Art::Schlange)
      Vorne(Z.Behaelter);
    else
      Z.Behaelter.Weg();
  }
  return 0;
}

// The new node goes to the end for all three kinds; only Abarbeiten tells them apart. Z must have
// been through Abarbeiten first, so that a is the node that works now.
void TDurchlaufRichter::Nimm(Zustand& Z, int a, int j) const {
  Z.Stand.Markiert[static_cast<std::size_t>(j)] = true;
  Z.Stand.Aktuell = j;
  Z.Behaelter.Hinzu(j);
  Z.Neu = a == 0;
  Z.Kante = a == 0 ? 0 : M_.Kante[a][j];
  if (a == 0)
    Z.Stand.Neustarts.Hinzu(j);
  else
    Z.Stand.Schritte.push_back(MatrixSchritt(G_, a, j));
}

std::vector<std::string> TDurchlaufRichter::Richtige(const Zustand& Z) const {
  // Works on a copy, since the exhausted nodes may leave the container only when a move is really
  // made.
  Zustand W = Z;
  const int a = Abarbeiten(W);
  std::vector<std::string> Zuege;
  for (int j = 1; j <= G_.AnzahlKnoten; ++j) {
    const bool Geht = a != 0 ? Frei(W, a, j) : !W.Stand.Markiert[static_cast<std::size_t>(j)];
    if (!Geht) continue;
    Zuege.push_back(Zugzeichen(G_, j));
    // Nodes are tried in ascending order, so the first hit is the algorithm's own choice. If B and
    // D are both free, the strict order yields only B, the free order both.
    if (R_ == TReihenfolge::WieDasVerfahren) break;
  }
  return Zuege;
}

TUrteil TDurchlaufRichter::Beurteile(const Zustand& Z, std::string_view Zug, Zustand* Nachher) const {
  const TKnotenzug K = KnotenLesen(G_, Zug, false, Zugform());
  if (!K.Grund.empty()) return {false, K.Grund};
  const int j = K.Von;
  const std::string J = Name(G_, j);
  // From here on j is unmarked, so a failed Frei below can only mean that no usable entry joins a
  // and j.
  if (Z.Stand.Markiert[static_cast<std::size_t>(j)]) return {false, J + " ist schon markiert."};
  Zustand W = Z;
  const int a = Abarbeiten(W);
  const bool Verfahren = R_ == TReihenfolge::WieDasVerfahren;
  // Nothing in the container has a free neighbour, so any unmarked node may start a new piece;
  // only the strict order insists on the first.
  if (a == 0) {
    if (const int Erster = ErsterUnmarkierter(W); Verfahren && j != Erster)
      return {false, J + " wäre auch ein Anfang in einem neuen Stück, das Verfahren nimmt aber den ersten "
                         "unmarkierten Knoten der Knotenliste: " +
                         Name(G_, Erster) + "."};
  } else if (Frei(W, a, j)) {
    if (const int Erster = ErsterFreier(W, a); Verfahren && j != Erster)
      return {false, J + " wäre auch ein unmarkierter Nachbar, das Verfahren nimmt aber den ersten in der "
                         "Knotenliste: " +
                         Name(G_, Erster) + "."};
  } else {
    // Looks for another node in the container that is joined to j. If one exists, j is reachable
    // but too early: with B before C in the queue, B still having a free neighbour and E joined
    // only to C, the move E is told that B comes first. Otherwise j is simply no neighbour of a.
    for (int i = 0; i < W.Behaelter.Anzahl; ++i) {
      if (W.Behaelter[i] == a || !M_.Nutzbar(W.Behaelter[i], j)) continue;
      const std::string A = Name(G_, a);
      const std::string Wo = Art_ == Art::Schlange ? "vorne in der Schlange steht " + A
                             : Art_ == Art::Stapel ? "oben auf dem Stapel liegt " + A
                                                   : "Besuche(" + A + ") läuft";
      return {false, J + " ist noch nicht an der Reihe: " + Wo + ", und " + A + " hat noch unmarkierte Nachbarn."};
    }
    return {false, KeinNachbar(G_, M_, a, j)};
  }
  TUrteil U{true, Satz_(G_, j, a, a == 0 ? 0 : M_.Kante[a][j])};
  // A null Nachher asks for the verdict alone. Otherwise the worked-off copy becomes the next
  // state, and Nimm enters the move there.
  if (Nachher != nullptr) {
    *Nachher = std::move(W);
    Nimm(*Nachher, a, j);
  }
  return U;
}

// Finds the working node exactly as Beurteile does, so hint and verdict agree, but names only that
// node and the rule for choosing, not the node to be taken.
std::string TDurchlaufRichter::Tipp(const Zustand& Z) const {
  Zustand W = Z;
  const int a = Abarbeiten(W);
  const bool Verfahren = R_ == TReihenfolge::WieDasVerfahren;
  if (a == 0)
    return std::string("Von den markierten Knoten aus ist kein unmarkierter Knoten mehr zu erreichen: ein neues "
                       "Stück beginnt ") +
           (Verfahren ? "beim ersten unmarkierten Knoten der Knotenliste." : "bei einem beliebigen unmarkierten Knoten.");
  const std::string A = Name(G_, a);
  const std::string Wer = Art_ == Art::Schlange ? "Der erste Knoten der Schlange, der noch unmarkierte Nachbarn hat, ist "
                          : Art_ == Art::Stapel ? "Der oberste Knoten des Stapels, der noch unmarkierte Nachbarn hat, ist "
                                                : "Der innerste Aufruf, dessen Knoten noch unmarkierte Nachbarn hat, ist Besuche(";
  return Wer + A + (Art_ == Art::Rekursion ? ")" : "") + ": entdeckt wird " +
         (Verfahren ? "sein erster unmarkierter Nachbar in der Knotenliste." : "einer seiner unmarkierten Nachbarn.");
}

// The judge stores a stack bottom first while the view wants the top first, so the order is
// reversed: 1,3,5 is shown as 5,3,1. A queue is copied as it stands.
TBehaelterZustand BehaelterStand(const TDurchlaufRichter::Zustand& Z, bool ObenZuerst) {
  TBehaelterZustand B;
  static_cast<TDurchlaufStand&>(B) = Z.Stand;
  for (int i = 0; i < Z.Behaelter.Anzahl; ++i)
    B.Behaelter.Hinzu(Z.Behaelter[ObenZuerst ? Z.Behaelter.Anzahl - 1 - i : i]);
  return B;
}

TBehaelterSchritt BehaelterZug(const TDurchlaufRichter::Zustand& Z) {
  // Nimm appends a step only for a discovery. After a new start the last step belongs to an
  // earlier move, so Neu has to be tested before its origin is used.
  const int Von = Z.Neu || Z.Stand.Schritte.empty() ? 0 : Z.Stand.Schritte.back().VonKnoten;
  return BehaelterNimmt(Z.Stand.Aktuell, Von, Z.Kante);
}

TBehaelterSchritt BehaelterNimmt(int Knoten, int Von, int Kante) {
  const auto Nr = [](int i) { return static_cast<std::uint8_t>(i); };
  // Nodes are numbered from 1, which leaves 0 free to mean that no node led here.
  if (Von == 0) return {TBehaelterSchritt::Art::Start, Nr(Knoten), 0, 0, true};
  return {TBehaelterSchritt::Art::Entdeckt, Nr(Knoten), Nr(Von), Nr(Kante)};
}

}  // namespace graphen
