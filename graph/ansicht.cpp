/*
 * Turns node numbers, steps and lengths of a graph into the UTF-8 texts and panel rows that
 * describe the state of an algorithm. The row builders share one path: Zeile sets title, form and
 * Da, then the builder adds discs or a text, with node characters coming from Name. A row is built
 * in full even when its Da is false, so a caller gets the same row at every step and only the flag
 * and the content differ. Nothing here keeps state or changes the graph, so the functions can be
 * called in any order.
 */
#include "ansicht.h"

#include <algorithm>

#include "textform.h"
#include "zeichensatz.h"

namespace graphen {

namespace {

[[nodiscard]] std::vector<std::string> Namen(const TGraph& G, const TKnotenfolge& F) {
  std::vector<std::string> Liste;
  for (int i = 0; i < F.Anzahl; ++i) Liste.push_back(Name(G, F[i]));
  return Liste;
}

// The separator depends on the text so far, not on the index: an empty part at the front would get
// none after it.
[[nodiscard]] std::string Verbunden(const std::vector<std::string>& Teile, std::string_view Trenner) {
  std::string Text;
  for (const std::string& Teil : Teile) {
    if (!Text.empty()) Text += Trenner;
    Text += Teil;
  }
  return Text;
}

// Discs, tints, colours and text stay empty here; the caller fills in what its row needs.
[[nodiscard]] TZustandszeile Zeile(std::string Titel, TZustandszeile::Form Art, bool Da) {
  TZustandszeile Z;
  Z.Titel = std::move(Titel);
  Z.Art = Art;
  Z.Da = Da;
  return Z;
}

[[nodiscard]] std::string Schrittname(const TSchritt& S) { return AlsUtf8(std::string{S.Von, S.Nach}); }

/// The number of nodes a row of the graph's nodes covers.
[[nodiscard]] std::size_t Knoten(const TGraph& G) { return static_cast<std::size_t>(std::max(G.AnzahlKnoten, 0)); }

constexpr std::string_view Unendlichzeichen = "\u221E";
constexpr std::string_view Punkt = " \u00B7 ";

}  // namespace

// The bound is MaxKnoten, not AnzahlKnoten: a number beyond the graph's count still reads its
// slot, while 0, the "none" of other fields, gives "?".
std::string Name(const TGraph& G, int Nummer) {
  return Nummer >= 1 && Nummer <= MaxKnoten ? Zeichen(G.Knoten[Nummer]) : "?";
}

// An edge number outside 1..AnzahlKanten, such as 0 for no edge, leaves just the two characters.
std::string KanteMitGewicht(const TGraph& G, int Von, int Nach, int Kante) {
  std::string Text = Name(G, Von) + Name(G, Nach);
  if (Kante >= 1 && Kante <= G.AnzahlKanten) Text += " (Gewicht " + IntToStr(G.Kanten[Kante].Gewicht) + ")";
  return Text;
}

std::string Knotennamen(const TGraph& G, const TKnotenfolge& F, std::string_view Trenner) {
  std::string Text;
  for (int i = 0; i < F.Anzahl; ++i) {
    if (i > 0) Text += Trenner;
    Text += Name(G, F[i]);
  }
  return Text;
}

std::string Knotenmenge(const TGraph& G, const std::vector<int>& Nummern) {
  std::string Text = "{";
  for (const int k : Nummern) {
    // The opening brace already counts as one character, so a size above 1 means that a name
    // stands before this one.
    if (Text.size() > 1) Text += ", ";
    Text += Name(G, k);
  }
  return Text + "}";
}

// Builds the number from its last digit and reverses it at the end. For -1234 the loop gives
// "432.1", the sign makes it "432.1-", and reversed it reads "-1.234".
std::string Tausender(std::int64_t Zahl) {
  const bool Negativ = Zahl < 0;
  // Negated as unsigned, because the smallest int64 has no positive counterpart and negating it as
  // signed would overflow.
  std::uint64_t Betrag = Negativ ? 0 - static_cast<std::uint64_t>(Zahl) : static_cast<std::uint64_t>(Zahl);
  std::string Ziffern;
  int Stellen = 0;
  // The body runs at least once, so 0 gives "0" and not an empty text.
  do {
    if (Stellen > 0 && Stellen % 3 == 0) Ziffern += '.';
    Ziffern += static_cast<char>('0' + Betrag % 10);
    Betrag /= 10;
    ++Stellen;
  } while (Betrag != 0);
  if (Negativ) Ziffern += '-';
  std::reverse(Ziffern.begin(), Ziffern.end());
  return Ziffern;
}

// n nodes give n - 1 steps, or n with Schliessen; an empty sequence gives none either way. A
// single node with Schliessen gives one step from the node to itself.
std::vector<TSchritt> Entlang(const TGraph& G, const TKnotenfolge& F, bool Schliessen) {
  std::vector<TSchritt> Schritte;
  for (int i = 0; i + 1 < F.Anzahl; ++i) Schritte.push_back(MatrixSchritt(G, F[i], F[i + 1]));
  if (Schliessen && F.Anzahl > 0) Schritte.push_back(MatrixSchritt(G, F[F.Anzahl - 1], F[0]));
  return Schritte;
}

TZustandszeile BehaelterZeile(const TGraph& G, std::string_view Titel, bool Spalte, const TKnotenfolge& Inhalt) {
  // Da is fixed to true: an empty container is still shown, with "leer".
  TZustandszeile Z =
      Zeile(std::string(Titel), Spalte ? TZustandszeile::Form::Spalte : TZustandszeile::Form::Reihe, true);
  Z.Scheiben = Namen(G, Inhalt);
  if (Z.Scheiben.empty()) Z.Text = "leer";
  return Z;
}

TZustandszeile AufrufZeile(const TGraph& G, const TKnotenfolge& Aufrufe) {
  TZustandszeile Z = Zeile("Aufrufe (außen zuerst)", TZustandszeile::Form::Reihe, Aufrufe.Anzahl > 0);
  Z.Scheiben = Namen(G, Aufrufe);
  if (Z.Scheiben.empty()) Z.Text = "keine";
  return Z;
}

TZustandszeile MarkiertZeile(const TGraph& G, const std::array<bool, MaxKnoten + 1>& Markiert) {
  // Da looks at the whole array, the discs only at 1..AnzahlKnoten. A mark outside that range
  // therefore gives a row that is there but says "keiner".
  TZustandszeile Z = Zeile("Markiert", TZustandszeile::Form::Reihe,
                           std::find(Markiert.begin(), Markiert.end(), true) != Markiert.end());
  for (int i = 1; i <= G.AnzahlKnoten && i <= MaxKnoten; ++i)
    if (Markiert[static_cast<std::size_t>(i)]) Z.Scheiben.push_back(Name(G, i));
  if (Z.Scheiben.empty()) Z.Text = "keiner";
  return Z;
}

TZustandszeile WegZeile(const TGraph& G, const TKnotenfolge& Pfad, std::int64_t Laenge) {
  TZustandszeile Z = Zeile("Weg", TZustandszeile::Form::Reihe, Pfad.Anzahl > 0);
  Z.Scheiben = Namen(G, Pfad);
  Z.Text = Z.Scheiben.empty() ? "leer" : "Länge " + Tausender(Laenge);
  return Z;
}

TZustandszeile RundreiseZeile(const TGraph& G, bool Kuerzeste, const TKnotenfolge* Bester, std::int64_t BesteLaenge,
                              std::int64_t Rundreisen, bool Da) {
  TZustandszeile Z =
      Zeile(Kuerzeste ? "Beste Rundreise bisher" : "Zuletzt gefundene Rundreise", TZustandszeile::Form::Reihe, Da);
  // Without a round trip Bester is null, and BesteLaenge is then not read.
  if (Bester != nullptr) {
    Z.Scheiben = Namen(G, *Bester);
    // The start is repeated as the last disc: A B C is shown as A B C A.
    if (Bester->Anzahl > 0) Z.Scheiben.push_back(Name(G, (*Bester)[0]));
  }
  const std::string Gefunden =
      Rundreisen == 1 ? "1 Rundreise gefunden" : Tausender(Rundreisen) + " Rundreisen gefunden";
  Z.Text = (Bester != nullptr ? "Länge " + Tausender(BesteLaenge) : std::string("noch keine")) + "; " + Gefunden;
  return Z;
}

TZustandszeile SchrittZeile(const std::vector<TSchritt>& Schritte, bool Weg) {
  TZustandszeile Z = Zeile(Weg ? "Weg bisher" : "Schritte bisher", TZustandszeile::Form::Text, !Schritte.empty());
  std::vector<std::string> Teile;
  for (const TSchritt& S : Schritte) Teile.push_back(Schrittname(S));
  Z.Text = Teile.empty() ? "noch keine" : Verbunden(Teile, " ");
  return Z;
}

TZustandszeile UnbenutztZeile(const TGraph& G, const std::vector<bool>& Unbenutzt) {
  TZustandszeile Z = Zeile("Unbenutzte Kanten", TZustandszeile::Form::Text, !Unbenutzt.empty());
  std::vector<std::string> Kanten;
  // Slot 0 is skipped since edges count from 1. A negative edge count is raised to 0 first, as the
  // cast would otherwise turn it into a huge bound.
  for (std::size_t k = 1; k < Unbenutzt.size() && k <= static_cast<std::size_t>(std::max(G.AnzahlKanten, 0)); ++k)
    if (Unbenutzt[k]) Kanten.push_back(AlsUtf8(KanteSchreiben(G.Kanten[static_cast<int>(k)])));
  Z.Text = Kanten.empty() ? "keine" : Verbunden(Kanten, "  ");
  return Z;
}

// An empty value means no length and is shown as the infinity sign, which keeps it apart from a
// length of 0.
TZustandszeile LaengenZeile(const TGraph& G, const std::vector<std::optional<std::int64_t>>& Werte) {
  TZustandszeile Z = Zeile("Längen", TZustandszeile::Form::Text, !Werte.empty());
  std::vector<std::string> Teile;
  for (std::size_t i = 0; i < Werte.size() && i < Knoten(G); ++i)
    Teile.push_back(Name(G, static_cast<int>(i) + 1) + ' ' +
                    (Werte[i] ? Tausender(*Werte[i]) : std::string(Unendlichzeichen)));
  Z.Text = Verbunden(Teile, Punkt);
  return Z;
}

TZustandszeile StueckZeile(const TGraph& G, const std::vector<int>& Stuecke) {
  TZustandszeile Z = Zeile("Stücke", TZustandszeile::Form::Reihe, !Stuecke.empty());
  for (std::size_t i = 0; i < Stuecke.size() && i < Knoten(G); ++i) {
    Z.Scheiben.push_back(Name(G, static_cast<int>(i) + 1));
    // Toene grows in step with Scheiben, so entry i tints disc i; negative pieces become 0, no
    // tint.
    Z.Toene.push_back(std::max(0, Stuecke[i]));
  }
  return Z;
}

TZustandszeile TextZeile(std::string Titel, std::string Text, bool Da) {
  TZustandszeile Z = Zeile(std::move(Titel), TZustandszeile::Form::Text, Da);
  Z.Text = std::move(Text);
  return Z;
}

TZustandszeile KnotenZeile(const TGraph& G, std::string Titel, const std::vector<int>& Nummern, std::string Leer) {
  TZustandszeile Z = Zeile(std::move(Titel), TZustandszeile::Form::Reihe, !Nummern.empty());
  for (const int k : Nummern) Z.Scheiben.push_back(Name(G, k));
  if (Nummern.empty()) Z.Text = std::move(Leer);
  return Z;
}

TZustandszeile KlassenZeile(const TGraph& G, std::string Titel, const std::vector<int>& Klassen) {
  TZustandszeile Z = Zeile(std::move(Titel), TZustandszeile::Form::Reihe,
                           std::any_of(Klassen.begin(), Klassen.end(), [](int k) { return k > 0; }));
  // The discs are listed even while no node has a class; the row then carries them with colour 0
  // beside "noch keine".
  for (std::size_t i = 0; i < Klassen.size() && i < Knoten(G); ++i) {
    Z.Scheiben.push_back(Name(G, static_cast<int>(i) + 1));
    Z.Farben.push_back(std::max(0, Klassen[i]));
  }
  if (!Z.Da) Z.Text = "noch keine";
  return Z;
}

TZustandszeile KandidatenZeile(const TGraph& G, const std::vector<TSchritt>& Kandidaten) {
  TZustandszeile Z = Zeile("Kandidaten", TZustandszeile::Form::Text, !Kandidaten.empty());
  std::vector<std::string> Teile;
  for (const TSchritt& S : Kandidaten) {
    std::string Text = Schrittname(S);
    // A candidate without a valid edge number keeps its two characters and goes without a weight.
    if (S.Kante >= 1 && S.Kante <= G.AnzahlKanten) Text += " (" + IntToStr(G.Kanten[S.Kante].Gewicht) + ")";
    Teile.push_back(std::move(Text));
  }
  Z.Text = Teile.empty() ? "keine" : Verbunden(Teile, Punkt);
  return Z;
}

// Unlike LaengenZeile this groups no thousands, so 1234567 stays "1234567", and it yields one text
// per entry whatever the graph's node count.
std::vector<std::string> LaengenWerte(const std::vector<std::optional<std::int64_t>>& Werte) {
  std::vector<std::string> Texte;
  for (const std::optional<std::int64_t>& W : Werte)
    Texte.push_back(W ? std::to_string(*W) : std::string(Unendlichzeichen));
  return Texte;
}

}  // namespace graphen
