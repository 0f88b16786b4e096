#include "eulerweg.h"

#include <array>
#include <cassert>

namespace graphen {

namespace {

[[nodiscard]] std::size_t Code(char c) { return static_cast<unsigned char>(c); }

[[nodiscard]] std::string UngeradeZeichen(const TGraph& G, const TEulerBefund& B) {
  std::string Zeichen;
  const auto Dazu = [&](char c) {
    if (B.Enden[Code(c)] % 2 != 0 && Zeichen.find(c) == std::string::npos) Zeichen += c;
  };
  for (int i = 1; i <= G.AnzahlKnoten; ++i) Dazu(G.Knoten[i]);
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    Dazu(G.Kanten[k].Von);
    Dazu(G.Kanten[k].Nach);
  }
  return Zeichen;
}

/// One run of Hierholzer's method on a graph that has a path. The walk is
/// kept as a stack: Ort[t] is the node reached after t moves, Ueber[t] the
/// edge of that move. A move forward pushes; backing up pops the last move,
/// which then becomes the path's step at the back of what is still open.
class Hierholzer {
 public:
  Hierholzer(const TGraph& G, char Start) : G_(G) { Ort_[0] = Start; }

  void Laufe(TEulerweg& W) {
    int Offen = G_.AnzahlKanten;  // steps of the path not yet written, from the back
    W.Liste.Anzahl = Offen;
    while (true) {
      const char Hier = Ort_[Tiefe_];
      if (const int k = HoechsteFreieKante(Hier); k != 0) {
        Vor(k, Hier);
      } else if (Tiefe_ > 0) {
        // The last move becomes step Offen of the path.
        W.Liste.Kanten[Offen] = TKante{Ort_[Tiefe_ - 1], Hier, 0};
        W.Kanten[Offen] = Ueber_[Tiefe_];
        --Offen;
        --Tiefe_;
      } else {
        break;
      }
    }
    assert(Offen == 0);
  }

 private:
  /// The unused edge with the highest number that meets the node, 0 if none.
  [[nodiscard]] int HoechsteFreieKante(char Knoten) const {
    for (int k = G_.AnzahlKanten; k >= 1; --k)
      if (!Benutzt_[static_cast<std::size_t>(k)] && (G_.Kanten[k].Von == Knoten || G_.Kanten[k].Nach == Knoten))
        return k;
    return 0;
  }

  void Vor(int k, char Hier) {
    const TKante& Kante = G_.Kanten[k];
    Benutzt_[static_cast<std::size_t>(k)] = true;
    ++Tiefe_;
    Ort_[Tiefe_] = Kante.Nach == Hier ? Kante.Von : Kante.Nach;
    Ueber_[Tiefe_] = k;
  }

  const TGraph& G_;
  std::array<bool, MaxKanten + 1> Benutzt_{};
  std::array<char, MaxKanten + 1> Ort_{};
  std::array<int, MaxKanten + 1> Ueber_{};
  int Tiefe_ = 0;
};

}  // namespace

TEulerweg Eulerweg(const TGraph& G) {
  TEulerweg W;
  W.Befund = EulerBefund(G);
  W.Ungerade = UngeradeZeichen(G, W.Befund);
  W.Existiert = W.Befund.Stuecke <= 1 && W.Ungerade.size() <= 2;
  W.Geschlossen = W.Existiert && W.Ungerade.empty();
  if (!W.Existiert || G.AnzahlKanten <= 0) return W;
  Hierholzer(G, W.Geschlossen ? EulerStartKnoten(G) : W.Ungerade[0]).Laufe(W);
  return W;
}

std::string EulerwegText(const TEulerweg& W) {
  if (!W.Existiert) return "Nein, es gibt keinen Eulerweg!";
  std::string Text;
  for (int s = 1; s <= W.Liste.Anzahl; ++s) {
    Text += W.Liste.Kanten[s].Von;
    Text += W.Liste.Kanten[s].Nach;
    Text += '-';
  }
  return Text;
}

}  // namespace graphen
