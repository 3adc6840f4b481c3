// The shared state's own rules: which match day gives the quota factors of rows read into a
// grid, and that the values written are kept while a refusal keeps the old ones.
#include "state/app_state.h"

#include <gtest/gtest.h>

namespace rw {
namespace {

core::StringGrid EineReihe(const char* zeichen) {
  core::StringGrid g(15, 2);
  for (int k = 1; k <= 13; ++k) g.SetCell(k, 1, std::string(1, zeichen[k - 1]));
  return g;
}

TEST(QFSpieltag, TippingTakesItsOwnMatchDayTheResultsWindowTheLiveOne) {
  AppState st;
  EXPECT_EQ(QFSpieltag(st, true), nullptr);
  EXPECT_EQ(QFSpieltag(st, false), nullptr);
  st.live.mitLiveSpieltag = true;
  // A grid for tipping never falls back on the live match day.
  EXPECT_EQ(QFSpieltag(st, true), nullptr);
  EXPECT_EQ(QFSpieltag(st, false), &st.live.SpieltagLive);
  st.tippen.mitSpieltag = true;
  EXPECT_EQ(QFSpieltag(st, true), &st.tippen.SpieltagTipp);
}

TEST(QFschreiben, KeepsTheValuesWrittenAndNothingWithoutAMatchDay) {
  AppState st;
  st.tippen.QF.QFarr = {7.0};
  core::StringGrid g = EineReihe("1111111111111");
  QFschreiben(st, g, 14, true);
  EXPECT_EQ(g.Cells(14, 1), "");
  EXPECT_EQ(st.tippen.QF.QFarr, std::vector<double>{7.0});

  st.tippen.mitSpieltag = true;
  for (int a = 1; a <= 13; ++a)
    for (int k = 1; k <= 3; ++k) st.tippen.SpieltagTipp.tendenz[a][k] = 100.0 / 3;
  QFschreiben(st, g, 14, true);
  EXPECT_EQ(g.Cells(14, 1), "1,000");
  ASSERT_EQ(st.tippen.QF.QFarr.size(), 1u);
  EXPECT_NEAR(st.tippen.QF.QFarr[0], 1.0, 1e-9);
}

}  // namespace
}  // namespace rw
