// What the three traversals share: what a walk finds, the walk itself on
// the matrix with its marks, the state their step protocols have in
// common, and the kinds of step of the two that keep a container.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "adt/adt.h"
#include "graph/ansicht.h"
#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "graph/knotenelement.h"
#include "graph/kantenmatrix.h"
#include "graph/pruefung.h"
#include "graph/richter.h"
#include "graph/schritte.h"
#include "graph/ueben.h"

namespace graphen {

/// What a traversal finds: the moves by which it first reaches each node,
/// as node numbers, and where it began afresh.
struct TDurchlauf {
  /// Wege[s], s = 1..Anzahl: the move from node .first that discovers node
  /// .second, in the order they happen.
  Feld<std::pair<int, int>, MaxKnoten> Wege{};
  int Anzahl = 0;
  /// The starts after the first, in the order they happen.
  std::array<TNeuanfang, MaxKnoten> Neuanfaenge{};
  int AnzahlNeuanfaenge = 0;
};

/// The design's result list of a walk: one step per move, Von and Nach the
/// node characters.
void DurchlaufListe(const TGraph& G, const TDurchlauf& D, TKantenliste& Liste);

/// The result of a traversal's command: the steps with their edges, the
/// text with ", " after each step, the new starts and the line that names
/// them below the drawing.
[[nodiscard]] Ergebnis DurchlaufErgebnis(const TGraph& G, const TDurchlauf& D);

/// What must hold of any traversal's result: one step per node reached but
/// the starts, each along a usable entry and the edge the matrix holds; a
/// new start for every piece after the first; the text.
void PruefeDurchlauf(const TGraph& G, const Ergebnis& E, TPruefung& P);

/// The state after a step that all three traversals have.
struct TDurchlaufStand {
  /// The node the step is about, 0 for none.
  int Aktuell = 0;
  /// [i]: node i has been discovered.
  std::array<bool, MaxKnoten + 1> Markiert{};
  /// The moves so far, each along the edge the matrix holds.
  std::vector<TSchritt> Schritte;
  /// The nodes where the walk began afresh so far.
  TKnotenfolge Neustarts;

  friend bool operator==(const TDurchlaufStand&, const TDurchlaufStand&) = default;
};

/// A step of a traversal that keeps its nodes in a stack or a queue.
struct TBehaelterSchritt {
  enum class Art : std::uint8_t {
    Start,     // Knoten is marked and put in, as a start
    Entdeckt,  // from Von, Knoten is discovered along Kante and put in
    Heraus,    // Knoten has no unmarked neighbour left and is taken out
  };
  Art Was = Art::Start;
  std::uint8_t Knoten = 0;
  std::uint8_t Von = 0;
  std::uint8_t Kante = 0;
  /// For a start: one after the first, in a piece the walk did not reach.
  bool NeuesStueck = false;

  friend bool operator==(const TBehaelterSchritt&, const TBehaelterSchritt&) = default;
};

struct TBehaelterZustand : TDurchlaufStand {
  /// The stack, top first, or the queue, front first.
  TKnotenfolge Behaelter;

  friend bool operator==(const TBehaelterZustand&, const TBehaelterZustand&) = default;
};

/// The walk on the matrix: the marks and what it finds. Melden is
/// OhneMelder for the plain command.
template <class Melden>
struct Durchlauf {
  Durchlauf(const TGraph& G_, Melden M_) : G(G_), Melde(M_) { G.BildeAdjazenzmatrix(M); }

  /// True when j is not marked and joined to a by a usable entry.
  [[nodiscard]] bool Frei(int a, int j) const { return !Markiert[static_cast<std::size_t>(j)] && IstNutzbar(M[a][j]); }

  /// The lowest-numbered free neighbour of a, 0 if none.
  [[nodiscard]] int NaechsterNachbar(int a) const {
    for (int j = 1; j <= G.AnzahlKnoten; ++j)
      if (Frei(a, j)) return j;
    return 0;
  }

  /// Node i starts a walk: it is marked, and after the first start the walk
  /// begins afresh in a piece not reached so far. True for such a new start.
  bool Beginne(int i) {
    Markiert[static_cast<std::size_t>(i)] = true;
    if (Begonnen++ == 0) return false;
    Gefunden.Neuanfaenge[static_cast<std::size_t>(Gefunden.AnzahlNeuanfaenge++)] = {i, Gefunden.Anzahl + 1};
    return true;
  }

  void Entdecke(int a, int j) {
    Gefunden.Wege[++Gefunden.Anzahl] = {a, j};
    Markiert[static_cast<std::size_t>(j)] = true;
  }

