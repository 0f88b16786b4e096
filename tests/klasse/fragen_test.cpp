// The questions for a class: every answer marked right is right and every
// answer marked wrong is wrong for the graph in the question, counted here
// a second way (degrees and pieces, every round trip, Floyd and Warshall,
// a spanning tree and a flow of our own); the sets' graphs and start
// values; the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "graph/listen.h"
#include "graph/zeichensatz.h"
#include "klasse/auftrag.h"
#include "klasse/fragen.h"
#include "verfahren/katalog.h"
#include "zufall/zufallsgraph.h"

using namespace graphen;

namespace {

/// Beyond every path: ten edges of the greatest weight are far less.
constexpr std::int64_t Weit = std::int64_t{1} << 50;

TGraph Graph(const std::vector<std::string>& Knoten, const std::vector<std::string>& Kanten) {
  return GraphAusZeilen(Knoten, Kanten);
}

/// The number of the first node of character c, 0 when there is none.
int Nummer(const TGraph& G, char c) {
  for (int i = 1; i <= G.AnzahlKnoten; ++i)
    if (G.Knoten[i] == c) return i;
  return 0;
}

/// The matrix as the commands see it: the last edge between two nodes
/// counts; Weit where none.
std::vector<std::vector<std::int64_t>> Matrix(const TGraph& G) {
  const int n = G.AnzahlKnoten;
  std::vector<std::vector<std::int64_t>> M(n + 1, std::vector<std::int64_t>(n + 1, Weit));
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    const int a = Nummer(G, G.Kanten[k].Von), b = Nummer(G, G.Kanten[k].Nach);
    if (a == 0 || b == 0 || a == b) continue;
    M[a][b] = M[b][a] = G.Kanten[k].Gewicht;
  }
  return M;
}

/// Degrees and pieces of the edges, counted here.
struct TGrade {
  std::vector<int> Grad;       // by node number
  int Stuecke = 0;             // pieces of the edges
};

TGrade Zaehlen(const TGraph& G) {
  const int n = G.AnzahlKnoten;
  TGrade T;
  T.Grad.assign(n + 1, 0);
  std::vector<int> Wurzel(n + 1);
  std::iota(Wurzel.begin(), Wurzel.end(), 0);
  const auto Finde = [&Wurzel](int x) {
    while (Wurzel[x] != x) x = Wurzel[x] = Wurzel[Wurzel[x]];
    return x;
  };
  std::vector<bool> MitKante(n + 1, false);
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    const int a = Nummer(G, G.Kanten[k].Von), b = Nummer(G, G.Kanten[k].Nach);
    ++T.Grad[a];
    ++T.Grad[b];
    MitKante[a] = MitKante[b] = true;
    Wurzel[Finde(a)] = Finde(b);
  }
  for (int i = 1; i <= n; ++i)
    if (MitKante[i] && Finde(i) == i) ++T.Stuecke;
  return T;
}

/// Whether a verdict is true for the graph.
bool Wahr(const TGraph& G, const std::string& Urteil) {
  const TGrade T = Zaehlen(G);
  bool AlleGerade = true;
  for (int i = 1; i <= G.AnzahlKnoten; ++i) AlleGerade = AlleGerade && T.Grad[i] % 2 == 0;
  if (Urteil == "Ja") return AlleGerade && T.Stuecke <= 1;
  if (Urteil == "Nein, der Graph hängt nicht zusammen") return T.Stuecke > 1;
  const std::string Ende = " ungeraden Grad";
  EXPECT_TRUE(Urteil.starts_with("Nein, ") && Urteil.ends_with(Ende)) << Urteil;
  // "Nein, A, C und D haben ...": every node named is odd.
  bool Alle = true;
  int Genannt = 0;
  for (int i = 1; i <= G.AnzahlKnoten; ++i) {
    const std::string Teil = Urteil.substr(6, Urteil.size() - 6 - Ende.size());
    const std::string Name(1, G.Knoten[i]);
    const bool Drin = Teil.starts_with(Name + " ") || Teil.starts_with(Name + ",") || Teil == Name ||
                      Teil.find(" " + Name + " ") != std::string::npos ||
                      Teil.find(" " + Name + ",") != std::string::npos || Teil.ends_with(" " + Name);
    if (Drin) {
      ++Genannt;
      Alle = Alle && T.Grad[i] % 2 != 0;
    }
  }
  return Genannt > 0 && Alle;
}

