#include "ui/dokument/knotenorte.h"

#include <algorithm>

namespace graphen {

TKnotenorte::TSchluessel TKnotenorte::Schluessel(const TBild& Bild, qsizetype Knoten) {
  const QString& Name = Bild.Knoten[Knoten].Name;
  int Vorher = 0;
  for (qsizetype i = 0; i < Knoten; ++i) Vorher += Bild.Knoten[i].Name == Name ? 1 : 0;
  return {Name, Vorher};
}

void TKnotenorte::Setzen(const TSchluessel& S, QPointF Ort) {
  Orte_.insert(S, QPointF(std::clamp(Ort.x(), -1.0, 1.0), std::clamp(Ort.y(), -1.0, 1.0)));
}

void TKnotenorte::AlleSetzen(const TBild& Bild) {
  for (qsizetype i = 0; i < Bild.Knoten.size(); ++i) Setzen(Schluessel(Bild, i), Bild.Knoten[i].Ort);
}

void TKnotenorte::Umbenennen(const TSchluessel& S, const QString& Name) {
  const auto Alt = Orte_.constFind(S);
  if (Alt == Orte_.cend()) return;
  const QPointF Ort = *Alt;
  Orte_.erase(Alt);
  Orte_.insert({Name, 0}, Ort);
}

void TKnotenorte::Anwenden(TBild& Bild) const {
  QHash<QString, int> Vorher;
  for (TBildKnoten& K : Bild.Knoten) {
    const auto Fest = Orte_.constFind({K.Name, Vorher[K.Name]++});
    if (Fest != Orte_.cend()) K.Ort = *Fest;
  }
}

}  // namespace graphen
