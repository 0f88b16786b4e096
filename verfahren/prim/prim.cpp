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
template <class Melden>
class Lauf final : public TEreignisQuelle {
 public:
  Lauf(const TGraph& G, Melden M) : G_(G), M_(Kantenmatrix(G)), n_(std::max(0, G.AnzahlKnoten)), Melde_(M) {}

  TSpannwald Laufe() {
    for (int Wurzel = NeueWurzel(); Wurzel != 0; Wurzel = NeueWurzel()) {
      ++W_.Baeume;
      W_.Baum[Wurzel] = W_.Baeume;
      if constexpr (Melden::An) Zuletzt_ = Wurzel;
      Melden_(Ereignis::Wurzel, Wurzel, 0, 0, W_.Baeume > 1 ? 1 : 0, W_.Baeume);
      for (TBaumkante K = LeichtesteHinaus(); K.Von != 0; K = LeichtesteHinaus()) {
        std::uint8_t Gleichstand = 0;
        if constexpr (Melden::An) {
          const std::vector<TBaumkante> Kanten = Hinaus();
          Gleichstand = Kanten.size() > 1 && Kanten[1].Gewicht == K.Gewicht ? 1 : 0;
          Zuletzt_ = K.Nach;
        }
        Nimm(K);
        Melden_(Ereignis::Aufgenommen, K.Von, K.Nach, K.Kante, Gleichstand, K.Gewicht);
      }
    }
    Melden_(Ereignis::Ende, 0, 0, 0, static_cast<std::uint8_t>(W_.Baeume), W_.Gesamtgewicht);
    return W_;
  }

  /// The trees so far, their edges in the order taken, and the edges that
  /// leave the tree that grows, lightest first as Prim prefers them.
  [[nodiscard]] TZustand Stand() const override {
    TZustand Z;
    Z.Stuecke.assign(W_.Baum.Werte.begin(), W_.Baum.Werte.begin() + n_);
    for (int i = 1; i <= n_; ++i) Z.Markiert[static_cast<std::size_t>(i)] = W_.Baum[i] != 0;
    for (int k = 1; k <= W_.Anzahl; ++k) Z.Schritte.push_back(AlsSchritt(G_, W_.Kanten[k]));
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


  void Melden_(Ereignis Art, int A, int B, int Kante, std::uint8_t Merkmal, std::int64_t Wert) {
    Melde_(*this, Art, A, B, Kante, Merkmal, Wert);
  }

  const TGraph& G_;
  TKantenmatrix M_;
  int n_;
  Melden Melde_;
  TSpannwald W_;
  /// For the protocol: the node that joined a tree last (or started it).
  int Zuletzt_ = 0;
};

constexpr std::array<std::string_view, 6> Pseudocode{
    "solange ein Knoten in keinem Baum liegt:",
    "  ein neuer Baum beginnt beim Knoten mit der kleinsten Nummer außerhalb jedes Baumes",
    "  solange eine nutzbare Kante [a, j] von einem Knoten a des Baumes zu einem Knoten j außerhalb führt:",
    "    nimm die leichteste (Gleichstand: das kleinere j, dann das kleinere a)",
    "    j kommt in den Baum, die Kante aj in den Wald",
    "der Wald besteht aus den genommenen Kanten",
};

int Zeile(const TEreignis& E) {
  switch (E.Art) {
    case Ereignis::Wurzel:
      return 1;
    case Ereignis::Aufgenommen:
      return 4;
    default:
      return 5;
  }
}

std::string Satz(const TGraph& G, const TEreignis& E, const TZustand& /*Nachher*/) {
  const std::string A = Name(G, E.A);
  const std::string B = Name(G, E.B);
  switch (E.Art) {
    case Ereignis::Wurzel:
      if (E.Merkmal == 0) return "Der erste Baum beginnt bei " + A + ", dem Knoten 1.";
      return "Keine nutzbare Kante führt aus dem Baum hinaus: " + A +
             " ist der Knoten mit der kleinsten Nummer außerhalb jedes Baumes, bei ihm beginnt der " +
             std::to_string(E.Wert) + ". Baum.";
    case Ereignis::Aufgenommen:
      return "Die leichteste Kante aus dem Baum hinaus ist " + KanteMitGewicht(G, E.A, E.B, E.Kante) + ": " + B +
             " kommt in den Baum." +
             (E.Merkmal == 0 ? ""
                             : " Andere Kanten hinaus wiegen ebenso viel; es entscheidet die kleinere Nummer des neuen "
                               "Knotens, dann die des Baumknotens.");
    default: {
      if (G.AnzahlKnoten <= 0) return "Der Graph hat keine Knoten: der Wald ist leer, Gesamtgewicht 0.";
      std::string Text = "Jeder Knoten liegt in einem Baum: fertig, Gesamtgewicht " + std::to_string(E.Wert);
      if (E.Merkmal > 1) Text += ", ein Wald aus " + std::to_string(E.Merkmal) + " Bäumen";
      return Text + ".";
    }
  }
}

}  // namespace

TSpannwald Prim(const TGraph& G) { return Lauf(G, OhneMelder{}).Laufe(); }

Ergebnis PrimBefehl(const TGraph& G) {
  const TSpannwald W = Prim(G);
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

const TVerfahren& PrimVerfahren() {
  static const TVerfahren V{Pseudocode, Zeile, Satz, ""};
  return V;
}

void PrimProtokoll(const TGraph& G, TMelder& Empfaenger) { (void)Lauf(G, MitEreignisMelder{Empfaenger}).Laufe(); }

}  // namespace graphen
