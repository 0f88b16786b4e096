// The search state of one round-trip call, shared by "Hamilton" and "TSP"
// and by nothing else. Paths are kept as node numbers; the caller's list is
// written once, at the end.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "ergebnis.h"
#include "graph.h"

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
  /// text with "-" after each step or Keine when there is no round trip.
  [[nodiscard]] Ergebnis Auswerten(const char* Keine) const {
    Ergebnis E;
    E.AufMatrix = true;
    E.HatSchritte = true;
    TKantenliste Liste;
    Liefere(Liste);
    if (BesteTiefe < 0) {
      E.Text = Keine;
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

}  // namespace graphen
