/*
 * Checks the grid routines on small row grids: decimal and integer column sorts, reading a row
 * back from a grid, and counting bankers, two-ways and three-ways per match. Gitter builds a grid
 * from sign strings and quota texts, and Nummern reads column 0 back so each sort can be traced by
 * where the original row numbers ended up. Several tests sort by column 0 between two other sorts,
 * so that the second sort starts again from the original order.
 */
#include "tipping/grid_routinen.h"

#include <gtest/gtest.h>

#include "core/number_text.h"
#include "core/routines.h"

namespace rw::tipping {
namespace {

// Rows given as 13 sign characters, numbered, with a quota factor each.
core::StringGrid Gitter(const std::vector<std::pair<const char*, const char*>>& reihen) {
  // Row 0 stays the heading row; each data row gets its number in column 0, one sign per column
  // 1..13 and the quota text in column 14, so every reihe must have at least 13 characters.
  core::StringGrid g(15, static_cast<int>(reihen.size()) + 1);
  int r = 1;
  for (const auto& [reihe, qf] : reihen) {
    ZeilennummernSchreiben(g, r, r, 40);
    for (int a = 1; a <= 13; ++a) g.SetCell(a, r, std::string(1, reihe[a - 1]));
    g.SetCell(14, r, qf);
    ++r;
  }
  return g;
}

// Reads the row numbers top to bottom; after a sort this is the original row order in its new
// arrangement.
std::vector<int> Nummern(const core::StringGrid& g) {
  std::vector<int> n;
  for (int r = 1; r < g.RowCount(); ++r) n.push_back(core::StrToInt(g.Cells(0, r)));
  return n;
}

class Sortierung : public ::testing::Test {
 protected:
  // The quota texts below use German separators, so "1.234,5" reads as 1234.5; the locale must be
  // set before any sort parses them.
  void SetUp() override { core::SetNumberLocale(core::German()); }
};

TEST_F(Sortierung, DecimalSortThenRowNumberSortRestoresTheOrder) {
  // As numbers these are 12.35, 1234.5, 0.125, 99.99 and 194.6 for rows 1 to 5.
  core::StringGrid g = Gitter({{"1111111111111", "12,35"},
                               {"0000000000000", "1.234,5"},
                               {"2222222222222", "0,125"},
                               {"1111111111110", "99,99"},
                               {"1111111111112", "194,6"}});
  const core::StringGrid vorher = g;
  // false sorts ascending: 0.125 (row 3), 12.35 (1), 99.99 (4), 194.6 (5), 1234.5 (2); true below
  // gives the reverse.
  GridSortierungDezi(g, 14, false);
  EXPECT_EQ(Nummern(g), (std::vector<int>{3, 1, 4, 5, 2}));
  // Whole rows move: the signs stay with their quota factor.
  EXPECT_EQ(g.Cells(13, 1), "2");
  EXPECT_EQ(g.Cells(14, 5), "1.234,5");
  GridSortierungDezi(g, 14, true);
  EXPECT_EQ(Nummern(g), (std::vector<int>{2, 5, 4, 1, 3}));
  // Row numbers sort back to 1..5, and the loop compares every cell, heading included, with the
  // copy.
  GridSortierung(g, 0, false);
  for (int r = 0; r < g.RowCount(); ++r)
    for (int c = 0; c < 15; ++c) EXPECT_EQ(g.Cells(c, r), vorher.Cells(c, r)) << c << "," << r;
}

TEST_F(Sortierung, EqualValuesReverseWhenAscendingKeepWhenDescending) {
  core::StringGrid g = Gitter(
      {{"1111111111111", "5,000"}, {"2222222222222", "1,000"}, {"0000000000000", "5,000"}, {"1111111111112", "5,000"}});
  // Values 5, 1, 5, 5: ascending puts row 2 first, then the tied rows as 4, 3, 1, reversed;
  // descending after the reset keeps 1, 3, 4 before 2.
  GridSortierungDezi(g, 14, false);
  EXPECT_EQ(Nummern(g), (std::vector<int>{2, 4, 3, 1}));
  GridSortierung(g, 0, false);
  GridSortierungDezi(g, 14, true);
  EXPECT_EQ(Nummern(g), (std::vector<int>{1, 3, 4, 2}));
}

TEST_F(Sortierung, IntegerSortIsStableBothWays) {
  // Signs of match 1 as the key: 1, 0, 2, 0, 1, with values above 100 and below 0 in column 14.
  core::StringGrid g = Gitter({{"1000000000000", "150"},
                               {"0000000000000", "-3"},
                               {"2000000000000", "150"},
                               {"0000000000000", "7"},
                               {"1000000000000", "-3"}});
  // Descending on signs 1, 0, 2, 0, 1 gives 3, then 1 and 5, then 2 and 4, ties in their original
  // order.
  GridSortierung(g, 1, true);
  EXPECT_EQ(Nummern(g), (std::vector<int>{3, 1, 5, 2, 4}));
  GridSortierung(g, 0, false);
  // The sort is numeric: -3 < 7 < 150, whereas as text "150" would come before "7".
  GridSortierung(g, 14, false);
  EXPECT_EQ(Nummern(g), (std::vector<int>{2, 5, 4, 1, 3}));
  GridSortierung(g, 14, true);
  EXPECT_EQ(Nummern(g), (std::vector<int>{1, 3, 4, 2, 5}));
}

TEST_F(Sortierung, UnsortableColumnsLeaveTheGridAsItWas) {
  core::StringGrid g = Gitter({{"1111111111111", "---"}, {"2222222222222", "1,5"}});
  // A first cell of "---" leaves the order as it was for both sorts, with no exception.
  GridSortierungDezi(g, 14, false);
  GridSortierung(g, 14, false);
  EXPECT_EQ(Nummern(g), (std::vector<int>{1, 2}));
  // An empty first cell: the decimal sort does nothing.
  g.SetCell(14, 1, "");
  GridSortierungDezi(g, 14, true);
  EXPECT_EQ(Nummern(g), (std::vector<int>{1, 2}));
  // A text that is no number further down is an error, and nothing has moved.
  core::StringGrid h = Gitter({{"1111111111111", "9,5"}, {"2222222222222", "abc"}, {"0000000000000", "1,5"}});
  // Both sorts throw on "abc" in row 2, and the check below shows neither left rows half moved.
  EXPECT_THROW(GridSortierungDezi(h, 14, false), core::KonvertierungsFehler);
  EXPECT_THROW(GridSortierung(h, 14, false), core::KonvertierungsFehler);
  EXPECT_EQ(Nummern(h), (std::vector<int>{1, 2, 3}));
  // A grid without data rows.
  core::StringGrid leer(15, 1);
  // With only the heading row both sorts return without touching the grid.
  GridSortierung(leer, 0, false);
  GridSortierungDezi(leer, 14, false);
  EXPECT_EQ(leer.RowCount(), 1);
}

TEST(Mehrwege, ColumnsWithOneTwoOrThreeSignsAndTheCounters) {
  // Match 1 banker "1"; 2 two-way 1/0; 3 two-way 0/2; 4 three-way; 5 banker "2"; the rest "0".
  core::StringGrid g = Gitter({{"11012"
                                "00000000",
                                ""},
                               {"10202"
                                "00000000",
                                ""},
                               {"11222"
                                "00000000",
                                ""}});
  // Match 1 holds "1" in all three rows, match 2 holds 1/0, match 3 holds 0/2, match 4 holds 1/0/2
  // and match 5 holds "2"; matches 6 to 13 are "0".
  const auto z = Mehrwege(g);
  ASSERT_TRUE(z);
  EXPECT_EQ(z->baenke, 10);
  EXPECT_EQ(z->zw, 2);
  EXPECT_EQ(z->dw, 1);
  // The full system over 2 two-ways and 1 three-way has 2 × 2 × 3 = 12 rows.
  EXPECT_EQ(z->Vollsystemreihen(), 12);
  const bool bank[] = {true, false, false, false, true, true, true, true, true, true, true, true, true};
  const bool zwei[] = {false, true, true, false, false, false, false, false, false, false, false, false, false};
  for (int i = 1; i <= 13; ++i) {
    // The flags are indexed 1..13 by match; index 0 is unused and stays false.
    EXPECT_EQ(z->Baenke[static_cast<std::size_t>(i)], bank[i - 1]) << i;
    EXPECT_EQ(z->ZWe[static_cast<std::size_t>(i)], zwei[i - 1]) << i;
  }
  EXPECT_FALSE(z->Baenke[0] || z->ZWe[0]);

  // An empty grid gives nothing to keep.
  core::StringGrid leer(15, 5);
  // Cells that are all empty give no result at all, not a result with zero counts.
  EXPECT_FALSE(Mehrwege(leer));
}

TEST(ReiheAusGrid, ReadsSignsAndRefusesOthers) {
  core::StringGrid g = Gitter({{"1021021021021", ""}, {"10210210210x1", ""}, {"102102102102a", ""}});
  EXPECT_EQ(ReiheAusGrid(g, 1), core::ReiheAusText("1021021021021"));
  // The "x" in match 12 is read as the sign "0"; the "a" in row 3 makes the whole row unreadable.
  EXPECT_EQ(ReiheAusGrid(g, 2), core::ReiheAusText("1021021021001"));
  EXPECT_FALSE(ReiheAusGrid(g, 3));
}

}  // namespace
}  // namespace rw::tipping
