// "Zweiteilig?": the breadth-first search for two sides, its result, its
// check and its step protocol.
#include "verfahren/zweiteilig/zweiteilig.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "graph/kantenmatrix.h"
#include "graph/textform.h"

namespace graphen {

namespace {

using Art = TZweiteiligSchritt::Art;

// The search gives the two sides alternately along a breadth-first tree. Laufe opens each piece,
// Durchsuche empties the queue, and Kreis turns a clash into an odd cycle by way of Vorgaenger. Z_
// collects the result; Stand derives the protocol's state from the same members, so a step must be
// reported after its changes are made.
template <class Melden>
class Lauf final : public TStandQuelle<TZweiteiligZustand> {
 public:
  // A negative node count becomes 0; the loops then do nothing and Laufe reports Ende alone.
  Lauf(const TGraph& G, Melden M) : G_(G), M_(Kantenmatrix(G)), Melde_(M) { Z_.Knoten = std::max(0, G.AnzahlKnoten); }

  TZweiteilung Laufe() {
    for (int i = 1; i <= Z_.Knoten; ++i) {
      if (Z_.Seite[i] != 0) continue;
      const bool Neu = i > 1;
      // The start is noted with the number of the move that would come next. After three moves, a
      // fresh start at node 5 is stored as {5, 4}.
      if (Neu) Z_.Neuanfaenge[AlsIndex(Z_.AnzahlNeuanfaenge++)] = {i, Z_.AnzahlBaum + 1};
      Z_.Seite[i] = 1;
      Schlange_.Hinzu(i);
      Melden_({Art::Start, Nr(i), 0, 0, Neu}, i);
      // A clash ends the whole search, so nodes not reached by then keep side 0 and no Ende is
      // reported.
      if (!Durchsuche()) return Z_;
    }
    Melden_({Art::Ende}, 0);
    return Z_;
  }

  [[nodiscard]] TZweiteiligZustand Stand() const override {
    TZweiteiligZustand S;
    S.Aktuell = Aktuell_;
    // Seite counts from 1, the protocol's Seiten from 0: node 1 goes to index 0.
    for (int i = 1; i <= Z_.Knoten; ++i) S.Seiten[AlsIndex(i - 1)] = Z_.Seite[i];
    // Entries before Vorne_ have already left the queue and are skipped.
    for (int q = Vorne_; q < Schlange_.Anzahl; ++q) S.Schlange.Hinzu(Schlange_[q]);
    for (int b = 1; b <= Z_.AnzahlBaum; ++b) S.Baum.push_back(MatrixSchritt(G_, Z_.Baum[b].first, Z_.Baum[b].second));
    for (int s = 0; s < Z_.AnzahlNeuanfaenge; ++s) S.Neustarts.Hinzu(Z_.Neuanfaenge[AlsIndex(s)].Knoten);
    S.Kreis = Z_.Kreis;
    return S;
  }

 private:
  /// Empties the queue; false when an entry joins two nodes of one side.
  bool Durchsuche() {
    // Leaving the queue just moves Vorne_ on; nothing is erased. A node enters when it gets its
    // side, hence once, so Schlange_ holds at most Knoten entries.
    while (Vorne_ < Schlange_.Anzahl) {
      const int u = Schlange_[Vorne_++];
      Melden_({Art::Heraus, Nr(u)}, u);
      for (int v = 1; v <= Z_.Knoten; ++v) {
        if (!M_.BaumKandidat(u, v, G_)) continue;
        if (Z_.Seite[v] == 0) {
          // Swaps the sides: 3 - 1 = 2 and 3 - 2 = 1.
          Z_.Seite[v] = 3 - Z_.Seite[u];
          Z_.Vorgaenger[v] = u;
          Z_.Baum[++Z_.AnzahlBaum] = {u, v};
          Schlange_.Hinzu(v);
          Melden_({Art::Seite, Nr(u), Nr(v), Nr(M_.Kante[u][v])}, v);
        } else if (Z_.Seite[v] == Z_.Seite[u]) {
          // Equal sides mean that the tree depths of u and v are both even or both odd, so the
          // tree path between them has even length and the entry uv makes the cycle odd.
          Z_.Zweiteilig = false;
          Z_.U = u;
          Z_.V = v;
          // Must be set before the report, since Stand copies the cycle and the sentence for
          // Konflikt prints it.
          Z_.Kreis = Kreis(u, v);
          Melden_({Art::Konflikt, Nr(u), Nr(v), Nr(M_.Kante[u][v])}, u);
          return false;
        }
      }
    }
    return true;
  }

