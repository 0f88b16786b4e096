// The steps of every command as a reader sees them: what a kept run works
// out for a step is what the run showed when it made it, and the last step
// shows the command's result.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "graph/listen.h"
#include "graph/schritte.h"
#include "tests/verfahren/mitschrift.h"
#include "tests/zufall.h"
#include "verfahren/hamilton/hamilton.h"
#include "verfahren/katalog.h"
#include "verfahren/tsp/tsp.h"

namespace graphen {
namespace {

using test::Folge;
using test::Verfolgt;

TEST(Protokoll, ZufallsgraphenEndenImErgebnis) {
  std::mt19937 Zufall(14);
  for (int Runde = 0; Runde < 3000; ++Runde) {
    const TGraph G = test::ZufallsGraph(Zufall, Runde % 3 == 0 ? 7 : 9, 16, true);
    for (const TBefehl& B : Befehle()) {
      if (B.Schritte == nullptr) continue;
      // Round trips on the larger graphs are checked at a few hundred steps.
      const bool Gross = (B.Inhalt & TraegtLaenge) != 0 && G.AnzahlKnoten > 7;
      const Folge M = Verfolgt(B.Wort.data(), G, Gross ? 97 : 1);
      const std::unique_ptr<IProtokoll> P = B.Schritte->Aufnehmen(G);
      ASSERT_EQ(P->Anzahl(), M.Anzahl) << B.Wort;
      // What the kept run works out for a step is what the run saw then.
      for (const auto& [k, Ort] : M.Stellen) {
        const TStelle Behalten = P->Stelle(k);
        ASSERT_EQ(Behalten.Satz, Ort.Satz) << B.Wort << " " << k;
        ASSERT_EQ(Behalten.Zeile, Ort.Zeile) << B.Wort << " " << k;
        ASSERT_EQ(Behalten.Ansicht, Ort.Ansicht) << B.Wort << " nach Schritt " << k;
        ASSERT_EQ(P->Satz(k), Ort.Satz) << B.Wort << " " << k;
      }
      const Ergebnis E = B.Ausfuehren(G);
      const TAnsicht Ende = P->Stelle(P->Anzahl()).Ansicht;
      if ((B.Inhalt & TraegtLaenge) != 0) {
        ASSERT_EQ(Ende.Band != TBand::Keins, E.Laenge.has_value()) << B.Wort;
        if (!E.Laenge) continue;
        ASSERT_EQ(Ende.Rundreise, E.Schritte) << B.Wort;
        const TRundreiseZustand Letzter = B.Wort == "tsp" ? Protokollieren<TTspSchritte>(G).Zustand(P->Anzahl())
                                                          : Protokollieren<THamiltonSchritte>(G).Zustand(P->Anzahl());
        ASSERT_EQ(Letzter.BesteLaenge, *E.Laenge) << B.Wort;
        std::vector<int> Weg = Letzter.Bester.Liste();
        for (std::size_t s = 0; s < Weg.size(); ++s) ASSERT_EQ(E.Schritte[s].VonKnoten, Weg[s]) << B.Wort;
      } else {
        ASSERT_EQ(Ende.Schritte, E.Schritte) << B.Wort;
      }
    }
  }
}

}  // namespace
}  // namespace graphen
