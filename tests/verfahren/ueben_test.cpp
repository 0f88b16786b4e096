// The judges of the learner's moves, on thousands of random graphs and for
// every command that has one: the command's own moves are right, every
// other move is wrong and changes nothing, and under any order the moves
// that a plain implementation of each rule allows (written here once
// more, by the definitions) are exactly the judge's, and lead to a valid
// result.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "graph/listen.h"
#include "graph/pruefung.h"
#include "graph/zeichensatz.h"
#include "tests/zufall.h"
#include "verfahren/katalog.h"

namespace graphen {
namespace {

using Zuege = std::vector<std::string>;

const TGraph Haus =
    GraphAusZeilen({"A", "B", "C", "D", "E"}, {"AB,1", "AC,1", "BC,1", "BD,1", "CD,1", "CE,1", "DE,1", "BE,1"});

/// The characters a move may name: the nodes and the edges' ends.
std::string Zeichenvorrat(const TGraph& G) {
  std::string Z;
  const auto Dazu = [&Z](char c) {
    if (Z.find(c) == std::string::npos) Z += c;
  };
  for (int i = 1; i <= G.AnzahlKnoten; ++i) Dazu(G.Knoten[i]);
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    Dazu(G.Kanten[k].Von);
    Dazu(G.Kanten[k].Nach);
  }
  Dazu('?');  // a character the graph does not have
  return Z;
}

/// Every move one can try: each character alone and each ordered pair.
Zuege AlleZuege(const TGraph& G) {
  const std::string Z = Zeichenvorrat(G);
  Zuege Alle;
  for (const char a : Z) {
    Alle.emplace_back(1, a);
    for (const char b : Z) Alle.push_back({a, b});
  }
  return Alle;
}

/// The sentences of every step of B's run on G, as graphen-cli schritte
/// prints them without number and state.
std::set<std::string> Schrittsaetze(const TBefehl& B, const TGraph& G) {
  class Sammler final : public IMitschrift {
   public:
    void Melde(const IMitschriftStelle& S) override { Saetze.insert(S.Satz()); }
    std::set<std::string> Saetze;
  };
  Sammler S;
  B.Schritte->Verfolgen(G, S);
  return S.Saetze;
}

/// True when no word of the text is the move.
bool NenntNicht(const std::string& Text, const std::string& Zug) {
  std::string Wort;
  for (const char c : Text + " ") {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0 || static_cast<unsigned char>(c) >= 0x80) {
      Wort += c;
      continue;
    }
    if (Wort == AlsUtf8(Zug)) return false;
    Wort.clear();
  }
  return true;
}

TGraph Zufallsgraph(std::mt19937& Zufall, int Runde) {
  return Runde % 3 == 0   ? test::EulerGraph(Zufall)
         : Runde % 3 == 1 ? test::ZufallsGraph(Zufall, 7, 16, true)
                          : test::ZufallsGraph(Zufall, MaxKnoten, 30, true);
}

TEST(Ueben, EigeneZuegeRichtigJederAndereFalschOhneFolgen) {
  std::mt19937 Zufall(31);
  int Geprueft = 0;
  for (int Runde = 0; Runde < 400; ++Runde) {
    const TGraph G = Zufallsgraph(Zufall, Runde);
    const Zuege Versuche = AlleZuege(G);
    for (const TBefehl& B : Befehle()) {
      if (B.Richter == nullptr) continue;
      const std::unique_ptr<IRichter> R = B.Richter(G, TReihenfolge::WieDasVerfahren);
      if (!R->KeinLauf().empty()) continue;
      const Zuege Eigene = ZuegeAusErgebnis(G, B.Ausfuehren(G), R->Zugart());
      ASSERT_EQ(static_cast<int>(Eigene.size()), R->Schritte()) << B.Wort;
      // The round trips' runs grow with the factorial of the nodes.
      const bool MitSaetzen = (B.Inhalt & TraegtLaenge) == 0 || G.AnzahlKnoten <= 7;
      const std::set<std::string> Saetze = MitSaetzen ? Schrittsaetze(B, G) : std::set<std::string>{};
      for (const std::string& Zug : Eigene) {
        const TAnsicht Vorher = R->Ansicht();
        const bool BeideRichtungen = B.Wort == "kruskal";
        const Zuege Erwartet = BeideRichtungen ? Zuege{Zug, {Zug[1], Zug[0]}} : Zuege{Zug};
        ASSERT_EQ(R->Richtige(), Erwartet) << B.Wort;
        EXPECT_TRUE(NenntNicht(R->Tipp(), Zug)) << B.Wort << ": " << R->Tipp();
        for (const std::string& Anderer : Versuche) {
          if (Anderer == Zug || (BeideRichtungen && Anderer == std::string{Zug[1], Zug[0]})) continue;
          const TUrteil U = R->Ziehe(Anderer);
          ASSERT_FALSE(U.Richtig) << B.Wort << " " << Anderer << " statt " << Zug;
          ASSERT_TRUE(!U.Text.empty() && IstUtf8(U.Text)) << B.Wort;
        }
        ASSERT_EQ(R->Ansicht(), Vorher) << B.Wort;
        const TUrteil U = R->Ziehe(Zug);
        ASSERT_TRUE(U.Richtig) << B.Wort << " " << Zug << ": " << U.Text;
        EXPECT_TRUE(!MitSaetzen || Saetze.contains(U.Text)) << B.Wort << ": " << U.Text;
      }
      EXPECT_TRUE(R->Fertig() && R->Richtige().empty()) << B.Wort;
      ++Geprueft;
    }
  }
  EXPECT_GT(Geprueft, 2000);
}

