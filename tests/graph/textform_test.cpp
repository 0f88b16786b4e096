/*
 * Checks how integers, edge lines and messages become text and back, and what a new TGraph holds.
 * StrToInt and KanteLesen run over tables of named cases, and both refuse input by throwing
 * Fehler. KanteLesen applies the number rules to a weight field of at most ten characters;
 * KanteSchreiben writes without that limit, and GewichtPasst tells which weights survive the round
 * trip.
 */
#include "graph/textform.h"

#include <gtest/gtest.h>

#include "graph/fehler.h"

namespace graphen {
namespace {

// An empty Wert means that StrToInt must throw; otherwise it holds the exact result.
struct ZahlFall {
  const char* Name;
  friend void PrintTo(const ZahlFall& F, std::ostream* os) { *os << F.Name; }
  const char* Text;
  std::optional<std::int32_t> Wert;
};

class StrToIntTest : public testing::TestWithParam<ZahlFall> {};

TEST_P(StrToIntTest, KonvertiertOderMeldet) {
  const ZahlFall& F = GetParam();
  if (F.Wert) {
    EXPECT_EQ(StrToInt(F.Text), *F.Wert);
  } else {
    try {
      (void)StrToInt(F.Text);
      // FAIL() records the failure and returns, so the handler below cannot take a missing
      // exception for the expected one.
      FAIL() << "no error for '" << F.Text << "'";
    } catch (const Fehler& E) {
      EXPECT_EQ(std::string(E.what()), "'" + std::string(F.Text) + "' is not a valid integer value");
    }
  }
}

// Leading blanks are skipped, but a tab or a blank after the digits is an error. Hexadecimal text
// is taken as a 32-bit pattern, so $FFFFFFFF is -1, and it takes no sign. Its value counts, not
// its number of digits: $000000001 is 1, while $100000000 needs a 33rd bit and is refused.
INSTANTIATE_TEST_SUITE_P(
    Faelle, StrToIntTest,
    testing::Values(ZahlFall{"Dezimal", "10", 10}, ZahlFall{"Plus", "+7", 7}, ZahlFall{"Minus", "-42", -42},
                    ZahlFall{"FuehrendeNullen", "007", 7}, ZahlFall{"Groesste", "2147483647", 2147483647},
                    ZahlFall{"Kleinste", "-2147483648", INT32_MIN}, ZahlFall{"ZuGross", "2147483648", std::nullopt},
                    ZahlFall{"ZuKlein", "-2147483649", std::nullopt},
                    ZahlFall{"SehrLang", "99999999999999999999", std::nullopt},
                    ZahlFall{"FuehrendeBlanks", "  5", 5}, ZahlFall{"BlankDanach", "5 ", std::nullopt},
                    ZahlFall{"Tabulator", "\t5", std::nullopt}, ZahlFall{"Leer", "", std::nullopt},
                    ZahlFall{"NurBlanks", "   ", std::nullopt}, ZahlFall{"NurVorzeichen", "-", std::nullopt},
                    ZahlFall{"Buchstabe", "x", std::nullopt}, ZahlFall{"Dollar", "$1F", 31},
                    ZahlFall{"KleinesX", "x1f", 31}, ZahlFall{"NullX", "0X10", 16},
                    ZahlFall{"HexBitmuster", "$FFFFFFFF", -1}, ZahlFall{"HexMinimum", "$80000000", INT32_MIN},
                    ZahlFall{"HexNeunStellen", "$100000000", std::nullopt},
                    ZahlFall{"HexFuehrendeNullen", "$000000001", 1}, ZahlFall{"HexOhneZiffern", "$", std::nullopt},
                    ZahlFall{"NullXOhneZiffern", "0x", std::nullopt},
                    ZahlFall{"HexMitVorzeichen", "-$1", std::nullopt},
                    ZahlFall{"HexFalscheZiffer", "$1G", std::nullopt},
                    ZahlFall{"BlankVorHex", " $A", 10}),
    [](const testing::TestParamInfo<ZahlFall>& I) { return std::string(I.param.Name); });

TEST(IntToStr, SchreibtVorzeichenUndKeineBlanks) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(10), "10");
  EXPECT_EQ(IntToStr(-5), "-5");
  // The smallest value has no positive counterpart in 32 bits; a conversion that negates first
  // would overflow here.
  EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
}

