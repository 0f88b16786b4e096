// "Kürzeste Wege zwischen allen Paaren (Floyd-Warshall)": the method, its
// result and its step protocol.
#include "verfahren/floyd/floyd.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "graph/kantenmatrix.h"
#include "graph/textform.h"
#include "graph/zeichensatz.h"

namespace graphen {

namespace {

using Art = TFloydSchritt::Art;

/// The length through k, when both halves have one.
[[nodiscard]] std::int64_t Durch(const TAbstaende& A, int i, int k, int j) {
  // KeinWeg is -1, so it has to be caught before the sum: a missing half plus one of length 5
  // would otherwise come out as a path of length 4.
  const std::int64_t a = A.Laenge[i][k];
  const std::int64_t b = A.Laenge[k][j];
  return a == KeinWeg || b == KeinWeg ? KeinWeg : a + b;
}

/// True when the path through k is strictly shorter than the one the pair
/// has, or the pair has none.
[[nodiscard]] bool Kuerzer(const TAbstaende& A, int i, int k, int j) {
  // The strict comparison keeps the earlier path on a tie. It also leaves every pair that contains
  // k alone: with i = k the sum is 0 + d[k, j], never less than d[k, j], so no end of a pair is
  // recorded as its own intermediate node.
  const std::int64_t Neu = Durch(A, i, k, j);
  return Neu != KeinWeg && (A.Laenge[i][j] == KeinWeg || Neu < A.Laenge[i][j]);
}

// Runs the method as a sequence of steps. The state Z_ changes only in TFloydSchritte::Anwenden,
// so the plain computation and the reported run go through the same tables; Melden merely decides
// whether anybody hears of the steps.
template <class Melden>
class Lauf final : public TStandQuelle<TFloydZustand> {
 public:
  Lauf(const TGraph& G, Melden M) : G_(G), Melde_(M) {}

  TAbstaende Laufe() {
    const int n = std::max(0, G_.AnzahlKnoten);
    if (n > 0) Schritt({Art::Anfang});
    for (int k = 1; k <= n; ++k) {
      // The step announces how many pairs get shorter, so they are counted before the first of
      // them changes. The count stays right during the round because d[i, k] and d[k, j] do not
      // change in round k. Without a reporter the extra pass is compiled out and Anzahl stays 0.
      int Anzahl = 0;
      if constexpr (Melden::An)
        for (int i = 1; i <= n; ++i)
          for (int j = i + 1; j <= n; ++j) Anzahl += Kuerzer(Z_.Abstaende, i, k, j) ? 1 : 0;
      Schritt({Art::Zwischenknoten, 0, 0, Nr(k), Anzahl});
      for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
          if (Kuerzer(Z_.Abstaende, i, k, j))
            Schritt({Art::Kuerzer, Nr(i), Nr(j), Nr(k), 0, Durch(Z_.Abstaende, i, k, j), Z_.Abstaende.Laenge[i][j]});
    }
    Schritt({Art::Ende});
    return Z_.Abstaende;
  }

  [[nodiscard]] TFloydZustand Stand() const override { return Z_; }

 private:
  /// Moves the state on by S and reports it.
  void Schritt(const TFloydSchritt& S) {
    // The state moves first, so whoever is told of S and asks for Stand gets the table after the
    // step.
    TFloydSchritte::Anwenden(G_, S, Z_);
    Melde_(S, *this);
  }
  [[nodiscard]] static std::uint8_t Nr(int i) { return static_cast<std::uint8_t>(i); }

