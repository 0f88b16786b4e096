// "Finde Eulerkreis": a walk over every edge, built step by step from the
// start node, rotated when it gets stuck.
#include "verfahren/eulerkreis/eulerkreis.h"

#include <algorithm>
#include <array>
#include <utility>

#include "verfahren/existenz/existenz.h"

namespace graphen {

namespace {

// Builds the walk for the Euler circuit greedily and turns it into text, explained steps, a view
// and a check. Eulerlauf does the work: from the character EulerStartKnoten picks it takes unused
// edges while it can, and when stuck it moves the first step behind the last, so that the walk
// stands somewhere else. Its Melden parameter decides about reporting, so FindeEulerkreis and
// TEulerkreisSchritte::Laufe share one algorithm. The walk it returns need not be a circuit;
// EulerkreisErgebnis decides that through IstEulerkreis. PruefeEulerkreis holds a result against a
// new run and against findings counted separately.
[[nodiscard]] bool Trifft(const TKante& Kante, char Knoten) { return Kante.Von == Knoten || Kante.Nach == Knoten; }

[[nodiscard]] bool HatKante(const TGraph& G, char Knoten) {
  for (int k = 1; k <= G.AnzahlKanten; ++k)
    if (Trifft(G.Kanten[k], Knoten)) return true;
  return false;
}

using Art = TEulerkreisSchritt::Art;
using Grund = TEulerkreisSchritt::Grund;

/// The construction. The walk lies in a ring of MaxKanten places from
/// Anfang_ on, so that rotating it by a step moves one step, not all.
template <class Melden>
class Eulerlauf final : public TStandQuelle<TEulerkreisZustand> {
 public:
  Eulerlauf(const TGraph& G, Melden M) : G_(G), Melde_(M) {}

  TEulerkreis Laufe() {
    // This test comes first because EulerStartKnoten can fall back to edge 1, which a graph
    // without edges does not have.
    if (G_.AnzahlKanten <= 0) {
      Melden_(Art::Halt, ' ', ' ', 0, Grund::OhneKanten);
      return Fertig();
    }
    Aktuell_ = EulerStartKnoten(G_);
    Melden_(Art::Beginn, Aktuell_, ' ', 0, ErsterKnoten(G_, Aktuell_) != 0 ? Grund::AusDerListe : Grund::AusKanteEins);
    int Unbenutzt = G_.AnzahlKanten;
    while (Unbenutzt > 0) {
      int Gewaehlt = 0;
      // The scan goes upward without stopping, so the last hit stays: with edges 2 and 5 free
      // here, Gewaehlt ends at 5. It stays 0 when nothing is free, as edges count from 1.
      for (int k = 1; k <= G_.AnzahlKanten; ++k)
        if (!Benutzt_[static_cast<std::size_t>(k)] && Trifft(G_.Kanten[k], Aktuell_)) Gewaehlt = k;

      if (Gewaehlt != 0) {
        const TKante& Kante = G_.Kanten[Gewaehlt];
        const char Von = Aktuell_;
        // An edge may be walked against its listed direction: standing at B on edge AB, Nach
        // matches and the walk goes to A. A loop leaves the walk where it is.
        const char Ende = Kante.Nach == Aktuell_ ? Kante.Von : Kante.Nach;
        const std::size_t Neu = Platz(Anzahl_++);
        Ring_[Neu] = TKante{Aktuell_, Ende, 0};
        Nummern_[Neu] = Gewaehlt;
        Benutzt_[static_cast<std::size_t>(Gewaehlt)] = true;
        --Unbenutzt;
        Aktuell_ = Ende;
        // A new step restarts the count, since the longer walk must be turned all the way round
        // again before growth is ruled out.
        Drehungen_ = 0;
        Melden_(Art::Kante, Von, Ende, Gewaehlt, Grund::AusDerListe);
        continue;
      }
      // Stuck. After Anzahl rotations in a row the list is back as it was,
      // so no node of the walk has an unused edge: the walk cannot grow.
      if (Anzahl_ == 0 || Drehungen_ == Anzahl_) {
        Melden_(Art::Halt, Aktuell_, ' ', 0, Anzahl_ == 0 ? Grund::Leer : Grund::Umgedreht, Unbenutzt);
        return Fertig();
      }
      // With edges 1 BD, 2 DE, 3 EB, 4 AB, 5 BC, 6 CA and a start at A, the walk AC CB BA is stuck
      // at A. One rotation gives CB BA AC, standing at C, also stuck; the next gives BA AC CB,
      // standing at B, where edge 3 is free. The walk goes on with BE ED DB and so ends up
      // beginning at B.
      const char Stand = Aktuell_;
      // The first step moves behind the last one.
      const TKante Erster = Ring_[Platz(0)];
      const int ErsteNummer = Nummern_[Platz(0)];
      // The step and its edge number were both copied above, because from here on Platz(0) names
      // the second step.
      Anfang_ = Anfang_ + 1 == MaxKanten ? 0 : Anfang_ + 1;
      Ring_[Platz(Anzahl_ - 1)] = Erster;
      Nummern_[Platz(Anzahl_ - 1)] = ErsteNummer;
      Aktuell_ = Erster.Nach;
      ++Drehungen_;
      Melden_(Art::Drehung, Stand, Aktuell_, 0, Grund::AusDerListe, Drehungen_);
    }
    Melden_(Art::Halt, Aktuell_, ' ', 0, Grund::AlleBenutzt);
    return Fertig();
  }

