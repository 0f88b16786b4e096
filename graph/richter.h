// What an algorithm declares to be judged (graph/ueben.h), and the pieces
// its judge's sentences share: how a move is read, and the reasons that
// several algorithms give alike.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ansicht.h"
#include "graph.h"
#include "kantenmatrix.h"
#include "ueben.h"

namespace graphen {

// A judge J, a class in its algorithm's home, drives its algorithm from a
// state of its own instead of replaying a run:
//
//   using Zustand = ...;   a value that holds all the run needs to go on
//   J(const TGraph&, TReihenfolge);   works out what the run needs once
//   std::string KeinLauf() const;     the command's text when it finds
//                                     nothing to practise on, else empty
//   TZugart Zugart() const;  std::string_view Zugform() const;
//   int Schritte() const;             the moves of a whole run
//   Zustand Anfang() const;           before the first move
//   std::vector<std::string> Richtige(const Zustand&) const;
//       the right moves, the algorithm's own choice first
//   TUrteil Beurteile(const Zustand&, std::string_view Zug, Zustand* Nachher) const;
//       the verdict; for a right move with Nachher, the state after it
//       written there (it holds the state before when called)
//   std::string Tipp(const Zustand&) const;
//   TAnsicht Ansicht(const Zustand&) const;
//
// and where the length of a round trip counts:
//
//   std::optional<TRundreiselaengen> Laengen(const Zustand&) const;

/// What a judge says at the end of its run.
inline constexpr std::string_view UebungZuEnde = "Die Übung ist zu Ende: alle Schritte sind gemacht.";

/// A judge J standing at the state its moves reached, with every state
/// before it kept for taking moves back.
template <class J>
class TRichter final : public IRichter {
 public:
  TRichter(const TGraph& G, TReihenfolge R) : J_(G, R), KeinLauf_(J_.KeinLauf()), Staende_{J_.Anfang()} {}

  [[nodiscard]] const std::string& KeinLauf() const override { return KeinLauf_; }
  [[nodiscard]] TZugart Zugart() const override { return J_.Zugart(); }
  [[nodiscard]] std::string Zugform() const override { return std::string(J_.Zugform()); }
  [[nodiscard]] int Schritte() const override { return KeinLauf_.empty() ? J_.Schritte() : 0; }
  [[nodiscard]] int Gemacht() const override { return static_cast<int>(Staende_.size()) - 1; }
  [[nodiscard]] std::vector<std::string> Richtige() const override {
    if (Fertig()) return {};
    return J_.Richtige(Staende_.back());
  }
  [[nodiscard]] TUrteil Beurteile(std::string_view Zug) const override {
    if (Fertig()) return {false, std::string(UebungZuEnde)};
    return J_.Beurteile(Staende_.back(), Zug, nullptr);
  }
  TUrteil Ziehe(std::string_view Zug) override {
    if (Fertig()) return {false, std::string(UebungZuEnde)};
    typename J::Zustand Nachher = Staende_.back();
    TUrteil U = J_.Beurteile(Staende_.back(), Zug, &Nachher);
    if (U.Richtig) Staende_.push_back(std::move(Nachher));
    return U;
  }
  bool Zuruecknehmen() override {
    if (Staende_.size() <= 1) return false;
    Staende_.pop_back();
    return true;
  }
  [[nodiscard]] std::string Tipp() const override {
    if (Fertig()) return std::string(UebungZuEnde);
    return J_.Tipp(Staende_.back());
  }
  [[nodiscard]] TAnsicht Ansicht() const override { return J_.Ansicht(Staende_.back()); }
  [[nodiscard]] std::optional<TRundreiselaengen> Laengen() const override {
    if constexpr (requires { J_.Laengen(Staende_.back()); })
      return Fertig() ? J_.Laengen(Staende_.back()) : std::nullopt;
    else
      return std::nullopt;
  }

 private:
  J J_;
  std::string KeinLauf_;
  std::vector<typename J::Zustand> Staende_;
};

/// Refuses a graph on which a move by characters would not name one node:
/// two nodes of one character, or a node whose character is a blank, which
/// a move cannot be written with; with Kantenenden (for judges whose moves
/// name the ends of edges, nodes or not) also an edge with a blank end.
void ZeichenEindeutig(const TGraph& G, bool Kantenenden = false);

/// The judge J on G for the catalogue (TRichterBau).
template <class J>
[[nodiscard]] std::unique_ptr<IRichter> Richten(const TGraph& G, TReihenfolge R) {
  if constexpr (requires { J::ZuegeAnKantenenden; })
    ZeichenEindeutig(G, J::ZuegeAnKantenenden);
  else
    ZeichenEindeutig(G);
  return std::make_unique<TRichter<J>>(G, R);
}

// What a move looks like, to follow "ist kein Zug: ".
inline constexpr std::string_view ZugformKnoten = "ein Zug ist hier ein Knoten, geschrieben als sein Zeichen";
inline constexpr std::string_view ZugformKante =
    "ein Zug ist hier eine Kante, geschrieben als die Zeichen ihrer beiden Knoten";

/// "„XYZ“ ist kein Zug: ein Zug ist hier ...": Zug as its characters.
[[nodiscard]] std::string KeinZug(std::string_view Zug, std::string_view Zugform);
/// "„Q“ ist kein Knoten des Graphen: ein Zug ist hier ...".
[[nodiscard]] std::string KeinKnoten(char Zeichen, std::string_view Zugform);

/// The node numbers a move names: one node, or the two ends of an edge
/// (Nach 0 for one node); or why it names none.
struct TKnotenzug {
  int Von = 0;
  int Nach = 0;
  std::string Grund;
};
/// Reads a move of one character, or with Kanten also of two, as nodes of G.
[[nodiscard]] TKnotenzug KnotenLesen(const TGraph& G, std::string_view Zug, bool Kanten, std::string_view Zugform);

/// The characters of a move of nodes Von (and Nach, unless 0).
[[nodiscard]] std::string Zugzeichen(const TGraph& G, int Von, int Nach = 0);

/// "C ist kein Nachbar von F.", and when an edge joins them but does not
/// count, why it does not.
[[nodiscard]] std::string KeinNachbar(const TGraph& G, const TKantenmatrix& M, int Von, int Nach);

/// Why the entry between a and b is no edge of a spanning tree: no edge
/// between them, a weight that does not count, a loop.
[[nodiscard]] std::string KeineBaumkante(const TGraph& G, const TKantenmatrix& M, int a, int b);

/// Which weights join two nodes, in words.
inline constexpr std::string_view NutzbareGewichte = "nur Kanten mit einem Gewicht von 1 bis 2147483646 zählen";

}  // namespace graphen
