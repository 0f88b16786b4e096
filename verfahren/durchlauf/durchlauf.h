// The state of one traversal, shared by the three traversal files: the
// matrix, the marks, the caller's list and the node numbers of each step,
// and, for the step protocol, the recursion and the container.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "adt/adt.h"
#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "graph/knotenelement.h"
#include "graph/schritte.h"

namespace graphen {

/// Merkmal of a traversal's start: the first start, or a start in a piece
/// the walk so far did not reach.
enum TStartArt : std::uint8_t { ErsterStart = 1, NeuesStueck = 2 };

template <class Melden = OhneMelder>
struct Durchlauf : TStandQuelle {
  Durchlauf(const TGraph& G_, TKantenliste& Liste_, Melden M_ = {}) : G(G_), Liste(Liste_), Melde(M_) {
    Liste.Anzahl = 0;
    G.BildeAdjazenzmatrix(M);
  }

  /// True when j is not marked and joined to a by a usable entry.
  [[nodiscard]] bool Frei(int a, int j) const { return !Markiert[static_cast<std::size_t>(j)] && IstNutzbar(M[a][j]); }

  /// The lowest-numbered free neighbour of a, 0 if none.
  [[nodiscard]] int NaechsterNachbar(int a) const {
    for (int j = 1; j <= G.AnzahlKnoten; ++j)
      if (Frei(a, j)) return j;
    return 0;
  }

  /// Node i starts a walk: it is marked, and after the first start the walk
  /// begins afresh in a piece not reached so far. The kind of start, for
  /// the protocol.
  std::uint8_t Beginne(int i) {
    Markiert[static_cast<std::size_t>(i)] = true;
    if (Begonnen++ == 0) return ErsterStart;
    Neuanfaenge[static_cast<std::size_t>(AnzahlNeuanfaenge++)] = {i, Liste.Anzahl + 1};
    return NeuesStueck;
  }

  void Entdecke(int a, int j) {
    ++Liste.Anzahl;
    Liste.Kanten[Liste.Anzahl] = TKante{G.Knoten[a], G.Knoten[j], 0};
    Wege[Liste.Anzahl] = {a, j};
    Markiert[static_cast<std::size_t>(j)] = true;
  }

  /// Stack or queue: the element at the top or front stays until it has
  /// no unmarked neighbour left, and discovers one neighbour per pass.
  /// Rein and Raus are what the protocol calls putting in and taking out.
  template <class Behaelter, class Hinein, class Vorne, class Hinaus>
  void MitBehaelter(Hinein hinein, Vorne vorne, Hinaus hinaus, Ereignis Rein, Ereignis Raus) {
    Behaelter B;
    Kopf_ = &B.Head;
    for (int i = 1; i <= G.AnzahlKnoten; ++i) {
      if (Markiert[static_cast<std::size_t>(i)]) continue;
      const std::uint8_t Art = Beginne(i);
      (B.*hinein)(std::make_unique<TKnotenElement>(i));
      Melden_(TEreignis{Rein, Nr(i), 0, 0, Art, 0}, i);
      while (!B.IsEmpty()) {
        const auto* Element = dynamic_cast<const TKnotenElement*>((B.*vorne)());
        const int a = Element->Nummer;
        if (const int j = NaechsterNachbar(a); j != 0) {
          (B.*hinein)(std::make_unique<TKnotenElement>(j));
          Entdecke(a, j);
          if constexpr (Melden::An) Melden_(TEreignis{Rein, Nr(j), Nr(a), KanteNr(a, j), 0, 0}, j);
        } else {
          (B.*hinaus)();
          Melden_(TEreignis{Raus, Nr(a), 0, 0, 0, 0}, a);
        }
      }
    }
    Kopf_ = nullptr;
  }

  /// The result of the walk for its command: the steps with their edges,
  /// the text with ", " after each step, and the new starts.
  [[nodiscard]] Ergebnis Auswerten() const {
    Ergebnis E = MatrixErgebnis(G);
    E.HatSchritte = true;
    for (int s = 1; s <= Liste.Anzahl; ++s) E.Schritte.push_back(MatrixSchritt(G, Wege[s].first, Wege[s].second));
    E.Text = SchrittListenText(Liste, ", ");
    E.Neuanfaenge.assign(Neuanfaenge.begin(), Neuanfaenge.begin() + AnzahlNeuanfaenge);
    if (!E.Neuanfaenge.empty()) {
      TKnotenfolge Neu;
      for (const TNeuanfang& A : E.Neuanfaenge) Neu.Hinzu(A.Knoten);
      E.Hinweise.insert(E.Hinweise.begin(), "Neu begonnen bei " + Knotennamen(G, Neu, ", ") +
                                                ": von den Knoten davor aus nicht erreichbar");
    }
    return E;
  }

  [[nodiscard]] TZustand Stand() const override {
    TZustand Z;
    Z.Aktuell = Aktuell_;
    Z.Markiert = Markiert;
    Z.Aufrufe = Aufrufe;
    for (int s = 1; s <= Liste.Anzahl; ++s) Z.Schritte.push_back(MatrixSchritt(G, Wege[s].first, Wege[s].second));
    if (Kopf_ != nullptr)
      for (const adt::TElement* E = *Kopf_; E != nullptr; E = E->Next)
        Z.Behaelter.Hinzu(dynamic_cast<const TKnotenElement&>(*E).Nummer);
    return Z;
  }

  /// Reports a step whose node of interest is Aktuell. A step whose parts
  /// cost a search (its edge) is built only under `if constexpr (Melden::An)`,
  /// so that the plain command does not pay for it.
  void Melden_(const TEreignis& E, int Aktuell) {
    if constexpr (Melden::An) {
      Aktuell_ = Aktuell;
      Melde(E, *this);
    }
  }

  [[nodiscard]] static std::uint8_t Nr(int i) { return static_cast<std::uint8_t>(i); }
  [[nodiscard]] std::uint8_t KanteNr(int a, int j) const {
    return static_cast<std::uint8_t>(LetzteKante(G, G.Knoten[a], G.Knoten[j]));
  }

  const TGraph& G;
  TKantenliste& Liste;
  Melden Melde;
  TAdjazenzmatrix M{};
  std::array<bool, MaxKnoten + 1> Markiert{};
  /// The node numbers of each step, a to j.
  Feld<std::pair<int, int>, MaxKnoten> Wege{};
  int Begonnen = 0;
  std::array<TNeuanfang, MaxKnoten> Neuanfaenge{};
  int AnzahlNeuanfaenge = 0;
  /// For the protocol: the recursion's nodes and the container's first element.
  TKnotenfolge Aufrufe;
  adt::TElement* const* Kopf_ = nullptr;
  int Aktuell_ = 0;
};

/// The sentence of a traversal's start, the same in all three.
[[nodiscard]] std::string StartSatz(const TGraph& G, int Knoten, std::uint8_t Art, std::string_view Wohin);

}  // namespace graphen
