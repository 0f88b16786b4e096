// The result of "Minimaler Spannbaum (Prim)" and "Minimaler Spannbaum
// (Kruskal)", and its text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graph/ansicht.h"
#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "graph/kantenmatrix.h"
#include "graph/pruefung.h"

namespace graphen {

/// One edge of a spanning tree, by node numbers in the order the text
/// writes them.
struct TBaumkante {
  int Von = 0;
  int Nach = 0;
  /// The number (1-based) of the edge the matrix entry comes from: the last
  /// edge between the two node characters.
  int Kante = 0;
  std::int32_t Gewicht = 0;

  friend constexpr bool operator==(const TBaumkante&, const TBaumkante&) = default;
};

/// The tree edge as a step of a result or a protocol's state.
[[nodiscard]] inline TSchritt AlsSchritt(const TGraph& G, const TBaumkante& K) {
  return {G.Knoten[K.Von], G.Knoten[K.Nach], K.Kante, K.Von, K.Nach};
}

/// A minimum spanning forest: one tree for each piece of the graph that
/// the usable entries join (a node without usable entries is a tree alone).
struct TSpannwald {
  /// Kanten[1..Anzahl]: the accepted edges in the order accepted, at most
  /// AnzahlKnoten - 1.
  Feld<TBaumkante, MaxKnoten> Kanten{};
  int Anzahl = 0;
  /// The sum of their weights, in 64 bits.
  std::int64_t Gesamtgewicht = 0;
  /// The number of trees: AnzahlKnoten - Anzahl; 0 without nodes.
  int Baeume = 0;
  /// For each node number 1..AnzahlKnoten, its tree 1..Baeume; the trees
  /// are numbered by their lowest node number, ascending.
  Feld<int, MaxKnoten> Baum{};
};

/// Three lines: the accepted edges, each as its two node characters
/// followed by ", "; "Gesamtgewicht: W"; and, only for more than one tree,
/// "Der Graph ist nicht zusammenhängend: ein minimaler aufspannender Wald
/// aus K Bäumen." (UTF-8). No nodes: an empty first line and
/// "Gesamtgewicht: 0".
[[nodiscard]] std::string SpannwaldText(const TGraph& G, const TSpannwald& W);

/// The result of either command: the accepted edges as steps in the order
/// accepted, the text, and below the drawing the total weight and, for a
/// forest, its trees: "Gesamtgewicht 19", "Wald aus 2 Bäumen: {A, B} und {C}".
[[nodiscard]] Ergebnis SpannwaldErgebnis(const TGraph& G, const TSpannwald& W);

/// What must hold of either forest: each step a usable entry between two
/// nodes of different characters (a loop never counts), no cycle, one tree
/// for each piece; minimal, because every entry left out weighs no less
/// than each edge on the forest's path between its ends; and the text. With
/// Prim each new node comes from outside every tree, with Kruskal each edge
/// is written lower node first. Returns the forest's weight.
std::int64_t PruefeSpannwald(const TGraph& G, const Ergebnis& E, bool Prim, TPruefung& P);

/// The state of a spanning forest after a step, as Prim and Kruskal have it.
struct TSpannwaldZustand {
  /// The node the step took in or started at, 0 for none.
  int Aktuell = 0;
  /// Per node (index 0 for node 1): its tree or piece, 0 for none yet.
  std::vector<int> Stuecke;
  /// The edges taken, in the order taken.
  std::vector<TSchritt> Kanten;
  /// The edges still weighed, in the order they come.
  std::vector<TSchritt> Kandidaten;

  friend bool operator==(const TSpannwaldZustand&, const TSpannwaldZustand&) = default;
};

/// The view of either method: the pieces as classes, the edges taken as
/// steps, the candidates, the edge the step looks at; the rows "Schritte
/// bisher", "Stücke" and "Kandidaten", after Vorne.
[[nodiscard]] TAnsicht SpannwaldAnsicht(const TGraph& G, const TSpannwaldZustand& Z, int Kante,
                                        std::vector<TZustandszeile> Vorne);

// The reasons that the judges of both methods give alike.

/// "CE schließt den Kreis C–B–E.": the edge from a to b, written so, would
/// close a cycle with the path of the forest's edges from a to b.
[[nodiscard]] std::string SchliesstKreis(const TGraph& G, const std::vector<TBaumkante>& Wald, int a, int b);

/// "AB (Gewicht 1) ist leichter als CE (Gewicht 3).": the entry from a to b
/// is lighter than the one from c to d.
[[nodiscard]] std::string Leichter(const TGraph& G, const TKantenmatrix& M, int a, int b, int c, int d);

/// "AD wiegt auch nur 3, das Verfahren nimmt bei Gleichstand aber ...: AC.":
/// the entry from c to d weighs as little as the method's choice from a
/// to b, which its tie rule Regel prefers.
[[nodiscard]] std::string Gleichstand(const TGraph& G, const TKantenmatrix& M, int a, int b, int c, int d,
                                      std::string_view Regel);

/// The forest's edges in the order taken.
[[nodiscard]] std::vector<TBaumkante> Waldkanten(const TSpannwald& W);

}  // namespace graphen
