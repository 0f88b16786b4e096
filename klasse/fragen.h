// A question on one graph for a learning platform: what is asked, how the
// answer is written, the right answer and the typical wrong ones with the
// reason each is wrong, and the solution. The Moodle file (ui/klasse/)
// adds the drawing and writes it out; everything said here is plain UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "graph/ueben.h"
#include "klasse/auftrag.h"
#include "verfahren/katalog.h"

namespace graphen {

/// One answer: its text as the learner gives it, its share of the marks
/// in percent (for an order: its place, 1, 2, ...), and what the learner
/// is told when giving it.
struct TAntwort {
  std::string Text;
  int Anteil = 0;
  std::string Rueckmeldung;

  friend bool operator==(const TAntwort&, const TAntwort&) = default;
};

struct TFrage {
  Fragetyp Typ = Fragetyp::Kurzantwort;
  const TBefehl* Befehl = nullptr;
  TGraph Graph;
  std::int64_t Startwert = 0;
  /// "Tiefensuche 3 von 30 (Startwert 46)": the command's title first.
  std::string Name;
  /// What is asked: the worksheet's task or a question of its own.
  std::string Aufgabe;
  /// How to write the answer, and which of several possible answers counts
  /// (the order in which the command takes neighbours and ties).
  std::string Eingabe;
  /// The answers: right ones (Anteil 100) first, then the wrong ones; for
  /// an order the items in their right order.
  std::vector<TAntwort> Antworten;
  /// To mark: the node numbers, and the text of the marker.
  std::vector<int> Markieren;
  std::string Marke;
  /// The command's result on the graph, whose marks the solution's drawing
  /// shows, and the solution in words.
  Ergebnis Loesung;
  std::string LoesungText;
};

/// The question of type Typ (one of PassendeTypen(B)) on graph G, number
/// Nummer of Anzahl, made from Startwert.
[[nodiscard]] TFrage Frage(const TBefehl& B, Fragetyp Typ, const TGraph& G, std::int64_t Startwert, int Nummer,
                           int Anzahl);

/// The questions of the set: for each command in turn Satz.Anzahl
/// questions of its type, each on its graph (Aufgabengraphen). Throws as
/// Aufgabengraphen does.
[[nodiscard]] std::vector<TFrage> Fragensatz(const TSatzWahl& Satz);

/// A command's answer as a learner types it: the first line of its text
/// without the separator after the last step ("AB, AC, DF").
[[nodiscard]] std::string Kurzantwort(const std::string& Text);

/// Why the moves Zuege (graph characters, as ZuegeAusErgebnis writes them)
/// are wrong when a learner gives them, asked for B on G: Woher (where
/// such an answer comes from), then the reason B's judge, counting the
/// moves of Reihenfolge as right, gives for the first wrong move, or where
/// no move is wrong but a round trip's length counts, the lengths; Woher
/// and Sonst where B has no judge, the judge cannot tell the nodes apart,
/// or it finds nothing wrong. German sentences (UTF-8).
[[nodiscard]] std::string FalscheAntwortGrund(const TBefehl& B, const TGraph& G, const std::vector<std::string>& Zuege,
                                              TReihenfolge Reihenfolge, const std::string& Woher,
                                              const std::string& Sonst);

/// The round trip from node 1 that always goes on to the nearest node not
/// visited yet (ties to the lower node number) and at last back to node 1,
/// on the matrix as TSP sees it: the nodes after node 1 in its order, and
/// its length.
struct TGierigeRundreise {
  std::vector<int> Folge;
  std::int64_t Laenge = 0;
};
/// The greedy round trip; nothing when it gets stuck or there are fewer
/// than two nodes.
[[nodiscard]] std::optional<TGierigeRundreise> GierigeRundreise(const TGraph& G);

/// The multichoice verdict on an Euler circuit: "Ja", "Nein, A und D haben
/// ungeraden Grad" (when nodes of odd degree rule it out, also when the
/// edges fall apart too) or "Nein, der Graph hängt nicht zusammen".
[[nodiscard]] std::string EulerUrteil(const TGraph& G);

}  // namespace graphen
