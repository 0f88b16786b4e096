// The step protocol: what an algorithm does, step by step, in the order it
// does it, with the state after each step, a German sentence and the line of
// its pseudo-code. The algorithms report to a TMelder through the same code
// that computes their answer; without one they pay nothing. TEreignisProtokoll
// keeps a run for the player; graphen-cli prints one as it happens.
#pragma once

#include <array>
#include <cstdint>
#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ansicht.h"
#include "ergebnis.h"
#include "graph.h"
#include "protokoll.h"

namespace graphen {

// --- An algorithm's own steps ---
//
// An algorithm declares its steps in its home with a description V, a
// struct of static members:
//
//   using Schritt = ...;  its own kind of step, a small value (millions
//                         of them are kept)
//   using Zustand = ...;  its own state after a step, a value that holds
//                         all the run needs to go on from there
//   static constexpr std::string_view Behaelter;  "Stapel", "Schlange" or ""
//   static std::span<const std::string_view> Pseudocode();
//   static int Zeile(const Schritt&);       the line of the pseudo-code (0-based)
//   static std::string Satz(const TGraph&, const Schritt&, const Zustand& Nachher);
//   static TAnsicht Ansicht(const TGraph&, const Schritt* Letzter, const Zustand&);
//   static void Laufe(const TGraph&, TEmpfaenger<Schritt, Zustand>&);
//
// and, where it has them:
//
//   static void Anwenden(const TGraph&, const Schritt&, Zustand&);
//       the state after a step from the state before it: a run that can
//       replay keeps a state only every LangerAbstand steps
//   static std::span<const TSprungart* const> Spruenge();
//   static const TSprungart* Sprung(const Schritt&);
//       the kinds of step one may jump to, and the kind of a step
//
// Laufe runs the same code as the algorithm's plain command, reporting
// through MitMelder; the plain command reports through OhneMelder, which
// compiles every report away.

/// What an algorithm gives its recorder at each step: the state it is in,
/// made only when the recorder asks for it.
template <class Zustand>
class TStandQuelle {
 public:
  [[nodiscard]] virtual Zustand Stand() const = 0;

 protected:
  TStandQuelle() = default;
  TStandQuelle(const TStandQuelle&) = default;
  TStandQuelle& operator=(const TStandQuelle&) = default;
  ~TStandQuelle() = default;
};

/// Receives the steps of one algorithm's run, in order.
template <class Schritt, class Zustand>
class TEmpfaenger {
 public:
  virtual ~TEmpfaenger() = default;
  virtual void Melde(const Schritt& S, const TStandQuelle<Zustand>& Quelle) = 0;

 protected:
  TEmpfaenger() = default;
  TEmpfaenger(const TEmpfaenger&) = default;
  TEmpfaenger& operator=(const TEmpfaenger&) = default;
  TEmpfaenger(TEmpfaenger&&) noexcept = default;
  TEmpfaenger& operator=(TEmpfaenger&&) noexcept = default;
};

/// The algorithm code reports through one of these two: OhneMelder compiles
/// every report away, MitMelder passes it on. A step whose parts cost work
/// to find is built only under `if constexpr (Melden::An)`.
struct OhneMelder {
  static constexpr bool An = false;
  template <class... Teile>
  void operator()(const Teile&... /*T*/) const {}
};
template <class Schritt, class Zustand>
struct MitMelder {
  static constexpr bool An = true;
  TEmpfaenger<Schritt, Zustand>& Empfaenger;
  void operator()(const Schritt& S, const TStandQuelle<Zustand>& Q) const { Empfaenger.Melde(S, Q); }
};

/// Every this many steps a run that can replay keeps a state; working out
/// any step then replays fewer than this many.
inline constexpr std::size_t LangerAbstand = 1024;

/// A whole run of the algorithm V kept: every step, the states at intervals
/// (every state when V cannot replay) and the steps one may jump to.
template <class V>
class TProtokoll final : public IProtokoll, public TEmpfaenger<typename V::Schritt, typename V::Zustand> {
  using S = typename V::Schritt;
  using Z = typename V::Zustand;
  static constexpr bool Nachspielbar = requires(const TGraph& G, const S& s, Z& z) { V::Anwenden(G, s, z); };
  static constexpr bool MitSpruengen = requires(const S& s) { V::Sprung(s); };

 public:
  explicit TProtokoll(const TGraph& G) : Graph_(G), Abstand_(Nachspielbar ? LangerAbstand : 1) {
    if constexpr (MitSpruengen) Ziele_.resize(V::Spruenge().size());
  }
  TProtokoll(TProtokoll&&) noexcept = default;