  [[nodiscard]] TEulerkreisZustand Stand() const override {
    TEulerkreisZustand Z;
    Z.Standort = Aktuell_;
    Z.Aktuell = ErsterKnoten(G_, Aktuell_);
    const TEulerkreis K = Fertig();
    Z.Weg = SchritteNachZeichen(G_, K.Liste, K.Kanten);
    Z.Unbenutzt.assign(static_cast<std::size_t>(std::max(G_.AnzahlKanten, 0)) + 1, false);
    for (int k = 1; k <= G_.AnzahlKanten; ++k)
      Z.Unbenutzt[static_cast<std::size_t>(k)] = !Benutzt_[static_cast<std::size_t>(k)];
    Z.Drehungen = Drehungen_;
    return Z;
  }

 private:
  /// The place of step s (0-based) of the walk in the ring.
  [[nodiscard]] std::size_t Platz(int s) const {
    // One subtraction is enough because Anfang_ and s both lie below MaxKanten. In a ring of 10
    // places with Anfang_ 8, step 3 gives 11 and lands on place 1.
    const int p = Anfang_ + s;
    return static_cast<std::size_t>(p >= MaxKanten ? p - MaxKanten : p);
  }

  /// The walk in order, as the design's list.
  [[nodiscard]] TEulerkreis Fertig() const {
    TEulerkreis K;
    K.Liste.Anzahl = Anzahl_;
    for (int s = 0; s < Anzahl_; ++s) {
      K.Liste.Kanten[s + 1] = Ring_[Platz(s)];
      K.Kanten[s + 1] = Nummern_[Platz(s)];
    }
    return K;
  }

  // Passes *this as the source of the state, so the walk's fields are changed first and reported
  // afterwards; otherwise Stand would show the walk as it was before the step.
  void Melden_(Art Was, char Von, char Nach, int Kante, Grund Warum, int Anzahl = 0) {
    Melde_(TEulerkreisSchritt{Was, Von, Nach, static_cast<std::uint8_t>(Kante), Warum, Anzahl}, *this);
  }

