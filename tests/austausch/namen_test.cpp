// The formats' names, which graphen-cli's help shows without the exchange
// library, are those of the format table, and a format counts as read
// exactly when it has a reader.
#include <gtest/gtest.h>

#include "austausch/formate.h"
#include "austausch/namen.h"

namespace graphen {
namespace {

TEST(FormatNamen, SindDieDerTabelleMitIhrenLesern) {
  ASSERT_EQ(Formate().size(), FormatNamen.size());
  for (std::size_t i = 0; i < FormatNamen.size(); ++i) {
    const TFormat& F = Formate()[i];
    const TFormatName& N = FormatNamen[i];
    EXPECT_EQ(F.Wort, N.Wort);
    EXPECT_EQ(F.Name, N.Name) << N.Wort;
    EXPECT_EQ(F.Filter, N.Filter) << N.Wort;
    EXPECT_EQ(F.Endung, N.Endung) << N.Wort;
    EXPECT_EQ(F.Lesen != nullptr, N.Lesbar) << N.Wort;
  }
}

}  // namespace
}  // namespace graphen