  /// The shared part of the state, for the protocol.
  void Fuellen(TDurchlaufStand& Z) const {
    Z.Aktuell = Aktuell;
    Z.Markiert = Markiert;
    for (int s = 1; s <= Gefunden.Anzahl; ++s)
      Z.Schritte.push_back(MatrixSchritt(G, Gefunden.Wege[s].first, Gefunden.Wege[s].second));
    for (int n = 0; n < Gefunden.AnzahlNeuanfaenge; ++n)
      Z.Neustarts.Hinzu(Gefunden.Neuanfaenge[static_cast<std::size_t>(n)].Knoten);
  }

  /// The edge the matrix holds between a and j: found only for a protocol.
  [[nodiscard]] std::uint8_t KanteNr(int a, int j) const {
    return static_cast<std::uint8_t>(LetzteKante(G, G.Knoten[a], G.Knoten[j]));
  }

  const TGraph& G;
  Melden Melde;
  TAdjazenzmatrix M{};
  std::array<bool, MaxKnoten + 1> Markiert{};
  TDurchlauf Gefunden;
  int Begonnen = 0;
  /// For the protocol: the node the step is about.
  int Aktuell = 0;
};

/// The walk with a container: the element at the top or front stays until
/// it has no unmarked neighbour left, and discovers one neighbour per pass.
template <class Melden, class Behaelter, auto Hinein, auto Vorne, auto Hinaus>
struct MitBehaelter final : Durchlauf<Melden>, TStandQuelle<TBehaelterZustand> {
  using D = Durchlauf<Melden>;
  using D::D;

  void Laufe() {
    for (int i = 1; i <= D::G.AnzahlKnoten; ++i) {
      if (D::Markiert[static_cast<std::size_t>(i)]) continue;
      const bool Neu = D::Beginne(i);
      (B.*Hinein)(std::make_unique<TKnotenElement>(i));
      Melden_({TBehaelterSchritt::Art::Start, Nr(i), 0, 0, Neu}, i);
      while (!B.IsEmpty()) {
        const auto* Element = dynamic_cast<const TKnotenElement*>((B.*Vorne)());
        const int a = Element->Nummer;
        if (const int j = D::NaechsterNachbar(a); j != 0) {
          (B.*Hinein)(std::make_unique<TKnotenElement>(j));
          D::Entdecke(a, j);
          if constexpr (Melden::An) Melden_({TBehaelterSchritt::Art::Entdeckt, Nr(j), Nr(a), D::KanteNr(a, j)}, j);
        } else {
          (B.*Hinaus)();
          Melden_({TBehaelterSchritt::Art::Heraus, Nr(a)}, a);
        }
      }
    }
  }

  [[nodiscard]] TBehaelterZustand Stand() const override {
    TBehaelterZustand Z;
    D::Fuellen(Z);
    for (const adt::TElement* E = B.Head; E != nullptr; E = E->Next)
      Z.Behaelter.Hinzu(dynamic_cast<const TKnotenElement&>(*E).Nummer);
    return Z;
  }

  void Melden_(const TBehaelterSchritt& S, int Aktuell) {
    if constexpr (Melden::An) {
      D::Aktuell = Aktuell;
      D::Melde(S, *this);
    }
  }
  [[nodiscard]] static std::uint8_t Nr(int i) { return static_cast<std::uint8_t>(i); }

  Behaelter B;
};

/// The sentence of a traversal's start, the same in all three; Wohin says
/// where the node goes (", die Tiefensuche beginnt bei A").
[[nodiscard]] std::string StartSatz(const TGraph& G, int Knoten, bool NeuesStueck, std::string_view Wohin);

/// The general view of a traversal's state, its rows after Zeilen: the
/// current node, the marks, the moves so far, the new starts, the edge the
/// step looks at (Kante, 0 for none).
[[nodiscard]] TAnsicht DurchlaufAnsicht(const TGraph& G, const TDurchlaufStand& Z, int Kante,
                                        std::vector<TZustandszeile> Zeilen);

/// What the two traversals with a container say of it: what a node does
/// when it is put in, discovered, and taken out.
struct TBehaelterWorte {
  std::string_view Start;     // " und auf den Stapel gelegt"
  std::string_view Entdeckt;  // " entdeckt und auf den Stapel gelegt."
  std::string_view Heraus;    // " hat keinen unmarkierten Nachbarn mehr und wird vom Stapel genommen."
};

/// The line of a container traversal's step in its pseudo-code: a start 1,
/// a discovery 5, a node taken out 6.
[[nodiscard]] int BehaelterCodezeile(const TBehaelterSchritt& S);

/// The sentence of a container traversal's step in its words.
[[nodiscard]] std::string BehaelterSatz(const TGraph& G, const TBehaelterSchritt& S, const TBehaelterWorte& Worte);

/// The view of a traversal with a container, the container as its first row
/// ("Stapel (oben zuerst)" as a column, "Schlange (vorne zuerst)" as a row).
[[nodiscard]] TAnsicht BehaelterAnsicht(const TGraph& G, const TBehaelterSchritt* Letzter, const TBehaelterZustand& Z,
                                        std::string_view Titel, bool Spalte);

/// The judge of the three traversals (graph/richter.h): a move is the
/// next node discovered, or where the walk begins afresh in a piece it did
/// not reach; the first node is taken already. Each home gives the
/// sentence and the view of its own steps.
class TDurchlaufRichter {
 public:
  /// How the traversal keeps the nodes whose neighbours it looks at.
  enum class Art : std::uint8_t {
    Rekursion,  // the calls of Besuche, the innermost works
    Stapel,     // the top works
    Schlange,   // the front works
  };
  struct Zustand {
    TDurchlaufStand Stand;
    /// The calls outermost first, the stack bottom first, or the queue
    /// front first. A node with no unmarked neighbour left stays until
    /// the next move takes it out, as the algorithm's next steps do.
    TKnotenfolge Behaelter;
    /// The edge of the last move, 0 for none; true when it began a new piece.
    int Kante = 0;
    bool Neu = false;
  };
  /// The sentence of the step that takes Knoten: discovered from Von along
  /// Kante, or (Von 0) a new start.
  using Satzbau = std::string (*)(const TGraph& G, int Knoten, int Von, int Kante);
  using Ansichtsbau = TAnsicht (*)(const TGraph& G, const Zustand& Z);