  const TGraph& G_;
  Melden Melde_;
  std::array<bool, MaxKanten + 1> Benutzt_{};
  std::array<TKante, MaxKanten> Ring_{};
  std::array<int, MaxKanten> Nummern_{};
  int Anfang_ = 0;
  int Anzahl_ = 0;
  int Drehungen_ = 0;
  char Aktuell_ = ' ';
};

constexpr std::array<std::string_view, 6> Code{
    "aktuell := der erste Knoten der Liste, an dem eine Kante liegt",
    "solange eine Kante unbenutzt ist:",
    "  k := die unbenutzte Kante an aktuell mit der höchsten Nummer",
    "  wenn es k gibt: gehe k entlang, k ist nun benutzt",
    "  sonst, wenn der Weg leer ist oder sich ohne neuen Schritt ganz gedreht hat: halt",
    "  sonst: drehe den Weg um einen Schritt, aktuell := Ende seines letzten Schritts",
};

}  // namespace

// Needs at least one edge when no listed node meets one, as it then reads edge 1. The Euler path
// starts here too when it is closed.
char EulerStartKnoten(const TGraph& G) {
  for (int i = 1; i <= G.AnzahlKnoten; ++i)
    if (HatKante(G, G.Knoten[i])) return G.Knoten[i];
  return G.Kanten[1].Von;
}

TEulerkreis FindeEulerkreis(const TGraph& G) { return Eulerlauf<OhneMelder>(G, {}).Laufe(); }

void TGraph::FindeEulerkreis(TKantenliste& Liste) const { Liste = graphen::FindeEulerkreis(*this).Liste; }

bool IstEulerkreis(const TGraph& G, const TKantenliste& Liste) {
  if (Liste.Anzahl != G.AnzahlKanten || Liste.Anzahl < 1) return false;
  // Stops one short of the end since it reads step k + 1. AB BC CA passes, AB CB fails at the
  // first pair; a single loop AA skips this and is settled by the last comparison.
  for (int k = 1; k < Liste.Anzahl; ++k)
    if (Liste.Kanten[k].Nach != Liste.Kanten[k + 1].Von) return false;
  return Liste.Kanten[Liste.Anzahl].Nach == Liste.Kanten[1].Von;
}

Ergebnis EulerkreisErgebnis(const TGraph& G, const TEulerkreis& K) {
  Ergebnis E;
  E.HatSchritte = true;
  E.Schritte = SchritteNachZeichen(G, K.Liste, K.Kanten);
  // IstEulerkreis is false for an empty list, so a graph without edges is admitted ahead of it.
  // The steps stay in the result even when they form no circuit.
  E.Gueltig = G.AnzahlKanten <= 0 || IstEulerkreis(G, K.Liste);
  E.Text = E.Gueltig ? SchrittListenText(K.Liste, "-") : "Nein, es gibt keinen Eulerkreis!";
  return E;
}

std::span<const std::string_view> TEulerkreisSchritte::Pseudocode() { return Code; }

int TEulerkreisSchritte::Zeile(const Schritt& S) {
  switch (S.Was) {
    case Art::Beginn:
      return 0;
    case Art::Kante:
      return 3;
    case Art::Drehung:
      return 5;
    case Art::Halt:
      break;
  }
  return S.Warum == Grund::AlleBenutzt || S.Warum == Grund::OhneKanten ? 1 : 4;
}

std::string TEulerkreisSchritte::Satz(const TGraph& /*G*/, const Schritt& S, const Zustand& /*Nachher*/) {
  const std::string A = Zeichen(S.Von);
  const std::string B = Zeichen(S.Nach);
  switch (S.Was) {
    case Art::Beginn:
      return S.Warum == Grund::AusDerListe
                 ? "Der Weg beginnt bei " + A + ", dem ersten Knoten der Liste mit einer Kante."
                 : "Kein Knoten der Liste hat eine Kante: der Weg beginnt bei " + A + ", dem ersten Ende der Kante 1.";
    case Art::Kante:
      return "Von " + A + " geht es über die Kante " + A + B + " (Nummer " + std::to_string(S.Kante) + ") nach " + B +
             ": sie ist die unbenutzte Kante an " + A + " mit der höchsten Nummer.";
    case Art::Drehung:
      return "An " + A + " ist keine Kante mehr frei: der Weg wird um einen Schritt gedreht und endet jetzt bei " + B +
             ".";
    case Art::Halt:
      break;
  }
  switch (S.Warum) {
    case Grund::AlleBenutzt:
      return "Alle Kanten sind benutzt: der Weg ist fertig.";
    case Grund::OhneKanten:
      return "Der Graph hat keine Kanten: der Weg bleibt leer.";
    case Grund::Leer:
      return "An " + A + " liegt keine freie Kante, und der Weg ist leer: er kann nicht wachsen.";
    default:
      return "Der Weg hat sich ganz gedreht, ohne dass ein Knoten des Weges eine freie Kante hat: " +
             std::to_string(S.Anzahl) + (S.Anzahl == 1 ? " Kante bleibt" : " Kanten bleiben") + " unbenutzt.";
  }
}

TAnsicht KantenwegAnsicht(const TGraph& G, int Aktuell, char Standort, const std::vector<TSchritt>& Weg,
                          const std::vector<bool>& Unbenutzt, int Kante) {
  TAnsicht A;
  if (Aktuell >= 1 && Aktuell <= G.AnzahlKnoten)
    A.Aktuell = Aktuell;
  else if (Standort != ' ')
    A.Aktuell = ErsterKnoten(G, Standort);
  A.Schritte = Weg;
  A.Betrachtet = Kante;
  A.Zeilen = {SchrittZeile(Weg, true), UnbenutztZeile(G, Unbenutzt)};
  return A;
}

TAnsicht TEulerkreisSchritte::Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z) {
  return KantenwegAnsicht(G, Z.Aktuell, Z.Standort, Z.Weg, Z.Unbenutzt, Letzter != nullptr ? Letzter->Kante : 0);
}

