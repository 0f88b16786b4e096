/*
 * Turns graphs, walks and Euler findings into what a command shows: German UTF-8 lines, step text
 * and step records. Steps known by characters get their node numbers from ErsterKnoten, where 0
 * means no such node; steps known by node numbers get their characters and edge in MatrixSchritt.
 * Edges, nodes and steps count from 1.
 */
#include "ergebnis.h"

#include <algorithm>

#include "textform.h"
#include "zeichensatz.h"

namespace graphen {

int ErsterKnoten(const TGraph& G, char Zeichen) {
  for (int i = 1; i <= G.AnzahlKnoten; ++i)
    if (G.Knoten[i] == Zeichen) return i;
  return 0;
}

Ergebnis MatrixErgebnis(const TGraph& G) {
  Ergebnis E;
  E.AufMatrix = true;
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    const TKante& K = G.Kanten[k];
    const int Letzte = LetzteKante(G, K.Von, K.Nach);
    // With edge 1 as BC,5 and edge 2 as BC,6, k = 1 finds Letzte = 2 and is listed, while k = 2
    // finds itself and is skipped.
    if (Letzte == k || ErsterKnoten(G, K.Von) == 0 || ErsterKnoten(G, K.Nach) == 0) continue;
    E.Verdeckt.push_back(k);
    E.Hinweise.push_back(AlsUtf8(KanteSchreiben(K)) + " zählt nicht: die Matrix hält " +
                         AlsUtf8(KanteSchreiben(G.Kanten[Letzte])));
  }
  return E;
}

std::vector<std::string> BefundHinweise(const TGraph& G, const TEulerBefund& Befund) {
  std::vector<std::string> Zeilen;
  std::string Ungerade;
  std::array<bool, 256> Genannt{};
  const auto Nenne = [&](std::size_t c) {
    // Zero is even, so characters without edges drop out; Genannt stops the second loop, which
    // adds unlisted characters in byte order, from repeating a name.
    if (Befund.Enden[c] % 2 == 0 || Genannt[c]) return;
    Genannt[c] = true;
    if (!Ungerade.empty()) Ungerade.append(", ");
    Ungerade.append(Zeichen(static_cast<char>(c)));
  };
  for (int i = 1; i <= G.AnzahlKnoten; ++i) Nenne(static_cast<unsigned char>(G.Knoten[i]));
  for (std::size_t c = 0; c < Genannt.size(); ++c) Nenne(c);
  if (!Ungerade.empty()) Zeilen.push_back("Ungerade Anzahl von Kantenenden: " + Ungerade);
  if (Befund.Stuecke > 1) Zeilen.push_back("Die Kanten bilden " + std::to_string(Befund.Stuecke) + " getrennte Stücke");
  return Zeilen;
}

std::string SchrittListenText(const TKantenliste& Liste, std::string_view Trenner) {
  std::string Text;
  for (int k = 1; k <= Liste.Anzahl; ++k) {
    ZeichenAnhaengen(Text, Liste.Kanten[k].Von);
    ZeichenAnhaengen(Text, Liste.Kanten[k].Nach);
    Text += Trenner;
  }
  return Text;
}

std::vector<TSchritt> SchritteNachZeichen(const TGraph& G, const TKantenliste& Liste,
                                          const Feld<int, MaxKanten>& Kanten) {
  std::vector<TSchritt> Schritte;
  // A negative Anzahl cast to size_t would become a huge request and make reserve throw.
  Schritte.reserve(static_cast<std::size_t>(std::max(Liste.Anzahl, 0)));
  for (int s = 1; s <= Liste.Anzahl; ++s) {
    const TKante& K = Liste.Kanten[s];
    Schritte.push_back({K.Von, K.Nach, Kanten[s], ErsterKnoten(G, K.Von), ErsterKnoten(G, K.Nach)});
  }
  return Schritte;
}

std::string NeuanfangHinweis(const TGraph& G, const std::vector<TNeuanfang>& Neuanfaenge) {
  if (Neuanfaenge.empty()) return {};
  std::string Namen;
  for (const TNeuanfang& A : Neuanfaenge) {
    if (!Namen.empty()) Namen += ", ";
    // A number outside 1..MaxKnoten prints as '?' instead of indexing outside the node list.
    Namen += Zeichen(A.Knoten >= 1 && A.Knoten <= MaxKnoten ? G.Knoten[A.Knoten] : '?');
  }
  return "Neu begonnen bei " + Namen + ": von den Knoten davor aus nicht erreichbar";
}

TSchritt MatrixSchritt(const TGraph& G, int Von, int Nach) {
  const char a = G.Knoten[Von];
  const char b = G.Knoten[Nach];
  // Keeps the given node numbers: if two nodes share a character, a lookup by character would
  // yield only the first.
  return {a, b, LetzteKante(G, a, b), Von, Nach};
}

TKantenliste AlsKantenliste(const std::vector<TSchritt>& Schritte) {
  TKantenliste Liste;
  for (const TSchritt& S : Schritte) {
    ++Liste.Anzahl;
    Liste.Kanten[Liste.Anzahl] = TKante{S.Von, S.Nach, 0};
  }
  return Liste;
}

}  // namespace graphen