std::int64_t KuerzesteRundreise(const TGraph& G) {
  const auto M = Matrix(G);
  std::vector<int> Folge;
  for (int i = 2; i <= G.AnzahlKnoten; ++i) Folge.push_back(i);
  std::int64_t Beste = Weit;
  do {
    std::int64_t L = 0;
    int Hier = 1;
    for (const int k : Folge) {
      L += M[Hier][k];
      Hier = k;
    }
    Beste = std::min(Beste, L + M[Hier][1]);
  } while (std::next_permutation(Folge.begin(), Folge.end()));
  return Beste >= Weit ? 0 : Beste;
}

std::int64_t Abstand(const TGraph& G, int Ziel) {
  auto D = Matrix(G);
  const int n = G.AnzahlKnoten;
  for (int i = 1; i <= n; ++i) D[i][i] = 0;
  for (int k = 1; k <= n; ++k)
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) D[i][j] = std::min(D[i][j], D[i][k] + D[k][j]);
  return D[1][Ziel];
}

std::int64_t Waldgewicht(const TGraph& G) {
  const auto M = Matrix(G);
  const int n = G.AnzahlKnoten;
  // Prim from every node not yet in a tree.
  std::vector<bool> Drin(n + 1, false);
  std::int64_t Summe = 0;
  for (int s = 1; s <= n; ++s) {
    if (Drin[s]) continue;
    Drin[s] = true;
    for (;;) {
      std::int64_t Bestes = Weit;
      int Neu = 0;
      for (int a = 1; a <= n; ++a)
        for (int j = 1; j <= n; ++j)
          if (Drin[a] && !Drin[j] && M[a][j] < Bestes) {
            Bestes = M[a][j];
            Neu = j;
          }
      if (Neu == 0) break;
      Drin[Neu] = true;
      Summe += Bestes;
    }
  }
  return Summe;
}

/// The largest flow from node 1 to the last node, each edge its weight as
/// capacity both ways: paths with room found depth-first until none is left.
std::int64_t Flusswert(const TGraph& G) {
  const int n = G.AnzahlKnoten;
  if (n < 2) return 0;
  auto Rest = Matrix(G);
  for (auto& Zeile : Rest)
    for (std::int64_t& c : Zeile)
      if (c >= Weit) c = 0;
  std::int64_t Wert = 0;
  for (;;) {
    std::vector<int> Vorher(n + 1, 0);
    std::vector<int> Stapel{1};
    Vorher[1] = 1;
    while (!Stapel.empty() && Vorher[n] == 0) {
      const int a = Stapel.back();
      Stapel.pop_back();
      for (int b = 1; b <= n; ++b)
        if (Vorher[b] == 0 && Rest[a][b] > 0) {
          Vorher[b] = a;
          Stapel.push_back(b);
        }
    }
    if (Vorher[n] == 0) return Wert;
    std::int64_t Engpass = Weit;
    for (int b = n; b != 1; b = Vorher[b]) Engpass = std::min(Engpass, Rest[Vorher[b]][b]);
    for (int b = n; b != 1; b = Vorher[b]) {
      Rest[Vorher[b]][b] -= Engpass;
      Rest[b][Vorher[b]] += Engpass;
    }
    Wert += Engpass;
  }
}

/// The two sides, each node 1 or 2 by node number, found here by a search
/// of our own; nothing when an edge stays on one side however they fall.
std::optional<std::vector<int>> ZweiSeiten(const TGraph& G) {
  const auto M = Matrix(G);
  const int n = G.AnzahlKnoten;
  std::vector<int> Seite(n + 1, 0);
  for (int s = 1; s <= n; ++s) {
    if (Seite[s] != 0) continue;
    Seite[s] = 1;
    std::vector<int> Offen{s};
    while (!Offen.empty()) {
      const int a = Offen.back();
      Offen.pop_back();
      for (int b = 1; b <= n; ++b) {
        if (M[a][b] >= Weit) continue;
        if (Seite[b] == Seite[a]) return std::nullopt;
        if (Seite[b] == 0) {
          Seite[b] = 3 - Seite[a];
          Offen.push_back(b);
        }
      }
    }
  }
  return Seite;
}