  /// The cycle through the entry uv: from the nearest common ancestor W
  /// of u and v down to u, then v and up to the node below W.
  [[nodiscard]] TKnotenfolge Kreis(int u, int v) const {
    TKnotenfolge Oben;  // u and its ancestors, u first
    for (int a = u; a != 0 && Oben.Anzahl < Z_.Knoten; a = Z_.Vorgaenger[a]) Oben.Hinzu(a);
    TKnotenfolge Seitlich;  // v and its ancestors below W, v first
    int W = v;
    const auto Gemeinsam = [&Oben](int a) {
      for (int k = 0; k < Oben.Anzahl; ++k)
        if (Oben[k] == a) return k;
      return -1;
    };
    // Climbing from v, the first node also found in Oben is the nearest common ancestor. The bound
    // by Knoten keeps the sequence from outgrowing the node count.
    while (W != 0 && Gemeinsam(W) < 0 && Seitlich.Anzahl < Z_.Knoten) {
      Seitlich.Hinzu(W);
      W = Z_.Vorgaenger[W];
    }
    TKnotenfolge K;
    for (int k = std::max(Gemeinsam(W), 0); k >= 0; --k) K.Hinzu(Oben[k]);
    for (int k = 0; k < Seitlich.Anzahl; ++k) K.Hinzu(Seitlich[k]);
    return K;
  }

  // With a reporter whose An is false the body is dropped at compile time, so the plain search
  // pays nothing for the protocol. The reporter gets *this as the source from which it can ask for
  // Stand.
  void Melden_(const TZweiteiligSchritt& S, int Aktuell) {
    if constexpr (Melden::An) {
      Aktuell_ = Aktuell;
      Melde_(S, *this);
    }
  }
  // Steps store node and edge numbers in one byte; a number above 255 would wrap, 256 becoming 0.
  [[nodiscard]] static std::uint8_t Nr(int i) { return static_cast<std::uint8_t>(i); }