struct KantenFall {
  const char* Name;
  friend void PrintTo(const KantenFall& F, std::ostream* os) { *os << F.Name; }
  const char* Zeile;
  TKante Kante;
};

class KanteLesenTest : public testing::TestWithParam<KantenFall> {};

// The first two characters are the ends, the third is the separator, and the weight text starts at
// the fourth.
TEST_P(KanteLesenTest, LiestNachPosition) {
  const TKante K = KanteLesen(GetParam().Zeile);
  EXPECT_EQ(K, GetParam().Kante);
}

// The weight field covers positions 4 to 13. What follows is ignored if its first character cannot
// continue the number: in AB,$00000000Ag the field $00000000A gives 10, and g is no hexadecimal
// digit. After a decimal number even A ends it.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KanteLesenTest,
    testing::Values(KantenFall{"Komma", "EF,10", {'E', 'F', 10}}, KantenFall{"Semikolon", "EF;10", {'E', 'F', 10}},
                    KantenFall{"Blank", "EF 10", {'E', 'F', 10}},
                    KantenFall{"BlankVorZahl", "EF, 10", {'E', 'F', 10}},
                    KantenFall{"Negativ", "AB,-3", {'A', 'B', -3}},
                    KantenFall{"Unendlich", "AB,2147483647", {'A', 'B', Unendlich}},
                    KantenFall{"AbStelle14Ignoriert", "AB,1234567890xyz", {'A', 'B', 1234567890}},
                    KantenFall{"BlankNachZehnZeichen", "AB,1234567890 5", {'A', 'B', 1234567890}},
                    KantenFall{"ZehnZeichenNegativ", "AB,-999999999", {'A', 'B', -999999999}},
                    KantenFall{"HexKleinste", "AB,$80000000", {'A', 'B', INT32_MIN}},
                    KantenFall{"HexDanachBuchstabe", "AB,$00000000Ag", {'A', 'B', 10}},
                    KantenFall{"DezimalDanachHexZiffer", "AB,1234567890A", {'A', 'B', 1234567890}},
                    KantenFall{"Schleife", "AA,4", {'A', 'A', 4}},
                    KantenFall{"AchtBitZeichen", "\xC4\xDF,1", {'\xC4', '\xDF', 1}}),
    [](const testing::TestParamInfo<KantenFall>& I) { return std::string(I.param.Name); });

struct FehlerFall {
  const char* Name;
  friend void PrintTo(const FehlerFall& F, std::ostream* os) { *os << F.Name; }
  const char* Zeile;
  const char* Meldung;
};

class KanteFehlerTest : public testing::TestWithParam<FehlerFall> {};

TEST_P(KanteFehlerTest, MeldetDenGewichtstext) {
  try {
    (void)KanteLesen(GetParam().Zeile);
    FAIL() << "no error";
  } catch (const Fehler& E) {
    // Compares the characters; EXPECT_EQ on two const char* would compare addresses.
    EXPECT_STREQ(E.what(), GetParam().Meldung);
  }
}

