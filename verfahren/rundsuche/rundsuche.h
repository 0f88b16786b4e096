// The search state of one round-trip call, shared by "Hamilton" and "TSP"
// and by nothing else. Paths are kept as node numbers; the caller's list is
// written once, at the end. Vollsuche is the search in the order the
// algorithm is taught, every path to its end, which the step protocol
// follows; the plain commands take shortcuts that keep its result.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "verfahren/rundsuche/keinerundreise.h"
#include "graph/schritte.h"
#include "graph/zeichensatz.h"

namespace graphen {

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
    Bester = Weg;
    BesteTiefe = Tiefe;
  }

  /// The node that step s (0-based) of the best round trip leads to.
  [[nodiscard]] int BestesZiel(int s) const { return s < BesteTiefe ? Bester[static_cast<std::size_t>(s + 1)] : 1; }

  /// The best path with its closing step, written into the caller's list.
  void Liefere(TKantenliste& Liste) const {
    Liste.Anzahl = 0;
    for (int s = 0; s <= BesteTiefe; ++s) {
      ++Liste.Anzahl;
      Liste.Kanten[Liste.Anzahl] = TKante{G.Knoten[Bester[static_cast<std::size_t>(s)]], G.Knoten[BestesZiel(s)], 0};
    }
  }

  /// The result for its command: the steps, their total length, and the
  /// text with "-" after each step; or Keine when there is no round trip,
  /// with the reasons why below the drawing.
  [[nodiscard]] Ergebnis Auswerten(const char* Keine) const {
    Ergebnis E = MatrixErgebnis(G);
    E.HatSchritte = true;
    TKantenliste Liste;
    Liefere(Liste);
    if (BesteTiefe < 0) {
      E.Text = Keine;
      E.Hinweise.insert(E.Hinweise.begin(), AlsUtf8(KeineRundreiseText(G, WarumKeineRundreise(G))));
      return E;
    }
    std::int64_t Summe = 0;
    for (int s = 0; s <= BesteTiefe; ++s) {
      const int a = Bester[static_cast<std::size_t>(s)];
      const int b = BestesZiel(s);
      E.Schritte.push_back(MatrixSchritt(G, a, b));
      Summe += M[a][b];
    }
    E.Laenge = Summe;
    E.Hinweise.insert(E.Hinweise.begin(), "Länge " + std::to_string(Summe));
    E.Text = SchrittListenText(Liste, "-");
    return E;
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
  std::array<int, MaxKnoten> Bester{};
  int BesteTiefe = -1;  // -1: no round trip yet
  std::int64_t Laenge = 0;
  std::int64_t BesteLaenge = 0;
};

/// The search exactly as taught: from node 1, neighbours in ascending
/// order, every path to its end, each step reported. Kuerzeste: the first
/// round trip of least length is kept (TSP), else the last one met
/// (Hamilton).
template <bool Kuerzeste, class Melden>
struct Vollsuche : Rundsuche, TEreignisQuelle {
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
    TRueckweg Grund = Sackgasse;
    if (AlleMarkiert()) {
      Grund = OhneRueckkante;
      if (IstNutzbar(M[a][1])) {
        Grund = NachRundreise;
        const std::int64_t Rund = Laenge + M[a][1];
        ++Rundreisen;
        const bool Besser = BesteTiefe < 0 || Rund < BesteLaenge;
        if (!Kuerzeste) {
          BesteLaenge = Rund;
          Merke();
        }
        Melden_(Ereignis::Gefunden, a, 1, Kante(a, 1), 0, Rund);
        if (Kuerzeste && Besser) {
          BesteLaenge = Rund;
          Merke();
          Melden_(Ereignis::NeueBeste, a, 1, 0, 0, Rund);
        }
      }
    } else {
      for (int j = 1; j <= G.AnzahlKnoten; ++j) {
        if (!IstNutzbar(M[a][j]) || (Markiert & (1U << static_cast<unsigned>(j))) != 0) continue;
        Grund = Ausgeschoepft;
        Weg[static_cast<std::size_t>(++Tiefe)] = j;
        const std::int64_t Vorher = Laenge;
        Laenge += M[a][j];
        const TRueckweg Zurueck = Suche(j);
        Laenge = Vorher;
        --Tiefe;
        Melden_(Ereignis::Zurueck, a, j, Kante(a, j), Zurueck, Laenge);
      }
    }
    Entmarkiere(a);
    return Grund;
  }

  [[nodiscard]] TZustand Stand() const override {
    TZustand Z;
    Z.Aktuell = Weg[static_cast<std::size_t>(Tiefe)];
    for (int i = 1; i <= MaxKnoten; ++i) Z.Markiert[static_cast<std::size_t>(i)] = (Markiert >> i & 1U) != 0;
    for (int s = 0; s <= Tiefe; ++s) Z.Pfad.Hinzu(Weg[static_cast<std::size_t>(s)]);
    Z.Laenge = Laenge;
    Z.HatBesten = BesteTiefe >= 0;
    for (int s = 0; s <= BesteTiefe; ++s) Z.Bester.Hinzu(Bester[static_cast<std::size_t>(s)]);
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
      Melden_(Ereignis::Anfang, a, 0, 0, 0, 0);
      return;
    }
    const int Von = Weg[static_cast<std::size_t>(Tiefe - 1)];
    Melden_(Ereignis::Vor, Von, a, Kante(Von, a), 0, Laenge);
    if (Kuerzeste && BesteTiefe >= 0 && Laenge - M[Von][a] < BesteLaenge && Laenge >= BesteLaenge)
      Melden_(Ereignis::Schranke, a, 0, 0, 0, Laenge);
  }

  /// The edge a step runs along, known beforehand for every pair of nodes.
  [[nodiscard]] int Kante(int a, int j) const {
    return Kanten[static_cast<std::size_t>(a)][static_cast<std::size_t>(j)];
  }
  std::array<std::array<std::uint8_t, MaxKnoten + 1>, MaxKnoten + 1> Kanten{};

  void Melden_(Ereignis Art, int A, int B, int K, std::uint8_t Merkmal, std::int64_t Wert) {
    Melde(*this, Art, A, B, K, Merkmal, Wert);
  }
};

/// The step protocol's side shared by the two searches (rundsuche.cpp).
/// Replays a step; Kuerzeste as in Vollsuche.
void RundreiseAnwenden(const TEreignis& E, TZustand& Z, bool Kuerzeste);
/// The sentence of a step both searches take (Anfang, Vor, Zurueck).
[[nodiscard]] std::string RundreiseSatz(const TGraph& G, const TEreignis& E, const TZustand& Nachher);
/// "A B C E F D A": the path with its way back to node 1.
[[nodiscard]] std::string RundreiseText(const TGraph& G, const TKnotenfolge& Pfad);

}  // namespace graphen