// ---- the rules once more, plainly, by their definitions ----

/// The graph as the rules on the matrix see it.
struct Netz {
  explicit Netz(const TGraph& G_) : G(G_), n(std::max(G_.AnzahlKnoten, 0)) { G.BildeAdjazenzmatrix(M); }
  [[nodiscard]] bool Kante(int i, int j) const { return i != j && IstNutzbar(M[i][j]); }
  [[nodiscard]] int Nr(char c) const { return ErsterKnoten(G, c); }
  [[nodiscard]] std::string Zug(int i, int j = 0) const {
    std::string Z(1, G.Knoten[i]);
    if (j != 0) Z += G.Knoten[j];
    return Z;
  }
  const TGraph& G;
  int n;
  TAdjazenzmatrix M{};
};

/// The lengths of the shortest paths from node 1 (Floyd and Warshall), -1 for none.
std::vector<std::int64_t> Abstaende(const Netz& N) {
  std::vector<std::vector<std::int64_t>> D(static_cast<std::size_t>(N.n + 1),
                                           std::vector<std::int64_t>(static_cast<std::size_t>(N.n + 1), -1));
  const auto u = [](int i) { return static_cast<std::size_t>(i); };
  for (int i = 1; i <= N.n; ++i)
    for (int j = 1; j <= N.n; ++j) D[u(i)][u(j)] = i == j ? 0 : N.Kante(i, j) ? N.M[i][j] : -1;
  for (int k = 1; k <= N.n; ++k)
    for (int i = 1; i <= N.n; ++i)
      for (int j = 1; j <= N.n; ++j)
        if (D[u(i)][u(k)] >= 0 && D[u(k)][u(j)] >= 0 &&
            (D[u(i)][u(j)] < 0 || D[u(i)][u(k)] + D[u(k)][u(j)] < D[u(i)][u(j)]))
          D[u(i)][u(j)] = D[u(i)][u(k)] + D[u(k)][u(j)];
  return N.n > 0 ? D[1] : std::vector<std::int64_t>{};
}

/// A traversal with a queue (Schlange) or a stack: the node whose
/// neighbours come next is the first (last) one that has unmarked ones.
Zuege DurchlaufRegel(const TGraph& G, const Zuege& Bisher, bool Schlange) {
  const Netz N(G);
  if (N.n == 0) return {};
  std::vector<bool> Markiert(static_cast<std::size_t>(N.n + 1));
  std::deque<int> D{1};
  Markiert[1] = true;
  const auto Arbeitet = [&] {
    while (!D.empty()) {
      const int a = Schlange ? D.front() : D.back();
      for (int j = 1; j <= N.n; ++j)
        if (!Markiert[static_cast<std::size_t>(j)] && N.Kante(a, j)) return a;
      if (Schlange)
        D.pop_front();
      else
        D.pop_back();
    }
    return 0;
  };
  for (const std::string& Zug : Bisher) {
    (void)Arbeitet();
    Markiert[static_cast<std::size_t>(N.Nr(Zug[0]))] = true;
    D.push_back(N.Nr(Zug[0]));
  }
  const int a = Arbeitet();
  Zuege Gueltig;
  for (int j = 1; j <= N.n; ++j)
    if (!Markiert[static_cast<std::size_t>(j)] && (a == 0 || N.Kante(a, j))) Gueltig.push_back(N.Zug(j));
  return Gueltig;
}

Zuege Breite(const TGraph& G, const Zuege& Z) { return DurchlaufRegel(G, Z, true); }
Zuege Tiefe(const TGraph& G, const Zuege& Z) { return DurchlaufRegel(G, Z, false); }

/// The tree of a traversal: every node but the first once, each either
/// discovered from a node taken before it or a new start that nothing
/// taken reaches; a breadth-first tree puts each node at its distance from
/// its root, a depth-first one joins by every edge only a node and one of
/// its ancestors.
void PruefeBaum(const TGraph& G, const Zuege& Z, const TAnsicht& A, bool Breit) {
  const Netz N(G);
  std::vector<int> Vater(static_cast<std::size_t>(N.n + 1), -1);
  std::vector<int> Wurzel(static_cast<std::size_t>(N.n + 1), 0);
  std::vector<int> Tiefe_(static_cast<std::size_t>(N.n + 1), 0);
  const auto u = [](int i) { return static_cast<std::size_t>(i); };
  for (const TSchritt& S : A.Schritte) {
    ASSERT_TRUE(N.Kante(S.VonKnoten, S.NachKnoten));
    Vater[u(S.NachKnoten)] = S.VonKnoten;
  }
  std::vector<bool> Genommen(u(N.n + 1));
  if (N.n > 0) Genommen[1] = true;
  Wurzel[1] = 1;
  for (const std::string& Zug : Z) {
    const int j = N.Nr(Zug[0]);
    ASSERT_FALSE(Genommen[u(j)]);
    if (Vater[u(j)] > 0) {
      ASSERT_TRUE(Genommen[u(Vater[u(j)])]);
      Wurzel[u(j)] = Wurzel[u(Vater[u(j)])];
      Tiefe_[u(j)] = Tiefe_[u(Vater[u(j)])] + 1;
    } else {
      for (int a = 1; a <= N.n; ++a)
        for (int b = 1; b <= N.n; ++b) ASSERT_FALSE(Genommen[u(a)] && !Genommen[u(b)] && N.Kante(a, b));
      Wurzel[u(j)] = j;
    }
    Genommen[u(j)] = true;
  }
  ASSERT_EQ(static_cast<int>(Z.size()), std::max(N.n - 1, 0));
  for (int a = 1; a <= N.n; ++a)
    for (int b = 1; b <= N.n; ++b) {
      if (!N.Kante(a, b)) continue;
      if (Breit) {
        EXPECT_LE(std::abs(Tiefe_[u(a)] - Tiefe_[u(b)]), 1);  // no edge skips a level: depth is distance
      } else {
        const auto Vorfahr = [&](int x, int y) {
          for (int v = y; v > 0; v = Vater[u(v)])
            if (v == x) return true;
          return false;
        };
        EXPECT_TRUE(Vorfahr(a, b) || Vorfahr(b, a));
      }
    }
}

