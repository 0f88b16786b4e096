// "Minimaler Spannbaum (Prim)": the method and its step protocol.
#include "verfahren/prim/prim.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "graph/kantenmatrix.h"
#include "graph/schritte.h"

namespace graphen {

namespace {

using Art = TPrimSchritt::Art;

/// Every entry from the tree that grows last to a node outside every tree,
/// by weight, then j, then a: the first is the one Prim takes next.
[[nodiscard]] std::vector<TBaumkante> Hinaus(const TGraph& G, const TKantenmatrix& M, const TSpannwald& W) {
  std::vector<TBaumkante> Kanten;
  // Needed because 0 has two meanings: before the first tree Baeume is 0, and Baum is 0 for a node
  // outside. Without this return every node would pass as part of the growing tree.
  if (W.Baeume == 0) return Kanten;
  const int n = std::max(0, G.AnzahlKnoten);
  // With j outside and a inside, entries arrive by j and then a, and the stable sort keeps that
  // order among equal weights. LeichtesteHinaus walks the same way, so both name the same first
  // edge.
  for (int j = 1; j <= n; ++j)
    for (int a = 1; a <= n; ++a)
      if (W.Baum[j] == 0 && W.Baum[a] == W.Baeume && M.BaumKandidat(a, j, G))
        Kanten.push_back(TBaumkante{a, j, M.Kante[a][j], M.Gewicht[a][j]});
  std::stable_sort(Kanten.begin(), Kanten.end(),
                   [](const TBaumkante& x, const TBaumkante& y) { return x.Gewicht < y.Gewicht; });
  return Kanten;
}

/// The trees so far, their edges in the order taken, and the edges that
/// leave the tree that grows, lightest first as Prim prefers them.
[[nodiscard]] TSpannwaldZustand PrimStand(const TGraph& G, const TKantenmatrix& M, const TSpannwald& W, int Zuletzt) {
  TSpannwaldZustand Z;
  // Index 0 belongs to node 1. A 0 as value means that the node lies in no tree yet.
  Z.Stuecke.assign(W.Baum.Werte.begin(), W.Baum.Werte.begin() + std::max(0, G.AnzahlKnoten));
  for (int k = 1; k <= W.Anzahl; ++k) Z.Kanten.push_back(AlsSchritt(G, W.Kanten[k]));
  for (const TBaumkante& K : Hinaus(G, M, W)) Z.Kandidaten.push_back(AlsSchritt(G, K));
  Z.Aktuell = Zuletzt;
  return Z;
}

/// One run: the matrix, the tree of each node (0 outside every tree) and
/// the forest being filled.

template <class Melden>
class Lauf final : public TStandQuelle<TSpannwaldZustand> {
 public:
  Lauf(const TGraph& G, Melden M) : G_(G), M_(Kantenmatrix(G)), n_(std::max(0, G.AnzahlKnoten)), Melde_(M) {}

  // The outer loop begins trees, the inner one grows the current tree until no edge leaves it.
  // With edges 1-2 and 3-4, tree 1 begins at 1 and takes 2, then tree 2 begins at 3 and takes 4,
  // and Baeume ends at 2.
  TSpannwald Laufe() {
    for (int Wurzel = NeueWurzel(); Wurzel != 0; Wurzel = NeueWurzel()) {
      // The new count is also the number of the tree that grows from now on, so it must rise
      // before the root is entered under it.
      ++W_.Baeume;
      W_.Baum[Wurzel] = W_.Baeume;
      if constexpr (Melden::An) Zuletzt_ = Wurzel;
      Melden_({Art::Wurzel, Nr(Wurzel), 0, 0, false, W_.Baeume});
      for (TBaumkante K = LeichtesteHinaus(); K.Von != 0; K = LeichtesteHinaus()) {
        bool Gleichstand = false;
        if constexpr (Melden::An) {
          // Must be asked before Nimm, which takes K.Nach out of the candidates. Kanten[0] is K
          // itself, so a tie shows at index 1: weights 2, 2, 5 are a tie, 2, 5 are not.
          const std::vector<TBaumkante> Kanten = Hinaus(G_, M_, W_);
          Gleichstand = Kanten.size() > 1 && Kanten[1].Gewicht == K.Gewicht;
          Zuletzt_ = K.Nach;
        }
        // Comes before the report, so that a Stand taken there already has the new node in the
        // tree.
        Nimm(K);
        Melden_({Art::Aufgenommen, Nr(K.Von), Nr(K.Nach), Nr(K.Kante), Gleichstand, W_.Baeume, K.Gewicht});
      }
    }
    Melden_({Art::Ende, 0, 0, 0, false, W_.Baeume, W_.Gesamtgewicht});
    return W_;
  }

  [[nodiscard]] TSpannwaldZustand Stand() const override { return PrimStand(G_, M_, W_, Zuletzt_); }