  const TGraph& G_;
  Melden Melde_;
  TFloydZustand Z_;
};

/// A length as the table writes it.
[[nodiscard]] std::string Zelle(std::int64_t Laenge) { return Laenge == KeinWeg ? "---" : std::to_string(Laenge); }

/// The characters of the nodes 1..k: "A, B und C".
[[nodiscard]] std::string Bis(const TGraph& G, int k) {
  std::vector<std::string> Namen;
  for (int i = 1; i <= k; ++i) Namen.push_back(Name(G, i));
  return Aufzaehlung(Namen);
}

constexpr std::array<std::string_view, 6> Code{
    "d[i, i] := 0; d[i, j] := [i, j], wenn nutzbar, sonst ---",
    "für k = 1 … n:",
    "  für jedes Paar i < j:",
    "    wenn d[i, k] + d[k, j] < d[i, j] (--- ist länger als jeder Weg):",
    "      d[i, j] := d[j, i] := d[i, k] + d[k, j]",
    "d[i, j] ist die Länge des kürzesten Weges zwischen i und j",
};

}  // namespace

TAbstaende Floyd(const TGraph& G) { return Lauf(G, OhneMelder{}).Laufe(); }

TKnotenfolge FloydWeg(const TAbstaende& A, int i, int j) {
  TKnotenfolge Weg;
  Weg.Hinzu(i);
  // From the pair's end back to its start: each piece i..j is i..k and k..j.
  std::vector<std::pair<int, int>> Offen{{i, j}};
  // Works through a stack of open pieces. With Ueber[1][4] = 3 and Ueber[1][3] = 2, the piece 1..4
  // splits into 1..3 and 3..4, then 1..3 into 1..2 and 2..3, and the ends 2, 3, 4 are added after
  // the start 1.
  while (!Offen.empty() && Weg.Anzahl < MaxKnoten) {
    const auto [a, b] = Offen.back();
    Offen.pop_back();
    const int k = A.Ueber[a][b];
    // A piece without an intermediate node adds only its end, since its start is already in the
    // path. A pair that no path joins also has 0 here and yields just i and j, so only Laenge
    // tells the two cases apart.
    if (k == 0 || Offen.size() >= MaxKnoten) {
      Weg.Hinzu(b);
      continue;
    }
    // The second half goes on the stack first so that the first half is taken off and written
    // before it.
    Offen.emplace_back(k, b);
    Offen.emplace_back(a, k);
  }
  return Weg;
}

TMatrixZellen FloydZellen(const TGraph& G, const TAbstaende& A) {
  TMatrixZellen Z;  // no {}: clang 14 crashes on value-initialising this array of strings
  // The loops cover the whole grid, not just the nodes in use: cells beyond A.Knoten get the empty
  // text.
  for (int c = 1; c <= MaxKnoten; ++c) {
    const auto C = static_cast<std::size_t>(c);
    Z[C][0] = Zeichen(G.Knoten[c]);
    Z[0][C] = Z[C][0];
    for (int r = 1; r <= MaxKnoten; ++r)
      Z[C][static_cast<std::size_t>(r)] = c <= A.Knoten && r <= A.Knoten ? Zelle(A.Laenge[c][r]) : std::string();
  }
  return Z;
}

Ergebnis FloydErgebnis(const TGraph& G, const TAbstaende& A) {
  Ergebnis E = MatrixErgebnis(G);
  E.Zellen = FloydZellen(G, A);
  E.Text = ZellenText(*E.Zellen, A.Knoten);
  return E;
}

void PruefeFloyd(const TGraph& G, const Ergebnis& E, TPruefung& P) {
  if (!GRAPHEN_PRUEFE(P, E.Zellen.has_value())) return;
  const TKantenmatrix M = Kantenmatrix(G);
  const int n = std::max(G.AnzahlKnoten, 0);
  const TMatrixZellen& Z = *E.Zellen;
  std::string Text;
  // Row 0 holds the headers and has no source, so its distances stay KeinWeg and the relaxation is
  // skipped.
  for (int s = 0; s <= n; ++s) {
    // From s, every entry relaxed until nothing changes (at most n - 1 rounds).
    std::array<std::int64_t, MaxKnoten + 1> d{};
    d.fill(KeinWeg);
    if (s > 0) d[static_cast<std::size_t>(s)] = 0;
    for (bool Weiter = s > 0; Weiter;) {
      Weiter = false;
      for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b) {
          const auto A = static_cast<std::size_t>(a), B = static_cast<std::size_t>(b);
          // A node not reached yet has nothing to pass on; its -1 must not enter a sum.
          if (d[A] == KeinWeg || !M.BaumKandidat(a, b, G)) continue;
          if (d[B] == KeinWeg || d[A] + M.Gewicht[a][b] < d[B]) {
            d[B] = d[A] + M.Gewicht[a][b];
            Weiter = true;
          }
        }
    }
    for (int j = 0; j <= n; ++j) {
      const auto S = static_cast<std::size_t>(s), J = static_cast<std::size_t>(j);
      // In a header cell one index is 0, so the larger one is the node: s = 0, j = 3 gives node 3.
      std::string Soll = s == 0 && j == 0 ? "" : s == 0 || j == 0 ? Zeichen(G.Knoten[std::max(s, j)]) : Zelle(d[J]);
      GRAPHEN_PRUEFE(P, Z[J][S] == Soll);
      Text += (j > 0 ? "\t" : s > 0 ? "\n" : "") + Soll;
    }
  }
  GRAPHEN_PRUEFE(P, E.Text == Text);
}

std::span<const std::string_view> TFloydSchritte::Pseudocode() { return Code; }

int TFloydSchritte::Zeile(const Schritt& S) {
  switch (S.Was) {
    case Art::Anfang:
      return 0;
    case Art::Zwischenknoten:
      return 1;
    case Art::Kuerzer:
      return 4;
    case Art::Ende:
      break;
  }
  return 5;
}

