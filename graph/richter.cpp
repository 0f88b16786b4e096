/*
 * Turns a move written as one or two node characters into node numbers and back, and words the
 * refusals. KnotenLesen looks characters up with ErsterKnoten, so a move is unambiguous only on a
 * graph that ZeichenEindeutig accepts; that one throws, while KnotenLesen hands its refusal back
 * in Grund. KeinNachbar and KeineBaumkante only explain a refused pair from the matrix; they do
 * not test whether the refusal was right.
 */
#include "richter.h"

#include "fehler.h"
#include "textform.h"
#include "zeichensatz.h"

namespace graphen {

void ZeichenEindeutig(const TGraph& G, bool Kantenenden) {
  for (int k = 1; Kantenenden && k <= G.AnzahlKanten; ++k)
    if (IstBlank(G.Kanten[k].Von) || IstBlank(G.Kanten[k].Nach))
      throw Fehler::Inhalt("Kante " + std::to_string(k) +
                           " endet an einem Leerzeichen oder einem Tabulator: als Zug lässt sie sich nicht schreiben");
  for (int i = 1; i <= G.AnzahlKnoten; ++i) {
    const char c = G.Knoten[i];
    if (IstBlank(c))
      throw Fehler::Inhalt("Knoten " + std::to_string(i) +
                           " ist ein Leerzeichen oder ein Tabulator: als Zug lässt er sich nicht schreiben");
    // Compares with earlier nodes only, so A, B, A is reported as nodes 1 and 3.
    for (int j = 1; j < i; ++j)
      if (G.Knoten[j] == c)
        throw Fehler::Inhalt("Die Knoten " + std::to_string(j) + " und " + std::to_string(i) + " heißen beide „" +
                             Zeichen(c) + "“: ein Zug nennt Knoten bei ihrem Zeichen und wäre hier nicht eindeutig");
  }
}

std::string KeinZug(std::string_view Zug, std::string_view Zugform) {
  return "„" + SteuerzeichenAlsSymbole(AlsUtf8(Zug)) + "“ ist kein Zug: " + std::string(Zugform) + ".";
}

std::string KeinKnoten(char Zeichen_, std::string_view Zugform) {
  return "„" + SteuerzeichenAlsSymbole(Zeichen(Zeichen_)) + "“ ist kein Knoten des Graphen: " + std::string(Zugform) + ".";
}

TKnotenzug KnotenLesen(const TGraph& G, std::string_view Zug, bool Kanten, std::string_view Zugform) {
  TKnotenzug K;
  // With Kanten a single character is accepted too, and Nach then keeps its initial value.
  if (Zug.empty() || Zug.size() > (Kanten ? 2U : 1U)) {
    K.Grund = KeinZug(Zug, Zugform);
    return K;
  }
  // Every character is looked up before Von or Nach is set, so a refused move leaves both
  // untouched.
  for (const char c : Zug)
    if (ErsterKnoten(G, c) == 0) {
      K.Grund = KeinKnoten(c, Zugform);
      return K;
    }
  K.Von = ErsterKnoten(G, Zug[0]);
  if (Zug.size() == 2) K.Nach = ErsterKnoten(G, Zug[1]);
  return K;
}

std::string Zugzeichen(const TGraph& G, int Von, int Nach) {
  std::string Zug(1, G.Knoten[Von]);
  if (Nach != 0) Zug += G.Knoten[Nach];
  return Zug;
}

namespace {

/// Why the edge between a and b does not count: its weight; empty when no
/// edge joins them or it counts.
[[nodiscard]] std::string Zaehltnicht(const TGraph& G, const TKantenmatrix& M, int a, int b) {
  const int Kante = M.Kante[a][b];
  if (Kante == 0 || IstNutzbar(M.Gewicht[a][b])) return {};
  return "die Kante " + KanteMitGewicht(G, a, b, Kante) + " zählt nicht, " + std::string(NutzbareGewichte);
}

}  // namespace

std::string KeinNachbar(const TGraph& G, const TKantenmatrix& M, int Von, int Nach) {
  const std::string Grund = Zaehltnicht(G, M, Von, Nach);
  return Name(G, Nach) + " ist kein Nachbar von " + Name(G, Von) + (Grund.empty() ? "" : ": " + Grund) + ".";
}

std::string KeineBaumkante(const TGraph& G, const TKantenmatrix& M, int a, int b) {
  // Handled first because a loop with a usable weight would get no reason from Zaehltnicht.
  if (a == b)
    return M.Kante[a][b] != 0 ? Name(G, a) + Name(G, b) + " ist eine Schleife: sie gehört zu keinem Baum."
                              : "Zwischen " + Name(G, a) + " und " + Name(G, b) + " liegt keine Kante.";
  if (M.Kante[a][b] == 0) return "Zwischen " + Name(G, a) + " und " + Name(G, b) + " liegt keine Kante.";
  std::string Grund = Zaehltnicht(G, M, a, b);
  // The entry is usable here, yet BaumKandidat still refuses it if its edge is a loop, as between
  // two nodes of the same character.
  if (Grund.empty()) return "Zwischen " + Name(G, a) + " und " + Name(G, b) + " liegt keine Kante, die zählt.";
  // The reason starts with "die" and now opens the sentence.
  Grund[0] = 'D';
  return Grund + ".";
}

}  // namespace graphen
