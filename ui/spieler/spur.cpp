#include "ui/spieler/spur.h"

#include <QLocale>
#include <algorithm>
#include <string>

#include "graph/textform.h"
#include "ui/zeichen.h"

namespace graphen {

namespace {

/// A long run's states are sampled this often when the run is kept.
constexpr std::size_t Stichproben = 1024;

[[nodiscard]] QString Knotenname(const TGraph& G, int Nummer) { return QString::fromStdString(Name(G, Nummer)); }

[[nodiscard]] QStringList Scheibennamen(const TGraph& G, const TKnotenfolge& F) {
  QStringList Namen;
  for (int i = 0; i < F.Anzahl; ++i) Namen << Knotenname(G, F[i]);
  return Namen;
}

[[nodiscard]] QString SchrittName(const TSchritt& S) { return BytesAlsText(std::string{S.Von, S.Nach}); }

[[nodiscard]] QString Zahl(std::int64_t Wert) {
  return QLocale(QLocale::German).toString(static_cast<qlonglong>(Wert));
}

/// The steps along a sequence of nodes, each on the edge the matrix holds.
[[nodiscard]] std::vector<TSchritt> Entlang(const TGraph& G, const TKnotenfolge& F, bool Schliessen) {
  std::vector<TSchritt> Schritte;
  for (int i = 0; i + 1 < F.Anzahl; ++i) Schritte.push_back(MatrixSchritt(G, F[i], F[i + 1]));
  if (Schliessen && F.Anzahl > 0) Schritte.push_back(MatrixSchritt(G, F[F.Anzahl - 1], F[0]));
  return Schritte;
}

/// The steps taken so far: those the state lists, else the current path.
[[nodiscard]] std::vector<TSchritt> Gegangen(const TGraph& G, const TZustand& Z) {
  return !Z.Schritte.empty() ? Z.Schritte : Entlang(G, Z.Pfad, false);
}

/// The node the step looks at: the state's, else the first node of the
/// character the Euler walk stands at; 0 when none.
[[nodiscard]] int AktuellerKnoten(const TGraph& G, const TZustand& Z) {
  if (Z.Aktuell >= 1 && Z.Aktuell <= G.AnzahlKnoten) return Z.Aktuell;
  return Z.Standort == ' ' ? 0 : ErsterKnoten(G, Z.Standort);
}

[[nodiscard]] bool IrgendeinerMarkiert(const TZustand& Z) {
  return std::find(Z.Markiert.begin(), Z.Markiert.end(), true) != Z.Markiert.end();
}

/// The marks step k shows, in the legend's order.
[[nodiscard]] QList<Marke> MarkenIn(const TProtokoll& P, std::size_t k, const TZustand& Z, bool Kuerzeste) {
  QList<Marke> Marken;
  if (!Gegangen(P.Graph(), Z).empty()) Marken << Marke::Schrittnummer << Marke::Gewicht;
  if (AktuellerKnoten(P.Graph(), Z) != 0) Marken << Marke::AktuellerKnoten;
  if (IrgendeinerMarkiert(Z)) Marken << Marke::Markiert;
  if (k > 0 && P.Schritt(k).Kante != 0) Marken << Marke::BetrachteteKante;
  if (!Z.Kandidaten.empty()) Marken << Marke::Kandidat;
  if (Z.HatBesten) Marken << (Kuerzeste ? Marke::BesteRundreise : Marke::LetzteRundreise);
  return Marken;
}

/// The state parts Z has.
[[nodiscard]] QList<Zustandsteil> TeileIn(const TVerfahren& V, const TZustand& Z) {
  QList<Zustandsteil> Teile;
  if (!V.Behaelter.empty() || Z.Behaelter.Anzahl > 0) Teile << Zustandsteil::Behaelter;
  if (Z.Aufrufe.Anzahl > 0) Teile << Zustandsteil::Aufrufe;
  if (IrgendeinerMarkiert(Z)) Teile << Zustandsteil::Markiert;
  if (Z.Pfad.Anzahl > 0) Teile << Zustandsteil::Weg;
  if (Z.Pfad.Anzahl > 0 || Z.HatBesten || Z.Rundreisen > 0) Teile << Zustandsteil::Rundreise;
  if (!Z.Schritte.empty()) Teile << Zustandsteil::Schritte;
  if (!Z.Unbenutzt.empty()) Teile << Zustandsteil::Unbenutzt;
  if (!Z.Werte.empty()) Teile << Zustandsteil::Werte;
  if (!Z.Stuecke.empty()) Teile << Zustandsteil::Stuecke;
  if (!Z.Kandidaten.empty()) Teile << Zustandsteil::Kandidaten;
  return Teile;
}

/// The items of both lists, each once, in the order of their kind.
template <class T>
[[nodiscard]] QList<T> Vereinigt(QList<T> a, const QList<T>& b) {
  for (const T& x : b)
    if (!a.contains(x)) a << x;
  std::sort(a.begin(), a.end());
  return a;
}

/// Marks every drawn copy of the edges the steps run along.
template <class Setzen>
void KantenSetzen(TBild& Bild, const std::vector<TSchritt>& Schritte, Setzen Setze) {
  for (const TSchritt& S : Schritte)
    for (TBildKante& K : Bild.Kanten)
      if (S.Kante != 0 && K.Nummer == S.Kante) Setze(K);
}

[[nodiscard]] QString Behaeltertitel(std::string_view Name) {
  if (Name == "Stapel") return QStringLiteral("Stapel (oben zuerst)");
  if (Name == "Schlange") return QStringLiteral("Schlange (vorne zuerst)");
  if (Name.empty()) return QStringLiteral("Behälter");
  return Utf8AlsText(Name);
}

}  // namespace

TLauf LaufAus(const TProtokoll& P, const Ergebnis& E) {
  TLauf L;
  L.Neuanfaenge = E.Neuanfaenge;
  if (E.AufMatrix) {
    L.Verdeckt = E.Verdeckt;
    for (const std::string& Zeile : MatrixErgebnis(P.Graph()).Hinweise) L.Hinweise << QString::fromStdString(Zeile);
  }
  L.Kuerzeste = P.Naechster(0, Ereignis::NeueBeste) != 0;
  const std::size_t n = P.Anzahl();
  const std::size_t Schrittweite = n <= 4 * Stichproben ? 1 : n / Stichproben;
  const auto Nimm = [&](std::size_t k) {
    const TZustand Z = P.Zustand(k);
    L.Teile = Vereinigt(L.Teile, TeileIn(P.Verfahren(), Z));
    L.Marken = Vereinigt(L.Marken, MarkenIn(P, k, Z, L.Kuerzeste));
  };
  for (std::size_t k = 0; k <= n; k += Schrittweite) Nimm(k);
  if (n % Schrittweite != 0) Nimm(n);
  return L;
}

TBild SchrittBild(const TProtokoll& P, const TLauf& L, std::size_t k, const TZustand& Z) {
  const TGraph& G = P.Graph();
  TBild Bild = BildAus(G);
  SchritteMarkieren(Gegangen(G, Z), Bild);
  for (qsizetype i = 0; i < Bild.Knoten.size(); ++i) {
    TBildKnoten& K = Bild.Knoten[i];
    const auto s = static_cast<std::size_t>(i);
    K.Besucht = s + 1 < Z.Markiert.size() && Z.Markiert[s + 1];
    if (s < Z.Werte.size())
      K.Wert = Z.Werte[s] ? QString::number(static_cast<qlonglong>(*Z.Werte[s])) : QStringLiteral("\u221E");
    if (s < Z.Stuecke.size()) {
      K.Stueck = std::max(0, Z.Stuecke[s]);
      Bild.Stuecke = std::max(Bild.Stuecke, K.Stueck);
    }
  }
  if (const int Jetzt = AktuellerKnoten(G, Z); Jetzt != 0) Bild.Knoten[Jetzt - 1].Aktuell = true;
  for (const TNeuanfang& N : L.Neuanfaenge)
    if (N.Knoten >= 1 && N.Knoten <= Bild.Knoten.size() && Z.Markiert[static_cast<std::size_t>(N.Knoten)])
      Bild.Knoten[N.Knoten - 1].Neuanfang = true;

  if (k > 0 && k <= P.Anzahl())
    for (TBildKante& K : Bild.Kanten) K.Betrachtet = P.Schritt(k).Kante != 0 && K.Nummer == P.Schritt(k).Kante;
  if (Z.HatBesten) KantenSetzen(Bild, Entlang(G, Z.Bester, true), [](TBildKante& K) { K.Rundreise = true; });
  KantenSetzen(Bild, Z.Kandidaten, [](TBildKante& K) { K.Kandidat = true; });
  for (TBildKante& K : Bild.Kanten)
    K.Verdeckt = std::find(L.Verdeckt.begin(), L.Verdeckt.end(), K.Nummer) != L.Verdeckt.end();

  Bild.Erklaerung = L.Hinweise;
  Bild.Legende = MarkenIn(P, k, Z, L.Kuerzeste);
  Bild.LegendenPlatz = Vereinigt(L.Marken, Bild.Legende);
  return Bild;
}

QList<TZustandsZeile> ZustandsZeilen(const TProtokoll& P, const TLauf& L, const TZustand& Z) {
  const TGraph& G = P.Graph();
  QList<TZustandsZeile> Zeilen;
  for (const Zustandsteil Teil : L.Teile) {
    TZustandsZeile R;
    R.Teil = Teil;
    R.Art = TZustandsZeile::Form::Reihe;
    switch (Teil) {
      case Zustandsteil::Behaelter:
        R.Titel = Behaeltertitel(P.Verfahren().Behaelter);
        if (P.Verfahren().Behaelter == "Stapel") R.Art = TZustandsZeile::Form::Spalte;
        R.Scheiben = Scheibennamen(G, Z.Behaelter);
        if (R.Scheiben.isEmpty()) R.Text = QStringLiteral("leer");
        break;
      case Zustandsteil::Aufrufe:
        R.Titel = QStringLiteral("Aufrufe (außen zuerst)");
        R.Scheiben = Scheibennamen(G, Z.Aufrufe);
        if (R.Scheiben.isEmpty()) R.Text = QStringLiteral("keine");
        break;
      case Zustandsteil::Markiert:
        R.Titel = QStringLiteral("Markiert");
        for (int i = 1; i <= G.AnzahlKnoten && i <= MaxKnoten; ++i)
          if (Z.Markiert[static_cast<std::size_t>(i)]) R.Scheiben << Knotenname(G, i);
        if (R.Scheiben.isEmpty()) R.Text = QStringLiteral("keiner");
        break;
      case Zustandsteil::Weg:
        R.Titel = QStringLiteral("Weg");
        R.Scheiben = Scheibennamen(G, Z.Pfad);
        R.Text = R.Scheiben.isEmpty() ? QStringLiteral("leer") : QStringLiteral("Länge %1").arg(Zahl(Z.Laenge));
        break;
      case Zustandsteil::Rundreise: {
        R.Titel =
            L.Kuerzeste ? QStringLiteral("Beste Rundreise bisher") : QStringLiteral("Zuletzt gefundene Rundreise");
        if (Z.HatBesten) {
          R.Scheiben = Scheibennamen(G, Z.Bester);
          if (Z.Bester.Anzahl > 0) R.Scheiben << Knotenname(G, Z.Bester[0]);
        }
        const QString Gefunden = Z.Rundreisen == 1 ? QStringLiteral("1 Rundreise gefunden")
                                                   : QStringLiteral("%1 Rundreisen gefunden").arg(Zahl(Z.Rundreisen));
        R.Text = (Z.HatBesten ? QStringLiteral("Länge %1").arg(Zahl(Z.BesteLaenge)) : QStringLiteral("noch keine")) +
                 QStringLiteral("; ") + Gefunden;
        break;
      }
      case Zustandsteil::Schritte: {
        R.Titel = L.Teile.contains(Zustandsteil::Unbenutzt) ? QStringLiteral("Weg bisher")
                                                            : QStringLiteral("Schritte bisher");
        R.Art = TZustandsZeile::Form::Text;
        QStringList Namen;
        for (const TSchritt& S : Z.Schritte) Namen << SchrittName(S);
        R.Text = Namen.isEmpty() ? QStringLiteral("noch keine") : Namen.join(u' ');
        break;
      }
      case Zustandsteil::Unbenutzt: {
        R.Titel = QStringLiteral("Unbenutzte Kanten");
        R.Art = TZustandsZeile::Form::Text;
        QStringList Kanten;
        for (std::size_t k = 1; k < Z.Unbenutzt.size() && k <= static_cast<std::size_t>(G.AnzahlKanten); ++k)
          if (Z.Unbenutzt[k]) Kanten << BytesAlsText(KanteSchreiben(G.Kanten[static_cast<int>(k)]));
        R.Text = Kanten.isEmpty() ? QStringLiteral("keine") : Kanten.join(QStringLiteral("  "));
        break;
      }
      case Zustandsteil::Werte: {
        R.Titel = QStringLiteral("Längen");
        R.Art = TZustandsZeile::Form::Text;
        QStringList Werte;
        for (std::size_t i = 0; i < Z.Werte.size() && i < static_cast<std::size_t>(G.AnzahlKnoten); ++i)
          Werte << Knotenname(G, static_cast<int>(i) + 1) + u' ' +
                       (Z.Werte[i] ? Zahl(*Z.Werte[i]) : QStringLiteral("\u221E"));
        R.Text = Werte.join(QStringLiteral(" \u00B7 "));
        break;
      }
      case Zustandsteil::Stuecke:
        R.Titel = QStringLiteral("Stücke");
        for (std::size_t i = 0; i < Z.Stuecke.size() && i < static_cast<std::size_t>(G.AnzahlKnoten); ++i) {
          R.Scheiben << Knotenname(G, static_cast<int>(i) + 1);
          R.Toene << std::max(0, Z.Stuecke[i]);
        }
        break;
      case Zustandsteil::Kandidaten: {
        R.Titel = QStringLiteral("Kandidaten");
        R.Art = TZustandsZeile::Form::Text;
        QStringList Kanten;
        for (const TSchritt& S : Z.Kandidaten) {
          QString Text = SchrittName(S);
          if (S.Kante >= 1 && S.Kante <= G.AnzahlKanten) Text += QStringLiteral(" (%1)").arg(G.Kanten[S.Kante].Gewicht);
          Kanten << Text;
        }
        R.Text = Kanten.isEmpty() ? QStringLiteral("keine") : Kanten.join(QStringLiteral(" \u00B7 "));
        break;
      }
    }
    Zeilen << R;
  }
  return Zeilen;
}

}  // namespace graphen
