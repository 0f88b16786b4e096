/*
 * Explains in simple terms why a graph has no round trip. WarumKeineRundreise builds the adjacency
 * matrix once, counts usable entries per node, and lets Zerlege split the nodes into pieces, first
 * with every node present and then with each node left out in turn. The findings go into a
 * TKeineRundreise, which KeineRundreiseText turns into German sentences without looking at the
 * matrix again. The text therefore has to be given the same graph the findings came from, since it
 * only looks up node names there.
 */
#include "verfahren/rundsuche/keinerundreise.h"

#include <algorithm>
#include <vector>

#include "graph/ansicht.h"
#include "graph/textform.h"

namespace graphen {

namespace {

/// Numbers the pieces that usable entries join the nodes 1..n into,
/// leaving out node Ohne (0: none), by a depth-first walk from each node
/// not yet reached in ascending order; so the pieces are numbered by their
/// lowest node. Returns their count.
int Zerlege(const TAdjazenzmatrix& M, int n, int Ohne, Feld<int, MaxKnoten>& Teil) {
  // Callers may pass an array already in use; clearing it makes 0 mean "not reached", and node
  // Ohne keeps that 0.
  Teil = {};
  int Teile = 0;
  std::vector<int> Offen;
  for (int s = 1; s <= n; ++s) {
    if (s == Ohne || Teil[s] != 0) continue;
    Teil[s] = ++Teile;
    Offen.push_back(s);
    while (!Offen.empty()) {
      const int a = Offen.back();
      Offen.pop_back();
      for (int j = 1; j <= n; ++j)
        if (j != Ohne && j != a && Teil[j] == 0 && IstNutzbar(M[a][j])) {
          // The number is set when the node is pushed, not when it is popped, so no node enters
          // Offen twice.
          Teil[j] = Teile;
          Offen.push_back(j);
        }
    }
  }
  return Teile;
}

/// The nodes of each piece, "{A, B}", as an enumeration.
[[nodiscard]] std::string TeileText(const TGraph& G, int n, int Teile, const Feld<int, MaxKnoten>& Teil) {
  std::vector<std::string> Mengen;
  for (int t = 1; t <= Teile; ++t) {
    std::string Menge = "{";
    for (int i = 1; i <= n; ++i)
      if (Teil[i] == t) {
        // The opening brace alone has size 1, so the comma comes only from the second name on.
        if (Menge.size() > 1) Menge += ", ";
        Menge += Name(G, i);
      }
    Mengen.push_back(Menge + "}");
  }
  return Aufzaehlung(Mengen);
}

/// The sentence for the nodes with Anzahl usable edges among the few.
[[nodiscard]] std::string WenigSatz(const TGraph& G, const TKeineRundreise& R, int Anzahl) {
  std::vector<std::string> Namen;
  for (int i = 1; i <= R.Knoten; ++i)
    if (R.ZuWenig[i] && R.Kanten[i] == Anzahl) Namen.push_back(Name(G, i));
  if (Namen.empty()) return {};
  return Aufzaehlung(Namen) + (Namen.size() == 1 ? " hat " : " haben ") +
         (Anzahl == 0 ? "keine nutzbare Kante." : "nur eine nutzbare Kante.");
}

}  // namespace

TKeineRundreise WarumKeineRundreise(const TGraph& G) {
  TKeineRundreise R;
  const int n = std::max(0, G.AnzahlKnoten);
  R.Knoten = n;
  if (n == 0) return R;

  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  bool Gefunden = false;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (j != i && IstNutzbar(M[i][j])) ++R.Kanten[i];

  if (n == 1) {
    R.OhneSchleife = !IstNutzbar(M[1][1]);
    Gefunden = R.OhneSchleife;
  }
  // Two nodes are left out of this test: their trip goes there and back over one entry pair, so
  // one usable edge each is enough.
  if (n >= 3)
    for (int i = 1; i <= n; ++i) {
      R.ZuWenig[i] = R.Kanten[i] < 2;
      Gefunden = Gefunden || R.ZuWenig[i];
    }

  R.Teile = Zerlege(M, n, 0, R.Teil);
  Gefunden = Gefunden || R.Teile > 1;

  // On the path A-B-C, leaving out B gives the pieces {A} and {C}, so Teile is 2 and B is a cut
  // node. Leaving out A keeps {B, C} whole, so A is none.
  if (R.Teile == 1 && n >= 3)
    for (int v = 1; v <= n; ++v) {
      const int Teile = Zerlege(M, n, v, R.TeilOhne[v]);
      if (Teile < 2) {
        // Zerlege has filled the row even though v cuts nothing; it is cleared so that only cut
        // nodes carry piece numbers.
        R.TeilOhne[v] = {};
        continue;
      }
      R.Schnitt[v] = true;
      R.TeileOhne[v] = Teile;
      Gefunden = true;
    }

  R.NurSuche = !Gefunden;
  return R;
}

std::string KeineRundreiseText(const TGraph& G, const TKeineRundreise& R) {
  std::vector<std::string> Saetze;
  if (R.Knoten == 0) Saetze.emplace_back("Der Graph hat keine Knoten.");
  if (R.OhneSchleife) Saetze.push_back(Name(G, 1) + " ist der einzige Knoten und hat keine nutzbare Schleife.");
  for (const int Anzahl : {0, 1})
    if (std::string Satz = WenigSatz(G, R, Anzahl); !Satz.empty()) Saetze.push_back(std::move(Satz));
  // ZuWenig stays false below three nodes, so this explanation follows only when at least one node
  // was named above, and it comes once for both groups.
  if (std::any_of(R.ZuWenig.Werte.begin(), R.ZuWenig.Werte.end(), [](bool b) { return b; }))
    Saetze.emplace_back("Eine Rundreise kommt über eine Kante in jeden Knoten und verlässt ihn über eine andere.");
  if (R.Teile > 1)
    Saetze.push_back("Der Graph zerfällt in " + std::to_string(R.Teile) +
                     " Teile, zwischen denen keine nutzbare Kante liegt: " + TeileText(G, R.Knoten, R.Teile, R.Teil) +
                     ".");
  for (int v = 1; v <= R.Knoten; ++v)
    if (R.Schnitt[v])
      Saetze.push_back("Ohne " + Name(G, v) + " zerfällt der Graph in " + std::to_string(R.TeileOhne[v]) +
                       " Teile: " + TeileText(G, R.Knoten, R.TeileOhne[v], R.TeilOhne[v]) +
                       "; eine Rundreise müsste zweimal durch " + Name(G, v) + ".");
  if (R.NurSuche)
    Saetze.emplace_back(
        "Jeder Knoten hat mindestens zwei nutzbare Kanten, der Graph hängt zusammen und kein Knoten "
        "trennt ihn; trotzdem hat die vollständige Suche keine Rundreise gefunden.");
  std::string Text;
  for (const std::string& Satz : Saetze) Text += (Text.empty() ? "" : " ") + Satz;
  return Text;
}

}  // namespace graphen
