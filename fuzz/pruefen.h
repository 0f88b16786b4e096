// What must hold of every graph the readers accept and of every command run
// on it. The fuzz targets call these checks; a violated one aborts, which
// libFuzzer reports as a crash together with the input.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "graph/ergebnis.h"
#include "graph/fehler.h"
#include "graph/graph.h"
#include "graph/kantenmatrix.h"
#include "verfahren/eulerkreis/eulerkreis.h"
#include "verfahren/katalog.h"
#include "verfahren/rundsuche/keinerundreise.h"
#include "graph/protokoll.h"
#include "graph/textform.h"
#include "graph/zeichensatz.h"

namespace graphen::fuzz {

[[noreturn]] inline void Verletzt(const char* Was, const char* Datei, int Zeile) {
  std::fprintf(stderr, "%s:%d: verletzt: %s\n", Datei, Zeile, Was);
  std::abort();
}

#define PRUEFE(Bedingung) ((Bedingung) ? (void)0 : ::graphen::fuzz::Verletzt(#Bedingung, __FILE__, __LINE__))

/// True for well-formed UTF-8 (shortest forms, no surrogates, at most U+10FFFF).
[[nodiscard]] inline bool IstUtf8(std::string_view Text) {
  std::size_t i = 0;
  while (i < Text.size()) {
    const auto b = static_cast<unsigned char>(Text[i]);
    std::size_t Folge = 0;
    char32_t z = 0;
    if (b < 0x80) {
      ++i;
      continue;
    }
    if (b >= 0xC2 && b <= 0xDF) {
      Folge = 1;
      z = b & 0x1FU;
    } else if (b >= 0xE0 && b <= 0xEF) {
      Folge = 2;
      z = b & 0x0FU;
    } else if (b >= 0xF0 && b <= 0xF4) {
      Folge = 3;
      z = b & 0x07U;
    } else {
      return false;
    }
    if (i + Folge >= Text.size()) return false;
    for (std::size_t f = 1; f <= Folge; ++f) {
      const auto c = static_cast<unsigned char>(Text[i + f]);
      if ((c & 0xC0U) != 0x80U) return false;
      z = (z << 6U) | (c & 0x3FU);
    }
    if ((Folge == 2 && z < 0x800) || (Folge == 3 && z < 0x10000) || (z >= 0xD800 && z <= 0xDFFF) || z > 0x10FFFF)
      return false;
    i += Folge + 1;
  }
  return true;
}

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
[[nodiscard]] inline bool GewichtZurueck(std::int32_t Gewicht) {
  return IntToStr(Gewicht).size() <= GewichtZeichen;
}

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
                         : fs::is_directory("/dev/shm")          ? fs::path("/dev/shm")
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
  PRUEFE(std::filesystem::exists(Datei) && std::distance(std::filesystem::directory_iterator(Ordner),
                                                          std::filesystem::directory_iterator()) == 1);
}

[[nodiscard]] inline int Code(char c) { return static_cast<unsigned char>(c); }

/// The edge ends and joined pieces per character, found by a walk over the
/// characters, independent of the union of pieces in the library: pieces
/// numbered by the first edge that lies in them.
[[nodiscard]] inline TEulerBefund BefundErwartet(const TGraph& G) {
  TEulerBefund B;
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    ++B.Enden[static_cast<std::size_t>(Code(G.Kanten[k].Von))];
    ++B.Enden[static_cast<std::size_t>(Code(G.Kanten[k].Nach))];
  }
  for (int Erste = 1; Erste <= G.AnzahlKanten; ++Erste) {
    const int Start = Code(G.Kanten[Erste].Von);
    if (B.Stueck[static_cast<std::size_t>(Start)] != 0) continue;
    const int Nummer = ++B.Stuecke;
    B.Stueck[static_cast<std::size_t>(Start)] = Nummer;
    std::vector<int> Offen{Start};
    while (!Offen.empty()) {
      const int c = Offen.back();
      Offen.pop_back();
      for (int k = 1; k <= G.AnzahlKanten; ++k) {
        const int a = Code(G.Kanten[k].Von), b = Code(G.Kanten[k].Nach);
        for (const auto& [Hier, Dort] : {std::pair{a, b}, std::pair{b, a}}) {
          if (Hier == c && B.Stueck[static_cast<std::size_t>(Dort)] == 0) {
            B.Stueck[static_cast<std::size_t>(Dort)] = Nummer;
            Offen.push_back(Dort);
          }
        }
      }
    }
  }
  return B;
}