  [[nodiscard]] std::string KeinLauf() const { return {}; }
  [[nodiscard]] TZugart Zugart() const { return TZugart::Knoten; }
  [[nodiscard]] std::string_view Zugform() const { return ZugformKnoten; }
  [[nodiscard]] int Schritte() const { return std::max(G_.AnzahlKnoten - 1, 0); }
  [[nodiscard]] Zustand Anfang() const;
  [[nodiscard]] std::vector<std::string> Richtige(const Zustand& Z) const;
  [[nodiscard]] TUrteil Beurteile(const Zustand& Z, std::string_view Zug, Zustand* Nachher) const;
  [[nodiscard]] std::string Tipp(const Zustand& Z) const;
  [[nodiscard]] TAnsicht Ansicht(const Zustand& Z) const { return Ansicht_(G_, Z); }

 protected:
  TDurchlaufRichter(const TGraph& G, TReihenfolge R, Art A, Satzbau Satz, Ansichtsbau Ansicht);

 private:
  /// The node that works, after the nodes without unmarked neighbours left
  /// the container; 0 when it is empty.
  int Abarbeiten(Zustand& Z) const;
  /// The lowest-numbered unmarked usable neighbour of a, 0 if none.
  [[nodiscard]] int ErsterFreier(const Zustand& Z, int a) const;
  [[nodiscard]] bool Frei(const Zustand& Z, int a, int j) const;
  /// The first unmarked node, 0 if none.
  [[nodiscard]] int ErsterUnmarkierter(const Zustand& Z) const;
  /// Node j taken: discovered from a, or a new start (a 0).
  void Nimm(Zustand& Z, int a, int j) const;

  TGraph G_;
  TReihenfolge R_;
  Art Art_;
  Satzbau Satz_;
  Ansichtsbau Ansicht_;
  TKantenmatrix M_;
};

/// The state of a container traversal's judge as its steps' state and its
/// last move as its step, for the view of Stapel or Schlange.
[[nodiscard]] TBehaelterZustand BehaelterStand(const TDurchlaufRichter::Zustand& Z, bool ObenZuerst);
[[nodiscard]] TBehaelterSchritt BehaelterZug(const TDurchlaufRichter::Zustand& Z);
/// The step of a container traversal that takes Knoten (TDurchlaufRichter::Satzbau).
[[nodiscard]] TBehaelterSchritt BehaelterNimmt(int Knoten, int Von, int Kante);

/// The judge of a traversal with a container, in the sentences and the
/// view of its steps V; the stack is shown top first, the queue front first.
template <class V, bool Stapel>
class TBehaelterRichter : public TDurchlaufRichter {
 public:
  TBehaelterRichter(const TGraph& G, TReihenfolge R)
      : TDurchlaufRichter(G, R, Stapel ? Art::Stapel : Art::Schlange, &Satz, &Sicht) {}

 private:
  static std::string Satz(const TGraph& G, int Knoten, int Von, int Kante) {
    return V::Satz(G, BehaelterNimmt(Knoten, Von, Kante), {});
  }
  static TAnsicht Sicht(const TGraph& G, const Zustand& Z) {
    const TBehaelterSchritt S = BehaelterZug(Z);
    return V::Ansicht(G, &S, BehaelterStand(Z, Stapel));
  }
};

}  // namespace graphen
