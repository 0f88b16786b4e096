// "Kürzeste Wege (Dijkstra)": the method, its result and its step protocol.
#include "verfahren/dijkstra/dijkstra.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "graph/ergebnis.h"
#include "graph/kantenmatrix.h"
#include "graph/schritte.h"
#include "graph/textform.h"

namespace graphen {

namespace {

using Art = TDijkstraSchritt::Art;

/// The step from j's predecessor to j.
[[nodiscard]] TSchritt Baumschritt(const TGraph& G, const TKuerzesteWege& W, int j) {
  // The predecessor of j must not be 0, or the step would start at index 0, which is no node. Both
  // loops in DijkstraStand test for this first.
  const int v = W.Vorgaenger[j];
  return {G.Knoten[v], G.Knoten[j], W.Kante[j], v, j};
}

/// The lengths known so far, the finished nodes, the tree of the finished
/// ones in the order finished, and the tentative edges of the others.
[[nodiscard]] TDijkstraZustand DijkstraStand(const TGraph& G, const TKuerzesteWege& W, const Feld<bool, MaxKnoten>& Fertig,
                                             int Aktuell) {
  // The state is rebuilt from the whole result each time. Laengen holds node j at index j - 1 and
  // starts with empty values, which mean "no length yet", while Fertig is indexed by j itself.
  TDijkstraZustand Z;
  Z.Aktuell = Aktuell;
  Z.Laengen.resize(static_cast<std::size_t>(W.Knoten));
  for (int j = 1; j <= W.Knoten; ++j) {
    if (W.Erreicht[j]) Z.Laengen[static_cast<std::size_t>(j - 1)] = W.Laenge[j];
    Z.Fertig[static_cast<std::size_t>(j)] = Fertig[j];
    // Node 1 has no predecessor, so it is neither a candidate here nor a tree step below.
    if (!Fertig[j] && W.Vorgaenger[j] != 0) Z.Kandidaten.push_back(Baumschritt(G, W, j));
  }
  // Following the order of finishing puts a node's own tree step before the steps to its children,
  // since a predecessor is always a node finished earlier.
  for (int f = 1; f <= W.AnzahlFertig; ++f)
    if (W.Vorgaenger[W.Fertig[f]] != 0) Z.Baum.push_back(Baumschritt(G, W, W.Fertig[f]));
  return Z;
}

/// One run: the matrix, the finished marks and the result being filled.

template <class Melden>
class Lauf final : public TStandQuelle<TDijkstraZustand> {
 public:
  // A negative node count is treated as an empty graph. Otherwise the resize in DijkstraStand
  // would turn it into a huge size.
  Lauf(const TGraph& G, Melden M) : G_(G), M_(Kantenmatrix(G)), Melde_(M) { W_.Knoten = std::max(0, G.AnzahlKnoten); }

  TKuerzesteWege Laufe() {
    if (W_.Knoten == 0) {
      Melden_({Art::Ende});
      return W_;
    }
    // Node 1 gets only the mark. Its length 0 and predecessor 0 are the values the result starts
    // with, and every other length is a sum built on that 0.
    W_.Erreicht[1] = true;
    Melden_({Art::Ausgang, 1});
    // Each pass finishes one node, so there are at most W_.Knoten passes. The loop ends sooner
    // when the remaining nodes have no length, and these are the unreachable ones.
    for (int a = NaechsterKnoten(); a != 0; a = NaechsterKnoten()) {
      // The mark comes before the report, so that Stand() already shows a as finished and in the
      // tree. It also keeps a out of its own neighbour loop. A finished length is never revised,
      // which is right only while no usable weight is negative.
      Fertig_[a] = true;
      W_.Fertig[++W_.AnzahlFertig] = a;
      Aktuell_ = a;
      // The edge is the one that gave a its final length, 0 for node 1. The report must precede
      // the neighbour loop, because Satz looks for ties among the lengths as they were when a was
      // chosen.
      Melden_({Art::Fertig, Nr(a), 0, Nr(W_.Kante[a]), false, 0, W_.Laenge[a]});
      for (int j = 1; j <= W_.Knoten; ++j)
        if (!Fertig_[j] && M_.Nutzbar(a, j)) Entspanne(a, j);
    }
    Aktuell_ = 0;
    // The sixth value counts the nodes left without a length: with 5 nodes and 3 finished it is 2.
    Melden_({Art::Ende, 0, 0, 0, false, Nr(W_.Knoten - W_.AnzahlFertig)});
    return W_;
  }

