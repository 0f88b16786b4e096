// Painting the drawing in a real window on Qt's offscreen platform, for the
// graphs at the limits: ten nodes all joined (K10), two nodes with 100
// parallel edges, and ten nodes with 100 edges (each pair at distance 1 to 4
// on the circle joined twice, the five opposite pairs four times). Each
// without marks and with the marks of a command: the round trip of "TSP" on
// K10, the Euler circuit of 100 steps on the others.
//
// "Aenderung": the widget's width changes by a pixel before each paint, so
// that node places, lines and labels are all found anew; "Malen": the same
// picture painted again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "ui/zeichnung/zeichnung.h"
#include "verfahren/katalog.h"

namespace {

enum class Art { K10, Parallel, Hundert };

[[nodiscard]] graphen::TGraph GraphVon(Art A) {
  graphen::TGraph G;
  const int n = A == Art::Parallel ? 2 : 10;
  G.AnzahlKnoten = n;
  for (int i = 1; i <= n; ++i) G.Knoten[i] = static_cast<char>('A' + i - 1);
  const auto Kante = [&G](int a, int b, int Gewicht) {
    G.Kanten[++G.AnzahlKanten] = graphen::TKante{static_cast<char>('A' + a), static_cast<char>('A' + b), Gewicht};
  };
  switch (A) {
    case Art::K10:
      for (int i = 0; i < 10; ++i)
        for (int j = i + 1; j < 10; ++j) Kante(i, j, 1 + (i * 7 + j * 3) % 10);
      break;
    case Art::Parallel:
      for (int k = 0; k < 100; ++k) Kante(0, 1, 1 + k * 37 % 100);
      break;
    case Art::Hundert:
      for (int Runde = 0; Runde < 2; ++Runde)
        for (int d = 1; d <= 5; ++d)
          for (int i = 0; i < 10; ++i) Kante(i, (i + d) % 10, 1 + (i * 7 + d * 13 + Runde * 5) % 50);
      break;
  }
  return G;
}

/// The drawing shown at the window's size, with or without marks.
struct Fenster {
  graphen::TZeichnung Zeichnung;
  /// 1 while the drawing is a pixel wider than at first.
  int Breiter = 0;

  Fenster(Art A, bool Marken) {
    const graphen::TGraph G = GraphVon(A);
    if (Marken)
      Zeichnung.Markiere(G, graphen::Befehl(A == Art::K10 ? "tsp" : "eulerkreis").Ausfuehren(G));
    else
      Zeichnung.Zeige(G);
    Zeichnung.resize(Zeichnung.sizeHint());
    Zeichnung.show();
    QApplication::processEvents();
  }
};

/// The windows, made when first measured, closed before the application.
std::unique_ptr<Fenster> Vorrat[3][2];

Fenster& Eines(Art A, bool Marken) {
  auto& Platz = Vorrat[static_cast<int>(A)][Marken ? 1 : 0];
  if (!Platz) Platz = std::make_unique<Fenster>(A, Marken);
  return *Platz;
}

/// One call of each kind on its own, for callgrind's count of instructions
/// (bench/zeichnung_messen).
[[gnu::noinline]] void EinmalAendern(graphen::TZeichnung& Z, const QSize& Groesse, int& Breiter) {
  Breiter = 1 - Breiter;
  Z.resize(Groesse.width() + Breiter, Groesse.height());
  Z.repaint();
}

[[gnu::noinline]] void EinmalMalen(graphen::TZeichnung& Z) { Z.repaint(); }

/// A change that places everything anew, then the paint.
void Aenderung(benchmark::State& State, Art A, bool Marken) {
  Fenster& F = Eines(A, Marken);
  const QSize Groesse = F.Zeichnung.sizeHint();
  for (auto _ : State) EinmalAendern(F.Zeichnung, Groesse, F.Breiter);
}

/// The same picture painted again.
void Malen(benchmark::State& State, Art A, bool Marken) {
  graphen::TZeichnung& Z = Eines(A, Marken).Zeichnung;
  Z.repaint();
  for (auto _ : State) EinmalMalen(Z);
}

}  // namespace

BENCHMARK_CAPTURE(Aenderung, K10, Art::K10, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Malen, K10, Art::K10, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Aenderung, K10_TSP, Art::K10, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Malen, K10_TSP, Art::K10, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Aenderung, Parallel100, Art::Parallel, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Malen, Parallel100, Art::Parallel, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Aenderung, Parallel100_Euler, Art::Parallel, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Malen, Parallel100_Euler, Art::Parallel, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Aenderung, Hundert, Art::Hundert, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Malen, Hundert, Art::Hundert, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Aenderung, Hundert_Euler, Art::Hundert, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Malen, Hundert_Euler, Art::Hundert, true)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (auto& Zeile : Vorrat)
    for (auto& F : Zeile) F.reset();
  return 0;
}
