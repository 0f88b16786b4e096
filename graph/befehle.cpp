/*
 * Runs a command on a graph and words its outcome for the user. Ausfuehren picks the TGraph
 * operation; the path commands fill a local list, which Pfad turns into text through
 * SchrittListenText and also hands on as Schritte. The other commands return text alone.
 * MatrixZellen is a separate entry that reads the same adjacency matrix as the Adjazenzliste text.
 * Nodes, edges and steps count from 1.
 */
#include "befehle.h"

#include "textform.h"

namespace graphen {

namespace {

constexpr std::string_view Strich = "-";
constexpr std::string_view Komma = ", ";

// Leer replaces the text only when the list has no steps and Leer itself is not empty.
[[nodiscard]] Ergebnis Pfad(const TKantenliste& Liste, std::string_view Trenner, std::string_view Leer = {}) {
  Ergebnis E;
  E.Text = Liste.Anzahl > 0 || Leer.empty() ? SchrittListenText(Liste, Trenner) : std::string(Leer);
  E.Schritte = Liste;
  return E;
}

// One line per node: with weights 5 to B and 7 to C, node A gives "A: B(5), C(7)"; without
// neighbours it gives "A:". The diagonal is skipped.
[[nodiscard]] std::string Adjazenzliste(const TGraph& G) {
  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  std::string Text;
  for (int i = 1; i <= G.AnzahlKnoten; ++i) {
    if (i > 1) Text += '\n';
    Text += G.Knoten[i];
    Text += ':';
    bool Erster = true;
    for (int j = 1; j <= G.AnzahlKnoten; ++j) {
      if (j == i || M[i][j] == Unendlich) continue;
      if (!Erster) Text += ',';
      Erster = false;
      Text += ' ';
      Text += G.Knoten[j];
      Text += '(' + IntToStr(M[i][j]) + ')';
    }
  }
  return Text;
}

}  // namespace

std::string SchrittListenText(const TKantenliste& Liste, std::string_view Trenner) {
  std::string Text;
  for (int k = 1; k <= Liste.Anzahl; ++k) {
    Text += Liste.Kanten[k].Von;
    Text += Liste.Kanten[k].Nach;
    Text += Trenner;
  }
  return Text;
}

bool IstEulerkreis(const TGraph& G, const TKantenliste& Liste) {
  // Refusing an empty list here also keeps the last comparison from reading step 0.
  if (Liste.Anzahl != G.AnzahlKanten || Liste.Anzahl < 1) return false;
  for (int k = 1; k < Liste.Anzahl; ++k)
    if (Liste.Kanten[k].Nach != Liste.Kanten[k + 1].Von) return false;
  return Liste.Kanten[Liste.Anzahl].Nach == Liste.Kanten[1].Von;
}

Ergebnis Ausfuehren(Befehl B, const TGraph& G) {
  TKantenliste Liste;
  switch (B) {
    case Befehl::Existenz:
      return {G.ExistiertEulerkreis() ? "Ja, es gibt einen Eulerkreis!" : "Nein, es gibt keinen Eulerkreis!", {}};
    case Befehl::Eulerkreis: {
      G.FindeEulerkreis(Liste);
      Ergebnis E = Pfad(Liste, Strich);
      // Only the text changes; Schritte keeps the steps found. A graph without edges must be
      // excepted, because IstEulerkreis is false for it.
      if (G.AnzahlKanten > 0 && !IstEulerkreis(G, Liste)) E.Text = "Nein, es gibt keinen Eulerkreis!";
      return E;
    }
    case Befehl::Adjazenzliste:
      return {Adjazenzliste(G), {}};
    case Befehl::Tiefensuche:
      G.Tiefensuche(Liste);
      return Pfad(Liste, Komma);
    case Befehl::TiefensucheMitStack:
      G.TiefensucheMitStack(Liste);
      return Pfad(Liste, Komma);
    case Befehl::Breitensuche:
      G.BreitensucheMitQueue(Liste);
      return Pfad(Liste, Komma);
    case Befehl::Hamilton:
      G.Hamiltonkreis(Liste);
      return Pfad(Liste, Strich, "Es gibt keinen Hamiltonkreis");
    case Befehl::TSP:
      G.KuerzesteRundreise(Liste);
      return Pfad(Liste, Strich, "Es gibt keine Rundreise");
  }
  // Reached only by a value outside the enumerators.
  return {};
}

TMatrixZellen MatrixZellen(const TGraph& G) {
  TAdjazenzmatrix M{};
  G.BildeAdjazenzmatrix(M);
  TMatrixZellen Z;  // no {}: clang 14 crashes on value-initialising this array of strings
  for (int c = 1; c <= MaxKnoten; ++c) {
    const auto C = static_cast<std::size_t>(c);
    Z[C][0] = std::string(1, G.Knoten[c]);
    Z[0][C] = Z[C][0];
    for (int r = 1; r <= MaxKnoten; ++r) {
      auto& Zelle = Z[C][static_cast<std::size_t>(r)];
      // Slots beyond the node count get no weight, though their headers are filled above.
      if (c > G.AnzahlKnoten || r > G.AnzahlKnoten)
        Zelle.clear();
      else
        Zelle = M[c][r] == Unendlich ? "---" : IntToStr(M[c][r]);
    }
  }
  return Z;
}

}  // namespace graphen
