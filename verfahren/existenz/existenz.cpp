// "Prüfe Existenz": whether the graph has an Euler circuit, decided by
// counting edge ends and joining the edges into pieces.
#include <algorithm>
#include <array>
#include <numeric>
#include <utility>
#include <vector>

#include "verfahren/existenz/existenz.h"

namespace graphen {

namespace {

// Goes through unsigned char because plain char may be signed: the byte 0xE4 would otherwise
// become -28 and index before the arrays; this way it is 228.
[[nodiscard]] int Code(char c) { return static_cast<unsigned char>(c); }

/// Joins the characters that edges connect; Wurzel finds a piece's root.
class Stuecke {
 public:
  // Each character starts as its own parent; being its own parent is what marks a root, and it is
  // where the loop in Wurzel stops.
  Stuecke() { std::iota(Eltern_.begin(), Eltern_.end(), 0); }
  int Wurzel(int c) {
    while (Eltern_[static_cast<std::size_t>(c)] != c) c = Eltern_[static_cast<std::size_t>(c)];
    return c;
  }
  // Links root to root, so the whole piece of a moves under that of b; changing the parent of a
  // itself could tear it from its piece. If both already share a root, nothing changes.
  void Verbinde(int a, int b) { Eltern_[static_cast<std::size_t>(Wurzel(a))] = Wurzel(b); }

 private:
  std::array<int, 256> Eltern_{};
};

}  // namespace

TEulerBefund EulerBefund(const TGraph& G) {
  TEulerBefund B;
  Stuecke S;
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    ++B.Enden[static_cast<std::size_t>(Code(G.Kanten[k].Von))];
    ++B.Enden[static_cast<std::size_t>(Code(G.Kanten[k].Nach))];
    S.Verbinde(Code(G.Kanten[k].Von), Code(G.Kanten[k].Nach));
  }
  // Pieces are numbered only after all joins, when the roots are final. With edges AB, CD, BC the
  // roots are B and D after two edges, but the third hangs B under D and leaves one piece.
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

// Without edges all counts are even and Stuecke is 0, so the answer is yes.
bool Existiert(const TEulerBefund& B) {
  for (const int n : B.Enden)
    if (n % 2 != 0) return false;
  return B.Stuecke <= 1;
}

bool TGraph::ExistiertEulerkreis() const { return Existiert(EulerBefund(*this)); }

Ergebnis ExistenzErgebnis(const TGraph& G, const TEulerBefund& B) {
  Ergebnis E;
  E.Befund = B;
  E.Hinweise = BefundHinweise(G, B);
  E.Text = Existiert(B) ? "Ja, es gibt einen Eulerkreis!" : "Nein, es gibt keinen Eulerkreis!";
  return E;
}

TEulerBefund BefundNachgezaehlt(const TGraph& G) {
  TEulerBefund B;
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    ++B.Enden[static_cast<std::size_t>(Code(G.Kanten[k].Von))];
    ++B.Enden[static_cast<std::size_t>(Code(G.Kanten[k].Nach))];
  }
  for (int Erste = 1; Erste <= G.AnzahlKanten; ++Erste) {
    const int Start = Code(G.Kanten[Erste].Von);
    // Looking at Von alone is enough: the walk below finishes a whole piece before the next edge
    // is tried, so both ends of an edge are reached together.
    if (B.Stueck[static_cast<std::size_t>(Start)] != 0) continue;
    const int Nummer = ++B.Stuecke;
    B.Stueck[static_cast<std::size_t>(Start)] = Nummer;
    std::vector<int> Offen{Start};
    while (!Offen.empty()) {
      const int c = Offen.back();
      Offen.pop_back();
      for (int k = 1; k <= G.AnzahlKanten; ++k) {
        const int a = Code(G.Kanten[k].Von), b = Code(G.Kanten[k].Nach);
        // An edge leads both ways. A character gets its number when it is pushed, so it enters
        // Offen at most once and the walk ends.
        for (const auto& [Hier, Dort] : {std::pair{a, b}, std::pair{b, a}}) {
          if (Hier == c && B.Stueck[static_cast<std::size_t>(Dort)] == 0) {
            B.Stueck[static_cast<std::size_t>(Dort)] = Nummer;
            Offen.push_back(Dort);
          }
        }
      }
    }
  }
  return B;
}

void PruefeExistenz(const TGraph& G, const Ergebnis& E, TPruefung& P) {
  if (!GRAPHEN_PRUEFE(P, E.Befund.has_value())) return;
  const TEulerBefund Erwartet = BefundNachgezaehlt(G);
  GRAPHEN_PRUEFE(P, E.Befund->Enden == Erwartet.Enden && E.Befund->Stueck == Erwartet.Stueck &&
                        E.Befund->Stuecke == Erwartet.Stuecke);
  // Worked out from the recount without calling Existiert, so that a mistake there shows up as a
  // difference.
  const bool Ja = Erwartet.Stuecke <= 1 &&
                  std::all_of(Erwartet.Enden.begin(), Erwartet.Enden.end(), [](int n) { return n % 2 == 0; });
  GRAPHEN_PRUEFE(P, G.ExistiertEulerkreis() == Ja);
  GRAPHEN_PRUEFE(P, E.Text == (Ja ? "Ja, es gibt einen Eulerkreis!" : "Nein, es gibt keinen Eulerkreis!"));
}

}  // namespace graphen