 private:
  /// The lowest-numbered node outside every tree, 0 if none.
  [[nodiscard]] int NeueWurzel() const {
    // The ascending search makes the root the lowest node of its new tree, which PrimErgebnis uses
    // to find it again.
    for (int i = 1; i <= n_; ++i)
      if (W_.Baum[i] == 0) return i;
    return 0;
  }

  /// The least entry from the current tree to a node outside: j ascending,
  /// within it a ascending, so that the first least entry met wins the
  /// ties. Von 0 when none leaves the tree.
  [[nodiscard]] TBaumkante LeichtesteHinaus() const {
    // Von 0 means nothing found so far; it makes the first candidate win whatever its weight and
    // ends the inner loop of Laufe when it comes back unchanged.
    TBaumkante Beste;
    for (int j = 1; j <= n_; ++j) {
      if (W_.Baum[j] != 0) continue;
      for (int a = 1; a <= n_; ++a) {
        if (W_.Baum[a] != W_.Baeume || !M_.BaumKandidat(a, j, G_)) continue;
        // Strictly less, so an equal weight met later does not replace the earlier one: with [1,
        // 3] and [2, 3] both weighing 4, [1, 3] stays.
        if (Beste.Von == 0 || M_.Gewicht[a][j] < Beste.Gewicht)
          Beste = TBaumkante{a, j, M_.Kante[a][j], M_.Gewicht[a][j]};
      }
    }
    return Beste;
  }

  // K must lead from the growing tree to a node outside. It is stored in that direction, tree node
  // first, and PrimErgebnis relies on Nach being the node that joined. The first edge goes to
  // index 1.
  void Nimm(const TBaumkante& K) {
    W_.Baum[K.Nach] = W_.Baeume;
    W_.Kanten[++W_.Anzahl] = K;
    W_.Gesamtgewicht += K.Gewicht;
  }

  // The run goes along as the source of the state, so the receiver can ask for Stand at the moment
  // of the step.
  void Melden_(const TPrimSchritt& S) { Melde_(S, *this); }
  // The step's fields are one byte wide, so node and edge numbers must not exceed 255.
  [[nodiscard]] static std::uint8_t Nr(int i) { return static_cast<std::uint8_t>(i); }

  const TGraph& G_;
  TKantenmatrix M_;
  int n_;
  Melden Melde_;
  TSpannwald W_;
  /// For the protocol: the node that joined a tree last (or started it).
  int Zuletzt_ = 0;
};

// The indexes returned by Zeile point into this array from 0, so the two have to be changed
// together.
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
    // The first node with number t is the root, as Laufe begins a tree at the lowest node outside.
    // The search needs every number from 1 to Baeume to occur in Baum.
    int Wurzel = 1;
    while (W.Baum[Wurzel] != t) ++Wurzel;
    // Edges lie in the order of their trees, so this stops at the first one not belonging to an
    // earlier tree. With trees {1, 2}, {3}, {4, 5} and edges 1-2, 4-5, tree 2 gives node 3 and
    // step 2, tree 3 node 4 and step 2. A last tree without edges gives Anzahl + 1.
    int Schritt = 1;
    while (Schritt <= W.Anzahl && W.Baum[W.Kanten[Schritt].Nach] < t) ++Schritt;
    E.Neuanfaenge.push_back({Wurzel, Schritt});
  }
  return E;
}

std::span<const std::string_view> TPrimSchritte::Pseudocode() { return Code; }

// Of the six lines, 1, 4 and 5 can be shown: a new root, an edge taken, and the end. The loop
// heads have no steps.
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
      // Baeume already counts the tree that begins, so 1 is the first, for which no edge had to
      // run out before.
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
  // Moves from index i to node i + 1. The state holds no count of trees, so the highest tree
  // number serves as one.
  for (std::size_t i = 0; i < Z.Stuecke.size() && i < MaxKnoten; ++i) {
    ImBaum[i + 1] = Z.Stuecke[i] != 0;
    Baeume = std::max(Baeume, Z.Stuecke[i]);
  }
  TAnsicht A = SpannwaldAnsicht(G, Z, Letzter != nullptr ? Letzter->Kante : 0, {MarkiertZeile(G, ImBaum)});
  A.Markiert = ImBaum;
  // The first tree gets no mark as a fresh start, hence from 2. The break leaves one mark per
  // tree, at its first node in ascending order.
  for (int t = 2; t <= Baeume; ++t)
    for (std::size_t i = 0; i < Z.Stuecke.size(); ++i)
      if (Z.Stuecke[i] == t) {
        A.Neuanfang[i + 1] = true;
        break;
      }
  return A;
}

