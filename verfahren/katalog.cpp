/*
 * Keeps the program's commands in one constant table and gives read access to it. An entry ties
 * the word that names a command to its texts and to the functions that compute, step through,
 * check and judge it, so the procedures themselves know nothing of the table. Callers either walk
 * the whole table or look up one entry by its word, with a null pointer or an exception as the
 * answer to an unknown one. From an entry, two further functions derive text: a handler name, and
 * the exercise wording fitted to a graph. Nothing here changes after compilation, so no order of
 * calls is needed.
 */
#include "verfahren/katalog.h"

#include <array>
#include <stdexcept>
#include <string>

#include "graph/richter.h"
#include "graph/schritte.h"
#include "graph/zeichensatz.h"
#include "verfahren/adjazenzliste/adjazenzliste.h"
#include "verfahren/adjazenzmatrix/adjazenzmatrix.h"
#include "verfahren/beispiel/beispiel.h"
#include "verfahren/breitensuche/breitensuche.h"
#include "verfahren/bruecken/bruecken.h"
#include "verfahren/dijkstra/dijkstra.h"
#include "verfahren/eulerkreis/eulerkreis.h"
#include "verfahren/eulerweg/eulerweg.h"
#include "verfahren/existenz/existenz.h"
#include "verfahren/faerbung/faerbung.h"
#include "verfahren/floyd/floyd.h"
#include "verfahren/fluss/fluss.h"
#include "verfahren/hamilton/hamilton.h"
#include "verfahren/kruskal/kruskal.h"
#include "verfahren/prim/prim.h"
#include "verfahren/tiefensuche/tiefensuche.h"
#include "verfahren/tiefensuche_stack/tiefensuche_stack.h"
#include "verfahren/tsp/tsp.h"
#include "verfahren/zweiteilig/zweiteilig.h"

