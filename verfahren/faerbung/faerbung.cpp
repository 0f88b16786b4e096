// "Knotenfärbung": the greedy colouring, the complete search for the
// fewest colours, the result, its check and its step protocol.
#include "verfahren/faerbung/faerbung.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "graph/kantenmatrix.h"
#include "graph/textform.h"

namespace graphen {

namespace {

using Art = TFaerbungSchritt::Art;

/// The lowest-numbered neighbour of v among 1..Bis that has colour c in
/// Farben (index 1 for node 1), 0 if none.
template <class Farben>
[[nodiscard]] int NachbarMit(const TKantenmatrix& M, const TGraph& G, const Farben& F, int v, int c, int Bis) {
  // Callers pass v - 1 as Bis, so only nodes coloured before v count, and the entries from v on
  // may hold anything. The upward order makes the reported neighbour the same on each run.
  for (int j = 1; j <= Bis; ++j)
    if (j != v && F[j] == c && M.BaumKandidat(v, j, G)) return j;
  return 0;
}

// One run of both colourings, used for the plain result and for the step protocol alike; Melden
// decides at compile time whether steps are reported. The run passes itself along with each step
// as the source of the state, so members must be up to date before Melden_ is called.
template <class Melden>
class Lauf final : public TStandQuelle<TFaerbungZustand> {
 public:
  Lauf(const TGraph& G, Melden M) : G_(G), M_(Kantenmatrix(G)), Melde_(M) { F_.Knoten = std::max(0, G.AnzahlKnoten); }

  TFaerbung Laufe() {
    const int n = F_.Knoten;
    if (n == 0) {
      Melden_({Art::Ende}, 0);
      return F_;
    }
    // The inner loop ends at c = v at the latest, since the v - 1 earlier nodes can block at most
    // v - 1 colours. A node whose earlier neighbours have colours 1 and 2 gets 3.
    for (int v = 1; v <= n; ++v) {
      int c = 1;
      while (NachbarMit(M_, G_, F_.Gierig, v, c, v - 1) != 0) ++c;
      F_.Gierig[v] = c;
      F_.GierigeFarben = std::max(F_.GierigeFarben, c);
      Melden_({Art::Gierig, Nr(v), 0, 0, Nr(c)}, v);
    }
    Melden_({Art::GierigEnde, 0, 0, 0, Nr(F_.GierigeFarben)}, 0);
    // The greedy colouring stands as the best until the search finds one with fewer colours.
    F_.Beste = F_.Gierig;
    // X rises from 1, so the first success is the minimum: all smaller numbers have failed by
    // then. K itself needs no attempt because the greedy colouring already shows that it works;
    // for K = 3 only 1 and 2 are tried, for K = 1 none.
    for (int X = 1; X < F_.GierigeFarben; ++X) {
      Versuch_ = X;
      Melden_({Art::Versuch, 0, 0, 0, Nr(X)}, 0);
      if (Faerbe(1, X, 0)) {
        F_.Chromatisch = X;
        F_.Beste = Suche_;
        Melden_({Art::Gefunden, 0, 0, 0, Nr(X)}, 0);
        return F_;
      }
      Melden_({Art::Misslungen, 0, 0, 0, Nr(X)}, 0);
    }
    F_.Chromatisch = F_.GierigeFarben;
    // No attempt is running any more, which makes Ansicht go back to the greedy colours. After a
    // success Versuch_ keeps its X instead, so the row of the search still names it.
    Versuch_ = 0;
    Melden_({Art::Ende, 0, 0, 0, Nr(F_.GierigeFarben)}, 0);
    return F_;
  }

  // Shifts the colours from node numbers starting at 1 to indices starting at 0. The number of
  // greedy colours is held back as 0 until that pass is over, because F_.GierigeFarben still grows
  // during it.
  [[nodiscard]] TFaerbungZustand Stand() const override {
    TFaerbungZustand Z;
    Z.Aktuell = Aktuell_;
    for (int i = 1; i <= F_.Knoten; ++i) {
      Z.Gierig[AlsIndex(i - 1)] = F_.Gierig[i];
      Z.Suche[AlsIndex(i - 1)] = Suche_[i];
    }
    Z.GierigeFarben = Gierig_ ? F_.GierigeFarben : 0;
    Z.Versuch = Versuch_;
    Z.Chromatisch = F_.Chromatisch;
    return Z;
  }

