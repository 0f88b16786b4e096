// Our random numbers: SplitMix64's published outputs, and ranges and
// orders in which every value is equally likely.
#include "zufall/zahlen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <numeric>
#include <vector>

namespace graphen {
namespace {

struct Folge {
  const char* Name;
  std::uint64_t Startwert;
  std::vector<std::uint64_t> Bits;
  friend void PrintTo(const Folge& F, std::ostream* os) { *os << F.Name; }
};

class SplitMix : public testing::TestWithParam<Folge> {};

// The outputs of Vigna's reference implementation splitmix64.c.
TEST_P(SplitMix, GibtDieVeroeffentlichtenZahlen) {
  TZufall Z(GetParam().Startwert);
  for (const std::uint64_t Soll : GetParam().Bits) EXPECT_EQ(Z.Bits(), Soll);
}

INSTANTIATE_TEST_SUITE_P(Referenz, SplitMix,
                         testing::Values(Folge{"Null", 0,
                                               {0xE220A8397B1DCDAFU, 0x6E789E6AA1B965F4U, 0x06C45D188009454FU,
                                                0xF88BB8A8724C81ECU, 0x1B39896A51A8749BU}},
                                         Folge{"Vigna", 1234567,
                                               {6457827717110365317U, 3203168211198807973U,
                                                9817491932198370423U}}),
                         [](const testing::TestParamInfo<Folge>& I) { return std::string(I.param.Name); });

// Six values drawn 60000 times: each about 10000 times. The bound is five
// standard deviations (about 456), and the draw is fixed by its start value.
TEST(Zufall, UnterTrifftJedenWertGleichOft) {
  TZufall Z(42);
  std::array<int, 6> Anzahl{};
  for (int i = 0; i < 60000; ++i) ++Anzahl.at(Z.Unter(6));
  for (const int a : Anzahl) EXPECT_NEAR(a, 10000, 500);
}

// Where 2^64 is no multiple of the range, the small values would come more
// often if the remainder were taken as it is. With a range of three
// quarters of 2^64 a bare remainder would give the values below 2^62 twice
// as often as the others, and the lower half of the range five times in
// eight; drawn again, both halves are equally likely.
TEST(Zufall, UnterOhneVorliebeFuerKleineWerte) {
  constexpr std::uint64_t Breite = (std::uint64_t{1} << 63U) + (std::uint64_t{1} << 62U);
  TZufall Z(7);
  int Unten = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t x = Z.Unter(Breite);
    ASSERT_LT(x, Breite);
    Unten += x < Breite / 2 ? 1 : 0;
  }
  EXPECT_NEAR(Unten, 10000, 400);
}

TEST(Zufall, ZwischenHaeltBeideGrenzen) {
  TZufall Z(3);
  std::map<std::int64_t, int> Gesehen;
  for (int i = 0; i < 2000; ++i) ++Gesehen[Z.Zwischen(-5, 5)];
  ASSERT_EQ(Gesehen.size(), 11U);
  EXPECT_EQ(Gesehen.begin()->first, -5);
  EXPECT_EQ(Gesehen.rbegin()->first, 5);
  EXPECT_EQ(Z.Zwischen(2147483646, 2147483646), 2147483646);
  const std::int64_t Klein = std::numeric_limits<std::int64_t>::min(), Gross = std::numeric_limits<std::int64_t>::max();
  const std::int64_t x = Z.Zwischen(Klein, Gross);
  EXPECT_TRUE(x >= Klein && x <= Gross);
}

// Every order of four values comes about equally often, and the values
// stay the same values.
TEST(Zufall, MischenGibtJedeReihenfolge) {
  TZufall Z(11);
  std::map<std::array<int, 4>, int> Reihenfolgen;
  for (int i = 0; i < 24000; ++i) {
    std::array<int, 4> Werte{0, 1, 2, 3};
    Z.Mischen(std::span(Werte));
    ++Reihenfolgen[Werte];
  }
  ASSERT_EQ(Reihenfolgen.size(), 24U);
  for (const auto& [Werte, Anzahl] : Reihenfolgen) EXPECT_NEAR(Anzahl, 1000, 160);
}

TEST(Zufall, DerselbeStartwertGibtDieselbenZahlen) {
  TZufall A(2147483647), B(2147483647), C(2147483646);
  std::vector<std::uint64_t> a, b, c;
  for (int i = 0; i < 100; ++i) {
    a.push_back(A.Unter(1000));
    b.push_back(B.Unter(1000));
    c.push_back(C.Unter(1000));
  }
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

}  // namespace
}  // namespace graphen
