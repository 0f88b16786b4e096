// "Brücken und Schnittknoten": the search, its result, its check and its
// step protocol.
#include "verfahren/bruecken/bruecken.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "graph/kantenmatrix.h"
#include "graph/textform.h"

namespace graphen {

namespace {

using Art = TBrueckenSchritt::Art;

// Finds bridges and cut nodes in one depth-first search that numbers nodes as it discovers them
// and tracks in low how far back each subtree reaches. Laufe starts Besuche at undiscovered nodes
// and returns the collected TBrueckenSuche, from which result and text are made. With a reporting
// Melden the same run also hands its steps to the protocol, which derives code line, sentence and
// view from the step and from Stand. The check at the end works without the search: it takes nodes
// and edges away and counts the pieces left.
template <class Melden>
class Lauf final : public TStandQuelle<TBrueckenZustand> {
 public:
  Lauf(const TGraph& G, Melden M) : G_(G), M_(Kantenmatrix(G)), Melde_(M) { S_.Knoten = std::max(0, G.AnzahlKnoten); }

  // Meant for one call per object: numbers, tree edges and bridges gather in S_ and are not reset.
  TBrueckenSuche Laufe() {
    for (int i = 1; i <= S_.Knoten; ++i) {
      if (S_.Nummer[i] != 0) continue;
      const bool Neu = Gezaehlt_ > 0;
      // The second value is the 1-based tree step that the new start precedes. With A–B joined and
      // C alone, one tree edge exists when C is reached, so {3, 2} is stored.
      if (Neu) S_.Neuanfaenge[AlsIndex(S_.AnzahlNeuanfaenge++)] = {i, S_.AnzahlBaum + 1};
      Nummeriere(i);
      Melden_({Art::Start, Nr(i), 0, 0, Neu}, i);
      // 0 as parent marks the start of a piece, since nodes count from 1.
      Besuche(i, 0);
    }
    // Bridges are found on the way back from the children, deepest first, so they need sorting to
    // come out in node order.
    std::sort(S_.Bruecken.begin(), S_.Bruecken.end());
    Melden_({Art::Ende}, 0);
    return S_;
  }

  // Copies the search's present state for the protocol. Nummer and Low of the copy count from 0,
  // Schnitt and the search's own fields from 1.
  [[nodiscard]] TBrueckenZustand Stand() const override {
    TBrueckenZustand Z;
    Z.Aktuell = Aktuell_;
    for (int i = 1; i <= S_.Knoten; ++i) {
      Z.Nummer[AlsIndex(i - 1)] = S_.Nummer[i];
      Z.Low[AlsIndex(i - 1)] = S_.Low[i];
      Z.Schnitt[AlsIndex(i)] = S_.Schnitt[i];
    }
    Z.Aufrufe = Aufrufe_;
    for (int b = 1; b <= S_.AnzahlBaum; ++b) Z.Baum.push_back(MatrixSchritt(G_, S_.Baum[b].first, S_.Baum[b].second));
    for (int s = 0; s < S_.AnzahlNeuanfaenge; ++s) Z.Neustarts.Hinzu(S_.Neuanfaenge[AlsIndex(s)].Knoten);
    Z.Bruecken = Gefunden_;
    return Z;
  }

 private:
  // Counting from 1 keeps 0 free for "not discovered". low starts as the node's own number and can
  // only fall from there.
  void Nummeriere(int i) { S_.Nummer[i] = S_.Low[i] = ++Gezaehlt_; }

