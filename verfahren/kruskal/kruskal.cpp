// "Minimaler Spannbaum (Kruskal)": the method and its step protocol.
#include "verfahren/kruskal/kruskal.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>
#include <vector>

#include "graph/kantenmatrix.h"
#include "graph/schritte.h"

namespace graphen {

namespace {

/// The candidate entries [i, j], i < j, in the order Kruskal takes them.
/// (inline: the run with a recorder calls it too, and the plain run keeps
/// it inlined.)
[[nodiscard]] inline std::vector<TBaumkante> SortierteEintraege(const TGraph& G, const TKantenmatrix& M, int n) {
  std::vector<TBaumkante> Eintraege;
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (M.BaumKandidat(i, j, G)) Eintraege.push_back(TBaumkante{i, j, M.Kante[i][j], M.Gewicht[i][j]});
  // Made in ascending (i, j): a stable sort by weight keeps that order on ties.
  std::stable_sort(Eintraege.begin(), Eintraege.end(),
                   [](const TBaumkante& x, const TBaumkante& y) { return x.Gewicht < y.Gewicht; });
  return Eintraege;
}

/// The pieces of the accepted edges, by node number.
class Stuecke {
 public:
  Stuecke() { std::iota(Eltern_.Werte.begin(), Eltern_.Werte.end(), 1); }
  [[nodiscard]] int Wurzel(int v) const {
    while (Eltern_[v] != v) v = Eltern_[v];
    return v;
  }
  void Verbinde(int a, int b) { Eltern_[Wurzel(a)] = Wurzel(b); }

  /// Each node's piece, the pieces numbered by their lowest node, ascending.
  [[nodiscard]] Feld<int, MaxKnoten> Nummern(int n, int& Anzahl) const {
    Feld<int, MaxKnoten> NachWurzel{};
    Feld<int, MaxKnoten> Nummer{};
    Anzahl = 0;
    for (int i = 1; i <= n; ++i) {
      int& N = NachWurzel[Wurzel(i)];
      if (N == 0) N = ++Anzahl;
      Nummer[i] = N;
    }
    return Nummer;
  }

 private:
  Feld<int, MaxKnoten> Eltern_{};
};

template <class Melden>
class Lauf final : public TEreignisQuelle {
 public:
  /// The forest is written into W.
  Lauf(const TGraph& G, TSpannwald& W, Melden M) : G_(G), n_(std::max(0, G.AnzahlKnoten)), Melde_(M), W_(W) {}

  void Laufe() {
    const TKantenmatrix M = Kantenmatrix(G_);
    Eintraege_ = SortierteEintraege(G_, M, n_);
    Melden_(Ereignis::Sortiert, 0, 0, 0, 0, static_cast<std::int64_t>(Eintraege_.size()));
    for (std::size_t e = 0; e < Eintraege_.size(); ++e) {
      const TBaumkante& E = Eintraege_[e];
      if constexpr (Melden::An) Naechster_ = e + 1;
      if (S_.Wurzel(E.Von) == S_.Wurzel(E.Nach)) {  // would close a cycle
        Melden_(Ereignis::Verworfen, E.Von, E.Nach, E.Kante, 0, E.Gewicht);
        continue;
      }
      S_.Verbinde(E.Von, E.Nach);
      W_.Kanten[++W_.Anzahl] = E;
      W_.Gesamtgewicht += E.Gewicht;
      Melden_(Ereignis::Angenommen, E.Von, E.Nach, E.Kante, 0, E.Gewicht);
    }
    // Trees numbered by their lowest node: the first node met of each piece.
    W_.Baum = S_.Nummern(n_, W_.Baeume);
    Melden_(Ereignis::Ende, 0, 0, 0, static_cast<std::uint8_t>(W_.Baeume), W_.Gesamtgewicht);
  }

  /// The pieces, the accepted edges, and the entries still to come.
  [[nodiscard]] TZustand Stand() const override {
    TZustand Z;
    int Anzahl = 0;
    const Feld<int, MaxKnoten> Nummer = S_.Nummern(n_, Anzahl);
    Z.Stuecke.assign(Nummer.Werte.begin(), Nummer.Werte.begin() + n_);
    for (int k = 1; k <= W_.Anzahl; ++k) Z.Schritte.push_back(AlsSchritt(G_, W_.Kanten[k]));
    for (std::size_t e = Naechster_; e < Eintraege_.size(); ++e) Z.Kandidaten.push_back(AlsSchritt(G_, Eintraege_[e]));
    return Z;
  }

 private:

  void Melden_(Ereignis Art, int A, int B, int Kante, std::uint8_t Merkmal, std::int64_t Wert) {
    Melde_(*this, Art, A, B, Kante, Merkmal, Wert);
  }

