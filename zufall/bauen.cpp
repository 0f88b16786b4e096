#include "zufall/bauen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <numeric>
#include <span>

namespace graphen {

namespace {

/// How many edges join each pair of nodes.
class TBelegung {
 public:
  explicit TBelegung(const TPaare& Paare) {
    for (const TPaar& P : Paare) ++(*this)(P);
  }
  int& operator()(const TPaar& P) { return Anzahl_[static_cast<std::size_t>(P.a)][static_cast<std::size_t>(P.b)]; }

 private:
  std::array<std::array<int, MaxKnoten>, MaxKnoten> Anzahl_{};
};

/// Two different nodes of 0..N-1, every pair equally likely.
[[nodiscard]] TPaar ZufallsPaar(TZufall& Zufall, int N) {
  const int a = static_cast<int>(Zufall.Unter(static_cast<std::uint64_t>(N)));
  int b = static_cast<int>(Zufall.Unter(static_cast<std::uint64_t>(N - 1)));
  if (b >= a) ++b;
  return {std::min(a, b), std::max(a, b)};
}

/// The pairs of 0..N-1 that no edge joins yet.
[[nodiscard]] TPaare FreiePaare(int N, TBelegung& Belegung) {
  TPaare Frei;
  for (int a = 0; a < N; ++a)
    for (int b = a + 1; b < N; ++b)
      if (Belegung({a, b}) == 0) Frei.push_back({a, b});
  return Frei;
}

/// Random further edges between the nodes 0..N-1 until there are M: with
/// parallel edges any pair, else pairs not yet joined (there are enough).
void Ergaenzen(TZufall& Zufall, TPaare& Paare, int N, int M, bool Parallel) {
  const auto Fehlen = static_cast<std::size_t>(M) - std::min(Paare.size(), static_cast<std::size_t>(M));
  if (Parallel) {
    for (std::size_t i = 0; i < Fehlen; ++i) Paare.push_back(ZufallsPaar(Zufall, N));
    return;
  }
  TBelegung Belegung(Paare);
  TPaare Frei = FreiePaare(N, Belegung);
  Zufall.Mischen(std::span(Frei));
  Paare.insert(Paare.end(), Frei.begin(), Frei.begin() + static_cast<std::ptrdiff_t>(std::min(Fehlen, Frei.size())));
}

/// A tree on 0..N-1 from a random Prüfer sequence: every labelled tree
/// equally likely.
[[nodiscard]] TPaare Baum(TZufall& Zufall, int N) {
  TPaare Paare;
  if (N < 2) return Paare;
  std::vector<int> Folge(static_cast<std::size_t>(N - 2));
  std::array<int, MaxKnoten> Grad{};
  std::fill_n(Grad.begin(), N, 1);
  for (int& x : Folge) {
    x = static_cast<int>(Zufall.Unter(static_cast<std::uint64_t>(N)));
    ++Grad[static_cast<std::size_t>(x)];
  }
  for (const int x : Folge) {
    const auto Blatt = static_cast<int>(std::find(Grad.begin(), Grad.begin() + N, 1) - Grad.begin());
    Paare.push_back({std::min(Blatt, x), std::max(Blatt, x)});
    --Grad[static_cast<std::size_t>(Blatt)];
    --Grad[static_cast<std::size_t>(x)];
  }
  const auto Erstes = static_cast<int>(std::find(Grad.begin(), Grad.begin() + N, 1) - Grad.begin());
  const auto Zweites = static_cast<int>(std::find(Grad.begin() + Erstes + 1, Grad.begin() + N, 1) - Grad.begin());
  Paare.push_back({Erstes, Zweites});
  return Paare;
}

/// The pieces of joined edges and the nodes with an odd number of edge ends.
struct TEnden {
  int Ungerade = 0;
  int Stuecke = 0;
};

[[nodiscard]] TEnden Enden(int N, const TPaare& Paare) {
  std::array<int, MaxKnoten> Grad{};
  std::array<int, MaxKnoten> Wurzel{};
  std::iota(Wurzel.begin(), Wurzel.end(), 0);
  const auto Finden = [&Wurzel](int x) {
    while (Wurzel[static_cast<std::size_t>(x)] != x) x = Wurzel[static_cast<std::size_t>(x)];
    return x;
  };
  for (const TPaar& P : Paare) {
    ++Grad[static_cast<std::size_t>(P.a)];
    ++Grad[static_cast<std::size_t>(P.b)];
    Wurzel[static_cast<std::size_t>(Finden(P.a))] = Finden(P.b);
  }
  TEnden E;
  for (int x = 0; x < N; ++x) {
    E.Ungerade += Grad[static_cast<std::size_t>(x)] % 2;
    if (Grad[static_cast<std::size_t>(x)] > 0 && Finden(x) == x) ++E.Stuecke;
  }
  return E;
}

/// How far the edges are from the Euler kind; 0 when they are of it.
[[nodiscard]] int Abstand(Graphart Art, int N, const TPaare& Paare) {
  const TEnden E = Enden(N, Paare);
  const int Zerfall = 2 * std::max(E.Stuecke - 1, 0);
  switch (Art) {
    case Graphart::Eulerkreis:
      return E.Ungerade + Zerfall;
    case Graphart::Eulerweg:
      return std::abs(E.Ungerade - 2) + Zerfall;
    default:  // KeinEuler
      return E.Stuecke >= 2 || E.Ungerade >= 4 ? 0 : 1;
  }
}

/// The Euler kinds: random edges, then one edge at a time moved to another
/// pair as long as that brings the graph no further from the kind (now and
/// then a little further, so that the search does not get stuck); after
/// SuchZuege moves it starts afresh, at most Suchversuche times.
[[nodiscard]] std::optional<TPaare> EulerSuchen(TZufall& Zufall, Graphart Art, int N, int M, bool Parallel) {
  for (int Versuch = 0; Versuch < Suchversuche; ++Versuch) {
    TPaare Paare;
    Ergaenzen(Zufall, Paare, N, M, Parallel);
    TBelegung Belegung(Paare);
    int Bisher = Abstand(Art, N, Paare);
    for (int Zug = 0; Zug < SuchZuege && Bisher > 0 && !Paare.empty(); ++Zug) {
      TPaar Neu;
      if (Parallel) {
        Neu = ZufallsPaar(Zufall, N);
      } else {
        const TPaare Frei = FreiePaare(N, Belegung);
        if (Frei.empty()) break;
        Neu = Frei[Zufall.Unter(Frei.size())];
      }
      TPaar& Kante = Paare[Zufall.Unter(Paare.size())];
      const TPaar Alt = Kante;
      Kante = Neu;
      const int Jetzt = Abstand(Art, N, Paare);
      if (Jetzt <= Bisher || (Jetzt <= Bisher + 2 && Zufall.EinmalIn(8))) {
        --Belegung(Alt);
        ++Belegung(Neu);
        Bisher = Jetzt;
      } else {
        Kante = Alt;
      }
    }
    if (Bisher == 0) return Paare;
  }
  return std::nullopt;
}

/// No round trip: random graphs, and when Suchversuche of them all have
/// one, a node hung on the others by a single edge.
[[nodiscard]] TPaare OhneHamiltonkreis(TZufall& Zufall, int N, int M, bool Parallel) {
  for (int Versuch = 0; Versuch < Suchversuche; ++Versuch) {
    TPaare Paare;
    Ergaenzen(Zufall, Paare, N, M, Parallel);
    if (!HatHamiltonkreis(N, Paare)) return Paare;
  }
  TPaare Paare;
  if (M > 0) Paare.push_back({static_cast<int>(Zufall.Unter(static_cast<std::uint64_t>(N - 1))), N - 1});
  Ergaenzen(Zufall, Paare, N - 1, M, Parallel);
  return Paare;
}

}  // namespace

bool HatHamiltonkreis(int N, const TPaare& Paare) {
  if (N < 3) return false;
  std::array<unsigned, MaxKnoten> Nachbarn{};
  for (const TPaar& P : Paare) {
    Nachbarn[static_cast<std::size_t>(P.a)] |= 1U << static_cast<unsigned>(P.b);
    Nachbarn[static_cast<std::size_t>(P.b)] |= 1U << static_cast<unsigned>(P.a);
  }
  // Enden[Menge]: the nodes at which a path from node 0 through exactly
  // the nodes of Menge can end.
  const unsigned Alle = (1U << static_cast<unsigned>(N)) - 1;
  std::vector<unsigned> Enden(Alle + 1, 0);
  Enden[1] = 1;
  for (unsigned Menge = 1; Menge <= Alle; Menge += 2)
    for (unsigned v = 0; v < static_cast<unsigned>(N); ++v)
      if ((Enden[Menge] >> v) & 1U)
        for (unsigned Weiter = Nachbarn[v] & ~Menge; Weiter != 0; Weiter &= Weiter - 1) {
          const auto u = static_cast<unsigned>(std::countr_zero(Weiter));
          Enden[Menge | (1U << u)] |= 1U << u;
        }
  return (Enden[Alle] & Nachbarn[0]) != 0;
}

std::optional<TPaare> Bauen(TZufall& Zufall, Graphart Art, int N, int M, bool Parallel) {
  TPaare Paare;
  switch (Art) {
    case Graphart::Beliebig:
      break;
    case Graphart::Zusammenhaengend:
    case Graphart::Baum:
      Paare = Baum(Zufall, N);
      break;
    case Graphart::Wald:
      Paare = Baum(Zufall, N);
      Zufall.Mischen(std::span(Paare));
      Paare.resize(static_cast<std::size_t>(M));
      break;
    case Graphart::Hamiltonkreis:
      for (int i = 0; i < N; ++i) Paare.push_back({std::min(i, (i + 1) % N), std::max(i, (i + 1) % N)});
      break;
    case Graphart::KeinHamiltonkreis:
      return OhneHamiltonkreis(Zufall, N, M, Parallel);
    case Graphart::Eulerkreis:
    case Graphart::Eulerweg:
    case Graphart::KeinEuler:
      return EulerSuchen(Zufall, Art, N, M, Parallel);
  }
  Ergaenzen(Zufall, Paare, N, M, Parallel);
  return Paare;
}

}  // namespace graphen
