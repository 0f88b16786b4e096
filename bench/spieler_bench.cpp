// Showing a step in the window: the player on the largest run, Hamilton on
// ten nodes all joined (2,335,699 steps), in a real window on Qt's
// offscreen platform. Each step is shown as the learner sees it: the
// player works out the state, the sentences, the pseudo-code's line and the
// marks, then the event loop lays out and paints what changed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "verfahren/katalog.h"
#include "ui/fenster/TForm1.h"
#include "ui/fenster/dialoge.h"
#include "ui/spieler/spieler.h"
#include "ui/zeichnung/zeichnung.h"

namespace {

/// Answers nothing: no box is shown while measuring.
class Stumm final : public graphen::IDialoge {
 public:
  void ShowMessage(QWidget& /*Fenster*/, const QString& /*Text*/) override {}
  void ShowError(QWidget& /*Fenster*/, const QString& /*Text*/) override {}
  bool Execute(QFileDialog& /*Dialog*/) override { return false; }
};

/// All 45 pairs of ten nodes joined, with the weights of bench/graph_bench.
void ZehnKnoten(graphen::TForm1& Form) {
  QString Knoten;
  QString Kanten;
  for (int i = 0; i < 10; ++i) {
    Knoten += QChar(u'A' + i) + QStringLiteral("\n");
    for (int j = i + 1; j < 10; ++j)
      Kanten += QStringLiteral("%1%2,%3\n").arg(QChar(u'A' + i)).arg(QChar(u'A' + j)).arg(1 + (i * 7 + j * 3) % 10);
  }
  Form.findChild<QPlainTextEdit*>(QStringLiteral("M_Knoten"))->setPlainText(Knoten);
  Form.findChild<QPlainTextEdit*>(QStringLiteral("M_Kanten"))->setPlainText(Kanten);
}

/// The resident memory of this process in MB.
double Speicher() {
  QFile Status(QStringLiteral("/proc/self/status"));
  if (!Status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& Zeile : Status.readAll().split('\n'))
    if (Zeile.startsWith("VmRSS:")) return Zeile.mid(6).trimmed().split(' ').front().toDouble() / 1024;
  return 0;
}

/// Counts the paintings of a widget.
class Zaehler final : public QObject {
 public:
  int Bilder = 0;

 protected:
  bool eventFilter(QObject* Ziel, QEvent* Ereignis) override {
    if (Ereignis->type() == QEvent::Paint) ++Bilder;
    return QObject::eventFilter(Ziel, Ereignis);
  }
};

/// The window with the player's panel open, Hamilton on ten nodes kept.
struct Fenster {
  Stumm Dialoge;
  graphen::TForm1 Form{Dialoge};
  graphen::TSpieler* Spieler = nullptr;
  double MB = 0;
  Zaehler Gemalt;

  Fenster() {
    ZehnKnoten(Form);
    Form.show();
    Form.SpielerZeigen(true);
    QApplication::processEvents();
    Spieler = &Form.Spieler();
    const double Vorher = Speicher();
    Spieler->Lade(graphen::Befehl("hamilton"), Form.GraphEinlesen());
    MB = Speicher() - Vorher;
    QApplication::processEvents();
    Form.findChild<graphen::TZeichnung*>(QStringLiteral("PB_Zeichnung"))->installEventFilter(&Gemalt);
  }

  /// What the event loop does next: the layouts and the painting of all
  /// that changed.
  static void Malen() { QApplication::processEvents(); }
};

Fenster& Eines() {
  static Fenster F;
  return F;
}

/// Steps spread over the whole run, as in bench/graph_bench.
std::size_t Naechste(std::size_t k, std::size_t n) { return (k * 7919 + 104729) % n + 1; }

/// One step shown and painted; the slowest of them, and how often the
/// drawing was painted per step, as counters.
void Fenster_Schritt_K10(benchmark::State& State) {
  Fenster& F = Eines();
  std::size_t k = 1;
  double Langsamste = 0;
  const int Vorher = F.Gemalt.Bilder;
  for (auto _ : State) {
    const auto Anfang = std::chrono::steady_clock::now();
    k = Naechste(k, F.Spieler->Anzahl());
    F.Spieler->Gehe(k);
    F.Malen();
    Langsamste = std::max(Langsamste,
                          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Anfang).count());
  }
  State.counters["langsamste_ms"] = Langsamste;
  State.counters["Bilder"] = benchmark::Counter(F.Gemalt.Bilder - Vorher, benchmark::Counter::kAvgIterations);
}

