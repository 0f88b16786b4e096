// The judge of the round-trip searches: which node comes next, and why
// another does not, decided by a search over the nodes not yet on the trip.
#include <algorithm>

#include "graph/textform.h"
#include "verfahren/rundsuche/rundsuche.h"

namespace graphen {

namespace {

// Node numbers start at 1, so bit 0 stays unused in every set.
[[nodiscard]] unsigned Bit(int Knoten) { return 1U << static_cast<unsigned>(Knoten); }

}  // namespace

// Fills Reste_ with the least closing length for each set of visited nodes and each last node, so
// that judging a move later is a table lookup. The table has 2^(Ziel_+1) sets times Ziel_+1 nodes,
// 16 * 4 = 64 entries for three nodes, so its size doubles and more with each further node. It is
// initialised from Ziel_, which must stay declared before it.
TRundreiseRichter::TRundreiseRichter(const TGraph& G, TReihenfolge R, bool Kuerzeste, const TRundreise& Gezeigt,
                                     std::string Keine)
    : G_(G),
      R_(R),
      Kuerzeste_(Kuerzeste),
      M_(Kantenmatrix(G)),
      Ziel_(std::max(G.AnzahlKnoten, 1)),
      Gezeigt_(Gezeigt),
      KeinLauf_(Gezeigt.Gefunden() ? std::string() : std::move(Keine)),
      Reste_((std::size_t{1} << static_cast<unsigned>(Ziel_ + 1)) * static_cast<std::size_t>(Ziel_ + 1), -1) {
  // From the sets of every node down: a way from v through the nodes
  // outside the set goes on to one of them, u, whose set is larger.
  const unsigned Alle = ((1U << static_cast<unsigned>(Ziel_ + 1)) - 1U) & ~1U;
  const auto Platz = [this](unsigned Menge, int v) {
    return static_cast<std::size_t>(Menge) * static_cast<std::size_t>(Ziel_ + 1) + static_cast<std::size_t>(v);
  };
  // Adding a node to a set makes its number larger, so counting down guarantees that every larger
  // set is finished before a smaller one reads it.
  for (unsigned Menge = Alle; Menge >= Bit(1); --Menge) {
    // A trip contains node 1 from its start, so sets without it are skipped and keep -1.
    if ((Menge & Bit(1)) == 0U) continue;
    for (int v = 1; v <= Ziel_; ++v) {
      if ((Menge & Bit(v)) == 0U) continue;
      std::int64_t& Wert = Reste_[Platz(Menge, v)];
      // With all nodes visited only the way back to node 1 is left; for a single node that is its
      // loop [1, 1].
      if (Menge == Alle) {
        if (Nutzbar(v, 1)) Wert = M_.Gewicht[v][1];
        continue;
      }
      for (int u = 2; u <= Ziel_; ++u) {
        if ((Menge & Bit(u)) != 0U || !Nutzbar(v, u)) continue;
        const std::int64_t Weiter = Reste_[Platz(Menge | Bit(u), u)];
        // With weights 4 for 1-2, 5 for 2-3 and 6 for 3-1, the full set gives 6 from node 3, the
        // set {1, 2} gives 5 + 6 = 11 from node 2, and {1} gives 4 + 11 = 15 from node 1. A
        // negative Wert means no way was found yet, so the first one is taken whatever its length.
        if (Weiter >= 0 && (Wert < 0 || M_.Gewicht[v][u] + Weiter < Wert)) Wert = M_.Gewicht[v][u] + Weiter;
      }
    }
  }
}

std::int64_t TRundreiseRichter::Rest(unsigned Menge, int v) const {
  return Reste_[static_cast<std::size_t>(Menge) * static_cast<std::size_t>(Ziel_ + 1) + static_cast<std::size_t>(v)];
}

unsigned TRundreiseRichter::Besucht(const Zustand& Z) {
  unsigned Menge = 0;
  for (int i = 0; i < Z.Pfad.Anzahl; ++i) Menge |= Bit(Z.Pfad[i]);
  return Menge;
}

TRundreiseRichter::Zustand TRundreiseRichter::Anfang() const {
  Zustand Z;
  Z.Pfad.Hinzu(1);
  return Z;
}

// Returns -1 alike for a visited node, an unusable entry and a dead end; Beurteile tests the first
// two itself beforehand in order to tell them apart. Otherwise the result is the length so far,
// the edge to j and the least rest from there.
std::int64_t TRundreiseRichter::Ueber(const Zustand& Z, int j) const {
  const int a = Z.Pfad.Letzter();
  if ((Besucht(Z) & Bit(j)) != 0U || !Nutzbar(a, j)) return -1;
  const std::int64_t Weiter = Rest(Besucht(Z) | Bit(j), j);
  return Weiter < 0 ? -1 : Z.Laenge + M_.Gewicht[a][j] + Weiter;
}

std::vector<std::string> TRundreiseRichter::Richtige(const Zustand& Z) const {
  // Weg counts from 0, so with Anzahl nodes on the path the next one stands at Weg[Anzahl]. This
  // relies on Z following the shown trip and on a node still being to come.
  if (R_ == TReihenfolge::WieDasVerfahren) return {Zugzeichen(G_, Gezeigt_.Weg[static_cast<std::size_t>(Z.Pfad.Anzahl)])};
  std::vector<std::string> Zuege;
  // Node 1 is on the path from the start, so candidates begin at 2.
  for (int j = 2; j <= Ziel_; ++j)
    if (Ueber(Z, j) >= 0) Zuege.push_back(Zugzeichen(G_, j));
  return Zuege;
}

std::string TRundreiseRichter::Sackgasse(const Zustand& Z, int j) const {
  // From a state that can still be closed, a node that leads nowhere else
  // makes a dead end only while other nodes remain: they are named.
  const std::string J = Name(G_, j);
  const unsigned Danach = Besucht(Z) | Bit(j);
  std::vector<std::string> Uebrige;
  for (int u = 2; u <= Ziel_; ++u)
    if ((Danach & Bit(u)) == 0U) Uebrige.push_back(Name(G_, u));
  return "Über " + J + " lässt sich die Rundreise nicht mehr schließen: kein Weg führt von " + J + " durch " +
         (Uebrige.size() == 1 ? "den übrigen Knoten " : "die übrigen Knoten ") + Aufzaehlung(Uebrige) +
         " zurück zu " + Name(G_, 1) + ".";
}

// The tests run from the simplest reason to the deepest, and each relies on those before it:
// Sackgasse may speak of a dead end only because j is known to be new and joined to a.
TUrteil TRundreiseRichter::Beurteile(const Zustand& Z, std::string_view Zug, Zustand* Nachher) const {
  const TKnotenzug K = KnotenLesen(G_, Zug, false, Zugform());
  if (!K.Grund.empty()) return {false, K.Grund};
  const int j = K.Von;
  const int a = Z.Pfad.Letzter();
  const std::string J = Name(G_, j);
  if (j == 1)
    return {false, J + " ist der Anfang der Rundreise: zu " + J + " führt sie erst am Ende zurück, von selbst."};
  if ((Besucht(Z) & Bit(j)) != 0U) return {false, J + " ist schon auf der Rundreise."};
  if (!Nutzbar(a, j)) return {false, KeinNachbar(G_, M_, a, j)};
  const std::int64_t Laenge = Ueber(Z, j);
  if (Laenge < 0) return {false, Sackgasse(Z, j)};
  const int Naechster = Gezeigt_.Weg[static_cast<std::size_t>(Z.Pfad.Anzahl)];
  if (R_ == TReihenfolge::WieDasVerfahren && j != Naechster) {
    const std::string N = Name(G_, Naechster);
    // The least length of a whole trip, read from the start state. This local is a length, while
    // the member Kuerzeste_ tells whether the shortest trip is wanted.
    const std::int64_t Kuerzeste = Rest(Bit(1), 1);
    if (!Kuerzeste_)
      return {false, "Auch über " + J +
                         " lässt sich die Rundreise schließen; das Verfahren zeigt die Rundreise, die es zuletzt "
                         "findet: " +
                         N + "."};
    // Laenge is already the best that can be reached through j. If the shortest trip is 15 and j
    // gives 17, no later choice can make up for it; if j also gives 15, it is a tie and the next
    // sentence applies.
    if (Laenge > Kuerzeste)
      return {false, "Über " + J + " wird die Rundreise mindestens " + std::to_string(Laenge) +
                         " lang, die kürzeste ist " + std::to_string(Kuerzeste) + "."};
    return {false, "Auch über " + J + " führt eine kürzeste Rundreise (Länge " + std::to_string(Kuerzeste) +
                       "); das Verfahren zeigt die erste kürzeste Rundreise: " + N + "."};
  }
  Zustand Neu = Z;
  Neu.Pfad.Hinzu(j);
  Neu.Laenge += M_.Gewicht[a][j];
  Neu.Kante = M_.Kante[a][j];
  // For a step Vor, RundreiseSatz takes only the path from the state and the length from the step,
  // so the other fields can keep their defaults.
  TRundreiseZustand Stand;
  Stand.Pfad = Neu.Pfad;
  const TRundreiseSchritt S{TRundreiseSchritt::Art::Vor, static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(j),
                            static_cast<std::uint8_t>(Neu.Kante), TRueckweg::Sackgasse, Neu.Laenge};
  TUrteil U{true, RundreiseSatz(G_, S, Stand)};
  // The new state is handed out only for an accepted move; after a refusal *Nachher is left as it
  // was. A null pointer asks for the verdict alone.
  if (Nachher != nullptr) *Nachher = std::move(Neu);
  return U;
}

std::string TRundreiseRichter::Tipp(const Zustand& Z) const {
  const std::string A = Name(G_, Z.Pfad.Letzter());
  if (R_ == TReihenfolge::Jede)
    return "Gehe von " + A + " zu einem Nachbarn, der noch nicht auf der Rundreise liegt und über den sie sich noch "
           "schließen lässt.";
  if (!Kuerzeste_)
    return "Das Verfahren zeigt die Rundreise, die es zuletzt findet: gehe von " + A +
           " zu dem Nachbarn, der in der Knotenliste am weitesten hinten steht und über den sich die Rundreise noch "
           "schließen lässt.";
  return "Das Verfahren zeigt die erste kürzeste Rundreise: gehe von " + A +
         " zu dem Nachbarn, der in der Knotenliste am weitesten vorn steht und über den eine kürzeste Rundreise führt.";
}

TAnsicht TRundreiseRichter::Ansicht(const Zustand& Z) const {
  TRundreiseZustand Stand;
  Stand.Aktuell = Z.Pfad.Letzter();
  for (int i = 0; i < Z.Pfad.Anzahl; ++i) Stand.Markiert[static_cast<std::size_t>(Z.Pfad[i])] = true;
  Stand.Pfad = Z.Pfad;
  Stand.Laenge = Z.Laenge;
  // The path alone does not prove a trip: with a single node it is full from the start, even when
  // that node has no usable loop. KeinLauf_ rules that case out.
  if (Z.Pfad.Anzahl == Ziel_ && KeinLauf_.empty()) {
    // The trip is closed: it is the one the learner found.
    Stand.HatBesten = true;
    Stand.Bester = Z.Pfad;
    // Z.Laenge ends at the last node, so the edge back to node 1 is added here.
    Stand.BesteLaenge = Z.Laenge + M_.Gewicht[Z.Pfad.Letzter()][1];
    Stand.Rundreisen = 1;
  }
  // The nodes can stay 0 because RundreiseAnsicht reads only Kante from the step.
  const TRundreiseSchritt S{TRundreiseSchritt::Art::Vor, 0, 0, static_cast<std::uint8_t>(Z.Kante)};
  return RundreiseAnsicht(G_, &S, Stand, Kuerzeste_);
}

std::optional<TRundreiselaengen> TRundreiseRichter::Laengen(const Zustand& Z) const {
  // Hamilton compares no lengths, and without a trip there is no shortest one to compare with.
  if (!Kuerzeste_ || !KeinLauf_.empty()) return std::nullopt;
  return TRundreiselaengen{Z.Laenge + M_.Gewicht[Z.Pfad.Letzter()][1], Rest(Bit(1), 1)};
}

}  // namespace graphen