 private:
  /// Colours v, v + 1, ..., n with colours 1..X, none above Hoechste + 1.
  bool Faerbe(int v, int X, int Hoechste) {
    // All nodes have a colour. Success returns through every level without resetting anything, so
    // Laufe can copy the complete colouring from Suche_.
    if (v > F_.Knoten) return true;
    // Colours not used so far are interchangeable, so trying one of them covers the rest. The
    // first node has Hoechste = 0 and gets only colour 1; with X = 3 and Hoechste = 1 the next
    // node tries 1 and 2 but not 3.
    const int Bis = std::min(X, Hoechste + 1);
    for (int c = 1; c <= Bis; ++c) {
      if (const int j = NachbarMit(M_, G_, Suche_, v, c, v - 1); j != 0) {
        Melden_({Art::PasstNicht, Nr(v), Nr(j), Nr(M_.Kante[v][j]), Nr(c)}, v);
        continue;
      }
      Suche_[v] = c;
      Melden_({Art::Setzt, Nr(v), 0, 0, Nr(c)}, v);
      if (Faerbe(v + 1, X, std::max(Hoechste, c))) return true;
      // The search reads only nodes before v, so it would not miss this reset; the protocol would,
      // because Stand copies the entire array and nodes given up again must appear uncoloured.
      // After a failed attempt Suche_ is therefore all 0 again.
      Suche_[v] = 0;
    }
    // Node 1 has no predecessor to return to; its failure ends the attempt, and Laufe reports that
    // as Misslungen. Bis goes along so that Satz can tell which colours were tried.
    if (v > 1) Melden_({Art::Zurueck, Nr(v), Nr(v - 1), 0, Nr(Bis)}, v - 1);
    return false;
  }

  void Melden_(const TFaerbungSchritt& S, int Aktuell) {
    // Without a reporter this body is dropped at compile time. With one, Gierig_ is set before the
    // call so that the state belonging to GierigEnde already shows the number of greedy colours.
    if constexpr (Melden::An) {
      if (S.Was == Art::GierigEnde) Gierig_ = true;
      Aktuell_ = Aktuell;
      Melde_(S, *this);
    }
  }
  [[nodiscard]] static std::uint8_t Nr(int i) { return static_cast<std::uint8_t>(i); }

  const TGraph& G_;
  TKantenmatrix M_;
  Melden Melde_;
  TFaerbung F_;
  Feld<int, MaxKnoten> Suche_{};
  /// For the protocol: the node the step is about, whether the greedy
  /// colouring is done, the colours the search tries.
  int Aktuell_ = 0;
  bool Gierig_ = false;
  int Versuch_ = 0;
};

// Zeile returns indices into this array, so inserting or moving a line here means adjusting the
// numbers there.
constexpr std::array<std::string_view, 9> Code{
    "für jeden Knoten v = 1 … n: Farbe(v) := die kleinste Farbe, die kein gefärbter Nachbar hat",
    "K := die Zahl der Farben der gierigen Färbung",
    "für X = 1, 2, … K − 1: Färbe(1) mit den Farben 1 … X",
    "  Färbe(v): für jede Farbe c = 1 … min(X, höchste Farbe vor v + 1) (höhere sind wie diese noch unbenutzt):",
    "    wenn ein Nachbar von v die Farbe c hat: die nächste Farbe",
    "    sonst: Farbe(v) := c, Färbe(v + 1)",
    "  passt keine Farbe: zurück zu v − 1, das seine nächste Farbe versucht",
    "  sind alle Knoten gefärbt: die chromatische Zahl ist X",
    "geht es mit keinem X < K: die chromatische Zahl ist K",
};

/// "1 Farbe", "2 Farben".
[[nodiscard]] std::string Farben(int Zahl) { return std::to_string(Zahl) + (Zahl == 1 ? " Farbe" : " Farben"); }

/// "A: 1, B: 2, C: 1".
[[nodiscard]] std::string Liste(const TGraph& G, const Feld<int, MaxKnoten>& F, int n) {
  // PruefeFaerbung parses this format again, separators included; a change here has to be made in
  // its Lesen too.
  std::string Text;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) Text += ", ";
    Text += Name(G, i) + ": " + std::to_string(F[i]);
  }
  return Text;
}