  [[nodiscard]] TDijkstraZustand Stand() const override { return DijkstraStand(G_, W_, Fertig_, Aktuell_); }

 private:
  /// The unfinished node of least length, the lower number on a tie; 0 when
  /// no unfinished node has a length.
  [[nodiscard]] int NaechsterKnoten() const {
    // The strict comparison in ascending order settles ties. With lengths 5, 4, 4 at nodes 2, 3,
    // 4, Bester goes from 2 to 3 and stays there, since 4 is not less than 4.
    int Bester = 0;
    for (int j = 1; j <= W_.Knoten; ++j)
      if (!Fertig_[j] && W_.Erreicht[j] && (Bester == 0 || W_.Laenge[j] < W_.Laenge[Bester])) Bester = j;
    return Bester;
  }

  /// j takes the path through a when it had none or this one is strictly
  /// shorter.
  void Entspanne(int a, int j) {
    const std::int64_t Laenge = W_.Laenge[a] + M_.Gewicht[a][j];
    // This must be read before Erreicht is set below. It lets the sentence tell a first length
    // from an improved one.
    const bool Hatte = W_.Erreicht[j];
    // An equal length changes nothing, so the earlier predecessor stays. With d(a) = 3 and weight
    // 4 the new length is 7: a j at 7 keeps its path, a j at 9 takes this one.
    if (Hatte && Laenge >= W_.Laenge[j]) {
      Melden_({Art::Bleibt, Nr(a), Nr(j), Nr(M_.Kante[a][j]), false, 0, Laenge});
      return;
    }
    W_.Erreicht[j] = true;
    W_.Laenge[j] = Laenge;
    W_.Vorgaenger[j] = a;
    W_.Kante[j] = M_.Kante[a][j];
    Melden_({Art::Verkuerzt, Nr(a), Nr(j), Nr(M_.Kante[a][j]), Hatte, 0, Laenge});
  }

  // The receiver gets the run itself as the source of the state, so each report must come after
  // the changes it describes.
  void Melden_(const TDijkstraSchritt& S) { Melde_(S, *this); }
  [[nodiscard]] static std::uint8_t Nr(int i) { return static_cast<std::uint8_t>(i); }

