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
#include "graph/richter.h"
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

/// What the judge of an Euler walk needs of its command.
struct TEulerGezeigt {
  /// The command's text when it finds no walk; empty otherwise.
  std::string KeinLauf;
  /// The walk the command shows, each step along its own edge.
  std::vector<TSchritt> Weg;
  /// By edge number, the sentence of the step in the command's run that walks it.
  std::vector<std::string> Saetze;
  /// The characters where a walk may begin: the two odd ones, or (empty)
  /// every end of an edge.
  std::string Anfaenge;
  /// Under the algorithm's order, where its walk begins, in a sentence.
  std::string Startregel;
  /// "Eulerkreis" or "Eulerweg".
  std::string_view Was;
};

/// The judge of both Euler walks (graph/richter.h): a move is the next edge
/// in walking direction, written as its two characters; the first move
/// fixes the start. Under the algorithm's order the walk is the one the
/// command shows, from its first step; under any order every walk that can
/// still be completed, as a check of the unused edges decides (the rule of
/// Fleury: no edge after which an unused edge can no longer be reached).
class TKantenwegRichter {
 public:
  struct Zustand {
    std::array<bool, MaxKanten + 1> Benutzt{};
    /// Where the walk stands, once the first move fixed its start.
    bool Begonnen = false;
    char Standort = ' ';
    std::vector<TSchritt> Weg;
  };
  /// A move names the characters of edge ends, nodes or not.
  static constexpr bool ZuegeAnKantenenden = true;
  [[nodiscard]] std::string KeinLauf() const { return Gezeigt_.KeinLauf; }
  [[nodiscard]] TZugart Zugart() const { return TZugart::Kante; }
  [[nodiscard]] std::string_view Zugform() const;
  [[nodiscard]] int Schritte() const { return std::max(G_.AnzahlKanten, 0); }
  [[nodiscard]] Zustand Anfang() const { return {}; }
  [[nodiscard]] std::vector<std::string> Richtige(const Zustand& Z) const;
  [[nodiscard]] TUrteil Beurteile(const Zustand& Z, std::string_view Zug, Zustand* Nachher) const;
  [[nodiscard]] std::string Tipp(const Zustand& Z) const;
  [[nodiscard]] TAnsicht Ansicht(const Zustand& Z) const;

 protected:
  TKantenwegRichter(const TGraph& G, TReihenfolge R, TEulerGezeigt Gezeigt);

 private:
  /// The unused edge from x to y with the highest number, 0 if none.
  [[nodiscard]] int Freie(const Zustand& Z, char x, char y) const;
  /// The unused edge at x with the highest number, 0 if none.
  [[nodiscard]] int HoechsteAn(const Zustand& Z, char x) const;
  /// The unused edges that the walk can no longer reach from w.
  [[nodiscard]] std::vector<int> Unerreichbar(const Zustand& Z, char w) const;
  /// True when the move from x along edge k keeps the walk completable.
  [[nodiscard]] bool Vollendbar(const Zustand& Z, char x, int k) const;

  TGraph G_;
  TReihenfolge R_;
  TEulerGezeigt Gezeigt_;
  /// True when the walk must begin at one of two odd characters.
  bool Ungerade_;
};

/// The sentence of each edge's step in the run of V (by edge number): the
/// step that walks it.
template <class V>
[[nodiscard]] std::vector<std::string> KantenSaetze(const TGraph& G) {
  class Sammler final : public TEmpfaenger<typename V::Schritt, typename V::Zustand> {
   public:
    explicit Sammler(const TGraph& G_) : G(G_), Saetze(static_cast<std::size_t>(std::max(G_.AnzahlKanten, 0)) + 1) {}
    void Melde(const typename V::Schritt& S, const TStandQuelle<typename V::Zustand>& Quelle) override {
      if (S.Was == V::Schritt::Art::Kante) Saetze[S.Kante] = V::Satz(G, S, Quelle.Stand());
    }
    const TGraph& G;
    std::vector<std::string> Saetze;
  };
  Sammler S(G);
  V::Laufe(G, S);
  return std::move(S.Saetze);
}

/// The judge of "Finde Eulerkreis" (TKantenwegRichter).
class TEulerkreisRichter : public TKantenwegRichter {
 public:
  TEulerkreisRichter(const TGraph& G, TReihenfolge R);
};

}  // namespace graphen
