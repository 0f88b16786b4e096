// "Minimaler Spannbaum (Kruskal)": the method and its step protocol.
#include "verfahren/kruskal/kruskal.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>
#include <vector>

#include "graph/kantenmatrix.h"
#include "graph/schritte.h"
#include "verfahren/prim/prim.h"

namespace graphen {

namespace {

/// The candidate entries [i, j], i < j, in the order Kruskal takes them.
/// (inline: the run with a recorder calls it too, and the plain run keeps
/// it inlined.)
[[nodiscard]] inline std::vector<TBaumkante> SortierteEintraege(const TGraph& G, const TKantenmatrix& M, int n) {
  // Since j starts at i + 1, an edge enters once, with Von the lower node. The judge relies on
  // this: it orders the learner's two nodes the same way before it compares them with forest
  // edges.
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
  // Werte.begin() belongs to node 1, so counting from 1 makes every node its own parent, which is
  // what marks a root for Wurzel. Zeros here would leave the nodes without a root.
  Stuecke() { std::iota(Eltern_.Werte.begin(), Eltern_.Werte.end(), 1); }
  /// The pieces a judge's state keeps.
  explicit Stuecke(const Feld<int, MaxKnoten>& Eltern) : Eltern_(Eltern) {}
  [[nodiscard]] const Feld<int, MaxKnoten>& Eltern() const { return Eltern_; }
  // Climbs until a node is its own parent. The climb ends because Verbinde changes roots alone,
  // hanging one under another. Paths are not shortened, which lets the method stay const.
  [[nodiscard]] int Wurzel(int v) const {
    while (Eltern_[v] != v) v = Eltern_[v];
    return v;
  }
  // The root of a hangs under the root of b, so a root need not be the lowest node: from single
  // nodes, Verbinde(1, 2) and then Verbinde(1, 3) leave 3 as the root of {1, 2, 3}. Nodes already
  // in one piece change nothing.
  void Verbinde(int a, int b) { Eltern_[Wurzel(a)] = Wurzel(b); }

  /// Each node's piece, the pieces numbered by their lowest node, ascending.
  [[nodiscard]] Feld<int, MaxKnoten> Nummern(int n, int& Anzahl) const {
    // Indexed by root, with 0 for a piece not numbered yet. For 1 joined to 3 and 2 joined to 4,
    // the roots are 3, 4, 3, 4 and the result is 1, 2, 1, 2 with Anzahl 2.
    Feld<int, MaxKnoten> NachWurzel{};
    Feld<int, MaxKnoten> Nummer{};
    Anzahl = 0;
    for (int i = 1; i <= n; ++i) {
      // A reference, so that the number given on the next line stays stored for the later nodes
      // with the same root.
      int& N = NachWurzel[Wurzel(i)];
      if (N == 0) N = ++Anzahl;
      Nummer[i] = N;
    }
    return Nummer;
  }

 private:
  Feld<int, MaxKnoten> Eltern_{};
};

using Art = TKruskalSchritt::Art;

// One run for both uses: Melden::An decides at compile time whether the bookkeeping for the
// protocol is done, so the plain run and the recorded one share the same decisions.
template <class Melden>
class Lauf final : public TStandQuelle<TSpannwaldZustand> {
 public:
  /// The forest is written into W.
  Lauf(const TGraph& G, TSpannwald& W, Melden M) : G_(G), n_(std::max(0, G.AnzahlKnoten)), Melde_(M), W_(W) {}

  // Meant for one call per object, with W empty at the start: the pieces are not reset, and edges
  // and weight are added to what W already holds.
  void Laufe() {
    const TKantenmatrix M = Kantenmatrix(G_);
    Eintraege_ = SortierteEintraege(G_, M, n_);
    Melden_({Art::Sortiert, 0, 0, 0, static_cast<int>(Eintraege_.size())});
    for (std::size_t e = 0; e < Eintraege_.size(); ++e) {
      const TBaumkante& E = Eintraege_[e];
      // Moved on before the decision is reported, so that a Stand taken during the report no
      // longer lists this entry among the candidates.
      if constexpr (Melden::An) Naechster_ = e + 1;
      if (S_.Wurzel(E.Von) == S_.Wurzel(E.Nach)) {  // would close a cycle
        Melden_({Art::Verworfen, Nr(E.Von), Nr(E.Nach), Nr(E.Kante), 0, E.Gewicht});
        continue;
      }
      // Pieces and forest are updated before the report, because the sentence for Angenommen names
      // the piece as it is after the join.
      S_.Verbinde(E.Von, E.Nach);
      // Counting up first puts the first edge at index 1; readers of Kanten therefore run from 1
      // to Anzahl.
      W_.Kanten[++W_.Anzahl] = E;
      W_.Gesamtgewicht += E.Gewicht;
      Melden_({Art::Angenommen, Nr(E.Von), Nr(E.Nach), Nr(E.Kante), 0, E.Gewicht});
    }
    // Trees numbered by their lowest node: the first node met of each piece.
    W_.Baum = S_.Nummern(n_, W_.Baeume);
    Melden_({Art::Ende, 0, 0, 0, W_.Baeume, W_.Gesamtgewicht});
  }

