// Importing the files that once made the exchange slow or large, and the
// slowest and largest files within its limits: the time of one import of
// the file (as the window and graphen-cli import it, from the file) and
// the peak memory of the process. For the peak to belong to one file, run
// one benchmark per process, as bench/austausch/messen does.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "austausch/formate.h"
#include "graph/fehler.h"

namespace {

namespace fs = std::filesystem;
using Schreiber = std::function<void(std::ostream&)>;

/// Writes Anzahl copies of Stueck, a block at a time.
void Wiederhole(std::ostream& Aus, const std::string& Stueck, std::size_t Anzahl) {
  std::string Block;
  const std::size_t ProBlock = std::max<std::size_t>(1, (std::size_t{1} << 16U) / Stueck.size());
  for (std::size_t i = 0; i < ProBlock; ++i) Block += Stueck;
  for (; Anzahl >= ProBlock; Anzahl -= ProBlock) Aus << Block;
  for (; Anzahl > 0; --Anzahl) Aus << Stueck;
}

/// The folder of this process's files, removed at its end.
struct Ordner {
  fs::path Pfad = fs::temp_directory_path() / ("graphen-austausch-bench-" + std::to_string(::getpid()));
  Ordner() { fs::create_directories(Pfad); }
  ~Ordner() {
    std::error_code Egal;
    fs::remove_all(Pfad, Egal);
  }
};

/// Imports the file that Schreiben writes, again and again.
void Import(benchmark::State& S, const char* Wort, const std::string& Name, const Schreiber& Schreiben) {
  static const Ordner O;
  const fs::path Pfad = O.Pfad / Name;
  {
    std::ofstream Aus(Pfad, std::ios::binary);
    Schreiben(Aus);
  }
  const graphen::TFormat& F = *graphen::FormatMitWort(Wort);
  std::string Ergebnis;
  for (auto _ : S) {
    try {
      const graphen::TGraph G = graphen::Importieren(F, Pfad.string());
      benchmark::DoNotOptimize(G);
      Ergebnis = "importiert";
    } catch (const graphen::Fehler& E) {
      Ergebnis = E.what();
    }
  }
  S.SetLabel(Ergebnis.substr(0, 70));
  rusage R{};
  ::getrusage(RUSAGE_SELF, &R);
  S.counters["Spitze_MB"] = static_cast<double>(R.ru_maxrss) / 1024.0;
  S.counters["Datei_KB"] = static_cast<double>(fs::file_size(Pfad)) / 1024.0;
}

const std::string Kopf =
    "<?xml version=\"1.0\"?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
    "<key id=\"l\" for=\"node\" attr.name=\"label\"/>\n";

/// An internal entity of 4,000 characters, referenced Anzahl times in a label.
Schreiber Entitaeten(std::size_t Anzahl) {
  return [Anzahl](std::ostream& Aus) {
    Aus << "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml [\n<!ENTITY e \"" << std::string(4000, 'x') << "\">\n]>\n"
        << "<graphml><key id=\"l\" for=\"node\" attr.name=\"label\"/><graph><node id=\"A\"><data key=\"l\">";
    Wiederhole(Aus, "&e;", Anzahl);
    Aus << "</data></node></graph></graphml>\n";
  };
}

/// One element with Anzahl attributes.
Schreiber Attribute(int Anzahl) {
  return [Anzahl](std::ostream& Aus) {
    Aus << "<graphml><graph><node id=\"A\"";
    for (int i = 0; i < Anzahl; ++i) Aus << " a" << i << "=\"1\"";
    Aus << "/></graph></graphml>\n";
  };
}

void BM_GraphML_Entitaet_150000(benchmark::State& S) { Import(S, "graphml", "e.graphml", Entitaeten(150000)); }
void BM_GraphML_Entitaet_2000000(benchmark::State& S) { Import(S, "graphml", "e.graphml", Entitaeten(2000000)); }

/// Fifty megabytes of nodes, refused.
void BM_GraphML_50MB(benchmark::State& S) {
  Import(S, "graphml", "g.graphml", [](std::ostream& Aus) {
    Aus << Kopf << "<graph>\n";
    Wiederhole(Aus, "<node id=\"A\"/>\n", (std::size_t{50} << 20U) / 15);
  });
}

void BM_GraphML_Attribute_80000(benchmark::State& S) { Import(S, "graphml", "a.graphml", Attribute(80000)); }
void BM_GraphML_Attribute_200000(benchmark::State& S) { Import(S, "graphml", "a.graphml", Attribute(200000)); }

/// Nearly eight megabytes of the smallest elements, the slowest file that
/// imports.
void BM_GraphML_Elemente_8MB(benchmark::State& S) {
  Import(S, "graphml", "x.graphml", [](std::ostream& Aus) {
    Aus << Kopf << "<graph><node id=\"A\"><desc>";
    Wiederhole(Aus, "<x/>", ((std::size_t{8} << 20U) - 200) / 4);
    Aus << "</desc></node></graph></graphml>\n";
  });
}

/// A label of nearly eight megabytes, which the reader holds whole.
void BM_GraphML_Text_8MB(benchmark::State& S) {
  Import(S, "graphml", "t.graphml", [](std::ostream& Aus) {
    Aus << Kopf << "<graph><node id=\"A\"><data key=\"l\">";
    Wiederhole(Aus, "x", (std::size_t{8} << 20U) - 200);
    Aus << "</data></node></graph></graphml>\n";
  });
}

/// Nearly four megabytes in one comment, one string on a line, one string
/// over many lines.
void BM_Dot_Kommentar_4MB(benchmark::State& S) {
  Import(S, "dot", "k.dot", [](std::ostream& Aus) {
    Aus << "graph { /* ";
    Wiederhole(Aus, "x", (std::size_t{4} << 20U) - 100);
    Aus << " */ A }\n";
  });
}

void BM_Dot_Zeichenkette_4MB(benchmark::State& S) {
  Import(S, "dot", "z.dot", [](std::ostream& Aus) {
    Aus << "graph { A [label=\"";
    Wiederhole(Aus, "x", (std::size_t{4} << 20U) - 100);
    Aus << "\"] }\n";
  });
}

void BM_Dot_Zeichenkette_4MB_Zeilen(benchmark::State& S) {
  Import(S, "dot", "zz.dot", [](std::ostream& Aus) {
    Aus << "graph { A [label=\"";
    Wiederhole(Aus, std::string(63, 'x') + "\n", ((std::size_t{4} << 20U) - 100) / 64);
    Aus << "\"] }\n";
  });
}

/// The most tokens a DOT file may have, in one list of nodes.
void BM_Dot_Token_100000(benchmark::State& S) {
  Import(S, "dot", "t.dot", [](std::ostream& Aus) {
    Aus << "graph { A";
    Wiederhole(Aus, ",A", 49998);
    Aus << " }\n";
  });
}

}  // namespace

BENCHMARK(BM_GraphML_Entitaet_150000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphML_Entitaet_2000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphML_50MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphML_Attribute_80000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphML_Attribute_200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphML_Elemente_8MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphML_Text_8MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dot_Kommentar_4MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dot_Zeichenkette_4MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dot_Zeichenkette_4MB_Zeilen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dot_Token_100000)->Unit(benchmark::kMillisecond);
