#include <array>
#include <bit>
#include <cstdint>

#include "graph.h"

namespace graphen {

namespace {

/// The search state of one round-trip call, shared by its recursive step
/// and by nothing else. Paths are kept as node numbers; the caller's list
/// is written once, at the end.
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

  /// The best path with its closing step, written into the caller's list.
  void Liefere(TKantenliste& Liste) const {
    Liste.Anzahl = 0;
    if (BesteTiefe < 0) return;
    for (int s = 0; s <= BesteTiefe; ++s) {
      const int Von = Bester[static_cast<std::size_t>(s)];
      const int Nach = s < BesteTiefe ? Bester[static_cast<std::size_t>(s + 1)] : 1;
      ++Liste.Anzahl;
      Liste.Kanten[Liste.Anzahl] = TKante{G.Knoten[Von], G.Knoten[Nach], 0};
    }
  }

  /// Hamiltonkreis: every round trip met replaces the one before.
  void SucheKreis(int a) {
    Markiere(a);
    if (AlleMarkiert()) {
      if (IstNutzbar(M[a][1])) Merke();
    } else {
      const bool Letzter = AnzahlMarkiert + 1 == Ziel;
      for (unsigned Rest = Frei(a); Rest != 0; Rest &= Rest - 1) {  // ascending node numbers
        const int j = std::countr_zero(Rest);
        Weg[static_cast<std::size_t>(++Tiefe)] = j;
        // The step into the last node, done here: that node would only
        // test its closing entry and return.
        if (!Letzter)
          SucheKreis(j);
        else if (IstNutzbar(M[j][1]))
          Merke();
        --Tiefe;
      }
    }
    Entmarkiere(a);
  }

  /// KuerzesteRundreise: the first round trip becomes the best; only a
  /// strictly shorter one replaces it. Lengths are summed in 64 bits.
  /// Every usable weight is at least 1, so a path that is already as long
  /// as the best round trip cannot lead to a shorter one and is not followed.
  void SucheRundreise(int a) {
    if (BesteTiefe >= 0 && Laenge >= BesteLaenge) return;
    Markiere(a);
    if (AlleMarkiert()) {
      if (IstNutzbar(M[a][1])) {
        const std::int64_t Rund = Laenge + M[a][1];
        if (BesteTiefe < 0 || Rund < BesteLaenge) {
          BesteLaenge = Rund;
          Merke();
        }
      }
    } else {
      for (unsigned Rest = Frei(a); Rest != 0; Rest &= Rest - 1) {
        const int j = std::countr_zero(Rest);
        Weg[static_cast<std::size_t>(++Tiefe)] = j;
        Laenge += M[a][j];
        SucheRundreise(j);
        Laenge -= M[a][j];
        --Tiefe;
      }
    }
    Entmarkiere(a);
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

}  // namespace

void TGraph::Hamiltonkreis(TKantenliste& Liste) const {
  Rundsuche S(*this);
  S.SucheKreis(1);
  S.Liefere(Liste);
}

void TGraph::KuerzesteRundreise(TKantenliste& Liste) const {
  Rundsuche S(*this);
  S.SucheRundreise(1);
  S.Liefere(Liste);
}

}  // namespace graphen
