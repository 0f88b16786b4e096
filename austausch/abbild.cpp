/*
 * Translates between TGraph, where an edge end is just a character, and file formats whose edges
 * join nodes by id. For writing, AbbildAus refuses control characters, gives the nodes ids and
 * resolves each edge end to one of them. For reading, a TAufbau collects nodes and edges: Knoten
 * returns the index that Kante expects for an edge end, and Graph turns the indexes back into
 * characters, checking that no edge changes its node on the way. Refusals are thrown as Fehler,
 * with the line in the file where it is known.
 */
#include "abbild.h"

#include <array>
#include <cmath>
#include <limits>

#include "graph/fehler.h"
#include "graph/textform.h"
#include "graph/zeichensatz.h"

namespace graphen::austausch {

namespace {

/// The most nodes a file may hold for missing edge ends: two per edge.
constexpr int FehlendHoechstens = 2 * MaxKanten;

[[nodiscard]] bool IstSteuerzeichen(char Zeichen) {
  // The test needs the Unicode value, not the byte: Windows-1252 has printable characters between
  // 0x80 and 0x9F, such as the euro sign at 0x80.
  const char32_t z = ZuUnicode(Zeichen);
  return z < 0x20 || (z >= 0x7F && z <= 0x9F);
}

[[noreturn]] void Steuerzeichen(const std::string& Was, char Zeichen, std::string_view Format) {
  throw Fehler::Inhalt(Was + " enthält ein Steuerzeichen (Code " +
                       std::to_string(static_cast<unsigned char>(Zeichen)) + "), das " + std::string(Format) +
                       " nicht aufnehmen kann");
}

/// "n3": a letter and a number (appended, which keeps GCC 12's -Wrestrict quiet).
[[nodiscard]] std::string Kennung(char Buchstabe, int Nummer) {
  std::string Id(1, Buchstabe);
  Id += std::to_string(Nummer);
  return Id;
}

[[nodiscard]] Fehler MitZeile(Fehler F, std::int64_t Zeile) {
  // An unknown line comes in as 0 and leaves the error without a place.
  if (Zeile > 0) F.Ort(Quelle::Datei, Zeile);
  return F;
}

}  // namespace

void SteuerzeichenPruefen(const TGraph& G, std::string_view Format) {
  for (int i = 1; i <= G.AnzahlKnoten; ++i)
    if (IstSteuerzeichen(G.Knoten[i])) Steuerzeichen("Knoten " + std::to_string(i), G.Knoten[i], Format);
  for (int k = 1; k <= G.AnzahlKanten; ++k)
    for (const char Ende : {G.Kanten[k].Von, G.Kanten[k].Nach})
      if (IstSteuerzeichen(Ende)) Steuerzeichen("Kante " + std::to_string(k), Ende, Format);
}

TAbbild AbbildAus(const TGraph& G, std::string_view Format) {
  SteuerzeichenPruefen(G, Format);
  TAbbild A;
  // The id an edge end goes to, by the end's character.
  std::array<std::string, 256> Ziel{};
  // Where char is signed, a byte above 0x7F would otherwise become a negative index.
  const auto Code = [](char c) { return static_cast<unsigned char>(c); };
  for (int i = 1; i <= G.AnzahlKnoten; ++i) {
    const char c = G.Knoten[i];
    A.Knoten.push_back({Kennung('n', i), AlsUtf8(std::string(1, c)), false});
    // The first node with a character keeps it: with the nodes A, B, A, an edge end A goes to n1,
    // and n3 is written without edges.
    if (Ziel[Code(c)].empty()) Ziel[Code(c)] = A.Knoten.back().Id;
  }
  int Fehlend = 0;
  for (int k = 1; k <= G.AnzahlKanten; ++k)
    for (const char c : {G.Kanten[k].Von, G.Kanten[k].Nach})
      if (Ziel[Code(c)].empty()) {
        // Entering the new id in Ziel makes later ends with the same character share it, so two
        // edges to an unlisted X give one node m1.
        A.Knoten.push_back({Kennung('m', ++Fehlend), AlsUtf8(std::string(1, c)), true});
        Ziel[Code(c)] = A.Knoten.back().Id;
      }
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    const TKante& K = G.Kanten[k];
    A.Kanten.push_back({Ziel[Code(K.Von)], Ziel[Code(K.Nach)], K.Gewicht});
  }
  return A;
}

