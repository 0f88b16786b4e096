// What "Hamilton" and "TSP" share: the search state of one round-trip
// call, what a search finds, and the steps and states of their protocols.
// Paths are kept as node numbers; the design's list is written once, at
// the end. Vollsuche is the search in the order the algorithm is taught,
// every path to its end, which the step protocol follows; the plain
// commands take shortcuts that keep its result.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>

#include "graph/ansicht.h"
#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "graph/protokoll.h"
#include "graph/kantenmatrix.h"
#include "graph/pruefung.h"
#include "graph/richter.h"
#include "graph/schritte.h"

namespace graphen {

/// What a round-trip search finds: the round trip from node 1, as node
/// numbers without the way back.
struct TRundreise {
  /// Weg[0..Tiefe]: node 1 and the nodes the trip passes; Tiefe -1 when
  /// there is no round trip.
  std::array<int, MaxKnoten> Weg{};
  int Tiefe = -1;

  [[nodiscard]] bool Gefunden() const { return Tiefe >= 0; }
  /// The node that step s (0-based) of the trip leads to.
  [[nodiscard]] int Ziel(int s) const { return s < Tiefe ? Weg[static_cast<std::size_t>(s + 1)] : 1; }
};

/// The design's result list: the trip's steps with the way back to node 1;
/// empty without a round trip.
void RundreiseListe(const TGraph& G, const TRundreise& R, TKantenliste& Liste);

/// The result of either command: the steps, their total length (summed in
/// 64 bits) and the text with "-" after each step; or Keine when there is no round trip,
/// with the reasons why below the drawing.
[[nodiscard]] Ergebnis RundreiseErgebnis(const TGraph& G, const TRundreise& R, const char* Keine);

/// Up to this many nodes a round trip is also checked against the search
/// over every order of the nodes.
inline constexpr int VollSucheBis = 8;

/// What must hold of either search's result: a round trip from node 1
/// through every node once and back, or none and the reasons first below
/// the drawing; its text, its length the sum of its entries, and (up to
/// VollSucheBis nodes) the round trip that trying every order of the nodes
/// gives: the last (Hamilton) or the first of least length (Kuerzeste).
void PruefeRundreise(const TGraph& G, const Ergebnis& E, bool Kuerzeste, TPruefung& P);

struct Rundsuche {
  explicit Rundsuche(const TGraph& G_) : G(G_) {
    G.BildeAdjazenzmatrix(M);
    for (int a = 1; a <= MaxKnoten; ++a)
      for (int j = 1; j <= G.AnzahlKnoten; ++j)
        if (IstNutzbar(M[a][j])) Nachbarn[static_cast<std::size_t>(a)] |= 1U << static_cast<unsigned>(j);
    // With no nodes the search still starts at node 1, which then counts
    // as the only node: the closing test reads [1, 1].
    Ziel = G.AnzahlKnoten < 1 ? 1 : G.AnzahlKnoten;
  }

  void Markiere(int a) {
    Markiert |= 1U << static_cast<unsigned>(a);
    ++AnzahlMarkiert;
  }
  void Entmarkiere(int a) {
    Markiert &= ~(1U << static_cast<unsigned>(a));
    --AnzahlMarkiert;
  }
  [[nodiscard]] bool AlleMarkiert() const { return AnzahlMarkiert >= Ziel; }
  /// The unmarked nodes joined to a by a usable entry, one bit per node
  /// number. The recursive steps restore every mark they set, so the set
  /// taken at the start of a loop is the one each pass of it would see.
  [[nodiscard]] unsigned Frei(int a) const { return Nachbarn[static_cast<std::size_t>(a)] & ~Markiert; }

  void Merke() {
    Bester.Weg = Weg;
    Bester.Tiefe = Tiefe;
  }

