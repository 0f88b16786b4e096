/*
 * Maps the general views of steps onto what gets painted. SpurAus goes over a run's views once and
 * gathers what has to stay the same from step to step: the rows, the words for the marks, the
 * hidden edges and their notes. SchrittBild and ZustandsZeilen then combine that TSpur with a
 * single view, so it must be built first, from the same run and graph.
 */
#include "ui/spieler/spur.h"

#include <QPoint>
#include <algorithm>
#include <string>

#include "ui/zeichen.h"

namespace graphen {

namespace {

/// A long run's views are sampled this often when the run is kept.
constexpr std::size_t Stichproben = 1024;

/// The marks a view shows, in the legend's order.
[[nodiscard]] QList<Marke> MarkenIn(const TAnsicht& A) {
  QList<Marke> Marken;
  // The plain number beside a badge is the weight, unless values stand in
  // place of the weights.
  if (!A.Schritte.empty()) Marken << Marke::Schrittnummer;
  if (!A.Schritte.empty() && A.KantenWerte.empty()) Marken << Marke::Gewicht;
  if (A.Aktuell != 0) Marken << Marke::AktuellerKnoten;
  if (std::find(A.Markiert.begin(), A.Markiert.end(), true) != A.Markiert.end()) Marken << Marke::Markiert;
  if (A.Betrachtet != 0) Marken << Marke::BetrachteteKante;
  if (!A.Kandidaten.empty()) Marken << Marke::Kandidat;
  if (A.Band == TBand::Beste) Marken << Marke::BesteRundreise;
  if (A.Band == TBand::Letzte) Marken << Marke::LetzteRundreise;
  if (std::any_of(A.KantenWerte.begin(), A.KantenWerte.end(), [](const TKantenwert& W) { return W.Gerichtet; }))
    Marken << Marke::Richtung;
  if (!A.Schnitt.empty()) Marken << Marke::Schnitt;
  Marken << AuszeichnungsMarken(A.Auszeichnung);
  return Marken;
}

/// Marks every drawn copy of the edges the steps run along.
template <class Setzen>
void KantenSetzen(TBild& Bild, const std::vector<TSchritt>& Schritte, Setzen Setze) {
  // Edges are matched by number, so drawn edges that share one are all set; a step with Kante 0 is
  // passed over.
  for (const TSchritt& S : Schritte)
    for (TBildKante& K : Bild.Kanten)
      if (S.Kante != 0 && K.Nummer == S.Kante) Setze(K);
}

[[nodiscard]] QStringList Texte(const std::vector<std::string>& Teile) {
  QStringList Liste;
  for (const std::string& Teil : Teile) Liste << Utf8AlsText(Teil);
  return Liste;
}

/// A run's facts without its views: the edges the matrix does not count.
[[nodiscard]] TSpur SpurOhneAnsichten(const TGraph& G, const Ergebnis& E) {
  TSpur S;
  if (E.AufMatrix) {
    S.Verdeckt = E.Verdeckt;
    for (const std::string& Zeile : MatrixErgebnis(G).Hinweise) S.Hinweise << Utf8AlsText(Zeile);
  }
  return S;
}

/// The rows and the marks' words of one view join the run's.
void Nimm(TSpur& S, const TAnsicht& A) {
  // A row joins once it is Da in one view. Places are added as they are met, so the caller has to
  // sort them afterwards.
  for (std::size_t i = 0; i < A.Zeilen.size(); ++i)
    if (A.Zeilen[i].Da && !S.Zeilen.contains(static_cast<int>(i))) S.Zeilen << static_cast<int>(i);
  const TMarkennamen Namen = AuszeichnungsNamen(A.Auszeichnung);
  // The first view that gives a word settles it; later ones fill only words still empty.
  if (S.Namen.Farbe.isEmpty()) S.Namen.Farbe = Namen.Farbe;
  if (S.Namen.Kante.isEmpty()) S.Namen.Kante = Namen.Kante;
  if (S.Namen.Knoten.isEmpty()) S.Namen.Knoten = Namen.Knoten;
}

}  // namespace

TSpur SpurAus(const IProtokoll& P, const Ergebnis& E) {
  TSpur S = SpurOhneAnsichten(P.Graph(), E);
  const std::size_t n = P.Anzahl();
  // Up to 4096 steps every view is taken. For n = 10000 the stride is 9, which samples 1112 views,
  // from 0 to 9999.
  const std::size_t Schrittweite = n <= 4 * Stichproben ? 1 : n / Stichproben;
  for (std::size_t k = 0; k <= n; k += Schrittweite) Nimm(S, P.Stelle(k).Ansicht);
  // The stride can miss the last state, as with 10000 % 9 = 1; taken separately, a row that
  // appears only there is not lost.
  if (n % Schrittweite != 0) Nimm(S, P.Stelle(n).Ansicht);
  std::sort(S.Zeilen.begin(), S.Zeilen.end());
  return S;
}

TSpur SpurAus(const TGraph& G, const Ergebnis& E, const std::vector<TAnsicht>& Ansichten) {
  TSpur S = SpurOhneAnsichten(G, E);
  for (const TAnsicht& A : Ansichten) Nimm(S, A);
  std::sort(S.Zeilen.begin(), S.Zeilen.end());
  return S;
}

TBild SchrittBild(const IProtokoll& P, const TSpur& S, const TAnsicht& A) { return SchrittBild(P.Graph(), S, A); }

TBild SchrittBild(const TGraph& G, const TSpur& S, const TAnsicht& A) {
  TBild Bild = BildAus(G);
  SchritteMarkieren(A.Schritte, Bild, A.Gerichtet);
  for (qsizetype i = 0; i < Bild.Knoten.size(); ++i) {
    TBildKnoten& K = Bild.Knoten[i];
    const auto s = static_cast<std::size_t>(i);
    // Markiert and Neuanfang are indexed by node number, so drawn node 0 reads slot 1; Werte and
    // Klassen start at 0. The bounds checks let a view leave any of the four empty or short.
    K.Besucht = s + 1 < A.Markiert.size() && A.Markiert[s + 1];
    K.Neuanfang = s + 1 < A.Neuanfang.size() && A.Neuanfang[s + 1];
    if (s < A.Werte.size()) K.Wert = Utf8AlsText(A.Werte[s]);
    if (s < A.Klassen.size()) {
      K.Stueck = std::max(0, A.Klassen[s]);
      Bild.Stuecke = std::max(Bild.Stuecke, K.Stueck);
    }
  }
  if (A.Aktuell >= 1 && A.Aktuell <= Bild.Knoten.size()) Bild.Knoten[A.Aktuell - 1].Aktuell = true;
  for (TBildKante& K : Bild.Kanten) {
    K.Betrachtet = A.Betrachtet != 0 && K.Nummer == A.Betrachtet;
    K.Verdeckt = std::find(S.Verdeckt.begin(), S.Verdeckt.end(), K.Nummer) != S.Verdeckt.end();
  }
  KantenwerteZeigen(A.KantenWerte, Bild);
  SchnittMarkieren(A.Schnitt, Bild);
  KantenSetzen(Bild, A.Rundreise, [](TBildKante& K) { K.Rundreise = true; });
  KantenSetzen(Bild, A.Kandidaten, [](TBildKante& K) { K.Kandidat = true; });

  Bild.Erklaerung = S.Hinweise;
  Bild.Namen = S.Namen;
  AuszeichnungMarkieren(A.Auszeichnung, Bild);
  // This replaces whatever the legend held, so the entry for Stueck has to be appended after it.
  Bild.Legende = MarkenIn(A);
  if (Bild.Stuecke > 1) Bild.Legende << Marke::Stueck;
  return Bild;
}

QList<TZustandsZeile> ZustandsZeilen(const TSpur& S, const TAnsicht& A) {
  QList<TZustandsZeile> Zeilen;
  for (const int i : S.Zeilen) {
    // The place may come from another view of the run, so this one can have fewer rows. A row that
    // is not Da here is still shown, which keeps the rows from jumping between steps.
    if (i < 0 || static_cast<std::size_t>(i) >= A.Zeilen.size()) continue;
    const TZustandszeile& Z = A.Zeilen[static_cast<std::size_t>(i)];
    TZustandsZeile R;
    R.Titel = Utf8AlsText(Z.Titel);
    R.Art = Z.Art == TZustandszeile::Form::Spalte  ? TZustandsZeile::Form::Spalte
            : Z.Art == TZustandszeile::Form::Reihe ? TZustandsZeile::Form::Reihe
                                                   : TZustandsZeile::Form::Text;
    R.Scheiben = Texte(Z.Scheiben);
    for (const int Ton : Z.Toene) R.Toene << Ton;
    for (const int Farbe : Z.Farben) R.Farben << Farbe;
    R.Text = Utf8AlsText(Z.Text);
    Zeilen << R;
  }
  if (A.Tafel) {
    TZustandsZeile R;
    R.Titel = Utf8AlsText(A.Tafel->Titel);
    R.Art = TZustandsZeile::Form::Tafel;
    // The empty first cell is the corner above the row heads; Koepfe names the columns and the
    // rows alike.
    R.Tafel << (QStringList{QString()} << Texte(A.Tafel->Koepfe));
    for (std::size_t r = 0; r < A.Tafel->Zellen.size(); ++r)
      R.Tafel << (QStringList{r < A.Tafel->Koepfe.size() ? Utf8AlsText(A.Tafel->Koepfe[r]) : QString()}
                  << Texte(A.Tafel->Zellen[r]));
    // The heads shift each cell by one: Zeile 0, Spalte 2 becomes the point (3, 1).
    for (const auto& [Zeile, Spalte] : A.Tafel->Hell) R.Hell << QPoint(Spalte + 1, Zeile + 1);
    Zeilen << R;
  }
  return Zeilen;
}

}  // namespace graphen