  void Melde(const S& Schritt, const TStandQuelle<Z>& Quelle) override {
    Schritte_.push_back(Schritt);
    const std::size_t k = Schritte_.size();
    if (k % Abstand_ == 0) Staende_.push_back(Quelle.Stand());
    if constexpr (MitSpruengen)
      if (const TSprungart* Art = V::Sprung(Schritt)) Ziele_[Stelle(*Art)].push_back(k);
  }
  /// The run is over: what was kept in reserve for further steps is given back.
  void Abschliessen() {
    Schritte_.shrink_to_fit();
    Staende_.shrink_to_fit();
    for (auto& Z : Ziele_) Z.shrink_to_fit();
  }

  /// Step k, 1..Anzahl.
  [[nodiscard]] const S& Schritt(std::size_t k) const { return Schritte_[k - 1]; }
  /// The state after step k (0: before the first step; beyond the last: the last).
  [[nodiscard]] Z Zustand(std::size_t k) const {
    k = std::min(k, Anzahl());
    if constexpr (Nachspielbar) {
      const std::size_t Gespeichert = k / Abstand_;
      Z Stand = Gespeichert == 0 ? Z{} : Staende_[Gespeichert - 1];
      for (std::size_t s = Gespeichert * Abstand_ + 1; s <= k; ++s) V::Anwenden(Graph_, Schritt(s), Stand);
      return Stand;
    } else {
      return k == 0 ? Z{} : Staende_[k - 1];
    }
  }

  [[nodiscard]] std::size_t Anzahl() const override { return Schritte_.size(); }
  [[nodiscard]] TStelle Stelle(std::size_t k) const override {
    k = std::min(k, Anzahl());
    const Z Stand = Zustand(k);
    TStelle Ort;
    if (k > 0) {
      Ort.Satz = V::Satz(Graph_, Schritt(k), Stand);
      Ort.Zeile = V::Zeile(Schritt(k));
    }
    Ort.Ansicht = V::Ansicht(Graph_, k > 0 ? &Schritt(k) : nullptr, Stand);
    return Ort;
  }
  [[nodiscard]] std::string Satz(std::size_t k) const override { return V::Satz(Graph_, Schritt(k), Zustand(k)); }
  [[nodiscard]] int Zeile(std::size_t k) const override { return V::Zeile(Schritt(k)); }
  [[nodiscard]] std::span<const TSprungart* const> Spruenge() const override {
    if constexpr (MitSpruengen)
      return V::Spruenge();
    else
      return {};
  }
  [[nodiscard]] std::size_t Naechster(std::size_t k, const TSprungart& Art) const override {
    const std::vector<std::size_t>* Z = Ziele(Art);
    if (Z == nullptr) return 0;
    const auto Es = std::upper_bound(Z->begin(), Z->end(), k);
    return Es == Z->end() ? 0 : *Es;
  }
  [[nodiscard]] std::size_t Voriger(std::size_t k, const TSprungart& Art) const override {
    const std::vector<std::size_t>* Z = Ziele(Art);
    if (Z == nullptr) return 0;
    const auto Es = std::lower_bound(Z->begin(), Z->end(), k);
    return Es == Z->begin() ? 0 : *std::prev(Es);
  }
  [[nodiscard]] std::span<const std::string_view> Pseudocode() const override { return V::Pseudocode(); }
  [[nodiscard]] const TGraph& Graph() const override { return Graph_; }
  [[nodiscard]] std::size_t Speicherbedarf() const override {
    std::size_t Bytes = sizeof(*this) + Schritte_.size() * sizeof(S) + Staende_.capacity() * sizeof(Z);
    for (const auto& Z : Ziele_) Bytes += Z.capacity() * sizeof(std::size_t);
    return Bytes;
  }

 private:
  [[nodiscard]] std::size_t Stelle(const TSprungart& Art) const {
    const auto Arten = V::Spruenge();
    return static_cast<std::size_t>(std::find(Arten.begin(), Arten.end(), &Art) - Arten.begin());
  }
  [[nodiscard]] const std::vector<std::size_t>* Ziele(const TSprungart& Art) const {
    if constexpr (MitSpruengen) {
      const std::size_t i = Stelle(Art);
      return i < Ziele_.size() ? &Ziele_[i] : nullptr;
    } else {
      return nullptr;
    }
  }

