// "Finde Eulerkreis": a walk over every edge, built step by step from the
// start node, rotated when it gets stuck.
#include <array>
#include <string_view>

#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "graph/schritte.h"

namespace graphen {

namespace {

[[nodiscard]] bool Trifft(const TKante& Kante, char Knoten) { return Kante.Von == Knoten || Kante.Nach == Knoten; }

[[nodiscard]] bool HatKante(const TGraph& G, char Knoten) {
  for (int k = 1; k <= G.AnzahlKanten; ++k)
    if (Trifft(G.Kanten[k], Knoten)) return true;
  return false;
}

/// Merkmal of Halt: why the walk stops.
enum Haltgrund : std::uint8_t { AlleBenutzt, Leer, Umgedreht, OhneKanten };
/// Merkmal of Beginn: where the start node comes from.
enum Startgrund : std::uint8_t { AusDerListe, AusKanteEins };

[[nodiscard]] std::uint8_t Code(char c) { return static_cast<unsigned char>(c); }

/// The construction. Nummern, when given, receives for each step the edge
/// it walks and is rotated with the steps.
template <class Melden>
struct Eulerlauf : TEreignisQuelle {
  Eulerlauf(const TGraph& G_, TKantenliste& Liste_, Feld<int, MaxKanten>* Nummern_, Melden M_ = {})
      : G(G_), Liste(Liste_), Nummern(Nummern_), Melde(M_) {}

  void Laufe() {
    Liste.Anzahl = 0;
    if (G.AnzahlKanten <= 0) {
      Melden_(Ereignis::Halt, ' ', ' ', 0, OhneKanten);
      return;
    }
    Aktuell = EulerStartKnoten(G);
    Melden_(Ereignis::Beginn, Aktuell, ' ', 0, ErsterKnoten(G, Aktuell) != 0 ? AusDerListe : AusKanteEins);
    int Unbenutzt = G.AnzahlKanten;
    int DrehungenOhneSchritt = 0;
    while (Unbenutzt > 0) {
      int Gewaehlt = 0;
      for (int k = 1; k <= G.AnzahlKanten; ++k)
        if (!Benutzt[static_cast<std::size_t>(k)] && Trifft(G.Kanten[k], Aktuell)) Gewaehlt = k;

      if (Gewaehlt != 0) {
        const TKante& Kante = G.Kanten[Gewaehlt];
        const char Von = Aktuell;
        const char Ende = Kante.Nach == Aktuell ? Kante.Von : Kante.Nach;
        ++Liste.Anzahl;
        Liste.Kanten[Liste.Anzahl] = TKante{Aktuell, Ende, 0};
        if (Nummern != nullptr) (*Nummern)[Liste.Anzahl] = Gewaehlt;
        Benutzt[static_cast<std::size_t>(Gewaehlt)] = true;
        --Unbenutzt;
        Aktuell = Ende;
        DrehungenOhneSchritt = 0;
        Melden_(Ereignis::Kante, Von, Ende, Gewaehlt, 0);
        continue;
      }
      // Stuck. After Anzahl rotations in a row the list is back as it was,
      // so no node of the walk has an unused edge: the walk cannot grow.
      if (Liste.Anzahl == 0 || DrehungenOhneSchritt == Liste.Anzahl) {
        Melden_(Ereignis::Halt, Aktuell, ' ', 0, Liste.Anzahl == 0 ? Leer : Umgedreht, Unbenutzt);
        return;
      }
      const char Stand = Aktuell;
      const TKante Erster = Liste.Kanten[1];
      for (int i = 1; i < Liste.Anzahl; ++i) Liste.Kanten[i] = Liste.Kanten[i + 1];
      Liste.Kanten[Liste.Anzahl] = Erster;
      if (Nummern != nullptr) {
        const int ErsteNummer = (*Nummern)[1];
        for (int i = 1; i < Liste.Anzahl; ++i) (*Nummern)[i] = (*Nummern)[i + 1];
        (*Nummern)[Liste.Anzahl] = ErsteNummer;
      }
      Aktuell = Erster.Nach;
      ++DrehungenOhneSchritt;
      Melden_(Ereignis::Drehung, Stand, Aktuell, 0, 0, DrehungenOhneSchritt);
    }
    Melden_(Ereignis::Halt, Aktuell, ' ', 0, AlleBenutzt);
  }

  [[nodiscard]] TZustand Stand() const override {
    TZustand Z;
    Z.Standort = Aktuell;
    Z.Aktuell = ErsterKnoten(G, Aktuell);
    Z.Schritte = SchritteNachZeichen(G, Liste, *Nummern);
    Z.Unbenutzt.assign(static_cast<std::size_t>(std::max(G.AnzahlKanten, 0)) + 1, false);
    for (int k = 1; k <= G.AnzahlKanten; ++k) Z.Unbenutzt[static_cast<std::size_t>(k)] = !Benutzt[static_cast<std::size_t>(k)];
    return Z;
  }

  void Melden_(Ereignis Art, char A, char B, int Kante, std::uint8_t Merkmal, std::int64_t Wert = 0) {
    Melde(*this, Art, Code(A), Code(B), Kante, Merkmal, Wert);
  }