  // Expects a to be numbered already. Example: triangle 1, 2, 3 with node 4 hanging on 3. The
  // numbers become 1 to 4; at 3 the edge back to 1 gives low(3) = 1, while low(4) stays 4. Since 4
  // > 3, the edge 3–4 is a bridge and 3 a cut node; low(3) = 1 then passes up to 2, so no triangle
  // edge is a bridge.
  void Besuche(int a, int Vater) {
    if constexpr (Melden::An) Aufrufe_.Hinzu(a);
    int Kinder = 0;
    int Erstes = 0;
    for (int j = 1; j <= S_.Knoten; ++j) {
      if (!M_.BaumKandidat(a, j, G_)) continue;
      const std::uint8_t Kante = Nr(M_.Kante[a][j]);
      if (S_.Nummer[j] == 0) {
        // Recorded before the descent, so Baum lists the tree edges in the order of discovery,
        // which the check relies on.
        S_.Baum[++S_.AnzahlBaum] = {a, j};
        Nummeriere(j);
        Melden_({Art::Entdeckt, Nr(a), Nr(j), Kante}, j);
        Besuche(j, a);
        // The old value is kept for the protocol, whose sentence shows both operands of the
        // minimum.
        const int Vorher = S_.Low[a];
        S_.Low[a] = std::min(S_.Low[a], S_.Low[j]);
        Melden_({Art::Rueckkehr, Nr(j), Nr(a), Kante, false, Nr(Vorher)}, a);
        // Strictly greater: nothing below j reaches a or beyond except by this edge. If the two
        // are equal, another way leads back to a itself, so the edge is no bridge though a may
        // still be a cut node.
        if (S_.Low[j] > S_.Nummer[a]) {
          // Smaller node first, the form in which the check builds its pairs.
          S_.Bruecken.emplace_back(std::min(a, j), std::max(a, j));
          if constexpr (Melden::An) Gefunden_.emplace_back(a, j);
          Melden_({Art::Bruecke, Nr(a), Nr(j), Kante}, a);
        }
        if (++Kinder == 1) Erstes = j;
        // A start has the smallest number of its piece, so the low test would hold for all its
        // children; what counts is a second child, which the first could not reach without passing
        // a.
        const bool Schnitt = Vater == 0 ? Kinder == 2 : S_.Low[j] >= S_.Nummer[a];
        // Several children can meet the condition; the flag keeps a from being reported again.
        if (Schnitt && !S_.Schnitt[a]) {
          S_.Schnitt[a] = true;
          Melden_({Art::Schnitt, Nr(a), Nr(j), Kante, false, 0, Nr(Vater == 0 ? Erstes : 0)}, a);
        }
      } else if (j != Vater && S_.Nummer[j] < S_.Nummer[a]) {
        // An edge to an earlier node other than the parent. It lowers low to that node's number,
        // not to its low value. The parent is excluded because the tree edge itself would
        // otherwise count as a way back and hide every bridge.
        const int Vorher = S_.Low[a];
        S_.Low[a] = std::min(S_.Low[a], S_.Nummer[j]);
        Melden_({Art::Rueckkante, Nr(a), Nr(j), Kante, false, Nr(Vorher)}, a);
      }
    }
    // Taken off before the return is reported, so the protocol shows the calls as they stand back
    // at the caller.
    if constexpr (Melden::An) Aufrufe_.Weg();
    // A start has no caller; B stays 0, by which Zeile and Satz tell this return from the others.
    if (Vater == 0) Melden_({Art::Rueckkehr, Nr(a)}, a);
  }

  // The search state must be updated before this call, because the reporter is given this object
  // and can read Stand from it. Without reports the body is compiled out.
  void Melden_(const TBrueckenSchritt& S, int Aktuell) {
    if constexpr (Melden::An) {
      Aktuell_ = Aktuell;
      Melde_(S, *this);
    }
  }
  [[nodiscard]] static std::uint8_t Nr(int i) { return static_cast<std::uint8_t>(i); }