  TGraph Graph_;
  std::size_t Abstand_;
  /// In blocks, so that a run of millions never needs twice its size.
  std::deque<S> Schritte_;
  /// The states after steps Abstand, 2 Abstand, ...
  std::vector<Z> Staende_;
  /// For each kind of jump, the steps of that kind.
  std::vector<std::vector<std::size_t>> Ziele_;
};

/// Runs V on G and keeps every step.
template <class V>
[[nodiscard]] TProtokoll<V> Protokollieren(const TGraph& G) {
  TProtokoll<V> P(G);
  V::Laufe(G, P);
  P.Abschliessen();
  return P;
}

/// Runs V on G and reports each step to M as it happens, its state worked
/// out only when M asks.
template <class V>
void Verfolgen(const TGraph& G, IMitschrift& M) {
  using S = typename V::Schritt;
  using Z = typename V::Zustand;
  class Stelle final : public IMitschriftStelle {
   public:
    Stelle(const TGraph& G_, const S& Schritt_, const TStandQuelle<Z>& Quelle_) : G(G_), Schritt(Schritt_), Quelle(Quelle_) {}
    [[nodiscard]] std::string Satz() const override { return V::Satz(G, Schritt, Stand()); }
    [[nodiscard]] int Zeile() const override { return V::Zeile(Schritt); }
    [[nodiscard]] TAnsicht Ansicht() const override { return V::Ansicht(G, &Schritt, Stand()); }

   private:
    [[nodiscard]] const Z& Stand() const {
      if (!Gemacht) Gemacht.emplace(Quelle.Stand());
      return *Gemacht;
    }
    const TGraph& G;
    const S& Schritt;
    const TStandQuelle<Z>& Quelle;
    mutable std::optional<Z> Gemacht;
  };
  class Weiter final : public TEmpfaenger<S, Z> {
   public:
    Weiter(const TGraph& G_, IMitschrift& M_) : G(G_), M(M_) {}
    void Melde(const S& Schritt, const TStandQuelle<Z>& Quelle) override { M.Melde(Stelle(G, Schritt, Quelle)); }

   private:
    const TGraph& G;
    IMitschrift& M;
  };
  Weiter W(G, M);
  V::Laufe(G, W);
}

/// V's steps for readers that do not know it, as the catalogue names them.
template <class V>
inline const TSchrittfolge SchrittfolgeVon{
    [](const TGraph& G) -> std::unique_ptr<IProtokoll> {
      auto P = std::make_unique<TProtokoll<V>>(G);
      V::Laufe(G, *P);
      P->Abschliessen();
      return P;
    },
    &Verfolgen<V>, V::Behaelter, V::Pseudocode(),
    [] {
      if constexpr (requires { V::Spruenge(); })
        return V::Spruenge();
      else
        return std::span<const TSprungart* const>{};
    }()};

// --- The shared protocol of the algorithms not yet declared as above ---

/// What happened in one step. A and B name nodes: node numbers for the
/// algorithms on the matrix, character codes for the Euler walk.
enum class Ereignis : std::uint8_t {
  // The Euler walk.
  Beginn,     // the walk starts at A
  Kante,      // the walk takes edge Kante from A to B
  Drehung,    // stuck at A: the walk is rotated by one step
  Halt,       // the walk stops; Wert: the unused edges
  // The traversals. Merkmal 1 marks a start after the first: a new piece.
  Start,      // A is marked and the walk starts there (recursion)
  Aufruf,     // Besuche(A) begins
  Entdeckt,   // from A, B is discovered along Kante and marked (recursion)
  Rueckkehr,  // Besuche(A) ends; B is the caller, 0 for the outer loop
  Push,       // A goes onto the stack (from B along Kante, or as a start)
  Pop,        // A has no unmarked neighbour left and leaves the stack
  Enqueue,    // A joins the queue (from B along Kante, or as a start)
  Dequeue,    // A has no unmarked neighbour left and leaves the queue
  // The round trips. Wert: the length of the path after the step.
  Anfang,     // the search starts at node 1 (A)
  Vor,        // the path grows from A to B along Kante
  Zurueck,    // the path goes back from B to A; Merkmal: see TRueckweg
  Gefunden,   // from A the path closes back to node 1: a round trip of length Wert
  NeueBeste,  // that round trip is shorter than all before (TSP)
  Schranke,   // the path to A is no shorter than the best round trip (TSP)
  // The Euler path: Beginn, Kante and Halt as for the Euler walk, and
  Pruefung,  // the edge ends and pieces decide; Merkmal: see TEulerwegBefund
  Abgelegt,  // stuck at B: the open walk's last step A to B along Kante becomes
             // step Wert of the path, in front of the finished part
  // Shortest paths. Wert: a length.
  Ausgang,    // node A gets the length 0
  Fertig,     // A, the unfinished node of least length Wert, is finished
  Verkuerzt,  // from A, B gets the length Wert along Kante; Merkmal 1: it had one
  Bleibt,     // from A along Kante B would get Wert, no shorter than it has
  // Spanning trees. Wert: a weight.
  Wurzel,       // tree number Wert starts at A; Merkmal 1: a tree after the first
  Aufgenommen,  // B joins the tree along the lightest edge from A leaving it;
                // Merkmal 1: other edges leaving it weigh as little
  Sortiert,     // the entries are sorted; Wert: how many
  Angenommen,   // entry [A, B] joins two different pieces and is accepted
  Verworfen,    // entry [A, B] lies in one piece: it would close a cycle
  // Both: the run is over. Shortest paths: Merkmal the nodes not reached;
  // spanning trees: Wert the total weight, Merkmal the trees.
  Ende,
};

/// What the edge ends and pieces say of an Euler path (Merkmal of Pruefung;
/// its Wert is the number of odd characters).
enum TEulerwegBefund : std::uint8_t {
  OhneKantenWeg = 0,  // no edges: the empty path
  OffenerWeg,         // two odd characters A and B: a path from A to B
  Kreisweg,           // no odd character: a circuit
  KeinWeg,            // more than two odd characters, or the edges fall apart
};

/// One step as it is kept: 16 bytes, so that millions fit.
struct TEreignis {
  Ereignis Art = Ereignis::Beginn;
  std::uint8_t A = 0;
  std::uint8_t B = 0;
  std::uint8_t Kante = 0;    // an edge number, 0 when none
  std::uint8_t Merkmal = 0;  // a detail of the kind
  std::int64_t Wert = 0;     // a length or a count
  friend bool operator==(const TEreignis&, const TEreignis&) = default;
};

/// The state of a run after a step. What an algorithm does not have stays
/// empty.
struct TZustand {
  /// The node being looked at (node number), 0 when none.
  int Aktuell = 0;
  /// The marked (visited) nodes.
  std::array<bool, MaxKnoten + 1> Markiert{};
  /// The stack, top first, or the queue, front first.
  TKnotenfolge Behaelter;
  /// The recursion: the nodes whose Besuche runs, outermost first.
  TKnotenfolge Aufrufe;
  /// A round trip search's current path, from node 1, and its length.
  TKnotenfolge Pfad;
  std::int64_t Laenge = 0;
  /// The best round trip so far (Hamilton: the last one found), without the
  /// closing step, and its length; the number of round trips found.
  TKnotenfolge Bester;
  bool HatBesten = false;
  std::int64_t BesteLaenge = 0;
  std::int64_t Rundreisen = 0;
  /// The steps so far: a traversal's discoveries, the Euler walk.
  std::vector<TSchritt> Schritte;
  /// The Euler walk: the node it stands at, and the unused edges (index 1..).
  char Standort = ' ';
  std::vector<bool> Unbenutzt;
  /// The Euler path: the last FertigeSchritte steps of Schritte are its end,
  /// finished; the ones before them are the walk still open, from the start
  /// to Standort, which the rest of the path will be fitted into.
  int FertigeSchritte = 0;
  /// Per node number (index 0 for node 1), where an algorithm keeps one: a
  /// tentative or final length (shortest paths); nothing while unknown.
  std::vector<std::optional<std::int64_t>> Werte;
  /// Per node number (index 0 for node 1): the piece or tree a node is in
  /// (spanning trees), 0 for none.
  std::vector<int> Stuecke;
  /// The edges an algorithm weighs in this step, in its order (those leaving
  /// the tree; the sorted entries still to come), with their weights.
  std::vector<TSchritt> Kandidaten;

