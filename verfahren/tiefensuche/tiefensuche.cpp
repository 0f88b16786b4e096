// "Tiefensuche": depth-first by recursion.
#include "verfahren/tiefensuche/tiefensuche.h"

#include <array>

namespace graphen {

namespace {

// One recursion serves both the plain run and the protocol. Where Melden::An is false, the reports
// and the upkeep of Aufrufe drop out at compile time.
template <class Melden>
struct Rekursion final : Durchlauf<Melden>, TStandQuelle<TTiefensucheZustand> {
  using D = Durchlauf<Melden>;
  using D::D;
  using Art = TTiefensucheSchritt::Art;

  // Expects a to be taken in already, by Beginne or Entdecke. In a triangle 1, 2, 3, the call for
  // 1 discovers 2, and the call for 2 discovers 3; back in 1, the loop goes on at j = 3 and finds
  // it no longer free. Rufer serves only the report of the return.
  void Besuche(int a, int Rufer) {
    if constexpr (Melden::An) Aufrufe.Hinzu(a);
    Melden_({Art::Aufruf, Nr(a)}, a);
    for (int j = 1; j <= D::G.AnzahlKnoten; ++j) {
      if (D::Frei(a, j)) {
        D::Entdecke(a, j);
        if constexpr (Melden::An) Melden_({Art::Entdeckt, Nr(a), Nr(j), D::KanteNr(a, j)}, j);
        Besuche(j, a);
      }
    }
    // Removed before the report, so that the state after a return already shows the caller as the
    // innermost call.
    if constexpr (Melden::An) Aufrufe.Weg();
    Melden_({Art::Rueckkehr, Nr(a), Nr(Rufer)}, Rufer);
  }

  void Laufe() {
    for (int i = 1; i <= D::G.AnzahlKnoten; ++i) {
      // A node reached from an earlier start is skipped here, so each start opens a node that no
      // earlier walk discovered.
      if (!D::Markiert[static_cast<std::size_t>(i)]) {
        const bool Neu = D::Beginne(i);
        Melden_({Art::Start, Nr(i), 0, 0, Neu}, i);
        Besuche(i, 0);
      }
    }
  }

  [[nodiscard]] TTiefensucheZustand Stand() const override {
    TTiefensucheZustand Z;
    D::Fuellen(Z);
    Z.Aufrufe = Aufrufe;
    return Z;
  }

  void Melden_(const TTiefensucheSchritt& S, int Aktuell) {
    if constexpr (Melden::An) {
      // Set before Melde, which receives this object as the source of the state.
      D::Aktuell = Aktuell;
      D::Melde(S, *this);
    }
  }
  [[nodiscard]] static std::uint8_t Nr(int i) { return static_cast<std::uint8_t>(i); }

  /// For the protocol: the recursion's nodes.
  TKnotenfolge Aufrufe;
};

// Zeile returns indexes into this array, counted from 0; adding or moving a line means adjusting
// them there.
constexpr std::array<std::string_view, 7> Code{
    "für jeden Knoten i = 1 … n:",
    "  wenn i nicht markiert ist: markiere i, Besuche(i)",
    "Besuche(a):",
    "  für jeden Knoten j = 1 … n:",
    "    wenn j nicht markiert ist und [a, j] nutzbar:",
    "      Schritt a→j, markiere j, Besuche(j)",
    "  zurück zum Aufrufer",
};

}  // namespace

TDurchlauf Tiefensuche(const TGraph& G) {
  Rekursion<OhneMelder> D(G, {});
  D.Laufe();
  return D.Gefunden;
}

// The qualified name is needed: inside the class, plain Tiefensuche would find this method instead
// of the free function.
void TGraph::Tiefensuche(TKantenliste& Liste) const { DurchlaufListe(*this, graphen::Tiefensuche(*this), Liste); }

std::span<const std::string_view> TTiefensucheSchritte::Pseudocode() { return Code; }

int TTiefensucheSchritte::Zeile(const Schritt& S) {
  switch (S.Was) {
    case Schritt::Art::Start:
      return 1;
    case Schritt::Art::Aufruf:
      return 2;
    case Schritt::Art::Entdeckt:
      return 5;
    default:
      return 6;
  }
}

std::string TTiefensucheSchritte::Satz(const TGraph& G, const Schritt& S, const Zustand& /*Nachher*/) {
  const std::string A = Name(G, S.A);
  const std::string B = Name(G, S.B);
  switch (S.Was) {
    case Schritt::Art::Start:
      return StartSatz(G, S.A, S.NeuesStueck, ", die Tiefensuche beginnt bei " + A);
    case Schritt::Art::Aufruf:
      return "Besuche(" + A + "): die Nachbarn von " + A + " werden der Reihe nach angesehen.";
    case Schritt::Art::Entdeckt:
      return B + " wird über die Kante " + KanteMitGewicht(G, S.A, S.B, S.Kante) + " entdeckt und markiert.";
    default:
      // Only Rueckkehr arrives here. B is 0 when Laufe made the call, so control goes back to its
      // loop and not to another node.
      if (S.B == 0)
        return A + " hat keinen unmarkierten Nachbarn mehr: Besuche(" + A + ") endet, die äußere Schleife geht weiter.";
      return A + " hat keinen unmarkierten Nachbarn mehr: Besuche(" + A + ") endet, zurück zu " + B + ".";
  }
}

TAnsicht TTiefensucheSchritte::Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z) {
  // Before the first step there is no Letzter, and 0 stands for no edge. Starts, calls and returns
  // also carry 0, so only a discovery names an edge.
  return DurchlaufAnsicht(G, Z, Letzter != nullptr ? Letzter->Kante : 0, {AufrufZeile(G, Z.Aufrufe)});
}

namespace {

std::string RichterSatz(const TGraph& G, int Knoten, int Von, int Kante) {
  const auto Nr = [](int i) { return static_cast<std::uint8_t>(i); };
  using Art = TTiefensucheSchritt::Art;
  // Von = 0 stands for a start, here worded as one in a new piece. An empty state will do, since
  // Satz does not read it.
  return TTiefensucheSchritte::Satz(G,
                                    Von == 0 ? TTiefensucheSchritt{Art::Start, Nr(Knoten), 0, 0, true}
                                             : TTiefensucheSchritt{Art::Entdeckt, Nr(Von), Nr(Knoten), Nr(Kante)},
                                    {});
}

TAnsicht RichterAnsicht(const TGraph& G, const TDurchlaufRichter::Zustand& Z) {
  TTiefensucheZustand T;
  // Assigns just the base part; the call stack comes from the judge's Behaelter in the next line.
  static_cast<TDurchlaufStand&>(T) = Z.Stand;
  T.Aufrufe = Z.Behaelter;
  // Ansicht reads nothing but Kante from this step, so its nodes can stay 0.
  const TTiefensucheSchritt Letzter{TTiefensucheSchritt::Art::Entdeckt, 0, 0, static_cast<std::uint8_t>(Z.Kante)};
  return TTiefensucheSchritte::Ansicht(G, &Letzter, T);
}

}  // namespace

TTiefensucheRichter::TTiefensucheRichter(const TGraph& G, TReihenfolge R)
    : TDurchlaufRichter(G, R, Art::Rekursion, &RichterSatz, &RichterAnsicht) {}

void TTiefensucheSchritte::Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E) {
  Rekursion<MitMelder<Schritt, Zustand>>(G, {E}).Laufe();
}

}  // namespace graphen