namespace graphen {

namespace {

// Pfad, Rundreise and Durchlauf are sets of bits for Inhalt, and entries add further bits with |,
// as dijkstra does with Pfad | TraegtWerte. Inhalt is set independently of the field Schritte:
// faerbung, floyd and fluss name a step sequence there without having TraegtSchritte in Inhalt. So
// one can't be derived from the other.
constexpr unsigned Pfad = TraegtSchritte;
// For the two round trip commands, hamilton and tsp, whose results have a length besides their
// steps.
constexpr unsigned Rundreise = TraegtSchritte | TraegtLaenge;
// Shared by the three traversals and by prim, bruecken and zweiteilig; the last two add their own
// bits to it.
constexpr unsigned Durchlauf = TraegtSchritte | TraegtNeuanfaenge;
// One constant for the nine entries from eulerweg to fluss, so that their Menue can't drift apart
// by a typing slip.
constexpr std::string_view Weitere = "Weitere Verfahren";

// The array deduces its length, so a new command needs only a new entry. The designated
// initializers must follow the order in which TBefehl declares its fields, and a field left out
// takes its default: beispiel has no menu, exercise or check, and existenz no steps.
// Befehlsergebnis joins two functions whose types must fit: for fluss, MaximalerFluss returns the
// TFluss that FlussErgebnis takes beside the graph. Pruefen gets the finished Ergebnis instead, so
// PruefeFluss judges what is shown and not the TFluss behind it. Each Wort must be unique, since
// the lookup stops at the first match.
constexpr std::array Katalog{
    TBefehl{.Wort = "existenz",
            .Menue = "Eulerkreis",
            .Eintrag = "MI_ExistenzEulerkreis",
            .Titel = "Prüfe Existenz",
            .Hilfe = "Prüfe Existenz (Eulerkreis)",
            .Ausfuehren = Befehlsergebnis<&EulerBefund, &ExistenzErgebnis>,
            .Inhalt = TraegtBefund,
            .Aufgabe = "Prüfe, ob der Graph einen Eulerkreis hat, und begründe die Antwort.",
            .Pruefen = PruefeExistenz},
    TBefehl{.Wort = "eulerkreis",
            .Menue = "Eulerkreis",
            .Eintrag = "MI_FindeEulerkreis",
            .Titel = "Finde Eulerkreis",
            .Hilfe = "Finde Eulerkreis",
            .Ausfuehren = Befehlsergebnis<&FindeEulerkreis, &EulerkreisErgebnis>,
            .Inhalt = Pfad,
            .Schritte = &SchrittfolgeVon<TEulerkreisSchritte>,
            .Aufgabe = "Bestimme einen Eulerkreis: einen geschlossenen Weg, der jede Kante genau einmal benutzt.",
            .Pruefen = PruefeEulerkreis,
            .Richter = &Richten<TEulerkreisRichter>},
    TBefehl{.Wort = "adjazenzmatrix",
            .Menue = "Darstellung als...",
            .Eintrag = "MI_Adjazenzmatrix",
            .Titel = "Adjazenzmatrix",
            .Hilfe = "Adjazenzmatrix, Zellen durch Tabulatoren getrennt",
            .Ausfuehren = Befehlsergebnis<&MatrixZellen, &AdjazenzmatrixErgebnis>,
            .Zeigt = Ziel::Gitter,
            .Inhalt = TraegtZellen,
            .Aufgabe = "Stelle die Adjazenzmatrix des Graphen auf (--- für keine Kante).",
            .Pruefen = PruefeAdjazenzmatrix},
    TBefehl{.Wort = "adjazenzliste",
            .Menue = "Darstellung als...",
            .Eintrag = "MI_Adjanzenzliste",
            .Titel = "Adjazenzliste",
            .Hilfe = "Adjazenzliste",
            .Ausfuehren = AdjazenzlisteBefehl,
            .Aufgabe = "Schreibe die Adjazenzliste des Graphen auf: zu jedem Knoten seine Nachbarn mit den Gewichten.",
            .Pruefen = PruefeAdjazenzliste},
    TBefehl{.Wort = "tiefensuche",
            .Menue = "Traversierung",
            .Eintrag = "MI_Tiefensuche",
            .Titel = "Tiefensuche",
            .Hilfe = "Tiefensuche",
            .Ausfuehren = Befehlsergebnis<&Tiefensuche, &DurchlaufErgebnis>,
            .Inhalt = Durchlauf,
            .Schritte = &SchrittfolgeVon<TTiefensucheSchritte>,
            .Aufgabe = "Durchlaufe den Graphen ab %1 in der Tiefe (Nachbarn in der Reihenfolge der Knotenliste) und "
                       "notiere die Kanten, über die jeder Knoten zuerst erreicht wird.",
            .Pruefen = PruefeDurchlauf,
            .Richter = &Richten<TTiefensucheRichter>},
    TBefehl{.Wort = "tiefensuche-stack",
            .Menue = "Traversierung",
            .Eintrag = "MI_Tiefensuche_mit_Stack",
            .Titel = "Tiefensuche mit Stack",
            .Hilfe = "Tiefensuche mit Stack",
            .Ausfuehren = Befehlsergebnis<&TiefensucheMitStack, &DurchlaufErgebnis>,
            .Inhalt = Durchlauf,
            .Schritte = &SchrittfolgeVon<TStapelSchritte>,
            .Aufgabe = "Durchlaufe den Graphen ab %1 in der Tiefe mit einem Stapel und notiere nach jedem Schritt den "
                       "Inhalt des Stapels und die Kante, über die ein Knoten entdeckt wird.",
            .Pruefen = PruefeTiefensucheMitStack,
            .Richter = &Richten<TStapelRichter>},
    TBefehl{.Wort = "breitensuche",
            .Menue = "Traversierung",
            .Eintrag = "MI_Breitensuche_mit_Queue",
            .Titel = "Breitensuche mit Queue",
            .Hilfe = "Breitensuche mit Queue",
            .Ausfuehren = Befehlsergebnis<&BreitensucheMitQueue, &DurchlaufErgebnis>,
            .Inhalt = Durchlauf,
            .Schritte = &SchrittfolgeVon<TSchlangeSchritte>,
            .Aufgabe = "Durchlaufe den Graphen ab %1 in der Breite mit einer Schlange und notiere nach jedem Schritt "
                       "den Inhalt der Schlange und die Kante, über die ein Knoten entdeckt wird.",
            .Pruefen = PruefeDurchlauf,
            .Richter = &Richten<TSchlangeRichter>},
    TBefehl{.Wort = "hamilton",
            .Menue = "Rundreiseproblem",
            .Eintrag = "MI_Hamilton",
            .Titel = "Hamilton",
            .Hilfe = "Hamilton",
            .Ausfuehren = Befehlsergebnis<&Hamiltonkreis, &HamiltonErgebnis>,
            .Inhalt = Rundreise,
            .Schritte = &SchrittfolgeVon<THamiltonSchritte>,
            .Aufgabe = "Bestimme einen Hamiltonkreis ab %1: eine Rundreise, die jeden Knoten genau einmal besucht.",
            .Pruefen = PruefeHamilton,
            .Richter = &Richten<THamiltonRichter>},
    TBefehl{.Wort = "tsp",
            .Menue = "Rundreiseproblem",
            .Eintrag = "MI_TSP",
            .Titel = "TSP",
            .Hilfe = "TSP (kürzeste Rundreise)",
            .Ausfuehren = Befehlsergebnis<&KuerzesteRundreise, &TspErgebnis>,
            .Inhalt = Rundreise,
            .Schritte = &SchrittfolgeVon<TTspSchritte>,
            .Aufgabe = "Bestimme eine Rundreise minimaler Länge ab %1.",
            .Pruefen = PruefeTsp,
            .Richter = &Richten<TTspRichter>},
    TBefehl{.Wort = "eulerweg",
            .Menue = Weitere,
            .Eintrag = "MI_FindeEulerweg",
            .Titel = "Finde Eulerweg",
            .Hilfe = "Finde Eulerweg (jede Kante genau einmal)",
            .Ausfuehren = Befehlsergebnis<&Eulerweg, &EulerwegErgebnis>,
            .Inhalt = Pfad | TraegtBefund,
            .Schritte = &SchrittfolgeVon<TEulerwegSchritte>,
            .Aufgabe = "Bestimme einen Eulerweg: einen Weg, der jede Kante genau einmal benutzt.",
            .Pruefen = PruefeEulerweg,
            .Richter = &Richten<TEulerwegRichter>},
    TBefehl{.Wort = "dijkstra",
            .Menue = Weitere,
            .Eintrag = "MI_Dijkstra",
            .Titel = "Kürzeste Wege (Dijkstra)",
            .Hilfe = "Kürzeste Wege vom ersten Knoten aus (Dijkstra)",
            .Ausfuehren = Befehlsergebnis<&Dijkstra, &DijkstraErgebnis>,
            .Inhalt = Pfad | TraegtWerte,
            .Schritte = &SchrittfolgeVon<TDijkstraSchritte>,
            .Aufgabe = "Bestimme die kürzesten Wege von %1 zu allen Knoten und ihre Längen.",
            .Pruefen = PruefeDijkstra,
            .Richter = &Richten<TDijkstraRichter>},
    TBefehl{.Wort = "prim",
            .Menue = Weitere,
            .Eintrag = "MI_Prim",
            .Titel = "Minimaler Spannbaum (Prim)",
            .Hilfe = "Minimaler Spannbaum (Prim)",
            .Ausfuehren = Befehlsergebnis<&Prim, &PrimErgebnis>,
            .Inhalt = Durchlauf,
            .Schritte = &SchrittfolgeVon<TPrimSchritte>,
            .Aufgabe = "Bestimme mit dem Verfahren von Prim ab %1 einen minimalen Spannbaum und sein Gesamtgewicht.",
            .Pruefen = PruefePrim,
            .Richter = &Richten<TPrimRichter>},
    TBefehl{.Wort = "kruskal",
            .Menue = Weitere,
            .Eintrag = "MI_Kruskal",
            .Titel = "Minimaler Spannbaum (Kruskal)",
            .Hilfe = "Minimaler Spannbaum (Kruskal)",
            .Ausfuehren = Befehlsergebnis<&Kruskal, &KruskalErgebnis>,
            .Inhalt = Pfad,
            .Schritte = &SchrittfolgeVon<TKruskalSchritte>,
            .Aufgabe = "Bestimme mit dem Verfahren von Kruskal einen minimalen Spannbaum und sein Gesamtgewicht.",
            .Pruefen = PruefeKruskal,
            .Richter = &Richten<TKruskalRichter>},
    TBefehl{.Wort = "bruecken",
            .Menue = Weitere,
            .Eintrag = "MI_Bruecken",
            .Titel = "Brücken und Schnittknoten",
            .TrennerDavor = true,
            .Hilfe = "Brücken und Schnittknoten (Tiefensuche mit low-Werten)",
            .Ausfuehren = Befehlsergebnis<&BrueckenSuche, &BrueckenErgebnis>,
            .Inhalt = Durchlauf | TraegtWerte | TraegtMarken,
            .Schritte = &SchrittfolgeVon<TBrueckenSchritte>,
            .Aufgabe = "Bestimme mit einer Tiefensuche ab %1 (Nachbarn in der Reihenfolge der Knotenliste) zu jedem "
                       "Knoten seine Nummer und seinen low-Wert und daraus alle Brücken und Schnittknoten.",
            .Pruefen = PruefeBruecken},
    TBefehl{.Wort = "zweiteilig",
            .Menue = Weitere,
            .Eintrag = "MI_Zweiteilig",
            .Titel = "Zweiteilig?",
            .Hilfe = "Zweiteilig? (zwei Seiten oder ein ungerader Kreis)",
            .Ausfuehren = Befehlsergebnis<&Zweiteilung, &ZweiteilungErgebnis>,
            .Inhalt = Durchlauf | TraegtMarken,
            .Schritte = &SchrittfolgeVon<TZweiteiligSchritte>,
            .Aufgabe =
                "Prüfe mit einer Breitensuche ab %1, ob sich die Knoten so auf zwei Seiten verteilen lassen, "
                "dass jede Kante die beiden Seiten verbindet; nenne die Seiten oder einen Kreis ungerader Länge.",
            .Pruefen = PruefeZweiteilung},
    TBefehl{.Wort = "faerbung",
            .Menue = Weitere,
            .Eintrag = "MI_Knotenfaerbung",
            .Titel = "Knotenfärbung",
            .Hilfe = "Knotenfärbung: gierig und mit der chromatischen Zahl",
            .Ausfuehren = Befehlsergebnis<&Faerbung, &FaerbungErgebnis>,
            .Inhalt = TraegtMarken,
            .Schritte = &SchrittfolgeVon<TFaerbungSchritte>,
            .Aufgabe = "Färbe die Knoten gierig in der Reihenfolge der Knotenliste (jeder bekommt die kleinste Farbe, "
                       "die kein schon gefärbter Nachbar hat), und bestimme die kleinste Zahl von Farben, mit der "
                       "benachbarte Knoten stets verschiedene Farben haben.",
            .Pruefen = PruefeFaerbung},
    TBefehl{.Wort = "floyd",
            .Menue = Weitere,
            .Eintrag = "MI_Floyd",
            .Titel = "Kürzeste Wege zwischen allen Paaren (Floyd-Warshall)",
            .Hilfe = "Kürzeste Wege zwischen allen Paaren (Floyd-Warshall)",
            .Ausfuehren = Befehlsergebnis<&Floyd, &FloydErgebnis>,
            .Inhalt = TraegtZellen,
            .Schritte = &SchrittfolgeVon<TFloydSchritte>,
            .Aufgabe = "Bestimme die Längen der kürzesten Wege zwischen allen Paaren von Knoten und trage sie in eine "
                       "Tafel ein (--- für Paare, die kein Weg verbindet).",
            .Pruefen = PruefeFloyd},
    TBefehl{.Wort = "fluss",
            .Menue = Weitere,
            .Eintrag = "MI_Fluss",
            .Titel = "Maximaler Fluss (Edmonds-Karp)",
            .Hilfe = "Maximaler Fluss vom ersten zum letzten Knoten (Edmonds-Karp)",
            .Ausfuehren = Befehlsergebnis<&MaximalerFluss, &FlussErgebnis>,
            .Inhalt = TraegtWerte | TraegtKantenwerte | TraegtSchnitt,
            .Schritte = &SchrittfolgeVon<TFlussSchritte>,
            .Aufgabe = "Bestimme einen maximalen Fluss von %1 zum letzten Knoten der Knotenliste, jede Kante mit ihrem "
                       "Gewicht als Kapazität in beiden Richtungen, und einen minimalen Schnitt.",
            .Pruefen = PruefeFluss},
    TBefehl{.Wort = "beispiel",
            .Hilfe = "schreibt den Beispielgraphen als Graphdatei",
            .Ausfuehren = BeispielBefehl,
            .Zeigt = Ziel::Graphdatei,
            .LiestGraph = false},
};

}  // namespace

// A view of the table in its written order, without a copy. The table has static storage and is
// constant-initialised, so the span stays valid for the whole run and may also be taken while
// other files' static objects are being initialised.
std::span<const TBefehl> Befehle() { return Katalog; }

// Compares whole words byte by byte: "tiefensuche" doesn't match the entry "tiefensuche-stack",
// and "TSP" doesn't find "tsp". The pointer leads into the table itself, so the caller doesn't own
// it and may keep it. A linear search is enough for a table this short.
const TBefehl* BefehlZumWort(std::string_view Wort) {
  // B has to be a reference: with a copy, &B would point to a loop variable that is gone after the
  // return.
  for (const TBefehl& B : Katalog)
    if (B.Wort == Wort) return &B;
  // An unknown word is an ordinary outcome here, so the caller must test for null before using the
  // result.
  return nullptr;
}

// For callers that count on the word being in the table: they get a reference and need no null
// test, and a wrong word ends in an exception.
const TBefehl& Befehl(std::string_view Wort) {
  // B exists only within this if, but the reference returned is to the table's entry and outlives
  // it.
  if (const TBefehl* B = BefehlZumWort(Wort)) return *B;
  // The word is copied into a std::string because a literal and a string_view can't be joined with
  // +; the exception then holds its own text, even if the caller's Wort is gone by the time it is
  // caught.
  throw std::out_of_range("kein Befehl " + std::string(Wort));
}

// Derived from Eintrag, so "MI_TSP" gives "MI_TSPClick". Changing an Eintrag in the table
// therefore changes the handler name as well, and whatever relies on that name has to follow. It
// is meant for entries with an Eintrag, which beispiel doesn't set.
std::string Handlername(const TBefehl& B) { return std::string(B.Eintrag) + "Click"; }

// Puts the first node in place of each "%1" of the exercise. For tsp and a graph starting with
// node A the text ends in "ab A.", for a graph without nodes in "ab dem ersten Knoten.".
std::string AufgabeText(const TBefehl& B, const TGraph& G) {
  // A copy, since the replacing below changes the text and the table is constant.
  std::string Text(B.Aufgabe);
  // Nodes are numbered from 1, so Knoten[1] is the first, and it names a node only if there is at
  // least one. The substitute phrase is in the dative, which suits the "ab" or "von" that stands
  // before every "%1" in the table; a new exercise text should keep to such a preposition.
  const std::string Erster = G.AnzahlKnoten >= 1 ? Zeichen(G.Knoten[1]) : "dem ersten Knoten";
  // The search resumes behind the inserted text, so that text is never searched for "%1" itself,
  // and the loop ends whatever the node is called. In the text of fluss "%1" stands at position
  // 35: with "A" the search goes on at 36, with the 17 characters of "dem ersten Knoten" at 52.
  for (auto Stelle = Text.find("%1"); Stelle != std::string::npos; Stelle = Text.find("%1", Stelle + Erster.size()))
    Text.replace(Stelle, 2, Erster);
  // A text without "%1", such as that of kruskal, arrives here unchanged.
  return Text;
}

}  // namespace graphen
