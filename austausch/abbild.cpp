#include "abbild.h"

#include <array>
#include <cmath>
#include <limits>

#include "graph/fehler.h"
#include "graph/zeichensatz.h"

namespace graphen::austausch {

namespace {

/// The most nodes a file may hold for missing edge ends: one per character.
constexpr int FehlendHoechstens = 256;

[[nodiscard]] bool IstSteuerzeichen(char Zeichen) {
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
  const auto Code = [](char c) { return static_cast<unsigned char>(c); };
  for (int i = 1; i <= G.AnzahlKnoten; ++i) {
    const char c = G.Knoten[i];
    A.Knoten.push_back({Kennung('n', i), AlsUtf8(std::string(1, c)), false});
    if (Ziel[Code(c)].empty()) Ziel[Code(c)] = A.Knoten.back().Id;
  }
  int Fehlend = 0;
  for (int k = 1; k <= G.AnzahlKanten; ++k)
    for (const char c : {G.Kanten[k].Von, G.Kanten[k].Nach})
      if (Ziel[Code(c)].empty()) {
        A.Knoten.push_back({Kennung('m', ++Fehlend), AlsUtf8(std::string(1, c)), true});
        Ziel[Code(c)] = A.Knoten.back().Id;
      }
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    const TKante& K = G.Kanten[k];
    A.Kanten.push_back({Ziel[Code(K.Von)], Ziel[Code(K.Nach)], K.Gewicht});
  }
  return A;
}

std::string Zitat(const QString& Text) {
  constexpr qsizetype Hoechstens = 40;
  QString Kurz = Text.left(Hoechstens);
  if (Text.size() > Hoechstens) Kurz += QChar(0x2026);
  return "\xE2\x80\x9E" + Kurz.toStdString() + "\xE2\x80\x9C";
}

std::optional<char> EinZeichen(const QString& Text) {
  if (Text.size() != 1) return std::nullopt;
  return AusUnicode(Text.front().unicode());
}

std::optional<std::int32_t> GewichtLesen(const QString& Text) {
  const QString Rein = Text.trimmed();
  if (Rein.isEmpty()) return std::nullopt;
  constexpr auto Kleinste = std::numeric_limits<std::int32_t>::min();
  constexpr auto Groesste = std::numeric_limits<std::int32_t>::max();
  bool Ok = false;
  const qlonglong Ganz = Rein.toLongLong(&Ok, 10);
  if (Ok) {
    if (Ganz < Kleinste || Ganz > Groesste) return std::nullopt;
    return static_cast<std::int32_t>(Ganz);
  }
  const double Wert = Rein.toDouble(&Ok);
  if (!Ok || !std::isfinite(Wert) || std::floor(Wert) != Wert) return std::nullopt;
  if (Wert < Kleinste || Wert > Groesste) return std::nullopt;
  return static_cast<std::int32_t>(Wert);
}

int TAufbau::Knoten(char Zeichen, bool Fehlt, std::int64_t Zeile) {
  if (Fehlt) {
    if (++Fehlend_ > FehlendHoechstens)
      throw MitZeile(Fehler::Inhalt("Mehr als " + std::to_string(FehlendHoechstens) + " Knoten mit " +
                                    std::string(FehltName)),
                     Zeile);
  } else if (++Gelistet_ > MaxKnoten) {
    throw MitZeile(Fehler::Inhalt("Mehr als " + std::to_string(MaxKnoten) + " Knoten, ein Graph hat höchstens " +
                                  std::to_string(MaxKnoten) + " Knoten"),
                   Zeile);
  }
  Knoten_.push_back({Zeichen, Fehlt});
  return static_cast<int>(Knoten_.size()) - 1;
}

void TAufbau::KanteZaehlen(std::int64_t Zeile) {
  if (++Gezaehlt_ > MaxKanten)
    throw MitZeile(Fehler::Inhalt("Mehr als " + std::to_string(MaxKanten) + " Kanten, ein Graph hat höchstens " +
                                  std::to_string(MaxKanten) + " Kanten"),
                   Zeile);
}

void TAufbau::Kante(int Von, int Nach, std::int32_t Gewicht) {
  const auto Zeichen = [this](int i) { return Knoten_.at(static_cast<std::size_t>(i)).Zeichen; };
  Kanten_.push_back({Zeichen(Von), Zeichen(Nach), Gewicht});
}

TGraph TAufbau::Graph() const {
  TGraph G;
  for (const Eintrag& E : Knoten_)
    if (!E.Fehlt) G.Knoten[++G.AnzahlKnoten] = E.Zeichen;
  for (const TKante& K : Kanten_) G.Kanten[++G.AnzahlKanten] = K;
  return G;
}

}  // namespace graphen::austausch
