// Speed of the algorithms on the largest graphs the limits allow.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "verfahren/dijkstra/dijkstra.h"
#include "verfahren/floyd/floyd.h"
#include "verfahren/fluss/fluss.h"
#include "verfahren/eulerweg/eulerweg.h"
#include "graph/graph.h"
#include "verfahren/katalog.h"
#include "verfahren/hamilton/hamilton.h"
#include "verfahren/rundsuche/rundsuche.h"
#include "graph/schritte.h"
#include "verfahren/rundsuche/keinerundreise.h"
#include "verfahren/kruskal/kruskal.h"
#include "graph/listen.h"
#include "verfahren/prim/prim.h"

namespace {

using graphen::TGraph;
using graphen::TKantenliste;

// Builds the node names "A", "B" and so on, MaxKnoten of them. The edge builders below write the
// letters A to J themselves, so they rely on MaxKnoten being at least ten.
std::vector<std::string> ZehnKnoten() {
  std::vector<std::string> Knoten;
  // The pair (1, c) makes a string of one copy of c, a name of one letter.
  for (char c = 'A'; c < 'A' + graphen::MaxKnoten; ++c) Knoten.emplace_back(1, c);
  return Knoten;
}

/// All 45 pairs of ten nodes joined, with differing weights.
TGraph Vollstaendig() {
  // Each line is two node letters, a comma and the weight, the text form that GraphAusZeilen
  // reads.
  std::vector<std::string> Kanten;
  // Starting j above i takes each pair once and joins no node to itself: 9 + 8 + ... + 1 = 45
  // edges. The weight stays within 1 to 10: A and B (i = 0, j = 1) give 1 + 3 % 10, so "AB,4"; A
  // and C give "AC,7". The formula is fixed, so runs stay comparable.
  for (int i = 0; i < 10; ++i)
    for (int j = i + 1; j < 10; ++j)
      Kanten.push_back(std::string{static_cast<char>('A' + i), static_cast<char>('A' + j), ','} +
                       std::to_string(1 + (i * 7 + j * 3) % 10));
  return graphen::GraphAusZeilen(ZehnKnoten(), Kanten);
}

/// 100 edges on ten nodes, every node even: 50 pairs joined twice, so the
/// Euler walk closes many small circuits and rotates often.
TGraph HundertKanten() {
  std::vector<std::string> Kanten;
  // The second letter has the index (3k + 1) % 10: k = 0 gives AB, k = 1 BE, k = 2 CH, k = 3 DA.
  // It never equals the first, because 2k + 1 is odd and so no multiple of ten. The pattern
  // repeats after ten values of k, so many edges run in parallel, and the nodes fall into the
  // groups A B D E, C H and F G I J.
  for (int k = 0; k < 50; ++k) {
    const std::string Zeile{static_cast<char>('A' + k % 10), static_cast<char>('A' + (k * 3 + 1) % 10), ',', '1'};
    // Pushing the same line twice adds two to the degree of both ends, which keeps every node even
    // whatever pair the formula picks.
    Kanten.push_back(Zeile);
    Kanten.push_back(Zeile);
  }
  return graphen::GraphAusZeilen(ZehnKnoten(), Kanten);
}

/// 100 edges around the circle of ten nodes, ten times: one piece, every
/// node even, so the Euler path is a circuit over all 100 edges.
TGraph HundertImKreis() {
  std::vector<std::string> Kanten;
  // The remainder closes the circle: k = 9 joins J to A. Each neighbouring pair gets ten parallel
  // edges, so each node has degree 20.
  for (int k = 0; k < 100; ++k)
    Kanten.push_back(std::string{static_cast<char>('A' + k % 10), static_cast<char>('A' + (k + 1) % 10), ',', '1'});
  return graphen::GraphAusZeilen(ZehnKnoten(), Kanten);
}

/// Two pieces of 50 edges each: the walk gets stuck and must find out.
TGraph ZweiStuecke() {
  std::vector<std::string> Kanten;
  // A, B, C and D each end with degree 50, so looking for odd degrees cannot rule out a circuit
  // here; only the missing link between the pieces does. E to J have no edges.
  for (int k = 0; k < 50; ++k) {
    Kanten.push_back(std::string{'A', 'B', ',', '1'});
    Kanten.push_back(std::string{'C', 'D', ',', '1'});
  }
  return graphen::GraphAusZeilen(ZehnKnoten(), Kanten);
}

// Times a const method of TGraph that writes its result into a list. The method is a template
// argument, so each use is its own instance with the call fixed at compile time. The caller builds
// G before the timed loop starts.
template <void (TGraph::*Operation)(TKantenliste&) const>
void Lauf(benchmark::State& State, const TGraph& G) {
  for (auto _ : State) {
    // A fresh list for each pass, so no result piles up on the one before; making and destroying
    // it is part of the measured time.
    TKantenliste Liste;
    (G.*Operation)(Liste);
    benchmark::DoNotOptimize(Liste);
  }
}

/// The Petersen graph: no round trip, and no simple reason why.
TGraph Petersen() {
  // The first five edges are the outer ring A to E, the next five the spokes, the last five the
  // inner star F to J. Each node has degree 3, so no node of degree 1 gives the answer away.
  return graphen::GraphAusZeilen(ZehnKnoten(), {"AB,1", "BC,1", "CD,1", "DE,1", "EA,1", "AF,1", "BG,1", "CH,1", "DI,1",
                                                "EJ,1", "FH,1", "HJ,1", "JG,1", "GI,1", "IF,1"});
}

/// An algorithm that returns its result value.
template <auto Algorithmus>
void Wert(benchmark::State& State, const TGraph& G) {
  for (auto _ : State) {
    auto Ergebnis = Algorithmus(G);
    // Marks the result as used; otherwise the optimizer could drop a calculation whose value
    // nobody reads.
    benchmark::DoNotOptimize(Ergebnis);
  }
}

// The graph is a temporary that lives until Lauf returns, so the reference stays valid through the
// loop.
void Hamilton_K10(benchmark::State& S) { Lauf<&TGraph::Hamiltonkreis>(S, Vollstaendig()); }
void TSP_K10(benchmark::State& S) { Lauf<&TGraph::KuerzesteRundreise>(S, Vollstaendig()); }
void Hamilton_Beispiel(benchmark::State& S) { Lauf<&TGraph::Hamiltonkreis>(S, graphen::BeispielGraph()); }
void TSP_Beispiel(benchmark::State& S) { Lauf<&TGraph::KuerzesteRundreise>(S, graphen::BeispielGraph()); }
void Tiefensuche_K10(benchmark::State& S) { Lauf<&TGraph::Tiefensuche>(S, Vollstaendig()); }
void TiefensucheMitStack_K10(benchmark::State& S) { Lauf<&TGraph::TiefensucheMitStack>(S, Vollstaendig()); }
void BreitensucheMitQueue_K10(benchmark::State& S) { Lauf<&TGraph::BreitensucheMitQueue>(S, Vollstaendig()); }
void Euler_100Kanten(benchmark::State& S) { Lauf<&TGraph::FindeEulerkreis>(S, HundertKanten()); }
void Euler_ZweiStuecke(benchmark::State& S) { Lauf<&TGraph::FindeEulerkreis>(S, ZweiStuecke()); }

/// The search in the order it is taught, every path to its end: what
/// "Hamilton" did before it searched downward and stopped at the first round
/// trip, which is the one the full search meets last.
void Hamilton_K10_Vollsuche(benchmark::State& State) {
  const TGraph G = Vollstaendig();
  for (auto _ : State) {
    // The search keeps its best result in itself, so each pass needs a new object; Bester is read
    // only after Laufe has run.
    graphen::Vollsuche<false, graphen::OhneMelder> S(G, {});
    S.Laufe();
    benchmark::DoNotOptimize(S.Bester);
  }
}

/// The largest protocol: Hamilton on ten nodes all joined, 2.3 million steps.
void Protokoll_Hamilton_K10(benchmark::State& State) {
  const TGraph G = Vollstaendig();
  std::size_t Schritte = 0, Bytes = 0;
  for (auto _ : State) {
    // The protocol dies at the end of each pass, so two are never held at once, and freeing it
    // counts towards the time. Its two figures are copied out first for the counters.
    const auto P = graphen::Protokollieren<graphen::THamiltonSchritte>(G);
    Schritte = P.Anzahl();
    Bytes = P.Speicherbedarf();
  }
  State.counters["Schritte"] = static_cast<double>(Schritte);
  State.counters["MB"] = static_cast<double>(Bytes) / (1 << 20);
}

/// Showing one step of it: its state, replayed from the nearest one kept,
/// and its sentence; the steps spread over the whole run.
void Protokoll_Schritt_K10(benchmark::State& State) {
  // Recorded once ahead of the loop, so the long recording is not in the time per step.
  const auto P = graphen::Protokollieren<graphen::THamiltonSchritte>(Vollstaendig());
  std::size_t k = 1;
  for (auto _ : State) {
    // The remainder plus one keeps k within 1 to Anzahl. With 2,335,699 steps, k goes from 1 to
    // 112,649 and then to 2,270,842. The sequence is the same in every run.
    k = (k * 7919 + 104729) % P.Anzahl() + 1;
    benchmark::DoNotOptimize(P.Zustand(k));
    benchmark::DoNotOptimize(P.Satz(k));
  }
}

// In K10 all ten nodes have the odd degree 9, and an Euler path allows at most two odd nodes, so
// this times a graph without one.
void Eulerweg_K10(benchmark::State& S) { Wert<&graphen::Eulerweg>(S, Vollstaendig()); }
void Eulerweg_Beispiel(benchmark::State& S) { Wert<&graphen::Eulerweg>(S, graphen::BeispielGraph()); }
void Eulerweg_100Kanten(benchmark::State& S) { Wert<&graphen::Eulerweg>(S, HundertKanten()); }
void Eulerweg_HundertImKreis(benchmark::State& S) { Wert<&graphen::Eulerweg>(S, HundertImKreis()); }
void Dijkstra_K10(benchmark::State& S) { Wert<&graphen::Dijkstra>(S, Vollstaendig()); }
void Dijkstra_Beispiel(benchmark::State& S) { Wert<&graphen::Dijkstra>(S, graphen::BeispielGraph()); }
void Prim_K10(benchmark::State& S) { Wert<&graphen::Prim>(S, Vollstaendig()); }
void Prim_Beispiel(benchmark::State& S) { Wert<&graphen::Prim>(S, graphen::BeispielGraph()); }
void Kruskal_K10(benchmark::State& S) { Wert<&graphen::Kruskal>(S, Vollstaendig()); }
void Kruskal_Beispiel(benchmark::State& S) { Wert<&graphen::Kruskal>(S, graphen::BeispielGraph()); }
void Floyd_K10(benchmark::State& S) { Wert<&graphen::Floyd>(S, Vollstaendig()); }
void Fluss_K10(benchmark::State& S) { Wert<&graphen::MaximalerFluss>(S, Vollstaendig()); }
// K10 does have round trips; the Petersen case below is the one without.
void KeineRundreise_K10(benchmark::State& S) { Wert<&graphen::WarumKeineRundreise>(S, Vollstaendig()); }
void KeineRundreise_Beispiel(benchmark::State& S) { Wert<&graphen::WarumKeineRundreise>(S, graphen::BeispielGraph()); }
void KeineRundreise_Petersen(benchmark::State& S) { Wert<&graphen::WarumKeineRundreise>(S, Petersen()); }

/// The commands of the next lessons as the window runs them, and their step
/// protocols, every step kept with its state.
void Befehl(benchmark::State& State, const char* Wort, const TGraph& G) {
  // The command is looked up once, outside the timed loop.
  const graphen::TBefehl& B = graphen::Befehl(Wort);
  for (auto _ : State) benchmark::DoNotOptimize(B.Ausfuehren(G));
}
void Protokoll(benchmark::State& State, const char* Wort, const TGraph& G) {
  const graphen::TBefehl& B = graphen::Befehl(Wort);
  std::size_t Schritte = 0;
  // The recording is a temporary, released at the end of the statement after its count is read.
  // Schritte is dereferenced unchecked, so only commands that have step protocols may be passed
  // here.
  for (auto _ : State) Schritte = B.Schritte->Aufnehmen(G)->Anzahl();
  State.counters["Schritte"] = static_cast<double>(Schritte);
}

}  // namespace