[[nodiscard]] std::string Text(const TGraph& G, const TFaerbung& F) {
  if (F.Knoten == 0) return {};
  std::string Text = Liste(G, F.Gierig, F.Knoten) + "\nGierig: " + Farben(F.GierigeFarben) +
                     "\nChromatische Zahl: " + std::to_string(F.Chromatisch);
  // The fourth line appears only when the search beat the greedy colouring, so a text for a graph
  // with nodes has three or four lines.
  if (F.Chromatisch < F.GierigeFarben) Text += "\nMit " + Farben(F.Chromatisch) + ": " + Liste(G, F.Beste, F.Knoten);
  return Text;
}

[[nodiscard]] TAuszeichnung Farbauszeichnung(std::vector<int> Farben) {
  TAuszeichnung A;
  A.Farben = std::move(Farben);
  A.Farbenname = "Farbe Nr.";
  return A;
}

}  // namespace

TFaerbung Faerbung(const TGraph& G) { return Lauf(G, OhneMelder{}).Laufe(); }

std::string FaerbungText(const TGraph& G, const TFaerbung& F) { return Text(G, F); }

Ergebnis FaerbungErgebnis(const TGraph& G, const TFaerbung& F) {
  Ergebnis E = MatrixErgebnis(G);
  E.Text = FaerbungText(G, F);
  // Without nodes the result keeps an empty text and no colour marking, which is what
  // PruefeFaerbung expects for n = 0.
  if (F.Knoten == 0) return E;
  E.Auszeichnung = Farbauszeichnung({F.Beste.Werte.begin(), F.Beste.Werte.begin() + F.Knoten});
  // Inserted at the front so that the sentence about the colours comes before the notes already in
  // the matrix result.
  E.Hinweise.insert(E.Hinweise.begin(), F.Chromatisch < F.GierigeFarben
                                            ? "In jedem Knoten seine Farbe: " + Farben(F.Chromatisch) +
                                                  ", so wenige wie möglich (gierig: " + Farben(F.GierigeFarben) + ")"
                                            : "In jedem Knoten seine Farbe: die gierige Färbung, " +
                                                  Farben(F.Chromatisch) + ", so wenige wie möglich");
  return E;
}

std::span<const std::string_view> TFaerbungSchritte::Pseudocode() { return Code; }

// Misslungen shares the line of Versuch because both belong to the loop over X. Ende leaves the
// switch and gets the last line.
int TFaerbungSchritte::Zeile(const Schritt& S) {
  switch (S.Was) {
    case Art::Gierig:
      return 0;
    case Art::GierigEnde:
      return 1;
    case Art::Versuch:
    case Art::Misslungen:
      return 2;
    case Art::PasstNicht:
      return 4;
    case Art::Setzt:
      return 5;
    case Art::Zurueck:
      return 6;
    case Art::Gefunden:
      return 7;
    case Art::Ende:
      break;
  }
  return 8;
}