  const TGraph& G;
  TAdjazenzmatrix M{};
  /// Bit j: entry [a, j] is usable, for j = 1..AnzahlKnoten.
  std::array<unsigned, MaxKnoten + 1> Nachbarn{};
  unsigned Markiert = 0;  // bit j: node j is on the current path
  int AnzahlMarkiert = 0;
  int Ziel = 1;
  /// Weg[0..Tiefe]: node 1 and the nodes the current path reaches.
  std::array<int, MaxKnoten> Weg{1};
  int Tiefe = 0;
  /// The best round trip so far, and its length where the search compares
  /// lengths; the length of the current path.
  TRundreise Bester;
  std::int64_t BesteLaenge = 0;
  std::int64_t Laenge = 0;
};

/// Why the path goes back.
enum class TRueckweg : std::uint8_t {
  Sackgasse,       // B had no unmarked usable neighbour
  Ausgeschoepft,   // every way on from B has been tried
  NachRundreise,   // B was the last node, and the path closed to a round trip
  OhneRueckkante,  // B was the last node, but no usable edge leads back to node 1
};

/// A step of the search, 16 bytes: K10 has millions of them.
struct TRundreiseSchritt {
  enum class Art : std::uint8_t {
    Anfang,     // the search starts at node 1 (A)
    Vor,        // the path grows from A to B along Kante
    Zurueck,    // the path goes back from B to A; Grund says why
    Gefunden,   // from A the path closes back to node 1: a round trip of length Laenge
    NeueBeste,  // that round trip is shorter than all before (TSP)
    Schranke,   // the path to A is no shorter than the best round trip (TSP)
  };
  Art Was = Art::Anfang;
  std::uint8_t A = 0;
  std::uint8_t B = 0;
  std::uint8_t Kante = 0;
  TRueckweg Grund = TRueckweg::Sackgasse;
  /// The length of the path after the step, or of the round trip found.
  std::int64_t Laenge = 0;

  friend bool operator==(const TRundreiseSchritt&, const TRundreiseSchritt&) = default;
};

/// The search's state after a step: no heap, so that thousands are kept.
struct TRundreiseZustand {
  /// The node the path ends at, 0 before the start.
  int Aktuell = 0;
  /// [i]: node i is on the current path.
  std::array<bool, MaxKnoten + 1> Markiert{};
  /// The current path from node 1, and its length.
  TKnotenfolge Pfad;
  std::int64_t Laenge = 0;
  /// The best round trip so far (Hamilton: the last one found), without
  /// the closing step, and its length; the number of round trips found.
  TKnotenfolge Bester;
  bool HatBesten = false;
  std::int64_t BesteLaenge = 0;
  std::int64_t Rundreisen = 0;

  friend bool operator==(const TRundreiseZustand&, const TRundreiseZustand&) = default;
};

/// The jumps of the searches: to each round trip found, and (TSP) to each
/// new best.
inline constexpr TSprungart RundreiseGefunden{"Rundreise", "Rundreise", "Zur vorigen gefundenen Rundreise",
                                              "Zur nächsten gefundenen Rundreise"};
inline constexpr TSprungart NeueBesteRundreise{"Beste", "Neue Beste", "Zur vorigen neuen besten Rundreise",
                                               "Zur nächsten neuen besten Rundreise"};

/// The search exactly as taught: from node 1, neighbours in ascending
/// order, every path to its end, each step reported. Kuerzeste: the first
/// round trip of least length is kept (TSP), else the last one met
/// (Hamilton).
template <bool Kuerzeste, class Melden>
struct Vollsuche : Rundsuche, TStandQuelle<TRundreiseZustand> {
  using Art = TRundreiseSchritt::Art;

  Vollsuche(const TGraph& G_, Melden M_) : Rundsuche(G_), Melde(M_) {
    if constexpr (Melden::An)
      for (int a = 1; a <= MaxKnoten; ++a)
        for (int j = 1; j <= MaxKnoten; ++j)
          Kanten[static_cast<std::size_t>(a)][static_cast<std::size_t>(j)] =
              static_cast<std::uint8_t>(LetzteKante(G, G.Knoten[a], G.Knoten[j]));
  }

  void Laufe() { (void)Suche(1); }