  const TGraph& G_;
  TKantenmatrix M_;
  Melden Melde_;
  TBrueckenSuche S_;
  int Gezaehlt_ = 0;
  /// For the protocol: the node the step is about, the calls, the bridges
  /// in the order found.
  int Aktuell_ = 0;
  // Filled only when reporting. Gefunden_ keeps parent before child in the order found, unlike the
  // sorted pairs in S_.
  TKnotenfolge Aufrufe_;
  std::vector<std::pair<int, int>> Gefunden_;
};

// Zeile returns 0-based positions in this list, so a line added or moved here has to be followed
// there.
constexpr std::array<std::string_view, 12> Code{
    "für jeden Knoten i = 1 … n:",
    "  wenn i nicht entdeckt ist: Nummer(i) := low(i) := nächste Nummer, Besuche(i)",
    "Besuche(a):",
    "  für jeden Knoten j = 1 … n, wenn [a, j] nutzbar ist:",
    "    wenn j nicht entdeckt ist: Nummer(j) := low(j) := nächste Nummer, Besuche(j)",
    "      low(a) := min(low(a), low(j))",
    "      wenn low(j) > Nummer(a): aj ist eine Brücke",
    "      wenn a kein Anfang ist und low(j) ≥ Nummer(a), oder a ein Anfang und j sein zweites Kind ist:",
    "        a ist ein Schnittknoten",
    "    sonst, wenn j vor a entdeckt wurde und nicht sein Vorgänger ist: low(a) := min(low(a), Nummer(j))",
    "  zurück zum Aufrufer",
    "fertig: alle Brücken und Schnittknoten sind gefunden",
};

/// "2/1": a discovered node's number and low value, "" before.
[[nodiscard]] std::string NummerLow(int Nummer, int Low) {
  return Nummer == 0 ? std::string() : std::to_string(Nummer) + "/" + std::to_string(Low);
}

/// The edges of the bridges, each once, ascending.
[[nodiscard]] std::vector<int> BrueckenKanten(const TGraph& G, const std::vector<std::pair<int, int>>& Bruecken) {
  std::vector<int> Kanten;
  for (const auto& [a, b] : Bruecken) Kanten.push_back(MatrixSchritt(G, a, b).Kante);
  std::sort(Kanten.begin(), Kanten.end());
  // Adjacent equal numbers are dropped, which is why the sort comes first; the marking must list
  // its edges ascending and once.
  Kanten.erase(std::unique(Kanten.begin(), Kanten.end()), Kanten.end());
  return Kanten;
}

// Used by the result, the view and the check alike, so that their markings can be compared as a
// whole. The words are set even when nothing is marked.
[[nodiscard]] TAuszeichnung Auszeichnung(const TGraph& G, const std::vector<std::pair<int, int>>& Bruecken,
                                         const std::array<bool, MaxKnoten + 1>& Schnitt) {
  TAuszeichnung A;
  A.Kanten = BrueckenKanten(G, Bruecken);
  A.Kantenname = "Brücke";
  for (int i = 1; i <= G.AnzahlKnoten && i <= MaxKnoten; ++i)
    if (Schnitt[AlsIndex(i)]) A.Knoten.push_back(i);
  A.Knotenname = "Schnittknoten";
  return A;
}

/// The text of the bridges and cut nodes, as the command writes them.
[[nodiscard]] std::string Text(const TGraph& G, const std::vector<std::pair<int, int>>& Bruecken,
                               const std::array<bool, MaxKnoten + 1>& Schnitt) {
  // Without nodes the text is empty rather than saying "keine" twice.
  if (G.AnzahlKnoten <= 0) return {};
  std::vector<std::string> Paare;
  for (const auto& [a, b] : Bruecken) Paare.push_back(Name(G, a) + Name(G, b));
  std::vector<std::string> Knoten;
  for (int i = 1; i <= G.AnzahlKnoten && i <= MaxKnoten; ++i)
    if (Schnitt[AlsIndex(i)]) Knoten.push_back(Name(G, i));
  return "Brücken: " + (Paare.empty() ? std::string("keine") : Aufzaehlung(Paare)) +
         "\nSchnittknoten: " + (Knoten.empty() ? std::string("keine") : Aufzaehlung(Knoten));
}

[[nodiscard]] std::array<bool, MaxKnoten + 1> Schnittfeld(const TBrueckenSuche& S) {
  std::array<bool, MaxKnoten + 1> Schnitt{};
  for (int i = 1; i <= S.Knoten; ++i) Schnitt[AlsIndex(i)] = S.Schnitt[i];
  return Schnitt;
}

/// "1 Brücke", "2 Brücken", "keine Brücke".
[[nodiscard]] std::string Anzahl(std::size_t Zahl, std::string_view Eins, std::string_view Mehr,
                                 std::string_view Keine) {
  if (Zahl == 0) return std::string(Keine);
  return std::to_string(Zahl) + " " + std::string(Zahl == 1 ? Eins : Mehr);
}

}  // namespace

TBrueckenSuche BrueckenSuche(const TGraph& G) { return Lauf(G, OhneMelder{}).Laufe(); }

std::string BrueckenText(const TGraph& G, const TBrueckenSuche& S) { return Text(G, S.Bruecken, Schnittfeld(S)); }

Ergebnis BrueckenErgebnis(const TGraph& G, const TBrueckenSuche& S) {
  Ergebnis E = MatrixErgebnis(G);
  E.HatSchritte = true;
  E.Text = BrueckenText(G, S);
  for (int b = 1; b <= S.AnzahlBaum; ++b) E.Schritte.push_back(MatrixSchritt(G, S.Baum[b].first, S.Baum[b].second));
  E.Neuanfaenge.assign(S.Neuanfaenge.begin(), S.Neuanfaenge.begin() + S.AnzahlNeuanfaenge);
  for (int i = 1; i <= S.Knoten; ++i) E.KnotenWerte.push_back(NummerLow(S.Nummer[i], S.Low[i]));
  E.Auszeichnung = Auszeichnung(G, S.Bruecken, Schnittfeld(S));
  if (S.Knoten == 0) return E;
  std::vector<std::string> Zeilen{"Neben jedem Knoten: Nummer/low der Tiefensuche"};
  if (!E.Neuanfaenge.empty()) Zeilen.push_back(NeuanfangHinweis(G, E.Neuanfaenge));
  // Put in front, so hints already set by MatrixErgebnis follow after these.
  E.Hinweise.insert(E.Hinweise.begin(), Zeilen.begin(), Zeilen.end());
  return E;
}

std::span<const std::string_view> TBrueckenSchritte::Pseudocode() { return Code; }

// A return with B = 0 ends a whole piece and maps to "zurück zum Aufrufer"; any other return maps
// to the line that updates low(a).
int TBrueckenSchritte::Zeile(const Schritt& S) {
  switch (S.Was) {
    case Art::Start:
      return 1;
    case Art::Entdeckt:
      return 4;
    case Art::Rueckkehr:
      return S.B == 0 ? 10 : 5;
    case Art::Bruecke:
      return 6;
    case Art::Schnitt:
      return 8;
    case Art::Rueckkante:
      return 9;
    case Art::Ende:
      break;
  }
  return 11;
}

// Z is the state after the step, so a low value from before it has to come from S.Vorher. In a
// return A is the finished child and B its parent; in the other steps with two nodes A is the node
// being visited.
std::string TBrueckenSchritte::Satz(const TGraph& G, const Schritt& S, const Zustand& Z) {
  const std::string A = Name(G, S.A);
  const std::string B = Name(G, S.B);
  const auto Nummer = [&Z](int i) { return i >= 1 && i <= MaxKnoten ? Z.Nummer[AlsIndex(i - 1)] : 0; };
  const auto Low = [&Z](int i) { return i >= 1 && i <= MaxKnoten ? Z.Low[AlsIndex(i - 1)] : 0; };
  const auto Zahl = [](int z) { return std::to_string(z); };
  switch (S.Was) {
    case Art::Start: {
      const std::string Werte = "Nummer " + Zahl(Nummer(S.A)) + ", low(" + A + ") = " + Zahl(Low(S.A));
      if (!S.NeuesStueck) return A + " ist der erste Knoten: " + Werte + "; die Tiefensuche beginnt bei " + A + ".";
      return A + " ist von den bisher entdeckten Knoten aus nicht erreichbar: ein neues Stück beginnt bei " + A + ", " +
             Werte + ".";
    }
    case Art::Entdeckt:
      return B + " wird über die Kante " + KanteMitGewicht(G, S.A, S.B, S.Kante) + " entdeckt: Nummer " +
             Zahl(Nummer(S.B)) + ", low(" + B + ") = " + Zahl(Low(S.B)) + ".";
    case Art::Rueckkante:
      return "Die Kante " + KanteMitGewicht(G, S.A, S.B, S.Kante) + " führt zurück zu " + B + ", das vor " + A +
             " entdeckt wurde: low(" + A + ") = min(" + Zahl(S.Vorher) + ", " + Zahl(Nummer(S.B)) +
             ") = " + Zahl(Low(S.A)) + ".";
    case Art::Rueckkehr:
      if (S.B == 0)
        return "Besuche(" + A + ") endet: das Stück von " + A + " ist durchsucht, die äußere Schleife geht weiter.";
      return "Besuche(" + A + ") endet mit low(" + A + ") = " + Zahl(Low(S.A)) + "; zurück bei " + B + ": low(" + B +
             ") = min(" + Zahl(S.Vorher) + ", " + Zahl(Low(S.A)) + ") = " + Zahl(Low(S.B)) + ".";
    case Art::Bruecke:
      return A + B + " ist eine Brücke: von " + B + " aus führt kein Weg zurück über " + A + " hinaus.";
    case Art::Schnitt:
      // Erstes is set only when a start becomes a cut node; it names the first child, which the
      // second cannot reach without A.
      if (S.Erstes != 0)
        return A + " ist ein Schnittknoten: " + A + " ist der Anfang der Suche und hat mit " + B +
               " ein zweites Kind; jeder Weg von " + Name(G, S.Erstes) + " nach " + B + " führt durch " + A + ".";
      return A + " ist ein Schnittknoten: low(" + B + ") = " + Zahl(Low(S.B)) + " ist nicht kleiner als die Nummer " +
             Zahl(Nummer(S.A)) + " von " + A + "; von " + B + " aus führt kein Weg an " + A + " vorbei zurück.";
    case Art::Ende:
      break;
  }
  if (G.AnzahlKnoten <= 0) return "Der Graph hat keine Knoten: es gibt weder Brücken noch Schnittknoten.";
  const std::size_t Schnitte = static_cast<std::size_t>(std::count(Z.Schnitt.begin(), Z.Schnitt.end(), true));
  return "Jeder Knoten ist entdeckt: fertig, " + Anzahl(Z.Bruecken.size(), "Brücke", "Brücken", "keine Brücke") +
         " und " + Anzahl(Schnitte, "Schnittknoten", "Schnittknoten", "kein Schnittknoten") + ".";
}

// Letzter is null when there is no step yet; then no edge is shown as looked at.
TAnsicht TBrueckenSchritte::Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z) {
  TAnsicht A;
  const int n = std::clamp(G.AnzahlKnoten, 0, MaxKnoten);
  if (Z.Aktuell >= 1 && Z.Aktuell <= n) A.Aktuell = Z.Aktuell;
  std::vector<std::string> Werte;
  for (int i = 1; i <= n; ++i) {
    A.Markiert[AlsIndex(i)] = Z.Nummer[AlsIndex(i - 1)] != 0;
    const std::string Wert = NummerLow(Z.Nummer[AlsIndex(i - 1)], Z.Low[AlsIndex(i - 1)]);
    A.Werte.push_back(Wert);
    if (!Wert.empty()) Werte.push_back(Name(G, i) + " " + Wert);
  }
  for (int s = 0; s < Z.Neustarts.Anzahl; ++s) A.Neuanfang[AlsIndex(Z.Neustarts[s])] = true;
  A.Schritte = Z.Baum;
  A.Betrachtet = Letzter != nullptr ? Letzter->Kante : 0;
  // Brought into the form the search itself returns, smaller node first and ascending, since the
  // last view's marking must equal the result's. The line "Brücken" below keeps the order found.
  std::vector<std::pair<int, int>> Sortiert;
  for (const auto& [a, b] : Z.Bruecken) Sortiert.emplace_back(std::min(a, b), std::max(a, b));
  std::sort(Sortiert.begin(), Sortiert.end());
  A.Auszeichnung = Auszeichnung(G, Sortiert, Z.Schnitt);

  std::string Nummern;
  for (const std::string& W : Werte) Nummern += (Nummern.empty() ? "" : " \u00B7 ") + W;
  std::vector<std::string> Paare;
  for (const auto& [a, b] : Z.Bruecken) Paare.push_back(Name(G, a) + Name(G, b));
  A.Zeilen = {AufrufZeile(G, Z.Aufrufe),
              TextZeile("Nummer/low", Werte.empty() ? "noch keine" : Nummern, !Werte.empty()),
              SchrittZeile(Z.Baum, false),
              TextZeile("Brücken", Paare.empty() ? "noch keine" : Aufzaehlung(Paare), !Paare.empty()),
              KnotenZeile(G, "Schnittknoten", A.Auszeichnung.Knoten, "noch keine")};
  return A;
}

