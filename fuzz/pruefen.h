// What must hold of every graph the readers accept, of its file and of every
// command run on it (each command's own check lives in its home and is
// reached through the catalogue). The fuzz targets call these checks; a
// violated one aborts, which libFuzzer reports as a crash together with the
// input.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "graph/fehler.h"
#include "graph/graph.h"
#include "graph/kantenmatrix.h"
#include "graph/pruefung.h"
#include "graph/textform.h"
#include "verfahren/katalog.h"

namespace graphen::fuzz {

[[noreturn]] inline void Verletzt(const char* Was, const char* Datei, int Zeile) {
  std::fprintf(stderr, "%s:%d: verletzt: %s\n", Datei, Zeile, Was);
  std::abort();
}

#define PRUEFE(Bedingung) ((Bedingung) ? (void)0 : ::graphen::fuzz::Verletzt(#Bedingung, __FILE__, __LINE__))

/// What an error must carry wherever it comes from: a text the user can
/// read, and the line of a list or file when it names one.
inline void PruefeFehler(const Fehler& F) {
  const std::string Text = F.what();
  PRUEFE(!Text.empty());
  PRUEFE(IstUtf8(Text));
  const std::string Box = MitPunkt(Text);
  PRUEFE(Box == Text || Box == Text + ".");
  PRUEFE(F.Zeile() >= 0);
}

/// True when a weight written by IntToStr comes back from an edge line:
/// its text has at most ten characters. A longer one (-1000000000 and
/// below) is refused when read, never cut.
[[nodiscard]] inline bool GewichtZurueck(std::int32_t Gewicht) { return IntToStr(Gewicht).size() <= GewichtZeichen; }

/// The first edge whose weight does not come back, 0 when all do: the
/// graph comes back unchanged from its own text forms exactly when there
/// is none; otherwise the readers refuse that edge's line.
[[nodiscard]] inline int WieZurueckgelesen(const TGraph& G) {
  for (int k = 1; k <= G.AnzahlKanten; ++k)
    if (!GewichtZurueck(G.Kanten[k].Gewicht)) return k;
  return 0;
}

/// The error of a weight text that goes on past its tenth character.
[[nodiscard]] inline bool IstGewichtZuLang(const Fehler& F) {
  return F.Art() == Fehlerart::Inhalt && F.Meldung() == GewichtZuLang;
}

/// A reader leaves every slot beyond its counts at the start values, and
/// no count is negative.
inline void PruefeGelesen(const TGraph& G) {
  PRUEFE(G.AnzahlKnoten >= 0 && G.AnzahlKnoten <= MaxKnoten);
  PRUEFE(G.AnzahlKanten >= 0 && G.AnzahlKanten <= MaxKanten);
  for (int i = std::max(G.AnzahlKnoten, 0) + 1; i <= MaxKnoten; ++i) PRUEFE(G.Knoten[i] == ' ');
  for (int k = std::max(G.AnzahlKanten, 0) + 1; k <= MaxKanten; ++k) PRUEFE(G.Kanten[k] == TKante{});
}

/// True when every node and edge character can stand in a graph file:
/// not LF or CR, which end a line or vanish from it, nor Ctrl+Z.
[[nodiscard]] inline bool ZeichenSpeicherbar(const TGraph& G) {
  const auto Geht = [](char c) { return c != '\n' && c != '\r' && c != '\x1a'; };
  for (int i = 1; i <= G.AnzahlKnoten; ++i)
    if (!Geht(G.Knoten[i])) return false;
  for (int k = 1; k <= G.AnzahlKanten; ++k)
    if (!Geht(G.Kanten[k].Von) || !Geht(G.Kanten[k].Nach)) return false;
  return true;
}

/// True when the graph file gives the graph back: its characters can
/// stand in the file and every weight comes back.
[[nodiscard]] inline bool Speicherbar(const TGraph& G) { return ZeichenSpeicherbar(G) && WieZurueckgelesen(G) == 0; }

/// A folder of this process for saved files, in $GRAPHEN_FUZZ_ORDNER (fuzz/run
/// sets it and removes it afterwards: libFuzzer ends without destructors),
/// else in /dev/shm or the temporary folder.
[[nodiscard]] inline std::filesystem::path Arbeitsordner() {
  namespace fs = std::filesystem;
  const char* Vorgabe = std::getenv("GRAPHEN_FUZZ_ORDNER");
  const fs::path Basis = Vorgabe != nullptr && *Vorgabe != '\0' ? fs::path(Vorgabe)
                         : fs::is_directory("/dev/shm")         ? fs::path("/dev/shm")
                                                                : fs::temp_directory_path();
  fs::path Ordner = Basis / ("graphen-fuzz-" + std::to_string(::getpid()));
  fs::create_directories(Ordner);
  return Ordner;
}

/// Saved and loaded again, through DateiText and through a real file, the
/// graph comes back unchanged; a graph the file cannot give back is
/// refused and nothing is written. The text of a graph with a weight that
/// does not come back is refused at that edge's line when it is read.
inline void PruefeDateiRundgang(const TGraph& G) {
  static const std::filesystem::path Ordner = Arbeitsordner();
  const std::filesystem::path Datei = Ordner / "g.txt";
  std::filesystem::remove(Datei);
  if (!Speicherbar(G)) {
    try {
      G.Speichern(Datei.string());
      PRUEFE(!"Speichern refuses the graph");
    } catch (const Fehler& F) {
      PRUEFE(F.Art() == Fehlerart::Inhalt);
      PruefeFehler(F);
    }
    PRUEFE(std::filesystem::is_empty(Ordner));
    if (const int k = WieZurueckgelesen(G); k > 0 && ZeichenSpeicherbar(G)) {
      try {
        TGraph AusText;
        AusText.LadenAusText(G.DateiText());
        PRUEFE(!"the text of a weight of eleven characters is refused");
      } catch (const Fehler& F) {
        PRUEFE(IstGewichtZuLang(F));
        PRUEFE(F.Zeile() == G.AnzahlKnoten + 3 + k);  // count, nodes, separator, count, edges
      }
    }
    return;
  }
  try {
    TGraph AusText;
    AusText.LadenAusText(G.DateiText());
    PRUEFE(AusText == G);
    G.Speichern(Datei.string());
    TGraph AusDatei;
    AusDatei.Laden(Datei.string());
    PRUEFE(AusDatei == G);
  } catch (const Fehler& F) {
    std::fprintf(stderr, "Speichern und Laden: %s\n", F.what());
    PRUEFE(!"the saved graph loads");
  }
  PRUEFE(std::filesystem::exists(Datei) &&
         std::distance(std::filesystem::directory_iterator(Ordner), std::filesystem::directory_iterator()) == 1);
}

/// The fuzz targets end at the first broken check, with the input.
[[nodiscard]] inline TPruefung Abbrechend() {
  return TPruefung([](const TPruefung::TVerstoss& V) { Verletzt(V.Was.c_str(), V.Datei.c_str(), V.Zeile); });
}

/// Runs every command of the catalogue on G, as the window and graphen-cli
/// do, and checks what must hold of its result (each command's check lives
/// in its home; PruefeBefehl).
inline void PruefeBefehle(const TGraph& G) {
  PRUEFE(G.AnzahlKnoten <= MaxKnoten && G.AnzahlKanten <= MaxKanten);
  // The edge table of the matrix is the last-edge rule for all pairs at once.
  const TKantenmatrix Tafel = Kantenmatrix(G);
  for (int i = 1; i <= MaxKnoten; ++i)
    for (int j = 1; j <= MaxKnoten; ++j) PRUEFE(Tafel.Kante[i][j] == LetzteKante(G, G.Knoten[i], G.Knoten[j]));
  TPruefung P = Abbrechend();
  for (const TBefehl& B : Befehle())
    if (B.LiestGraph) PruefeBefehl(B, G, P);
}

}  // namespace graphen::fuzz
