// What every command's result must hold, whichever command gave it, and
// its row's own check.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "graph/fehler.h"
#include "graph/protokoll.h"
#include "graph/zeichensatz.h"
#include "verfahren/katalog.h"

namespace graphen {

namespace {

/// The step runs along an edge between its two characters and between its
/// two nodes.
void PruefeKante(const TGraph& G, const TSchritt& S, TPruefung& P) {
  if (!GRAPHEN_PRUEFE(P, S.Kante >= 1 && S.Kante <= G.AnzahlKanten)) return;
  const TKante& K = G.Kanten[S.Kante];
  GRAPHEN_PRUEFE(P, (K.Von == S.Von && K.Nach == S.Nach) || (K.Von == S.Nach && K.Nach == S.Von));
  // A node number names a slot; with no nodes the round trips still start
  // at slot 1.
  if (!GRAPHEN_PRUEFE(P,
                      S.VonKnoten >= 0 && S.VonKnoten <= MaxKnoten && S.NachKnoten >= 0 && S.NachKnoten <= MaxKnoten))
    return;
  GRAPHEN_PRUEFE(P, S.VonKnoten == 0 || G.Knoten[S.VonKnoten] == S.Von);
  GRAPHEN_PRUEFE(P, S.NachKnoten == 0 || G.Knoten[S.NachKnoten] == S.Nach);
}

/// The classes are numbers 1, 2, ... (0 for none) of the listed nodes; the
/// edges and nodes singled out are listed ones, ascending, each once; each
/// kind that is there has its word for the legend.
void PruefeAuszeichnung(const TGraph& G, const TAuszeichnung& A, TPruefung& P) {
  const int n = std::max(G.AnzahlKnoten, 0);
  GRAPHEN_PRUEFE(P, A.Farben.size() <= static_cast<std::size_t>(n));
  for (const int Farbe : A.Farben) GRAPHEN_PRUEFE(P, Farbe >= 0 && Farbe <= n);
  const auto Aufsteigend = [&P](const std::vector<int>& Nummern, int Bis) {
    for (std::size_t i = 0; i < Nummern.size(); ++i)
      GRAPHEN_PRUEFE(P, Nummern[i] >= 1 && Nummern[i] <= Bis && (i == 0 || Nummern[i - 1] < Nummern[i]));
  };
  Aufsteigend(A.Kanten, G.AnzahlKanten);
  Aufsteigend(A.Knoten, n);
  const auto Wort = [&P](bool Da, const std::string& Name) {
    if (Da) GRAPHEN_PRUEFE(P, !Name.empty() && IstUtf8(Name));
  };
  Wort(std::find_if(A.Farben.begin(), A.Farben.end(), [](int f) { return f > 0; }) != A.Farben.end(), A.Farbenname);
  Wort(!A.Kanten.empty(), A.Kantenname);
  Wort(!A.Knoten.empty(), A.Knotenname);
}

/// It carries what its catalogue row says, its texts are readable, and each
/// step, value at an edge and edge of a cut lies on an edge between its two
/// characters and between its two nodes.
void PruefeErgebnis(const TGraph& G, const TBefehl& B, const Ergebnis& E, TPruefung& P) {
  if (B.Zeigt != Ziel::Graphdatei) GRAPHEN_PRUEFE(P, IstUtf8(E.Text));
  GRAPHEN_PRUEFE(P, E.HatSchritte == ((B.Inhalt & TraegtSchritte) != 0));
  GRAPHEN_PRUEFE(P, !E.Befund || (B.Inhalt & TraegtBefund) != 0);
  GRAPHEN_PRUEFE(P, E.KnotenWerte.empty() || (B.Inhalt & TraegtWerte) != 0);
  GRAPHEN_PRUEFE(P, E.KnotenWerte.size() <= static_cast<std::size_t>(std::max(G.AnzahlKnoten, 0)));
  for (const std::string& Wert : E.KnotenWerte) GRAPHEN_PRUEFE(P, IstUtf8(Wert));
  for (const std::string& Zeile : E.Hinweise) GRAPHEN_PRUEFE(P, !Zeile.empty() && IstUtf8(Zeile));
  GRAPHEN_PRUEFE(P, E.Zellen.has_value() == ((B.Inhalt & TraegtZellen) != 0));
  if (E.Zellen)
    for (const auto& Spalte : *E.Zellen)
      for (const std::string& Zelle : Spalte) GRAPHEN_PRUEFE(P, IstUtf8(Zelle));
  GRAPHEN_PRUEFE(P, !E.Laenge || (B.Inhalt & TraegtLaenge) != 0);
  GRAPHEN_PRUEFE(P, E.Neuanfaenge.empty() || (B.Inhalt & TraegtNeuanfaenge) != 0);
  GRAPHEN_PRUEFE(P, E.HatSchritte || E.Schritte.empty());
  GRAPHEN_PRUEFE(P, E.Auszeichnung.Leer() || (B.Inhalt & TraegtMarken) != 0);
  PruefeAuszeichnung(G, E.Auszeichnung, P);
  for (const TSchritt& S : E.Schritte) PruefeKante(G, S, P);
  GRAPHEN_PRUEFE(P, E.KantenWerte.empty() || (B.Inhalt & TraegtKantenwerte) != 0);
  for (const TKantenwert& W : E.KantenWerte) {
    PruefeKante(G, W.Kante, P);
    GRAPHEN_PRUEFE(P, !W.Text.empty() && IstUtf8(W.Text));
  }
  GRAPHEN_PRUEFE(P, E.Schnitt.empty() || (B.Inhalt & TraegtSchnitt) != 0);
  for (const TSchritt& S : E.Schnitt) PruefeKante(G, S, P);
}

/// Checks each step of a run as it is reported: a sentence in UTF-8, a
/// line of the pseudo-code; keeps the last view.
class Schrittpruefer final : public IMitschrift {
 public:
  Schrittpruefer(const TGraph& G, const TSchrittfolge& F, TPruefung& P) : G_(G), F_(F), P_(P) {}
  void Melde(const IMitschriftStelle& S) override {
    Letzte = S.Ansicht();
    const std::string Satz = S.Satz();
    GRAPHEN_PRUEFE(P_, !Satz.empty() && IstUtf8(Satz));
    GRAPHEN_PRUEFE(P_, S.Zeile() >= 0 && static_cast<std::size_t>(S.Zeile()) < F_.Pseudocode.size());
    for (const TZustandszeile& Z : Letzte.Zeilen) GRAPHEN_PRUEFE(P_, IstUtf8(Z.Titel) && IstUtf8(Z.Text));
    PruefeAuszeichnung(G_, Letzte.Auszeichnung, P_);
  }
  TAnsicht Letzte;

