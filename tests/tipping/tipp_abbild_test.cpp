// The tip picture's counts and texts.
#include "tipping/tipp_abbild.h"

#include <gtest/gtest.h>

#include "core/day_count.h"

namespace {

using namespace rw::tipping;

TEST(TippAbbild, BankUndDreiwege) {
  // 12 rows: match 5 always "1", match 1 "1" or "2", the others all three signs.
  rw::core::StringGrid g(14, 13);
  for (int r = 1; r <= 12; ++r)
    for (int s = 1; s <= 13; ++s) {
      // Over rows 1 to 12, r % 3 gives each of "0", "1" and "2" four times, and match 1 alternates
      // to give "1" and "2" six times each.
      const char* z = s == 5 ? "1" : s == 1 ? (r % 2 ? "1" : "2") : (r % 3 == 0 ? "0" : r % 3 == 1 ? "1" : "2");
      g.SetCell(s, r, z);
    }
  const TippAbbild a = TippAbbildZaehlen(g);
  // The second index counts by sign: 1 for "1", 0 for "0", 2 for "2".
  EXPECT_EQ(a.anz102Real[5][1], 12);
  EXPECT_EQ(a.anz102Real[5][0], 0);
  EXPECT_EQ(a.anz102Real[5][2], 0);
  EXPECT_TRUE(a.Baenke[5]);
  EXPECT_TRUE(a.ZWe[1]);
  EXPECT_EQ(a.anz102Real[1][1], 6);
  EXPECT_EQ(a.anz102Real[1][2], 6);
  EXPECT_EQ(a.anz102Real[7][0], 4);
  // Match 5 is the one banker, match 1 the one two-way, and the other 11 matches are three-ways.
  EXPECT_EQ(a.baenke, 1);
  EXPECT_EQ(a.zw, 1);
  EXPECT_EQ(a.dw, 11);
  EXPECT_EQ(a.reihen, 12);

  // No rows: nothing counted, all three-ways.
  const TippAbbild leer = TippAbbildZaehlen(rw::core::StringGrid(14, 1));
  EXPECT_EQ(leer.reihen, 0);
  EXPECT_EQ(leer.dw, 13);
}

TEST(TippAbbild, SpanneUndLeereZahl) {
  using rw::core::DayCountFromDate;
  EXPECT_EQ(SpieltagSpanne(DayCountFromDate(2024, 4, 13)), "13./14.4.2024");
  // Across a month or year end the first day also shows its month, while the year appears only
  // once, after the second day.
  EXPECT_EQ(SpieltagSpanne(DayCountFromDate(2024, 4, 30)), "30.4./1.5.2024");
  EXPECT_EQ(SpieltagSpanne(DayCountFromDate(2023, 12, 31)), "31.12./1.1.2024");
  // A fraction of a day gives the same span as the whole day.
  EXPECT_EQ(SpieltagSpanne(DayCountFromDate(2024, 4, 13) + 0.75), "13./14.4.2024");
  // A day count this large gives an empty text rather than a date.
  EXPECT_EQ(SpieltagSpanne(1e12), "");
  EXPECT_EQ(ZahlOderNichts(0), "");
  EXPECT_EQ(ZahlOderNichts(13), "13");
}

}  // namespace
