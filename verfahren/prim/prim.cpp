// "Minimaler Spannbaum (Prim)": the method and its step protocol.
#include "verfahren/prim/prim.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "graph/kantenmatrix.h"
#include "graph/schritte.h"

namespace graphen {

namespace {

/// One run: the matrix, the tree of each node (0 outside every tree) and
/// the forest being filled.
using Art = TPrimSchritt::Art;

template <class Melden>
class Lauf final : public TStandQuelle<TSpannwaldZustand> {
 public:
  Lauf(const TGraph& G, Melden M) : G_(G), M_(Kantenmatrix(G)), n_(std::max(0, G.AnzahlKnoten)), Melde_(M) {}

  TSpannwald Laufe() {
    for (int Wurzel = NeueWurzel(); Wurzel != 0; Wurzel = NeueWurzel()) {
      ++W_.Baeume;
      W_.Baum[Wurzel] = W_.Baeume;
      if constexpr (Melden::An) Zuletzt_ = Wurzel;
      Melden_({Art::Wurzel, Nr(Wurzel), 0, 0, false, W_.Baeume});
      for (TBaumkante K = LeichtesteHinaus(); K.Von != 0; K = LeichtesteHinaus()) {
        bool Gleichstand = false;
        if constexpr (Melden::An) {
          const std::vector<TBaumkante> Kanten = Hinaus();
          Gleichstand = Kanten.size() > 1 && Kanten[1].Gewicht == K.Gewicht;
          Zuletzt_ = K.Nach;
        }
        Nimm(K);
        Melden_({Art::Aufgenommen, Nr(K.Von), Nr(K.Nach), Nr(K.Kante), Gleichstand, W_.Baeume, K.Gewicht});
      }
    }
    Melden_({Art::Ende, 0, 0, 0, false, W_.Baeume, W_.Gesamtgewicht});
    return W_;
  }

