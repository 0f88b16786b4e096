// What the tests of the random graphs check on a graph: its form (names,
// order, no loops, parallel edges only when allowed, weights in range),
// its kind by the program's own commands, and its kind by the definitions,
// computed here on their own.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "graph/graph.h"
#include "verfahren/katalog.h"
#include "zufall/zufallsgraph.h"

namespace graphen::test {

/// The form every random graph has: nodes A, B, ... in order, M edges each
/// from a node to a later one, sorted, weights within the range.
inline testing::AssertionResult HatDieForm(const TGraph& G, const TZufallsWahl& W, int M) {
  if (G.AnzahlKnoten != W.Knoten) return testing::AssertionFailure() << G.AnzahlKnoten << " Knoten";
  for (int i = 1; i <= G.AnzahlKnoten; ++i)
    if (G.Knoten[i] != 'A' + i - 1) return testing::AssertionFailure() << "Knoten " << i << " heißt " << G.Knoten[i];
  if (G.AnzahlKanten != M) return testing::AssertionFailure() << G.AnzahlKanten << " statt " << M << " Kanten";
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    const TKante& K = G.Kanten[k];
    if (K.Von < 'A' || K.Nach >= 'A' + W.Knoten || K.Von >= K.Nach)
      return testing::AssertionFailure() << "Kante " << K.Von << K.Nach;
    if (K.Gewicht < W.GewichtVon || K.Gewicht > W.GewichtBis)
      return testing::AssertionFailure() << "Gewicht " << K.Gewicht;
    if (k > 1) {
      const TKante& Vorige = G.Kanten[k - 1];
      const auto Paar = std::pair(K.Von, K.Nach), VorigesPaar = std::pair(Vorige.Von, Vorige.Nach);
      if (Paar < VorigesPaar || (Paar == VorigesPaar && !W.Parallel))
        return testing::AssertionFailure() << "Kante " << K.Von << K.Nach << " nach " << Vorige.Von << Vorige.Nach;
    }
  }
  return testing::AssertionSuccess();
}

/// The kind as the program's commands see it: "Prüfe Existenz", "Finde
/// Eulerweg", "Hamilton", and for the pieces and cycles Dijkstra (every
/// node reached) and Kruskal (every edge in the forest).
inline testing::AssertionResult LautBefehlen(const TGraph& G, Graphart Art) {
  const auto Lauf = [&G](const char* Wort) { return Befehl(Wort).Ausfuehren(G); };
  const auto Frage = [](bool Ja, const std::string& Was) {
    return Ja ? testing::AssertionSuccess() : testing::AssertionFailure() << Was;
  };
  const auto Zusammen = [&] { return Lauf("dijkstra").Text.find("nicht erreichbar") == std::string::npos; };
  const auto Kreisfrei = [&] { return static_cast<int>(Lauf("kruskal").Schritte.size()) == G.AnzahlKanten; };
  const bool Kreis = Lauf("existenz").Text == "Ja, es gibt einen Eulerkreis!";
  switch (Art) {
    case Graphart::Beliebig:
      return testing::AssertionSuccess();
    case Graphart::Zusammenhaengend:
      return Frage(Zusammen(), "Dijkstra erreicht nicht alle Knoten");
    case Graphart::Eulerkreis:
      return Frage(Kreis && G.AnzahlKanten > 0, "Prüfe Existenz: " + Lauf("existenz").Text);
    case Graphart::Eulerweg: {
      const Ergebnis E = Lauf("eulerweg");
      if (Kreis || !E.Gueltig) return testing::AssertionFailure() << "Eulerkreis " << Kreis << ", Weg " << E.Text;
      std::vector<int> Kanten;
      for (const TSchritt& S : E.Schritte) Kanten.push_back(S.Kante);
      std::sort(Kanten.begin(), Kanten.end());
      std::vector<int> Alle(static_cast<std::size_t>(G.AnzahlKanten));
      std::iota(Alle.begin(), Alle.end(), 1);
      return Frage(Kanten == Alle && E.Schritte.front().Von != E.Schritte.back().Nach, "Weg " + E.Text);
    }
    case Graphart::KeinEuler:
      return Frage(!Kreis && !Lauf("eulerweg").Gueltig, "Eulerkreis oder Eulerweg");
    case Graphart::Hamiltonkreis:
      return Frage(Lauf("hamilton").Text != "Es gibt keinen Hamiltonkreis", "kein Hamiltonkreis");
    case Graphart::KeinHamiltonkreis:
      return Frage(Lauf("hamilton").Text == "Es gibt keinen Hamiltonkreis", "Hamilton: " + Lauf("hamilton").Text);
    case Graphart::Baum:
      return Frage(Zusammen() && Kreisfrei(), "kein Baum");
    case Graphart::Wald:
      return Frage(Kreisfrei(), "Kruskal lässt Kanten aus");
  }
  return testing::AssertionFailure() << "unbekannte Art";
}