namespace {

// Prim needs a wording of its own, since a move may be an edge or a single node and the order of
// the two characters matters.
constexpr std::string_view PrimZugform =
    "ein Zug ist hier eine Kante, geschrieben als die Zeichen ihrer beiden Knoten, der Knoten im Baum zuerst, oder "
    "ein Knoten allein, bei dem ein neuer Baum beginnt";
// Written as a part of a sentence, because both the hint and the message on a tie put it into
// theirs.
constexpr std::string_view PrimRegel =
    "die Kante zum neuen Knoten mit der kleineren Nummer, dann die vom Baumknoten mit der kleineren";

}  // namespace

TPrimRichter::TPrimRichter(const TGraph& G, TReihenfolge R) : G_(G), R_(R), M_(Kantenmatrix(G)) {}

std::string_view TPrimRichter::Zugform() const { return PrimZugform; }

// The first tree stands at node 1 from the beginning, so the learner does not have to name it. For
// a graph without nodes the state stays empty, with Baeume 0.
TPrimRichter::Zustand TPrimRichter::Anfang() const {
  Zustand Z;
  if (G_.AnzahlKnoten < 1) return Z;
  Z.Wald.Baeume = 1;
  Z.Wald.Baum[1] = 1;
  Z.Aktuell = 1;
  return Z;
}

// The same rule as NeueWurzel in the run; if the two differed, the judge would refuse the method's
// own new starts.
int TPrimRichter::ErsteWurzel(const Zustand& Z) const {
  for (int i = 1; i <= G_.AnzahlKnoten; ++i)
    if (Z.Wald.Baum[i] == 0) return i;
  return 0;
}

std::vector<std::string> TPrimRichter::Richtige(const Zustand& Z) const {
  const bool Verfahren = R_ == TReihenfolge::WieDasVerfahren;
  std::vector<std::string> Zuege;
  const std::vector<TBaumkante> H = Hinaus(G_, M_, Z.Wald);
  // The list is sorted, so the lightest edges are those weighing as much as the front. Under the
  // algorithm's order the first one alone is kept.
  for (const TBaumkante& K : H)
    if (K.Gewicht == H.front().Gewicht && (!Verfahren || Zuege.empty())) Zuege.push_back(Zugzeichen(G_, K.Von, K.Nach));
  // New starts count as right only when no edge leaves the tree. If no node is outside either, the
  // list stays empty and the exercise is over.
  if (!H.empty()) return Zuege;
  for (int r = 1; r <= G_.AnzahlKnoten; ++r)
    if (Z.Wald.Baum[r] == 0 && (!Verfahren || Zuege.empty())) Zuege.push_back(Zugzeichen(G_, r));
  return Zuege;
}

TUrteil TPrimRichter::Beurteile(const Zustand& Z, std::string_view Zug, Zustand* Nachher) const {
  const TKnotenzug K = KnotenLesen(G_, Zug, true, Zugform());
  if (!K.Grund.empty()) return {false, K.Grund};
  // Nach is 0 when the move names a single node, which can only mean a new tree.
  return K.Nach == 0 ? NeuerBaum(Z, K.Von, Nachher) : Kante(Z, K.Von, K.Nach, Nachher);
}

TUrteil TPrimRichter::NeuerBaum(const Zustand& Z, int r, Zustand* Nachher) const {
  const std::string R = Name(G_, r);
  if (!Hinaus(G_, M_, Z.Wald).empty())
    return {false, "Ein neuer Baum beginnt erst, wenn keine nutzbare Kante mehr aus dem Baum hinausführt."};
  if (Z.Wald.Baum[r] != 0) return {false, R + " liegt schon in einem Baum."};
  const int Erste = ErsteWurzel(Z);
  const TPrimSchritt S{Art::Wurzel, static_cast<std::uint8_t>(r), 0, 0, false, Z.Wald.Baeume + 1};
  std::string Satz = TPrimSchritte::Satz(G_, S, {});
  // The prepared sentence says that the node has the lowest number outside. For another node that
  // would be untrue, so it is either refused or, under TReihenfolge::Jede, given a sentence
  // without that claim.
  if (r != Erste) {
    if (R_ == TReihenfolge::WieDasVerfahren)
      return {false, R + " läge auch außerhalb jedes Baumes, das Verfahren beginnt den neuen Baum aber beim Knoten "
                         "mit der kleinsten Nummer: " +
                         Name(G_, Erste) + "."};
    Satz = "Keine nutzbare Kante führt aus dem Baum hinaus: bei " + R + " beginnt der " +
           std::to_string(S.Baeume) + ". Baum.";
  }
  if (Nachher != nullptr) {
    Nachher->Wald.Baum[r] = ++Nachher->Wald.Baeume;
    Nachher->Aktuell = r;
    Nachher->Kante = 0;
  }
  return {true, Satz};
}