std::string TFloydSchritte::Satz(const TGraph& G, const Schritt& S, const Zustand& Z) {
  switch (S.Was) {
    case Art::Anfang:
      return "Die Tafel beginnt mit der Adjazenzmatrix: 0 auf der Diagonale, das Gewicht, wo eine nutzbare Kante zwei "
             "Knoten verbindet, sonst ---.";
    case Art::Zwischenknoten: {
      const std::string Paare = S.Anzahl == 0   ? "kein Weg wird dadurch kürzer"
                                : S.Anzahl == 1 ? "1 Weg wird dadurch kürzer"
                                                : std::to_string(S.Anzahl) + " Wege werden dadurch kürzer";
      return "Zwischenknoten " + Name(G, S.K) + ": die Wege dürfen nun über " + Bis(G, S.K) + " führen; " + Paare +
             ".";
    }
    case Art::Kuerzer:
      return Name(G, S.I) + Name(G, S.J) + " wird über " + Name(G, S.K) + " kürzer: " + Zelle(S.Neu) + " statt " +
             Zelle(S.Alt) + ".";
    case Art::Ende:
      break;
  }
  const int n = Z.Abstaende.Knoten;
  if (n == 0) return "Der Graph hat keine Knoten: die Tafel ist leer.";
  int Ohne = 0;
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) Ohne += Z.Abstaende.Laenge[i][j] == KeinWeg ? 1 : 0;
  std::string Text =
      "Jeder Knoten war Zwischenknoten: die Tafel hält die Längen der kürzesten Wege zwischen allen Paaren.";
  if (Ohne == 1) Text += " 1 Paar ist durch keinen Weg verbunden (---).";
  if (Ohne > 1) Text += " " + std::to_string(Ohne) + " Paare sind durch keinen Weg verbunden (---).";
  return Text;
}

TAnsicht TFloydSchritte::Ansicht(const TGraph& G, const Schritt* /*Letzter*/, const Zustand& Z) {
  TAnsicht A;
  const int n = Z.Abstaende.Knoten;
  if (Z.K >= 1 && Z.K <= n) A.Aktuell = Z.K;
  TKnotenfolge Zwischen;
  // In round k Fertig is k - 1 and K is k: for k = 3 the nodes 1 to 3 are listed, with 1 and 2
  // marked as done. After the end K is 0 and Fertig alone gives the count.
  for (int i = 1; i <= std::min(n, std::max(Z.K, Z.Fertig)); ++i) {
    Zwischen.Hinzu(i);
    A.Markiert[static_cast<std::size_t>(i)] = i <= Z.Fertig;
  }
  TZustandszeile Reihe = BehaelterZeile(G, "Zwischenknoten bisher", false, Zwischen);
  Reihe.Da = Zwischen.Anzahl > 0;
  if (Zwischen.Anzahl == 0) Reihe.Text = "noch keiner";
  TKnotenfolge Weg;
  if (Z.I != 0) {
    Weg = FloydWeg(Z.Abstaende, Z.I, Z.J);
    A.Schritte = Entlang(G, Weg, false);
  }
  A.Zeilen = {Reihe, WegZeile(G, Weg, Z.I != 0 ? Z.Abstaende.Laenge[Z.I][Z.J] : 0)};
  A.Zeilen.back().Titel = "Neuer kürzester Weg";
  if (n == 0) return A;
  TTafel T;
  T.Titel = Z.Fertig == n ? "Kürzeste Längen" : "Kürzeste Längen bisher";
  for (int i = 1; i <= n; ++i) {
    T.Koepfe.push_back(Name(G, i));
    T.Zellen.emplace_back();
    for (int j = 1; j <= n; ++j) T.Zellen.back().push_back(Zelle(Z.Abstaende.Laenge[i][j]));
  }
  // The table counts its cells from 0, the nodes from 1; both mirrored cells changed.
  if (Z.I != 0) T.Hell = {{Z.I - 1, Z.J - 1}, {Z.J - 1, Z.I - 1}};
  A.Tafel = std::move(T);
  return A;
}

void TFloydSchritte::Anwenden(const TGraph& G, const Schritt& S, Zustand& Z) {
  TAbstaende& A = Z.Abstaende;
  // Only a Kuerzer step names a pair, so the highlight of the step before is dropped first.
  Z.I = Z.J = 0;
  switch (S.Was) {
    case Art::Anfang: {
      const TKantenmatrix M = Kantenmatrix(G);
      A = {};
      A.Knoten = std::max(0, G.AnzahlKnoten);
      for (int i = 1; i <= A.Knoten; ++i)
        for (int j = 1; j <= A.Knoten; ++j)
          A.Laenge[i][j] = i == j ? 0 : M.BaumKandidat(i, j, G) ? M.Gewicht[i][j] : KeinWeg;
      return;
    }
    case Art::Zwischenknoten:
      Z.Fertig = S.K - 1;
      Z.K = S.K;
      return;
    case Art::Kuerzer:
      // Both halves are written together: Durch also reads d[k, j] where k > j, and the table must
      // stay symmetric for that.
      A.Laenge[S.I][S.J] = A.Laenge[S.J][S.I] = S.Neu;
      A.Ueber[S.I][S.J] = A.Ueber[S.J][S.I] = S.K;
      Z.I = S.I;
      Z.J = S.J;
      return;
    case Art::Ende:
      break;
  }
  Z.Fertig = A.Knoten;
  Z.K = 0;
}

void TFloydSchritte::Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E) {
  (void)Lauf(G, MitMelder<Schritt, Zustand>{E}).Laufe();
}

}  // namespace graphen