// A field of up to ten characters that is no number is quoted in the message, with the byte E4
// turned into UTF-8. If the eleventh character continues the number, GewichtZuLang is reported
// instead, since cutting would change the value: nine blanks and 12 would read as 1. This holds
// even where the first ten characters are no valid number, as in 99999999999.
INSTANTIATE_TEST_SUITE_P(Faelle, KanteFehlerTest,
                         testing::Values(FehlerFall{"Buchstabe", "AB,x", "'x' is not a valid integer value"},
                                         FehlerFall{"OhneGewicht", "AB,", "'' is not a valid integer value"},
                                         FehlerFall{"ZweiZeichen", "AB", "'' is not a valid integer value"},
                                         FehlerFall{"BlankNachZahl", "AB,5 ", "'5 ' is not a valid integer value"},
                                         FehlerFall{"ZehnZeichen", "AB,12345 7890",
                                                    "'12345 7890' is not a valid integer value"},
                                         FehlerFall{"Umlaut", "AB,\xE4", "'\xC3\xA4' is not a valid integer value"},
                                         // A weight text that goes on past its tenth character.
                                         FehlerFall{"ElfZiffern", "AB,12345678901", GewichtZuLang.data()},
                                         FehlerFall{"ElfStelligNegativ", "AB,-1000000000", GewichtZuLang.data()},
                                         FehlerFall{"Kleinste", "AB,-2147483648", GewichtZuLang.data()},
                                         FehlerFall{"ElfZiffernUnlesbar", "AB,99999999999", GewichtZuLang.data()},
                                         FehlerFall{"BlanksDavor", "AB,         12", GewichtZuLang.data()},
                                         FehlerFall{"HexMitElfterZiffer", "AB,$00000000AB", GewichtZuLang.data()},
                                         FehlerFall{"NullXMitElfterZiffer", "AB,0x000000012", GewichtZuLang.data()},
                                         FehlerFall{"Riesig", "AB,1111111111111111111111", GewichtZuLang.data()}),
                         [](const testing::TestParamInfo<FehlerFall>& I) { return std::string(I.param.Name); });

TEST(KanteSchreiben, GibtDieZeileZurueck) {
  // The separator written is a comma, so an edge read from EF;10 comes back as EF,10.
  EXPECT_EQ(KanteSchreiben({'E', 'F', 10}), "EF,10");
  EXPECT_EQ(KanteSchreiben({'A', 'B', -7}), "AB,-7");
  // An eleven-character weight is written, and refused when read, not cut.
  EXPECT_EQ(KanteSchreiben({'A', 'B', INT32_MIN + 1}), "AB,-2147483647");
  EXPECT_THROW((void)KanteLesen(KanteSchreiben({'A', 'B', INT32_MIN + 1})), Fehler);
}

// No positive value is too long, since 2147483647 has just ten digits. The minus sign takes one
// place, so -999999999 is the lowest weight that fits.
TEST(GewichtPasst, ZehnZeichen) {
  for (const std::int32_t Gewicht : {0, 1, -1, -999999999, 2147483647, 1000000000})
    EXPECT_TRUE(GewichtPasst(Gewicht)) << Gewicht;
  for (const std::int32_t Gewicht : {-1000000000, -1000000001, INT32_MIN}) EXPECT_FALSE(GewichtPasst(Gewicht)) << Gewicht;
}

// The last character decides: a full stop is added only if its code is above 46, that of '.'. A
// text already ending in '.' stays as it is because the codes are equal.
TEST(MitPunkt, HaengtPunktNurNachHoeherenZeichenAn) {
  EXPECT_EQ(MitPunkt("File not found"), "File not found.");
  EXPECT_EQ(MitPunkt("Schon da."), "Schon da.");
  EXPECT_EQ(MitPunkt("Klammer)"), "Klammer)");  // ')' has a lower code than '.'
  EXPECT_EQ(MitPunkt("Ende!"), "Ende!");
  EXPECT_EQ(MitPunkt("'' is not a valid integer value"), "'' is not a valid integer value.");
  EXPECT_EQ(MitPunkt("höchstens 10 Kanten"), "höchstens 10 Kanten.");
  // There is no last character to compare here.
  EXPECT_EQ(MitPunkt(""), "");
}

// Slots count from 1, so the loops include the maximum. The initial weight Unendlich is one the
// traversals treat as no edge.
TEST(Create, SetztDieStartwerte) {
  const TGraph G;
  EXPECT_EQ(G.AnzahlKnoten, 0);
  EXPECT_EQ(G.AnzahlKanten, 0);
  for (int i = 1; i <= MaxKnoten; ++i) EXPECT_EQ(G.Knoten[i], ' ');
  for (int k = 1; k <= MaxKanten; ++k) EXPECT_EQ(G.Kanten[k], (TKante{' ', ' ', Unendlich}));
}

}  // namespace
}  // namespace graphen