  const TGraph& G_;
  TKantenmatrix M_;
  Melden Melde_;
  Feld<bool, MaxKnoten> Fertig_{};
  TKuerzesteWege W_;
  int Aktuell_ = 0;
};

/// The path to node j along the finished tree, "A-B-C".
[[nodiscard]] std::string Weg(const TGraph& G, const std::vector<TSchritt>& Baum, int j) {
  // Walks from j back to the root by searching for the step that leads into the last node found. A
  // node finishes once, so at most one step matches, and node 1 has none, which ends the walk.
  // With steps 1 to 3 and 3 to 2, node 2 gives 2, 3, 1 and is read backwards as 1, 3, 2.
  std::vector<int> Rueckwaerts{j};
  for (bool Weiter = true; Weiter;) {
    Weiter = false;
    for (const TSchritt& S : Baum)
      if (S.NachKnoten == Rueckwaerts.back()) {
        Rueckwaerts.push_back(S.VonKnoten);
        Weiter = true;
        // The last node has changed, and the step into it stands earlier in the tree, so the
        // search starts again from the front.
        break;
      }
  }
  std::string Text;
  for (auto v = Rueckwaerts.rbegin(); v != Rueckwaerts.rend(); ++v) {
    if (!Text.empty()) Text += '-';
    Text += Name(G, *v);
  }
  return Text;
}

/// The nodes without a length, by their characters.
[[nodiscard]] std::vector<std::string> OhneLaenge(const TGraph& G,
                                                  const std::vector<std::optional<std::int64_t>>& Werte) {
  std::vector<std::string> Namen;
  for (std::size_t i = 0; i < Werte.size(); ++i)
    if (!Werte[i]) Namen.push_back(Name(G, static_cast<int>(i) + 1));
  return Namen;
}

// Zeile returns indexes into this array, so the order of the lines and the numbers there must
// change together. The two loop heads, 1 and 3, belong to no step.
constexpr std::array<std::string_view, 7> Code{
    "d(1) := 0; die anderen Knoten haben noch keine Länge",
    "solange ein unfertiger Knoten eine Länge hat:",
    "  a := der unfertige Knoten mit der kleinsten Länge (Gleichstand: die kleinere Nummer); a ist fertig",
    "  für jeden unfertigen Knoten j = 1 … n, wenn [a, j] nutzbar ist:",
    "    wenn j noch keine Länge hat oder d(a) + [a, j] < d(j):",
    "      d(j) := d(a) + [a, j], Vorgänger(j) := a",
    "Knoten ohne Länge sind nicht erreichbar",
};

}  // namespace

TKuerzesteWege Dijkstra(const TGraph& G) { return Lauf(G, OhneMelder{}).Laufe(); }

std::string DijkstraText(const TGraph& G, const TKuerzesteWege& W) {
  std::string Text;
  for (int i = 1; i <= W.Knoten; ++i) {
    if (i > 1) Text += '\n';
    ZeichenAnhaengen(Text, G.Knoten[i]);
    if (!W.Erreicht[i]) {
      Text += ": nicht erreichbar";
      continue;
    }
    TKnotenfolge Rueckwaerts;  // from i back to node 1
    // The chain ends at node 1, whose predecessor is 0. The count limits it to W.Knoten nodes even
    // if the predecessors formed a circle.
    for (int v = i; v != 0 && Rueckwaerts.Anzahl < W.Knoten; v = W.Vorgaenger[v]) Rueckwaerts.Hinzu(v);
    Text += ": " + std::to_string(W.Laenge[i]) + " (";
    for (int s = Rueckwaerts.Anzahl - 1; s >= 0; --s) {
      ZeichenAnhaengen(Text, G.Knoten[Rueckwaerts[s]]);
      if (s > 0) Text += '-';
    }
    Text += ')';
  }
  return Text;
}

// W must come from the same G, because its node and edge numbers are looked up there. Node 1 adds
// no step, so a graph with 4 reachable nodes yields 3 steps, a count PruefeDijkstra relies on.
Ergebnis DijkstraErgebnis(const TGraph& G, const TKuerzesteWege& W) {
  Ergebnis E = MatrixErgebnis(G);
  E.HatSchritte = true;
  E.Text = DijkstraText(G, W);
  for (int f = 1; f <= W.AnzahlFertig; ++f) {
    const int j = W.Fertig[f];
    if (const int v = W.Vorgaenger[j]; v != 0) E.Schritte.push_back({G.Knoten[v], G.Knoten[j], W.Kante[j], v, j});
  }
  std::vector<std::string> Fehlen;
  for (int i = 1; i <= W.Knoten; ++i) {
    E.KnotenWerte.push_back(W.Erreicht[i] ? std::to_string(W.Laenge[i]) : "∞");
    if (!W.Erreicht[i]) Fehlen.push_back(Name(G, i));
  }
  // Without nodes there is no node 1 to name in the hints below.
  if (W.Knoten == 0) return E;
  std::vector<std::string> Zeilen{"Neben jedem Knoten die Länge seines kürzesten Weges von " + Name(G, 1)};
  if (!Fehlen.empty()) Zeilen.push_back("Von " + Name(G, 1) + " aus nicht erreichbar (∞): " + Aufzaehlung(Fehlen));
  // Inserted at the front, so that these lines stand before any hints MatrixErgebnis has set.
  E.Hinweise.insert(E.Hinweise.begin(), Zeilen.begin(), Zeilen.end());
  return E;
}

std::span<const std::string_view> TDijkstraSchritte::Pseudocode() { return Code; }

int TDijkstraSchritte::Zeile(const Schritt& S) {
  switch (S.Was) {
    case Art::Ausgang:
      return 0;
    case Art::Fertig:
      return 2;
    case Art::Bleibt:
      return 4;
    case Art::Verkuerzt:
      return 5;
    case Art::Ende:
      break;
  }
  return 6;
}

// Z is the state after the step. A finished node is therefore already in Z.Baum, and after Bleibt
// the length of B is still the one that won the comparison.
std::string TDijkstraSchritte::Satz(const TGraph& G, const Schritt& S, const Zustand& Z) {
  const std::string A = Name(G, S.A);
  const std::string B = Name(G, S.B);
  const std::string Laenge = std::to_string(S.Laenge);
  switch (S.Was) {
    case Art::Ausgang:
      return A + " ist Knoten 1 und erhält die Länge 0; die anderen Knoten haben noch keine Länge.";
    case Art::Fertig: {
      std::string Text = A + " hat unter den unfertigen Knoten die kleinste Länge, " + Laenge + ": " + A +
                         " ist fertig, sein kürzester Weg ist " + Weg(G, Z.Baum, S.A) + ".";
      std::vector<std::string> Gleich;
      bool Kleinere = true;
      for (std::size_t i = 0; i < Z.Laengen.size(); ++i)
        if (!Z.Fertig[i + 1] && Z.Laengen[i] == S.Laenge) {
          Gleich.push_back(Name(G, static_cast<int>(i) + 1));
          // Stays true only if every tied node has a higher number than S.A. If node 5 is finished
          // while node 3 has the same length, it turns false and the sentence gives no reason by
          // number.
          Kleinere = Kleinere && static_cast<int>(i) + 1 > S.A;
        }
      if (!Gleich.empty()) {
        Text += ' ';
        Text += Aufzaehlung(Gleich);
        Text += Gleich.size() == 1 ? " hat" : " haben";
        // A learner may finish another of the nodes equally near than the method would.
        Text += Kleinere ? " dieselbe Länge, doch " + A + " hat die kleinere Nummer." : " dieselbe Länge.";
      }
      return Text;
    }
    case Art::Verkuerzt:
      return "Über die Kante " + KanteMitGewicht(G, S.A, S.B, S.Kante) + " erhält " + B + " die Länge " + Laenge +
             (S.HatteLaenge ? ", kürzer als bisher" : "") + "; sein Vorgänger ist " + A + ".";
    case Art::Bleibt: {
      const std::size_t j = static_cast<std::size_t>(S.B) - 1;
      const std::string Bisher = j < Z.Laengen.size() && Z.Laengen[j] ? std::to_string(*Z.Laengen[j]) : "?";
      return "Über die Kante " + KanteMitGewicht(G, S.A, S.B, S.Kante) + " wäre " + B + " " + Laenge +
             " lang, nicht kürzer als " + Bisher + ": " + B + " behält Länge und Vorgänger.";
    }
    case Art::Ende:
      break;
  }
  // Asked first, because the sentences below name node 1.
  if (G.AnzahlKnoten <= 0) return "Der Graph hat keine Knoten: es gibt keine Wege.";
  const std::vector<std::string> Fehlen = OhneLaenge(G, Z.Laengen);
  if (Fehlen.empty()) return "Jeder Knoten ist fertig: alle kürzesten Wege von " + Name(G, 1) + " sind gefunden.";
  return "Kein unfertiger Knoten hat eine Länge: " + Aufzaehlung(Fehlen) + (Fehlen.size() == 1 ? " ist" : " sind") +
         " von " + Name(G, 1) + " aus nicht erreichbar.";
}

TAnsicht TDijkstraSchritte::Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z) {
  TAnsicht A;
  if (Z.Aktuell >= 1 && Z.Aktuell <= G.AnzahlKnoten) A.Aktuell = Z.Aktuell;
  A.Markiert = Z.Fertig;
  if (!Z.Laengen.empty()) A.Werte = LaengenWerte(Z.Laengen);
  A.Schritte = Z.Baum;
  // The edge of the last step is singled out; 0 stands for none, as before the first step or when
  // node 1 is finished.
  A.Betrachtet = Letzter != nullptr ? Letzter->Kante : 0;
  A.Kandidaten = Z.Kandidaten;
  A.Zeilen = {MarkiertZeile(G, Z.Fertig), SchrittZeile(Z.Baum, false), LaengenZeile(G, Z.Laengen),
              KandidatenZeile(G, Z.Kandidaten)};
  return A;
}