  friend bool operator==(const TZustand&, const TZustand&) = default;
};

/// What an algorithm gives its protocol at each step: the state it is in.
class TEreignisQuelle {
 public:
  [[nodiscard]] virtual TZustand Stand() const = 0;

 protected:
  TEreignisQuelle() = default;
  TEreignisQuelle(const TEreignisQuelle&) = default;
  TEreignisQuelle& operator=(const TEreignisQuelle&) = default;
  ~TEreignisQuelle() = default;
};

/// Receives the steps of a run, in order.
class TMelder {
 public:
  virtual ~TMelder() = default;
  virtual void Melde(const TEreignis& E, const TEreignisQuelle& Quelle) = 0;

 protected:
  TMelder() = default;
  TMelder(const TMelder&) = default;
  TMelder& operator=(const TMelder&) = default;
};

/// A step's record from its parts as an algorithm holds them (node numbers
/// or character codes, an edge number).
[[nodiscard]] constexpr TEreignis Ereignisdaten(Ereignis Art, int A, int B, int Kante, std::uint8_t Merkmal,
                                                std::int64_t Wert) {
  return {Art, static_cast<std::uint8_t>(A), static_cast<std::uint8_t>(B), static_cast<std::uint8_t>(Kante), Merkmal,
          Wert};
}

/// The algorithm code reports through one of these two: OhneMelder compiles
/// every report away, MitEreignisMelder passes it on. A step whose parts cost work
/// to find is built only under `if constexpr (Melden::An)`.
struct MitEreignisMelder {
  static constexpr bool An = true;
  TMelder& Empfaenger;
  void operator()(const TEreignis& E, const TEreignisQuelle& Q) const { Empfaenger.Melde(E, Q); }
  void operator()(const TEreignisQuelle& Q, Ereignis Art, int A, int B, int Kante, std::uint8_t Merkmal,
                  std::int64_t Wert) const {
    Empfaenger.Melde(Ereignisdaten(Art, A, B, Kante, Merkmal, Wert), Q);
  }
};

/// What a protocol needs to know of the algorithm it comes from.
struct TVerfahren {
  /// The algorithm's pseudo-code in German, one line each.
  std::span<const std::string_view> Pseudocode;
  /// The line a step runs (0-based).
  int (*Zeile)(const TEreignis& E);
  /// The sentence that says what the step did and why, in UTF-8.
  std::string (*Satz)(const TGraph& G, const TEreignis& E, const TZustand& Nachher);
  /// "Stapel" or "Schlange" when the algorithm keeps its nodes in a
  /// container; graphen-cli shows its contents after every step.
  std::string_view Behaelter;
  /// For long runs: applies a step to the state before it. Then only every
  /// Abstand-th state is kept, and the others are replayed from it.
  void (*Anwenden)(const TGraph& G, const TEreignis& E, TZustand& Z) = nullptr;
};

/// A whole run kept for the player: every step, the states at intervals and
/// the steps that matter for jumping (round trips found, new bests).
class TEreignisProtokoll final : public TMelder {
 public:
  TEreignisProtokoll(const TGraph& G, const TVerfahren& V);