/// Painting the drawing alone, on a step of the run.
void Zeichnung_Malen_K10(benchmark::State& State) {
  Fenster& F = Eines();
  auto& Zeichnung = *F.Form.findChild<graphen::TZeichnung*>(QStringLiteral("PB_Zeichnung"));
  for (auto _ : State) Zeichnung.repaint();
}

/// Without painting: what the player works out for a step.
void Fenster_Schritt_K10_ohneMalen(benchmark::State& State) {
  Fenster& F = Eines();
  std::size_t k = 1;
  for (auto _ : State) {
    k = Naechste(k, F.Spieler->Anzahl());
    F.Spieler->Gehe(k);
  }
}

/// The next step from where the player stands, painted: playing.
void Fenster_Vor_K10(benchmark::State& State) {
  Fenster& F = Eines();
  F.Spieler->Gehe(F.Spieler->Anzahl() / 2);
  for (auto _ : State) {
    F.Spieler->Vor();
    F.Malen();
  }
}

/// A jump to the next round trip found, painted.
void Fenster_Rundreise_K10(benchmark::State& State) {
  Fenster& F = Eines();
  F.Spieler->ZumAnfang();
  const graphen::TSprungart& Rundreise = *graphen::SprungNamens(*F.Spieler->Protokoll(), "Rundreise");
  for (auto _ : State) {
    if (F.Spieler->Protokoll()->Naechster(F.Spieler->Position(), Rundreise) == 0) F.Spieler->ZumAnfang();
    F.Spieler->Springe(Rundreise, true);
    F.Malen();
  }
}

/// The processor time of this process, all its threads, in seconds.
double Rechenzeit() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// Playing at the fastest speed for three seconds, as a learner would watch
/// it: the share of a core the window keeps busy meanwhile, and the moves
/// it painted per second.
void Fenster_Spielen_K10(benchmark::State& State) {
  Fenster& F = Eines();
  constexpr int Dauer = 3000;
  double Anteil = 0;
  int Bilder = 0;
  for (auto _ : State) {
    F.Spieler->Gehe(1);
    F.Spieler->SetzeTempo(static_cast<int>(graphen::TSpieler::Tempostufen().size()) - 1);
    F.Malen();
    const int GemaltVorher = F.Gemalt.Bilder;
    const double Vorher = Rechenzeit();
    QEventLoop Schleife;
    QTimer::singleShot(Dauer, &Schleife, &QEventLoop::quit);
    F.Spieler->Abspielen();
    Schleife.exec();
    F.Spieler->Anhalten();
    Anteil = (Rechenzeit() - Vorher) / (Dauer / 1000.0);
    Bilder = F.Gemalt.Bilder - GemaltVorher;
  }
  State.counters["Kern_Prozent"] = 100 * Anteil;
  State.counters["Bilder_je_s"] = Bilder / (Dauer / 1000.0);
}

/// Keeping the whole run: the search with every step, the samples of its
/// states, the first step shown; the memory it takes as a counter.
void Fenster_Laden_K10(benchmark::State& State) {
  Fenster& F = Eines();
  const graphen::TGraph G = F.Form.GraphEinlesen();
  for (auto _ : State) {
    F.Spieler->Lade(graphen::Befehl("hamilton"), G);
    F.Malen();
  }
  State.counters["MB"] = F.MB;
}

}  // namespace

BENCHMARK(Fenster_Schritt_K10)->Unit(benchmark::kMillisecond);
BENCHMARK(Zeichnung_Malen_K10)->Unit(benchmark::kMillisecond);
BENCHMARK(Fenster_Schritt_K10_ohneMalen)->Unit(benchmark::kMillisecond);
BENCHMARK(Fenster_Vor_K10)->Unit(benchmark::kMillisecond);
BENCHMARK(Fenster_Rundreise_K10)->Unit(benchmark::kMillisecond);
BENCHMARK(Fenster_Spielen_K10)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(Fenster_Laden_K10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
