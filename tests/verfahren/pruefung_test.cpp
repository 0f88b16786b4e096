// The checks that the fuzz targets run, each in its command's home: they
// hold on every graph, and they catch a result that is not the command's.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "graph/listen.h"
#include "graph/pruefung.h"
#include "tests/zufall.h"
#include "verfahren/katalog.h"

namespace graphen {
namespace {

// Gives one line per violation as file, line and what was violated, for the failure messages;
// without violations the text is empty.
[[nodiscard]] std::string Verstoesse(const TPruefung& P) {
  std::string Text;
  for (const TPruefung::TVerstoss& V : P.Verstoesse())
    Text.append(V.Datei).append(":").append(std::to_string(V.Zeile)).append(": ").append(V.Was).append("\n");
  return Text;
}

// Rotates through three kinds of random graph, so that each command meets Euler graphs as well as
// small and large general ones.
TEST(Pruefung, HaeltAufZufallsgraphenFuerJedenBefehl) {
  std::mt19937 Zufall(23);
  for (int Runde = 0; Runde < 1500; ++Runde) {
    const TGraph G = Runde % 3 == 0   ? test::EulerGraph(Zufall)
                     : Runde % 3 == 1 ? test::ZufallsGraph(Zufall, 8, 20, true)
                                      : test::ZufallsGraph(Zufall, MaxKnoten, 40, true);
    for (const TBefehl& B : Befehle()) {
      if (!B.LiestGraph) continue;
      // A new collector for each command, so that the violations printed belong to this command
      // and this graph alone.
      TPruefung P;
      PruefeBefehl(B, G, P);
      // Ends the whole test at the first failure, with the edge lines needed to rebuild the graph.
      // The special cases below use EXPECT instead and go on to the remaining commands.
      ASSERT_TRUE(P.Bestanden()) << B.Wort << " auf " << testing::PrintToString(KantenZeilen(G)) << "\n"
                                 << Verstoesse(P);
    }
  }
}

// A graph at the edge of what the node and edge lists can express; there is no expected result, as
// the commands' own checks decide.
struct SonderFall {
  const char* Name;
  friend void PrintTo(const SonderFall& F, std::ostream* os) { *os << F.Name; }
  std::vector<std::string> Knoten;
  std::vector<std::string> Kanten;
};

class Sonderfaelle : public testing::TestWithParam<SonderFall> {};

TEST_P(Sonderfaelle, HaltenFuerJedenBefehl) {
  const TGraph G = GraphAusZeilen(GetParam().Knoten, GetParam().Kanten);
  for (const TBefehl& B : Befehle()) {
    if (!B.LiestGraph) continue;
    TPruefung P;
    PruefeBefehl(B, G, P);
    EXPECT_TRUE(P.Bestanden()) << B.Wort << "\n" << Verstoesse(P);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Sonderfaelle,
    testing::Values(SonderFall{"Leer", {}, {}},
                    // Without nodes the round trips start at the empty slot 1
                    // and close the loop of blanks there.
                    SonderFall{"OhneKnotenMitLeererSchleife", {}, {"  ,5", "AB,1"}},
                    SonderFall{"EinKnotenMitSchleife", {"A"}, {"AA,4"}},
                    SonderFall{"ZweiKnotenEinZeichen", {"A", "A", "B"}, {"AB,1", "AA,2", "BA,3"}},
                    SonderFall{"KantenOhneKnoten", {"A"}, {"XY,1", "YX,2", "AX,3"}}),
    [](const testing::TestParamInfo<SonderFall>& I) { return std::string(I.param.Name); });

/// A way to spoil a result, so that it is no longer the command's.
struct Verfaelschung {
  const char* Name;
  friend void PrintTo(const Verfaelschung& V, std::ostream* os) { *os << V.Name; }
  /// Spoils E; false when E has nothing of the kind.
  bool (*Verfaelsche)(Ergebnis& E);
};

class Verfaelscht : public testing::TestWithParam<Verfaelschung> {};

// Works in two halves for each command with a check of its own: the genuine result has to pass,
// then the same result, spoilt in place, has to be rejected. Without the first half, a check that
// rejects everything would go unnoticed.
TEST_P(Verfaelscht, JedeEigenePruefungMerktEs) {
  // The example and the Nikolaus house, which every command has something
  // to say about.
  const std::vector<TGraph> Graphen{
      BeispielGraph(),
      GraphAusZeilen({"A", "B", "C", "D", "E"}, {"AB,1", "AC,1", "BC,1", "BD,1", "CD,1", "CE,1", "DE,1", "BE,1"})};
  int Geprueft = 0;
  for (const TGraph& G : Graphen)
    for (const TBefehl& B : Befehle()) {
      if (B.Pruefen == nullptr) continue;
      Ergebnis E = B.Ausfuehren(G);
      TPruefung Echt;
      B.Pruefen(G, E, Echt);
      EXPECT_TRUE(Echt.Bestanden()) << B.Wort << "\n" << Verstoesse(Echt);
      // Not every result has the part this case spoils; such a command is passed over and not
      // counted.
      if (!GetParam().Verfaelsche(E)) continue;
      ++Geprueft;
      // Starts empty, so what it reports can only come from the spoilt result.
      TPruefung Falsch;
      B.Pruefen(G, E, Falsch);
      EXPECT_FALSE(Falsch.Bestanden()) << B.Wort;
    }
  // Fails the case if its spoiler found nothing to change in any result, since no check would then
  // have been put to the test.
  EXPECT_GT(Geprueft, 0);
}

// Applies to every result, as the text is replaced whatever it held.
bool TextFalsch(Ergebnis& E) {
  E.Text.assign(1, '?');
  return true;
}
bool LetzterSchrittFehlt(Ergebnis& E) {
  if (E.Schritte.empty()) return false;
  E.Schritte.pop_back();
  return true;
}
// Needs two steps: with a single one, front and back are the same element and the swap would
// change nothing.
bool SchritteVertauscht(Ergebnis& E) {
  if (E.Schritte.size() < 2) return false;
  std::swap(E.Schritte.front(), E.Schritte.back());
  return true;
}
// Laenge is optional; where it is set it goes up by one, so 7 becomes 8, the smallest possible
// error.
bool LaengeFalsch(Ergebnis& E) {
  if (!E.Laenge) return false;
  ++*E.Laenge;
  return true;
}
// Appends a digit to the last node value, so "7" becomes "70"; even an empty text is changed by
// this.
bool KnotenwertFalsch(Ergebnis& E) {
  if (E.KnotenWerte.empty()) return false;
  E.KnotenWerte.back().push_back('0');
  return true;
}
// Puts the digit in front, so "3" becomes "13".
bool KantenwertFalsch(Ergebnis& E) {
  if (E.KantenWerte.empty()) return false;
  E.KantenWerte.back().Text.insert(0, 1, '1');
  return true;
}
// Turns round the first directed value only. Characters and node numbers are swapped together, so
// the edge still fits its nodes and only the direction is wrong.
bool RichtungFalsch(Ergebnis& E) {
  for (TKantenwert& W : E.KantenWerte)
    if (W.Gerichtet) {
      std::swap(W.Kante.Von, W.Kante.Nach);
      std::swap(W.Kante.VonKnoten, W.Kante.NachKnoten);
      return true;
    }
  return false;
}
bool SchnittkanteFehlt(Ergebnis& E) {
  if (E.Schnitt.empty()) return false;
  E.Schnitt.pop_back();
  return true;
}
// Overwrites one fixed cell with "99", so a result with Zellen must have row 2 and column 1.
bool ZelleFalsch(Ergebnis& E) {
  if (!E.Zellen) return false;
  (*E.Zellen)[2][1].assign(2, '9');
  return true;
}

INSTANTIATE_TEST_SUITE_P(Faelle, Verfaelscht,
                         testing::Values(Verfaelschung{"TextFalsch", TextFalsch},
                                         Verfaelschung{"LetzterSchrittFehlt", LetzterSchrittFehlt},
                                         Verfaelschung{"SchritteVertauscht", SchritteVertauscht},
                                         Verfaelschung{"LaengeFalsch", LaengeFalsch},
                                         Verfaelschung{"KnotenwertFalsch", KnotenwertFalsch},
                                         Verfaelschung{"ZelleFalsch", ZelleFalsch},
                                         Verfaelschung{"KantenwertFalsch", KantenwertFalsch},
                                         Verfaelschung{"RichtungFalsch", RichtungFalsch},
                                         Verfaelschung{"SchnittkanteFehlt", SchnittkanteFehlt}),
                         [](const testing::TestParamInfo<Verfaelschung>& I) { return std::string(I.param.Name); });

}  // namespace
}  // namespace graphen