/// Whether a verdict on two sides is true for the graph.
bool SeitenWahr(const TGraph& G, const std::string& Urteil) {
  const auto M = Matrix(G);
  const bool Zweiteilig = ZweiSeiten(G).has_value();
  if (Urteil == "Ja: der Graph hat keinen Kreis ungerader Länge") return Zweiteilig;
  if (Urteil == "Nein: der Graph hat einen Kreis ungerader Länge") return !Zweiteilig;
  if (Urteil.starts_with("Ja: {")) {
    // Every node on exactly one side, every edge across.
    std::vector<int> Seite(G.AnzahlKnoten + 1, 0);
    int Jetzt = 0;
    for (const char c : Urteil.substr(4)) {
      if (c == '{') ++Jetzt;
      const int k = Nummer(G, c);
      if (k != 0 && c != ' ') {
        if (Seite[k] != 0) return false;
        Seite[k] = Jetzt;
      }
    }
    for (int a = 1; a <= G.AnzahlKnoten; ++a) {
      if (Seite[a] == 0) return false;
      for (int b = 1; b <= G.AnzahlKnoten; ++b)
        if (M[a][b] < Weit && Seite[a] == Seite[b]) return false;
    }
    return true;
  }
  // "Nein: der Kreis A-B-C-A hat ungerade Länge.": a cycle along edges
  // through distinct nodes, of odd length.
  const std::string Kopf = "Nein: der Kreis ";
  EXPECT_TRUE(Urteil.starts_with(Kopf) && Urteil.ends_with(" hat ungerade Länge.")) << Urteil;
  const std::string Kreis = Urteil.substr(Kopf.size(), Urteil.find(' ', Kopf.size()) - Kopf.size());
  std::vector<int> Knoten;
  for (std::size_t i = 0; i < Kreis.size(); i += 2) Knoten.push_back(Nummer(G, Kreis[i]));
  if (Knoten.size() < 4 || Knoten.front() != Knoten.back() || Knoten.size() % 2 != 0) return false;
  std::vector<int> Sortiert(Knoten.begin(), Knoten.end() - 1);
  std::sort(Sortiert.begin(), Sortiert.end());
  if (std::adjacent_find(Sortiert.begin(), Sortiert.end()) != Sortiert.end()) return false;
  for (std::size_t i = 0; i + 1 < Knoten.size(); ++i)
    if (Knoten[i] == 0 || M[Knoten[i]][Knoten[i + 1]] >= Weit) return false;
  return true;
}

/// The fewest colours for the nodes with no edge between two of one colour,
/// by trying every colouring with 1, 2, ... colours.
int ChromatischeZahl(const TGraph& G) {
  const auto M = Matrix(G);
  const int n = G.AnzahlKnoten;
  for (int k = 1;; ++k) {
    std::vector<int> Farbe(n + 1, 0);
    for (;;) {
      bool Passt = true;
      for (int a = 1; a <= n && Passt; ++a)
        for (int b = a + 1; b <= n && Passt; ++b) Passt = M[a][b] >= Weit || Farbe[a] != Farbe[b];
      if (Passt) return k;
      int i = 1;
      while (i <= n && ++Farbe[i] == k) Farbe[i++] = 0;
      if (i > n) break;
    }
  }
}

/// The pieces of the graph without the node Ohne (0: all nodes).
int Stuecke(const TGraph& G, int Ohne, int OhneA = 0, int OhneB = 0) {
  const auto M = Matrix(G);
  const int n = G.AnzahlKnoten;
  std::vector<bool> Gesehen(n + 1, false);
  int Zahl = 0;
  for (int s = 1; s <= n; ++s) {
    if (s == Ohne || Gesehen[s]) continue;
    ++Zahl;
    Gesehen[s] = true;
    std::vector<int> Offen{s};
    while (!Offen.empty()) {
      const int a = Offen.back();
      Offen.pop_back();
      for (int b = 1; b <= n; ++b) {
        const bool Weg = (a == OhneA && b == OhneB) || (a == OhneB && b == OhneA);
        if (b != Ohne && !Gesehen[b] && M[a][b] < Weit && !Weg) {
          Gesehen[b] = true;
          Offen.push_back(b);
        }
      }
    }
  }
  return Zahl;
}

/// The bridges, "AB, CD und EF" or "keine": each edge whose loss leaves
/// more pieces, found by taking each away.
std::string Bruecken(const TGraph& G) {
  const auto M = Matrix(G);
  std::vector<std::string> Teile;
  const int Vorher = Stuecke(G, 0);
  for (int a = 1; a <= G.AnzahlKnoten; ++a)
    for (int b = a + 1; b <= G.AnzahlKnoten; ++b)
      if (M[a][b] < Weit && Stuecke(G, 0, a, b) > Vorher) Teile.push_back({G.Knoten[a], G.Knoten[b]});
  if (Teile.empty()) return "keine";
  std::string Text = Teile[0];
  for (std::size_t i = 1; i < Teile.size(); ++i) Text += (i + 1 == Teile.size() ? " und " : ", ") + Teile[i];
  return Text;
}

