/*
 * Writes a minimum spanning forest out as text, as a result and as a view, and checks such a
 * result. SpannwaldErgebnis turns the accepted edges into steps and takes its text from
 * SpannwaldText. PruefeSpannwald works from those steps and the graph, builds the forest and the
 * text anew and compares, so the wording stands twice and must change in both places. The
 * remaining functions word the reasons about single edges and lay out an intermediate state. Node
 * numbers count from 1 throughout.
 */
#include "verfahren/spannwald/spannwald.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "graph/textform.h"

namespace graphen {

std::string SpannwaldText(const TGraph& G, const TSpannwald& W) {
  std::string Text;
  for (int k = 1; k <= W.Anzahl; ++k) {
    ZeichenAnhaengen(Text, G.Knoten[W.Kanten[k].Von]);
    ZeichenAnhaengen(Text, G.Knoten[W.Kanten[k].Nach]);
    Text += ", ";
  }
  Text += "\nGesamtgewicht: " + std::to_string(W.Gesamtgewicht);
  if (W.Baeume > 1)
    Text += "\nDer Graph ist nicht zusammenhängend: ein minimaler aufspannender Wald aus " + std::to_string(W.Baeume) +
            " Bäumen.";
  return Text;
}

Ergebnis SpannwaldErgebnis(const TGraph& G, const TSpannwald& W) {
  Ergebnis E = MatrixErgebnis(G);
  E.HatSchritte = true;
  E.Gerichtet = false;  // a tree's edges, in the order they were taken
  E.Text = SpannwaldText(G, W);
  for (int k = 1; k <= W.Anzahl; ++k) {
    const TBaumkante& K = W.Kanten[k];
    E.Schritte.push_back(AlsSchritt(G, K));
  }
  // Without nodes the result keeps its text but gets no weight row.
  if (G.AnzahlKnoten <= 0) return E;
  std::vector<std::string> Zeilen{"Gesamtgewicht " + std::to_string(W.Gesamtgewicht)};
  if (W.Baeume > 1) {
    std::vector<std::string> Baeume;
    for (int t = 1; t <= W.Baeume; ++t) {
      std::vector<int> Baum;
      for (int i = 1; i <= G.AnzahlKnoten; ++i)
        if (W.Baum[i] == t) Baum.push_back(i);
      Baeume.push_back(Knotenmenge(G, Baum));
    }
    Zeilen.push_back("Wald aus " + std::to_string(W.Baeume) + " Bäumen: " + Aufzaehlung(Baeume));
  }
  // Put in front, so that the weight comes before the hints MatrixErgebnis may have left.
  E.Hinweise.insert(E.Hinweise.begin(), Zeilen.begin(), Zeilen.end());
  return E;
}

std::int64_t PruefeSpannwald(const TGraph& G, const Ergebnis& E, bool Prim, TPruefung& P) {
  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  const int n = std::max(G.AnzahlKnoten, 0);
  const auto u = [](int i) { return static_cast<std::size_t>(i); };
  const auto Kandidat = [&](int i, int j) { return i != j && G.Knoten[i] != G.Knoten[j] && IstNutzbar(M[i][j]); };
  // The forest: Im[a][b] when ab is one of its edges; each node's piece.
  std::array<std::array<bool, MaxKnoten + 1>, MaxKnoten + 1> Im{};
  std::array<int, MaxKnoten + 1> Stueck{};
  std::iota(Stueck.begin(), Stueck.end(), 0);
  const auto Wurzel = [&](int v) {
    while (Stueck[u(v)] != v) v = Stueck[u(v)];
    return v;
  };
  std::array<bool, MaxKnoten + 1> Erreicht{};
  std::int64_t Gewicht = 0;
  std::string Zeile;
  for (const TSchritt& S : E.Schritte) {
    const int a = S.VonKnoten, b = S.NachKnoten;
    // The range tests must come first: Kandidat and the arrays below index with a and b. A failed
    // step ends the check with the weight summed so far.
    if (!GRAPHEN_PRUEFE(P, a >= 1 && a <= n && b >= 1 && b <= n && Kandidat(a, b))) return Gewicht;
    GRAPHEN_PRUEFE(P, S.Kante == LetzteKante(G, S.Von, S.Nach));
    if (!GRAPHEN_PRUEFE(P, Wurzel(a) != Wurzel(b))) return Gewicht;
    // Root is linked to root, not a to b, or a would be cut off from its own piece. With 1 already
    // under 2, the edge 1–3 sets Stueck[2] = 3, and all three nodes share the root 3.
    Stueck[u(Wurzel(a))] = Wurzel(b);
    if (Prim) {
      // The new node comes from outside every tree, the other end from the tree.
      GRAPHEN_PRUEFE(P, !Erreicht[u(b)]);
      // a is marked too, because the node a tree starts at is never the new end of a step.
      Erreicht[u(a)] = Erreicht[u(b)] = true;
    } else {
      GRAPHEN_PRUEFE(P, a < b);
    }
    Im[u(a)][u(b)] = Im[u(b)][u(a)] = true;
    Gewicht += M[a][b];
    Zeile += Zeichen(S.Von) + Zeichen(S.Nach) + ", ";
  }
  // The heaviest edge on the forest's path from a to b; -1 without a path.
  const auto Schwerste = [&](int a, int b) {
    std::array<std::int64_t, MaxKnoten + 1> Bis{};
    // -2 marks a node not reached yet, -1 the start, which has no edge behind it. A forest has at
    // most one path between two nodes, so the order in which Offen is emptied does not matter.
    Bis.fill(-2);
    Bis[u(a)] = -1;
    std::vector<int> Offen{a};
    while (!Offen.empty()) {
      const int v = Offen.back();
      Offen.pop_back();
      for (int w = 1; w <= n; ++w)
        if (Im[u(v)][u(w)] && Bis[u(w)] == -2) {
          // The maximum is carried along the path: weights 3, 5, 2 give 3, 5, 5.
          Bis[u(w)] = std::max<std::int64_t>(Bis[u(v)], M[v][w]);
          Offen.push_back(w);
        }
    }
    return std::max<std::int64_t>(Bis[u(b)], -1);
  };
  int Baeume = 0;
  for (int i = 1; i <= n; ++i) {
    // Each piece has exactly one root, so counting roots counts trees, lone nodes included.
    Baeume += Wurzel(i) == i ? 1 : 0;
    for (int j = i + 1; j <= n; ++j)
      if (Kandidat(i, j) && !Im[u(i)][u(j)]) {
        const std::int64_t Weg = Schwerste(i, j);
        GRAPHEN_PRUEFE(P, Weg >= 0);  // both ends in one tree: the forest spans each piece
        // A lighter entry could replace the heaviest edge on the path and make the forest lighter;
        // an equal one is only a tie. For a path with weights 3 and 5, an entry of 5 passes and
        // one of 4 fails.
        GRAPHEN_PRUEFE(P, M[i][j] >= Weg);
      }
  }
  std::string Text = Zeile + "\nGesamtgewicht: " + std::to_string(Gewicht);
  if (Baeume > 1)
    Text += "\nDer Graph ist nicht zusammenhängend: ein minimaler aufspannender Wald aus " + std::to_string(Baeume) +
            " Bäumen.";
  GRAPHEN_PRUEFE(P, E.Text == Text);
  return Gewicht;
}

std::string SchliesstKreis(const TGraph& G, const std::vector<TBaumkante>& Wald, int a, int b) {
  // The way back from b to a through the forest, found breadth-first.
  std::array<int, MaxKnoten + 1> Vor{};
  // 0 in Vor means not found yet, so a gets itself as predecessor and is not entered a second
  // time.
  Vor[static_cast<std::size_t>(a)] = a;
  std::vector<int> Offen{a};
  // Offen grows during the loop, hence the index: push_back may invalidate iterators.
  for (std::size_t i = 0; i < Offen.size(); ++i)
    for (const TBaumkante& K : Wald)
      for (const auto& [v, w] : {std::pair{K.Von, K.Nach}, std::pair{K.Nach, K.Von}})
        if (v == Offen[i] && Vor[static_cast<std::size_t>(w)] == 0) {
          Vor[static_cast<std::size_t>(w)] = v;
          Offen.push_back(w);
        }
  std::string Kreis = Name(G, b);
  // Goes from b back to a and puts each name in front: E, then B–E, then C–B–E. If b was not
  // reached, Kreis stays the name of b alone.
  for (int v = b; v != a && Vor[static_cast<std::size_t>(v)] != 0;) {
    v = Vor[static_cast<std::size_t>(v)];
    Kreis = Name(G, v) + "\u2013" + Kreis;
  }
  return Name(G, a) + Name(G, b) + " schließt den Kreis " + Kreis + ".";
}

// Only words the comparison; the caller must have found a–b lighter than c–d.
std::string Leichter(const TGraph& G, const TKantenmatrix& M, int a, int b, int c, int d) {
  return KanteMitGewicht(G, a, b, M.Kante[a][b]) + " ist leichter als " + KanteMitGewicht(G, c, d, M.Kante[c][d]) + ".";
}

std::string Gleichstand(const TGraph& G, const TKantenmatrix& M, int a, int b, int c, int d, std::string_view Regel) {
  return Name(G, c) + Name(G, d) + " wiegt auch nur " + IntToStr(M.Gewicht[c][d]) +
         ", das Verfahren nimmt bei Gleichstand aber " + std::string(Regel) + ": " + Name(G, a) + Name(G, b) + ".";
}

// Takes the first Anzahl elements of Werte, so unused places behind them stay out.
std::vector<TBaumkante> Waldkanten(const TSpannwald& W) { return {W.Kanten.Werte.begin(), W.Kanten.Werte.begin() + W.Anzahl}; }

TAnsicht SpannwaldAnsicht(const TGraph& G, const TSpannwaldZustand& Z, int Kante, std::vector<TZustandszeile> Vorne) {
  TAnsicht A;
  // A number outside the graph, such as 0 for none, leaves the view's default.
  if (Z.Aktuell >= 1 && Z.Aktuell <= G.AnzahlKnoten) A.Aktuell = Z.Aktuell;
  A.Klassen = Z.Stuecke;
  A.Schritte = Z.Kanten;
  A.Gerichtet = false;
  A.Betrachtet = Kante;
  A.Kandidaten = Z.Kandidaten;
  A.Zeilen = std::move(Vorne);
  A.Zeilen.push_back(SchrittZeile(Z.Kanten, false));
  A.Zeilen.push_back(StueckZeile(G, Z.Stuecke));
  A.Zeilen.push_back(KandidatenZeile(G, Z.Kandidaten));
  return A;
}

}  // namespace graphen