/// An Euler circuit exists when every character has an even number of edge
/// ends (a loop counts two) and the edges form at most one piece.
[[nodiscard]] inline bool EulerErwartet(const TEulerBefund& B) {
  return B.Stuecke <= 1 && std::all_of(B.Enden.begin(), B.Enden.end(), [](int n) { return n % 2 == 0; });
}

/// Each step of the list uses a different edge of the graph (either way round).
[[nodiscard]] inline bool JederSchrittEineEigeneKante(const TGraph& G, const TKantenliste& L) {
  std::array<bool, MaxKanten + 1> Vergeben{};
  for (int s = 1; s <= L.Anzahl; ++s) {
    const TKante& S = L.Kanten[s];
    bool Gefunden = false;
    for (int k = 1; k <= G.AnzahlKanten && !Gefunden; ++k) {
      const TKante& K = G.Kanten[k];
      const bool Passt = (K.Von == S.Von && K.Nach == S.Nach) || (K.Von == S.Nach && K.Nach == S.Von);
      if (Passt && !Vergeben[static_cast<std::size_t>(k)]) Vergeben[static_cast<std::size_t>(k)] = Gefunden = true;
    }
    if (!Gefunden) return false;
  }
  return true;
}

[[nodiscard]] inline int Knotenzahl(const TGraph& G) { return std::max(G.AnzahlKnoten, 0); }

/// Some pair of node numbers with these characters has a usable entry.
[[nodiscard]] inline bool SchrittNutzbar(const TGraph& G, const TAdjazenzmatrix& M, const TKante& S, int Bis) {
  for (int i = 1; i <= Bis; ++i)
    for (int j = 1; j <= Bis; ++j)
      if (G.Knoten[i] == S.Von && G.Knoten[j] == S.Nach && IstNutzbar(M[i][j])) return true;
  return false;
}

/// Number of pieces of the nodes 1..n joined by usable entries.
[[nodiscard]] inline int Stueckzahl(const TAdjazenzmatrix& M, int n) {
  std::array<int, MaxKnoten + 1> Stueck{};
  std::iota(Stueck.begin(), Stueck.end(), 0);
  for (bool Geaendert = true; Geaendert;) {
    Geaendert = false;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        auto& a = Stueck[static_cast<std::size_t>(i)];
        auto& b = Stueck[static_cast<std::size_t>(j)];
        if (IstNutzbar(M[i][j]) && a != b) {
          a = b = std::min(a, b);
          Geaendert = true;
        }
      }
  }
  int Zahl = 0;
  for (int i = 1; i <= n; ++i) Zahl += Stueck[static_cast<std::size_t>(i)] == i ? 1 : 0;
  return Zahl;
}

inline void PruefeDurchlauf(const TGraph& G, const TAdjazenzmatrix& M, const TKantenliste& L) {
  const int n = Knotenzahl(G);
  PRUEFE(L.Anzahl >= 0 && L.Anzahl <= std::max(n - 1, 0));
  PRUEFE(L.Anzahl == n - Stueckzahl(M, n));
  for (int s = 1; s <= L.Anzahl; ++s) PRUEFE(SchrittNutzbar(G, M, L.Kanten[s], n));
}

[[nodiscard]] inline bool GleicheSchritte(const TKantenliste& A, const TKantenliste& B) {
  if (A.Anzahl != B.Anzahl) return false;
  for (int s = 1; s <= A.Anzahl; ++s)
    if (A.Kanten[s].Von != B.Kanten[s].Von || A.Kanten[s].Nach != B.Kanten[s].Nach) return false;
  return true;
}

