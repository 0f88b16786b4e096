#include "ui/dokument/knotenorte.h"

#include <algorithm>
#include <cmath>

namespace graphen {

TKnotenorte::TSchluessel TKnotenorte::Schluessel(const TBild& Bild, qsizetype Knoten) {
  const QString& Name = Bild.Knoten[Knoten].Name;
  int Vorher = 0;
  for (qsizetype i = 0; i < Knoten; ++i) Vorher += Bild.Knoten[i].Name == Name ? 1 : 0;
  return {Name, Vorher};
}

void TKnotenorte::Setzen(const TSchluessel& S, QPointF Ort) {
  // A place that is no number keeps the node on its circle.
  if (!std::isfinite(Ort.x()) || !std::isfinite(Ort.y())) return;
  Orte_.insert(S, QPointF(std::clamp(Ort.x(), -Grenze, Grenze), std::clamp(Ort.y(), -Grenze, Grenze)));
}

void TKnotenorte::AlleSetzen(const TBild& Bild) {
  for (qsizetype i = 0; i < Bild.Knoten.size(); ++i) Setzen(Schluessel(Bild, i), Bild.Knoten[i].Ort);
}

void TKnotenorte::Umbenennen(const TSchluessel& S, const QString& Name) {
  const auto Alt = Orte_.constFind(S);
  if (Alt == Orte_.cend()) return;
  // The old name keeps its place too: undone, the rename finds it there.
  Orte_.insert({Name, 0}, *Alt);
}

QList<bool> TKnotenorte::Anwenden(TBild& Bild) const {
  QHash<QString, int> Vorher;
  QList<bool> Gesetzt;
  for (TBildKnoten& K : Bild.Knoten) {
    const auto Fest = Orte_.constFind({K.Name, Vorher[K.Name]++});
    Gesetzt << (Fest != Orte_.cend());
    if (Gesetzt.back()) K.Ort = *Fest;
  }
  return Gesetzt;
}

}  // namespace graphen
