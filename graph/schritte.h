// An algorithm's own steps and states, and what makes of them a run its
// readers can follow (graph/protokoll.h): a kept run (TProtokoll) and a
// run followed as it happens (Verfolgen). The algorithms report to a
// recorder through the same code that computes their answer; without one
// they pay nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ansicht.h"
#include "graph.h"
#include "protokoll.h"

namespace graphen {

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
//   static constexpr std::array<const TSprungart*, N> Spruenge;
//   static constexpr int Sprung(const Schritt&);
//       the kinds of step one may jump to, and the kind of a step (its
//       place in Spruenge, -1 for none); inline, as it is asked of every step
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

/// The kinds of step of V one may jump to.
template <class V>
[[nodiscard]] constexpr std::span<const TSprungart* const> SpruengeVon() {
  if constexpr (requires { V::Spruenge.size(); })
    return V::Spruenge;
  else
    return {};
}

/// A whole run of the algorithm V kept: every step, the states at intervals
/// (every state when V cannot replay) and the steps one may jump to.
template <class V>
class TProtokoll final : public IProtokoll, public TEmpfaenger<typename V::Schritt, typename V::Zustand> {
  using S = typename V::Schritt;
  using Z = typename V::Zustand;
  static constexpr bool Nachspielbar = requires(const TGraph& G, const S& s, Z& z) { V::Anwenden(G, s, z); };
  static constexpr bool MitSpruengen = !SpruengeVon<V>().empty();

 public:
  explicit TProtokoll(const TGraph& G) : Graph_(G), Abstand_(Nachspielbar ? LangerAbstand : 1) {
    Ziele_.resize(SpruengeVon<V>().size());
  }
  TProtokoll(TProtokoll&&) noexcept = default;

  void Melde(const S& Schritt, const TStandQuelle<Z>& Quelle) override {
    Schritte_.push_back(Schritt);
    const std::size_t k = Schritte_.size();
    if (k % Abstand_ == 0) Staende_.push_back(Quelle.Stand());
    if constexpr (MitSpruengen)
      if (const int Art = V::Sprung(Schritt); Art >= 0) Ziele_[static_cast<std::size_t>(Art)].push_back(k);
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
  [[nodiscard]] std::span<const TSprungart* const> Spruenge() const override { return SpruengeVon<V>(); }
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
  [[nodiscard]] const std::vector<std::size_t>* Ziele(const TSprungart& Art) const {
    const auto Arten = SpruengeVon<V>();
    const auto i = static_cast<std::size_t>(std::find(Arten.begin(), Arten.end(), &Art) - Arten.begin());
    return i < Ziele_.size() ? &Ziele_[i] : nullptr;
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
    Stelle(const TGraph& G_, const S& Schritt_, const TStandQuelle<Z>& Quelle_)
        : G(G_), Schritt(Schritt_), Quelle(Quelle_) {}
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

/// Runs V on G and keeps every step, for readers that do not know V.
template <class V>
[[nodiscard]] std::unique_ptr<IProtokoll> Aufnehmen(const TGraph& G) {
  auto P = std::make_unique<TProtokoll<V>>(G);
  V::Laufe(G, *P);
  P->Abschliessen();
  return P;
}

/// V's steps for readers that do not know it, as the catalogue names them.
template <class V>
inline const TSchrittfolge SchrittfolgeVon{&Aufnehmen<V>, &Verfolgen<V>, V::Behaelter, V::Pseudocode(),
                                           SpruengeVon<V>()};

}  // namespace graphen