/// The round trips of the exhaustive search from node 1, by trying every
/// order of the other nodes: the last one in search order (Hamilton) and the
/// first one of least length (TSP), as node numbers. Empty when there is none.
struct Rundreisen {
  std::vector<int> Letzte;
  std::vector<int> Kuerzeste;
};

[[nodiscard]] inline Rundreisen AlleRundreisen(const TAdjazenzmatrix& M, int n) {
  Rundreisen R;
  std::vector<int> Weg(static_cast<std::size_t>(n));
  std::iota(Weg.begin(), Weg.end(), 1);
  std::int64_t Beste = 0;
  do {
    std::int64_t Laenge = 0;
    bool Geht = true;
    for (std::size_t s = 0; s < Weg.size() && Geht; ++s) {
      const std::int32_t e = M[Weg[s]][s + 1 < Weg.size() ? Weg[s + 1] : 1];
      Geht = IstNutzbar(e);
      Laenge += e;
    }
    if (!Geht) continue;
    R.Letzte = Weg;
    if (R.Kuerzeste.empty() || Laenge < Beste) {
      R.Kuerzeste = Weg;
      Beste = Laenge;
    }
  } while (std::next_permutation(Weg.begin() + 1, Weg.end()));
  return R;
}

[[nodiscard]] inline bool SchritteSind(const TGraph& G, const TKantenliste& L, const std::vector<int>& Weg) {
  if (static_cast<std::size_t>(L.Anzahl) != Weg.size()) return false;
  for (std::size_t s = 0; s < Weg.size(); ++s) {
    const TKante& K = L.Kanten[static_cast<int>(s) + 1];
    if (K.Von != G.Knoten[Weg[s]] || K.Nach != G.Knoten[s + 1 < Weg.size() ? Weg[s + 1] : 1]) return false;
  }
  return true;
}

/// A round trip: from node 1 through every node once and back.
inline void PruefeRundreise(const TGraph& G, const TKantenliste& L) {
  const int n = std::max(G.AnzahlKnoten, 1);  // with no nodes node 1 is the only one
  PRUEFE(L.Anzahl == 0 || L.Anzahl == n);
  if (L.Anzahl == 0) return;
  PRUEFE(L.Kanten[1].Von == G.Knoten[1]);
  PRUEFE(L.Kanten[L.Anzahl].Nach == G.Knoten[1]);
  for (int s = 1; s < L.Anzahl; ++s) PRUEFE(L.Kanten[s].Nach == L.Kanten[s + 1].Von);
  std::string Besucht, Knoten;
  for (int s = 1; s <= L.Anzahl; ++s) Besucht += L.Kanten[s].Von;
  for (int i = 1; i <= n; ++i) Knoten += G.Knoten[i];
  std::sort(Besucht.begin(), Besucht.end());
  std::sort(Knoten.begin(), Knoten.end());
  PRUEFE(Besucht == Knoten);
}

/// Up to this many nodes the round trips are also compared with the
/// search over every order of the nodes.
inline constexpr int VollSucheBis = 8;

