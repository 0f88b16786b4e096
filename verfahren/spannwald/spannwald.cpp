#include "verfahren/spannwald/spannwald.h"

#include "graph/schritte.h"
#include "graph/textform.h"

namespace graphen {

std::string SpannwaldText(const TGraph& G, const TSpannwald& W) {
  std::string Text;
  for (int k = 1; k <= W.Anzahl; ++k) {
    Text += Name(G, W.Kanten[k].Von);
    Text += Name(G, W.Kanten[k].Nach);
    Text += ", ";
  }
  Text += "\nGesamtgewicht: " + std::to_string(W.Gesamtgewicht);
  if (W.Baeume > 1)
    Text += "\nDer Graph ist nicht zusammenhängend: ein minimaler aufspannender Wald aus " +
            std::to_string(W.Baeume) + " Bäumen.";
  return Text;
}

Ergebnis SpannwaldErgebnis(const TGraph& G, const TSpannwald& W) {
  Ergebnis E = MatrixErgebnis(G);
  E.HatSchritte = true;
  E.Text = SpannwaldText(G, W);
  for (int k = 1; k <= W.Anzahl; ++k) {
    const TBaumkante& K = W.Kanten[k];
    E.Schritte.push_back(AlsSchritt(G, K));
  }
  if (G.AnzahlKnoten <= 0) return E;
  std::vector<std::string> Zeilen{"Gesamtgewicht " + std::to_string(W.Gesamtgewicht)};
  if (W.Baeume > 1) {
    std::vector<std::string> Baeume;
    for (int t = 1; t <= W.Baeume; ++t) {
      std::string Baum;
      for (int i = 1; i <= G.AnzahlKnoten; ++i)
        if (W.Baum[i] == t) Baum += (Baum.empty() ? "" : ", ") + Name(G, i);
      Baeume.push_back("{" + Baum + "}");
    }
    Zeilen.push_back("Wald aus " + std::to_string(W.Baeume) + " Bäumen: " + Aufzaehlung(Baeume));
  }
  E.Hinweise.insert(E.Hinweise.begin(), Zeilen.begin(), Zeilen.end());
  return E;
}

TAnsicht SpannwaldAnsicht(const TGraph& G, const TSpannwaldZustand& Z, int Kante, std::vector<TZustandszeile> Vorne) {
  TAnsicht A;
  if (Z.Aktuell >= 1 && Z.Aktuell <= G.AnzahlKnoten) A.Aktuell = Z.Aktuell;
  A.Klassen = Z.Stuecke;
  A.Schritte = Z.Kanten;
  A.Betrachtet = Kante;
  A.Kandidaten = Z.Kandidaten;
  A.Zeilen = std::move(Vorne);
  A.Zeilen.push_back(SchrittZeile(Z.Kanten, false));
  A.Zeilen.push_back(StueckZeile(G, Z.Stuecke));
  A.Zeilen.push_back(KandidatenZeile(G, Z.Kandidaten));
  return A;
}

}  // namespace graphen