void BreitePruefen(const TGraph& G, const Zuege& Z, const TAnsicht& A) { PruefeBaum(G, Z, A, true); }
void TiefePruefen(const TGraph& G, const Zuege& Z, const TAnsicht& A) { PruefeBaum(G, Z, A, false); }

/// Dijkstra: next comes an unfinished node of least distance.
Zuege DijkstraRegel(const TGraph& G, const Zuege& Bisher) {
  const Netz N(G);
  const std::vector<std::int64_t> D = Abstaende(N);
  std::set<int> Fertig{1};
  for (const std::string& Zug : Bisher) Fertig.insert(N.Nr(Zug[0]));
  std::int64_t Kleinste = -1;
  for (int j = 1; j <= N.n; ++j)
    if (!Fertig.contains(j) && D[static_cast<std::size_t>(j)] >= 0 &&
        (Kleinste < 0 || D[static_cast<std::size_t>(j)] < Kleinste))
      Kleinste = D[static_cast<std::size_t>(j)];
  Zuege Gueltig;
  for (int j = 1; j <= N.n; ++j)
    if (!Fertig.contains(j) && Kleinste >= 0 && D[static_cast<std::size_t>(j)] == Kleinste) Gueltig.push_back(N.Zug(j));
  return Gueltig;
}

/// Every node a path reaches is finished, with its distance beside it.
void DijkstraPruefen(const TGraph& G, const Zuege& Z, const TAnsicht& A) {
  const Netz N(G);
  const std::vector<std::int64_t> D = Abstaende(N);
  ASSERT_EQ(static_cast<int>(A.Werte.size()), N.n);
  int Erreicht = 0;
  for (int j = 1; j <= N.n; ++j) {
    const std::int64_t d = D[static_cast<std::size_t>(j)];
    EXPECT_EQ(A.Werte[static_cast<std::size_t>(j - 1)], d >= 0 ? std::to_string(d) : "\u221E");
    EXPECT_EQ(A.Markiert[static_cast<std::size_t>(j)], d >= 0);
    Erreicht += d >= 0 ? 1 : 0;
  }
  EXPECT_EQ(static_cast<int>(Z.size()), std::max(Erreicht - 1, 0));
}

/// The pieces of a forest's edges, by union and find.
struct Stuecke {
  explicit Stuecke(int n) : Eltern(static_cast<std::size_t>(n + 1)) { std::iota(Eltern.begin(), Eltern.end(), 0); }
  int Wurzel(int v) { return Eltern[static_cast<std::size_t>(v)] == v ? v : Wurzel(Eltern[static_cast<std::size_t>(v)]); }
  bool Verbinde(int a, int b) {
    const int x = Wurzel(a), y = Wurzel(b);
    Eltern[static_cast<std::size_t>(x)] = y;
    return x != y;
  }
  std::vector<int> Eltern;
};

/// The weight of a minimum spanning forest, and its number of edges, by
/// the lightest edges first.
std::pair<std::int64_t, int> Spannwald(const Netz& N) {
  std::vector<std::tuple<std::int32_t, int, int>> Kanten;
  for (int i = 1; i <= N.n; ++i)
    for (int j = i + 1; j <= N.n; ++j)
      if (N.Kante(i, j)) Kanten.emplace_back(N.M[i][j], i, j);
  std::sort(Kanten.begin(), Kanten.end());
  Stuecke S(N.n);
  std::int64_t Gewicht = 0;
  int Anzahl = 0;
  for (const auto& [w, i, j] : Kanten)
    if (S.Verbinde(i, j)) {
      Gewicht += w;
      ++Anzahl;
    }
  return {Gewicht, Anzahl};
}