/// What every result must hold, whichever command gave it: it carries what
/// its catalogue row says, its text is readable, and each step runs along
/// an edge between its two characters and between its two nodes.
inline void PruefeErgebnis(const TGraph& G, const TBefehl& B, const Ergebnis& E) {
  PRUEFE(IstUtf8(AlsUtf8(E.Text)));
  PRUEFE(E.HatSchritte == ((B.Inhalt & TraegtSchritte) != 0));
  PRUEFE(!E.Befund || (B.Inhalt & TraegtBefund) != 0);
  PRUEFE(E.KnotenWerte.empty() || (B.Inhalt & TraegtWerte) != 0);
  PRUEFE(E.KnotenWerte.size() <= static_cast<std::size_t>(std::max(G.AnzahlKnoten, 0)));
  for (const std::string& Wert : E.KnotenWerte) PRUEFE(!Wert.empty() && IstUtf8(Wert));
  for (const std::string& Zeile : E.Hinweise) PRUEFE(!Zeile.empty() && IstUtf8(Zeile));
  PRUEFE(E.Zellen.has_value() == ((B.Inhalt & TraegtZellen) != 0));
  PRUEFE(!E.Laenge || (B.Inhalt & TraegtLaenge) != 0);
  PRUEFE(E.Neuanfaenge.empty() || (B.Inhalt & TraegtNeuanfaenge) != 0);
  PRUEFE(E.HatSchritte || E.Schritte.empty());
  for (const TSchritt& S : E.Schritte) {
    PRUEFE(S.Kante >= 1 && S.Kante <= G.AnzahlKanten);
    const TKante& K = G.Kanten[S.Kante];
    PRUEFE((K.Von == S.Von && K.Nach == S.Nach) || (K.Von == S.Nach && K.Nach == S.Von));
    PRUEFE(S.VonKnoten == 0 || G.Knoten[S.VonKnoten] == S.Von);
    PRUEFE(S.NachKnoten == 0 || G.Knoten[S.NachKnoten] == S.Nach);
  }
}

/// Checks each step of a run as it is reported: a sentence in UTF-8, a
/// line of the pseudo-code; keeps the last view.
class Protokollpruefer final : public IMitschrift {
 public:
  explicit Protokollpruefer(const TSchrittfolge& F) : F_(F) {}
  void Melde(const IMitschriftStelle& S) override {
    Letzte = S.Ansicht();
    const std::string Satz = S.Satz();
    PRUEFE(!Satz.empty() && IstUtf8(Satz));
    PRUEFE(S.Zeile() >= 0 && static_cast<std::size_t>(S.Zeile()) < F_.Pseudocode.size());
  }
  TAnsicht Letzte;

 private:
  const TSchrittfolge& F_;
};

/// The protocol of a command that is not a round-trip search (those run to
/// millions of steps) ends in the command's result.
inline void PruefeProtokoll(const TGraph& G, const TBefehl& B, const Ergebnis& E) {
  if (B.Schritte == nullptr || (B.Inhalt & TraegtLaenge) != 0) return;
  Protokollpruefer P(*B.Schritte);
  B.Schritte->Verfolgen(G, P);
  PRUEFE(P.Letzte.Schritte == E.Schritte);
  PRUEFE(P.Letzte.Kandidaten.empty());
}

/// The first odd character by the rule of the Euler path, read straight off
/// the lists: the first odd node of the node list, else the first odd end
/// in the edge list.
[[nodiscard]] inline char UngeraderAnfang(const TGraph& G, const TEulerBefund& B) {
  const auto Ungerade = [&B](char c) { return B.Enden[static_cast<std::size_t>(Code(c))] % 2 != 0; };
  for (int i = 1; i <= G.AnzahlKnoten; ++i)
    if (Ungerade(G.Knoten[i])) return G.Knoten[i];
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    if (Ungerade(G.Kanten[k].Von)) return G.Kanten[k].Von;
    if (Ungerade(G.Kanten[k].Nach)) return G.Kanten[k].Nach;
  }
  return '\0';
}

