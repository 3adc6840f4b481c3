#include "core/string_grid.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace rw::core {
namespace {

using Change = StringGrid::Change;

void Fuellen(StringGrid& g) {
  for (int r = 0; r < g.RowCount(); ++r)
    for (int c = 0; c < g.ColCount(); ++c) g.SetCell(c, r, std::to_string(c) + ":" + std::to_string(r));
}

TEST(StringGrid, RowCountIsAtLeastOneAndRegrownRowsAreEmpty) {
  StringGrid g(4, 0);
  EXPECT_EQ(g.RowCount(), 1);  // the heading row always exists
  g.SetRowCount(5);
  EXPECT_EQ(g.RowCount(), 5);
  Fuellen(g);

  g.SetRowCount(3);
  EXPECT_EQ(g.RowCount(), 3);
  EXPECT_EQ(g.Cells(2, 2), "2:2");
  EXPECT_EQ(g.Cells(2, 3), "");  // dropped

  g.SetRowCount(6);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(g.Cells(c, r), std::to_string(c) + ":" + std::to_string(r));
  for (int r = 3; r < 6; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(g.Cells(c, r), "") << "old content came back in " << c << "," << r;

  g.SetRowCount(0);
  EXPECT_EQ(g.RowCount(), 1);
  g.SetRowCount(-4);
  EXPECT_EQ(g.RowCount(), 1);
  EXPECT_EQ(g.Cells(3, 0), "3:0");
}

TEST(StringGrid, ColCountKeepsTheKeptColumns) {
  StringGrid g(5, 4);
  Fuellen(g);
  g.SetColWidth(1, 23);

  g.SetColCount(3);
  EXPECT_EQ(g.ColCount(), 3);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(g.Cells(c, r), std::to_string(c) + ":" + std::to_string(r));

  g.SetColCount(6);
  EXPECT_EQ(g.ColCount(), 6);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(g.Cells(c, r), std::to_string(c) + ":" + std::to_string(r));
    for (int c = 3; c < 6; ++c) EXPECT_EQ(g.Cells(c, r), "") << c << "," << r;
  }
  EXPECT_EQ(g.ColWidth(1), 23);
  EXPECT_EQ(g.ColWidth(5), g.DefaultColWidth());

  g.SetColCount(0);
  EXPECT_EQ(g.ColCount(), 1);
  EXPECT_EQ(g.Cells(0, 3), "0:3");
}

TEST(StringGrid, EmptyMeansCellOneOneIsEmpty) {
  StringGrid nurKoepfe(15, 1);
  nurKoepfe.SetCell(0, 0, "Tipp");
  nurKoepfe.SetCell(1, 0, "1");
  EXPECT_TRUE(nurKoepfe.IstLeer());  // headings only

  StringGrid g(15, 3);
  g.SetCell(0, 1, "1");
  g.SetCell(2, 1, "0");
  g.SetCell(1, 2, "2");
  EXPECT_TRUE(g.IstLeer());  // only [1, 1] decides
  g.SetCell(1, 1, "1");
  EXPECT_FALSE(g.IstLeer());
  g.SetRowCount(1);
  EXPECT_TRUE(g.IstLeer());

  StringGrid schmal(1, 5);
  EXPECT_TRUE(schmal.IstLeer());
}

TEST(StringGrid, OutOfRangeReadsEmptyAndWritesThrow) {
  StringGrid g(3, 2);
  Fuellen(g);
  for (auto [c, r] : std::vector<std::pair<int, int>>{{3, 0}, {0, 2}, {-1, 0}, {0, -1}, {100, 100}}) {
    EXPECT_EQ(g.Cells(c, r), "") << c << "," << r;
    EXPECT_THROW(g.SetCell(c, r, "x"), std::out_of_range) << c << "," << r;
  }
  EXPECT_EQ(g.Cells(2, 1), "2:1");
}

TEST(StringGrid, ListenerHearsShapeAndCellChanges) {
  StringGrid g(5, 5);
  std::vector<Change> gehoert;
  g.SetListener([&](Change c) { gehoert.push_back(c); });

  g.SetRowCount(8);
  g.SetColCount(15);
  g.SetColWidth(0, 40);
  EXPECT_EQ(gehoert, (std::vector<Change>{Change::Shape, Change::Shape, Change::Shape}));

  gehoert.clear();
  g.SetCell(1, 1, "1");
  g.SetCell(0, 0, "Tipp");
  EXPECT_EQ(gehoert, (std::vector<Change>{Change::Cells, Change::Cells}));

  // Nothing changes, nothing is heard; a refused write is not heard either.
  gehoert.clear();
  g.SetRowCount(8);
  g.SetColCount(15);
  EXPECT_THROW(g.SetCell(15, 0, "x"), std::out_of_range);
  EXPECT_TRUE(gehoert.empty());

  g.SetRowCount(2);
  EXPECT_EQ(gehoert, std::vector<Change>{Change::Shape});
}

TEST(StringGrid, RowsMoveWholeAndOnlyAsAPermutation) {
  StringGrid g(3, 4);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) g.SetCell(c, r, std::to_string(10 * r + c));
  const StringGrid vorher = g;
  for (const std::vector<int>& falsch : {std::vector<int>{1, 2}, {1, 1, 3}, {0, 1, 2}, {1, 2, 4}})
    EXPECT_THROW(g.ZeilenUmordnen(falsch), std::invalid_argument);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(g.Cells(c, r), vorher.Cells(c, r));
  g.ZeilenUmordnen({3, 1, 2});
  EXPECT_EQ(g.Cells(0, 0), "0");  // the heading row stays
  EXPECT_EQ(g.Cells(0, 1), "30");
  EXPECT_EQ(g.Cells(2, 1), "32");
  EXPECT_EQ(g.Cells(1, 3), "21");
  g.ZeileLeeren(2);
  EXPECT_EQ(g.Cells(0, 2), "");
  EXPECT_EQ(g.Cells(2, 2), "");
  EXPECT_EQ(g.Cells(0, 3), "20");
}

TEST(StandardTextBreite, BlanksAreNarrowerAndUtf8CountsPerCharacter) {
  EXPECT_EQ(StandardTextBreite(""), 0);
  EXPECT_EQ(StandardTextBreite(" "), 3);
  EXPECT_EQ(StandardTextBreite("QF"), 12);
  EXPECT_EQ(StandardTextBreite("1 0"), 15);
  EXPECT_EQ(StandardTextBreite("Einführung"), 60);  // ü is two bytes, one character
}

}  // namespace
}  // namespace rw::core
