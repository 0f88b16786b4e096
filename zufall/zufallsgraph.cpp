/*
 * Turns a set of options and a start value into a finished, weighted graph, or into a German
 * sentence saying why none exists. Unmoeglich checks the limits first and then asks the exact
 * tables of fitting edge counts; Grund words the refusal. Zufallsgraph throws that sentence, or
 * else settles the edge count, has Bauen make the edges, renames and sorts them and gives them
 * weights. A single TZufall runs through all these steps, so the order of the draws decides which
 * graph a start value stands for. The table of kinds supplies words and phrases to lookups and
 * messages alike.
 */
#include "zufall/zufallsgraph.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "graph/fehler.h"
#include "zufall/bauen.h"
#include "zufall/passend.h"

namespace graphen {

namespace {

// Beschreibung dereferences its search result unchecked, so every Graphart needs a row here. The
// last text is set straight after "Kein Graph mit 5 Knoten", so it has to begin with the verb.
constexpr std::array Arten{
    TGraphart{Graphart::Beliebig, "beliebig", "beliebig", "ist ein Graph"},
    TGraphart{Graphart::Zusammenhaengend, "zusammenhaengend", "zusammenhängend", "hängt zusammen"},
    TGraphart{Graphart::Eulerkreis, "eulerkreis", "mit Eulerkreis", "hat einen Eulerkreis"},
    TGraphart{Graphart::Eulerweg, "eulerweg", "mit Eulerweg, ohne Eulerkreis", "hat einen Eulerweg, aber keinen Eulerkreis"},
    TGraphart{Graphart::KeinEuler, "kein-euler", "ohne Eulerkreis und Eulerweg", "hat weder Eulerkreis noch Eulerweg"},
    TGraphart{Graphart::Hamiltonkreis, "hamiltonkreis", "mit Hamiltonkreis", "hat einen Hamiltonkreis"},
    TGraphart{Graphart::KeinHamiltonkreis, "kein-hamiltonkreis", "ohne Hamiltonkreis", "hat keinen Hamiltonkreis"},
    TGraphart{Graphart::Baum, "baum", "Baum", "ist ein Baum"},
    TGraphart{Graphart::Wald, "wald", "Wald", "ist ein Wald"},
};

[[nodiscard]] std::string Zahl(std::int64_t n) { return std::to_string(n); }

/// "1 Kante", "7 Kanten".
[[nodiscard]] std::string Kanten(std::int64_t n) { return Zahl(n) + (n == 1 ? " Kante" : " Kanten"); }

/// The counts as runs: "3 bis 7 oder 10 Kanten", "2, 3 oder 6 Kanten";
/// empty when they are more than four runs.
[[nodiscard]] std::string Aufzaehlung(const TKantenzahlen& Zahlen) {
  // Each pair holds the first and last count of an unbroken run; a count one above the last run's
  // end extends that run, any other opens a new one.
  std::vector<std::pair<int, int>> Laeufe;
  for (int m = 0; m <= MaxKanten; ++m) {
    if (!Zahlen[static_cast<std::size_t>(m)]) continue;
    if (!Laeufe.empty() && Laeufe.back().second == m - 1)
      Laeufe.back().second = m;
    else
      Laeufe.emplace_back(m, m);
  }
  // Grund takes the empty string as a sign to leave out its sentence about what is possible.
  if (Laeufe.empty() || Laeufe.size() > 4) return {};
  std::string Text;
  for (std::size_t i = 0; i < Laeufe.size(); ++i) {
    const auto [Von, Bis] = Laeufe[i];
    if (i > 0) Text += i + 1 == Laeufe.size() ? " oder " : ", ";
    Text += Zahl(Von);
    // A run of two is written as "2, 3"; only from three counts on does "bis" stand between the
    // ends.
    if (Bis == Von + 1) Text += ", " + Zahl(Bis);
    if (Bis > Von + 1) Text += " bis " + Zahl(Bis);
  }
  return Text + (Zahlen.count() == 1 && Zahlen[1] ? " Kante" : " Kanten");
}

[[nodiscard]] int Paare(int n) { return n * (n - 1) / 2; }

/// Why no graph of the kind has Wahl's nodes (and the edges M, when
/// given); the limits of the options are kept.
[[nodiscard]] std::string Grund(const TZufallsWahl& Wahl, std::optional<int> M) {
  // Expects a Wahl that has already failed the test of the counts and does not test again: each
  // branch only picks the sentence that explains the failure.
  const int N = Wahl.Knoten;
  const Graphart Art = Wahl.Art;
  if (Art == Graphart::Hamiltonkreis || Art == Graphart::KeinHamiltonkreis)
    if (N < 3)
      return "Nach einem Hamiltonkreis fragt es sich erst ab 3 Knoten: eine Rundreise durch " + Zahl(N) +
             " Knoten wäre keine.";
  if (Art == Graphart::KeinEuler && N < 4)
    return "Auf weniger als 4 Knoten hängen die Kanten immer zusammen, und höchstens zwei Knoten haben eine "
           "ungerade Zahl von Kantenenden: jeder Graph mit " +
           Zahl(N) + " Knoten hat einen Eulerkreis oder einen Eulerweg.";
  if (M) {
    const int m = *M;
    if (N == 1 && m > 0) return "Ein einzelner Knoten hat keine Kante: Schlingen kommen nicht vor.";
    // Must come before the switch: once too many edges for simple graphs are ruled out, a count
    // that fails for a connected or Hamiltonian graph can only be too small, as those sentences
    // say.
    if (!Wahl.Parallel && m > Paare(N))
      return Zahl(N) + " Knoten haben ohne Mehrfachkanten höchstens " + Kanten(Paare(N)) +
             ", eine je Knotenpaar, nicht " + Zahl(m) + ".";
    switch (Art) {
      case Graphart::Baum:
        return "Ein Baum mit " + Zahl(N) + " Knoten hat genau " + Kanten(N - 1) + ", nicht " + Zahl(m) + ".";
      case Graphart::Wald:
        return "Ein Wald mit " + Zahl(N) + " Knoten hat höchstens " + Kanten(N - 1) + ", nicht " + Zahl(m) +
               ": jede weitere Kante schlösse einen Kreis.";
      case Graphart::Zusammenhaengend:
        return "Ein zusammenhängender Graph mit " + Zahl(N) + " Knoten braucht mindestens " + Kanten(N - 1) +
               ", nicht " + Zahl(m) + ".";
      case Graphart::Hamiltonkreis:
        return "Ein Hamiltonkreis durch " + Zahl(N) + " Knoten braucht " + Kanten(N) + ", " + Zahl(m) +
               (m == 1 ? " ist" : " sind") + " zu wenig.";
      case Graphart::KeinHamiltonkreis:
        // With 5 nodes the limit is Paare(4) + 1 = 7, so 8 edges end up here. With parallel edges
        // every count fits this kind from 3 nodes on, and the case is not reached.
        return "Jeder Graph mit " + Zahl(N) + " Knoten und mehr als " + Kanten(Paare(N - 1) + 1) +
               " hat einen Hamiltonkreis.";
      case Graphart::Eulerkreis:
      case Graphart::Eulerweg:
        if (m == 0) return std::string(Art == Graphart::Eulerkreis ? "Ein Eulerkreis" : "Ein Eulerweg") +
                           " braucht mindestens eine Kante.";
        if (Wahl.Parallel && N == 2)
          return "Zwischen zwei Knoten hat jeder so viele Kantenenden, wie es Kanten gibt: " +
                 std::string(Art == Graphart::Eulerkreis ? "ein Eulerkreis braucht eine gerade"
                                                         : "ein Eulerweg ohne Eulerkreis braucht eine ungerade") +
                 " Zahl von Kanten, nicht " + Zahl(m) + ".";
        break;
      default:
        break;
    }
  }
  // What only the counts of the degrees tell: say what is possible.
  TZufallsWahl Mehrfach = Wahl;
  // Asks the same question with parallel edges allowed, so the message blames their absence only
  // if they would help. Euler circuit, 5 nodes, 2 edges: two parallel edges would do, so it reads
  // "Kein Graph ohne Mehrfachkanten ...", followed by "Möglich sind 3 bis 7 oder 10 Kanten."
  Mehrfach.Parallel = true;
  const TKantenzahlen MitMehrfach = PassendeKanten(Mehrfach);
  const bool Hilft = !Wahl.Parallel && (M ? MitMehrfach[static_cast<std::size_t>(*M)] : MitMehrfach.any());
  std::string Text = std::string("Kein Graph") + (Hilft ? " ohne Mehrfachkanten" : "") + " mit " + Zahl(N) +
                     " Knoten" + (M ? " und " + Kanten(*M) : std::string()) + " " +
                     std::string(Beschreibung(Art).Eigenschaft) + ".";
  if (const std::string Moeglich = Aufzaehlung(PassendeKanten(Wahl)); M && !Moeglich.empty())
    Text += " Möglich sind " + Moeglich + ".";
  return Text;
}

/// A count drawn evenly among the counts given (there is one).
[[nodiscard]] int Ziehen(TZufall& Zufall, const TKantenzahlen& Zahlen) {
  // Zahlen must not be empty: Unter would divide by zero, and the loop has no end of its own.
  // Stelle counts down only at counts that are set: from 3, 5 and 6 with Stelle 1, 3 is passed
  // over and 5 returned.
  std::uint64_t Stelle = Zufall.Unter(Zahlen.count());
  for (int m = 0;; ++m)
    if (Zahlen[static_cast<std::size_t>(m)] && Stelle-- == 0) return m;
}

}  // namespace

std::span<const TGraphart> Graphenarten() { return Arten; }

const TGraphart* GraphartZumWort(std::string_view Wort) {
  // The comparison is exact, upper and lower case included; the pointer leads into the constant
  // table and stays valid.
  for (const TGraphart& A : Arten)
    if (A.Wort == Wort) return &A;
  return nullptr;
}

const TGraphart& Beschreibung(Graphart Art) {
  return *std::find_if(Arten.begin(), Arten.end(), [Art](const TGraphart& A) { return A.Art == Art; });
}

TKantenzahlen PassendeKanten(const TZufallsWahl& Wahl) {
  return PassendeAnzahlen(Wahl.Art, Wahl.Knoten, Wahl.Parallel);
}

TKantenzahlen VorgabeKanten(const TZufallsWahl& Wahl) {
  const TKantenzahlen Passend = PassendeKanten(Wahl);
  // The clamp keeps the product small for absurd node counts; for those Passend is empty already,
  // and so is the result.
  const int P = Paare(std::clamp(Wahl.Knoten, 0, MaxKnoten));
  const int Bis = std::min(MaxKanten, Wahl.Parallel ? 2 * P : P);
  TKantenzahlen Vorgabe;
  for (int m = 1; m <= Bis; ++m) Vorgabe[static_cast<std::size_t>(m)] = Passend[static_cast<std::size_t>(m)];
  // A tree on one node, for example, has 0 as its only count, which the loop from 1 never reaches.
  if (Vorgabe.none() && Passend[0]) Vorgabe.set(0);
  return Vorgabe;
}

std::optional<std::string> Unmoeglich(const TZufallsWahl& Wahl) {
  if (Wahl.Knoten < 1 || Wahl.Knoten > MaxKnoten)
    return "Ein Graph hat 1 bis " + Zahl(MaxKnoten) + " Knoten, nicht " + Zahl(Wahl.Knoten) + ".";
  // Has to precede the lookup further down, which uses the count as an index into the bitset
  // without a check.
  if (Wahl.Kanten && (*Wahl.Kanten < 0 || *Wahl.Kanten > MaxKanten))
    return "Ein Graph hat 0 bis " + Zahl(MaxKanten) + " Kanten, nicht " + Zahl(*Wahl.Kanten) + ".";
  for (const std::int32_t Gewicht : {Wahl.GewichtVon, Wahl.GewichtBis})
    if (Gewicht < KleinstesGewicht || Gewicht > GroesstesGewicht)
      return "Die Gewichte müssen zwischen " + Zahl(KleinstesGewicht) + " und " + Zahl(GroesstesGewicht) +
             " liegen, damit jeder Befehl die Kanten zählt, nicht bei " + Zahl(Gewicht) + ".";
  if (Wahl.GewichtVon > Wahl.GewichtBis)
    return "Das kleinste Gewicht (" + Zahl(Wahl.GewichtVon) + ") ist größer als das größte (" +
           Zahl(Wahl.GewichtBis) + ").";
  if (Wahl.Kanten) {
    if (PassendeKanten(Wahl)[static_cast<std::size_t>(*Wahl.Kanten)]) return std::nullopt;
    return Grund(Wahl, Wahl.Kanten);
  }
  // Tests the very set that Zufallsgraph draws from, so Ziehen is never handed an empty one.
  if (VorgabeKanten(Wahl).none()) return Grund(Wahl, std::nullopt);
  return std::nullopt;
}

std::optional<std::string> StartwertFalsch(std::int64_t Startwert) {
  if (Startwert >= 0 && Startwert <= GroessterStartwert) return std::nullopt;
  return "Ein Startwert ist eine ganze Zahl von 0 bis " + Zahl(GroessterStartwert) + ", nicht " + Zahl(Startwert) +
         ".";
}

TGraph Zufallsgraph(const TZufallsWahl& Wahl, std::int64_t Startwert) {
  if (const std::optional<std::string> Warum = Unmoeglich(Wahl)) throw Fehler::Inhalt(*Warum);
  if (const std::optional<std::string> Warum = StartwertFalsch(Startwert)) throw Fehler::Inhalt(*Warum);
  TZufall Zufall(static_cast<std::uint64_t>(Startwert));
  const int N = Wahl.Knoten;
  // Only a missing count costs a draw. Asking outright for the count that would have been drawn
  // can therefore give another graph from the same start value.
  const int M = Wahl.Kanten ? *Wahl.Kanten : Ziehen(Zufall, VorgabeKanten(Wahl));
  std::optional<TPaare> Paare = Bauen(Zufall, Wahl.Art, N, M, Wahl.Parallel);
  if (!Paare)
    throw Fehler::Inhalt("In " + Zahl(Suchversuche) + " Versuchen fand sich kein Graph mit " + Zahl(N) +
                         " Knoten und " + Kanten(M) + ", der " + std::string(Beschreibung(Wahl.Art).Eigenschaft) +
                         "; ein anderer Startwert findet vielleicht einen.");

  // The nodes in a random order, so that no construction shows in the
  // names; the edges sorted by their nodes, as a person would list them.
  std::array<int, MaxKnoten> Name{};
  std::iota(Name.begin(), Name.end(), 0);
  // Only the first N entries are shuffled, so they remain a permutation of 0..N-1.
  Zufall.Mischen(std::span(Name.data(), static_cast<std::size_t>(N)));
  for (TPaar& P : *Paare) {
    const int a = Name[static_cast<std::size_t>(P.a)], b = Name[static_cast<std::size_t>(P.b)];
    // Renaming can turn an edge round: 0-3 with the new names 4 and 1 becomes 4-1 and is stored as
    // 1-4. Sorting and the output rely on the smaller number coming first.
    P = {std::min(a, b), std::max(a, b)};
  }
  // Sorting comes before the weights are drawn, so the k-th weight drawn belongs to the k-th edge
  // in the list.
  std::sort(Paare->begin(), Paare->end());

  TGraph G;
  G.AnzahlKnoten = N;
  // Nodes and edges in TGraph are filled from index 1, while Name and Paare count from 0; hence
  // the shifts by one here and below.
  for (int i = 1; i <= N; ++i) G.Knoten[i] = static_cast<char>('A' + i - 1);
  G.AnzahlKanten = M;
  for (int k = 1; k <= M; ++k) {
    const TPaar& P = (*Paare)[static_cast<std::size_t>(k - 1)];
    G.Kanten[k] = {static_cast<char>('A' + P.a), static_cast<char>('A' + P.b),
                   static_cast<std::int32_t>(Zufall.Zwischen(Wahl.GewichtVon, Wahl.GewichtBis))};
  }
  return G;
}

std::int64_t NeuerStartwert() {
  std::uint64_t Bits = 0;
  try {
    std::random_device Quelle;
    // Two draws are joined, one shifted into the upper half, to fill 64 bits.
    Bits = (static_cast<std::uint64_t>(Quelle()) << 32U) ^ Quelle();
  } catch (const std::exception&) {
    // Without a source of randomness the clock must do.
    Bits = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Clock readings taken close together differ little; one SplitMix64 step spreads the
    // difference over all the bits.
    Bits = TZufall(Bits).Bits();
  }
  // The divisor is 2^31, which divides 2^64 evenly, so the remainder favours no start value.
  return static_cast<std::int64_t>(Bits % (static_cast<std::uint64_t>(GroessterStartwert) + 1));
}

}  // namespace graphen