  /// Searches on from a; says why the path then goes back from a.
  TRueckweg Suche(int a) {
    Markiere(a);
    if constexpr (Melden::An) Angekommen(a);
    TRueckweg Grund = TRueckweg::Sackgasse;
    if (AlleMarkiert()) {
      Grund = TRueckweg::OhneRueckkante;
      if (IstNutzbar(M[a][1])) {
        Grund = TRueckweg::NachRundreise;
        const std::int64_t Rund = Laenge + M[a][1];
        ++Rundreisen;
        const bool Besser = !Bester.Gefunden() || Rund < BesteLaenge;
        if (!Kuerzeste) {
          BesteLaenge = Rund;
          Merke();
        }
        Melden_(Art::Gefunden, a, 1, Kante(a, 1), TRueckweg::Sackgasse, Rund);
        if (Kuerzeste && Besser) {
          BesteLaenge = Rund;
          Merke();
          Melden_(Art::NeueBeste, a, 1, 0, TRueckweg::Sackgasse, Rund);
        }
      }
    } else {
      for (int j = 1; j <= G.AnzahlKnoten; ++j) {
        if (!IstNutzbar(M[a][j]) || (Markiert & (1U << static_cast<unsigned>(j))) != 0) continue;
        Grund = TRueckweg::Ausgeschoepft;
        Weg[static_cast<std::size_t>(++Tiefe)] = j;
        const std::int64_t Vorher = Laenge;
        Laenge += M[a][j];
        const TRueckweg Zurueck = Suche(j);
        Laenge = Vorher;
        --Tiefe;
        Melden_(Art::Zurueck, a, j, Kante(a, j), Zurueck, Laenge);
      }
    }
    Entmarkiere(a);
    return Grund;
  }

  [[nodiscard]] TRundreiseZustand Stand() const override {
    TRundreiseZustand Z;
    Z.Aktuell = Weg[static_cast<std::size_t>(Tiefe)];
    for (int i = 1; i <= MaxKnoten; ++i) Z.Markiert[static_cast<std::size_t>(i)] = (Markiert >> i & 1U) != 0;
    for (int s = 0; s <= Tiefe; ++s) Z.Pfad.Hinzu(Weg[static_cast<std::size_t>(s)]);
    Z.Laenge = Laenge;
    Z.HatBesten = Bester.Gefunden();
    for (int s = 0; s <= Bester.Tiefe; ++s) Z.Bester.Hinzu(Bester.Weg[static_cast<std::size_t>(s)]);
    Z.BesteLaenge = Z.HatBesten ? BesteLaenge : 0;
    Z.Rundreisen = Rundreisen;
    return Z;
  }

  Melden Melde;
  std::int64_t Rundreisen = 0;

 private:
  /// The step that reached a, marked now: the start at node 1, or the move
  /// from the node before it, and for TSP the moment the path's length
  /// reaches the best round trip's.
  void Angekommen(int a) {
    if (Tiefe == 0) {
      Melden_(Art::Anfang, a, 0, 0, TRueckweg::Sackgasse, 0);
      return;
    }
    const int Von = Weg[static_cast<std::size_t>(Tiefe - 1)];
    Melden_(Art::Vor, Von, a, Kante(Von, a), TRueckweg::Sackgasse, Laenge);
    if (Kuerzeste && Bester.Gefunden() && Laenge - M[Von][a] < BesteLaenge && Laenge >= BesteLaenge)
      Melden_(Art::Schranke, a, 0, 0, TRueckweg::Sackgasse, Laenge);
  }

  /// The edge a step runs along, known beforehand for every pair of nodes.
  [[nodiscard]] int Kante(int a, int j) const {
    return Kanten[static_cast<std::size_t>(a)][static_cast<std::size_t>(j)];
  }
  std::array<std::array<std::uint8_t, MaxKnoten + 1>, MaxKnoten + 1> Kanten{};