  /// The trees so far, their edges in the order taken, and the edges that
  /// leave the tree that grows, lightest first as Prim prefers them.
  [[nodiscard]] TSpannwaldZustand Stand() const override {
    TSpannwaldZustand Z;
    Z.Stuecke.assign(W_.Baum.Werte.begin(), W_.Baum.Werte.begin() + n_);
    for (int k = 1; k <= W_.Anzahl; ++k) Z.Kanten.push_back(AlsSchritt(G_, W_.Kanten[k]));
    for (const TBaumkante& K : Hinaus()) Z.Kandidaten.push_back(AlsSchritt(G_, K));
    Z.Aktuell = Zuletzt_;
    return Z;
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

  /// For the protocol: every entry from the current tree to a node outside,
  /// by weight, then j, then a: the first is the one taken next.
  [[nodiscard]] std::vector<TBaumkante> Hinaus() const {
    std::vector<TBaumkante> Kanten;
    if (W_.Baeume == 0) return Kanten;
    for (int j = 1; j <= n_; ++j)
      for (int a = 1; a <= n_; ++a)
        if (W_.Baum[j] == 0 && W_.Baum[a] == W_.Baeume && M_.BaumKandidat(a, j, G_))
          Kanten.push_back(TBaumkante{a, j, M_.Kante[a][j], M_.Gewicht[a][j]});
    std::stable_sort(Kanten.begin(), Kanten.end(),
                     [](const TBaumkante& x, const TBaumkante& y) { return x.Gewicht < y.Gewicht; });
    return Kanten;
  }

  void Nimm(const TBaumkante& K) {
    W_.Baum[K.Nach] = W_.Baeume;
    W_.Kanten[++W_.Anzahl] = K;
    W_.Gesamtgewicht += K.Gewicht;
  }

  void Melden_(const TPrimSchritt& S) { Melde_(S, *this); }
  [[nodiscard]] static std::uint8_t Nr(int i) { return static_cast<std::uint8_t>(i); }

  const TGraph& G_;
  TKantenmatrix M_;
  int n_;
  Melden Melde_;
  TSpannwald W_;
  /// For the protocol: the node that joined a tree last (or started it).
  int Zuletzt_ = 0;
};

constexpr std::array<std::string_view, 6> Code{
    "solange ein Knoten in keinem Baum liegt:",
    "  ein neuer Baum beginnt beim Knoten mit der kleinsten Nummer außerhalb jedes Baumes",
    "  solange eine nutzbare Kante [a, j] von einem Knoten a des Baumes zu einem Knoten j außerhalb führt:",
    "    nimm die leichteste (Gleichstand: das kleinere j, dann das kleinere a)",
    "    j kommt in den Baum, die Kante aj in den Wald",
    "der Wald besteht aus den genommenen Kanten",
};

}  // namespace

TSpannwald Prim(const TGraph& G) { return Lauf(G, OhneMelder{}).Laufe(); }

Ergebnis PrimErgebnis(const TGraph& G, const TSpannwald& W) {
  Ergebnis E = SpannwaldErgebnis(G, W);
  // Every tree after the first starts afresh at its lowest node.
  for (int t = 2; t <= W.Baeume; ++t) {
    int Wurzel = 1;
    while (W.Baum[Wurzel] != t) ++Wurzel;
    int Schritt = 1;
    while (Schritt <= W.Anzahl && W.Baum[W.Kanten[Schritt].Nach] < t) ++Schritt;
    E.Neuanfaenge.push_back({Wurzel, Schritt});
  }
  return E;
}

std::span<const std::string_view> TPrimSchritte::Pseudocode() { return Code; }

int TPrimSchritte::Zeile(const Schritt& S) {
  switch (S.Was) {
    case Art::Wurzel:
      return 1;
    case Art::Aufgenommen:
      return 4;
    case Art::Ende:
      break;
  }
  return 5;
}

std::string TPrimSchritte::Satz(const TGraph& G, const Schritt& S, const Zustand& /*Nachher*/) {
  const std::string A = Name(G, S.A);
  const std::string B = Name(G, S.B);
  switch (S.Was) {
    case Art::Wurzel:
      if (S.Baeume <= 1) return "Der erste Baum beginnt bei " + A + ", dem Knoten 1.";
      return "Keine nutzbare Kante führt aus dem Baum hinaus: " + A +
             " ist der Knoten mit der kleinsten Nummer außerhalb jedes Baumes, bei ihm beginnt der " +
             std::to_string(S.Baeume) + ". Baum.";
    case Art::Aufgenommen:
      return "Die leichteste Kante aus dem Baum hinaus ist " + KanteMitGewicht(G, S.A, S.B, S.Kante) + ": " + B +
             " kommt in den Baum." +
             (!S.Gleichstand ? ""
                             : " Andere Kanten hinaus wiegen ebenso viel; es entscheidet die kleinere Nummer des neuen "
                               "Knotens, dann die des Baumknotens.");
    case Art::Ende:
      break;
  }
  if (G.AnzahlKnoten <= 0) return "Der Graph hat keine Knoten: der Wald ist leer, Gesamtgewicht 0.";
  std::string Text = "Jeder Knoten liegt in einem Baum: fertig, Gesamtgewicht " + std::to_string(S.Gewicht);
  if (S.Baeume > 1) Text += ", ein Wald aus " + std::to_string(S.Baeume) + " Bäumen";
  return Text + ".";
}

TAnsicht TPrimSchritte::Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z) {
  // A node is marked once it lies in a tree; each tree after the first
  // begins afresh at its lowest node.
  std::array<bool, MaxKnoten + 1> ImBaum{};
  int Baeume = 0;
  for (std::size_t i = 0; i < Z.Stuecke.size() && i < MaxKnoten; ++i) {
    ImBaum[i + 1] = Z.Stuecke[i] != 0;
    Baeume = std::max(Baeume, Z.Stuecke[i]);
  }
  TAnsicht A = SpannwaldAnsicht(G, Z, Letzter != nullptr ? Letzter->Kante : 0, {MarkiertZeile(G, ImBaum)});
  A.Markiert = ImBaum;
  for (int t = 2; t <= Baeume; ++t)
    for (std::size_t i = 0; i < Z.Stuecke.size(); ++i)
      if (Z.Stuecke[i] == t) {
        A.Neuanfang[i + 1] = true;
        break;
      }
  return A;
}

void PruefePrim(const TGraph& G, const Ergebnis& E, TPruefung& P) { (void)PruefeSpannwald(G, E, true, P); }

void TPrimSchritte::Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E) {
  (void)Lauf(G, MitMelder<Schritt, Zustand>{E}).Laufe();
}

}  // namespace graphen
