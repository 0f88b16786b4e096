// "Knotenfärbung": colours for the nodes so that no entry joins two nodes
// of one colour, greedily and with as few colours as a complete search
// finds.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "graph/ansicht.h"
#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "graph/pruefung.h"
#include "graph/schritte.h"

namespace graphen {

/// What the colourings find, by node numbers 1..Knoten; colours are 1, 2, ...
struct TFaerbung {
  /// The node count coloured (AnzahlKnoten, 0 when the node list is empty).
  int Knoten = 0;
  /// The greedy colouring and the number of colours it uses.
  Feld<int, MaxKnoten> Gierig{};
  int GierigeFarben = 0;
  /// The chromatic number: the fewest colours any colouring needs.
  int Chromatisch = 0;
  /// When Chromatisch < GierigeFarben: the first colouring with Chromatisch
  /// colours that the complete search meets; else the greedy one.
  Feld<int, MaxKnoten> Beste{};
};

/// On the entries the spanning trees take (TKantenmatrix::BaumKandidat):
/// first greedily, each node in node-list order taking the smallest colour
/// that no coloured neighbour has (K colours in all); then, for X = 1, 2,
/// ..., K - 1, a complete search that colours the nodes in node-list
/// order, each trying the colours 1, 2, ... in ascending order and going
/// back when none fits. The first X that succeeds is the chromatic number,
/// else K. A node tries no colour above one more than the highest used
/// before it: every unused colour is as good as the next one, so the
/// search meets the same first colouring and stays short.
[[nodiscard]] TFaerbung Faerbung(const TGraph& G);

/// Line 1 the greedy colours, "A: 1, B: 2, C: 1"; line 2 "Gierig: K
/// Farben" ("1 Farbe"); line 3 "Chromatische Zahl: X"; only when X < K a
/// line 4 "Mit X Farben: " and the search's colouring written as line 1.
/// No nodes: the empty text.
[[nodiscard]] std::string FaerbungText(const TGraph& G, const TFaerbung& F);

/// The command's result: the colouring with the fewest colours (the
/// search's, or the greedy one when it is as good) as classes of the nodes
/// ("Farbe Nr.").
[[nodiscard]] Ergebnis FaerbungErgebnis(const TGraph& G, const TFaerbung& F);

/// The command's check: the greedy colouring follows its rule (no entry
/// between two nodes of one colour, each node's colour the smallest that
/// its earlier neighbours leave), the chromatic number is the one a search
/// over the sets of nodes of one colour finds, line 4 a colouring with that
/// many colours, each new colour one above the highest before it; the text
/// and the colours shown.
void PruefeFaerbung(const TGraph& G, const Ergebnis& E, TPruefung& P);

/// A step of the colourings.
struct TFaerbungSchritt {
  enum class Art : std::uint8_t {
    Gierig,      // A takes colour Farbe greedily
    GierigEnde,  // the greedy colouring uses Farbe colours
    Versuch,     // the complete search tries Farbe colours
    PasstNicht,  // colour Farbe does not fit A: its neighbour B has it, along Kante
    Setzt,       // A takes colour Farbe
    Zurueck,     // no colour up to Farbe fits A: back to B
    Misslungen,  // no colouring with Farbe colours exists
    Gefunden,    // every node is coloured with Farbe colours
    Ende,        // no fewer colours than the greedy Farbe do
  };
  Art Was = Art::Gierig;
  std::uint8_t A = 0;
  std::uint8_t B = 0;
  std::uint8_t Kante = 0;
  std::uint8_t Farbe = 0;

  friend bool operator==(const TFaerbungSchritt&, const TFaerbungSchritt&) = default;
};

struct TFaerbungZustand {
  /// The node the step is about, 0 for none.
  int Aktuell = 0;
  /// Per node (index 0 for node 1): its greedy colour and its colour in
  /// the search, 0 for none yet.
  std::array<int, MaxKnoten> Gierig{};
  std::array<int, MaxKnoten> Suche{};
  /// The greedy colouring's colours, 0 until it is done; the colours the
  /// search tries, 0 before it; the chromatic number, 0 until known.
  int GierigeFarben = 0;
  int Versuch = 0;
  int Chromatisch = 0;

  friend bool operator==(const TFaerbungZustand&, const TFaerbungZustand&) = default;
};

/// The steps of "Knotenfärbung".
struct TFaerbungSchritte {
  using Schritt = TFaerbungSchritt;
  using Zustand = TFaerbungZustand;
  static constexpr std::string_view Behaelter = "";
  [[nodiscard]] static std::span<const std::string_view> Pseudocode();
  [[nodiscard]] static int Zeile(const Schritt& S);
  [[nodiscard]] static std::string Satz(const TGraph& G, const Schritt& S, const Zustand& Nachher);
  [[nodiscard]] static TAnsicht Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z);
  static void Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E);
};

}  // namespace graphen