// Runs the same loop as Dijkstra, only with a receiver, so the steps shown cannot drift from the
// result. The result itself is dropped, as the states carry what is needed.
void TDijkstraSchritte::Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E) {
  (void)Lauf(G, MitMelder<Schritt, Zustand>{E}).Laufe();
}

// The number of moves is one less than the number of finished nodes, because Anfang has already
// finished node 1. With 4 reachable nodes there are 3 moves; the lower bound 0 covers the empty
// graph.
TDijkstraRichter::TDijkstraRichter(const TGraph& G, TReihenfolge R)
    : G_(G), R_(R), M_(Kantenmatrix(G)), Schritte_(std::max(Dijkstra(G).AnzahlFertig - 1, 0)) {}

TDijkstraRichter::Zustand TDijkstraRichter::Anfang() const {
  Zustand Z;
  Z.Wege.Knoten = std::max(0, G_.AnzahlKnoten);
  if (Z.Wege.Knoten == 0) return Z;
  Z.Wege.Erreicht[1] = true;
  Fest(Z, 1);
  return Z;
}

// One pass of the main loop in Lauf without the reports. Node a must be unfinished and have a
// length. The rule for taking a path, including keeping the old one on a tie, must stay the same
// as in Entspanne, or the exercise would part from the method.
void TDijkstraRichter::Fest(Zustand& Z, int a) const {
  TKuerzesteWege& W = Z.Wege;
  Z.Fertig[a] = true;
  W.Fertig[++W.AnzahlFertig] = a;
  Z.Aktuell = a;
  for (int j = 1; j <= W.Knoten; ++j) {
    if (Z.Fertig[j] || !M_.Nutzbar(a, j)) continue;
    const std::int64_t Laenge = W.Laenge[a] + M_.Gewicht[a][j];
    if (W.Erreicht[j] && Laenge >= W.Laenge[j]) continue;
    W.Erreicht[j] = true;
    W.Laenge[j] = Laenge;
    W.Vorgaenger[j] = a;
    W.Kante[j] = M_.Kante[a][j];
  }
}