std::string Sichtbar(const QString& Text, qsizetype Hoechstens) {
  QString Kurz;
  for (const QChar z : Text.left(Hoechstens)) {
    // A control character shows as its symbol (␍ for CR) or its code.
    if (z.unicode() < 0x20)
      Kurz += QChar(0x2400 + z.unicode());
    else if (z.unicode() == 0x7F)
      Kurz += QChar(0x2421);
    else if (z.unicode() > 0x7F && z.unicode() < 0xA0)
      Kurz += QStringLiteral("U+%1").arg(z.unicode(), 4, 16, QChar(u'0')).toUpper();
    else
      Kurz += z;
  }
  // The ellipsis comes on top of Hoechstens, and a code such as U+0085 takes six characters for
  // one, so the result can be longer than the limit.
  if (Text.size() > Hoechstens) Kurz += QChar(0x2026);
  return Kurz.toStdString();
}

std::string Zitat(const QString& Text) { return "\xE2\x80\x9E" + Sichtbar(Text, 40) + "\xE2\x80\x9C"; }

std::string Zitat(std::string_view Utf8) {
  return Zitat(QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size())));
}

std::optional<char> EinZeichen(const QString& Text) {
  // QString counts UTF-16 units, so a character beyond U+FFFF has size 2 and is refused here, as
  // is an empty text.
  if (Text.size() != 1) return std::nullopt;
  return AusUnicode(Text.front().unicode());
}

std::optional<std::int32_t> GewichtLesen(const QString& Text) {
  const QString Rein = Text.trimmed();
  if (Rein.isEmpty()) return std::nullopt;
  constexpr auto Kleinste = std::numeric_limits<std::int32_t>::min();
  constexpr auto Groesste = std::numeric_limits<std::int32_t>::max();
  bool Ok = false;
  // Whole numbers are settled here: 2147483648 parses as 64 bits but fails the 32-bit range and
  // gives nothing.
  const qlonglong Ganz = Rein.toLongLong(&Ok, 10);
  if (Ok) {
    if (Ganz < Kleinste || Ganz > Groesste) return std::nullopt;
    return static_cast<std::int32_t>(Ganz);
  }
  // Reached by texts that are no 64-bit integer: "3.0" gives 3 and "1e3" gives 1000, while "2.5"
  // fails the floor comparison and "inf" the finite one.
  const double Wert = Rein.toDouble(&Ok);
  if (!Ok || !std::isfinite(Wert) || std::floor(Wert) != Wert) return std::nullopt;
  // Must come before the cast, since converting a double outside the target's range is undefined.
  if (Wert < Kleinste || Wert > Groesste) return std::nullopt;
  return static_cast<std::int32_t>(Wert);
}

std::int32_t KantenGewicht(const QString& Text, const std::string& Kante, std::int64_t Zeile) {
  const auto Wert = GewichtLesen(Text);
  if (!Wert)
    throw MitZeile(Fehler::Inhalt("Das Gewicht " + Zitat(Text) + " der " + Kante + " ist keine ganze Zahl mit 32 Bit"),
                   Zeile);
  // A separate check, because a number can fit 32 bits and still be too long: -1000000000 has
  // eleven characters.
  if (!GewichtPasst(*Wert))
    throw MitZeile(Fehler::Inhalt("Das Gewicht " + Zitat(Text) + " der " + Kante +
                                  " hat mehr als 10 Zeichen; eine Graphdatei nimmt Gewichte von -999999999 bis " +
                                  std::to_string(std::numeric_limits<std::int32_t>::max()) + " auf"),
                   Zeile);
  return *Wert;
}

Fehler ZuGross(std::string_view Format, std::size_t Hoechstens) {
  return Fehler::Inhalt("Die " + std::string(Format) + "-Datei ist größer als " + std::to_string(Hoechstens >> 20U) +
                       " MB");
}

Fehler ZuVieleKnotenElemente(std::int64_t Zeile) {
  return MitZeile(Fehler::Inhalt("Mehr als " + std::to_string(KnotenElementeHoechstens) +
                                 " Knoten, ein Graph hat höchstens " + std::to_string(MaxKnoten) + " Knoten und " +
                                 std::to_string(FehlendHoechstens) + " Kantenenden außerhalb der Knotenliste"),
                  Zeile);
}

Fehler ZuVieleKanten(std::int64_t Zeile) {
  return MitZeile(Fehler::Inhalt("Mehr als " + std::to_string(MaxKanten) + " Kanten, ein Graph hat höchstens " +
                                 std::to_string(MaxKanten) + " Kanten"),
                  Zeile);
}

void TAufbau::KnotenZaehlen(std::int64_t Zeile) {
  if (++Elemente_ > KnotenElementeHoechstens) throw ZuVieleKnotenElemente(Zeile);
}