/// Prim: one of the lightest edges out of the tree that grows, or where
/// none leaves it any node outside every tree.
Zuege PrimRegel(const TGraph& G, const Zuege& Bisher) {
  const Netz N(G);
  if (N.n == 0) return {};
  std::vector<int> Baum(static_cast<std::size_t>(N.n + 1));
  int Jetzt = 1;
  Baum[1] = 1;
  for (const std::string& Zug : Bisher) {
    if (Zug.size() == 1) ++Jetzt;
    Baum[static_cast<std::size_t>(N.Nr(Zug.back()))] = Jetzt;
  }
  std::int32_t Kleinste = 0;
  Zuege Gueltig;
  for (int a = 1; a <= N.n; ++a)
    for (int b = 1; b <= N.n; ++b) {
      if (Baum[static_cast<std::size_t>(a)] != Jetzt || Baum[static_cast<std::size_t>(b)] != 0 || !N.Kante(a, b))
        continue;
      if (Gueltig.empty() || N.M[a][b] < Kleinste) {
        Gueltig.clear();
        Kleinste = N.M[a][b];
      }
      if (N.M[a][b] == Kleinste) Gueltig.push_back(N.Zug(a, b));
    }
  if (!Gueltig.empty()) return Gueltig;
  for (int b = 1; b <= N.n; ++b)
    if (Baum[static_cast<std::size_t>(b)] == 0) Gueltig.push_back(N.Zug(b));
  return Gueltig;
}

/// Kruskal: one of the lightest edges between two pieces, either way round.
Zuege KruskalRegel(const TGraph& G, const Zuege& Bisher) {
  const Netz N(G);
  Stuecke S(N.n);
  for (const std::string& Zug : Bisher) S.Verbinde(N.Nr(Zug[0]), N.Nr(Zug[1]));
  std::int32_t Kleinste = 0;
  Zuege Gueltig;
  for (int i = 1; i <= N.n; ++i)
    for (int j = i + 1; j <= N.n; ++j) {
      if (!N.Kante(i, j) || S.Wurzel(i) == S.Wurzel(j)) continue;
      if (Gueltig.empty() || N.M[i][j] < Kleinste) {
        Gueltig.clear();
        Kleinste = N.M[i][j];
      }
      if (N.M[i][j] == Kleinste) {
        Gueltig.push_back(N.Zug(i, j));
        Gueltig.push_back(N.Zug(j, i));
      }
    }
  return Gueltig;
}

/// A minimum spanning forest: no cycle, as many edges as the forest of the
/// lightest edges first, and as heavy.
void WaldPruefen(const TGraph& G, const Zuege& /*Z*/, const TAnsicht& A) {
  const Netz N(G);
  Stuecke S(N.n);
  std::int64_t Gewicht = 0;
  for (const TSchritt& K : A.Schritte) {
    ASSERT_TRUE(N.Kante(K.VonKnoten, K.NachKnoten));
    EXPECT_TRUE(S.Verbinde(K.VonKnoten, K.NachKnoten));
    Gewicht += N.M[K.VonKnoten][K.NachKnoten];
  }
  const auto [Soll, Kanten] = Spannwald(N);
  EXPECT_EQ(static_cast<int>(A.Schritte.size()), Kanten);
  EXPECT_EQ(Gewicht, Soll);
}

/// True when a way leads from the last node of Pfad through every node not
/// on it and back to node 1, by trying every order.
bool Schliessbar(const Netz& N, std::vector<int>& Pfad) {
  if (static_cast<int>(Pfad.size()) == N.n) return IstNutzbar(N.M[Pfad.back()][1]);
  for (int j = 2; j <= N.n; ++j) {
    if (std::find(Pfad.begin(), Pfad.end(), j) != Pfad.end() || !N.Kante(Pfad.back(), j)) continue;
    Pfad.push_back(j);
    const bool Geht = Schliessbar(N, Pfad);
    Pfad.pop_back();
    if (Geht) return true;
  }
  return false;
}

/// A round trip: any node next through which it can still be closed.
Zuege RundreiseRegel(const TGraph& G, const Zuege& Bisher) {
  const Netz N(G);
  std::vector<int> Pfad{1};
  for (const std::string& Zug : Bisher) Pfad.push_back(N.Nr(Zug[0]));
  Zuege Gueltig;
  for (int j = 2; j <= N.n; ++j) {
    if (std::find(Pfad.begin(), Pfad.end(), j) != Pfad.end() || !N.Kante(Pfad.back(), j)) continue;
    Pfad.push_back(j);
    if (Schliessbar(N, Pfad)) Gueltig.push_back(N.Zug(j));
    Pfad.pop_back();
  }
  return Gueltig;
}

/// Every node once, each step along a usable edge, and back to node 1.
void RundreisePruefen(const TGraph& G, const Zuege& Z, const TAnsicht& A) {
  const Netz N(G);
  std::vector<int> Pfad{1};
  for (const std::string& Zug : Z) Pfad.push_back(N.Nr(Zug[0]));
  ASSERT_EQ(static_cast<int>(Pfad.size()), std::max(N.n, 1));
  EXPECT_EQ(std::set<int>(Pfad.begin(), Pfad.end()).size(), Pfad.size());
  for (std::size_t s = 0; s < Pfad.size(); ++s)
    EXPECT_TRUE(IstNutzbar(N.M[Pfad[s]][s + 1 < Pfad.size() ? Pfad[s + 1] : 1]));
  EXPECT_EQ(A.Rundreise.size(), Pfad.size());
}