// The search's return value is dropped; here its steps, reported to E, are what is wanted.
void TBrueckenSchritte::Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E) {
  (void)Lauf(G, MitMelder<Schritt, Zustand>{E}).Laufe();
}

namespace {

/// The entries the search uses, as a table of neighbours.
using TNachbarn = std::array<std::array<bool, MaxKnoten + 1>, MaxKnoten + 1>;

[[nodiscard]] TNachbarn Nachbarn(const TGraph& G, int n) {
  // Asks the same BaumKandidat as the search, so check and search agree on which entries are
  // usable.
  const TKantenmatrix M = Kantenmatrix(G);
  TNachbarn N{};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) N[AlsIndex(i)][AlsIndex(j)] = M.BaumKandidat(i, j, G);
  return N;
}

/// The pieces of the nodes 1..n but Ohne, without the entry between a and b.
[[nodiscard]] int Stuecke(const TNachbarn& N, int n, int Ohne, int a, int b) {
  // Ohne = 0 leaves out no node and a = b = 0 no entry, as nodes count from 1.
  std::array<bool, MaxKnoten + 1> Gesehen{};
  int Zahl = 0;
  for (int s = 1; s <= n; ++s) {
    if (s == Ohne || Gesehen[AlsIndex(s)]) continue;
    ++Zahl;
    std::vector<int> Offen{s};
    Gesehen[AlsIndex(s)] = true;
    while (!Offen.empty()) {
      const int v = Offen.back();
      Offen.pop_back();
      for (int w = 1; w <= n; ++w)
        if (w != Ohne && !Gesehen[AlsIndex(w)] && N[AlsIndex(v)][AlsIndex(w)] && !((v == a && w == b) || (v == b && w == a))) {
          // Marked when pushed, not when popped, so a node reached from two sides enters the stack
          // once.
          Gesehen[AlsIndex(w)] = true;
          Offen.push_back(w);
        }
    }
  }
  return Zahl;
}

}  // namespace

