/*
 * Decides whether an Euler circuit exists and builds one, treating edges as undirected and places
 * as characters, not node numbers. EulerBefund counts edge ends and joins characters into pieces;
 * ExistiertEulerkreis judges those counts. FindeEulerkreis does not call that test: it walks
 * greedily and rotates its list when stuck.
 */
#include <array>
#include <numeric>

#include "graph.h"

namespace graphen {

namespace {

[[nodiscard]] int Code(char c) { return static_cast<unsigned char>(c); }

/// Joins the characters that edges connect; Wurzel finds a piece's root.
class Stuecke {
 public:
  Stuecke() { std::iota(Eltern_.begin(), Eltern_.end(), 0); }
  int Wurzel(int c) {
    while (Eltern_[static_cast<std::size_t>(c)] != c) c = Eltern_[static_cast<std::size_t>(c)];
    return c;
  }
  // Linking root to root keeps the parent chains free of cycles, so Wurzel ends: A-B, then B-C
  // gives A to B to C.
  void Verbinde(int a, int b) { Eltern_[static_cast<std::size_t>(Wurzel(a))] = Wurzel(b); }

 private:
  std::array<int, 256> Eltern_{};
};

[[nodiscard]] bool Trifft(const TKante& Kante, char Knoten) { return Kante.Von == Knoten || Kante.Nach == Knoten; }

[[nodiscard]] bool HatKante(const TGraph& G, char Knoten) {
  for (int k = 1; k <= G.AnzahlKanten; ++k)
    if (Trifft(G.Kanten[k], Knoten)) return true;
  return false;
}

}  // namespace

char EulerStartKnoten(const TGraph& G) {
  for (int i = 1; i <= G.AnzahlKnoten; ++i)
    if (HatKante(G, G.Knoten[i])) return G.Knoten[i];
  // Reached when no listed node meets an edge; edge 1 must exist for this to mean anything.
  return G.Kanten[1].Von;
}

TEulerBefund EulerBefund(const TGraph& G) {
  TEulerBefund B;
  Stuecke S;
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    ++B.Enden[static_cast<std::size_t>(Code(G.Kanten[k].Von))];
    ++B.Enden[static_cast<std::size_t>(Code(G.Kanten[k].Nach))];
    S.Verbinde(Code(G.Kanten[k].Von), Code(G.Kanten[k].Nach));
  }
  // Numbering waits until all joins are done: AB, CD, BC form one piece, though the first two
  // edges alone would give two.
  std::array<int, 256> Nummer{};  // piece number of a root, 0 while unseen
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    int& N = Nummer[static_cast<std::size_t>(S.Wurzel(Code(G.Kanten[k].Von)))];
    if (N == 0) N = ++B.Stuecke;
  }
  for (int c = 0; c < 256; ++c)
    if (B.Enden[static_cast<std::size_t>(c)] > 0)
      B.Stueck[static_cast<std::size_t>(c)] = Nummer[static_cast<std::size_t>(S.Wurzel(c))];
  return B;
}

bool TGraph::ExistiertEulerkreis() const {
  const TEulerBefund B = EulerBefund(*this);
  for (const int n : B.Enden)
    if (n % 2 != 0) return false;
  // A graph without edges has zero pieces and passes.
  return B.Stuecke <= 1;
}

void TGraph::FindeEulerkreis(TKantenliste& Liste) const {
  Liste.Anzahl = 0;
  std::array<bool, MaxKanten + 1> Benutzt{};
  if (AnzahlKanten <= 0) return;

  char Aktuell = EulerStartKnoten(*this);
  int Unbenutzt = AnzahlKanten;
  int DrehungenOhneSchritt = 0;
  while (Unbenutzt > 0) {
    // The scan does not stop at a hit, so the highest-numbered unused edge wins.
    int Gewaehlt = 0;
    for (int k = 1; k <= AnzahlKanten; ++k)
      if (!Benutzt[static_cast<std::size_t>(k)] && Trifft(Kanten[k], Aktuell)) Gewaehlt = k;

    if (Gewaehlt != 0) {
      const TKante& Kante = Kanten[Gewaehlt];
      const char Ende = Kante.Nach == Aktuell ? Kante.Von : Kante.Nach;
      ++Liste.Anzahl;
      Liste.Kanten[Liste.Anzahl] = TKante{Aktuell, Ende, 0};
      Benutzt[static_cast<std::size_t>(Gewaehlt)] = true;
      --Unbenutzt;
      Aktuell = Ende;
      DrehungenOhneSchritt = 0;
      continue;
    }
    // Stuck. After Anzahl rotations in a row the list is back as it was,
    // so no node of the walk has an unused edge: the walk cannot grow.
    if (Liste.Anzahl == 0 || DrehungenOhneSchritt == Liste.Anzahl) return;
    // With even ends everywhere a walk sticks only at its start, so moving the first step to the
    // back keeps it connected. Edges 1 BB, 2 AB, 3 BA from A: AB, BA sticks, becomes BA, AB, then
    // edge 1 adds BB.
    const TKante Erster = Liste.Kanten[1];
    for (int i = 1; i < Liste.Anzahl; ++i) Liste.Kanten[i] = Liste.Kanten[i + 1];
    Liste.Kanten[Liste.Anzahl] = Erster;
    Aktuell = Erster.Nach;
    ++DrehungenOhneSchritt;
  }
}

}  // namespace graphen