// Gives only the length, not the node, so that the callers can treat ties by their own rule. Empty
// means that no move is left.
std::optional<std::int64_t> TDijkstraRichter::Kleinste(const Zustand& Z) const {
  std::optional<std::int64_t> Wert;
  for (int j = 1; j <= Z.Wege.Knoten; ++j)
    if (!Z.Fertig[j] && Z.Wege.Erreicht[j] && (!Wert || Z.Wege.Laenge[j] < *Wert)) Wert = Z.Wege.Laenge[j];
  return Wert;
}

std::vector<std::string> TDijkstraRichter::Richtige(const Zustand& Z) const {
  std::vector<std::string> Zuege;
  const std::optional<std::int64_t> k = Kleinste(Z);
  for (int j = 1; k && j <= Z.Wege.Knoten; ++j) {
    if (Z.Fertig[j] || !Z.Wege.Erreicht[j] || Z.Wege.Laenge[j] != *k) continue;
    Zuege.push_back(Zugzeichen(G_, j));
    // Nodes are visited in ascending order, so the first match is the one the method would take.
    if (R_ == TReihenfolge::WieDasVerfahren) break;
  }
  return Zuege;
}

// The refusals build on each other: only a readable, unfinished node with a length reaches the
// comparison with the least one. Nachher must already hold the same position as Z, because the
// move is applied to it in place.
TUrteil TDijkstraRichter::Beurteile(const Zustand& Z, std::string_view Zug, Zustand* Nachher) const {
  const TKnotenzug K = KnotenLesen(G_, Zug, false, Zugform());
  if (!K.Grund.empty()) return {false, K.Grund};
  const int j = K.Von;
  const TKuerzesteWege& W = Z.Wege;
  const std::string J = Name(G_, j);
  if (Z.Fertig[j]) return {false, J + " ist schon fertig."};
  if (!W.Erreicht[j]) return {false, J + " hat noch keinen vorläufigen Abstand: kein fertiger Knoten ist sein Nachbar."};
  const std::int64_t k = Kleinste(Z).value_or(W.Laenge[j]);
  // The search needs no upper bound: j itself is unfinished and has a length, so k is the length
  // of some such node. With lengths 6, 9, 6 at nodes 2, 3, 4, Erster is 2. Node 3 is refused under
  // either order, node 4 only when the method's order is asked for.
  int Erster = 1;
  while (Z.Fertig[Erster] || !W.Erreicht[Erster] || W.Laenge[Erster] != k) ++Erster;
  const std::string E = Name(G_, Erster);
  if (W.Laenge[j] > k)
    return {false, J + " hat den vorläufigen Abstand " + std::to_string(W.Laenge[j]) + ", " + E + " aber " +
                       std::to_string(k) + ": fest wird der kleinste."};
  if (R_ == TReihenfolge::WieDasVerfahren && j != Erster)
    return {false, J + " hat auch den kleinsten vorläufigen Abstand " + std::to_string(k) +
                       ", das Verfahren nimmt bei Gleichstand aber den Knoten mit der kleineren Nummer: " + E + "."};
  // The sentence of the step that finishes j, before its neighbours take paths through it.
  Zustand Fest_ = Z;
  // Only the mark and the order of finishing are set here. That puts j into the tree, where Weg
  // finds its path, and leaves the other lengths as they were at the choice.
  Fest_.Fertig[j] = true;
  Fest_.Wege.Fertig[++Fest_.Wege.AnzahlFertig] = j;
  const TDijkstraSchritt S{Art::Fertig, static_cast<std::uint8_t>(j), 0, static_cast<std::uint8_t>(W.Kante[j]),
                           false, 0, W.Laenge[j]};
  TUrteil U{true, TDijkstraSchritte::Satz(G_, S, DijkstraStand(G_, Fest_.Wege, Fest_.Fertig, j))};
  // Comes last, after everything needed from Z has been read.
  if (Nachher != nullptr) Fest(*Nachher, j);
  return U;
}

