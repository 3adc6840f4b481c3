// The check's tables as the analysis window shows them: the edge cases of the overview and the
// prize table, the table answers, and a prize table that grows and shrinks.
#include <gtest/gtest.h>

#include <string>

#include "analysis/analyse_anzeige.h"
#include "core/number_text.h"
#include "core/routines.h"
#include "systems/garantie_anzeige.h"
#include "systems/sys_intern.h"

using namespace rw;
using namespace rw::analysis;

namespace {

core::Reihe R(const char* text) { return *core::ReiheAusText(text); }

class AnzeigeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::SetNumberLocale(core::German());
    systems::UebersichtBeschreiben(g2);
    systems::GewinntabelleBeschreiben(g3);
    g3.SetRowCount(55);
  }
  void Zeigen(const std::vector<core::Reihe>& reihen, int nr = 0) {
    TabellenLeeren(g2, g3);
    ErgebnisSchreiben(g2, g3, ReihenAnalyse(reihen, nr));
  }
  std::vector<std::string> Zeile(const core::StringGrid& g, int r) const {
    std::vector<std::string> z;
    for (int c = g.FixedCols(); c < g.ColCount(); ++c) z.push_back(g.Cells(c, r));
    return z;
  }
  core::StringGrid g2{3, 15};
  core::StringGrid g3{6, 2};
};

using Zeile_t = std::vector<std::string>;

}  // namespace

TEST_F(AnzeigeTest, SingleRow) {
  Zeigen({R("1,0,2,1,1,1,0,2,1,0,1,2,1")});
  EXPECT_EQ(Zeile(g2, 1), (Zeile_t{"1", "100,00"}));
  for (int r = 2; r <= 14; ++r) EXPECT_EQ(Zeile(g2, r), (Zeile_t{"0", ""}));
  EXPECT_EQ(g3.RowCount(), 2);
  EXPECT_EQ(Zeile(g3, 1), (Zeile_t{"1", "-", "-", "-", "1", "100,00"}));
}

TEST_F(AnzeigeTest, FullSystemFromTheTableByShape) {
  const std::vector<core::Reihe> voll = {R("1,1,1,0,1,1,1,1,1,1,1,1,1"), R("1,1,1,0,1,1,2,1,1,1,1,1,1"),
                                         R("1,1,1,2,1,1,1,1,1,1,1,1,1"), R("1,1,1,2,1,1,2,1,1,1,1,1,1"),
                                         R("1,0,1,0,1,1,1,1,1,1,1,1,1"), R("1,0,1,0,1,1,2,1,1,1,1,1,1"),
                                         R("1,0,1,2,1,1,1,1,1,1,1,1,1"), R("1,0,1,2,1,1,2,1,1,1,1,1,1")};
  Zeigen(voll);
  EXPECT_EQ(Zeile(g3, 1), (Zeile_t{"1", "3", "3", "1", "8", "100,00"}));
  // The row count is left as it was; the overview shows only the line for 13 hits.
  EXPECT_EQ(g3.RowCount(), 55);
  EXPECT_EQ(Zeile(g3, 2), (Zeile_t{"", "", "", "", "", ""}));
  EXPECT_EQ(Zeile(g2, 1), (Zeile_t{"8", "100,00"}));
  for (int r = 2; r <= 14; ++r) EXPECT_EQ(Zeile(g2, r), (Zeile_t{"", ""}));
}

TEST_F(AnzeigeTest, LargeTableEntryByOriginWithThousands) {
  Zeigen({R("1,1,1,1,1,1,1,1,1,1,1,1,1")}, systems::VSysGarantieNummer(0, 13));
  EXPECT_EQ(Zeile(g3, 1), (Zeile_t{"1", "26", "312", "2.288", "1.594.323", "100,00"}));
  EXPECT_EQ(Zeile(g2, 1), (Zeile_t{"1.594.323", "100,00"}));
}

TEST_F(AnzeigeTest, PrizeTableGrowsAndShrinks) {
  // Rows over nine three-ways that miss the prize in places: many profiles.
  const std::vector<core::Reihe> viele = {R("1,1,1,1,1,1,1,1,1,1,1,1,1"), R("0,0,0,0,0,0,0,0,0,1,1,1,1"),
                                          R("2,2,2,2,2,2,2,2,2,1,1,1,1")};
  Zeigen(viele);
  const int zeilen = g3.RowCount();
  EXPECT_GT(zeilen, 3);
  EXPECT_FALSE(g3.Cells(4, zeilen - 1).empty());
  // The overview: 7 hits at worst, 13 for three outcomes.
  EXPECT_EQ(Zeile(g2, 1), (Zeile_t{"3", "0,0152"}));
  Zeigen({R("1,1,1,1,1,1,1,1,1,1,1,1,1")});
  EXPECT_EQ(g3.RowCount(), 2);
  Zeigen(viele);
  EXPECT_EQ(g3.RowCount(), zeilen);
}

TEST_F(AnzeigeTest, ShareOfOneOutcomeAmongThirteenThreeWaysHasSixDecimals) {
  // The full system of 13 three-ways without one row; the missing one is the single outcome
  // with 12 hits at best.
  std::vector<core::Reihe> rows{0};
  for (int k = 1; k <= 13; ++k) {
    std::vector<core::Reihe> next;
    for (core::Reihe r : rows)
      for (int s = 1; s <= 3; ++s) next.push_back(r | core::CodeBit(core::Code(k, s)));
    rows = next;
  }
  rows.pop_back();
  Zeigen(rows);
  EXPECT_EQ(Zeile(g2, 2), (Zeile_t{"1", "0,000063"}));
  EXPECT_EQ(Zeile(g2, 1), (Zeile_t{"1.594.322", "100,00"}));
  EXPECT_EQ(g3.Cells(5, g3.RowCount() - 1), "0,000063");
}