void TEulerkreisSchritte::Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E) {
  (void)Eulerlauf<MitMelder<Schritt, Zustand>>(G, {E}).Laufe();
}

void PruefeEulerkreis(const TGraph& G, const Ergebnis& E, TPruefung& P) {
  const TKantenliste L = AlsKantenliste(E.Schritte);
  TKantenliste Entwurf;
  G.FindeEulerkreis(Entwurf);
  GRAPHEN_PRUEFE(P, SchrittListenText(L, "-") == SchrittListenText(Entwurf, "-"));
  GRAPHEN_PRUEFE(P, L.Anzahl >= 0 && L.Anzahl <= std::max(G.AnzahlKanten, 0));
  // Each step along an edge of its own, one between its two characters.
  std::array<bool, MaxKanten + 1> Vergeben{};
  // std::exchange hands back the old mark, so the first use of an edge passes and a second one
  // fails. The range check guards the index into Vergeben.
  for (const TSchritt& S : E.Schritte)
    if (GRAPHEN_PRUEFE(P, S.Kante >= 1 && S.Kante <= G.AnzahlKanten))
      GRAPHEN_PRUEFE(P, !std::exchange(Vergeben[static_cast<std::size_t>(S.Kante)], true));
  const TEulerBefund B = BefundNachgezaehlt(G);
  // A circuit needs the edges in at most one piece and an even number of edge ends at every
  // character.
  const bool Ja = B.Stuecke <= 1 && std::all_of(B.Enden.begin(), B.Enden.end(), [](int n) { return n % 2 == 0; });
  if (G.AnzahlKanten > 0) {
    GRAPHEN_PRUEFE(P, IstEulerkreis(G, L) == Ja && E.Gueltig == Ja);
    GRAPHEN_PRUEFE(P, E.Text == (Ja ? SchrittListenText(L, "-") : "Nein, es gibt keinen Eulerkreis!"));
  } else {
    GRAPHEN_PRUEFE(P, L.Anzahl == 0 && E.Text.empty());
  }
}

}  // namespace graphen