std::string TDijkstraRichter::Tipp(const Zustand& /*Z*/) const {
  return R_ == TReihenfolge::WieDasVerfahren ? "Fest wird der unfertige Knoten mit dem kleinsten vorläufigen Abstand, "
                                               "bei Gleichstand der mit der kleineren Nummer."
                                             : "Fest wird ein unfertiger Knoten mit dem kleinsten vorläufigen Abstand.";
}

TAnsicht TDijkstraRichter::Ansicht(const Zustand& Z) const {
  const int a = Z.Aktuell;
  // A made-up finishing step, needed only for its edge, so that the view singles out the edge by
  // which a was reached. On the empty graph a is 0 and so is the edge.
  const TDijkstraSchritt S{Art::Fertig, static_cast<std::uint8_t>(a), 0,
                           static_cast<std::uint8_t>(a >= 1 ? Z.Wege.Kante[a] : 0)};
  return TDijkstraSchritte::Ansicht(G_, &S, DijkstraStand(G_, Z.Wege, Z.Fertig, a));
}

namespace {

/// The shortest lengths between all nodes by Floyd and Warshall on the
/// usable entries between two different nodes; -1 for no path.
[[nodiscard]] std::array<std::array<std::int64_t, MaxKnoten + 1>, MaxKnoten + 1> FloydWarshall(const TAdjazenzmatrix& M,
                                                                                               int n) {
  std::array<std::array<std::int64_t, MaxKnoten + 1>, MaxKnoten + 1> D{};
  // The diagonal is 0 whatever the matrix holds there, so loops play no part. Since -1 marks a
  // missing path, lengths must be tested for it before they are added or compared.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      D[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = i == j ? 0 : IstNutzbar(M[i][j]) ? M[i][j] : -1;
  // The intermediate node k must be the outermost loop: after its pass, D[i][j] is the least
  // length over paths whose inner nodes are at most k. With D[1][2] = 4, D[2][3] = 1 and D[1][3] =
  // 7, the pass for k = 2 lowers D[1][3] to 5.
  for (std::size_t k = 1; k <= static_cast<std::size_t>(n); ++k)
    for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i)
      for (std::size_t j = 1; j <= static_cast<std::size_t>(n); ++j)
        if (D[i][k] >= 0 && D[k][j] >= 0 && (D[i][j] < 0 || D[i][k] + D[k][j] < D[i][j])) D[i][j] = D[i][k] + D[k][j];
  return D;
}

}  // namespace