/// Whether the moves a and b name the same node or the same edge.
bool GleicherZug(const std::string& a, const std::string& b) {
  return a == b || (a.size() == 2 && b.size() == 2 && a[0] == b[1] && a[1] == b[0]);
}

struct TFall {
  const char* Wort;
  Fragetyp Typ;
};

class FrageTest : public ::testing::TestWithParam<TFall> {};

// On 150 start values each, the right answer is right and the wrong ones
// are wrong, by a count of their own; every question is complete.
TEST_P(FrageTest, AntwortenStimmen) {
  const TFall Fall = GetParam();
  const TBefehl& B = Befehl(Fall.Wort);
  TSatzWahl Satz{.Befehle = {&B}, .Anzahl = 150, .Typ = Fall.Typ, .Startwert = 2147483600};
  const std::vector<TFrage> Fragen = Fragensatz(Satz);
  ASSERT_EQ(Fragen.size(), 150U);
  for (const TFrage& F : Fragen) {
    SCOPED_TRACE(F.Name);
    const TGraph& G = F.Graph;
    EXPECT_TRUE(F.Name.starts_with(std::string(B.Titel) + " ")) << F.Name;
    EXPECT_FALSE(F.Aufgabe.empty());
    EXPECT_FALSE(F.LoesungText.empty());
    const auto Richtige = std::count_if(F.Antworten.begin(), F.Antworten.end(),
                                        [](const TAntwort& A) { return A.Anteil == 100; });
    switch (Fall.Typ) {
      case Fragetyp::Kurzantwort: {
        ASSERT_EQ(Richtige, 1);
        if (B.Wort == "bruecken")
          EXPECT_EQ(F.Antworten[0].Text, Bruecken(G));
        else
          EXPECT_EQ(F.Antworten[0].Text, Kurzantwort(B.Ausfuehren(G).Text));
        for (std::size_t i = 1; i < F.Antworten.size(); ++i) {
          EXPECT_EQ(F.Antworten[i].Anteil, 0);
          EXPECT_NE(F.Antworten[i].Text, F.Antworten[0].Text);
          EXPECT_NE(F.Antworten[i].Rueckmeldung.find("Das ist das Ergebnis von „"), std::string::npos);
        }
        EXPECT_FALSE(F.Eingabe.empty());
        if (F.Antworten.size() < 2 || B.Richter == nullptr) break;
        // The judge names the first move of the wrong answer that it does
        // not take: no later one than where the two answers part (an edge
        // written the other way round may be wrong before that).
        const TBefehl& Anders = Befehl(B.Wort == "prim" ? "kruskal" : B.Wort == "kruskal" ? "prim"
                                       : B.Wort == "breitensuche"                        ? "tiefensuche"
                                                                                          : "breitensuche");
        const TZugart Art = B.Richter(G, TReihenfolge::WieDasVerfahren)->Zugart();
        const std::vector<std::string> Soll = ZuegeAusErgebnis(G, B.Ausfuehren(G), Art);
        const std::vector<std::string> Ist = ZuegeAusErgebnis(G, Anders.Ausfuehren(G), Art);
        std::size_t Abweichung = 0;
        while (Abweichung < Soll.size() && Abweichung < Ist.size() && GleicherZug(Soll[Abweichung], Ist[Abweichung]))
          ++Abweichung;
        const std::string& Grund = F.Antworten[1].Rueckmeldung;
        const std::size_t Stelle = Grund.find(". Schritt, ");
        if (Soll == Ist) {
          EXPECT_EQ(Stelle, std::string::npos) << Grund;
          break;
        }
        // The same edges in the same order: only the judge knows whether
        // the way round they are written counts.
        if (Abweichung == Soll.size() && Abweichung == Ist.size() && Stelle == std::string::npos) break;
        ASSERT_NE(Stelle, std::string::npos) << Grund;
        const std::size_t Zahl = std::stoul(Grund.substr(Grund.rfind(' ', Stelle) + 1));
        ASSERT_GE(Zahl, 1U);
        EXPECT_LE(Zahl - 1, Abweichung) << Grund;
        ASSERT_LE(Zahl, Ist.size());
        EXPECT_NE(Grund.find(". Schritt, " + AlsUtf8(Ist[Zahl - 1]) + ", ist falsch: "), std::string::npos) << Grund;
        break;
      }
      case Fragetyp::Zahl: {
        ASSERT_EQ(Richtige, 1);
        const std::int64_t Antwort = std::stoll(F.Antworten[0].Text);
        if (B.Wort == "tsp") {
          EXPECT_EQ(Antwort, KuerzesteRundreise(G));
          for (std::size_t i = 1; i < F.Antworten.size(); ++i) {
            EXPECT_EQ(F.Antworten[i].Anteil, 0);
            EXPECT_GT(std::stoll(F.Antworten[i].Text), Antwort) << "die gierige Rundreise ist länger";
            // The judge lets the greedy trip be made and compares its length.
            EXPECT_NE(F.Antworten[i].Rueckmeldung.find("Länge " + F.Antworten[i].Text +
                                                       ", die kürzeste Rundreise ist " + F.Antworten[0].Text +
                                                       " lang."),
                      std::string::npos)
                << F.Antworten[i].Rueckmeldung;
          }
        } else if (B.Wort == "dijkstra") {
          const std::size_t Nach = F.Aufgabe.rfind(" nach ");
          ASSERT_NE(Nach, std::string::npos);
          const char Ziel = F.Aufgabe[Nach + 6];
          int Nummer = 0;
          for (int i = 1; i <= G.AnzahlKnoten; ++i)
            if (G.Knoten[i] == Ziel) Nummer = i;
          ASSERT_NE(Nummer, 0);
          EXPECT_EQ(Antwort, Abstand(G, Nummer));
          // The farthest node is asked for.
          for (int i = 1; i <= G.AnzahlKnoten; ++i) EXPECT_LE(Abstand(G, i), Antwort);
        } else if (B.Wort == "faerbung") {
          EXPECT_EQ(Antwort, ChromatischeZahl(G));
          for (std::size_t i = 1; i < F.Antworten.size(); ++i) EXPECT_GT(std::stoll(F.Antworten[i].Text), Antwort);
        } else if (B.Wort == "fluss") {
          EXPECT_EQ(Antwort, Flusswert(G));
          EXPECT_NE(F.Aufgabe.find(" nach " + std::string(1, G.Knoten[G.AnzahlKnoten]) + ","), std::string::npos);
        } else {
          EXPECT_EQ(Antwort, Waldgewicht(G));
        }
        break;
      }
      case Fragetyp::Auswahl: {
        ASSERT_EQ(Richtige, 1);
        EXPECT_GE(F.Antworten.size(), 2U);
        for (const TAntwort& A : F.Antworten)
          EXPECT_EQ(B.Wort == "zweiteilig" ? SeitenWahr(G, A.Text) : Wahr(G, A.Text), A.Anteil == 100) << A.Text;
        if (B.Wort == "zweiteilig") break;
        // Where odd nodes rule it out, they are the reason, all of them.
        const TGrade T = Zaehlen(G);
        int Ungerade = 0;
        for (int i = 1; i <= G.AnzahlKnoten; ++i) Ungerade += T.Grad[i] % 2;
        if (Ungerade > 0) {
          EXPECT_TRUE(F.Antworten[0].Text.ends_with("ungeraden Grad")) << F.Antworten[0].Text;
        }
        for (const TAntwort& A : F.Antworten)
          EXPECT_EQ(std::count_if(F.Antworten.begin(), F.Antworten.end(),
                                  [&A](const TAntwort& B) { return B.Text == A.Text; }),
                    1);
        break;
      }
      case Fragetyp::Markieren: {
        const TGrade T = Zaehlen(G);
        std::vector<int> Soll;
        for (int i = 1; i <= G.AnzahlKnoten; ++i)
          if (B.Wort == "bruecken" ? Stuecke(G, i) > Stuecke(G, 0) : T.Grad[i] % 2 != 0) Soll.push_back(i);
        EXPECT_FALSE(Soll.empty());
        EXPECT_EQ(F.Markieren, Soll);
        EXPECT_EQ(F.Marke, B.Wort == "bruecken" ? "Schnittknoten" : "ungerade");
        break;
      }
      case Fragetyp::Reihenfolge: {
        ASSERT_EQ(F.Antworten.size(), static_cast<std::size_t>(G.AnzahlKnoten));
        std::vector<std::string> Namen;
        for (std::size_t i = 0; i < F.Antworten.size(); ++i) {
          EXPECT_EQ(F.Antworten[i].Anteil, static_cast<int>(i) + 1);
          Namen.push_back(F.Antworten[i].Text);
        }
        // The order of the text: the first node, then each step's end.
        const std::string Text = Kurzantwort(B.Ausfuehren(G).Text);
        std::vector<std::string> Erwartet{std::string(1, G.Knoten[1])};
        for (std::size_t s = 0; s + 1 < Text.size(); s += 4) Erwartet.emplace_back(1, Text[s + 1]);
        if (Erwartet.size() == Namen.size()) {
          EXPECT_EQ(Namen, Erwartet);
        }
        std::sort(Namen.begin(), Namen.end());
        EXPECT_EQ(std::adjacent_find(Namen.begin(), Namen.end()), Namen.end());
        break;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Befehle, FrageTest,
    ::testing::Values(TFall{"existenz", Fragetyp::Auswahl}, TFall{"existenz", Fragetyp::Markieren},
                      TFall{"eulerkreis", Fragetyp::Kurzantwort}, TFall{"eulerweg", Fragetyp::Kurzantwort},
                      TFall{"tiefensuche", Fragetyp::Kurzantwort}, TFall{"tiefensuche", Fragetyp::Reihenfolge},
                      TFall{"tiefensuche-stack", Fragetyp::Kurzantwort}, TFall{"breitensuche", Fragetyp::Kurzantwort},
                      TFall{"breitensuche", Fragetyp::Reihenfolge}, TFall{"hamilton", Fragetyp::Kurzantwort},
                      TFall{"tsp", Fragetyp::Zahl}, TFall{"dijkstra", Fragetyp::Zahl},
                      TFall{"prim", Fragetyp::Kurzantwort}, TFall{"prim", Fragetyp::Zahl},
                      TFall{"kruskal", Fragetyp::Kurzantwort}, TFall{"kruskal", Fragetyp::Zahl},
                      TFall{"fluss", Fragetyp::Zahl}, TFall{"bruecken", Fragetyp::Kurzantwort},
                      TFall{"bruecken", Fragetyp::Markieren}, TFall{"zweiteilig", Fragetyp::Auswahl},
                      TFall{"faerbung", Fragetyp::Zahl}),
    [](const ::testing::TestParamInfo<TFall>& Info) {
      std::string Name = std::string(Info.param.Wort) + "_" + std::string(Beschreibung(Info.param.Typ).Wort);
      std::replace(Name.begin(), Name.end(), '-', '_');
      return Name;
    });

struct TUrteilsfall {
  const char* Name;
  std::vector<std::string> Knoten;
  std::vector<std::string> Kanten;
  const char* Urteil;
};

class UrteilTest : public ::testing::TestWithParam<TUrteilsfall> {};

TEST_P(UrteilTest, GruendeInIhrerReihenfolge) {
  const TUrteilsfall& F = GetParam();
  EXPECT_EQ(EulerUrteil(Graph(F.Knoten, F.Kanten)), F.Urteil);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, UrteilTest,
    ::testing::Values(
        TUrteilsfall{"Dreieck", {"A", "B", "C"}, {"AB,1", "BC,1", "CA,1"}, "Ja"},
        TUrteilsfall{"Weg", {"A", "B", "C"}, {"AB,1", "BC,1"}, "Nein, A und C haben ungeraden Grad"},
        TUrteilsfall{"VierUngerade",
                     {"A", "B", "C", "D"},
                     {"AB,1", "AC,1", "AD,1", "BC,1", "BD,1", "CD,1"},
                     "Nein, A, B, C und D haben ungeraden Grad"},
        TUrteilsfall{"ZweiDreiecke",
                     {"A", "B", "C", "D", "E", "F"},
                     {"AB,1", "BC,1", "CA,1", "DE,1", "EF,1", "FD,1"},
                     "Nein, der Graph hängt nicht zusammen"},
        // Both rule it out: the odd nodes are the reason.
        TUrteilsfall{"BeidesUngeradeZuerst",
                     {"A", "B", "C", "D", "E"},
                     {"AB,1", "BC,1", "CA,1", "DE,1"},
                     "Nein, D und E haben ungeraden Grad"},
        // A node without edges does not count, as "Prüfe Existenz" passes it over.
        TUrteilsfall{"EinzelnerKnoten", {"A", "B", "C", "D"}, {"AB,1", "BC,1", "CA,1"}, "Ja"}),
    [](const ::testing::TestParamInfo<TUrteilsfall>& Info) { return std::string(Info.param.Name); });

struct TKurzfall {
  const char* Name;
  const char* Text;
  const char* Antwort;
};

class KurzantwortTest : public ::testing::TestWithParam<TKurzfall> {};

TEST_P(KurzantwortTest, ErsteZeileOhneTrenner) {
  EXPECT_EQ(Kurzantwort(GetParam().Text), GetParam().Antwort);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KurzantwortTest,
    ::testing::Values(TKurzfall{"Durchlauf", "AF, FD, DC, ", "AF, FD, DC"},
                      TKurzfall{"Weg", "AB-BC-CA-", "AB-BC-CA"},
                      TKurzfall{"Spannbaum", "AF, FE, \nGesamtgewicht: 52", "AF, FE"},
                      TKurzfall{"Wald", "BE, ED, \nGesamtgewicht: 33\nDer Graph ist nicht zusammenhängend.", "BE, ED"},
                      TKurzfall{"KeinKreis", "Nein, es gibt keinen Eulerkreis!", "Nein, es gibt keinen Eulerkreis!"},
                      TKurzfall{"Leer", "", ""}),
    [](const ::testing::TestParamInfo<TKurzfall>& Info) { return std::string(Info.param.Name); });

// The visiting order of a traversal with new starts: each piece after the
// last, a node without edges where the walk starts afresh at it.
TEST(Reihenfolge, MitNeuanfaengen) {
  const std::pair<const char*, std::vector<std::string>> Faelle[] = {
      {"tiefensuche", {"A", "C", "B", "D", "E"}},
      {"breitensuche", {"A", "C", "B", "D", "E"}},
  };
  const TGraph G = Graph({"A", "B", "C", "D", "E"}, {"AC,1", "BD,2", "BE,3", "DE,1"});
  for (const auto& [Wort, Erwartet] : Faelle) {
    const TFrage F = Frage(Befehl(Wort), Fragetyp::Reihenfolge, G, 1, 1, 1);
    std::vector<std::string> Folge;
    for (const TAntwort& A : F.Antworten) Folge.push_back(A.Text);
    EXPECT_EQ(Folge, Erwartet) << Wort;
  }
  // A node without edges is a start of its own, once its turn comes.
  const TGraph Einsam = Graph({"A", "B", "C", "D"}, {"AD,1", "CD,1"});
  const TFrage F = Frage(Befehl("tiefensuche"), Fragetyp::Reihenfolge, Einsam, 1, 1, 1);
  std::vector<std::string> Folge;
  for (const TAntwort& A : F.Antworten) Folge.push_back(A.Text);
  EXPECT_EQ(Folge, (std::vector<std::string>{"A", "D", "C", "B"}));
}

TEST(GierigeRundreise, NimmtDenNaechstenNachbarn) {
  // From A the nearest is B (1), then C (1), then D (1), back to A (10):
  // 13, while A-B-D-C-A is 1 + 2 + 1 + 2 = 6.
  const TGraph G = Graph({"A", "B", "C", "D"}, {"AB,1", "BC,1", "CD,1", "DA,10", "BD,2", "AC,2"});
  const std::optional<TGierigeRundreise> Gierig = GierigeRundreise(G);
  ASSERT_TRUE(Gierig.has_value());
  EXPECT_EQ(Gierig->Laenge, 13);
  EXPECT_EQ(Gierig->Folge, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(KuerzesteRundreise(G), 6);
  // Stuck: C has no way back to A.
  EXPECT_FALSE(GierigeRundreise(Graph({"A", "B", "C"}, {"AB,1", "BC,1"})).has_value());
}

TEST(Aufgabengraphen, StartwerteInFolgeUeberDasEnde) {
  const TBefehl& B = Befehl("tsp");
  const TSatzWahl Satz{.Befehle = {&B}, .Anzahl = 4, .Startwert = 2147483646};
  const std::vector<TAufgabengraph> Graphen = Aufgabengraphen(Satz, B, false);
  ASSERT_EQ(Graphen.size(), 4U);
  const std::int64_t Erwartet[] = {2147483646, 2147483647, 0, 1};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(Graphen[i].Startwert, Erwartet[i]);
    EXPECT_EQ(Graphen[i].Graph, Zufallsgraph({.Art = Graphart::Hamiltonkreis}, Erwartet[i]));
  }
}

// Graphs without odd nodes are passed over when nodes of odd degree are to
// be marked; the start values still rise.
TEST(Aufgabengraphen, MarkierenNurMitUngeraden) {
  const TBefehl& B = Befehl("existenz");
  const TSatzWahl Satz{.Befehle = {&B}, .Anzahl = 200, .Wahl = {.Knoten = 4}, .Typ = Fragetyp::Markieren, .Startwert = 0};
  const std::vector<TAufgabengraph> Graphen = Aufgabengraphen(Satz, B, true);
  ASSERT_EQ(Graphen.size(), 200U);
  int Uebergangen = 0;
  for (std::size_t i = 0; i < Graphen.size(); ++i) {
    const TGrade T = Zaehlen(Graphen[i].Graph);
    EXPECT_TRUE(std::any_of(T.Grad.begin() + 1, T.Grad.end(), [](int g) { return g % 2 != 0; }));
    if (i > 0) {
      EXPECT_GT(Graphen[i].Startwert, Graphen[i - 1].Startwert);
      Uebergangen += static_cast<int>(Graphen[i].Startwert - Graphen[i - 1].Startwert - 1);
    }
  }
  // On four nodes some graphs are all even: they were passed over.
  EXPECT_GT(Uebergangen, 0);
}

struct TAbweisung {
  const char* Name;
  std::vector<const char*> Woerter;
  TZufallsWahl Wahl;
  bool ArtGewaehlt;
  std::optional<Fragetyp> Typ;
  int Anzahl;
  bool Fragen;
  const char* Grund;  // nullptr: it fits
};

class AbweisungTest : public ::testing::TestWithParam<TAbweisung> {};

TEST_P(AbweisungTest, Grund) {
  const TAbweisung& A = GetParam();
  TSatzWahl Satz{.Anzahl = A.Anzahl, .Wahl = A.Wahl, .ArtGewaehlt = A.ArtGewaehlt, .Typ = A.Typ};
  for (const char* W : A.Woerter) Satz.Befehle.push_back(&Befehl(W));
  const std::optional<std::string> Grund = SatzUnmoeglich(Satz, A.Fragen);
  if (A.Grund == nullptr)
    EXPECT_EQ(Grund, std::nullopt);
  else
    EXPECT_EQ(Grund.value_or("(passt)"), A.Grund);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AbweisungTest,
    ::testing::Values(
        TAbweisung{"Passt", {"tsp"}, {}, false, {}, 30, false, nullptr},
        TAbweisung{"MarkierenBeiPrim", {"existenz", "prim"}, {}, false, Fragetyp::Markieren, 500, true,
                   "Fragen des Typs ddmarker passen nicht zu prim; möglich ist shortanswer oder numerical."},
        TAbweisung{"Null", {"tsp"}, {}, false, {}, 0, false, "Die Anzahl muss zwischen 1 und 500 liegen, nicht 0."},
        TAbweisung{"ZuViele", {"tsp"}, {}, false, {}, 501, true,
                   "Die Anzahl muss zwischen 1 und 500 liegen, nicht 501."},
        TAbweisung{"KeinBefehl", {}, {}, false, {}, 3, true, "Es ist kein Befehl gewählt."},
        TAbweisung{"ZweiBlaetter", {"tsp", "prim"}, {}, false, {}, 3, false,
                   "Ein Satz Arbeitsblätter gilt einem Befehl."},
        TAbweisung{"MatrixOhneFragen", {"adjazenzmatrix"}, {}, false, {}, 3, true,
                   "Zu adjazenzmatrix gibt es keine Moodle-Fragen."},
        TAbweisung{"MatrixMitBlatt", {"adjazenzmatrix"}, {}, false, {}, 3, false, nullptr},
        TAbweisung{"BeispielOhneBlatt", {"beispiel"}, {}, false, {}, 3, false, "Zu beispiel gibt es kein Arbeitsblatt."},
        TAbweisung{"TypPasstNicht", {"tsp"}, {}, false, Fragetyp::Reihenfolge, 3, true,
                   "Fragen des Typs ordering passen nicht zu tsp; möglich ist numerical."},
        TAbweisung{"MarkierenOhneUngerade", {"existenz"}, {.Art = Graphart::Eulerkreis}, true, Fragetyp::Markieren, 3,
                   true, "In einem Graphen mit Eulerkreis hat kein Knoten ungeraden Grad: es gäbe nichts zu markieren."},
        TAbweisung{"SchnittknotenOhneSchnitt", {"bruecken"}, {.Art = Graphart::Hamiltonkreis}, true,
                   Fragetyp::Markieren, 3, true,
                   "In einem Graphen mit Hamiltonkreis ist kein Knoten ein Schnittknoten: es gäbe nichts zu "
                   "markieren."},
        TAbweisung{"HamiltonZweiKnoten", {"hamilton"}, {.Knoten = 2}, false, {}, 3, true,
                   "Nach einem Hamiltonkreis fragt es sich erst ab 3 Knoten: eine Rundreise durch 2 Knoten wäre keine."},
        TAbweisung{"ZuVieleKnoten", {"prim"}, {.Knoten = 11}, false, {}, 3, false,
                   "Ein Graph hat 1 bis 10 Knoten, nicht 11."}),
    [](const ::testing::TestParamInfo<TAbweisung>& Info) { return std::string(Info.param.Name); });

}  // namespace
