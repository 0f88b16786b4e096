// What the three traversals share in their results and step protocols.
#include "verfahren/durchlauf/durchlauf.h"

#include <algorithm>
#include <numeric>

namespace graphen {

// Turns the moves a walk recorded into a command's result, checks such a result against the graph,
// and words and draws single protocol steps. DurchlaufErgebnis sends the moves through
// DurchlaufListe to get the text; PruefeDurchlauf rebuilds that text from the result's own steps,
// so both must use the same ", " separator. The container functions build on the general ones:
// BehaelterSatz hands starts to StartSatz, and BehaelterAnsicht puts the container's row ahead of
// those DurchlaufAnsicht appends. No state is kept between calls.
void DurchlaufListe(const TGraph& G, const TDurchlauf& D, TKantenliste& Liste) {
  Liste.Anzahl = D.Anzahl;
  for (int s = 1; s <= D.Anzahl; ++s)
    Liste.Kanten[s] = TKante{G.Knoten[D.Wege[s].first], G.Knoten[D.Wege[s].second], 0};
}

Ergebnis DurchlaufErgebnis(const TGraph& G, const TDurchlauf& D) {
  Ergebnis E = MatrixErgebnis(G);
  E.HatSchritte = true;
  for (int s = 1; s <= D.Anzahl; ++s) E.Schritte.push_back(MatrixSchritt(G, D.Wege[s].first, D.Wege[s].second));
  TKantenliste Liste;
  DurchlaufListe(G, D, Liste);
  E.Text = SchrittListenText(Liste, ", ");
  // The array has a fixed size and only its first AnzahlNeuanfaenge entries are filled, so the
  // copy must stop there.
  E.Neuanfaenge.assign(D.Neuanfaenge.begin(), D.Neuanfaenge.begin() + D.AnzahlNeuanfaenge);
  if (!E.Neuanfaenge.empty()) E.Hinweise.insert(E.Hinweise.begin(), NeuanfangHinweis(G, E.Neuanfaenge));
  return E;
}

namespace {

/// Number of pieces of the nodes 1..n joined by usable entries.
[[nodiscard]] int Stueckzahl(const TAdjazenzmatrix& M, int n) {
  // Each node starts as a piece of its own, labelled with its own number.
  std::array<int, MaxKnoten + 1> Stueck{};
  std::iota(Stueck.begin(), Stueck.end(), 0);
  // Joined nodes take the smaller of their labels until a pass changes nothing; labels only
  // shrink, so this ends. With edges 1-3 and 3-2, the first pass turns 1,2,3 into 1,2,1 and then
  // 1,1,1.
  for (bool Geaendert = true; Geaendert;) {
    Geaendert = false;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        auto& a = Stueck[static_cast<std::size_t>(i)];
        auto& b = Stueck[static_cast<std::size_t>(j)];
        if (IstNutzbar(M[i][j]) && a != b) {
          a = b = std::min(a, b);
          Geaendert = true;
        }
      }
  }
  int Zahl = 0;
  // A piece ends up labelled with its lowest node number, so exactly one node in it still carries
  // its own.
  for (int i = 1; i <= n; ++i) Zahl += Stueck[static_cast<std::size_t>(i)] == i ? 1 : 0;
  return Zahl;
}

}  // namespace