std::string TFaerbungSchritte::Satz(const TGraph& G, const Schritt& S, const Zustand& Z) {
  const std::string A = Name(G, S.A);
  const std::string B = Name(G, S.B);
  const std::string c = std::to_string(S.Farbe);
  switch (S.Was) {
    case Art::Gierig: {
      if (S.Farbe == 1) return A + " bekommt gierig Farbe 1: kein gefärbter Nachbar hat sie.";
      // For each smaller colour the lowest neighbour before A that has it.
      const TKantenmatrix M = Kantenmatrix(G);
      // The state counts nodes from 0, NachbarMit from 1, so the colours are copied over. Each
      // colour below S.Farbe was refused because of an earlier neighbour, so a name is found for
      // each: colour 3 gives one entry for 1 and one for 2.
      Feld<int, MaxKnoten> Gierig{};
      for (int i = 1; i <= std::min(G.AnzahlKnoten, MaxKnoten); ++i) Gierig[i] = Z.Gierig[AlsIndex(i - 1)];
      std::vector<std::string> Belegt;
      for (int d = 1; d < S.Farbe; ++d)
        Belegt.push_back(std::to_string(d) + " hat " + Name(G, NachbarMit(M, G, Gierig, S.A, d, S.A - 1)));
      return A + " bekommt gierig Farbe " + c +
             ", die kleinste, die kein gefärbter Nachbar hat: " + Aufzaehlung(Belegt) + ".";
    }
    case Art::GierigEnde:
      if (S.Farbe <= 1) return "Die gierige Färbung braucht 1 Farbe; weniger geht nicht.";
      return "Die gierige Färbung braucht " + Farben(S.Farbe) +
             "; die vollständige Suche prüft nun, ob es mit weniger geht.";
    case Art::Versuch:
      return "Geht es mit " + Farben(S.Farbe) + "? Die Knoten werden der Reihe nach gefärbt, jeder mit der " +
             (S.Farbe == 1 ? std::string("Farbe 1, wenn sie passt.")
                           : "kleinsten Farbe von 1 bis " + c + ", die passt.");
    case Art::PasstNicht:
      return "Farbe " + c + " passt nicht für " + A + ": der Nachbar " + B + " hat sie.";
    case Art::Setzt:
      return A + " bekommt Farbe " + c + ": kein gefärbter Nachbar hat sie.";
    case Art::Zurueck: {
      const std::string Welche =
          S.Farbe == 1 ? std::string("passt Farbe 1 nicht") : "passt keine der Farben 1 bis " + c;
      // S.Farbe is the Bis of Faerbe. When it is below the number of colours being tried, the
      // limit came from the highest colour used so far and not from X: with X = 3 and only colour
      // 1 in use, Bis is 2 and the sentence explains why 3 was left out.
      const std::string Hoehere =
          S.Farbe < Z.Versuch ? " (höhere sind wie " + c + " noch unbenutzt und brauchen keinen Versuch)" : "";
      return "Für " + A + " " + Welche + Hoehere + ": zurück zu " + B + ", das seine nächste Farbe versucht.";
    }
    case Art::Misslungen:
      return "Mit " + Farben(S.Farbe) + " geht es nicht: jede Möglichkeit ist versucht.";
    case Art::Gefunden:
      return "Alle Knoten sind gefärbt: " + Farben(S.Farbe) + " reichen, die chromatische Zahl ist " + c + ".";
    case Art::Ende:
      break;
  }
  // Ende is reported in three situations: no nodes, a greedy colouring with one colour where no
  // search was needed, and a search that failed for all smaller numbers.
  if (G.AnzahlKnoten <= 0) return "Der Graph hat keine Knoten: es gibt nichts zu färben.";
  if (S.Farbe <= 1) return "Keine Kante verbindet zwei Knoten: die chromatische Zahl ist 1.";
  return "Mit weniger als " + Farben(S.Farbe) + " geht es nicht: die chromatische Zahl ist " + c +
         ", die gierige Färbung ist schon die beste.";
}