/// True when the unused edges can all be walked from w, ending at Ende
/// when it is given (not 0), by trying every order.
bool Vollendbar(const TGraph& G, std::vector<bool>& Benutzt, char w, char Ende) {
  bool Alle = true;
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    if (Benutzt[static_cast<std::size_t>(k)]) continue;
    Alle = false;
    const TKante& K = G.Kanten[k];
    if (K.Von != w && K.Nach != w) continue;
    Benutzt[static_cast<std::size_t>(k)] = true;
    const bool Geht = Vollendbar(G, Benutzt, K.Von == w ? K.Nach : K.Von, Ende);
    Benutzt[static_cast<std::size_t>(k)] = false;
    if (Geht) return true;
  }
  return Alle && (Ende == '\0' || w == Ende);
}

/// An Euler walk: any edge next after which the walk can still be
/// completed (closed for the circuit).
Zuege EulerRegel(const TGraph& G, const Zuege& Bisher, bool Kreis) {
  std::vector<bool> Benutzt(static_cast<std::size_t>(G.AnzahlKanten + 1));
  char Hier = '\0';
  for (const std::string& Zug : Bisher) {
    // the unused edge between the two, the one with the highest number (all are alike)
    for (int k = G.AnzahlKanten; k >= 1; --k) {
      const TKante& K = G.Kanten[k];
      if (!Benutzt[static_cast<std::size_t>(k)] &&
          ((K.Von == Zug[0] && K.Nach == Zug[1]) || (K.Von == Zug[1] && K.Nach == Zug[0]))) {
        Benutzt[static_cast<std::size_t>(k)] = true;
        break;
      }
    }
    Hier = Zug[1];
  }
  const char Anfang = Bisher.empty() ? '\0' : Bisher.front()[0];
  std::set<std::string> Gueltig;
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    if (Benutzt[static_cast<std::size_t>(k)]) continue;
    const TKante& K = G.Kanten[k];
    for (const auto& [x, y] : {std::pair{K.Von, K.Nach}, std::pair{K.Nach, K.Von}}) {
      if (Hier != '\0' && x != Hier) continue;
      Benutzt[static_cast<std::size_t>(k)] = true;
      if (Vollendbar(G, Benutzt, y, Kreis ? (Anfang != '\0' ? Anfang : x) : '\0')) Gueltig.insert({x, y});
      Benutzt[static_cast<std::size_t>(k)] = false;
    }
  }
  return {Gueltig.begin(), Gueltig.end()};
}

Zuege Eulerkreis(const TGraph& G, const Zuege& Z) { return EulerRegel(G, Z, true); }
Zuege Eulerweg(const TGraph& G, const Zuege& Z) { return EulerRegel(G, Z, false); }

/// Every edge once, one step after the other; the circuit back at its start.
void EulerPruefen(const TGraph& G, const TAnsicht& A, bool Kreis) {
  ASSERT_EQ(static_cast<int>(A.Schritte.size()), G.AnzahlKanten);
  std::set<int> Kanten;
  for (std::size_t s = 0; s < A.Schritte.size(); ++s) {
    const TSchritt& S = A.Schritte[s];
    const TKante& K = G.Kanten[S.Kante];
    EXPECT_TRUE((K.Von == S.Von && K.Nach == S.Nach) || (K.Von == S.Nach && K.Nach == S.Von));
    Kanten.insert(S.Kante);
    EXPECT_EQ(s > 0 ? A.Schritte[s - 1].Nach : S.Von, S.Von);
  }
  EXPECT_EQ(static_cast<int>(Kanten.size()), G.AnzahlKanten);
  EXPECT_TRUE(!Kreis || A.Schritte.empty() || A.Schritte.back().Nach == A.Schritte.front().Von);
}

void EulerkreisPruefen(const TGraph& G, const Zuege& /*Z*/, const TAnsicht& A) { EulerPruefen(G, A, true); }
void EulerwegPruefen(const TGraph& G, const Zuege& /*Z*/, const TAnsicht& A) { EulerPruefen(G, A, false); }

struct Regel {
  const char* Wort;
  friend void PrintTo(const Regel& R, std::ostream* os) { *os << R.Wort; }
  Zuege (*Gueltig)(const TGraph& G, const Zuege& Bisher);
  void (*Pruefe)(const TGraph& G, const Zuege& Zuege, const TAnsicht& Ende);
  /// The graphs to try it on: few nodes and edges where the plain rule
  /// tries every order.
  TGraph (*Graph)(std::mt19937& Zufall);
};

// Seven nodes at most, dense enough that round trips through all of them are common.
TGraph Klein(std::mt19937& Zufall) { return test::ZufallsGraph(Zufall, 7, 28, true); }
TGraph Gross(std::mt19937& Zufall) { return test::ZufallsGraph(Zufall, MaxKnoten, 30, true); }
TGraph Euler(std::mt19937& Zufall) { return test::EulerGraph(Zufall); }

class JedeReihenfolge : public testing::TestWithParam<Regel> {};

