/*
 * Checks the conversion of text lines into a TGraph and back, the mapping between single bytes and
 * Unicode, and the text form of a step list. Rejected input has to arrive as a Fehler whose
 * message, source and line are compared. Graph and step list arrays are filled and read from index
 * 1.
 */
#include "graph/listen.h"

#include <gtest/gtest.h>

#include "verfahren/katalog.h"
#include "graph/fehler.h"
#include "graph/zeichensatz.h"

namespace graphen {
namespace {

TEST(GraphAusZeilen, LeereZeilenZaehlenNicht) {
  const TGraph G = GraphAusZeilen({"", "A", "", "B", ""}, {"", "AB,1", "", ""});
  EXPECT_EQ(G.AnzahlKnoten, 2);
  EXPECT_EQ(G.Knoten[2], 'B');
  EXPECT_EQ(G.AnzahlKanten, 1);
  EXPECT_EQ(G.Kanten[1], (TKante{'A', 'B', 1}));
  EXPECT_EQ(G.Kanten[2], TKante{});
}

TEST(GraphAusZeilen, ZuVieleZeilenWerdenAbgelehnt) {
  try {
    (void)GraphAusZeilen(std::vector<std::string>(11, "A"), {});
    FAIL();
  } catch (const Fehler& F) {
    EXPECT_STREQ(F.what(), "Knotenliste: 11 Zeilen, ein Graph hat höchstens 10 Knoten");
    EXPECT_EQ(F.Herkunft(), Quelle::Knotenliste);
  }
  try {
    (void)GraphAusZeilen({}, std::vector<std::string>(101, "AB,1"));
    FAIL();
  } catch (const Fehler& F) {
    EXPECT_STREQ(F.what(), "Kantenliste: 101 Zeilen, ein Graph hat höchstens 100 Kanten");
  }
  // Both limits are inclusive, and repeated lines still count: ten equal nodes and a hundred equal
  // edges are accepted.
  EXPECT_EQ(GraphAusZeilen(std::vector<std::string>(10, "A"), std::vector<std::string>(100, "AB,1")).AnzahlKanten, 100);
}

TEST(GraphAusZeilen, KonvertierungsfehlerKenntSeineZeile) {
  try {
    (void)GraphAusZeilen({"A"}, {"AB,1", "", "AB,x"});
    FAIL();
  } catch (const Fehler& F) {
    EXPECT_STREQ(F.what(), "'x' is not a valid integer value");
    EXPECT_EQ(F.Herkunft(), Quelle::Kantenliste);
    EXPECT_EQ(F.Zeile(), 3);
  }
}

TEST(GraphAusZeilen, ZeilenHinUndZurueck) {
  const TGraph G = BeispielGraph();
  EXPECT_EQ(KnotenZeilen(G), (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));
  EXPECT_EQ(GraphAusZeilen(KnotenZeilen(G), KantenZeilen(G)), G);
}

TEST(Zeichensatz, JedesByteHinUndZurueck) {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    EXPECT_EQ(AusUnicode(ZuUnicode(c)), c) << b;
  }
  EXPECT_EQ(ZuUnicode('\x80'), U'\u20AC');
  EXPECT_EQ(ZuUnicode('\xC4'), U'\u00C4');
  EXPECT_EQ(AusUnicode(U'\u00DF'), '\xDF');
  EXPECT_EQ(AusUnicode(U'\u0100'), std::nullopt);
  EXPECT_EQ(AusUnicode(U'\U0001F600'), std::nullopt);
  // Each input byte is converted on its own. C4 80 is therefore not read as one UTF-8 character
  // but becomes two, giving 1 + 2 + 3 output bytes.
  EXPECT_EQ(AlsUtf8("A\xC4\x80"), "A\xC3\x84\xE2\x82\xAC");
}

TEST(SchrittListenText, TrennerAuchNachDemLetzten) {
  TKantenliste L;
  L.Anzahl = 2;
  L.Kanten[1] = {'A', 'B', 0};
  L.Kanten[2] = {'B', 'C', 0};
  EXPECT_EQ(SchrittListenText(L, "-"), "AB-BC-");
  EXPECT_EQ(SchrittListenText(L, ", "), "AB, BC, ");
  EXPECT_EQ(SchrittListenText(TKantenliste{}, "-"), "");
}

}  // namespace
}  // namespace graphen
