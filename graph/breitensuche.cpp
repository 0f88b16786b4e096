// "Breitensuche mit Queue": breadth-first with a TQueue.
#include "adt/adt.h"
#include "durchlauf.h"

namespace graphen {

namespace {

void Laufe(Durchlauf& D) {
  D.MitBehaelter<adt::TQueue>(&adt::TQueue::Enqueue, &adt::TQueue::Front, &adt::TQueue::Dequeue);
}

}  // namespace

void TGraph::BreitensucheMitQueue(TKantenliste& Liste) const {
  Durchlauf D(*this, Liste);
  Laufe(D);
}

Ergebnis BreitensucheBefehl(const TGraph& G) {
  TKantenliste Liste;
  Durchlauf D(G, Liste);
  Laufe(D);
  return D.Auswerten();
}

}  // namespace graphen