  void Melde(const TEreignis& E, const TEreignisQuelle& Quelle) override;
  /// The run is over: what was kept in reserve for further steps is given back.
  void Abschliessen();

  [[nodiscard]] std::size_t Anzahl() const { return Ereignisse_.size(); }
  /// Step k, 1..Anzahl.
  [[nodiscard]] const TEreignis& Schritt(std::size_t k) const { return Ereignisse_[k - 1]; }
  /// The state after step k (0: before the first step).
  [[nodiscard]] TZustand Zustand(std::size_t k) const;
  [[nodiscard]] std::string Satz(std::size_t k) const;
  [[nodiscard]] int Zeile(std::size_t k) const { return Verfahren_->Zeile(Schritt(k)); }
  /// The first step after k, or the last before k, of this kind; 0 if none.
  [[nodiscard]] std::size_t Naechster(std::size_t k, Ereignis Art) const;
  [[nodiscard]] std::size_t Voriger(std::size_t k, Ereignis Art) const;

  [[nodiscard]] const TGraph& Graph() const { return Graph_; }
  /// The bytes the run's steps and states take.
  [[nodiscard]] std::size_t Speicherbedarf() const;
  [[nodiscard]] const TVerfahren& Verfahren() const { return *Verfahren_; }

 private:
  [[nodiscard]] const std::vector<std::size_t>* Sprungziele(Ereignis Art) const;

