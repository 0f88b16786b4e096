// The counts that fit, kind by kind. Without parallel edges the Euler
// kinds depend on the degrees alone: a sequence of degrees belongs to a
// graph exactly when it passes the test of Erdős and Gallai, and to one
// whose edges hang together exactly when, besides, its sum is at least
// twice the number of nodes with edges less one. All sequences on ten
// nodes are few (92378), so the counts are found by going through them.
#include "zufall/passend.h"

#include <algorithm>
#include <array>
#include <span>

namespace graphen {

namespace {

struct TGradTafel {
  /// By node count: edge counts of graphs with edges, every degree even;
  /// with exactly two odd degrees, edges hanging together; with four odd
  /// degrees or more.
  std::array<TKantenzahlen, MaxKnoten + 1> Gerade;
  std::array<TKantenzahlen, MaxKnoten + 1> Weg;
  std::array<TKantenzahlen, MaxKnoten + 1> VieleUngerade;
};

/// Erdős and Gallai: a non-increasing sequence is the degree sequence of a
/// graph without loops and parallel edges.
[[nodiscard]] bool IstGraphisch(std::span<const int> Grade) {
  int Summe = 0;
  for (const int g : Grade) Summe += g;
  if (Summe % 2 != 0) return false;
  const int n = static_cast<int>(Grade.size());
  int Links = 0;
  for (int k = 1; k <= n; ++k) {
    Links += Grade[static_cast<std::size_t>(k - 1)];
    int Rechts = k * (k - 1);
    for (int i = k; i < n; ++i) Rechts += std::min(Grade[static_cast<std::size_t>(i)], k);
    if (Links > Rechts) return false;
  }
  return true;
}

void Einordnen(std::span<const int> Grade, TGradTafel& Tafel) {
  if (!IstGraphisch(Grade)) return;
  int Summe = 0, Ungerade = 0, MitKanten = 0;
  for (const int g : Grade) {
    Summe += g;
    Ungerade += g % 2;
    MitKanten += g > 0 ? 1 : 0;
  }
  const std::size_t n = Grade.size();
  const std::size_t Kanten = static_cast<std::size_t>(Summe / 2);
  if (Ungerade == 0 && Kanten >= 1) Tafel.Gerade[n].set(Kanten);
  if (Ungerade == 2 && Summe >= 2 * (MitKanten - 1)) Tafel.Weg[n].set(Kanten);
  if (Ungerade >= 4) Tafel.VieleUngerade[n].set(Kanten);
}

/// Every non-increasing sequence of n degrees below n, from place Stelle on.
void Durchlaufen(std::array<int, MaxKnoten>& Grade, std::size_t Stelle, std::size_t n, int Hoechstens,
                 TGradTafel& Tafel) {
  if (Stelle == n) {
    Einordnen(std::span<const int>(Grade.data(), n), Tafel);
    return;
  }
  for (int g = Hoechstens; g >= 0; --g) {
    Grade[Stelle] = g;
    Durchlaufen(Grade, Stelle + 1, n, g, Tafel);
  }
}

[[nodiscard]] const TGradTafel& Gradtafel() {
  static const TGradTafel Tafel = [] {
    TGradTafel T;
    std::array<int, MaxKnoten> Grade{};
    for (std::size_t n = 1; n <= MaxKnoten; ++n) Durchlaufen(Grade, 0, n, static_cast<int>(n) - 1, T);
    return T;
  }();
  return Tafel;
}

/// The counts Von..Bis, every Schritt-th.
[[nodiscard]] TKantenzahlen Bereich(int Von, int Bis, int Schritt = 1) {
  TKantenzahlen Z;
  for (int m = std::max(Von, 0); m <= std::min(Bis, MaxKanten); m += Schritt) Z.set(static_cast<std::size_t>(m));
  return Z;
}

[[nodiscard]] int Paare(int n) { return n * (n - 1) / 2; }

}  // namespace

TKantenzahlen PassendeAnzahlen(Graphart Art, int N, bool Parallel) {
  if (N < 1 || N > MaxKnoten) return {};
  const std::size_t n = static_cast<std::size_t>(N);
  // Without loops a single node has no edge; with parallel edges any
  // number fits between two nodes.
  const int Hoechstens = N < 2 ? 0 : Parallel ? MaxKanten : Paare(N);
  switch (Art) {
    case Graphart::Beliebig:
      return Bereich(0, Hoechstens);
    case Graphart::Zusammenhaengend:
      return Bereich(N - 1, Hoechstens);
    case Graphart::Baum:
      return Bereich(N - 1, N - 1);
    case Graphart::Wald:
      return Bereich(0, N - 1);
    case Graphart::Hamiltonkreis:
      return N >= 3 ? Bereich(N, Hoechstens) : TKantenzahlen{};
    case Graphart::KeinHamiltonkreis:
      // Every graph of N >= 3 nodes with more than C(N-1, 2) + 1 edges has
      // a Hamiltonian cycle (Ore); N-1 nodes all joined and one node hung
      // on them by one edge have that many and none.
      return N >= 3 ? Bereich(0, Parallel ? Hoechstens : Paare(N - 1) + 1) : TKantenzahlen{};
    case Graphart::Eulerkreis:
      // Two parallel edges are a circuit, and so is a triangle with pairs
      // of parallel edges added; between two nodes only an even number.
      if (Parallel) return N >= 3 ? Bereich(2, MaxKanten) : N == 2 ? Bereich(2, MaxKanten, 2) : TKantenzahlen{};
      return Gradtafel().Gerade[n];
    case Graphart::Eulerweg:
      if (Parallel) return N >= 3 ? Bereich(1, MaxKanten) : N == 2 ? Bereich(1, MaxKanten, 2) : TKantenzahlen{};
      return Gradtafel().Weg[n];
    case Graphart::KeinEuler:
      // On fewer than four nodes the edges hang together and at most two
      // nodes are odd. From four nodes on, with parallel edges, an edge
      // apart from a bundle of the others does it. Without them four odd
      // nodes give every count that edges in two pieces give (up to
      // C(N-2, 2) + 1: an edge apart from N-2 nodes all joined).
      if (N < 4) return {};
      if (Parallel) return Bereich(2, MaxKanten);
      return Gradtafel().VieleUngerade[n];
  }
  return {};
}

}  // namespace graphen