  void Melden_(Art Was, int A, int B, int K, TRueckweg Grund, std::int64_t Wert) {
    Melde(TRundreiseSchritt{Was, static_cast<std::uint8_t>(A), static_cast<std::uint8_t>(B),
                            static_cast<std::uint8_t>(K), Grund, Wert},
          *this);
  }
};

/// The step protocol's side shared by the two searches (rundsuche.cpp).
/// Replays a step; Kuerzeste as in Vollsuche.
void RundreiseAnwenden(const TRundreiseSchritt& S, TRundreiseZustand& Z, bool Kuerzeste);
/// The sentence of a step both searches take (Anfang, Vor, Zurueck).
[[nodiscard]] std::string RundreiseSatz(const TGraph& G, const TRundreiseSchritt& S, const TRundreiseZustand& Nachher);
/// "A B C E F D A": the path with its way back to node 1.
[[nodiscard]] std::string RundreiseText(const TGraph& G, const TKnotenfolge& Pfad);
/// The view of either search: the marks, the path as steps, the round trip
/// kept as a band, and the rows "Markiert", "Weg" and the round trip.
[[nodiscard]] TAnsicht RundreiseAnsicht(const TGraph& G, const TRundreiseSchritt* Letzter, const TRundreiseZustand& Z,
                                        bool Kuerzeste);

/// The judge of either search (graph/richter.h): a move is the next node of
/// the round trip from node 1, one not yet on it through which the trip
/// can still be closed, as a search over the rest of the nodes decides;
/// the way back to node 1 is no move, the trip closes by itself. Under the
/// algorithm's order the trip is the one the command shows: Hamilton's
/// last one found, which at every step goes on to the node furthest down
/// the list that still closes a trip, and TSP's first shortest, which goes
/// on to the first node through which a shortest trip leads.
class TRundreiseRichter {
 public:
  struct Zustand {
    /// Node 1 and the nodes the trip has reached, and its length so far.
    TKnotenfolge Pfad;
    std::int64_t Laenge = 0;
    /// The edge of the last move, 0 for none.
    int Kante = 0;
  };
  [[nodiscard]] std::string KeinLauf() const { return KeinLauf_; }
  [[nodiscard]] TZugart Zugart() const { return TZugart::Knoten; }
  [[nodiscard]] std::string_view Zugform() const { return ZugformKnoten; }
  [[nodiscard]] int Schritte() const { return Ziel_ - 1; }
  [[nodiscard]] Zustand Anfang() const;
  [[nodiscard]] std::vector<std::string> Richtige(const Zustand& Z) const;
  [[nodiscard]] TUrteil Beurteile(const Zustand& Z, std::string_view Zug, Zustand* Nachher) const;
  [[nodiscard]] std::string Tipp(const Zustand& Z) const;
  [[nodiscard]] TAnsicht Ansicht(const Zustand& Z) const;
  /// For TSP at the end: the trip's length with its way back, and the shortest.
  [[nodiscard]] std::optional<TRundreiselaengen> Laengen(const Zustand& Z) const;

 protected:
  /// Gezeigt: the round trip the command shows; Keine: its text when there is none.
  TRundreiseRichter(const TGraph& G, TReihenfolge R, bool Kuerzeste, const TRundreise& Gezeigt, std::string Keine);

 private:
  /// The least length of a way from v through every node outside Besucht
  /// (a set of node bits that holds v) and back to node 1; -1 for none.
  [[nodiscard]] std::int64_t Rest(unsigned Besucht, int v) const;
  [[nodiscard]] static unsigned Besucht(const Zustand& Z);
  [[nodiscard]] bool Nutzbar(int a, int j) const { return IstNutzbar(M_.Gewicht[a][j]); }
  /// The trip's length through j from where Z stands, at the least; -1
  /// when it cannot be closed through j.
  [[nodiscard]] std::int64_t Ueber(const Zustand& Z, int j) const;
  /// Why the trip cannot be closed through j.
  [[nodiscard]] std::string Sackgasse(const Zustand& Z, int j) const;

  TGraph G_;
  TReihenfolge R_;
  bool Kuerzeste_;
  TKantenmatrix M_;
  /// The number of nodes the trip passes: with no nodes, node 1 alone.
  int Ziel_;
  TRundreise Gezeigt_;
  std::string KeinLauf_;
  /// Rest() for every set of nodes and every node in it.
  std::vector<std::int64_t> Reste_;
};

}  // namespace graphen