/// The Euler path: there is one exactly when the edges form at most one
/// piece and at most two characters are odd; it is walked from its start,
/// every edge once, to its end.
inline void PruefeEulerweg(const TGraph& G, const Ergebnis& W, const TEulerBefund& Erwartet) {
  const auto Ungerade =
      std::count_if(Erwartet.Enden.begin(), Erwartet.Enden.end(), [](int Enden) { return Enden % 2 != 0; });
  const bool Hat = Erwartet.Stuecke <= 1 && Ungerade <= 2;
  PRUEFE(W.Gueltig == Hat);
  if (!Hat) {
    PRUEFE(W.Text == "Nein, es gibt keinen Eulerweg!");
    PRUEFE(W.Schritte.empty() && W.Befund);
    PRUEFE(W.Befund->Enden == Erwartet.Enden && W.Befund->Stueck == Erwartet.Stueck);
    return;
  }
  PRUEFE(!W.Befund);
  const int m = std::max(G.AnzahlKanten, 0);
  PRUEFE(static_cast<int>(W.Schritte.size()) == m);
  PRUEFE(W.Text == SchrittListenText(AlsKantenliste(W.Schritte), "-"));
  if (m == 0) return;
  std::array<bool, MaxKanten + 1> Gegangen{};
  for (std::size_t s = 0; s < W.Schritte.size(); ++s) {
    PRUEFE(!std::exchange(Gegangen[static_cast<std::size_t>(W.Schritte[s].Kante)], true));
    if (s > 0) PRUEFE(W.Schritte[s - 1].Nach == W.Schritte[s].Von);
  }
  const char Anfang = W.Schritte.front().Von;
  const char Ende = W.Schritte.back().Nach;
  if (Ungerade == 0) {
    PRUEFE(Anfang == EulerStartKnoten(G) && Ende == Anfang);
  } else {
    PRUEFE(Anfang == UngeraderAnfang(G, Erwartet));
    PRUEFE(Ende != Anfang && Erwartet.Enden[static_cast<std::size_t>(Code(Ende))] % 2 != 0);
  }
}

/// The shortest lengths between all nodes by Floyd and Warshall on the
/// usable entries between two different nodes; -1 for no path.
[[nodiscard]] inline std::array<std::array<std::int64_t, MaxKnoten + 1>, MaxKnoten + 1> FloydWarshall(
    const TAdjazenzmatrix& M, int n) {
  std::array<std::array<std::int64_t, MaxKnoten + 1>, MaxKnoten + 1> D{};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      D[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = i == j ? 0 : IstNutzbar(M[i][j]) ? M[i][j] : -1;
  for (std::size_t k = 1; k <= static_cast<std::size_t>(n); ++k)
    for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i)
      for (std::size_t j = 1; j <= static_cast<std::size_t>(n); ++j)
        if (D[i][k] >= 0 && D[k][j] >= 0 && (D[i][j] < 0 || D[i][k] + D[k][j] < D[i][j])) D[i][j] = D[i][k] + D[k][j];
  return D;
}

/// Dijkstra's lengths are those of Floyd and Warshall; its steps are a tree
/// of shortest paths, in ascending length; each line of the text names the
/// node's length and its path in the tree.
inline void PruefeDijkstra(const TGraph& G, const TAdjazenzmatrix& M, const Ergebnis& E) {
  const int n = Knotenzahl(G);
  const auto D = FloydWarshall(M, n);
  const auto Laenge = [&D](int j) { return D[1][static_cast<std::size_t>(j)]; };
  PRUEFE(static_cast<int>(E.KnotenWerte.size()) == n);
  std::array<int, MaxKnoten + 1> Vorgaenger{};
  std::int64_t Zuletzt = 0;
  for (const TSchritt& S : E.Schritte) {
    PRUEFE(S.NachKnoten >= 2 && S.NachKnoten <= n && Vorgaenger[static_cast<std::size_t>(S.NachKnoten)] == 0);
    PRUEFE(S.VonKnoten == 1 || Vorgaenger[static_cast<std::size_t>(S.VonKnoten)] != 0);
    PRUEFE(IstNutzbar(M[S.VonKnoten][S.NachKnoten]) && S.VonKnoten != S.NachKnoten);
    PRUEFE(Laenge(S.NachKnoten) == Laenge(S.VonKnoten) + M[S.VonKnoten][S.NachKnoten]);
    PRUEFE(S.Kante == LetzteKante(G, S.Von, S.Nach));
    PRUEFE(Laenge(S.NachKnoten) >= Zuletzt);
    Zuletzt = Laenge(S.NachKnoten);
    Vorgaenger[static_cast<std::size_t>(S.NachKnoten)] = S.VonKnoten;
  }
  // Every node that a path reaches hangs in the tree, node 1 at its root.
  int Erreicht = 0;
  std::string Text;
  for (int j = 1; j <= n; ++j) {
    if (j > 1) Text += '\n';
    Text += G.Knoten[j];
    const std::string Wert = E.KnotenWerte[static_cast<std::size_t>(j - 1)];
    if (Laenge(j) < 0) {
      PRUEFE(Wert == "\u221E");
      Text += ": nicht erreichbar";
      continue;
    }
    PRUEFE(Wert == std::to_string(Laenge(j)));
    ++Erreicht;
    std::string Weg(1, G.Knoten[j]);
    for (int v = Vorgaenger[static_cast<std::size_t>(j)]; v != 0; v = Vorgaenger[static_cast<std::size_t>(v)])
      Weg = std::string{G.Knoten[v], '-'} + Weg;
    PRUEFE(Weg.front() == G.Knoten[1]);
    Text += ": " + std::to_string(Laenge(j)) + " (" + Weg + ")";
  }
  PRUEFE(Erreicht == (n > 0 ? 1 + static_cast<int>(E.Schritte.size()) : 0));
  PRUEFE(E.Text == Text);
}

