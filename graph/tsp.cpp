// "TSP": the exhaustive search from node 1 for the shortest round trip; it
// delivers the first round trip of least length.
#include "rundsuche.h"

namespace graphen {

namespace {

struct Kuerzeste : Rundsuche {
  using Rundsuche::Rundsuche;

  /// The first round trip becomes the best; only a strictly shorter one
  /// replaces it. Lengths are summed in 64 bits. Every usable weight is at
  /// least 1, so a path that is already as long as the best round trip
  /// cannot lead to a shorter one and is not followed.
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
};

}  // namespace

void TGraph::KuerzesteRundreise(TKantenliste& Liste) const {
  Kuerzeste S(*this);
  S.SucheRundreise(1);
  S.Liefere(Liste);
}

Ergebnis TspBefehl(const TGraph& G) {
  Kuerzeste S(G);
  S.SucheRundreise(1);
  return S.Auswerten("Es gibt keine Rundreise");
}

}  // namespace graphen