TAnsicht TFaerbungSchritte::Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z) {
  TAnsicht A;
  const int n = std::clamp(G.AnzahlKnoten, 0, MaxKnoten);
  if (Z.Aktuell >= 1 && Z.Aktuell <= n) A.Aktuell = Z.Aktuell;
  const std::vector<int> Gierig(Z.Gierig.begin(), Z.Gierig.begin() + n);
  const std::vector<int> Suche(Z.Suche.begin(), Z.Suche.begin() + n);
  // The colours being made; once the fewest are known, the colouring with
  // that many.
  const bool Gesucht = Z.Chromatisch != 0 ? Z.Chromatisch < Z.GierigeFarben : Z.Versuch != 0;
  if (n > 0) A.Auszeichnung = Farbauszeichnung(Gesucht ? Suche : Gierig);
  // Only PasstNicht carries an edge, the one to the neighbour that blocks the colour; for other
  // steps this is 0.
  A.Betrachtet = Letzter != nullptr ? Letzter->Kante : 0;
  TZustandszeile GierigZeile = KlassenZeile(G, "Gierige Färbung", Gierig);
  if (Z.GierigeFarben > 0) GierigZeile.Text = Farben(Z.GierigeFarben);
  TZustandszeile SucheZeile = KlassenZeile(G, "Vollständige Suche", Suche);
  // The second condition shows the row from GierigEnde on, when Chromatisch is still 0 and K is
  // known. It stays hidden during the greedy pass (0 < 0) and goes away when the search found
  // nothing better (K < K).
  SucheZeile.Da = Z.Versuch != 0 || Z.Chromatisch < Z.GierigeFarben;
  SucheZeile.Text = Z.Versuch != 0 ? "mit " + Farben(Z.Versuch) : "keine";
  A.Zeilen = {std::move(GierigZeile), std::move(SucheZeile),
              TextZeile("Chromatische Zahl", Z.Chromatisch != 0 ? std::to_string(Z.Chromatisch) : "noch offen",
                        Z.Chromatisch != 0)};
  return A;
}

void TFaerbungSchritte::Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E) {
  (void)Lauf(G, MitMelder<Schritt, Zustand>{E}).Laufe();
}

namespace {

/// The fewest colours of the nodes 1..n, each colour a set of nodes no
/// entry joins: over the subsets S of the nodes, the fewest such sets
/// that cover S.
[[nodiscard]] int WenigsteFarben(const TKantenmatrix& M, const TGraph& G, int n) {
  // Bit i stands for node i + 1, so n has to stay below the width of unsigned. The tables have 2^n
  // entries and the loops over subsets of subsets take about 3^n steps, which suits small graphs
  // only.
  const unsigned Alle = (1U << static_cast<unsigned>(n)) - 1;
  std::vector<bool> Unabhaengig(Alle + 1, true);
  for (unsigned S = 1; S <= Alle; ++S)
    for (int i = 0; i < n && Unabhaengig[S]; ++i)
      for (int j = i + 1; j < n; ++j)
        if ((S >> static_cast<unsigned>(i) & 1U) != 0 && (S >> static_cast<unsigned>(j) & 1U) != 0 &&
            M.BaumKandidat(i + 1, j + 1, G)) {
          Unabhaengig[S] = false;
          break;
        }
  // n + 1 lies above any real answer, since n sets of one node each always cover everything. S
  // runs upwards because S without T is a smaller number, whose entry must already be final.
  std::vector<int> Wenigste(Alle + 1, n + 1);
  Wenigste[0] = 0;
  for (unsigned S = 1; S <= Alle; ++S) {
    // Isolates the lowest set bit: S = 6 (binary 110) gives 2. That node must lie in some colour
    // set, so fixing the set that holds it loses no solution. The subsets T of 6 come as 6, 4, 2,
    // and 4 is skipped because it lacks bit 2.
    const unsigned Tiefster = S & (~S + 1);
    // Every set that holds the lowest node of S, as the colour of that node.
    for (unsigned T = S; T != 0; T = (T - 1) & S)
      if ((T & Tiefster) != 0 && Unabhaengig[T]) Wenigste[S] = std::min(Wenigste[S], Wenigste[S & ~T] + 1);
  }
  return Wenigste[Alle];
}

}  // namespace