/// Prim's and Kruskal's forests: each step a usable entry between two
/// nodes of different characters (a loop never counts), no cycle, one tree
/// for each piece; and minimal, because every entry left out weighs no less
/// than each edge on the forest's path between its ends. Both weigh the same.
inline void PruefeSpannwald(const TGraph& G, const TAdjazenzmatrix& M, const Ergebnis& E, bool Prim,
                            std::int64_t& Gewicht) {
  const int n = Knotenzahl(G);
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
  Gewicht = 0;
  std::string Zeile;
  for (const TSchritt& S : E.Schritte) {
    const int a = S.VonKnoten, b = S.NachKnoten;
    PRUEFE(a >= 1 && a <= n && b >= 1 && b <= n && Kandidat(a, b));
    PRUEFE(S.Kante == LetzteKante(G, S.Von, S.Nach));
    PRUEFE(Wurzel(a) != Wurzel(b));
    Stueck[u(Wurzel(a))] = Wurzel(b);
    if (Prim) {
      // The new node comes from outside every tree, the other end from the tree.
      PRUEFE(!Erreicht[u(b)]);
      Erreicht[u(a)] = Erreicht[u(b)] = true;
    } else {
      PRUEFE(a < b);
    }
    Im[u(a)][u(b)] = Im[u(b)][u(a)] = true;
    Gewicht += M[a][b];
    Zeile += {S.Von, S.Nach, ',', ' '};
  }
  // The heaviest edge on the forest's path from a to b; -1 without a path.
  const auto Schwerste = [&](int a, int b) {
    std::array<std::int64_t, MaxKnoten + 1> Bis{};
    Bis.fill(-2);
    Bis[u(a)] = -1;
    std::vector<int> Offen{a};
    while (!Offen.empty()) {
      const int v = Offen.back();
      Offen.pop_back();
      for (int w = 1; w <= n; ++w)
        if (Im[u(v)][u(w)] && Bis[u(w)] == -2) {
          Bis[u(w)] = std::max<std::int64_t>(Bis[u(v)], M[v][w]);
          Offen.push_back(w);
        }
    }
    return std::max<std::int64_t>(Bis[u(b)], -1);
  };
  int Baeume = 0;
  for (int i = 1; i <= n; ++i) {
    Baeume += Wurzel(i) == i ? 1 : 0;
    for (int j = i + 1; j <= n; ++j)
      if (Kandidat(i, j) && !Im[u(i)][u(j)]) {
        const std::int64_t Weg = Schwerste(i, j);
        PRUEFE(Weg >= 0);  // both ends in one tree: the forest spans each piece
        PRUEFE(M[i][j] >= Weg);
      }
  }
  std::string Text = Zeile + "\nGesamtgewicht: " + std::to_string(Gewicht);
  if (Baeume > 1)
    Text += "\nDer Graph ist nicht zusammenh\xE4ngend: ein minimaler aufspannender Wald aus " + std::to_string(Baeume) +
            " B\xE4umen.";
  PRUEFE(E.Text == Text);
}

[[nodiscard]] inline Ergebnis Lauf(const TGraph& G, std::string_view Wort) {
  const TBefehl& B = Befehl(Wort);
  Ergebnis E = B.Ausfuehren(G);
  PruefeErgebnis(G, B, E);
  return E;
}