BENCHMARK(Hamilton_K10)->Unit(benchmark::kMillisecond);
BENCHMARK(Hamilton_K10_Vollsuche)->Unit(benchmark::kMillisecond);
BENCHMARK(Protokoll_Hamilton_K10)->Unit(benchmark::kMillisecond);
BENCHMARK(Protokoll_Schritt_K10)->Unit(benchmark::kMicrosecond);
BENCHMARK(TSP_K10)->Unit(benchmark::kMillisecond);
BENCHMARK(Hamilton_Beispiel)->Unit(benchmark::kMicrosecond);
BENCHMARK(TSP_Beispiel)->Unit(benchmark::kMicrosecond);
BENCHMARK(Tiefensuche_K10)->Unit(benchmark::kMicrosecond);
BENCHMARK(TiefensucheMitStack_K10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BreitensucheMitQueue_K10)->Unit(benchmark::kMicrosecond);
BENCHMARK(Euler_100Kanten)->Unit(benchmark::kMicrosecond);
BENCHMARK(Euler_ZweiStuecke)->Unit(benchmark::kMicrosecond);
BENCHMARK(Eulerweg_K10)->Unit(benchmark::kMicrosecond);
BENCHMARK(Eulerweg_Beispiel)->Unit(benchmark::kMicrosecond);
BENCHMARK(Eulerweg_100Kanten)->Unit(benchmark::kMicrosecond);
BENCHMARK(Eulerweg_HundertImKreis)->Unit(benchmark::kMicrosecond);
BENCHMARK(Dijkstra_K10)->Unit(benchmark::kMicrosecond);
BENCHMARK(Dijkstra_Beispiel)->Unit(benchmark::kMicrosecond);
BENCHMARK(Prim_K10)->Unit(benchmark::kMicrosecond);
BENCHMARK(Prim_Beispiel)->Unit(benchmark::kMicrosecond);
BENCHMARK(Kruskal_K10)->Unit(benchmark::kMicrosecond);
BENCHMARK(Kruskal_Beispiel)->Unit(benchmark::kMicrosecond);
BENCHMARK(Floyd_K10)->Unit(benchmark::kMicrosecond);
BENCHMARK(Fluss_K10)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeineRundreise_K10)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeineRundreise_Beispiel)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeineRundreise_Petersen)->Unit(benchmark::kMicrosecond);
// The macro puts its arguments into a function that runs with the benchmark, so the graph is built
// there and not at program start, and outside the timed loop. The second argument only completes
// the name shown, "Befehl/Eulerweg_HundertImKreis"; the string after it picks the command.
BENCHMARK_CAPTURE(Befehl, Eulerweg_HundertImKreis, "eulerweg", HundertImKreis())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Befehl, Dijkstra_K10, "dijkstra", Vollstaendig())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Befehl, Kruskal_K10, "kruskal", Vollstaendig())->Unit(benchmark::kMicrosecond);
// Same command and graph as under Befehl above, so the difference shows what recording the steps
// costs.
BENCHMARK_CAPTURE(Protokoll, Eulerweg_HundertImKreis, "eulerweg", HundertImKreis())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Protokoll, Dijkstra_K10, "dijkstra", Vollstaendig())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Protokoll, Prim_K10, "prim", Vollstaendig())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Protokoll, Kruskal_K10, "kruskal", Vollstaendig())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Befehl, Floyd_K10, "floyd", Vollstaendig())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Befehl, Fluss_K10, "fluss", Vollstaendig())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Protokoll, Floyd_K10, "floyd", Vollstaendig())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Protokoll, Fluss_K10, "fluss", Vollstaendig())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Befehl, Bruecken_K10, "bruecken", Vollstaendig())->Unit(benchmark::kMicrosecond);
// K10 contains triangles such as A, B, C, so it is not bipartite.
BENCHMARK_CAPTURE(Befehl, Zweiteilig_K10, "zweiteilig", Vollstaendig())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Befehl, Faerbung_K10, "faerbung", Vollstaendig())->Unit(benchmark::kMicrosecond);
// Three colours suffice for the Petersen graph, while K10 needs ten.
BENCHMARK_CAPTURE(Befehl, Faerbung_Petersen, "faerbung", Petersen())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Protokoll, Bruecken_K10, "bruecken", Vollstaendig())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Protokoll, Zweiteilig_K10, "zweiteilig", Vollstaendig())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Protokoll, Faerbung_K10, "faerbung", Vollstaendig())->Unit(benchmark::kMicrosecond);