// Works from the displayed text: the colours are parsed out of it, tested, and joined with a
// separately computed minimum into an expected TFaerbung, from which text and marking are built
// again and compared.
void PruefeFaerbung(const TGraph& G, const Ergebnis& E, TPruefung& P) {
  const int n = std::clamp(G.AnzahlKnoten, 0, MaxKnoten);
  if (n == 0) {
    GRAPHEN_PRUEFE(P, E.Text.empty() && E.Auszeichnung.Leer());
    return;
  }
  const TKantenmatrix M = Kantenmatrix(G);
  // Read the colours back from the text's lines 1 and 4.
  std::vector<std::string> Zeilen;
  for (std::size_t Anfang = 0;;) {
    const std::size_t Ende = E.Text.find('\n', Anfang);
    // On the last line Ende is npos and substr stops at the end of the text, so a line without a
    // closing newline is kept too.
    Zeilen.push_back(E.Text.substr(Anfang, Ende - Anfang));
    if (Ende == std::string::npos) break;
    Anfang = Ende + 1;
  }
  if (!GRAPHEN_PRUEFE(P, Zeilen.size() == 3 || Zeilen.size() == 4)) return;
  const auto Lesen = [&](const std::string& Zeile, Feld<int, MaxKnoten>& F) {
    std::size_t Ort = 0;
    for (int i = 1; i <= n; ++i) {
      // The expected name is matched before the next comma is looked for, so a comma used as a
      // node name does no harm. For "A: 1, B: 2" Ort goes 0, 3, 4, 9, 10: each round stops on the
      // comma, which the next Kopf begins with.
      const std::string Kopf = (i > 1 ? ", " : "") + Name(G, i) + ": ";
      if (Zeile.compare(Ort, Kopf.size(), Kopf) != 0) return false;
      Ort += Kopf.size();
      const std::size_t Bis = Zeile.find(',', Ort);
      F[i] = std::stoi(Zeile.substr(Ort, Bis - Ort));
      Ort = Bis == std::string::npos ? Zeile.size() : Bis;
    }
    // Text left over after the last node makes the line wrong.
    return Ort == Zeile.size();
  };
  const auto Richtig = [&](const Feld<int, MaxKnoten>& F) {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (M.BaumKandidat(i, j, G) && F[i] == F[j]) return false;
    return true;
  };
  TFaerbung F;
  F.Knoten = n;
  if (!GRAPHEN_PRUEFE(P, Lesen(Zeilen[0], F.Gierig))) return;
  GRAPHEN_PRUEFE(P, Richtig(F.Gierig));
  for (int v = 1; v <= n; ++v) {
    // Together with Richtig this pins the greedy colouring down completely: no earlier neighbour
    // has the node's colour, and each smaller colour is taken by one.
    for (int d = 1; d < F.Gierig[v]; ++d) GRAPHEN_PRUEFE(P, NachbarMit(M, G, F.Gierig, v, d, v - 1) != 0);
    F.GierigeFarben = std::max(F.GierigeFarben, F.Gierig[v]);
  }
  F.Chromatisch = WenigsteFarben(M, G, n);
  F.Beste = F.Gierig;
  if (Zeilen.size() == 4) {
    const std::string Kopf = "Mit " + Farben(F.Chromatisch) + ": ";
    if (!GRAPHEN_PRUEFE(P, Zeilen[3].starts_with(Kopf) && Lesen(Zeilen[3].substr(Kopf.size()), F.Beste))) return;
    GRAPHEN_PRUEFE(P, Richtig(F.Beste));
    // Checks the limit from Faerbe: a new colour may exceed the highest so far by one only. 1, 2,
    // 1, 3 passes, while 1, 3 fails at the second node because 3 > 1 + 1.
    int Hoechste = 0;
    for (int v = 1; v <= n; ++v) {
      GRAPHEN_PRUEFE(P, F.Beste[v] >= 1 && F.Beste[v] <= Hoechste + 1);
      Hoechste = std::max(Hoechste, F.Beste[v]);
    }
    GRAPHEN_PRUEFE(P, Hoechste == F.Chromatisch);
  }
  // This also settles whether the fourth line belongs there, since Text writes it exactly when the
  // computed minimum is below the number of greedy colours.
  GRAPHEN_PRUEFE(P, E.Text == Text(G, F));
  GRAPHEN_PRUEFE(P, E.Auszeichnung == Farbauszeichnung({F.Beste.Werte.begin(), F.Beste.Werte.begin() + n}));
}

}  // namespace graphen