// Tests by definition: a node or edge counts if taking it away leaves more pieces than the whole
// graph has. The steps and the number/low values are then checked for being a proper depth-first
// search.
void PruefeBruecken(const TGraph& G, const Ergebnis& E, TPruefung& P) {
  const int n = std::clamp(G.AnzahlKnoten, 0, MaxKnoten);
  const TNachbarn N = Nachbarn(G, n);
  const int Ganz = Stuecke(N, n, 0, 0, 0);
  std::vector<std::pair<int, int>> Bruecken;
  std::array<bool, MaxKnoten + 1> Schnitt{};
  for (int i = 1; i <= n; ++i) {
    // In the path A–B–C, leaving out B gives 2 pieces against 1, so B is a cut node; leaving out A
    // still gives 1. Leaving out an isolated node even lowers the count.
    Schnitt[AlsIndex(i)] = Stuecke(N, n, i, 0, 0) > Ganz;
    for (int j = i + 1; j <= n; ++j)
      if (N[AlsIndex(i)][AlsIndex(j)] && Stuecke(N, n, 0, i, j) > Ganz) Bruecken.emplace_back(i, j);
  }
  GRAPHEN_PRUEFE(P, E.Text == Text(G, Bruecken, Schnitt));
  GRAPHEN_PRUEFE(P, E.Auszeichnung == Auszeichnung(G, Bruecken, Schnitt));

  // The steps: a forest of parent-child edges along entries, n - Ganz of
  // them, every other entry between a node and one of its ancestors.
  if (!GRAPHEN_PRUEFE(P, static_cast<int>(E.Schritte.size()) == n - Ganz && E.KnotenWerte.size() == AlsIndex(n))) return;
  std::array<int, MaxKnoten + 1> Vater{};
  std::array<int, MaxKnoten + 1> Nummer{};
  std::array<int, MaxKnoten + 1> Low{};
  for (int i = 1; i <= n; ++i) {
    const std::string& Wert = E.KnotenWerte[AlsIndex(i - 1)];
    const std::size_t Strich = Wert.find('/');
    if (!GRAPHEN_PRUEFE(P, Strich != std::string::npos && Strich > 0 && Strich + 1 < Wert.size())) return;
    Nummer[AlsIndex(i)] = std::stoi(Wert.substr(0, Strich));
    Low[AlsIndex(i)] = std::stoi(Wert.substr(Strich + 1));
  }
  std::array<int, MaxKnoten + 1> Sortiert = Nummer;
  // Slot 0 is unused and stays outside the sort. Sorted, the numbers must read 1 to n, so none is
  // missing or given twice.
  std::sort(Sortiert.begin() + 1, Sortiert.begin() + 1 + n);
  for (int i = 1; i <= n; ++i) GRAPHEN_PRUEFE(P, Sortiert[AlsIndex(i)] == i);
  int Zuletzt = 0;  // the steps in the order of discovery
  for (const TSchritt& S : E.Schritte) {
    const int a = S.VonKnoten, b = S.NachKnoten;
    // A node that already has a parent may not be discovered again.
    if (!GRAPHEN_PRUEFE(P, a >= 1 && a <= n && b >= 1 && b <= n && N[AlsIndex(a)][AlsIndex(b)] && Vater[AlsIndex(b)] == 0))
      return;
    // Parents are numbered before their children, and the steps follow the order of discovery.
    GRAPHEN_PRUEFE(P, Nummer[AlsIndex(a)] < Nummer[AlsIndex(b)] && Zuletzt < Nummer[AlsIndex(b)]);
    Zuletzt = Nummer[AlsIndex(b)];
    Vater[AlsIndex(b)] = a;
  }
  // The bound on k ends the walk even if faulty steps have linked the parents into a circle.
  const auto Vorfahr = [&Vater](int v, int u) {  // v is u or above it
    for (int k = 0; u != 0 && k <= MaxKnoten; u = Vater[AlsIndex(u)], ++k)
      if (u == v) return true;
    return false;
  };
  // Recomputes low from its meaning: the smallest among v's own number and the numbers at the far
  // ends of non-tree edges leaving v's subtree, v included.
  for (int v = 1; v <= n; ++v) {
    int Soll = Nummer[AlsIndex(v)];
    for (int u = 1; u <= n; ++u) {
      if (!Vorfahr(v, u)) continue;
      for (int w = 1; w <= n; ++w) {
        // Tree edges are skipped in both directions, as the search does not count them as ways
        // back.
        if (!N[AlsIndex(u)][AlsIndex(w)] || Vater[AlsIndex(w)] == u || Vater[AlsIndex(u)] == w) continue;
        // In a depth-first search of an undirected graph a non-tree edge joins a node to one of
        // its ancestors; one between separate branches would show a wrong tree.
        GRAPHEN_PRUEFE(P, Vorfahr(u, w) || Vorfahr(w, u));
        Soll = std::min(Soll, Nummer[AlsIndex(w)]);
      }
    }
    GRAPHEN_PRUEFE(P, Low[AlsIndex(v)] == Soll);
  }
}

}  // namespace graphen