/// A graph of nodes 0..N-1 and edges between them, for the definitions.
struct TKantenzug {
  int N = 0;
  std::vector<std::pair<int, int>> Kanten;

  [[nodiscard]] static TKantenzug Aus(const TGraph& G) {
    TKantenzug Z{G.AnzahlKnoten, {}};
    for (int k = 1; k <= G.AnzahlKanten; ++k) Z.Kanten.emplace_back(G.Kanten[k].Von - 'A', G.Kanten[k].Nach - 'A');
    return Z;
  }

  [[nodiscard]] std::vector<int> Grade() const {
    std::vector<int> g(static_cast<std::size_t>(N));
    for (const auto& [a, b] : Kanten) {
      ++g[static_cast<std::size_t>(a)];
      ++g[static_cast<std::size_t>(b)];
    }
    return g;
  }
  /// The piece of each node, found by walking from it (-1: no edge, when
  /// NurMitKanten); the number of pieces.
  [[nodiscard]] int Stuecke(bool NurMitKanten) const {
    const std::vector<int> g = Grade();
    std::vector<bool> Gesehen(static_cast<std::size_t>(N));
    int Anzahl = 0;
    for (int s = 0; s < N; ++s) {
      if (Gesehen[static_cast<std::size_t>(s)] || (NurMitKanten && g[static_cast<std::size_t>(s)] == 0)) continue;
      ++Anzahl;
      std::vector<int> Offen{s};
      Gesehen[static_cast<std::size_t>(s)] = true;
      while (!Offen.empty()) {
        const int v = Offen.back();
        Offen.pop_back();
        for (const auto& [a, b] : Kanten)
          for (const int w : {a == v ? b : -1, b == v ? a : -1})
            if (w >= 0 && !Gesehen[static_cast<std::size_t>(w)]) {
              Gesehen[static_cast<std::size_t>(w)] = true;
              Offen.push_back(w);
            }
      }
    }
    return Anzahl;
  }
  [[nodiscard]] int Ungerade() const {
    const std::vector<int> g = Grade();
    return static_cast<int>(std::count_if(g.begin(), g.end(), [](int x) { return x % 2 != 0; }));
  }
  /// Tries every order of the nodes after node 0.
  [[nodiscard]] bool Hamiltonisch() const {
    if (N < 3) return false;
    std::vector<std::vector<bool>> Nachbar(static_cast<std::size_t>(N), std::vector<bool>(static_cast<std::size_t>(N)));
    for (const auto& [a, b] : Kanten)
      Nachbar[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
          Nachbar[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)] = true;
    std::vector<int> Reihe(static_cast<std::size_t>(N));
    std::iota(Reihe.begin(), Reihe.end(), 0);
    do {
      bool Geht = true;
      for (std::size_t i = 0; i < Reihe.size() && Geht; ++i)
        Geht = Nachbar[static_cast<std::size_t>(Reihe[i])][static_cast<std::size_t>(Reihe[(i + 1) % Reihe.size()])];
      if (Geht) return true;
    } while (std::next_permutation(Reihe.begin() + 1, Reihe.end()));
    return false;
  }
};

/// The kind by its definition, on the edges as they are listed.
inline bool NachDefinition(const TKantenzug& Z, Graphart Art) {
  const int M = static_cast<int>(Z.Kanten.size());
  const int Stuecke = Z.Stuecke(true), Ungerade = Z.Ungerade();
  const bool Kreis = Ungerade == 0 && Stuecke <= 1, Weg = Ungerade == 2 && Stuecke == 1;
  // Without a cycle exactly when every edge joins two pieces.
  const bool Kreisfrei = M == Z.N - Z.Stuecke(false);
  switch (Art) {
    case Graphart::Beliebig:
      return true;
    case Graphart::Zusammenhaengend:
      return Z.Stuecke(false) == 1;
    case Graphart::Eulerkreis:
      return Kreis && M > 0;
    case Graphart::Eulerweg:
      return Weg;
    case Graphart::KeinEuler:
      return !Kreis && !Weg;
    case Graphart::Hamiltonkreis:
      return Z.Hamiltonisch();
    case Graphart::KeinHamiltonkreis:
      return Z.N >= 3 && !Z.Hamiltonisch();
    case Graphart::Baum:
      return Z.Stuecke(false) == 1 && Kreisfrei;
    case Graphart::Wald:
      return Kreisfrei;
  }
  return false;
}

}  // namespace graphen::test
