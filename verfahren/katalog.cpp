#include "verfahren/katalog.h"

#include "graph/zeichensatz.h"
#include "verfahren/breitensuche/breitensuche.h"
#include "verfahren/eulerkreis/eulerkreis.h"
#include "verfahren/eulerweg/eulerweg.h"
#include "verfahren/hamilton/hamilton.h"
#include "verfahren/tiefensuche/tiefensuche.h"
#include "verfahren/tiefensuche_stack/tiefensuche_stack.h"
#include "verfahren/tsp/tsp.h"

#include <array>
#include <stdexcept>
#include <string>

namespace graphen {

// The run functions, each defined beside its algorithm.
Ergebnis ExistenzBefehl(const TGraph& G);
Ergebnis AdjazenzmatrixBefehl(const TGraph& G);
Ergebnis AdjazenzlisteBefehl(const TGraph& G);
Ergebnis DijkstraBefehl(const TGraph& G);
Ergebnis PrimBefehl(const TGraph& G);
Ergebnis KruskalBefehl(const TGraph& G);
Ergebnis BeispielBefehl(const TGraph& G);

// The step protocols, each defined beside its algorithm.
void DijkstraProtokoll(const TGraph& G, TMelder& M);
void PrimProtokoll(const TGraph& G, TMelder& M);
void KruskalProtokoll(const TGraph& G, TMelder& M);
const TVerfahren& DijkstraVerfahren();
const TVerfahren& PrimVerfahren();
const TVerfahren& KruskalVerfahren();

namespace {

/// A command from an algorithm that gives its own record, and what the
/// record means.
template <auto Lauf, auto Deutung>
Ergebnis Befehlsergebnis(const TGraph& G) {
  return Deutung(G, Lauf(G));
}

constexpr unsigned Pfad = TraegtSchritte;
constexpr unsigned Rundreise = TraegtSchritte | TraegtLaenge;
constexpr unsigned Durchlauf = TraegtSchritte | TraegtNeuanfaenge;
constexpr std::string_view Weitere = "Weitere Verfahren";

constexpr std::array Katalog{
    TBefehl{"existenz", "Eulerkreis", "MI_ExistenzEulerkreis", "Prüfe Existenz", "MI_ExistenzEulerkreisClick",
            "Prüfe Existenz (Eulerkreis)", ExistenzBefehl, Ziel::Meldung, TraegtBefund, nullptr, nullptr, true,
            "Prüfe, ob der Graph einen Eulerkreis hat, und begründe die Antwort."},
    TBefehl{"eulerkreis", "Eulerkreis", "MI_FindeEulerkreis", "Finde Eulerkreis", "MI_FindeEulerkreisClick",
            "Finde Eulerkreis", Befehlsergebnis<&FindeEulerkreis, &EulerkreisErgebnis>, Ziel::Meldung, Pfad, nullptr,
            nullptr, true,
            "Bestimme einen Eulerkreis: einen geschlossenen Weg, der jede Kante genau einmal benutzt.", &SchrittfolgeVon<TEulerkreisSchritte>},
    TBefehl{"adjazenzmatrix", "Darstellung als...", "MI_Adjazenzmatrix", "Adjazenzmatrix",
            "MI_AdjazenzmatrixClick", "Adjazenzmatrix, Zellen durch Tabulatoren getrennt", AdjazenzmatrixBefehl,
            Ziel::Gitter, TraegtZellen, nullptr, nullptr, true,
            "Stelle die Adjazenzmatrix des Graphen auf (--- für keine Kante)."},
    TBefehl{"adjazenzliste", "Darstellung als...", "MI_Adjanzenzliste", "Adjazenzliste", "MI_AdjanzenzlisteClick",
            "Adjazenzliste", AdjazenzlisteBefehl, Ziel::Meldung, TraegtNichts, nullptr, nullptr, true,
            "Schreibe die Adjazenzliste des Graphen auf: zu jedem Knoten seine Nachbarn mit den Gewichten."},
    TBefehl{"tiefensuche", "Traversierung", "MI_Tiefensuche", "Tiefensuche", "MI_TiefensucheClick", "Tiefensuche",
            Befehlsergebnis<&Tiefensuche, &DurchlaufErgebnis>, Ziel::Meldung, Durchlauf, nullptr, nullptr, true,
            "Durchlaufe den Graphen ab %1 in der Tiefe (Nachbarn in der Reihenfolge der Knotenliste) und notiere die "
            "Kanten, über die jeder Knoten zuerst erreicht wird.", &SchrittfolgeVon<TTiefensucheSchritte>},
    TBefehl{"tiefensuche-stack", "Traversierung", "MI_Tiefensuche_mit_Stack", "Tiefensuche mit Stack",
            "MI_Tiefensuche_mit_StackClick", "Tiefensuche mit Stack", Befehlsergebnis<&TiefensucheMitStack, &DurchlaufErgebnis>,
            Ziel::Meldung, Durchlauf, nullptr, nullptr, true,
            "Durchlaufe den Graphen ab %1 in der Tiefe mit einem Stapel und notiere nach jedem Schritt den Inhalt "
            "des Stapels und die Kante, über die ein Knoten entdeckt wird.", &SchrittfolgeVon<TStapelSchritte>},
    TBefehl{"breitensuche", "Traversierung", "MI_Breitensuche_mit_Queue", "Breitensuche mit Queue",
            "MI_Breitensuche_mit_QueueClick", "Breitensuche mit Queue",
            Befehlsergebnis<&BreitensucheMitQueue, &DurchlaufErgebnis>, Ziel::Meldung, Durchlauf, nullptr, nullptr, true,
            "Durchlaufe den Graphen ab %1 in der Breite mit einer Schlange und notiere nach jedem Schritt den Inhalt "
            "der Schlange und die Kante, über die ein Knoten entdeckt wird.", &SchrittfolgeVon<TSchlangeSchritte>},
    TBefehl{"hamilton", "Rundreiseproblem", "MI_Hamilton", "Hamilton", "MI_HamiltonClick", "Hamilton",
            Befehlsergebnis<&Hamiltonkreis, &HamiltonErgebnis>, Ziel::Meldung, Rundreise, nullptr, nullptr, true,
            "Bestimme einen Hamiltonkreis ab %1: eine Rundreise, die jeden Knoten genau einmal besucht.", &SchrittfolgeVon<THamiltonSchritte>},
    TBefehl{"tsp", "Rundreiseproblem", "MI_TSP", "TSP", "MI_TSPClick", "TSP (kürzeste Rundreise)",
            Befehlsergebnis<&KuerzesteRundreise, &TspErgebnis>, Ziel::Meldung, Rundreise, nullptr, nullptr, true,
            "Bestimme eine Rundreise minimaler Länge ab %1.", &SchrittfolgeVon<TTspSchritte>},
    TBefehl{"eulerweg", Weitere, "MI_FindeEulerweg", "Finde Eulerweg", "MI_FindeEulerwegClick",
            "Finde Eulerweg (jede Kante genau einmal)", Befehlsergebnis<&Eulerweg, &EulerwegErgebnis>, Ziel::Meldung,
            Pfad | TraegtBefund, nullptr, nullptr, true,
            "Bestimme einen Eulerweg: einen Weg, der jede Kante genau einmal benutzt.", &SchrittfolgeVon<TEulerwegSchritte>},
    TBefehl{"dijkstra", Weitere, "MI_Dijkstra", "Kürzeste Wege (Dijkstra)", "MI_DijkstraClick",
            "Kürzeste Wege vom ersten Knoten aus (Dijkstra)", DijkstraBefehl, Ziel::Meldung, Pfad | TraegtWerte,
            DijkstraProtokoll, DijkstraVerfahren, true,
            "Bestimme die kürzesten Wege von %1 zu allen Knoten und ihre Längen.", &TAlteFolge<DijkstraProtokoll, DijkstraVerfahren, DijkstraBefehl, false, false>::Folge},
    TBefehl{"prim", Weitere, "MI_Prim", "Minimaler Spannbaum (Prim)", "MI_PrimClick", "Minimaler Spannbaum (Prim)",
            PrimBefehl, Ziel::Meldung, Durchlauf, PrimProtokoll, PrimVerfahren, true,
            "Bestimme mit dem Verfahren von Prim ab %1 einen minimalen Spannbaum und sein Gesamtgewicht.", &TAlteFolge<PrimProtokoll, PrimVerfahren, PrimBefehl, false, false>::Folge},
    TBefehl{"kruskal", Weitere, "MI_Kruskal", "Minimaler Spannbaum (Kruskal)", "MI_KruskalClick",
            "Minimaler Spannbaum (Kruskal)", KruskalBefehl, Ziel::Meldung, Pfad, KruskalProtokoll, KruskalVerfahren, true,
            "Bestimme mit dem Verfahren von Kruskal einen minimalen Spannbaum und sein Gesamtgewicht.", &TAlteFolge<KruskalProtokoll, KruskalVerfahren, KruskalBefehl, false, false>::Folge},
    TBefehl{"beispiel", "", "", "", "", "schreibt den Beispielgraphen als Graphdatei", BeispielBefehl,
            Ziel::Graphdatei, TraegtNichts, nullptr, nullptr, false},
};

}  // namespace

std::span<const TBefehl> Befehle() { return Katalog; }

const TBefehl* BefehlZumWort(std::string_view Wort) {
  for (const TBefehl& B : Katalog)
    if (B.Wort == Wort) return &B;
  return nullptr;
}

TEreignisProtokoll Protokollieren(const TBefehl& B, const TGraph& G) {
  TEreignisProtokoll P(G, B.Verfahren());
  B.Schritte(G, P);
  P.Abschliessen();
  return P;
}

std::string AufgabeText(const TBefehl& B, const TGraph& G) {
  std::string Text(B.Aufgabe);
  const std::string Erster = G.AnzahlKnoten >= 1 ? AlsUtf8(std::string_view(&G.Knoten[1], 1)) : "dem ersten Knoten";
  for (auto Stelle = Text.find("%1"); Stelle != std::string::npos; Stelle = Text.find("%1", Stelle + Erster.size()))
    Text.replace(Stelle, 2, Erster);
  return Text;
}

const TBefehl& Befehl(std::string_view Wort) {
  if (const TBefehl* B = BefehlZumWort(Wort)) return *B;
  throw std::out_of_range("kein Befehl " + std::string(Wort));
}

}  // namespace graphen