TUrteil TPrimRichter::Kante(const Zustand& Z, int a, int j, Zustand* Nachher) const {
  const TSpannwald& W = Z.Wald;
  if (!M_.BaumKandidat(a, j, G_)) return {false, KeineBaumkante(G_, M_, a, j)};
  const std::vector<TBaumkante> H = Hinaus(G_, M_, W);
  if (H.empty())
    return {false, "Keine nutzbare Kante führt mehr aus dem Baum hinaus: ein neuer Baum beginnt mit einem Knoten allein."};
  // Compares with the growing tree alone: a node of a finished tree has a lower number and counts
  // as not in it.
  const bool ImBaum = W.Baum[a] == W.Baeume;
  const bool NeuImBaum = W.Baum[j] == W.Baeume;
  // The test for 0 matters: two nodes outside every tree share the value 0 without being joined,
  // and they belong to the message further down.
  if (W.Baum[a] != 0 && W.Baum[a] == W.Baum[j]) return {false, SchliesstKreis(G_, Waldkanten(W), a, j)};
  if (NeuImBaum)
    return {false, "Bei Prim steht der Knoten im Baum zuerst: " + Name(G_, j) + " liegt im Baum, " + Name(G_, a) +
                       " nicht."};
  if (!ImBaum)
    return {false, "Die Kante " + Name(G_, a) + Name(G_, j) + " führt nicht aus dem Baum hinaus: weder " +
                       Name(G_, a) + " noch " + Name(G_, j) + " liegt in ihm."};
  // By now a lies in the growing tree and j does not, so the move can be measured against the
  // edges that leave it. H is a local vector, so the reference holds to the end of the method.
  const TBaumkante& Beste = H.front();
  if (M_.Gewicht[a][j] > Beste.Gewicht) return {false, Leichter(G_, M_, Beste.Von, Beste.Nach, a, j)};
  const bool Eigene = a == Beste.Von && j == Beste.Nach;
  if (!Eigene && R_ == TReihenfolge::WieDasVerfahren)
    return {false, Gleichstand(G_, M_, Beste.Von, Beste.Nach, a, j, PrimRegel)};
  // The same test as in the run. It goes into the step only for the method's own choice, because
  // the sentence then says that the lower numbers decided.
  const bool Gleich = H.size() > 1 && H[1].Gewicht == Beste.Gewicht;
  TPrimSchritt S{Art::Aufgenommen, static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(j),
                 static_cast<std::uint8_t>(M_.Kante[a][j]), Gleich && Eigene, W.Baeume, M_.Gewicht[a][j]};
  std::string Satz = TPrimSchritte::Satz(G_, S, {});
  // Another of the lightest than the method would take: its tie rule did not decide.
  if (!Eigene) Satz += " Andere Kanten hinaus wiegen ebenso viel.";
  if (Nachher != nullptr) {
    TSpannwald& N = Nachher->Wald;
    N.Baum[j] = N.Baeume;
    N.Kanten[++N.Anzahl] = TBaumkante{a, j, M_.Kante[a][j], M_.Gewicht[a][j]};
    N.Gesamtgewicht += M_.Gewicht[a][j];
    Nachher->Aktuell = j;
    Nachher->Kante = M_.Kante[a][j];
  }
  return {true, Satz};
}

std::string TPrimRichter::Tipp(const Zustand& Z) const {
  const bool Verfahren = R_ == TReihenfolge::WieDasVerfahren;
  // The hint asks the same question as Richtige, so it speaks of a new tree exactly when a new
  // tree is the right move.
  if (Hinaus(G_, M_, Z.Wald).empty())
    return std::string("Keine nutzbare Kante führt mehr aus dem Baum hinaus: ein neuer Baum beginnt ") +
           (Verfahren ? "beim Knoten mit der kleinsten Nummer außerhalb jedes Baumes."
                      : "bei einem beliebigen Knoten außerhalb jedes Baumes.");
  return Verfahren ? "Nimm die leichteste Kante, die aus dem Baum hinausführt; bei Gleichstand " + std::string(PrimRegel) + "."
                   : std::string("Nimm eine der leichtesten Kanten, die aus dem Baum hinausführen.");
}

TAnsicht TPrimRichter::Ansicht(const Zustand& Z) const {
  // Nothing but the edge is read from this step; after a new start Kante is 0 and no edge is
  // singled out.
  const TPrimSchritt S{Art::Aufgenommen, 0, 0, static_cast<std::uint8_t>(Z.Kante)};
  return TPrimSchritte::Ansicht(G_, &S, PrimStand(G_, M_, Z.Wald, Z.Aktuell));
}

// The total weight that comes back is not needed here; the findings go into P.
void PruefePrim(const TGraph& G, const Ergebnis& E, TPruefung& P) { (void)PruefeSpannwald(G, E, true, P); }

void TPrimSchritte::Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E) {
  (void)Lauf(G, MitMelder<Schritt, Zustand>{E}).Laufe();
}

}  // namespace graphen
