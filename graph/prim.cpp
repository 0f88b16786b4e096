#include "prim.h"

#include <algorithm>

#include "kantenmatrix.h"

namespace graphen {

namespace {

/// One run: the matrix, the tree of each node (0 outside every tree) and
/// the forest being filled.
class Lauf {
 public:
  explicit Lauf(const TGraph& G) : G_(G), M_(Kantenmatrix(G)), n_(std::max(0, G.AnzahlKnoten)) {}

  TSpannwald Laufe() {
    for (int Wurzel = NeueWurzel(); Wurzel != 0; Wurzel = NeueWurzel()) {
      ++W_.Baeume;
      W_.Baum[Wurzel] = W_.Baeume;
      for (TBaumkante K = LeichtesteHinaus(); K.Von != 0; K = LeichtesteHinaus()) Nimm(K);
    }
    return W_;
  }

 private:
  /// The lowest-numbered node outside every tree, 0 if none.
  [[nodiscard]] int NeueWurzel() const {
    for (int i = 1; i <= n_; ++i)
      if (W_.Baum[i] == 0) return i;
    return 0;
  }

  /// The least entry from the current tree to a node outside: j ascending,
  /// within it a ascending, so that the first least entry met wins the
  /// ties. Von 0 when none leaves the tree.
  [[nodiscard]] TBaumkante LeichtesteHinaus() const {
    TBaumkante Beste;
    for (int j = 1; j <= n_; ++j) {
      if (W_.Baum[j] != 0) continue;
      for (int a = 1; a <= n_; ++a) {
        if (W_.Baum[a] != W_.Baeume || !M_.BaumKandidat(a, j, G_)) continue;
        if (Beste.Von == 0 || M_.Gewicht[a][j] < Beste.Gewicht)
          Beste = TBaumkante{a, j, M_.Kante[a][j], M_.Gewicht[a][j]};
      }
    }
    return Beste;
  }

  void Nimm(const TBaumkante& K) {
    W_.Baum[K.Nach] = W_.Baeume;
    W_.Kanten[++W_.Anzahl] = K;
    W_.Gesamtgewicht += K.Gewicht;
  }

  const TGraph& G_;
  TKantenmatrix M_;
  int n_;
  TSpannwald W_;
};

}  // namespace

TSpannwald Prim(const TGraph& G) { return Lauf(G).Laufe(); }

}  // namespace graphen