/// Runs every command of the catalogue on G, as the window and graphen-cli
/// do, and checks what must hold of its result.
inline void PruefeBefehle(const TGraph& G) {
  PRUEFE(G.AnzahlKnoten <= MaxKnoten && G.AnzahlKanten <= MaxKanten);
  // The edge table of the matrix is the last-edge rule for all pairs at once.
  const TKantenmatrix Tafel = Kantenmatrix(G);
  for (int i = 1; i <= MaxKnoten; ++i)
    for (int j = 1; j <= MaxKnoten; ++j) PRUEFE(Tafel.Kante[i][j] == LetzteKante(G, G.Knoten[i], G.Knoten[j]));
  for (const TBefehl& B : Befehle()) {
    if (!B.LiestGraph) continue;
    const Ergebnis E = B.Ausfuehren(G);
    PruefeErgebnis(G, B, E);
    PruefeProtokoll(G, B, E);
  }

  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  const int n = Knotenzahl(G);

  const Ergebnis Existenz = Lauf(G, "existenz");
  PRUEFE(Existenz.Befund.has_value());
  const TEulerBefund& Befund = *Existenz.Befund;
  const TEulerBefund Erwartet = BefundErwartet(G);
  PRUEFE(Befund.Enden == Erwartet.Enden && Befund.Stueck == Erwartet.Stueck && Befund.Stuecke == Erwartet.Stuecke);
  const bool Ja = G.ExistiertEulerkreis();
  PRUEFE(Ja == EulerErwartet(Erwartet));
  PRUEFE(Existenz.Text == (Ja ? "Ja, es gibt einen Eulerkreis!" : "Nein, es gibt keinen Eulerkreis!"));

  const Ergebnis Euler = Lauf(G, "eulerkreis");
  const TKantenliste E = AlsKantenliste(Euler.Schritte);
  TKantenliste Entwurf;
  G.FindeEulerkreis(Entwurf);
  PRUEFE(GleicheSchritte(E, Entwurf));
  PRUEFE(E.Anzahl >= 0 && E.Anzahl <= std::max(G.AnzahlKanten, 0));
  PRUEFE(JederSchrittEineEigeneKante(G, E));
  std::array<bool, MaxKanten + 1> Vergeben{};  // each step along an edge of its own
  for (const TSchritt& S : Euler.Schritte) PRUEFE(!std::exchange(Vergeben[static_cast<std::size_t>(S.Kante)], true));
  if (G.AnzahlKanten > 0) {
    PRUEFE(IstEulerkreis(G, E) == Ja && Euler.Gueltig == Ja);
    PRUEFE(Euler.Text == (Ja ? SchrittListenText(E, "-") : "Nein, es gibt keinen Eulerkreis!"));
  } else {
    PRUEFE(E.Anzahl == 0 && Euler.Text.empty());
  }

  const Ergebnis Weg = Lauf(G, "eulerweg");
  PruefeEulerweg(G, Weg, Erwartet);
  if (Ja && G.AnzahlKanten > 0) PRUEFE(Weg.Schritte.front().Von == Weg.Schritte.back().Nach);

  PruefeDijkstra(G, M, Lauf(G, "dijkstra"));
  std::int64_t NachPrim = 0, NachKruskal = 0;
  PruefeSpannwald(G, M, Lauf(G, "prim"), true, NachPrim);
  PruefeSpannwald(G, M, Lauf(G, "kruskal"), false, NachKruskal);
  PRUEFE(NachPrim == NachKruskal);

  const Ergebnis Tiefe = Lauf(G, "tiefensuche");
  const Ergebnis Stapel = Lauf(G, "tiefensuche-stack");
  const Ergebnis Breite = Lauf(G, "breitensuche");
  for (const Ergebnis* D : {&Tiefe, &Stapel, &Breite}) {
    const TKantenliste L = AlsKantenliste(D->Schritte);
    PruefeDurchlauf(G, M, L);
    PRUEFE(D->Text == SchrittListenText(L, ", "));
    // a new start for every piece after the first, before its steps
    PRUEFE(static_cast<int>(D->Neuanfaenge.size()) == std::max(Stueckzahl(M, n) - 1, 0));
    for (const TNeuanfang& A : D->Neuanfaenge) PRUEFE(A.Knoten >= 2 && A.Knoten <= n && A.Schritt >= 1);
    for (const TSchritt& S : D->Schritte) PRUEFE(S.Kante == LetzteKante(G, S.Von, S.Nach));
  }
  PRUEFE(Tiefe.Schritte == Stapel.Schritte && Tiefe.Neuanfaenge == Stapel.Neuanfaenge);

  const Ergebnis Hamilton = Lauf(G, "hamilton");
  const Ergebnis Tsp = Lauf(G, "tsp");
  const TKantenliste H = AlsKantenliste(Hamilton.Schritte);
  const TKantenliste T = AlsKantenliste(Tsp.Schritte);
  PruefeRundreise(G, H);
  PruefeRundreise(G, T);
  PRUEFE((H.Anzahl == 0) == (T.Anzahl == 0));
  PRUEFE(Hamilton.Text == (H.Anzahl == 0 ? "Es gibt keinen Hamiltonkreis" : SchrittListenText(H, "-")));
  PRUEFE(Tsp.Text == (T.Anzahl == 0 ? "Es gibt keine Rundreise" : SchrittListenText(T, "-")));
  for (const Ergebnis* R : {&Hamilton, &Tsp}) {
    PRUEFE(R->Laenge.has_value() == !R->Schritte.empty());
    std::int64_t Summe = 0;
    for (const TSchritt& S : R->Schritte) Summe += M[S.VonKnoten][S.NachKnoten];
    PRUEFE(!R->Laenge || *R->Laenge == Summe);
  }
  PRUEFE(!Tsp.Laenge || *Tsp.Laenge <= *Hamilton.Laenge);
  // Without a round trip the reasons come first below the drawing; with
  // one, no simple reason may fire (with no nodes the search still starts
  // at the empty slot 1 and may close a loop of blanks there, while the
  // reasons say that there are no nodes).
  const TKeineRundreise Gruende = WarumKeineRundreise(G);
  for (const Ergebnis* R : {&Hamilton, &Tsp}) {
    if (R->Schritte.empty()) {
      PRUEFE(!R->Hinweise.empty() && R->Hinweise.front() == AlsUtf8(KeineRundreiseText(G, Gruende)));
    } else {
      PRUEFE(Gruende.NurSuche || n == 0);
      PRUEFE(R->Hinweise.front() == "L\u00E4nge " + std::to_string(*R->Laenge));
    }
  }
  if (n <= VollSucheBis) {
    const Rundreisen R = AlleRundreisen(M, std::max(n, 1));
    PRUEFE(SchritteSind(G, H, R.Letzte));
    PRUEFE(SchritteSind(G, T, R.Kuerzeste));
  }

  const Ergebnis Liste = Lauf(G, "adjazenzliste");
  PRUEFE(n == 0 ? Liste.Text.empty() : Liste.Text.front() == G.Knoten[1]);

  const Ergebnis Matrix = Lauf(G, "adjazenzmatrix");
  const TMatrixZellen& Z = *Matrix.Zellen;
  PRUEFE(Z[0][0].empty());
  for (std::size_t c = 1; c <= MaxKnoten; ++c) {
    PRUEFE(Z[c][0] == std::string(1, G.Knoten[static_cast<int>(c)]) && Z[0][c] == Z[c][0]);
    for (std::size_t r = 1; r <= MaxKnoten; ++r) {
      const auto i = static_cast<int>(c), j = static_cast<int>(r);
      if (i > n || j > n)
        PRUEFE(Z[c][r].empty());
      else
        PRUEFE(Z[c][r] == (M[i][j] == Unendlich ? "---" : IntToStr(M[i][j])) && Z[c][r] == Z[r][c]);
    }
  }
}

}  // namespace graphen::fuzz