TEST_P(JedeReihenfolge, GueltigeZuegeWieDieRegelUndEinGueltigesErgebnis) {
  const Regel& R = GetParam();
  const TBefehl& B = Befehl(R.Wort);
  std::mt19937 Zufall(std::hash<std::string>{}(R.Wort) % 1000);
  int Laeufe = 0;
  for (int Runde = 0; Runde < 1000; ++Runde) {
    const TGraph G = R.Graph(Zufall);
    const std::unique_ptr<IRichter> Richter = B.Richter(G, TReihenfolge::Jede);
    if (!Richter->KeinLauf().empty()) continue;
    const Zuege Versuche = AlleZuege(G);
    Zuege Gemacht;
    while (!Richter->Fertig()) {
      Zuege Gueltig = R.Gueltig(G, Gemacht);
      Zuege Urteil = Richter->Richtige();
      std::sort(Gueltig.begin(), Gueltig.end());
      std::sort(Urteil.begin(), Urteil.end());
      ASSERT_EQ(Urteil, Gueltig) << testing::PrintToString(KantenZeilen(G)) << " nach "
                                 << testing::PrintToString(Gemacht);
      for (const std::string& Versuch : Versuche)
        ASSERT_EQ(Richter->Beurteile(Versuch).Richtig, std::binary_search(Gueltig.begin(), Gueltig.end(), Versuch))
            << Versuch << " auf " << testing::PrintToString(KantenZeilen(G)) << " nach "
            << testing::PrintToString(Gemacht);
      const std::string Zug = Gueltig[std::uniform_int_distribution<std::size_t>(0, Gueltig.size() - 1)(Zufall)];
      const TUrteil U = Richter->Ziehe(Zug);
      ASSERT_TRUE(U.Richtig) << Zug << ": " << U.Text;
      ASSERT_TRUE(!U.Text.empty() && IstUtf8(U.Text));
      Gemacht.push_back(Zug);
    }
    ASSERT_TRUE(R.Gueltig(G, Gemacht).empty());
    R.Pruefe(G, Gemacht, Richter->Ansicht());
    if (testing::Test::HasFailure()) FAIL() << testing::PrintToString(KantenZeilen(G));
    ++Laeufe;
  }
  EXPECT_GT(Laeufe, 200);
}

INSTANTIATE_TEST_SUITE_P(Befehle, JedeReihenfolge,
                         testing::Values(Regel{"tiefensuche", Tiefe, TiefePruefen, Gross},
                                         Regel{"tiefensuche-stack", Tiefe, TiefePruefen, Gross},
                                         Regel{"breitensuche", Breite, BreitePruefen, Gross},
                                         Regel{"dijkstra", DijkstraRegel, DijkstraPruefen, Gross},
                                         Regel{"prim", PrimRegel, WaldPruefen, Gross},
                                         Regel{"kruskal", KruskalRegel, WaldPruefen, Gross},
                                         Regel{"hamilton", RundreiseRegel, RundreisePruefen, Klein},
                                         Regel{"tsp", RundreiseRegel, RundreisePruefen, Klein},
                                         Regel{"eulerkreis", Eulerkreis, EulerkreisPruefen, Euler},
                                         Regel{"eulerweg", Eulerweg, EulerwegPruefen, Euler}),
                         [](const testing::TestParamInfo<Regel>& I) {
                           std::string Name = I.param.Wort;
                           std::replace(Name.begin(), Name.end(), '-', '_');
                           return Name;
                         });

// ---- one exercise: its tries, the solution, taking back ----

TUebung Uebung(const char* Wort, const TGraph& G, TReihenfolge R = TReihenfolge::WieDasVerfahren) {
  return TUebung(Befehl(Wort).Richter(G, R));
}

TEST(Uebung, ZaehltDenErstenVersuchJedesSchritts) {
  TUebung U = Uebung("breitensuche", BeispielGraph());
  EXPECT_FALSE(U.Versuch("D").Richtig);
  EXPECT_FALSE(U.Versuch("Q").Richtig);
  for (const char* Zug : {"B", "C", "D", "E"}) EXPECT_TRUE(U.Versuch(Zug).Richtig) << Zug;
  EXPECT_FALSE(U.Fertig());
  EXPECT_TRUE(U.Versuch(" F\t").Richtig);
  EXPECT_TRUE(U.Fertig());
  EXPECT_EQ(U.BeimErstenRichtig(), 4);
  EXPECT_EQ(U.Zusammenfassung(), std::vector<std::string>{"4 von 5 Schritten beim ersten Versuch richtig"});
  ASSERT_EQ(U.Fehler().size(), 2U);
  EXPECT_EQ(U.Fehler()[0], (TFehlversuch{1, "D",
                                         "D wäre auch ein unmarkierter Nachbar, das Verfahren nimmt aber den ersten "
                                         "in der Knotenliste: B."}));
  EXPECT_EQ(U.Fehler()[1].Schritt, 1);
  EXPECT_EQ(U.Versuch("B").Text, "Die Übung ist zu Ende: alle Schritte sind gemacht.");
  EXPECT_EQ(U.BeimErstenRichtig(), 4);
}

TEST(Uebung, LoesungZaehltAlsNichtGeloest) {
  TUebung U = Uebung("prim", BeispielGraph());
  const std::optional<TUrteil> L = U.Loesung();
  ASSERT_TRUE(L && L->Richtig);
  EXPECT_EQ(L->Text, "Die leichteste Kante aus dem Baum hinaus ist AB (Gewicht 1): B kommt in den Baum.");
  EXPECT_EQ(U.Fehler(), (std::vector<TFehlversuch>{{1, "AB", ""}}));
  // A step tried before the solution is made keeps its one mistake.
  EXPECT_FALSE(U.Versuch("AD").Richtig);
  ASSERT_TRUE(U.Loesung());
  EXPECT_EQ(U.Fehler().size(), 2U);
  while (!U.Fertig()) ASSERT_TRUE(U.Loesung());
  EXPECT_FALSE(U.Loesung());
  EXPECT_EQ(U.BeimErstenRichtig(), 0);
  EXPECT_EQ(U.Versuchte(), 5);
}

