// "Finde Eulerkreis": a walk over every edge, built step by step from the
// start node, rotated when it gets stuck.
#include <array>

#include "ergebnis.h"
#include "graph.h"

namespace graphen {

namespace {

[[nodiscard]] bool Trifft(const TKante& Kante, char Knoten) { return Kante.Von == Knoten || Kante.Nach == Knoten; }

[[nodiscard]] bool HatKante(const TGraph& G, char Knoten) {
  for (int k = 1; k <= G.AnzahlKanten; ++k)
    if (Trifft(G.Kanten[k], Knoten)) return true;
  return false;
}

/// The construction. Nummern, when given, receives for each step the edge
/// it walks and is rotated with the steps.
void Konstruiere(const TGraph& G, TKantenliste& Liste, Feld<int, MaxKanten>* Nummern) {
  Liste.Anzahl = 0;
  std::array<bool, MaxKanten + 1> Benutzt{};
  if (G.AnzahlKanten <= 0) return;

  char Aktuell = EulerStartKnoten(G);
  int Unbenutzt = G.AnzahlKanten;
  int DrehungenOhneSchritt = 0;
  while (Unbenutzt > 0) {
    int Gewaehlt = 0;
    for (int k = 1; k <= G.AnzahlKanten; ++k)
      if (!Benutzt[static_cast<std::size_t>(k)] && Trifft(G.Kanten[k], Aktuell)) Gewaehlt = k;

    if (Gewaehlt != 0) {
      const TKante& Kante = G.Kanten[Gewaehlt];
      const char Ende = Kante.Nach == Aktuell ? Kante.Von : Kante.Nach;
      ++Liste.Anzahl;
      Liste.Kanten[Liste.Anzahl] = TKante{Aktuell, Ende, 0};
      if (Nummern != nullptr) (*Nummern)[Liste.Anzahl] = Gewaehlt;
      Benutzt[static_cast<std::size_t>(Gewaehlt)] = true;
      --Unbenutzt;
      Aktuell = Ende;
      DrehungenOhneSchritt = 0;
      continue;
    }
    // Stuck. After Anzahl rotations in a row the list is back as it was,
    // so no node of the walk has an unused edge: the walk cannot grow.
    if (Liste.Anzahl == 0 || DrehungenOhneSchritt == Liste.Anzahl) return;
    const TKante Erster = Liste.Kanten[1];
    for (int i = 1; i < Liste.Anzahl; ++i) Liste.Kanten[i] = Liste.Kanten[i + 1];
    Liste.Kanten[Liste.Anzahl] = Erster;
    if (Nummern != nullptr) {
      const int ErsteNummer = (*Nummern)[1];
      for (int i = 1; i < Liste.Anzahl; ++i) (*Nummern)[i] = (*Nummern)[i + 1];
      (*Nummern)[Liste.Anzahl] = ErsteNummer;
    }
    Aktuell = Erster.Nach;
    ++DrehungenOhneSchritt;
  }
}

}  // namespace

char EulerStartKnoten(const TGraph& G) {
  for (int i = 1; i <= G.AnzahlKnoten; ++i)
    if (HatKante(G, G.Knoten[i])) return G.Knoten[i];
  return G.Kanten[1].Von;
}

void TGraph::FindeEulerkreis(TKantenliste& Liste) const { Konstruiere(*this, Liste, nullptr); }

bool IstEulerkreis(const TGraph& G, const TKantenliste& Liste) {
  if (Liste.Anzahl != G.AnzahlKanten || Liste.Anzahl < 1) return false;
  for (int k = 1; k < Liste.Anzahl; ++k)
    if (Liste.Kanten[k].Nach != Liste.Kanten[k + 1].Von) return false;
  return Liste.Kanten[Liste.Anzahl].Nach == Liste.Kanten[1].Von;
}

/// The steps when they form an Euler circuit, else "Nein, ...". A graph
/// without edges has the empty circuit.
Ergebnis EulerkreisBefehl(const TGraph& G) {
  TKantenliste Liste;
  Feld<int, MaxKanten> Nummern{};
  Konstruiere(G, Liste, &Nummern);
  Ergebnis E;
  E.HatSchritte = true;
  E.Schritte = SchritteNachZeichen(G, Liste, Nummern);
  E.Gueltig = G.AnzahlKanten <= 0 || IstEulerkreis(G, Liste);
  E.Text = E.Gueltig ? SchrittListenText(Liste, "-") : "Nein, es gibt keinen Eulerkreis!";
  return E;
}

}  // namespace graphen