  /// The pieces, the accepted edges, and the entries still to come.
  [[nodiscard]] TSpannwaldZustand Stand() const override {
    // The pieces are numbered anew from S_, since W_.Baum is filled only when the run is over.
    TSpannwaldZustand Z;
    int Anzahl = 0;
    const Feld<int, MaxKnoten> Nummer = S_.Nummern(n_, Anzahl);
    // From here the index shifts: Stuecke[0] belongs to node 1.
    Z.Stuecke.assign(Nummer.Werte.begin(), Nummer.Werte.begin() + n_);
    for (int k = 1; k <= W_.Anzahl; ++k) Z.Kanten.push_back(AlsSchritt(G_, W_.Kanten[k]));
    for (std::size_t e = Naechster_; e < Eintraege_.size(); ++e) Z.Kandidaten.push_back(AlsSchritt(G_, Eintraege_[e]));
    return Z;
  }

 private:
  // Hands over the run itself with the step, so that the receiver can ask it for Stand while the
  // state still fits that step.
  void Melden_(const TKruskalSchritt& S) { Melde_(S, *this); }
  // Steps keep node and edge numbers in one byte, so this counts on numbers of at most 255.
  [[nodiscard]] static std::uint8_t Nr(int i) { return static_cast<std::uint8_t>(i); }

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
[[nodiscard]] std::string Stueck(const TGraph& G, const TSpannwaldZustand& Z, int v) {
  std::vector<int> Knoten;
  // Node v sits at index v - 1. For v = 0 the unsigned subtraction wraps to the largest value, the
  // bounds test below fails and the set stays empty. With Stuecke 1, 2, 1 and v = 3 the nodes are
  // 1 and 3.
  const std::size_t Eigenes = static_cast<std::size_t>(v) - 1;
  for (std::size_t i = 0; i < Z.Stuecke.size(); ++i)
    if (Eigenes < Z.Stuecke.size() && Z.Stuecke[i] == Z.Stuecke[Eigenes]) Knoten.push_back(static_cast<int>(i) + 1);
  return Knotenmenge(G, Knoten);
}

// Zeile returns indexes into this array, counted from 0: a line added or moved here needs the
// numbers there changed too.
constexpr std::array<std::string_view, 7> Code{
    "E := die nutzbaren Einträge [i, j], i < j, nach Gewicht sortiert (Gleichstand: das kleinere i, dann das kleinere "
    "j)",
    "jeder Knoten ist ein Stück für sich",
    "für jeden Eintrag [i, j] aus E der Reihe nach:",
    "  wenn i und j in verschiedenen Stücken liegen:",
    "    nimm die Kante ij in den Wald, ihre beiden Stücke werden eines",
    "  sonst: verwirf sie, sie würde einen Kreis schließen",
    "der Wald besteht aus den genommenen Kanten",
};

}  // namespace

TSpannwald Kruskal(const TGraph& G) {
  TSpannwald W;
  Lauf(G, W, OhneMelder{}).Laufe();
  return W;
}

Ergebnis KruskalErgebnis(const TGraph& G, const TSpannwald& W) {
  Ergebnis E = SpannwaldErgebnis(G, W);
  E.HatStart = false;  // the lightest edges first, wherever they lie
  return E;
}

std::span<const std::string_view> TKruskalSchritte::Pseudocode() { return Code; }

int TKruskalSchritte::Zeile(const Schritt& S) {
  switch (S.Was) {
    case Art::Sortiert:
      return 0;
    case Art::Angenommen:
      return 4;
    case Art::Verworfen:
      return 5;
    case Art::Ende:
      break;
  }
  return 6;
}

// Z must be the state after the step: the list of entries and the pieces named in the sentences
// are read from it.
std::string TKruskalSchritte::Satz(const TGraph& G, const Schritt& S, const Zustand& Z) {
  switch (S.Was) {
    case Art::Sortiert: {
      if (S.Anzahl == 0)
        return "Es gibt keine nutzbaren Einträge [i, j] mit i < j: jeder Knoten bleibt ein Stück für sich.";
      // No entry is decided yet at this step, so the candidates are the whole sorted list. Items
      // are joined as in "AB 3, AC 5", the first one without a comma.
      std::string Liste;
      for (const TSchritt& K : Z.Kandidaten)
        Liste += (Liste.empty() ? "" : ", ") + Zeichen(K.Von) + Zeichen(K.Nach) + " " +
                 std::to_string(G.Kanten[K.Kante].Gewicht);
      return "Die " + std::to_string(S.Anzahl) +
             " nutzbaren Einträge [i, j] mit i < j, nach Gewicht sortiert: " + Liste +
             ". Jeder Knoten ist ein Stück für sich.";
    }
    case Art::Angenommen:
      return KanteMitGewicht(G, S.A, S.B, S.Kante) + ": " + Name(G, S.A) + " und " + Name(G, S.B) +
             " liegen in verschiedenen Stücken, die Kante wird genommen; das Stück ist jetzt " + Stueck(G, Z, S.A) +
             ".";
    case Art::Verworfen:
      return KanteMitGewicht(G, S.A, S.B, S.Kante) + " würde einen Kreis schließen: " + Name(G, S.A) + " und " +
             Name(G, S.B) + " liegen schon im selben Stück " + Stueck(G, Z, S.A) + ", die Kante wird verworfen.";
    case Art::Ende:
      break;
  }
  if (G.AnzahlKnoten <= 0) return "Der Graph hat keine Knoten: der Wald ist leer, Gesamtgewicht 0.";
  std::string Text = "Alle Einträge sind angesehen: fertig, Gesamtgewicht " + std::to_string(S.Gewicht);
  // At the end Anzahl counts trees, not entries: 5 nodes with 3 accepted edges give 2 trees and
  // the addition "ein Wald aus 2 Bäumen".
  if (S.Anzahl > 1) Text += ", ein Wald aus " + std::to_string(S.Anzahl) + " Bäumen";
  return Text + ".";
}

TAnsicht TKruskalSchritte::Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z) {
  return SpannwaldAnsicht(G, Z, Letzter != nullptr ? Letzter->Kante : 0, {});
}

namespace {

constexpr std::string_view KruskalRegel = "die Kante mit der kleineren Nummer ihres ersten Knotens, dann ihres zweiten";

}  // namespace

// The initialisers depend on the order of the members: the entries are built from M_, so it must
// be declared before them. The number of steps comes from a full run and holds for either order,
// as all spanning forests of a graph have equally many edges.
TKruskalRichter::TKruskalRichter(const TGraph& G, TReihenfolge R)
    : G_(G),
      R_(R),
      M_(Kantenmatrix(G)),
      Eintraege_(SortierteEintraege(G, M_, std::max(0, G.AnzahlKnoten))),
      Schritte_(Kruskal(G).Anzahl) {}

TKruskalRichter::Zustand TKruskalRichter::Anfang() const {
  Zustand Z;
  Z.Eltern = Stuecke().Eltern();
  return Z;
}

// Filtering keeps the sorted order, so the front is the edge the method takes next. An empty list
// means that the forest is complete.
std::vector<TBaumkante> TKruskalRichter::Verbindende(const Zustand& Z) const {
  const Stuecke S(Z.Eltern);
  std::vector<TBaumkante> Kanten;
  for (const TBaumkante& E : Eintraege_)
    if (S.Wurzel(E.Von) != S.Wurzel(E.Nach)) Kanten.push_back(E);
  return Kanten;
}

// Under the algorithm's order Zuege is empty for the first entry alone, so its two spellings are
// the whole answer; otherwise all entries as light as the front join in. A finished forest gives
// an empty list.
std::vector<std::string> TKruskalRichter::Richtige(const Zustand& Z) const {
  std::vector<std::string> Zuege;
  const std::vector<TBaumkante> V = Verbindende(Z);
  // Either way round: the lower node first, as the algorithm writes it, then the other.
  for (const TBaumkante& E : V)
    if (E.Gewicht == V.front().Gewicht && (R_ == TReihenfolge::Jede || Zuege.empty())) {
      Zuege.push_back(Zugzeichen(G_, E.Von, E.Nach));
      Zuege.push_back(Zugzeichen(G_, E.Nach, E.Von));
    }
  return Zuege;
}

TUrteil TKruskalRichter::Beurteile(const Zustand& Z, std::string_view Zug, Zustand* Nachher) const {
  const TKnotenzug K = KnotenLesen(G_, Zug, true, Zugform());
  if (!K.Grund.empty()) return {false, K.Grund};
  if (K.Nach == 0) return {false, KeinZug(Zug, Zugform())};
  const int x = K.Von, y = K.Nach;
  if (!M_.BaumKandidat(x, y, G_)) return {false, KeineBaumkante(G_, M_, x, y)};
  // Entries and forest edges are stored lower node first, so the comparisons use a and b; x and y
  // keep the learner's spelling for the messages.
  const int a = std::min(x, y), b = std::max(x, y);
  const std::vector<TBaumkante> Wald = Waldkanten(Z.Wald);
  for (const TBaumkante& E : Wald)
    if (E.Von == a && E.Nach == b) return {false, Name(G_, x) + Name(G_, y) + " ist schon im Wald."};
  Stuecke S(Z.Eltern);
  // Comes after the search in the forest: an edge already taken also has both ends in one piece
  // and would otherwise get the message about a circle.
  if (S.Wurzel(a) == S.Wurzel(b)) return {false, SchliesstKreis(G_, Wald, x, y)};
  // Copied, because the vector is a temporary that ends with this statement. The list is not empty
  // here: the entry [a, b] itself joins two pieces, provided BaumKandidat answers alike for both
  // directions.
  const TBaumkante Beste = Verbindende(Z).front();
  if (M_.Gewicht[a][b] > Beste.Gewicht) return {false, Leichter(G_, M_, Beste.Von, Beste.Nach, x, y)};
  // With AB and CD both weighing 3 and both joining pieces, CD is refused here if AB sorts first,
  // but passes under TReihenfolge::Jede.
  if (R_ == TReihenfolge::WieDasVerfahren && (a != Beste.Von || b != Beste.Nach))
    return {false, Gleichstand(G_, M_, Beste.Von, Beste.Nach, x, y, KruskalRegel)};
  // Works on a copy, so Z stays as it was and the sentence can describe the new state even when
  // Nachher is null.
  Zustand Neu = Z;
  S.Verbinde(a, b);
  Neu.Eltern = S.Eltern();
  Neu.Wald.Kanten[++Neu.Wald.Anzahl] = TBaumkante{a, b, M_.Kante[a][b], M_.Gewicht[a][b]};
  Neu.Wald.Gesamtgewicht += M_.Gewicht[a][b];
  Neu.Kante = M_.Kante[a][b];
  const TKruskalSchritt Schritt{Art::Angenommen, static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                static_cast<std::uint8_t>(Neu.Kante), 0, M_.Gewicht[a][b]};
  TUrteil U{true, TKruskalSchritte::Satz(G_, Schritt, Stand(Neu))};
  if (Nachher != nullptr) *Nachher = std::move(Neu);
  return U;
}

std::string TKruskalRichter::Tipp(const Zustand& /*Z*/) const {
  return R_ == TReihenfolge::WieDasVerfahren
             ? "Nimm die leichteste Kante, die zwei verschiedene Stücke verbindet; bei Gleichstand " +
                   std::string(KruskalRegel) + "."
             : std::string("Nimm eine der leichtesten Kanten, die zwei verschiedene Stücke verbinden.");
}

TSpannwaldZustand TKruskalRichter::Stand(const Zustand& Z) const {
  TSpannwaldZustand T;
  int Anzahl = 0;
  const Feld<int, MaxKnoten> Nummer = Stuecke(Z.Eltern).Nummern(std::max(0, G_.AnzahlKnoten), Anzahl);
  T.Stuecke.assign(Nummer.Werte.begin(), Nummer.Werte.begin() + std::max(0, G_.AnzahlKnoten));
  for (const TBaumkante& E : Waldkanten(Z.Wald)) T.Kanten.push_back(AlsSchritt(G_, E));
  // Unlike the run's Stand, this leaves out entries that would close a circle, because the learner
  // skips them without a move.
  for (const TBaumkante& E : Verbindende(Z)) T.Kandidaten.push_back(AlsSchritt(G_, E));
  return T;
}

TAnsicht TKruskalRichter::Ansicht(const Zustand& Z) const {
  // A step made up to carry the edge: the view reads nothing else from it, and Kante 0 at the
  // start stands for no edge.
  const TKruskalSchritt S{Art::Angenommen, 0, 0, static_cast<std::uint8_t>(Z.Kante)};
  return TKruskalSchritte::Ansicht(G_, &S, Stand(Z));
}

void PruefeKruskal(const TGraph& G, const Ergebnis& E, TPruefung& P) {
  // Two independent methods must agree on the total: the weight found by PruefeSpannwald is
  // compared with that of a fresh run of Prim.
  GRAPHEN_PRUEFE(P, PruefeSpannwald(G, E, false, P) == Prim(G).Gesamtgewicht);
}

void TKruskalSchritte::Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E) {
  TSpannwald W;
  // The forest is dropped afterwards; what counts here are the steps that E receives.
  Lauf(G, W, MitMelder<Schritt, Zustand>{E}).Laufe();
}

}  // namespace graphen