TEST(Uebung, NimmtZurueckUndMachtWieder) {
  TUebung U = Uebung("tiefensuche", BeispielGraph(), TReihenfolge::Jede);
  EXPECT_FALSE(U.Rueckgaengig());
  EXPECT_FALSE(U.Wiederholen());
  ASSERT_TRUE(U.Versuch("C").Richtig);
  ASSERT_TRUE(U.Versuch("B").Richtig);
  const TAnsicht NachZwei = U.Richter().Ansicht();
  ASSERT_TRUE(U.Rueckgaengig());
  ASSERT_TRUE(U.Rueckgaengig());
  EXPECT_FALSE(U.Rueckgaengig());
  EXPECT_EQ(U.Richter().Gemacht(), 0);
  ASSERT_TRUE(U.Wiederholen());
  ASSERT_TRUE(U.Wiederholen());
  EXPECT_FALSE(U.Wiederholen());
  EXPECT_EQ(U.Richter().Ansicht(), NachZwei);
  // Another move after taking back: what was taken back cannot come again.
  ASSERT_TRUE(U.Rueckgaengig());
  ASSERT_TRUE(U.Versuch("E").Richtig);
  EXPECT_FALSE(U.Wiederholen());
  // The tries keep their count: the steps were right at the first try.
  EXPECT_EQ(U.BeimErstenRichtig(), 2);
}

TEST(Uebung, TspNenntAmEndeBeideLaengen) {
  TUebung U = Uebung("tsp", BeispielGraph(), TReihenfolge::Jede);
  for (const char* Zug : {"C", "B", "E", "F", "D"}) ASSERT_TRUE(U.Versuch(Zug).Richtig) << Zug;
  EXPECT_EQ(U.Zusammenfassung(), (std::vector<std::string>{"5 von 5 Schritten beim ersten Versuch richtig",
                                                           "Deine Rundreise ist 37 lang, die kürzeste 37."}));
  const TGraph Viereck = GraphAusZeilen({"A", "B", "C", "D"}, {"AB,9", "BC,1", "CD,1", "DA,1", "AC,1", "BD,1"});
  TUebung V = Uebung("tsp", Viereck, TReihenfolge::Jede);
  for (const char* Zug : {"B", "C", "D"}) ASSERT_TRUE(V.Versuch(Zug).Richtig) << Zug;
  ASSERT_TRUE(V.Richter().Laengen());
  EXPECT_EQ(Laengenvergleich(*V.Richter().Laengen()), "Länge 12, die kürzeste Rundreise ist 4 lang");
}

TEST(Uebung, ErsterFehlerEinerGanzenAntwort) {
  const Zuege Richtig{"B", "C", "D", "E", "F"};
  EXPECT_FALSE(ErsterFehler(*Befehl("breitensuche").Richter(BeispielGraph(), TReihenfolge::WieDasVerfahren), Richtig));
  const Zuege Falsch{"B", "C", "E", "D"};
  const std::optional<TErsterFehler> F =
      ErsterFehler(*Befehl("breitensuche").Richter(BeispielGraph(), TReihenfolge::WieDasVerfahren), Falsch);
  ASSERT_TRUE(F);
  EXPECT_EQ(F->Zug, 2U);
  EXPECT_EQ(F->Grund, "E wäre auch ein unmarkierter Nachbar, das Verfahren nimmt aber den ersten in der Knotenliste: D.");
  EXPECT_TRUE(ErsterFehler(*Befehl("breitensuche").Richter(BeispielGraph(), TReihenfolge::WieDasVerfahren),
                           Zuege{"B", "?"}));
}

struct Zeile {
  const char* Name;
  friend void PrintTo(const Zeile& Z, std::ostream* os) { *os << Z.Name; }
  const char* Befehl;
  std::string Eingabe;
  /// The move's characters (Windows-1252), or empty when it is none.
  std::string Zeichen;
  std::string Grund;
};

class Gelesen : public testing::TestWithParam<Zeile> {};

TEST_P(Gelesen, ZugOderGrund) {
  const TGraph G = GraphAusZeilen({"A", "\xC4", "\x80"}, {"A\xC4,1", "\xC4\x80,2"});
  const Zeile& Z = GetParam();
  const TGelesenerZug L = ZugLesen(*Befehl(Z.Befehl).Richter(G, TReihenfolge::WieDasVerfahren), Z.Eingabe);
  EXPECT_EQ(L.Zeichen, Z.Zeichen);
  EXPECT_EQ(L.Grund, Z.Grund);
}

const std::string KnotenForm = ": ein Zug ist hier ein Knoten, geschrieben als sein Zeichen.";