  const TGraph& G;
  TKantenliste& Liste;
  Feld<int, MaxKanten>* Nummern;
  Melden Melde;
  std::array<bool, MaxKanten + 1> Benutzt{};
  char Aktuell = ' ';
};

constexpr std::array<std::string_view, 6> Pseudocode{
    "aktuell := der erste Knoten der Liste, an dem eine Kante liegt",
    "solange eine Kante unbenutzt ist:",
    "  k := die unbenutzte Kante an aktuell mit der höchsten Nummer",
    "  wenn es k gibt: gehe k entlang, k ist nun benutzt",
    "  sonst, wenn der Weg leer ist oder sich ohne neuen Schritt ganz gedreht hat: halt",
    "  sonst: drehe den Weg um einen Schritt, aktuell := Ende seines letzten Schritts",
};

int Zeile(const TEreignis& E) {
  switch (E.Art) {
    case Ereignis::Beginn:
      return 0;
    case Ereignis::Kante:
      return 3;
    case Ereignis::Drehung:
      return 5;
    default:
      return E.Merkmal == AlleBenutzt || E.Merkmal == OhneKanten ? 1 : 4;
  }
}

std::string Satz(const TGraph& /*G*/, const TEreignis& E, const TZustand& /*Nachher*/) {
  const std::string A = Zeichen(static_cast<char>(E.A));
  const std::string B = Zeichen(static_cast<char>(E.B));
  switch (E.Art) {
    case Ereignis::Beginn:
      return E.Merkmal == AusDerListe ? "Der Weg beginnt bei " + A + ", dem ersten Knoten der Liste mit einer Kante."
                                      : "Kein Knoten der Liste hat eine Kante: der Weg beginnt bei " + A +
                                            ", dem ersten Ende der Kante 1.";
    case Ereignis::Kante:
      return "Von " + A + " geht es über die Kante " + A + B + " (Nummer " + std::to_string(E.Kante) + ") nach " + B +
             ": sie ist die unbenutzte Kante an " + A + " mit der höchsten Nummer.";
    case Ereignis::Drehung:
      return "An " + A + " ist keine Kante mehr frei: der Weg wird um einen Schritt gedreht und endet jetzt bei " + B +
             ".";
    default:
      switch (E.Merkmal) {
        case AlleBenutzt:
          return "Alle Kanten sind benutzt: der Weg ist fertig.";
        case OhneKanten:
          return "Der Graph hat keine Kanten: der Weg bleibt leer.";
        case Leer:
          return "An " + A + " liegt keine freie Kante, und der Weg ist leer: er kann nicht wachsen.";
        default:
          return "Der Weg hat sich ganz gedreht, ohne dass ein Knoten des Weges eine freie Kante hat: " +
                 std::to_string(E.Wert) + (E.Wert == 1 ? " Kante bleibt" : " Kanten bleiben") + " unbenutzt.";
      }
  }
}

}  // namespace

const TVerfahren& EulerkreisVerfahren() {
  static const TVerfahren V{Pseudocode, Zeile, Satz, ""};
  return V;
}

char EulerStartKnoten(const TGraph& G) {
  for (int i = 1; i <= G.AnzahlKnoten; ++i)
    if (HatKante(G, G.Knoten[i])) return G.Knoten[i];
  return G.Kanten[1].Von;
}

void TGraph::FindeEulerkreis(TKantenliste& Liste) const { Eulerlauf<OhneMelder>(*this, Liste, nullptr).Laufe(); }

bool IstEulerkreis(const TGraph& G, const TKantenliste& Liste) {
  if (Liste.Anzahl != G.AnzahlKanten || Liste.Anzahl < 1) return false;
  for (int k = 1; k < Liste.Anzahl; ++k)
    if (Liste.Kanten[k].Nach != Liste.Kanten[k + 1].Von) return false;
  return Liste.Kanten[Liste.Anzahl].Nach == Liste.Kanten[1].Von;
}

/// The steps when they form an Euler circuit, else "Nein, ...". A graph
/// without edges has the empty circuit.
Ergebnis EulerkreisBefehl(const TGraph& G) {
  TKantenliste Liste;
  Feld<int, MaxKanten> Nummern{};
  Eulerlauf<OhneMelder>(G, Liste, &Nummern).Laufe();
  Ergebnis E;
  E.HatSchritte = true;
  E.Schritte = SchritteNachZeichen(G, Liste, Nummern);
  E.Gueltig = G.AnzahlKanten <= 0 || IstEulerkreis(G, Liste);
  E.Text = E.Gueltig ? SchrittListenText(Liste, "-") : "Nein, es gibt keinen Eulerkreis!";
  return E;
}

void EulerkreisProtokoll(const TGraph& G, TMelder& Empfaenger) {
  TKantenliste Liste;
  Feld<int, MaxKanten> Nummern{};
  Eulerlauf<MitEreignisMelder>(G, Liste, &Nummern, MitEreignisMelder{Empfaenger}).Laufe();
}

}  // namespace graphen
