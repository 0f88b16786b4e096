/*
 * Turns a teacher's choice into the graphs that sheets or questions are built on, and says
 * beforehand why a choice cannot work. What a command offers hangs on its word: PassendeTypen,
 * Vorgabeart and ZuMarkieren compare it with fixed strings, so a new command needs its entry in
 * each of them that concerns it. SatzUnmoeglich and Aufgabengraphen both resolve defaults through
 * WahlFuer and TypFuer, so what is checked is what is drawn. Aufgabengraphen does not repeat those
 * checks. Apart from the constant table Typen, nothing is kept between calls.
 */
#include "klasse/auftrag.h"

#include <algorithm>
#include <array>

#include "graph/fehler.h"
#include "verfahren/bruecken/bruecken.h"
#include "verfahren/existenz/existenz.h"

namespace graphen {

namespace {

// The rows must stand in the order of the Fragetyp values, because Beschreibung uses the value as
// index: Markieren is 3 and finds "ddmarker" in row 3.
constexpr std::array Typen{
    TFragetyp{Fragetyp::Kurzantwort, "shortanswer", "Kurzantwort"},
    TFragetyp{Fragetyp::Zahl, "numerical", "Zahl"},
    TFragetyp{Fragetyp::Auswahl, "multichoice", "Auswahl mit Begründung"},
    TFragetyp{Fragetyp::Markieren, "ddmarker", "Knoten markieren"},
    TFragetyp{Fragetyp::Reihenfolge, "ordering", "Reihenfolge ordnen"},
};

/// How many start values in a row may pass before a set gives up.
constexpr int Versuche = 1000;

}  // namespace

std::span<const TFragetyp> Fragetypen() { return Typen; }

// Degrees are looked up by the node's character, not its number, hence the cast to unsigned char:
// a character above 127 could otherwise give a negative index.
std::vector<int> ZuMarkieren(const TBefehl& B, const TGraph& G) {
  std::vector<int> Knoten;
  if (B.Wort == "bruecken") {
    const TBrueckenSuche S = BrueckenSuche(G);
    for (int i = 1; i <= S.Knoten; ++i)
      if (S.Schnitt[i]) Knoten.push_back(i);
  } else if (B.Wort == "existenz") {
    const TEulerBefund Befund = EulerBefund(G);
    for (int i = 1; i <= G.AnzahlKnoten; ++i)
      if (Befund.Enden[static_cast<unsigned char>(G.Knoten[i])] % 2 != 0) Knoten.push_back(i);
  }
  return Knoten;
}

// The pointer leads into the constant table and stays valid for the whole run; the comparison is
// exact, upper and lower case included.
const TFragetyp* FragetypZumWort(std::string_view Wort) {
  for (const TFragetyp& T : Typen)
    if (T.Wort == Wort) return &T;
  return nullptr;
}

const TFragetyp& Beschreibung(Fragetyp Typ) { return Typen[static_cast<std::size_t>(Typ)]; }

std::vector<Fragetyp> PassendeTypen(const TBefehl& B) {
  const std::string_view W = B.Wort;
  if (W == "existenz") return {Fragetyp::Auswahl, Fragetyp::Markieren};
  if (W == "tiefensuche" || W == "tiefensuche-stack" || W == "breitensuche")
    return {Fragetyp::Kurzantwort, Fragetyp::Reihenfolge};
  if (W == "prim" || W == "kruskal") return {Fragetyp::Kurzantwort, Fragetyp::Zahl};
  if (W == "eulerkreis" || W == "eulerweg" || W == "hamilton") return {Fragetyp::Kurzantwort};
  if (W == "tsp" || W == "dijkstra" || W == "fluss" || W == "faerbung") return {Fragetyp::Zahl};
  if (W == "bruecken") return {Fragetyp::Kurzantwort, Fragetyp::Markieren};
  if (W == "zweiteilig") return {Fragetyp::Auswahl};
  return {};
}

std::vector<const TBefehl*> BefehleMitFragen() {
  std::vector<const TBefehl*> Mit;
  for (const TBefehl& B : Befehle())
    if (!PassendeTypen(B).empty()) Mit.push_back(&B);
  return Mit;
}

std::vector<const TBefehl*> BefehleMitBlatt() {
  std::vector<const TBefehl*> Mit;
  for (const TBefehl& B : Befehle())
    if (!B.Aufgabe.empty()) Mit.push_back(&B);
  return Mit;
}

Graphart Vorgabeart(const TBefehl& B) {
  const std::string_view W = B.Wort;
  if (W == "eulerkreis") return Graphart::Eulerkreis;
  if (W == "eulerweg") return Graphart::Eulerweg;
  if (W == "existenz") return Graphart::Beliebig;
  if (W == "hamilton" || W == "tsp") return Graphart::Hamiltonkreis;
  return Graphart::Zusammenhaengend;
}

// The remainder wraps the largest start value round to 0: StartwertVon(2147483647, 2) is
// 2147483648 % 2147483648 = 0.
std::int64_t StartwertVon(std::int64_t Startwert, int Nummer) {
  return (Startwert + Nummer - 1) % (GroessterStartwert + 1);
}

TZufallsWahl WahlFuer(const TSatzWahl& Satz, const TBefehl& B) {
  TZufallsWahl W = Satz.Wahl;
  if (!Satz.ArtGewaehlt) W.Art = Vorgabeart(B);
  return W;
}

// A chosen type is returned even if it does not fit B; SatzUnmoeglich is where that is refused.
Fragetyp TypFuer(const TSatzWahl& Satz, const TBefehl& B) {
  if (Satz.Typ) return *Satz.Typ;
  const std::vector<Fragetyp> Passend = PassendeTypen(B);
  return Passend.empty() ? Fragetyp::Kurzantwort : Passend.front();
}

std::optional<std::string> SatzUnmoeglich(const TSatzWahl& Satz, bool Fragen) {
  if (Satz.Befehle.empty()) return std::string("Es ist kein Befehl gewählt.");
  if (!Fragen && Satz.Befehle.size() > 1) return std::string("Ein Satz Arbeitsblätter gilt einem Befehl.");
  if (Satz.Anzahl < 1 || Satz.Anzahl > MaxBlaetter)
    return "Die Anzahl muss zwischen 1 und " + std::to_string(MaxBlaetter) + " liegen, nicht " +
           std::to_string(Satz.Anzahl) + ".";
  if (std::optional<std::string> Warum = StartwertFalsch(Satz.Startwert)) return Warum;
  for (const TBefehl* B : Satz.Befehle) {
    const std::string Wort(B->Wort);
    if (!Fragen && B->Aufgabe.empty()) return "Zu " + Wort + " gibt es kein Arbeitsblatt.";
    if (Fragen) {
      const std::vector<Fragetyp> Passend = PassendeTypen(*B);
      if (Passend.empty()) return "Zu " + Wort + " gibt es keine Moodle-Fragen.";
      // One type holds for the whole set, so a single command it does not fit refuses the set. For
      // "existenz" with "numerical" the sentence ends in "möglich ist multichoice oder ddmarker."
      if (Satz.Typ && std::find(Passend.begin(), Passend.end(), *Satz.Typ) == Passend.end()) {
        std::string Moeglich;
        for (std::size_t i = 0; i < Passend.size(); ++i) {
          if (i > 0) Moeglich += i + 1 == Passend.size() ? " oder " : ", ";
          Moeglich += Beschreibung(Passend[i]).Wort;
        }
        return "Fragen des Typs " + std::string(Beschreibung(*Satz.Typ).Wort) + " passen nicht zu " + Wort +
               "; möglich ist " + Moeglich + ".";
      }
      // These kinds of graph leave ZuMarkieren empty for every start value, so Aufgabengraphen
      // would use up its attempts and throw.
      if (TypFuer(Satz, *B) == Fragetyp::Markieren) {
        const Graphart Art = WahlFuer(Satz, *B).Art;
        if (B->Wort == "existenz" && Art == Graphart::Eulerkreis)
          return std::string(
              "In einem Graphen mit Eulerkreis hat kein Knoten ungeraden Grad: es gäbe nichts zu markieren.");
        if (B->Wort == "bruecken" && Art == Graphart::Hamiltonkreis)
          return std::string(
              "In einem Graphen mit Hamiltonkreis ist kein Knoten ein Schnittknoten: es gäbe nichts zu markieren.");
      }
    }
    if (std::optional<std::string> Warum = Unmoeglich(WahlFuer(Satz, *B))) return Warum;
  }
  return std::nullopt;
}

std::vector<TAufgabengraph> Aufgabengraphen(const TSatzWahl& Satz, const TBefehl& B, bool Fragen) {
  const bool Markieren = Fragen && TypFuer(Satz, B) == Fragetyp::Markieren;
  const TZufallsWahl Wahl = WahlFuer(Satz, B);
  const int Anzahl = Satz.Anzahl;
  std::vector<TAufgabengraph> Graphen;
  // A negative count cast to size_t would become a huge number and make reserve throw; with 0 the
  // loop below simply does not run.
  Graphen.reserve(static_cast<std::size_t>(std::max(Anzahl, 0)));
  std::int64_t Wert = Satz.Startwert;
  for (int i = 1; i <= Anzahl; ++i) {
    // The count of attempts begins anew for each graph, while Wert runs on through the whole set.
    for (int Versuch = 0;; ++Versuch) {
      if (Versuch == Versuche)
        throw Fehler(Fehlerart::Inhalt, "Unter " + std::to_string(Versuche) +
                                            " Startwerten in Folge gibt keiner einen Graphen mit " +
                                            (B.Wort == "bruecken" ? "Schnittknoten." : "Knoten ungeraden Grades."));
      const std::int64_t Benutzt = Wert;
      TGraph G = Zufallsgraph(Wahl, Benutzt);
      // Wert moves on whether or not the graph is kept, so the next graph starts behind a skipped
      // value. From 5, with 6 giving nothing to mark, graph 1 gets 5 and graph 2 gets 7.
      Wert = StartwertVon(Wert, 2);
      if (!Markieren || !ZuMarkieren(B, G).empty()) {
        Graphen.push_back({std::move(G), Benutzt});
        break;
      }
    }
  }
  return Graphen;
}

}  // namespace graphen