void PruefeDurchlauf(const TGraph& G, const Ergebnis& E, TPruefung& P) {
  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  const int n = std::max(G.AnzahlKnoten, 0);
  const TKantenliste L = AlsKantenliste(E.Schritte);
  GRAPHEN_PRUEFE(P, L.Anzahl >= 0 && L.Anzahl <= std::max(n - 1, 0));
  // The start of a piece costs no step: 5 nodes in 2 pieces must give 3 steps.
  GRAPHEN_PRUEFE(P, L.Anzahl == n - Stueckzahl(M, n));
  for (const TSchritt& S : E.Schritte) {
    // The numbers index the matrix next, so one out of range ends the whole check here.
    if (!GRAPHEN_PRUEFE(P, S.VonKnoten >= 1 && S.VonKnoten <= n && S.NachKnoten >= 1 && S.NachKnoten <= n)) return;
    GRAPHEN_PRUEFE(P, IstNutzbar(M[S.VonKnoten][S.NachKnoten]));
    GRAPHEN_PRUEFE(P, S.Kante == LetzteKante(G, S.Von, S.Nach));
  }
  GRAPHEN_PRUEFE(P, E.Text == SchrittListenText(L, ", "));
  // a new start for every piece after the first, before its steps
  GRAPHEN_PRUEFE(P, static_cast<int>(E.Neuanfaenge.size()) == std::max(Stueckzahl(M, n) - 1, 0));
  for (const TNeuanfang& A : E.Neuanfaenge) GRAPHEN_PRUEFE(P, A.Knoten >= 2 && A.Knoten <= n && A.Schritt >= 1);
}

std::string StartSatz(const TGraph& G, int Knoten, bool NeuesStueck, std::string_view Wohin) {
  const std::string K = Name(G, Knoten);
  if (!NeuesStueck) return K + " ist der erste Knoten: " + K + " wird markiert" + std::string(Wohin) + ".";
  return K + " ist von den bisher markierten Knoten aus nicht erreichbar: ein neues Stück beginnt, " + K +
         " wird markiert" + std::string(Wohin) + ".";
}

TAnsicht DurchlaufAnsicht(const TGraph& G, const TDurchlaufStand& Z, int Kante, std::vector<TZustandszeile> Zeilen) {
  TAnsicht A;
  if (Z.Aktuell >= 1 && Z.Aktuell <= G.AnzahlKnoten) A.Aktuell = Z.Aktuell;
  A.Markiert = Z.Markiert;
  for (int n = 0; n < Z.Neustarts.Anzahl; ++n) A.Neuanfang[static_cast<std::size_t>(Z.Neustarts[n])] = true;
  A.Schritte = Z.Schritte;
  A.Betrachtet = Kante;
  A.Zeilen = std::move(Zeilen);
  A.Zeilen.push_back(MarkiertZeile(G, Z.Markiert));
  A.Zeilen.push_back(SchrittZeile(Z.Schritte, false));
  return A;
}

int BehaelterCodezeile(const TBehaelterSchritt& S) {
  switch (S.Was) {
    case TBehaelterSchritt::Art::Start:
      return 1;
    case TBehaelterSchritt::Art::Entdeckt:
      return 5;
    case TBehaelterSchritt::Art::Heraus:
      // Leaves the switch for the return below it, which gives the function a value on every path.
      break;
  }
  return 6;
}

std::string BehaelterSatz(const TGraph& G, const TBehaelterSchritt& S, const TBehaelterWorte& Worte) {
  switch (S.Was) {
    case TBehaelterSchritt::Art::Start:
      return StartSatz(G, S.Knoten, S.NeuesStueck, Worte.Start);
    case TBehaelterSchritt::Art::Entdeckt:
      return Name(G, S.Knoten) + " wird über die Kante " + KanteMitGewicht(G, S.Von, S.Knoten, S.Kante) +
             std::string(Worte.Entdeckt);
    case TBehaelterSchritt::Art::Heraus:
      break;
  }
  return Name(G, S.Knoten) + std::string(Worte.Heraus);
}

TAnsicht BehaelterAnsicht(const TGraph& G, const TBehaelterSchritt* Letzter, const TBehaelterZustand& Z,
                          std::string_view Titel, bool Spalte) {
  // Without a last step there is no edge to highlight, hence 0.
  TAnsicht A =
      DurchlaufAnsicht(G, Z, Letzter != nullptr ? Letzter->Kante : 0, {BehaelterZeile(G, Titel, Spalte, Z.Behaelter)});
  A.Behaelter = Z.Behaelter.Liste();
  return A;
}

}  // namespace graphen