// Judges the result against lengths computed by another method, not against a second run. Where
// several shortest paths exist, any of them passes, since the expected text is built from the
// result's own steps.
void PruefeDijkstra(const TGraph& G, const Ergebnis& E, TPruefung& P) {
  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  const int n = std::max(G.AnzahlKnoten, 0);
  const auto D = FloydWarshall(M, n);
  const auto Laenge = [&D](int j) { return D[1][static_cast<std::size_t>(j)]; };
  // Without one value per node the loop at the end would index past the list.
  if (!GRAPHEN_PRUEFE(P, static_cast<int>(E.KnotenWerte.size()) == n)) return;
  std::array<int, MaxKnoten + 1> Vorgaenger{};
  std::int64_t Zuletzt = 0;
  for (const TSchritt& S : E.Schritte) {
    // Ends the check on failure, since these numbers are used as indexes below. Each node may be
    // entered only once, and node 1 not at all.
    if (!GRAPHEN_PRUEFE(P, S.NachKnoten >= 2 && S.NachKnoten <= n && S.VonKnoten >= 1 && S.VonKnoten <= n &&
                               Vorgaenger[static_cast<std::size_t>(S.NachKnoten)] == 0))
      return;
    // The predecessor must have been entered by an earlier step, which makes the steps a tree
    // growing from node 1.
    GRAPHEN_PRUEFE(P, S.VonKnoten == 1 || Vorgaenger[static_cast<std::size_t>(S.VonKnoten)] != 0);
    GRAPHEN_PRUEFE(P, IstNutzbar(M[S.VonKnoten][S.NachKnoten]) && S.VonKnoten != S.NachKnoten);
    // Holding at each step, this makes the whole tree path a shortest one, as the lengths add up
    // from 0 at node 1.
    GRAPHEN_PRUEFE(P, Laenge(S.NachKnoten) == Laenge(S.VonKnoten) + M[S.VonKnoten][S.NachKnoten]);
    GRAPHEN_PRUEFE(P, S.Kante == LetzteKante(G, S.Von, S.Nach));
    // The method finishes nodes in order of length, so the lengths along the steps must not fall.
    GRAPHEN_PRUEFE(P, Laenge(S.NachKnoten) >= Zuletzt);
    Zuletzt = Laenge(S.NachKnoten);
    Vorgaenger[static_cast<std::size_t>(S.NachKnoten)] = S.VonKnoten;
  }
  // Every node that a path reaches hangs in the tree, node 1 at its root.
  int Erreicht = 0;
  std::string Text;
  for (int j = 1; j <= n; ++j) {
    if (j > 1) Text += '\n';
    Text += Name(G, j);
    const std::string& Wert = E.KnotenWerte[static_cast<std::size_t>(j - 1)];
    if (Laenge(j) < 0) {
      GRAPHEN_PRUEFE(P, Wert == "\u221E");
      Text += ": nicht erreichbar";
      continue;
    }
    GRAPHEN_PRUEFE(P, Wert == std::to_string(Laenge(j)));
    ++Erreicht;
    std::string Weg = Name(G, j);
    int Schritte = 0;
    // The limit matters because a failed check above does not stop the loop: steps 3 to 2 and 2 to
    // 3 would make a circle of predecessors.
    for (int v = Vorgaenger[static_cast<std::size_t>(j)]; v != 0 && Schritte < n;
         v = Vorgaenger[static_cast<std::size_t>(v)], ++Schritte)
      Weg = Name(G, v) + "-" + Weg;
    GRAPHEN_PRUEFE(P, Weg.starts_with(Name(G, 1)));
    Text += ": " + std::to_string(Laenge(j)) + " (" + Weg + ")";
  }
  // Each reachable node but the first needs exactly one step. This finds a reachable node that the
  // steps leave out.
  GRAPHEN_PRUEFE(P, Erreicht == (n > 0 ? 1 + static_cast<int>(E.Schritte.size()) : 0));
  GRAPHEN_PRUEFE(P, E.Text == Text);
}

}  // namespace graphen
