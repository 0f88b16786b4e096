// What the algorithms' tests read of a run: the steps as a reader sees them
// while the run goes on, and steps written by their characters.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "graph/ansicht.h"
#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "graph/protokoll.h"
#include "graph/schritte.h"
#include "verfahren/katalog.h"

namespace graphen::test {

/// Keeps what a reader sees of every step (every Jeder-th of them) as it
/// happens: the sentence with the container as graphen-cli writes it, the
/// line, the view.
class Folge final : public IMitschrift {
 public:
  Folge(const TGraph& G, const TSchrittfolge& F, std::size_t Jeder = 1) : G_(G), F_(F), Jeder_(Jeder) {}
  void Melde(const IMitschriftStelle& S) override {
    if (++Anzahl % Jeder_ != 0) return;
    TStelle Ort{S.Satz(), S.Zeile(), S.Ansicht()};
    TKnotenfolge Inhalt;
    for (const int k : Ort.Ansicht.Behaelter) Inhalt.Hinzu(k);
    Zeilen.push_back(Ort.Satz + (F_.Behaelter.empty() ? "" : " [" + Knotennamen(G_, Inhalt) + "]"));
    Stellen.push_back({Anzahl, std::move(Ort)});
  }
  std::size_t Anzahl = 0;
  std::vector<std::string> Zeilen;
  std::vector<std::pair<std::size_t, TStelle>> Stellen;

 private:
  const TGraph& G_;
  const TSchrittfolge& F_;
  std::size_t Jeder_;
};

/// The steps of the command Wort on G as they happen.
inline Folge Verfolgt(const char* Wort, const TGraph& G, std::size_t Jeder = 1) {
  const TSchrittfolge& F = *Befehl(Wort).Schritte;
  Folge M(G, F, Jeder);
  F.Verfolgen(G, M);
  return M;
}

/// Steps as "AB AC", each by its two characters.
inline std::string Kanten(const std::vector<TSchritt>& Schritte) {
  std::string Text;
  for (const TSchritt& S : Schritte) {
    if (!Text.empty()) Text += ' ';
    Text += {S.Von, S.Nach};
  }
  return Text;
}

/// Entries as "AB 1, BC 6": characters and the weight of the edge each runs along.
inline std::string MitGewicht(const TGraph& G, const std::vector<TSchritt>& Schritte) {
  std::string Text;
  for (const TSchritt& S : Schritte) {
    if (!Text.empty()) Text += ", ";
    Text += {S.Von, S.Nach, ' '};
    Text += std::to_string(G.Kanten[S.Kante].Gewicht);
  }
  return Text;
}

/// Every step of a kept run has a sentence and a line of the pseudo-code.
template <class V>
void PruefeSaetze(const TProtokoll<V>& P) {
  ASSERT_GE(P.Anzahl(), 1U);
  for (std::size_t k = 1; k <= P.Anzahl(); ++k) {
    ASSERT_FALSE(P.Satz(k).empty());
    ASSERT_LT(static_cast<std::size_t>(P.Zeile(k)), P.Pseudocode().size());
  }
}

}  // namespace graphen::test