INSTANTIATE_TEST_SUITE_P(
    Zeilen, Gelesen,
    testing::Values(Zeile{"Knoten", "tiefensuche", "A", "A", ""},
                    Zeile{"BlanksDarum", "tiefensuche", " \tA \t", "A", ""},
                    Zeile{"Umlaut", "tiefensuche", "Ä", "\xC4", ""},
                    Zeile{"Euro", "tiefensuche", "€", "\x80", ""},
                    Zeile{"Kante", "kruskal", "ÄA", "\xC4" "A", ""},
                    Zeile{"Emoji", "tiefensuche", "\xF0\x9F\x98\x80", "",
                          "„\xF0\x9F\x98\x80“ hat ein Zeichen, das kein Knoten haben kann" + KnotenForm},
                    Zeile{"KeinUtf8", "tiefensuche", "A\xFF", "", "Die Zeile ist kein gültiges UTF-8" + KnotenForm},
                    Zeile{"AbgebrochenesUtf8", "tiefensuche", "\xC3", "", "Die Zeile ist kein gültiges UTF-8" + KnotenForm},
                    Zeile{"DreiZeichen", "tiefensuche", "ABC", "", "„ABC“ ist kein Zug" + KnotenForm},
                    Zeile{"Steuerzeichen", "tiefensuche", std::string("A\0\r", 3), "",
                          "„A\u2400\u240D“ ist kein Zug" + KnotenForm},
                    Zeile{"ZuLang", "tiefensuche", std::string(25, 'A'), "", "Die Zeile ist zu lang für einen Zug" + KnotenForm}),
    [](const testing::TestParamInfo<Zeile>& I) { return std::string(I.param.Name); });

TEST(Uebung, LeereZeilen) {
  EXPECT_TRUE(IstLeer(""));
  EXPECT_TRUE(IstLeer(" \t "));
  EXPECT_FALSE(IstLeer(" A"));
  EXPECT_FALSE(IstLeer("\r"));
}

TEST(Uebung, EinzahlUndMehrzahl) {
  EXPECT_EQ(Bilanz(1, 1), "1 von 1 Schritt beim ersten Versuch richtig");
  EXPECT_EQ(Bilanz(0, 1), "0 von 1 Schritt beim ersten Versuch richtig");
  EXPECT_EQ(Bilanz(0, 0), "0 von 0 Schritten beim ersten Versuch richtig");
  EXPECT_EQ(Bilanz(7, 9), "7 von 9 Schritten beim ersten Versuch richtig");
  EXPECT_EQ(NochOffen(1), "noch 1 Schritt");
  EXPECT_EQ(NochOffen(3), "noch 3 Schritte");
}

TEST(Uebung, ZeichenDieKeinenZugBenennen) {
  const TGraph Doppelt = GraphAusZeilen({"A", "B", "A"}, {"AB,1"});
  const TGraph Leerzeichen = GraphAusZeilen({"A", " x"}, {"A ,1"});
  for (const TBefehl& B : Befehle()) {
    if (B.Richter == nullptr) continue;
    try {
      (void)B.Richter(Doppelt, TReihenfolge::WieDasVerfahren);
      ADD_FAILURE() << B.Wort;
    } catch (const std::exception& F) {
      EXPECT_STREQ(F.what(),
                   "Die Knoten 1 und 3 heißen beide „A“: ein Zug nennt Knoten bei ihrem Zeichen und wäre hier nicht "
                   "eindeutig");
    }
    EXPECT_THROW((void)B.Richter(Leerzeichen, TReihenfolge::Jede), std::exception) << B.Wort;
  }
}

struct Eigene {
  const char* Name;
  friend void PrintTo(const Eigene& E, std::ostream* os) { *os << E.Name; }
  const char* Befehl;
  TGraph Graph;
  Zuege Erwartet;
};

class EigeneZuege : public testing::TestWithParam<Eigene> {};

TEST_P(EigeneZuege, AusDemErgebnis) {
  const Eigene& E = GetParam();
  const TBefehl& B = Befehl(E.Befehl);
  EXPECT_EQ(ZuegeAusErgebnis(E.Graph, B.Ausfuehren(E.Graph), B.Richter(E.Graph, TReihenfolge::Jede)->Zugart()),
            E.Erwartet);
}

const TGraph ZweiStuecke = GraphAusZeilen({"A", "B", "C", "D", "E"}, {"AB,1", "CD,0", "DE,2"});

INSTANTIATE_TEST_SUITE_P(
    Befehle, EigeneZuege,
    testing::Values(Eigene{"Breitensuche", "breitensuche", BeispielGraph(), {"B", "C", "D", "E", "F"}},
                    Eigene{"TiefensucheNeueStuecke", "tiefensuche", ZweiStuecke, {"B", "C", "D", "E"}},
                    Eigene{"HamiltonOhneRueckweg", "hamilton", BeispielGraph(), {"D", "F", "E", "C", "B"}},
                    Eigene{"DijkstraOhneUnerreichbare", "dijkstra", ZweiStuecke, {"B"}},
                    Eigene{"PrimMitNeuenBaeumen", "prim", ZweiStuecke, {"AB", "C", "D", "DE"}},
                    Eigene{"KruskalLeichteZuerst", "kruskal", ZweiStuecke, {"AB", "DE"}},
                    Eigene{"Eulerweg", "eulerweg", Haus, {"DE", "EB", "BD", "DC", "CB", "BA", "AC", "CE"}}),
    [](const testing::TestParamInfo<Eigene>& I) { return std::string(I.param.Name); });

}  // namespace
}  // namespace graphen
