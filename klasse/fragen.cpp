/*
 * Builds Moodle questions with their answers, feedback and solution text from a set of commands.
 * Fragensatz draws the graphs and passes each to Frage, which runs the command first, since the
 * helpers for the types read the right answer from F.Loesung. Wrong answers come from real
 * mistakes: the result of a related command, a greedy method or a verdict that is false for this
 * graph. Each is added where it differs from the right one, and FalscheAntwortGrund explains some
 * of them by the first wrong step. In most types an answer carries 100 or 0 points, in an ordering
 * question its place.
 */
#include "klasse/fragen.h"

#include <algorithm>
#include <string_view>

#include "graph/ansicht.h"
#include "graph/fehler.h"
#include "graph/ueben.h"
#include "graph/textform.h"
#include "graph/zeichensatz.h"
#include "verfahren/dijkstra/dijkstra.h"
#include "verfahren/existenz/existenz.h"
#include "verfahren/faerbung/faerbung.h"
#include "verfahren/fluss/fluss.h"
#include "verfahren/zweiteilig/zweiteilig.h"

namespace graphen {

namespace {

// The expected answer is the command's own first line, so these phrases have to describe the form
// in which the commands print their edges.
constexpr std::string_view Komma = "getrennt durch Komma und Leerzeichen (etwa „AB, BC“)";
constexpr std::string_view Strich = "getrennt durch „-“ (etwa „AB-BC-CA“)";

/// How a command's answer is written and which answer counts where there
/// are several: the order in which the command takes neighbours and ties.
std::string Schreibweise(const TBefehl& B) {
  // Several orders may solve the same task, but one text counts as right. The hint therefore has
  // to state the command's tie rules exactly; if a command changes its order, its sentence here
  // must change too.
  const std::string_view W = B.Wort;
  const std::string Nachbarn =
      " Die Nachbarn eines Knotens kommen in der Reihenfolge der Knotenliste an die Reihe; ist ein Stück fertig, "
      "geht es beim ersten noch nicht erreichten Knoten weiter.";
  if (W == "tiefensuche" || W == "tiefensuche-stack" || W == "breitensuche")
    return "Schreibe die Kanten in der Reihenfolge, in der sie Knoten entdecken, den entdeckenden Knoten zuerst, " +
           std::string(Komma) + "." + Nachbarn;
  if (W == "eulerkreis")
    return "Schreibe den Kreis als Folge seiner Kanten in Laufrichtung, " + std::string(Strich) +
           ". Er beginnt beim ersten Knoten der Knotenliste, an dem eine Kante endet, und nimmt jeweils die unbenutzte "
           "Kante, die in der Kantenliste am weitesten unten steht; kommt er nicht weiter, wird der Weg bisher um "
           "einen Schritt gedreht. Gibt es keinen Eulerkreis, antworte „Nein, es gibt keinen Eulerkreis!“.";
  if (W == "eulerweg")
    return "Schreibe den Weg als Folge seiner Kanten in Laufrichtung, " + std::string(Strich) +
           ". Er beginnt beim ersten Knoten ungeraden Grades (ohne solche beim ersten Knoten der Knotenliste, an dem "
           "eine Kante endet) und nimmt jeweils die unbenutzte Kante, die in der Kantenliste am weitesten unten "
           "steht; bleibt er stecken, geht er zurück bis zu einem Knoten mit unbenutzter Kante und von dort weiter "
           "(Hierholzer). Gibt es keinen Eulerweg, antworte „Nein, es gibt keinen Eulerweg!“.";
  if (W == "hamilton")
    return "Schreibe die Rundreise als Folge ihrer Kanten in Laufrichtung, " + std::string(Strich) +
           ". Gesucht wird ab dem ersten Knoten, die Nachbarn in der Reihenfolge der Knotenliste; es zählt die "
           "letzte Rundreise, die diese Suche findet. Gibt es keine, antworte „Es gibt keinen Hamiltonkreis“.";
  if (W == "bruecken")
    return "Schreibe jede Brücke als die Zeichen ihrer beiden Knoten, den in der Knotenliste früheren zuerst, die "
           "Brücken geordnet nach ihrem ersten, dann ihrem zweiten Knoten in der Knotenliste, als Aufzählung (etwa "
           "„AB, CD und EF“); gibt es keine, antworte „keine“.";
  if (W == "prim")
    return "Schreibe die Kanten in der Reihenfolge, in der sie in den Baum kommen, den Knoten im Baum zuerst, " +
           std::string(Komma) +
           ", ohne das Gesamtgewicht. Bei gleichem Gewicht kommt der neue Knoten zuerst, der in der Knotenliste "
           "früher steht.";
  if (W == "kruskal")
    return "Schreibe die Kanten in der Reihenfolge, in der sie aufgenommen werden, jede mit dem Knoten zuerst, der "
           "in der Knotenliste früher steht, " +
           std::string(Komma) +
           ", ohne das Gesamtgewicht. Bei gleichem Gewicht kommt die Kante zuerst, deren Knoten in der Knotenliste "
           "früher stehen.";
  // Commands that get here have no Kurzantwort among their PassendeTypen, so a set that
  // SatzUnmoeglich accepts does not show this empty hint.
  return {};
}

/// The command a learner typically confuses with B, or nullptr.
const TBefehl* Verwechslung(const TBefehl& B) {
  // Both forms of depth-first search lead to "breitensuche", while the way back leads to the plain
  // "tiefensuche".
  const std::string_view W = B.Wort;
  if (W == "tiefensuche" || W == "tiefensuche-stack") return BefehlZumWort("breitensuche");
  if (W == "breitensuche") return BefehlZumWort("tiefensuche");
  if (W == "prim") return BefehlZumWort("kruskal");
  if (W == "kruskal") return BefehlZumWort("prim");
  return nullptr;
}

std::string Zahltext(std::int64_t Zahl) { return std::to_string(Zahl); }

/// The nodes of odd degree, by node number in list order.
std::vector<int> UngeradeKnoten(const TGraph& G, const TEulerBefund& Befund) {
  // Enden is indexed by character, as in ZuMarkieren; a node without edges counts 0 ends and is
  // therefore even.
  std::vector<int> Ungerade;
  for (int i = 1; i <= G.AnzahlKnoten; ++i)
    if (Befund.Enden[static_cast<unsigned char>(G.Knoten[i])] % 2 != 0) Ungerade.push_back(i);
  return Ungerade;
}

std::string Namen(const TGraph& G, const std::vector<int>& Knoten) {
  std::vector<std::string> Teile;
  for (const int k : Knoten) Teile.push_back(Name(G, k));
  return Aufzaehlung(Teile);
}

// EulerUrteil words the true verdict with this and Urteile a false one, so the two read alike and
// the form does not give the right answer away.
std::string UngeradeUrteil(const TGraph& G, const std::vector<int>& Knoten) {
  return "Nein, " + Namen(G, Knoten) + (Knoten.size() == 1 ? " hat" : " haben") + " ungeraden Grad";
}

// Serves as the right answer in EulerUrteil and as a wrong one in Urteile, where the edges do hang
// together.
constexpr std::string_view Zerfallen = "Nein, der Graph hängt nicht zusammen";

/// The verdict's answers: the right one first, then those that are false
/// for the graph, each with what the learner is told.
std::vector<TAntwort> Urteile(const TGraph& G) {
  // The number of answers varies with the graph, since a claim is added only where it is false. If
  // nodes of odd degree and separate pieces occur together, the verdict names the odd nodes, and
  // Zerfallen is left out because it would be true as well.
  const TEulerBefund Befund = EulerBefund(G);
  const std::vector<int> Ungerade = UngeradeKnoten(G, Befund);
  const auto Grad = [&](int k) { return Befund.Enden[static_cast<unsigned char>(G.Knoten[k])]; };
  std::vector<TAntwort> A;
  // The branches below rely on EulerUrteil's order of cases: "Ja", then odd nodes, then separate
  // pieces. The last branch may therefore state that every degree is even.
  const std::string Richtig = EulerUrteil(G);
  std::string Warum;
  if (Richtig == "Ja")
    Warum = "Richtig: jeder Knoten hat geraden Grad, und die Kanten hängen zusammen.";
  else if (!Ungerade.empty())
    Warum = "Richtig: an " + Namen(G, Ungerade) + " enden ungerade viele Kanten; ein Eulerkreis verlässt jeden "
            "Knoten so oft, wie er ihn betritt.";
  else
    Warum = "Richtig: jeder Knoten hat geraden Grad, aber die Kanten zerfallen in " + std::to_string(Befund.Stuecke) +
            " Stücke, und kein geschlossener Weg kommt von einem zum anderen.";
  A.push_back({Richtig, 100, Warum});
  if (Richtig != "Ja")
    A.push_back({"Ja", 0,
                 Ungerade.empty() ? "Nicht alle Kanten hängen zusammen." : "Nicht jeder Knoten hat geraden Grad."});
  // With at most one piece the claim of separate pieces is false and can serve as a wrong answer.
  if (Befund.Stuecke <= 1)
    A.push_back({std::string(Zerfallen), 0, "Die Kanten hängen zusammen: von jeder kommt man zu jeder anderen."});
  // A claim of odd degree that names a node of even degree.
  std::vector<int> Gerade;
  for (int i = 1; i <= G.AnzahlKnoten; ++i)
    if (Grad(i) % 2 == 0) Gerade.push_back(i);
  // If every node has odd degree, no even node is there to be named wrongly, and the answer is
  // dropped.
  if (!Gerade.empty() && G.AnzahlKnoten >= 2) {
    // One even node is enough to make the claim false; an odd partner makes it more tempting. For
    // the path A-B-C with degrees 1, 2, 1 the pair is B and A, and the answer claims odd degree
    // for A and B although B has 2.
    std::vector<int> Paar{Gerade.front(), !Ungerade.empty() ? Ungerade.front()
                                          : Gerade.size() > 1 ? Gerade[1]
                                                              : 0};
    if (Paar[1] == 0) Paar.pop_back();
    // Puts the pair in list order, as in the true verdict. The feedback still names the even node
    // because it reads Gerade.front() and not the pair.
    std::sort(Paar.begin(), Paar.end());
    A.push_back({UngeradeUrteil(G, Paar), 0,
                 Name(G, Gerade.front()) + " hat geraden Grad (" + std::to_string(Grad(Gerade.front())) + ")."});
  }
  return A;
}

/// "{A, C, E}": the nodes of one side in list order.
std::string Seitentext(const TGraph& G, const std::vector<int>& Knoten) {
  // A side without nodes gives "{}", which can happen when the only node of side two is moved
  // across.
  std::string Text = "{";
  for (std::size_t i = 0; i < Knoten.size(); ++i) Text += (i > 0 ? ", " : "") + Name(G, Knoten[i]);
  return Text + "}";
}

// Words wrong answers only; the right one is taken from the command's own first line.
std::string Seitenurteil(const TGraph& G, const std::vector<int>& Eins, const std::vector<int>& Zwei) {
  return "Ja: " + Seitentext(G, Eins) + " und " + Seitentext(G, Zwei);
}

constexpr std::string_view KeinUngeraderKreis = "Ja: der Graph hat keinen Kreis ungerader Länge";
constexpr std::string_view EinUngeraderKreis = "Nein: der Graph hat einen Kreis ungerader Länge";

/// The verdict on two sides: the command's answer first, then answers that
/// are false for the graph, each with what the learner is told.
std::vector<TAntwort> Seitenurteile(const TGraph& G, const Ergebnis& Loesung) {
  const TZweiteilung Z = Zweiteilung(G);
  std::vector<TAntwort> A;
  std::vector<int> Eins, Zwei;
  // Every node whose side is not 1 goes to Zwei, so each node stands in exactly one list, and both
  // lists are in list order.
  for (int i = 1; i <= G.AnzahlKnoten; ++i) (Z.Seite[i] == 1 ? Eins : Zwei).push_back(i);
  if (Z.Zweiteilig) {
    A.push_back({Kurzantwort(Loesung.Text), 100, "Richtig: jede Kante verbindet die beiden Seiten."});
    A.push_back({std::string(EinUngeraderKreis), 0,
                 "Jede Kante verbindet die beiden Seiten " + Seitentext(G, Eins) + " und " + Seitentext(G, Zwei) +
                     ", also wechselt ein Kreis bei jeder Kante die Seite und hat gerade Länge."});
    // A side with one node moved across an edge: that edge then stays on one side.
    for (int k = 1; k <= G.AnzahlKanten; ++k) {
      // Edges name their ends by character, so the node numbers have to be searched for; the test
      // against 0 keeps the first match.
      int a = 0, b = 0;
      for (int i = 1; i <= G.AnzahlKnoten; ++i) {
        if (G.Knoten[i] == G.Kanten[k].Von && a == 0) a = i;
        if (G.Knoten[i] == G.Kanten[k].Nach && b == 0) b = i;
      }
      // Leaves out loops, ends that are not in the node list and edges within one side: moving a
      // node across such an edge would not prove the division wrong.
      if (a == 0 || b == 0 || a == b || Z.Seite[a] == Z.Seite[b]) continue;
      // The end on side 2 moves to side 1. With {A, C} and {B, D} and the edge AB, B moves, which
      // gives {A, B, C} and {D}, and AB then lies within one side.
      const int Wandert = Z.Seite[b] == 2 ? b : a;
      std::vector<int> NeuEins = Eins, NeuZwei;
      NeuEins.push_back(Wandert);
      std::sort(NeuEins.begin(), NeuEins.end());
      for (const int i : Zwei)
        if (i != Wandert) NeuZwei.push_back(i);
      A.push_back({Seitenurteil(G, NeuEins, NeuZwei), 0,
                   "Die Kante " + Name(G, std::min(a, b)) + Name(G, std::max(a, b)) +
                       " verbindet zwei Knoten derselben Seite."});
      // One shifted division is enough. A graph without a usable edge gets none and keeps the two
      // answers above.
      break;
    }
  } else {
    A.push_back({Kurzantwort(Loesung.Text), 100,
                 "Richtig: ein Kreis ungerader Länge kann nicht bei jeder Kante die Seite wechseln und zu seinem "
                 "Anfang zurückkehren."});
    // The sides the search gave until it met the odd cycle: one of its edges stays on one side.
    A.push_back({Seitenurteil(G, Eins, Zwei), 0,
                 "Die Kante " + Name(G, std::min(Z.U, Z.V)) + Name(G, std::max(Z.U, Z.V)) +
                     " verbindet zwei Knoten derselben Seite; ein Kreis ungerader Länge lässt keine zwei Seiten zu."});
    // Cuts six bytes, the length of "Nein: ", off the command's first line to reuse the rest as
    // the reason. The number depends on how that line begins, and substr throws if the line is
    // shorter.
    A.push_back({std::string(KeinUngeraderKreis), 0, "Der Graph hat einen Kreis ungerader Länge: " +
                                                         Kurzantwort(Loesung.Text).substr(6)});
  }
  return A;
}

/// The order in which a traversal's result visits the nodes: node 1, and
/// each node as a step discovers it or the walk starts afresh there.
std::vector<int> Besuchsfolge(const TGraph& G, const Ergebnis& E) {
  // Collects each node at its first appearance. With the steps 1-2 and 3-4 and a fresh start at
  // node 3 before step 2, the order becomes 1, 2, 3, 4.
  std::vector<int> Folge;
  // Drops repeats and the number 0, so callers may pass both ends of a step without checking
  // whether they are known.
  const auto Hinzu = [&Folge](int k) {
    if (k != 0 && std::find(Folge.begin(), Folge.end(), k) == Folge.end()) Folge.push_back(k);
  };
  if (G.AnzahlKnoten >= 1) Hinzu(1);
  const int n = static_cast<int>(E.Schritte.size());
  // Runs one round past the last step, because a fresh start at a node without edges may have no
  // step after it. Within a round fresh starts come before the step, since the walk begins there.
  for (int s = 1; s <= n + 1; ++s) {
    for (const TNeuanfang& N : E.Neuanfaenge)
      if (N.Schritt == s || (s == n + 1 && N.Schritt > n)) Hinzu(N.Knoten);
    // In the extra round there is no step left to read; without this the index would run past the
    // end.
    if (s > n) break;
    Hinzu(E.Schritte[static_cast<std::size_t>(s - 1)].VonKnoten);
    Hinzu(E.Schritte[static_cast<std::size_t>(s - 1)].NachKnoten);
  }
  // Nodes that appeared in neither steps nor fresh starts follow in list order, so every node gets
  // a place in the question.
  for (int k = 1; k <= G.AnzahlKnoten; ++k) Hinzu(k);
  return Folge;
}

/// The weight of the tree or forest a spanning-tree command found.
std::int64_t Baumgewicht(const TGraph& G, const Ergebnis& E) {
  // Steps whose Kante is no valid edge number add nothing. A graph without edges gives 0.
  std::int64_t Summe = 0;
  for (const TSchritt& S : E.Schritte)
    if (S.Kante >= 1 && S.Kante <= G.AnzahlKanten) Summe += G.Kanten[S.Kante].Gewicht;
  return Summe;
}

/// The node whose distance the question on shortest paths asks for: the
/// farthest one that a path from node 1 reaches, the later in the list on
/// a tie; node 1 itself when no other is reached.
int Zielknoten(const TGraph& G) {
  // With the distances 0, 5, 7, 7 the result is node 4, because >= lets the later node win.
  // Unreached nodes are skipped, as their Laenge is no distance to ask for. An empty graph gives
  // 0.
  const TKuerzesteWege W = Dijkstra(G);
  int Ziel = G.AnzahlKnoten >= 1 ? 1 : 0;
  for (int k = 2; k <= G.AnzahlKnoten; ++k)
    if (W.Erreicht[k] && W.Laenge[k] >= W.Laenge[Ziel]) Ziel = k;
  return Ziel;
}

/// How B differs from the command a learner takes it for.
std::string Unterschied(const TBefehl& B, const TGraph& G) {
  // The sentences explain the command the wrong answer came from first, then B. For a command
  // without a counterpart the text stays empty, and FalscheAntwortGrund leaves it out.
  const std::string Erster = G.AnzahlKnoten >= 1 ? Name(G, 1) : "dem ersten Knoten";
  const std::string_view W = B.Wort;
  if (W == "tiefensuche" || W == "tiefensuche-stack")
    return "Die Breitensuche entdeckt erst alle Nachbarn eines Knotens, bevor sie weitergeht; die Tiefensuche geht "
           "vom zuletzt entdeckten Knoten aus weiter in die Tiefe.";
  if (W == "breitensuche")
    return "Die Tiefensuche geht vom zuletzt entdeckten Knoten aus weiter in die Tiefe; die Breitensuche entdeckt "
           "erst alle Nachbarn eines Knotens, bevor sie zum nächsten Knoten der Schlange geht.";
  if (W == "kruskal")
    return "Prim lässt einen Baum von " + Erster +
           " aus wachsen; Kruskal nimmt die Kanten nach aufsteigendem Gewicht, wo immer sie liegen, und verwirft nur "
           "die, die einen Kreis schließen würden.";
  if (W == "prim")
    return "Kruskal nimmt die Kanten nach aufsteigendem Gewicht, wo immer sie liegen; Prim lässt einen Baum von " +
           Erster + " aus wachsen und nimmt jeweils die leichteste Kante, die aus ihm herausführt.";
  return {};
}

/// The moves of a command's result E as a learner makes them for B.
std::vector<std::string> Zuege(const TBefehl& B, const TGraph& G, const Ergebnis& E) {
  // E usually comes from another command, but its moves are spelt in the way B's judge reads them.
  // An empty list, for want of a judge or after a Fehler, makes FalscheAntwortGrund fall back on
  // the general reason.
  if (B.Richter == nullptr) return {};
  try {
    return ZuegeAusErgebnis(G, E, B.Richter(G, TReihenfolge::WieDasVerfahren)->Zugart());
  } catch (const Fehler&) {
    return {};
  }
}

/// The bridges as the command's first line names them: "AB, CD und EF" or
/// "keine".
std::string Brueckenantwort(const std::string& Text) {
  // "Brücken: AB, CD und EF" becomes "AB, CD und EF", which is what the hint asks the learner to
  // type. A line without this beginning is kept whole.
  constexpr std::string_view Kopf = "Brücken: ";
  const std::string Zeile = Kurzantwort(Text);
  return Zeile.starts_with(Kopf) ? Zeile.substr(Kopf.size()) : Zeile;
}

// Needs F.Loesung filled, because the right answer is cut out of its text.
void Kurzfrage(TFrage& F, const TBefehl& B, const TGraph& G) {
  const bool Bruecken = B.Wort == "bruecken";
  F.Aufgabe = Bruecken ? "Welche Kanten sind Brücken, welche Kanten also lassen ein Stück des Graphen zerfallen, "
                         "wenn man sie wegnimmt?"
                       : AufgabeText(B, G);
  F.Eingabe = Schreibweise(B);
  const std::string Richtig = Bruecken ? Brueckenantwort(F.Loesung.Text) : Kurzantwort(F.Loesung.Text);
  F.Antworten.push_back({Richtig, 100, "Richtig."});
  if (const TBefehl* V = Verwechslung(B)) {
    // The other command runs on the same graph, and its first line is what a learner who mixes the
    // two up would type.
    const Ergebnis Anders = V->Ausfuehren(G);
    const std::string Falsch = Kurzantwort(Anders.Text);
    // On some graphs both commands give the same line; the text would then be marked right and
    // wrong at once.
    if (Falsch != Richtig)
      F.Antworten.push_back({Falsch, 0,
                             FalscheAntwortGrund(B, G, Zuege(B, G, Anders), TReihenfolge::WieDasVerfahren,
                                                 "Das ist das Ergebnis von „" + std::string(V->Titel) + "“.",
                                                 Unterschied(B, G))});
  }
}

void Zahlfrage(TFrage& F, const TBefehl& B, const TGraph& G) {
  // Expects F.Loesung for the round trip and the spanning tree; the other branches compute their
  // number from the graph themselves.
  const std::string Erster = G.AnzahlKnoten >= 1 ? Name(G, 1) : "dem ersten Knoten";
  const std::string_view W = B.Wort;
  if (W == "tsp") {
    F.Aufgabe = "Wie lang ist eine kürzeste Rundreise ab " + Erster + ", die jeden Knoten genau einmal besucht?";
    F.Eingabe = "Gib die Länge als ganze Zahl an; gibt es keine Rundreise, gib 0 ein.";
    // A result without a length means that there is no round trip, and 0 is what the hint tells
    // the learner to enter then.
    const std::int64_t Laenge = F.Loesung.Laenge.value_or(0);
    F.Antworten.push_back({Zahltext(Laenge), 100, "Richtig."});
    // The greedy tour is offered only if it gets home and is not by chance as long as the
    // shortest.
    if (const std::optional<TGierigeRundreise> Gierig = GierigeRundreise(G); Gierig && Gierig->Laenge != Laenge) {
      std::vector<std::string> Folge;
      // Each move is the single character of the next node, still as a Windows-1252 byte;
      // FalscheAntwortGrund converts it to UTF-8.
      for (const int k : Gierig->Folge) Folge.emplace_back(1, G.Knoten[k]);
      F.Antworten.push_back(
          {Zahltext(Gierig->Laenge), 0,
           FalscheAntwortGrund(B, G, Folge, TReihenfolge::Jede,
                               "So lang ist die Rundreise, die von " + Erster +
                                   " aus immer zum nächsten noch nicht besuchten Knoten geht.",
                               "Diese gierige Wahl findet nicht immer die kürzeste Rundreise: hier gibt es eine "
                               "kürzere.")});
    }
  } else if (W == "dijkstra") {
    // The target is chosen from the distances, so the question does not ask for a node that cannot
    // be reached, unless node 1 itself remains as the target.
    const int Ziel = Zielknoten(G);
    F.Aufgabe = "Wie lang ist ein kürzester Weg von " + Erster + " nach " + Name(G, Ziel) + "?";
    F.Eingabe = "Gib die Länge als ganze Zahl an.";
    F.Antworten.push_back({Zahltext(Dijkstra(G).Laenge[Ziel]), 100, "Richtig."});
  } else if (W == "faerbung") {
    const TFaerbung Farben = Faerbung(G);
    F.Aufgabe = "Wie viele Farben braucht man mindestens, um die Knoten so zu färben, dass benachbarte Knoten stets "
                "verschiedene Farben haben (die chromatische Zahl)?";
    F.Eingabe = "Gib die Zahl der Farben als ganze Zahl an.";
    F.Antworten.push_back({Zahltext(Farben.Chromatisch), 100, "Richtig."});
    // Where the greedy colouring already needs the fewest colours, its number is the right answer
    // and must not appear as a wrong one.
    if (Farben.GierigeFarben != Farben.Chromatisch)
      F.Antworten.push_back(
          {Zahltext(Farben.GierigeFarben), 0,
           "So viele Farben braucht die gierige Färbung in der Reihenfolge der Knotenliste, bei der jeder Knoten die "
           "kleinste Farbe nimmt, die kein schon gefärbter Nachbar hat. Sie kommt nicht immer mit den wenigsten "
           "Farben aus: hier geht es mit weniger."});
  } else if (W == "fluss") {
    const std::string Letzter = G.AnzahlKnoten >= 1 ? Name(G, G.AnzahlKnoten) : "dem letzten Knoten";
    F.Aufgabe = "Wie groß ist ein maximaler Fluss von " + Erster + " nach " + Letzter +
                ", wenn jede Kante ihr Gewicht als Kapazität in beiden Richtungen trägt?";
    F.Eingabe = "Gib den Wert des Flusses als ganze Zahl an.";
    F.Antworten.push_back({Zahltext(MaximalerFluss(G).Wert), 100, "Richtig."});
  } else {
    // Reached by "prim" and "kruskal". The sum is taken from the steps of F.Loesung, so another
    // command falling through to here would get a meaningless weight.
    F.Aufgabe = "Wie groß ist das Gesamtgewicht eines minimalen Spannbaums (hängt der Graph nicht zusammen: eines "
                "minimalen aufspannenden Waldes)?";
    F.Eingabe = "Gib das Gesamtgewicht als ganze Zahl an.";
    F.Antworten.push_back({Zahltext(Baumgewicht(G, F.Loesung)), 100, "Richtig."});
  }
}

}  // namespace

// Numbers start again at 1 for each command, while all questions go into one list in the order of
// the commands. A Fehler from Aufgabengraphen passes through, and no partial set is returned. Each
// question keeps a pointer to its command, which must therefore outlive it.
std::vector<TFrage> Fragensatz(const TSatzWahl& Satz) {
  std::vector<TFrage> Fragen;
  for (const TBefehl* B : Satz.Befehle) {
    int Nummer = 0;
    for (const TAufgabengraph& A : Aufgabengraphen(Satz, *B, true))
      Fragen.push_back(Frage(*B, TypFuer(Satz, *B), A.Graph, A.Startwert, ++Nummer, Satz.Anzahl));
  }
  return Fragen;
}

// Cuts at the first line break; without one, find returns npos and the whole text is taken.
// Separators left at the end are then removed: "AB, BC, " becomes "AB, BC". A line made of
// separators alone ends up empty.
std::string Kurzantwort(const std::string& Text) {
  std::string Zeile = Text.substr(0, Text.find('\n'));
  while (!Zeile.empty() && (Zeile.back() == ' ' || Zeile.back() == ',' || Zeile.back() == '-' || Zeile.back() == '\r'))
    Zeile.pop_back();
  return Zeile;
}

// Looks for the most concrete reason: the first move B's judge rejects, else a comparison of
// lengths, else the general text from Woher and Sonst. Zuege holds moves in Windows-1252, and
// Reihenfolge tells the judge which orders to accept.
std::string FalscheAntwortGrund(const TBefehl& B, const TGraph& G, const std::vector<std::string>& Zuege,
                                TReihenfolge Reihenfolge, const std::string& Woher, const std::string& Sonst) {
  const std::string Allgemein = Sonst.empty() ? Woher : Woher + " " + Sonst;
  if (B.Richter == nullptr || Zuege.empty()) return Allgemein;
  std::unique_ptr<IRichter> Richter;
  // A judge that cannot be set up for this graph must not cost the question its feedback, so the
  // Fehler ends in the general reason.
  try {
    Richter = B.Richter(G, Reihenfolge);
  } catch (const Fehler&) {
    return Allgemein;
  }
  std::vector<std::string> Getippt;
  for (const std::string& Zug : Zuege) Getippt.push_back(AlsUtf8(Zug));
  const std::optional<TErsterFehler> Falsch = ErsterFehler(*Richter, Getippt);
  if (!Falsch) {
    // Every move may be made; where the length counts, it tells.
    if (const std::optional<TRundreiselaengen> L = Richter->Laengen(); L && L->Eigene != L->Kuerzeste)
      return Woher + " " + Laengenvergleich(*L) + ".";
    return Allgemein;
  }
  // Zug counts from 0 and the text from 1: if the second move CD is the first wrong one, Zug is 1
  // and the learner reads "Der 2. Schritt, CD, ist falsch".
  return Woher + " Der " + std::to_string(Falsch->Zug + 1) + ". Schritt, " + Getippt[Falsch->Zug] +
         ", ist falsch: " + Falsch->Grund;
}

// Goes from node 1 to the nearest unvisited node each time, without stepping back. With AB 1, BC
// 1, AC 2, AD 2, BD 2 and CD 9 it takes A-B-C-D-A with length 13, while A-C-B-D-A has 7. Folge
// holds neither the start nor the return, here 2, 3, 4.
std::optional<TGierigeRundreise> GierigeRundreise(const TGraph& G) {
  const int n = G.AnzahlKnoten;
  if (n < 2) return std::nullopt;
  TAdjazenzmatrix M;
  G.BildeAdjazenzmatrix(M);
  Feld<bool, MaxKnoten> Besucht{};
  Besucht[1] = true;
  int Hier = 1;
  TGierigeRundreise Reise;
  for (int Schritt = 1; Schritt < n; ++Schritt) {
    int Naechster = 0;
    // The strict comparison keeps the earlier node in the list when two are equally near.
    for (int j = 1; j <= n; ++j)
      if (!Besucht[j] && IstNutzbar(M[Hier][j]) && (Naechster == 0 || M[Hier][j] < M[Hier][Naechster])) Naechster = j;
    // A dead end gives nothing, though a round trip in another order may still exist.
    if (Naechster == 0) return std::nullopt;
    Reise.Laenge += M[Hier][Naechster];
    Reise.Folge.push_back(Naechster);
    Besucht[Naechster] = true;
    Hier = Naechster;
  }
  // The way home needs an edge too; without it the nodes were all visited but no round trip came
  // about.
  if (!IstNutzbar(M[Hier][1])) return std::nullopt;
  Reise.Laenge += M[Hier][1];
  return Reise;
}

// Odd degrees are tested before connection, so a graph with both faults is answered with its odd
// nodes. Urteile compares the result with "Ja", so that word must stay the same in both places.
std::string EulerUrteil(const TGraph& G) {
  const TEulerBefund Befund = EulerBefund(G);
  if (Existiert(Befund)) return "Ja";
  const std::vector<int> Ungerade = UngeradeKnoten(G, Befund);
  if (!Ungerade.empty()) return UngeradeUrteil(G, Ungerade);
  return std::string(Zerfallen);
}

TFrage Frage(const TBefehl& B, Fragetyp Typ, const TGraph& G, std::int64_t Startwert, int Nummer, int Anzahl) {
  TFrage F;
  F.Typ = Typ;
  F.Befehl = &B;
  F.Graph = G;
  F.Startwert = Startwert;
  // The start value in the name lets the graph be drawn again with the same options.
  F.Name = std::string(B.Titel) + " " + std::to_string(Nummer) + " von " + std::to_string(Anzahl) + " (Startwert " +
           std::to_string(Startwert) + ")";
  // Must come before the switch: the helpers below read F.Loesung, and the marking questions put
  // their own sentence in front of LoesungText.
  F.Loesung = B.Ausfuehren(G);
  F.LoesungText = F.Loesung.Text;
  for (const std::string& Zeile : F.Loesung.Hinweise) F.LoesungText += "\n" + Zeile;
  const std::string Erster = G.AnzahlKnoten >= 1 ? Name(G, 1) : "dem ersten Knoten";
  switch (Typ) {
    case Fragetyp::Kurzantwort:
      Kurzfrage(F, B, G);
      break;
    case Fragetyp::Zahl:
      Zahlfrage(F, B, G);
      break;
    case Fragetyp::Auswahl:
      F.Eingabe = "Wähle die Antwort mit der richtigen Begründung.";
      if (B.Wort == "zweiteilig") {
        F.Aufgabe = "Lassen sich die Knoten so auf zwei Seiten verteilen, dass jede Kante die beiden Seiten "
                    "verbindet?";
        F.Antworten = Seitenurteile(G, F.Loesung);
      } else {
        F.Aufgabe = "Hat der Graph einen Eulerkreis?";
        F.Antworten = Urteile(G);
      }
      break;
    case Fragetyp::Markieren:
      // Expects a graph with at least one node to mark, which Aufgabengraphen ensures for sets;
      // otherwise the solution sentence below would name no node.
      F.Markieren = ZuMarkieren(B, G);
      if (B.Wort == "bruecken") {
        F.Aufgabe = "Welche Knoten sind Schnittknoten, welche Knoten also lassen ein Stück des Graphen zerfallen, "
                    "wenn man sie mit ihren Kanten wegnimmt?";
        F.Marke = "Schnittknoten";
        F.Eingabe = "Ziehe auf jeden Schnittknoten eine Marke „Schnittknoten“.";
        F.LoesungText = (F.Markieren.size() == 1 ? "Schnittknoten ist " : "Schnittknoten sind ") +
                        Namen(G, F.Markieren) + ".\n" + F.LoesungText;
      } else {
        F.Aufgabe = "Welche Knoten haben ungeraden Grad, an welchen enden also ungerade viele Kanten?";
        F.Marke = "ungerade";
        F.Eingabe = "Ziehe auf jeden solchen Knoten eine Marke „ungerade“.";
        F.LoesungText = "Ungeraden Grad haben " + Namen(G, F.Markieren) + ".\n" + F.LoesungText;
      }
      break;
    case Fragetyp::Reihenfolge: {
      F.Aufgabe = "Bringe die Knoten in die Reihenfolge, in der „" + std::string(B.Titel) + "“ ab " + Erster +
                  " sie besucht.";
      F.Eingabe = "Die Nachbarn eines Knotens kommen in der Reihenfolge der Knotenliste an die Reihe; ist ein Stück "
                  "fertig, geht es beim ersten noch nicht erreichten Knoten weiter.";
      int Platz = 0;
      // The second value is the node's place 1, 2, 3, ... here and not its points, so whoever
      // reads Antworten has to look at F.Typ first.
      for (const int k : Besuchsfolge(G, F.Loesung)) F.Antworten.push_back({Name(G, k), ++Platz, {}});
      break;
    }
  }
  return F;
}

}  // namespace graphen
