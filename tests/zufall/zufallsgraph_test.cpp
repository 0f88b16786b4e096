// Random graphs with a property: the edge counts that fit each kind, a
// graph for every one of them, the property on thousands of start values,
// the same bytes for the same start value, and the reasons of a refusal.
#include "zufall/zufallsgraph.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "graph/fehler.h"
#include "tests/zufall/pruefen.h"

namespace graphen {

// The kinds by their words in the test's messages.
void PrintTo(Graphart Art, std::ostream* os) { *os << Beschreibung(Art).Wort; }

namespace {

using test::HatDieForm;
using test::LautBefehlen;
using test::NachDefinition;
using test::TKantenzug;

#ifdef NDEBUG
// The normal build goes through more; the sanitizer build, some twenty
// times slower, through fewer.
constexpr int Startwerte = 2000;
constexpr int StartwerteJeAnzahl = 2;
#else
constexpr int Startwerte = 200;
constexpr int StartwerteJeAnzahl = 1;
#endif

std::string ArtName(const testing::TestParamInfo<Graphart>& I) {
  std::string Name(Beschreibung(I.param).Wort);
  std::erase(Name, '-');
  return Name;
}

/// Every graph of N nodes without parallel edges (each subset of the
/// pairs), for each kind the edge counts its graphs have.
std::map<Graphart, TKantenzahlen> AlleEinfachenGraphen(int N) {
  std::vector<std::pair<int, int>> Paare;
  for (int a = 0; a < N; ++a)
    for (int b = a + 1; b < N; ++b) Paare.emplace_back(a, b);
  std::map<Graphart, TKantenzahlen> Gefunden;
  for (unsigned long Teil = 0; Teil < (1UL << Paare.size()); ++Teil) {
    TKantenzug Z{N, {}};
    for (std::size_t i = 0; i < Paare.size(); ++i)
      if ((Teil >> i) & 1UL) Z.Kanten.push_back(Paare[i]);
    for (const TGraphart& A : Graphenarten())
      if (NachDefinition(Z, A.Art)) Gefunden[A.Art].set(Z.Kanten.size());
  }
  return Gefunden;
}

// The counts that fit are those of the graphs that exist: found by trying
// every graph on up to six nodes. (On more nodes the counts rest on the
// theorems the generator cites; that every count said to fit gives a
// graph, the tests below show on all node counts.)
TEST(PassendeKanten, WieAlleGraphenOhneMehrfachkanten) {
  for (int N = 1; N <= 6; ++N) {
    const std::map<Graphart, TKantenzahlen> Gefunden = AlleEinfachenGraphen(N);
    for (const TGraphart& A : Graphenarten()) {
      const TKantenzahlen Soll = Gefunden.contains(A.Art) ? Gefunden.at(A.Art) : TKantenzahlen{};
      EXPECT_EQ(PassendeKanten({.Knoten = N, .Art = A.Art}), Soll) << A.Wort << ", " << N << " Knoten";
    }
  }
}

/// Every multigraph on N nodes with at most Hoechstens edges: the pairs
/// chosen with repetition, in order of the pairs.
void AlleMehrfachgraphen(int N, int Hoechstens, std::map<Graphart, TKantenzahlen>& Gefunden) {
  std::vector<std::pair<int, int>> Paare;
  for (int a = 0; a < N; ++a)
    for (int b = a + 1; b < N; ++b) Paare.emplace_back(a, b);
  TKantenzug Z{N, {}};
  const std::function<void(std::size_t)> Weiter = [&](std::size_t Ab) {
    for (const TGraphart& A : Graphenarten())
      if (NachDefinition(Z, A.Art)) Gefunden[A.Art].set(Z.Kanten.size());
    if (static_cast<int>(Z.Kanten.size()) == Hoechstens) return;
    for (std::size_t i = Ab; i < Paare.size(); ++i) {
      Z.Kanten.push_back(Paare[i]);
      Weiter(i);
      Z.Kanten.pop_back();
    }
  };
  Weiter(0);
}

TEST(PassendeKanten, WieAlleGraphenMitMehrfachkanten) {
  constexpr int Hoechstens = 8;
  for (int N = 1; N <= 4; ++N) {
    std::map<Graphart, TKantenzahlen> Gefunden;
    AlleMehrfachgraphen(N, Hoechstens, Gefunden);
    for (const TGraphart& A : Graphenarten()) {
      TKantenzahlen Passend = PassendeKanten({.Knoten = N, .Art = A.Art, .Parallel = true});
      for (std::size_t m = Hoechstens + 1; m < Passend.size(); ++m) Passend.reset(m);
      const TKantenzahlen Soll = Gefunden.contains(A.Art) ? Gefunden.at(A.Art) : TKantenzahlen{};
      EXPECT_EQ(Passend, Soll) << A.Wort << ", " << N << " Knoten";
    }
  }
}

class JedeArt : public testing::TestWithParam<Graphart> {};

// Every count from 0 to 100 on 1 to 10 nodes: a count that fits gives a
// graph of the kind (checked by the commands and by the definition), one
// that does not is refused with its reason. With parallel edges the counts
// from 31 to 97 are left out: nothing changes there but the number.
TEST_P(JedeArt, JedeAnzahlPasstOderWirdAbgewiesen) {
  for (const bool Parallel : {false, true})
    for (int N = 1; N <= MaxKnoten; ++N)
      for (int M = 0; M <= MaxKanten; ++M) {
        if (Parallel && M > 30 && M < 98) continue;
        const TZufallsWahl W{.Knoten = N, .Kanten = M, .Art = GetParam(), .Parallel = Parallel};
        const bool Passt = PassendeKanten(W)[static_cast<std::size_t>(M)];
        ASSERT_EQ(Unmoeglich(W).has_value(), !Passt) << N << " Knoten, " << M << " Kanten, " << Parallel;
        for (int S = 0; S < StartwerteJeAnzahl; ++S) {
          if (!Passt) {
            try {
              (void)Zufallsgraph(W, S);
              ADD_FAILURE() << "nicht abgewiesen: " << N << " Knoten, " << M << " Kanten";
            } catch (const Fehler& F) {
              EXPECT_EQ(F.Meldung(), *Unmoeglich(W));
            }
            continue;
          }
          const TGraph G = Zufallsgraph(W, S);
          ASSERT_TRUE(HatDieForm(G, W, M)) << N << " Knoten, " << M << " Kanten, Startwert " << S;
          ASSERT_TRUE(LautBefehlen(G, GetParam())) << G.DateiText();
          if (N <= 8) {
            ASSERT_TRUE(NachDefinition(TKantenzug::Aus(G), GetParam())) << G.DateiText();
          }
        }
      }
}

/// The options the property test takes for a start value: all node counts,
/// the edges drawn, now and then parallel edges, a fixed or a wide range
/// of weights.
TZufallsWahl WahlZu(Graphart Art, int S) {
  TZufallsWahl W{.Knoten = 1 + S % MaxKnoten, .Art = Art, .Parallel = S / MaxKnoten % 4 == 0};
  if (S % 7 == 0) W.GewichtVon = W.GewichtBis = 5;
  if (S % 7 == 1) W.GewichtBis = GroesstesGewicht;
  return W;
}

// Thousands of start values per kind (two hundred in the sanitizer build):
// the property holds by the program's commands and by the definitions, the
// edge count is one of the defaults, and the same start value gives the
// same bytes.
TEST_P(JedeArt, EigenschaftAufTausendenStartwerten) {
  int Gebaut = 0;
  std::set<std::string> Verschieden;
  for (int S = 0; S < Startwerte; ++S) {
    const TZufallsWahl W = WahlZu(GetParam(), S);
    if (Unmoeglich(W)) continue;
    const TGraph G = Zufallsgraph(W, S);
    ++Gebaut;
    ASSERT_TRUE(VorgabeKanten(W)[static_cast<std::size_t>(G.AnzahlKanten)]) << S << ": " << G.AnzahlKanten;
    ASSERT_TRUE(HatDieForm(G, W, G.AnzahlKanten)) << "Startwert " << S;
    ASSERT_TRUE(LautBefehlen(G, GetParam())) << "Startwert " << S << '\n' << G.DateiText();
    if (W.Knoten <= 8) {
      ASSERT_TRUE(NachDefinition(TKantenzug::Aus(G), GetParam())) << "Startwert " << S;
    }
    EXPECT_EQ(Zufallsgraph(W, S).DateiText(), G.DateiText()) << "Startwert " << S;
    if (W.Knoten == 6 && !W.Parallel) Verschieden.insert(G.DateiText());
  }
  // Only the kinds that need three or four nodes skip some node counts.
  EXPECT_GE(Gebaut, Startwerte * 7 / 10);
  // Another start value, another graph (a tree of 6 nodes has 1296 kinds
  // of shape, 6 nodes with weights many more).
  EXPECT_GE(Verschieden.size(), static_cast<std::size_t>(Startwerte / MaxKnoten * 3 / 4 * 8 / 10));
}

INSTANTIATE_TEST_SUITE_P(Arten, JedeArt,
                         testing::Values(Graphart::Beliebig, Graphart::Zusammenhaengend, Graphart::Eulerkreis,
                                         Graphart::Eulerweg, Graphart::KeinEuler, Graphart::Hamiltonkreis,
                                         Graphart::KeinHamiltonkreis, Graphart::Baum, Graphart::Wald),
                         ArtName);

struct VorgabeFall {
  const char* Name;
  TZufallsWahl Wahl;
  std::vector<int> Anzahlen;
  friend void PrintTo(const VorgabeFall& F, std::ostream* os) { *os << F.Name; }
};

class Vorgabe : public testing::TestWithParam<VorgabeFall> {};

// Without a count, every default count is drawn, and no other.
TEST_P(Vorgabe, ZiehtJedeVorgegebeneAnzahl) {
  const VorgabeFall& F = GetParam();
  std::set<int> Gezogen;
  for (int S = 0; S < 600; ++S) Gezogen.insert(Zufallsgraph(F.Wahl, S).AnzahlKanten);
  EXPECT_EQ(std::vector<int>(Gezogen.begin(), Gezogen.end()), F.Anzahlen);
}

std::vector<int> Von(int a, int b) {
  std::vector<int> v;
  for (int m = a; m <= b; ++m) v.push_back(m);
  return v;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Vorgabe,
    testing::Values(VorgabeFall{"Beliebig", {}, Von(1, 15)},
                    VorgabeFall{"Baum", {.Art = Graphart::Baum}, {5}},
                    VorgabeFall{"Wald", {.Art = Graphart::Wald}, Von(1, 5)},
                    VorgabeFall{"Zusammenhaengend", {.Art = Graphart::Zusammenhaengend}, Von(5, 15)},
                    // On five nodes 8 and 9 edges have no Euler circuit.
                    VorgabeFall{"EulerkreisFuenf", {.Knoten = 5, .Art = Graphart::Eulerkreis}, {3, 4, 5, 6, 7, 10}},
                    VorgabeFall{"OhneHamiltonkreis", {.Art = Graphart::KeinHamiltonkreis}, Von(1, 11)},
                    // With parallel edges up to two per pair.
                    VorgabeFall{"EulerwegZweiParallel",
                                {.Knoten = 2, .Art = Graphart::Eulerweg, .Parallel = true},
                                {1}},
                    VorgabeFall{"HamiltonkreisParallel",
                                {.Knoten = 3, .Art = Graphart::Hamiltonkreis, .Parallel = true},
                                Von(3, 6)},
                    VorgabeFall{"EinKnoten", {.Knoten = 1}, {0}}),
    [](const testing::TestParamInfo<VorgabeFall>& I) { return std::string(I.param.Name); });

struct AbweisungsFall {
  const char* Name;
  TZufallsWahl Wahl;
  std::string Grund;
  friend void PrintTo(const AbweisungsFall& F, std::ostream* os) { *os << F.Name; }
};

class Abweisung : public testing::TestWithParam<AbweisungsFall> {};

TEST_P(Abweisung, NenntDenGrund) {
  const AbweisungsFall& F = GetParam();
  EXPECT_EQ(Unmoeglich(F.Wahl).value_or("(möglich)"), F.Grund);
  try {
    (void)Zufallsgraph(F.Wahl, 1);
    ADD_FAILURE() << "nicht abgewiesen";
  } catch (const Fehler& E) {
    EXPECT_EQ(E.Art(), Fehlerart::Inhalt);
    EXPECT_EQ(E.Meldung(), F.Grund);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Abweisung,
    testing::Values(
        AbweisungsFall{"ElfKnoten", {.Knoten = 11}, "Ein Graph hat 1 bis 10 Knoten, nicht 11."},
        AbweisungsFall{"KeinKnoten", {.Knoten = 0}, "Ein Graph hat 1 bis 10 Knoten, nicht 0."},
        AbweisungsFall{"HundertEinsKanten",
                       {.Kanten = 101, .Parallel = true},
                       "Ein Graph hat 0 bis 100 Kanten, nicht 101."},
        AbweisungsFall{"NegativeKanten", {.Kanten = -1}, "Ein Graph hat 0 bis 100 Kanten, nicht -1."},
        AbweisungsFall{"GewichtNull",
                       {.GewichtVon = 0},
                       "Die Gewichte müssen zwischen 1 und 2147483646 liegen, damit jeder Befehl die Kanten "
                       "zählt, nicht bei 0."},
        AbweisungsFall{"GewichtUnendlich",
                       {.GewichtBis = Unendlich},
                       "Die Gewichte müssen zwischen 1 und 2147483646 liegen, damit jeder Befehl die Kanten "
                       "zählt, nicht bei 2147483647."},
        AbweisungsFall{"GewichteVerkehrt",
                       {.GewichtVon = 30, .GewichtBis = 20},
                       "Das kleinste Gewicht (30) ist größer als das größte (20)."},
        AbweisungsFall{"MehrKantenAlsPaare",
                       {.Knoten = 4, .Kanten = 7},
                       "4 Knoten haben ohne Mehrfachkanten höchstens 6 Kanten, eine je Knotenpaar, nicht 7."},
        AbweisungsFall{"EinKnotenMitKante",
                       {.Knoten = 1, .Kanten = 1, .Parallel = true},
                       "Ein einzelner Knoten hat keine Kante: Schlingen kommen nicht vor."},
        AbweisungsFall{"BaumZuVieleKanten",
                       {.Kanten = 7, .Art = Graphart::Baum},
                       "Ein Baum mit 6 Knoten hat genau 5 Kanten, nicht 7."},
        AbweisungsFall{"BaumZuWenigeKanten",
                       {.Knoten = 2, .Kanten = 0, .Art = Graphart::Baum},
                       "Ein Baum mit 2 Knoten hat genau 1 Kante, nicht 0."},
        AbweisungsFall{"WaldMitKreis",
                       {.Kanten = 6, .Art = Graphart::Wald},
                       "Ein Wald mit 6 Knoten hat höchstens 5 Kanten, nicht 6: jede weitere Kante schlösse einen "
                       "Kreis."},
        AbweisungsFall{"ZuWenigFuerZusammenhang",
                       {.Kanten = 4, .Art = Graphart::Zusammenhaengend},
                       "Ein zusammenhängender Graph mit 6 Knoten braucht mindestens 5 Kanten, nicht 4."},
        AbweisungsFall{"HamiltonAufZweiKnoten",
                       {.Knoten = 2, .Art = Graphart::Hamiltonkreis, .Parallel = true},
                       "Nach einem Hamiltonkreis fragt es sich erst ab 3 Knoten: eine Rundreise durch 2 Knoten "
                       "wäre keine."},
        AbweisungsFall{"OhneHamiltonAufZweiKnoten",
                       {.Knoten = 2, .Kanten = 1, .Art = Graphart::KeinHamiltonkreis},
                       "Nach einem Hamiltonkreis fragt es sich erst ab 3 Knoten: eine Rundreise durch 2 Knoten "
                       "wäre keine."},
        AbweisungsFall{"HamiltonZuWenigeKanten",
                       {.Kanten = 5, .Art = Graphart::Hamiltonkreis},
                       "Ein Hamiltonkreis durch 6 Knoten braucht 6 Kanten, 5 sind zu wenig."},
        AbweisungsFall{"OhneHamiltonZuVieleKanten",
                       {.Kanten = 12, .Art = Graphart::KeinHamiltonkreis},
                       "Jeder Graph mit 6 Knoten und mehr als 11 Kanten hat einen Hamiltonkreis."},
        AbweisungsFall{"EulerwegOhneKante",
                       {.Kanten = 0, .Art = Graphart::Eulerweg},
                       "Ein Eulerweg braucht mindestens eine Kante."},
        AbweisungsFall{"EulerkreisOhneKante",
                       {.Kanten = 0, .Art = Graphart::Eulerkreis},
                       "Ein Eulerkreis braucht mindestens eine Kante."},
        AbweisungsFall{"EulerkreisNachGraden",
                       {.Knoten = 5, .Kanten = 8, .Art = Graphart::Eulerkreis},
                       "Kein Graph ohne Mehrfachkanten mit 5 Knoten und 8 Kanten hat einen Eulerkreis. Möglich sind "
                       "3 bis 7 oder 10 Kanten."},
        AbweisungsFall{"EulerkreisAufZweiKnoten",
                       {.Knoten = 2, .Art = Graphart::Eulerkreis},
                       "Kein Graph ohne Mehrfachkanten mit 2 Knoten hat einen Eulerkreis."},
        AbweisungsFall{"EulerkreisZweiKnotenUngerade",
                       {.Knoten = 2, .Kanten = 3, .Art = Graphart::Eulerkreis, .Parallel = true},
                       "Zwischen zwei Knoten hat jeder so viele Kantenenden, wie es Kanten gibt: ein Eulerkreis "
                       "braucht eine gerade Zahl von Kanten, nicht 3."},
        AbweisungsFall{"EulerwegZweiKnotenGerade",
                       {.Knoten = 2, .Kanten = 4, .Art = Graphart::Eulerweg, .Parallel = true},
                       "Zwischen zwei Knoten hat jeder so viele Kantenenden, wie es Kanten gibt: ein Eulerweg ohne "
                       "Eulerkreis braucht eine ungerade Zahl von Kanten, nicht 4."},
        AbweisungsFall{"KeinEulerAufDreiKnoten",
                       {.Knoten = 3, .Art = Graphart::KeinEuler, .Parallel = true},
                       "Auf weniger als 4 Knoten hängen die Kanten immer zusammen, und höchstens zwei Knoten haben "
                       "eine ungerade Zahl von Kantenenden: jeder Graph mit 3 Knoten hat einen Eulerkreis oder "
                       "einen Eulerweg."},
        AbweisungsFall{"KeinEulerVierKnotenVierKanten",
                       {.Knoten = 4, .Kanten = 4, .Art = Graphart::KeinEuler},
                       "Kein Graph ohne Mehrfachkanten mit 4 Knoten und 4 Kanten hat weder Eulerkreis noch "
                       "Eulerweg. Möglich sind 2, 3 oder 6 Kanten."},
        AbweisungsFall{"KeinEulerVollstaendigUngerade",
                       {.Knoten = 5, .Kanten = 10, .Art = Graphart::KeinEuler},
                       "Kein Graph ohne Mehrfachkanten mit 5 Knoten und 10 Kanten hat weder Eulerkreis noch "
                       "Eulerweg. Möglich sind 2 bis 8 Kanten."}),
    [](const testing::TestParamInfo<AbweisungsFall>& I) { return std::string(I.param.Name); });

TEST(Startwert, AusserhalbWirdAbgewiesen) {
  for (const std::int64_t S : {std::int64_t{-1}, GroessterStartwert + 1}) {
    EXPECT_EQ(StartwertFalsch(S).value_or(""),
              "Ein Startwert ist eine ganze Zahl von 0 bis 2147483647, nicht " + std::to_string(S) + ".");
    EXPECT_THROW((void)Zufallsgraph({}, S), Fehler);
  }
  EXPECT_FALSE(StartwertFalsch(0));
  EXPECT_FALSE(StartwertFalsch(GroessterStartwert));
  EXPECT_EQ(Zufallsgraph({}, GroessterStartwert).AnzahlKnoten, 6);
}

TEST(Startwert, NeuerLiegtImBereich) {
  std::set<std::int64_t> Gezogen;
  for (int i = 0; i < 20; ++i) {
    const std::int64_t S = NeuerStartwert();
    EXPECT_TRUE(S >= 0 && S <= GroessterStartwert) << S;
    Gezogen.insert(S);
  }
  // Twenty draws from two billion values: a repeat would mean no randomness.
  EXPECT_GT(Gezogen.size(), 15U);
}

TEST(Graphenarten, WorteUndNamenSindEindeutig) {
  std::set<std::string_view> Woerter, Namen;
  for (const TGraphart& A : Graphenarten()) {
    EXPECT_EQ(GraphartZumWort(A.Wort), &A);
    EXPECT_EQ(&Beschreibung(A.Art), &A);
    Woerter.insert(A.Wort);
    Namen.insert(A.Name);
  }
  EXPECT_EQ(Woerter.size(), Graphenarten().size());
  EXPECT_EQ(Namen.size(), Graphenarten().size());
  EXPECT_EQ(GraphartZumWort("Eulerkreis"), nullptr);
}

}  // namespace
}  // namespace graphen