  TGraph Graph_;
  const TVerfahren* Verfahren_;
  std::size_t Abstand_;
  TZustand Anfang_;
  /// In blocks, so that a run of millions never needs twice its size.
  std::deque<TEreignis> Ereignisse_;
  /// The states after steps Abstand, 2 Abstand, ... (all of them when the
  /// algorithm cannot replay).
  std::vector<TZustand> Staende_;
  std::vector<std::size_t> Gefunden_;
  std::vector<std::size_t> NeueBeste_;
};


// --- Until every algorithm declares its own steps: an old protocol as its
// readers see it. ---

/// The general view of state Z after step E (nullptr before the first).
[[nodiscard]] TAnsicht AltAnsicht(const TGraph& G, const TVerfahren& V, const TEreignis* E, const TZustand& Z,
                                  const std::vector<TNeuanfang>& Neuanfaenge, bool Kuerzeste, bool Kantenweg);

class TAltProtokoll final : public IProtokoll {
 public:
  TAltProtokoll(TEreignisProtokoll P, std::vector<TNeuanfang> Neu, bool Kuerzeste, bool Kantenweg)
      : P_(std::move(P)), Neu_(std::move(Neu)), Kuerzeste_(Kuerzeste), Kantenweg_(Kantenweg) {}
  [[nodiscard]] std::size_t Anzahl() const override { return P_.Anzahl(); }
  [[nodiscard]] TStelle Stelle(std::size_t k) const override {
    k = std::min(k, Anzahl());
    const TZustand Z = P_.Zustand(k);
    TStelle S;
    if (k > 0) {
      S.Satz = P_.Verfahren().Satz(P_.Graph(), P_.Schritt(k), Z);
      S.Zeile = P_.Zeile(k);
    }
    S.Ansicht = AltAnsicht(P_.Graph(), P_.Verfahren(), k > 0 ? &P_.Schritt(k) : nullptr, Z, Neu_, Kuerzeste_,
                           Kantenweg_);
    return S;
  }
  [[nodiscard]] std::string Satz(std::size_t k) const override { return P_.Satz(k); }
  [[nodiscard]] int Zeile(std::size_t k) const override { return P_.Zeile(k); }
  [[nodiscard]] std::span<const TSprungart* const> Spruenge() const override { return {}; }
  [[nodiscard]] std::size_t Naechster(std::size_t /*k*/, const TSprungart& /*Art*/) const override { return 0; }
  [[nodiscard]] std::size_t Voriger(std::size_t /*k*/, const TSprungart& /*Art*/) const override { return 0; }
  [[nodiscard]] std::span<const std::string_view> Pseudocode() const override { return P_.Verfahren().Pseudocode; }
  [[nodiscard]] const TGraph& Graph() const override { return P_.Graph(); }
  [[nodiscard]] std::size_t Speicherbedarf() const override { return P_.Speicherbedarf(); }

 private:
  TEreignisProtokoll P_;
  std::vector<TNeuanfang> Neu_;
  bool Kuerzeste_;
  bool Kantenweg_;
};

template <void (*Schritte)(const TGraph&, TMelder&), const TVerfahren& (*Verfahren)(), Ergebnis (*Ausfuehren)(const TGraph&),
          bool Kuerzeste, bool Kantenweg>
struct TAlteFolge {
  static std::unique_ptr<IProtokoll> Aufnehmen(const TGraph& G) {
    TEreignisProtokoll P(G, Verfahren());
    Schritte(G, P);
    P.Abschliessen();
    return std::make_unique<TAltProtokoll>(std::move(P), Ausfuehren(G).Neuanfaenge, Kuerzeste, Kantenweg);
  }
  static void Verfolgen(const TGraph& G, IMitschrift& M) {
    struct Stelle final : IMitschriftStelle {
      const TGraph& G;
      const TEreignis& E;
      const TZustand Z;
      std::string Satz() const override { return Verfahren().Satz(G, E, Z); }
      int Zeile() const override { return Verfahren().Zeile(E); }
      TAnsicht Ansicht() const override { return AltAnsicht(G, Verfahren(), &E, Z, Neu, Kuerzeste, Kantenweg); }
      Stelle(const TGraph& G_, const TEreignis& E_, TZustand Z_, const std::vector<TNeuanfang>& Neu_)
          : G(G_), E(E_), Z(std::move(Z_)), Neu(Neu_) {}
      const std::vector<TNeuanfang>& Neu;
    };
    struct Melder final : TMelder {
      const TGraph& G;
      IMitschrift& M;
      std::vector<TNeuanfang> Neu;
      Melder(const TGraph& G_, IMitschrift& M_) : G(G_), M(M_), Neu(Ausfuehren(G_).Neuanfaenge) {}
      void Melde(const TEreignis& E, const TEreignisQuelle& Q) override { M.Melde(Stelle(G, E, Q.Stand(), Neu)); }
    } Weiter(G, M);
    Schritte(G, Weiter);
  }
  static inline const TSchrittfolge Folge{&Aufnehmen, &Verfolgen, Verfahren().Behaelter, Verfahren().Pseudocode, {}};
};

}  // namespace graphen