  const TGraph& G_;
  int n_;
  Melden Melde_;
  std::vector<TBaumkante> Eintraege_;
  /// For the protocol: the first entry not yet decided.
  std::size_t Naechster_ = 0;
  Stuecke S_;
  TSpannwald& W_;
};

/// The nodes of the piece that node v lies in, "{A, B, C}".
[[nodiscard]] std::string Stueck(const TGraph& G, const TZustand& Z, int v) {
  std::string Text = "{";
  const std::size_t Eigenes = static_cast<std::size_t>(v) - 1;
  for (std::size_t i = 0; i < Z.Stuecke.size(); ++i)
    if (Eigenes < Z.Stuecke.size() && Z.Stuecke[i] == Z.Stuecke[Eigenes]) {
      if (Text.size() > 1) Text += ", ";
      Text += Name(G, static_cast<int>(i) + 1);
    }
  return Text + "}";
}

constexpr std::array<std::string_view, 7> Pseudocode{
    "E := die nutzbaren Einträge [i, j], i < j, nach Gewicht sortiert (Gleichstand: das kleinere i, dann das kleinere "
    "j)",
    "jeder Knoten ist ein Stück für sich",
    "für jeden Eintrag [i, j] aus E der Reihe nach:",
    "  wenn i und j in verschiedenen Stücken liegen:",
    "    nimm die Kante ij in den Wald, ihre beiden Stücke werden eines",
    "  sonst: verwirf sie, sie würde einen Kreis schließen",
    "der Wald besteht aus den genommenen Kanten",
};

int Zeile(const TEreignis& E) {
  switch (E.Art) {
    case Ereignis::Sortiert:
      return 0;
    case Ereignis::Angenommen:
      return 4;
    case Ereignis::Verworfen:
      return 5;
    default:
      return 6;
  }
}

std::string Satz(const TGraph& G, const TEreignis& E, const TZustand& Z) {
  switch (E.Art) {
    case Ereignis::Sortiert: {
      if (E.Wert == 0)
        return "Es gibt keine nutzbaren Einträge [i, j] mit i < j: jeder Knoten bleibt ein Stück für sich.";
      std::string Liste;
      for (const TSchritt& K : Z.Kandidaten)
        Liste += (Liste.empty() ? "" : ", ") + Zeichen(K.Von) + Zeichen(K.Nach) + " " +
                 std::to_string(G.Kanten[K.Kante].Gewicht);
      return "Die " + std::to_string(E.Wert) + " nutzbaren Einträge [i, j] mit i < j, nach Gewicht sortiert: " + Liste +
             ". Jeder Knoten ist ein Stück für sich.";
    }
    case Ereignis::Angenommen:
      return KanteMitGewicht(G, E.A, E.B, E.Kante) + ": " + Name(G, E.A) + " und " + Name(G, E.B) +
             " liegen in verschiedenen Stücken, die Kante wird genommen; das Stück ist jetzt " + Stueck(G, Z, E.A) +
             ".";
    case Ereignis::Verworfen:
      return KanteMitGewicht(G, E.A, E.B, E.Kante) + " würde einen Kreis schließen: " + Name(G, E.A) + " und " +
             Name(G, E.B) + " liegen schon im selben Stück " + Stueck(G, Z, E.A) + ", die Kante wird verworfen.";
    default: {
      if (G.AnzahlKnoten <= 0) return "Der Graph hat keine Knoten: der Wald ist leer, Gesamtgewicht 0.";
      std::string Text = "Alle Einträge sind angesehen: fertig, Gesamtgewicht " + std::to_string(E.Wert);
      if (E.Merkmal > 1) Text += ", ein Wald aus " + std::to_string(E.Merkmal) + " Bäumen";
      return Text + ".";
    }
  }
}

}  // namespace

TSpannwald Kruskal(const TGraph& G) {
  TSpannwald W;
  Lauf(G, W, OhneMelder{}).Laufe();
  return W;
}

Ergebnis KruskalBefehl(const TGraph& G) {
  Ergebnis E = SpannwaldErgebnis(G, Kruskal(G));
  E.HatStart = false;  // the lightest edges first, wherever they lie
  return E;
}

const TVerfahren& KruskalVerfahren() {
  static const TVerfahren V{Pseudocode, Zeile, Satz, ""};
  return V;
}

void KruskalProtokoll(const TGraph& G, TMelder& Empfaenger) {
  TSpannwald W;
  Lauf(G, W, MitEreignisMelder{Empfaenger}).Laufe();
}

}  // namespace graphen