 private:
  const TGraph& G_;
  const TSchrittfolge& F_;
  TPruefung& P_;
};

/// The steps of a command that is not a round-trip search end in the
/// command's result.
void PruefeSchritte(const TGraph& G, const TBefehl& B, const Ergebnis& E, TPruefung& P) {
  if (B.Schritte == nullptr || (B.Inhalt & TraegtLaenge) != 0) return;
  Schrittpruefer S(G, *B.Schritte, P);
  B.Schritte->Verfolgen(G, S);
  GRAPHEN_PRUEFE(P, S.Letzte.Schritte == E.Schritte);
  GRAPHEN_PRUEFE(P, S.Letzte.Auszeichnung == E.Auszeichnung);
  GRAPHEN_PRUEFE(P, S.Letzte.Kandidaten.empty());
}

}  // namespace

void PruefeBefehl(const TBefehl& B, const TGraph& G, TPruefung& P) {
  const Ergebnis E = B.Ausfuehren(G);
  PruefeErgebnis(G, B, E, P);
  PruefeSchritte(G, B, E, P);
  if (B.Pruefen != nullptr) B.Pruefen(G, E, P);
  if (B.Richter != nullptr) PruefeUebung(B, G, E, P);
}

std::vector<std::string> ZuegeAusErgebnis(const TGraph& G, const Ergebnis& E, TZugart Art) {
  std::vector<std::string> Zuege;
  std::array<bool, 256> Genommen{};
  const auto Nimm = [&](char c) { Genommen[static_cast<unsigned char>(c)] = true; };
  // The first node is taken from the start; the round trips start at slot 1 also without nodes.
  Nimm(G.Knoten[1]);
  std::size_t Neu = 0;
  // The new starts that come before step s (1-based).
  const auto Anfaenge = [&](std::size_t s) {
    for (; Neu < E.Neuanfaenge.size() && static_cast<std::size_t>(E.Neuanfaenge[Neu].Schritt) <= s; ++Neu) {
      const char c = G.Knoten[E.Neuanfaenge[Neu].Knoten];
      Nimm(c);
      Zuege.emplace_back(1, c);
    }
  };
  for (std::size_t s = 0; s < E.Schritte.size(); ++s) {
    const TSchritt& S = E.Schritte[s];
    Anfaenge(s + 1);
    if (Art == TZugart::Knoten) {
      if (!Genommen[static_cast<unsigned char>(S.Nach)]) Zuege.emplace_back(1, S.Nach);
    } else {
      Zuege.push_back({S.Von, S.Nach});
    }
    Nimm(S.Nach);
  }
  Anfaenge(static_cast<std::size_t>(MaxKnoten) + 1);
  return Zuege;
}

void PruefeUebung(const TBefehl& B, const TGraph& G, const Ergebnis& E, TPruefung& P) {
  std::unique_ptr<IRichter> Richter;
  try {
    Richter = B.Richter(G, TReihenfolge::WieDasVerfahren);
  } catch (const Fehler& F) {
    // Only where two nodes share a character or a node or an edge end is
    // a blank.
    std::string Zeichen;
    bool Blank = false;
    for (int i = 1; i <= G.AnzahlKnoten; ++i) {
      Blank = Blank || IstBlank(G.Knoten[i]);
      Zeichen += G.Knoten[i];
    }
    for (int k = 1; k <= G.AnzahlKanten; ++k)
      Blank = Blank || IstBlank(G.Kanten[k].Von) || IstBlank(G.Kanten[k].Nach);
    std::sort(Zeichen.begin(), Zeichen.end());
    GRAPHEN_PRUEFE(P, Blank || std::adjacent_find(Zeichen.begin(), Zeichen.end()) != Zeichen.end());
    GRAPHEN_PRUEFE(P, IstUtf8(F.what()));
    return;
  }
  if (!Richter->KeinLauf().empty()) {
    GRAPHEN_PRUEFE(P, Richter->KeinLauf() == E.Text && Richter->Schritte() == 0 && Richter->Fertig());
    GRAPHEN_PRUEFE(P, !E.Gueltig || E.Schritte.empty());
    return;
  }
  TUebung Uebung(std::move(Richter));
  const std::vector<std::string> Zuege = ZuegeAusErgebnis(G, E, Uebung.Richter().Zugart());
  if (!GRAPHEN_PRUEFE(P, static_cast<int>(Zuege.size()) == Uebung.Schritte())) return;
  for (const std::string& Zug : Zuege) {
    const TUrteil U = Uebung.Versuch(AlsUtf8(Zug));
    if (!GRAPHEN_PRUEFE(P, U.Richtig)) return;
    GRAPHEN_PRUEFE(P, !U.Text.empty() && IstUtf8(U.Text));
  }
  GRAPHEN_PRUEFE(P, Uebung.Fertig() && Uebung.BeimErstenRichtig() == Uebung.Schritte());
  GRAPHEN_PRUEFE(P, Uebung.Zusammenfassung().front() == Bilanz(Uebung.Schritte(), Uebung.Schritte()));
}

}  // namespace graphen
