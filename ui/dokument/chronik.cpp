/*
 * Undo and redo only move an index along a row of whole list pairs, while recording first cuts off
 * what lies behind that index. The row keeps at least one step, because Stand reads it unchecked.
 */
#include "ui/dokument/chronik.h"

#include <utility>

namespace graphen {

namespace {

[[nodiscard]] qsizetype Zeichen(const TListen& L) { return L.Knoten.size() + L.Kanten.size(); }

}  // namespace

TChronik::TChronik(TListen Anfang) { Schritte_ << std::move(Anfang); }

void TChronik::Festhalten(const TListen& Neu) {
  if (Neu == Stand()) return;
  Schritte_.resize(Jetzt_ + 1);
  Schritte_ << Neu;
  Jetzt_ = Schritte_.size() - 1;
  qsizetype Summe = 0;
  for (const TListen& S : std::as_const(Schritte_)) Summe += Zeichen(S);
  // The newest step is current here, so Jetzt_ moves down with each one dropped: at 501 steps it
  // goes from 500 to 499.
  while (Schritte_.size() > 1 && (Schritte_.size() > MaxSchritte || Summe > MaxZeichen)) {
    Summe -= Zeichen(Schritte_.front());
    Schritte_.removeFirst();
    --Jetzt_;
  }
}

void TChronik::Nachtragen(const TListen& Neu) {
  if (Jetzt_ == 0) {
    Festhalten(Neu);
    return;
  }
  Schritte_.resize(Jetzt_ + 1);
  Schritte_[Jetzt_] = Neu;
  // Back where the step began: nothing is left to undo in it.
  if (Schritte_[Jetzt_ - 1] == Neu) {
    Schritte_.removeLast();
    --Jetzt_;
  }
}

const TListen& TChronik::Zurueck() {
  if (KannZurueck()) --Jetzt_;
  return Stand();
}

const TListen& TChronik::Vor() {
  if (KannVor()) ++Jetzt_;
  return Stand();
}

}  // namespace graphen