int TAufbau::Knoten(const std::string& Name, char Zeichen, bool Fehlt, std::int64_t Zeile) {
  if (IstSteuerzeichen(Zeichen))
    throw MitZeile(Fehler::Inhalt("Das Zeichen des Knotens " + Zitat(Name) + " ist ein Steuerzeichen (Code " +
                                  std::to_string(static_cast<unsigned char>(Zeichen)) +
                                  "); ein Knoten braucht ein druckbares Zeichen"),
                   Zeile);
  if (Fehlt) {
    if (++Fehlend_ > FehlendHoechstens)
      throw MitZeile(Fehler::Inhalt("Mehr als " + std::to_string(FehlendHoechstens) + " Knoten mit " +
                                    std::string(FehltName)),
                     Zeile);
  } else if (++Gelistet_ > MaxKnoten) {
    // Graph writes the listed nodes into G.Knoten without a bound check of its own and relies on
    // this limit.
    throw MitZeile(Fehler::Inhalt("Mehr als " + std::to_string(MaxKnoten) + " Knoten, ein Graph hat höchstens " +
                                  std::to_string(MaxKnoten) + " Knoten"),
                   Zeile);
  }
  Knoten_.push_back({Name, Zeichen, Fehlt});
  // The index counts from 0 and covers listed and missing nodes alike, so it is not the node's
  // position in G.Knoten.
  return static_cast<int>(Knoten_.size()) - 1;
}

void TAufbau::KanteZaehlen(std::int64_t Zeile) {
  if (++Gezaehlt_ > MaxKanten) throw ZuVieleKanten(Zeile);
}

void TAufbau::Kante(int Von, int Nach, std::int32_t Gewicht, std::string Kante, std::int64_t Zeile) {
  // Nothing is counted or checked here: the caller has to call KanteZaehlen once per edge to keep
  // within MaxKanten, and Graph looks at the ends later.
  Kanten_.push_back({Von, Nach, Gewicht, std::move(Kante), Zeile});
}

// A listed node wins even over an earlier missing one: for a missing A at 0 and a listed A at 1
// the result is 1. Only without a listed node does the first missing one count; -1 means that no
// node has the character.
int TAufbau::Vertreter(char Zeichen) const {
  int Erster = -1;
  for (std::size_t i = 0; i < Knoten_.size(); ++i) {
    if (Knoten_[i].Zeichen != Zeichen) continue;
    if (!Knoten_[i].Fehlt) return static_cast<int>(i);
    if (Erster < 0) Erster = static_cast<int>(i);
  }
  return Erster;
}

void TAufbau::EndePruefen(const TRohkante& K, int Ende) const {
  const TKnoten& Am = Knoten_.at(static_cast<std::size_t>(Ende));
  // Never -1, as the node at Ende has the character itself. If nodes 0 and 1 are both listed as A,
  // an edge at 1 gets 0 here and is refused, because the character alone would lead it to node 0.
  const int Statt = Vertreter(Am.Zeichen);
  if (Statt == Ende) return;
  const auto Name = [](const TKnoten& N) { return Zitat(N.Name); };
  throw MitZeile(Fehler::Inhalt("Die " + K.Name + " endet am Knoten " + Name(Am) + ", dessen Zeichen " +
                                Zitat(AlsUtf8(std::string(1, Am.Zeichen))) +
                                " auch der Knoten " + Name(Knoten_[static_cast<std::size_t>(Statt)]) +
                                " hat; in der Graphdatei käme die Kante zu " +
                                Name(Knoten_[static_cast<std::size_t>(Statt)])),
                 K.Zeile);
}

TGraph TAufbau::Graph() const {
  TGraph G;
  // Missing nodes stay out of the node list and live on only as the characters of their edge ends.
  // This loop sees all nodes before any edge is checked, as Vertreter needs the complete list.
  for (const TKnoten& K : Knoten_)
    if (!K.Fehlt) G.Knoten[++G.AnzahlKnoten] = K.Zeichen;
  for (const TRohkante& K : Kanten_) {
    EndePruefen(K, K.Von);
    EndePruefen(K, K.Nach);
    G.Kanten[++G.AnzahlKanten] = {Knoten_.at(static_cast<std::size_t>(K.Von)).Zeichen,
                                  Knoten_.at(static_cast<std::size_t>(K.Nach)).Zeichen, K.Gewicht};
  }
  // What the import gives is the graph file's text: it must open again as
  // this very graph.
  TGraph Zurueck;
  try {
    Zurueck.LadenAusText(G.DateiText());
  } catch (const Fehler& F) {
    // The reader's error speaks of a text the user never saw, so it is wrapped in a message that
    // says which file is meant.
    throw Fehler::Inhalt("Die Graphdatei dieses Graphen ließe sich nicht öffnen (" + Fehlertext(F, Anzeige::Hinweis) +
                         ")");
  }
  if (!(Zurueck == G)) throw Fehler::Inhalt("Die Graphdatei dieses Graphen gäbe einen anderen Graphen wieder");
  return G;
}

}  // namespace graphen::austausch