  const TGraph& G_;
  TKantenmatrix M_;
  Melden Melde_;
  TZweiteilung Z_;
  /// The queue: every node that went in, the front at Vorne_.
  TKnotenfolge Schlange_;
  int Vorne_ = 0;
  /// For the protocol: the node the step is about.
  int Aktuell_ = 0;
};

constexpr std::array<std::string_view, 8> Code{
    "für jeden Knoten i = 1 … n, der noch keine Seite hat:",
    "  Seite(i) := 1, i in die Schlange",
    "  solange die Schlange nicht leer ist:",
    "    u := der vorderste Knoten, er verlässt die Schlange",
    "    für jeden Knoten v = 1 … n, wenn [u, v] nutzbar ist:",
    "      wenn v keine Seite hat: Seite(v) := die andere Seite als Seite(u), v in die Schlange",
    "      sonst, wenn Seite(v) = Seite(u): ungerader Kreis durch u und v, nicht zweiteilig, Ende",
    "zweiteilig: jede Kante verbindet Seite 1 mit Seite 2",
};

/// "A-B-C-A": the cycle closed back to its first node.
[[nodiscard]] std::string KreisText(const TGraph& G, const TKnotenfolge& Kreis) {
  // Kreis must not be empty, as its first node is read to close the text.
  return Knotennamen(G, Kreis, "-") + "-" + Name(G, Kreis[0]);
}

/// "{A, C} und {B, D}": the nodes of side 1, then of side 2.
[[nodiscard]] std::string SeitenText(const TGraph& G, const std::vector<int>& Seiten) {
  // Sorts the nodes by side; index i stands for node i + 1, and a node with side 0 appears in
  // neither set. Seiten 1, 2, 1 gives nodes 1 and 3, then node 2.
  std::array<std::vector<int>, 2> Nach{};
  for (std::size_t i = 0; i < Seiten.size(); ++i)
    if (Seiten[i] == 1 || Seiten[i] == 2) Nach[AlsIndex(Seiten[i] - 1)].push_back(static_cast<int>(i) + 1);
  return Knotenmenge(G, Nach[0]) + " und " + Knotenmenge(G, Nach[1]);
}

// Result and check both take their wording from here, so a change of text stays consistent between
// them. A cycle decides for "Nein" whatever the sides are.
[[nodiscard]] std::string Text(const TGraph& G, const std::vector<int>& Seiten, const TKnotenfolge& Kreis) {
  if (G.AnzahlKnoten <= 0) return {};
  if (Kreis.Anzahl > 0) return "Nein: der Kreis " + KreisText(G, Kreis) + " hat ungerade Länge.";
  return "Ja: " + SeitenText(G, Seiten);
}

[[nodiscard]] TAuszeichnung Seitenauszeichnung(std::vector<int> Seiten) {
  TAuszeichnung A;
  A.Farben = std::move(Seiten);
  A.Farbenname = "Seite Nr.";
  return A;
}

}  // namespace

TZweiteilung Zweiteilung(const TGraph& G) { return Lauf(G, OhneMelder{}).Laufe(); }

namespace {

[[nodiscard]] std::vector<int> Seitenliste(const TZweiteilung& Z) {
  return {Z.Seite.Werte.begin(), Z.Seite.Werte.begin() + Z.Knoten};
}

}  // namespace

std::string ZweiteilungText(const TGraph& G, const TZweiteilung& Z) { return Text(G, Seitenliste(Z), Z.Kreis); }

Ergebnis ZweiteilungErgebnis(const TGraph& G, const TZweiteilung& Z) {
  Ergebnis E = MatrixErgebnis(G);
  E.HatSchritte = true;
  E.Text = ZweiteilungText(G, Z);
  // The steps mean different things by outcome: the closed walk round the odd cycle, or the moves
  // of the search tree.
  if (Z.Kreis.Anzahl > 0)
    E.Schritte = Entlang(G, Z.Kreis, true);
  else
    for (int b = 1; b <= Z.AnzahlBaum; ++b) E.Schritte.push_back(MatrixSchritt(G, Z.Baum[b].first, Z.Baum[b].second));
  E.Neuanfaenge.assign(Z.Neuanfaenge.begin(), Z.Neuanfaenge.begin() + Z.AnzahlNeuanfaenge);
  // Without nodes the result leaves before any sides are marked, as PruefeZweiteilung demands for
  // n = 0.
  if (Z.Knoten == 0) return E;
  E.Auszeichnung = Seitenauszeichnung(Seitenliste(Z));
  std::vector<std::string> Zeilen;
  if (Z.Kreis.Anzahl > 0)
    Zeilen.push_back("Ungerader Kreis " + KreisText(G, Z.Kreis) + ": " + Name(G, Z.U) + " und " + Name(G, Z.V) +
                     " liegen beide auf Seite " + std::to_string(Z.Seite[Z.U]));
  else
    Zeilen.push_back("In jedem Knoten seine Seite: jede Kante verbindet Seite 1 mit Seite 2");
  if (!E.Neuanfaenge.empty()) Zeilen.push_back(NeuanfangHinweis(G, E.Neuanfaenge));
  E.Hinweise.insert(E.Hinweise.begin(), Zeilen.begin(), Zeilen.end());
  return E;
}

std::span<const std::string_view> TZweiteiligSchritte::Pseudocode() { return Code; }

// Indices into Code from 0; Ende leaves the switch and gets 7, the closing line.
int TZweiteiligSchritte::Zeile(const Schritt& S) {
  switch (S.Was) {
    case Art::Start:
      return 1;
    case Art::Heraus:
      return 3;
    case Art::Seite:
      return 5;
    case Art::Konflikt:
      return 6;
    case Art::Ende:
      break;
  }
  return 7;
}

std::string TZweiteiligSchritte::Satz(const TGraph& G, const Schritt& S, const Zustand& Z) {
  const std::string A = Name(G, S.A);
  const std::string B = Name(G, S.B);
  // Z is the state after the step, so B's new side can already be read here.
  const auto Seite = [&Z](int i) { return std::to_string(i >= 1 && i <= MaxKnoten ? Z.Seiten[AlsIndex(i - 1)] : 0); };
  switch (S.Was) {
    case Art::Start:
      if (!S.NeuesStueck) return A + " ist der erste Knoten: " + A + " bekommt Seite 1 und kommt in die Schlange.";
      return A + " ist von den Knoten davor aus nicht erreichbar: ein neues Stück beginnt, " + A +
             " bekommt Seite 1 und kommt in die Schlange.";
    case Art::Heraus:
      return A + " verlässt die Schlange; seine Nachbarn werden der Reihe nach angesehen.";
    case Art::Seite:
      return B + " bekommt Seite " + Seite(S.B) + ", weil " + A + " Seite " + Seite(S.A) + " hat.";
    case Art::Konflikt:
      return "Die Kante " + KanteMitGewicht(G, S.A, S.B, S.Kante) + " verbindet " + A + " und " + B +
             ", die beide Seite " + Seite(S.A) + " haben: der Kreis " + KreisText(G, Z.Kreis) +
             " hat ungerade Länge, der Graph ist nicht zweiteilig.";
    case Art::Ende:
      break;
  }
  if (G.AnzahlKnoten <= 0) return "Der Graph hat keine Knoten.";
  return "Die Schlange ist leer und jeder Knoten hat seine Seite; keine Kante verbindet zwei Knoten derselben "
         "Seite: der Graph ist zweiteilig.";
}

TAnsicht TZweiteiligSchritte::Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z) {
  TAnsicht A;
  const int n = std::clamp(G.AnzahlKnoten, 0, MaxKnoten);
  if (Z.Aktuell >= 1 && Z.Aktuell <= n) A.Aktuell = Z.Aktuell;
  const std::vector<int> Seiten(Z.Seiten.begin(), Z.Seiten.begin() + n);
  if (n > 0) A.Auszeichnung = Seitenauszeichnung(Seiten);
  for (int s = 0; s < Z.Neustarts.Anzahl; ++s) A.Neuanfang[AlsIndex(Z.Neustarts[s])] = true;
  // Once found, the cycle takes the tree's place in the drawing, while the row of moves below
  // still lists the tree.
  A.Schritte = Z.Kreis.Anzahl > 0 ? Entlang(G, Z.Kreis, true) : Z.Baum;
  A.Betrachtet = Letzter != nullptr ? Letzter->Kante : 0;
  A.Behaelter = Z.Schlange.Liste();
  A.Zeilen = {
      BehaelterZeile(G, "Schlange (vorne zuerst)", false, Z.Schlange), KlassenZeile(G, "Seiten", Seiten),
      SchrittZeile(Z.Baum, false),
      TextZeile("Ungerader Kreis", Z.Kreis.Anzahl > 0 ? KreisText(G, Z.Kreis) : "noch keiner", Z.Kreis.Anzahl > 0)};
  return A;
}

