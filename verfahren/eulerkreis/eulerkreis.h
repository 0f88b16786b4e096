// "Finde Eulerkreis": a walk over every edge, built step by step from the
// start node, rotated when it gets stuck.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graph/ansicht.h"
#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "graph/pruefung.h"
#include "graph/schritte.h"

namespace graphen {

/// What the construction builds: the walk, each step with its edge.
struct TEulerkreis {
  /// The design's list: Von and Nach of each step.
  TKantenliste Liste;
  /// Kanten[s]: the number (1-based) of the edge step s walks.
  Feld<int, MaxKanten> Kanten{};
};

/// Builds a walk over the edges: from the start node (EulerStartKnoten),
/// always the unused edge with the highest number that meets the current
/// node, walked to its other end; when stuck, the walk is rotated by one
/// step. Stops when every edge is used or when the walk can no longer grow
/// (Anzahl rotations in a row without a new step, or no step at all).
[[nodiscard]] TEulerkreis FindeEulerkreis(const TGraph& G);

/// The command's result: the steps when they form an Euler circuit, else
/// "Nein, es gibt keinen Eulerkreis!". A graph without edges has the empty
/// circuit.
[[nodiscard]] Ergebnis EulerkreisErgebnis(const TGraph& G, const TEulerkreis& K);

/// Where FindeEulerkreis starts: the first listed node that an edge meets,
/// else the first end of edge 1.
[[nodiscard]] char EulerStartKnoten(const TGraph& G);

/// For a list built by FindeEulerkreis (each step a different edge): true
/// when it has a step for every edge, each step starting where the one
/// before ended and the last ending where the first began.
[[nodiscard]] bool IstEulerkreis(const TGraph& G, const TKantenliste& Liste);

/// The command's check: the walk is the design's list, each step along an
/// edge of its own; it is a circuit exactly when the findings counted a
/// second way allow one, and the text says so.
void PruefeEulerkreis(const TGraph& G, const Ergebnis& E, TPruefung& P);

/// A step of the construction.
struct TEulerkreisSchritt {
  enum class Art : std::uint8_t {
    Beginn,   // the walk starts at Von
    Kante,    // the walk takes edge Kante from Von to Nach
    Drehung,  // stuck at Von: the walk is rotated by one step and now ends at Nach
    Halt,     // the walk stops at Von
  };
  /// Why the walk begins where it does, and why it stops.
  enum class Grund : std::uint8_t {
    AusDerListe,   // Beginn: the first listed node with an edge
    AusKanteEins,  // Beginn: no listed node has one: the first end of edge 1
    AlleBenutzt,   // Halt: every edge is used
    Leer,          // Halt: stuck with an empty walk
    Umgedreht,     // Halt: rotated all the way round without a new step
    OhneKanten,    // Halt: the graph has no edges
  };
  Art Was = Art::Beginn;
  char Von = ' ';
  char Nach = ' ';
  std::uint8_t Kante = 0;
  Grund Warum = Grund::AusDerListe;
  /// Drehung: the rotations in a row so far; Halt after Umgedreht: the
  /// edges left unused.
  int Anzahl = 0;

  friend bool operator==(const TEulerkreisSchritt&, const TEulerkreisSchritt&) = default;
};

struct TEulerkreisZustand {
  /// The first node of the character the walk stands at, 0 for none.
  int Aktuell = 0;
  /// The character the walk stands at.
  char Standort = ' ';
  /// The walk so far, each step along its own edge.
  std::vector<TSchritt> Weg;
  /// [k]: edge k (1..AnzahlKanten) is still unused.
  std::vector<bool> Unbenutzt;
  /// The rotations in a row since the last new step: at the walk's length
  /// it cannot grow any more.
  int Drehungen = 0;

  friend bool operator==(const TEulerkreisZustand&, const TEulerkreisZustand&) = default;
};

/// The steps of "Finde Eulerkreis".
struct TEulerkreisSchritte {
  using Schritt = TEulerkreisSchritt;
  using Zustand = TEulerkreisZustand;
  static constexpr std::string_view Behaelter = "";
  [[nodiscard]] static std::span<const std::string_view> Pseudocode();
  [[nodiscard]] static int Zeile(const Schritt& S);
  [[nodiscard]] static std::string Satz(const TGraph& G, const Schritt& S, const Zustand& Nachher);
  [[nodiscard]] static TAnsicht Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z);
  static void Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E);
};

/// The view of a walk over edges ("Finde Eulerkreis", "Finde Eulerweg"):
/// the node it stands at, its steps along their own edges, the edge the
/// step takes, and the rows "Weg bisher" and "Unbenutzte Kanten".
[[nodiscard]] TAnsicht KantenwegAnsicht(const TGraph& G, int Aktuell, char Standort, const std::vector<TSchritt>& Weg,
                                        const std::vector<bool>& Unbenutzt, int Kante);

}  // namespace graphen
