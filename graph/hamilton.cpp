// "Hamilton": the exhaustive search from node 1 for a Hamiltonian cycle;
// it delivers the last round trip it meets.
#include "rundsuche.h"

namespace graphen {

namespace {

struct Kreissuche : Rundsuche {
  using Rundsuche::Rundsuche;

  /// Every round trip met replaces the one before.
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
};

}  // namespace

void TGraph::Hamiltonkreis(TKantenliste& Liste) const {
  Kreissuche S(*this);
  S.SucheKreis(1);
  S.Liefere(Liste);
}

Ergebnis HamiltonBefehl(const TGraph& G) {
  Kreissuche S(G);
  S.SucheKreis(1);
  return S.Auswerten("Es gibt keinen Hamiltonkreis");
}

}  // namespace graphen