void TZweiteiligSchritte::Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E) {
  (void)Lauf(G, MitMelder<Schritt, Zustand>{E}).Laufe();
}

// Judges E without running the search again: the sides come from its marking, the entries from a
// fresh matrix. "Nein" is proved by the cycle alone; "Ja" needs the sides, the order of the moves
// and the pieces.
void PruefeZweiteilung(const TGraph& G, const Ergebnis& E, TPruefung& P) {
  const int n = std::clamp(G.AnzahlKnoten, 0, MaxKnoten);
  const TKantenmatrix M = Kantenmatrix(G);
  if (n == 0) {
    GRAPHEN_PRUEFE(P, E.Text.empty() && E.Schritte.empty() && E.Auszeichnung.Leer());
    return;
  }
  const std::vector<int>& Seiten = E.Auszeichnung.Farben;
  // Stops here on a wrong size, because Seite indexes this list for every node up to n.
  if (!GRAPHEN_PRUEFE(P, Seiten.size() == AlsIndex(n))) return;
  const auto Seite = [&Seiten](int i) { return Seiten[AlsIndex(i - 1)]; };
  if (E.Text.starts_with("Nein")) {
    // A closed walk of odd length along entries, through distinct nodes.
    TKnotenfolge Kreis;
    for (const TSchritt& S : E.Schritte) {
      if (!GRAPHEN_PRUEFE(P, S.VonKnoten >= 1 && S.VonKnoten <= n && S.NachKnoten >= 1 && S.NachKnoten <= n)) return;
      GRAPHEN_PRUEFE(P, M.BaumKandidat(S.VonKnoten, S.NachKnoten, G));
      Kreis.Hinzu(S.VonKnoten);
    }
    if (!GRAPHEN_PRUEFE(P, E.Schritte.size() % 2 == 1 && E.Schritte.size() >= 3)) return;
    // The remainder joins the last step to the first: of three steps, s = 2 is compared with step
    // 0.
    for (std::size_t s = 0; s < E.Schritte.size(); ++s)
      GRAPHEN_PRUEFE(P, E.Schritte[s].NachKnoten == E.Schritte[(s + 1) % E.Schritte.size()].VonKnoten);
    std::vector<int> Knoten = Kreis.Liste();
    std::sort(Knoten.begin(), Knoten.end());
    // Sorting puts equal nodes side by side, so one neighbouring pair reveals a node visited
    // twice.
    GRAPHEN_PRUEFE(P, std::adjacent_find(Knoten.begin(), Knoten.end()) == Knoten.end());
    GRAPHEN_PRUEFE(P, E.Text == Text(G, Seiten, Kreis));
    return;
  }
  // Two sides, every entry between them, the lowest node of each piece on
  // side 1; the tree a forest of moves from a node with a side to one
  // without, breadth-first: the moves of one node together, to ascending
  // nodes, and the nodes in the order they got their sides.
  std::array<bool, MaxKnoten + 1> Hat{};
  std::array<int, MaxKnoten + 1> Rang{};
  int Gefunden = 0;
  std::size_t Neu = 0;
  const auto Finde = [&](int k) { Rang[AlsIndex(k)] = ++Gefunden; };
  // Node 1 is the first start and is not listed among the new starts, so it gets its rank here.
  Finde(1);
  for (std::size_t s = 0; s < E.Schritte.size(); ++s) {
    // A loop, since several starts can carry the same number: if nodes 1, 2 and 3 are all
    // isolated, 2 and 3 are both noted for move 1.
    for (; Neu < E.Neuanfaenge.size() && E.Neuanfaenge[Neu].Schritt == static_cast<int>(s) + 1; ++Neu)
      Finde(E.Neuanfaenge[Neu].Knoten);
    const int a = E.Schritte[s].VonKnoten, b = E.Schritte[s].NachKnoten;
    if (!GRAPHEN_PRUEFE(P, a >= 1 && a <= n && b >= 1 && b <= n && M.BaumKandidat(a, b, G) && !Hat[AlsIndex(b)] &&
                               Rang[AlsIndex(a)] != 0))
      return;
    if (s > 0) {
      const TSchritt& Vorher = E.Schritte[s - 1];
      // Moves from one node go to ascending targets; otherwise the source must have been found
      // later than the one before. The depth-first order 1→2, 2→3, 1→4 fails at its third move, as
      // node 1 ranks before node 2.
      GRAPHEN_PRUEFE(P, Vorher.VonKnoten == a ? Vorher.NachKnoten < b : Rang[AlsIndex(Vorher.VonKnoten)] < Rang[AlsIndex(a)]);
    }
    Hat[AlsIndex(b)] = true;
    Finde(b);
  }
  // The pieces are worked out from the matrix, independently of the steps. Offen is used as a
  // stack, as the order doesn't matter for membership; marking on entry keeps a node from going in
  // twice.
  std::array<int, MaxKnoten + 1> Stueck{};
  int Stuecke = 0;
  for (int i = 1; i <= n; ++i) {
    GRAPHEN_PRUEFE(P, Seite(i) == 1 || Seite(i) == 2);
    if (Stueck[AlsIndex(i)] != 0) continue;
    // Scanning upwards, i is the lowest node of its piece, hence its start: side 1, and no move
    // leads to it.
    GRAPHEN_PRUEFE(P, Seite(i) == 1 && !Hat[AlsIndex(i)]);
    std::vector<int> Offen{i};
    Stueck[AlsIndex(i)] = ++Stuecke;
    while (!Offen.empty()) {
      const int v = Offen.back();
      Offen.pop_back();
      for (int w = 1; w <= n; ++w) {
        if (!M.BaumKandidat(v, w, G)) continue;
        GRAPHEN_PRUEFE(P, Seite(v) != Seite(w));
        if (Stueck[AlsIndex(w)] == 0) {
          Stueck[AlsIndex(w)] = Stuecke;
          Offen.push_back(w);
        }
      }
    }
  }
  // A forest has one move fewer than nodes in each piece: 6 nodes in 2 pieces need 4. As no move
  // may reach a node twice, a smaller number would mean nodes left out.
  GRAPHEN_PRUEFE(P, static_cast<int>(E.Schritte.size()) == n - Stuecke);
  GRAPHEN_PRUEFE(P, E.Text == Text(G, Seiten, {}));
}

}  // namespace graphen
