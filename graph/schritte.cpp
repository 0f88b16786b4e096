/*
 * Records the events a run reports and answers questions about any of its steps afterwards: the
 * state, the sentence, the next or previous event of a kind. Melde fills the lists while the run
 * goes on, Abschliessen trims them, and Zustand rebuilds a state from the nearest kept one.
 * AltAnsicht stands apart from the recorder and turns one such state into the view a reader is
 * shown.
 */
#include "schritte.h"

#include <algorithm>

#include "textform.h"
#include "zeichensatz.h"

namespace graphen {


// Without Anwenden nothing can be replayed, so the distance is 1 and every state is kept; the
// replay loop in Zustand then has no steps to run and the null pointer is not called.
TEreignisProtokoll::TEreignisProtokoll(const TGraph& G, const TVerfahren& V)
    : Graph_(G), Verfahren_(&V), Abstand_(V.Anwenden != nullptr ? LangerAbstand : 1) {}

void TEreignisProtokoll::Melde(const TEreignis& E, const TEreignisQuelle& Quelle) {
  Ereignisse_.push_back(E);
  // Taken after the push, so steps count from 1. The jump lists therefore grow in ascending order,
  // which the binary searches in Naechster and Voriger rely on.
  const std::size_t k = Ereignisse_.size();
  if (k % Abstand_ == 0) Staende_.push_back(Quelle.Stand());
  if (E.Art == Ereignis::Gefunden) Gefunden_.push_back(k);
  if (E.Art == Ereignis::NeueBeste) NeueBeste_.push_back(k);
}

void TEreignisProtokoll::Abschliessen() {
  Ereignisse_.shrink_to_fit();
  Staende_.shrink_to_fit();
  Gefunden_.shrink_to_fit();
  NeueBeste_.shrink_to_fit();
}

TZustand TEreignisProtokoll::Zustand(std::size_t k) const {
  k = std::min(k, Anzahl());
  // With a distance of 1024, step 2500 gives 2: Staende_[1] holds the state after step 2048, and
  // steps 2049 to 2500 are replayed on a copy of it. Below step 1024 the replay starts from
  // Anfang_.
  const std::size_t Gespeichert = k / Abstand_;
  TZustand Z = Gespeichert == 0 ? Anfang_ : Staende_[Gespeichert - 1];
  for (std::size_t s = Gespeichert * Abstand_ + 1; s <= k; ++s) Verfahren_->Anwenden(Graph_, Schritt(s), Z);
  return Z;
}

std::size_t TEreignisProtokoll::Speicherbedarf() const {
  std::size_t Bytes = sizeof(*this) + Ereignisse_.size() * sizeof(TEreignis) +
                      (Gefunden_.capacity() + NeueBeste_.capacity()) * sizeof(std::size_t) +
                      Staende_.capacity() * sizeof(TZustand);
  for (const TZustand& Z : Staende_)
    Bytes += (Z.Schritte.capacity() + Z.Kandidaten.capacity()) * sizeof(TSchritt) + Z.Unbenutzt.capacity() / 8 +
             Z.Werte.capacity() * sizeof(Z.Werte[0]) + Z.Stuecke.capacity() * sizeof(int);
  return Bytes;
}

std::string TEreignisProtokoll::Satz(std::size_t k) const { return Verfahren_->Satz(Graph_, Schritt(k), Zustand(k)); }

const std::vector<std::size_t>* TEreignisProtokoll::Sprungziele(Ereignis Art) const {
  if (Art == Ereignis::Gefunden) return &Gefunden_;
  if (Art == Ereignis::NeueBeste) return &NeueBeste_;
  return nullptr;
}

std::size_t TEreignisProtokoll::Naechster(std::size_t k, Ereignis Art) const {
  if (const auto* Ziele = Sprungziele(Art)) {
    // Strictly after k: with steps 3, 8 and 12 listed, k = 8 gives 12 and k = 12 gives 0, which is
    // free to mean "none" because steps start at 1.
    const auto Es = std::upper_bound(Ziele->begin(), Ziele->end(), k);
    return Es == Ziele->end() ? 0 : *Es;
  }
  for (std::size_t s = k + 1; s <= Anzahl(); ++s)
    if (Schritt(s).Art == Art) return s;
  return 0;
}

std::size_t TEreignisProtokoll::Voriger(std::size_t k, Ereignis Art) const {
  if (const auto* Ziele = Sprungziele(Art)) {
    // Strictly before k: with 3, 8 and 12 listed, k = 8 gives 3 and k = 3 gives 0.
    const auto Es = std::lower_bound(Ziele->begin(), Ziele->end(), k);
    return Es == Ziele->begin() ? 0 : *std::prev(Es);
  }
  // The test comes before the decrement, so the first step looked at is k - 1, or the last one
  // when k lies beyond the end; k = 0 and k = 1 look at none.
  for (std::size_t s = std::min(k, Anzahl() + 1); s-- > 1;)
    if (Schritt(s).Art == Art) return s;
  return 0;
}


TAnsicht AltAnsicht(const TGraph& G, const TVerfahren& V, const TEreignis* E, const TZustand& Z,
                    const std::vector<TNeuanfang>& Neuanfaenge, bool Kuerzeste, bool Kantenweg) {
  TAnsicht A;
  if (Z.Aktuell >= 1 && Z.Aktuell <= G.AnzahlKnoten)
    A.Aktuell = Z.Aktuell;
  else if (Z.Standort != ' ')
    A.Aktuell = ErsterKnoten(G, Z.Standort);
  A.Markiert = Z.Markiert;
  A.Klassen = Z.Stuecke;
  if (!Z.Werte.empty()) A.Werte = LaengenWerte(Z.Werte);
  // A restart is shown only once its node is marked in this state, so a view of an early step does
  // not reveal later ones.
  for (const TNeuanfang& N : Neuanfaenge)
    if (N.Knoten >= 1 && N.Knoten <= G.AnzahlKnoten && Z.Markiert[static_cast<std::size_t>(N.Knoten)])
      A.Neuanfang[static_cast<std::size_t>(N.Knoten)] = true;
  A.Schritte = !Z.Schritte.empty() ? Z.Schritte : Entlang(G, Z.Pfad, false);
  A.Betrachtet = E != nullptr ? E->Kante : 0;
  A.Kandidaten = Z.Kandidaten;
  if (Z.HatBesten) {
    A.Rundreise = Entlang(G, Z.Bester, true);
    A.Band = Kuerzeste ? TBand::Beste : TBand::Letzte;
  }
  A.Behaelter = Z.Behaelter.Liste();
  if (!V.Behaelter.empty()) {
    const bool Stapel = V.Behaelter == "Stapel";
    A.Zeilen.push_back(BehaelterZeile(G, Stapel ? "Stapel (oben zuerst)" : "Schlange (vorne zuerst)", Stapel,
                                      Z.Behaelter));
  }
  A.Zeilen.push_back(AufrufZeile(G, Z.Aufrufe));
  A.Zeilen.push_back(MarkiertZeile(G, Z.Markiert));
  A.Zeilen.push_back(WegZeile(G, Z.Pfad, Z.Laenge));
  A.Zeilen.push_back(RundreiseZeile(G, Kuerzeste, Z.HatBesten ? &Z.Bester : nullptr, Z.BesteLaenge, Z.Rundreisen,
                                    Z.Pfad.Anzahl > 0 || Z.HatBesten || Z.Rundreisen > 0));
  A.Zeilen.push_back(SchrittZeile(Z.Schritte, Kantenweg));
  A.Zeilen.push_back(UnbenutztZeile(G, Z.Unbenutzt));
  A.Zeilen.push_back(LaengenZeile(G, Z.Werte));
  A.Zeilen.push_back(StueckZeile(G, Z.Stuecke));
  A.Zeilen.push_back(KandidatenZeile(G, Z.Kandidaten));
  return A;
}

}  // namespace graphen
