// What the three traversals share in their results and step protocols.
#include "verfahren/durchlauf/durchlauf.h"

namespace graphen {

void DurchlaufListe(const TGraph& G, const TDurchlauf& D, TKantenliste& Liste) {
  Liste.Anzahl = D.Anzahl;
  for (int s = 1; s <= D.Anzahl; ++s) Liste.Kanten[s] = TKante{G.Knoten[D.Wege[s].first], G.Knoten[D.Wege[s].second], 0};
}

Ergebnis DurchlaufErgebnis(const TGraph& G, const TDurchlauf& D) {
  Ergebnis E = MatrixErgebnis(G);
  E.HatSchritte = true;
  for (int s = 1; s <= D.Anzahl; ++s) E.Schritte.push_back(MatrixSchritt(G, D.Wege[s].first, D.Wege[s].second));
  TKantenliste Liste;
  DurchlaufListe(G, D, Liste);
  E.Text = SchrittListenText(Liste, ", ");
  E.Neuanfaenge.assign(D.Neuanfaenge.begin(), D.Neuanfaenge.begin() + D.AnzahlNeuanfaenge);
  if (!E.Neuanfaenge.empty()) {
    TKnotenfolge Neu;
    for (const TNeuanfang& A : E.Neuanfaenge) Neu.Hinzu(A.Knoten);
    E.Hinweise.insert(E.Hinweise.begin(),
                      "Neu begonnen bei " + Knotennamen(G, Neu, ", ") + ": von den Knoten davor aus nicht erreichbar");
  }
  return E;
}

std::string StartSatz(const TGraph& G, int Knoten, bool NeuesStueck, std::string_view Wohin) {
  const std::string K = Name(G, Knoten);
  if (!NeuesStueck) return K + " ist der erste Knoten: " + K + " wird markiert" + std::string(Wohin) + ".";
  return K + " ist von den bisher markierten Knoten aus nicht erreichbar: ein neues Stück beginnt, " + K +
         " wird markiert" + std::string(Wohin) + ".";
}

TAnsicht DurchlaufAnsicht(const TGraph& G, const TDurchlaufStand& Z, int Kante, std::vector<TZustandszeile> Zeilen) {
  TAnsicht A;
  if (Z.Aktuell >= 1 && Z.Aktuell <= G.AnzahlKnoten) A.Aktuell = Z.Aktuell;
  A.Markiert = Z.Markiert;
  for (int n = 0; n < Z.Neustarts.Anzahl; ++n) A.Neuanfang[static_cast<std::size_t>(Z.Neustarts[n])] = true;
  A.Schritte = Z.Schritte;
  A.Betrachtet = Kante;
  A.Zeilen = std::move(Zeilen);
  A.Zeilen.push_back(MarkiertZeile(G, Z.Markiert));
  A.Zeilen.push_back(SchrittZeile(Z.Schritte, false));
  return A;
}

TAnsicht BehaelterAnsicht(const TGraph& G, const TBehaelterSchritt* Letzter, const TBehaelterZustand& Z,
                          std::string_view Titel, bool Spalte) {
  TAnsicht A = DurchlaufAnsicht(G, Z, Letzter != nullptr ? Letzter->Kante : 0,
                                {BehaelterZeile(G, Titel, Spalte, Z.Behaelter)});
  A.Behaelter = Z.Behaelter.Liste();
  return A;
}

}  // namespace graphen
