#include "core/routines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rw::core {
namespace {

TEST(BoolToInt, TrueIsZero) {
  EXPECT_EQ(BoolToInt(true), 0);
  EXPECT_EQ(BoolToInt(false), 1);
}

TEST(TRAnzahl, DashesAndEmptyAreZero) {
  EXPECT_EQ(TRAnzahl(""), 0);
  EXPECT_EQ(TRAnzahl("-"), 0);
  EXPECT_EQ(TRAnzahl("---"), 0);
  EXPECT_EQ(TRAnzahl("12"), 12);
  EXPECT_EQ(TRAnzahl(" 7"), 7);  // centred cells carry leading blanks
  EXPECT_THROW(TRAnzahl("x"), KonvertierungsFehler);
  EXPECT_THROW(TRAnzahl("--"), KonvertierungsFehler);
}

TEST(StrToInt, WholeTextMustBeANumber) {
  EXPECT_EQ(StrToInt("  -17\t"), -17);
  EXPECT_EQ(StrToInt("+5"), 5);
  EXPECT_EQ(StrToInt("2147483647"), 2147483647);
  for (const char* t : {"", "  ", "4x", "4 2", "1.5", "2147483648", "+", "-", "x4"})
    EXPECT_THROW(StrToInt(t), KonvertierungsFehler) << '"' << t << '"';
}

TEST(StringInInteger, DefaultsAndConversion) {
  struct Fall {
    const char* text;
    bool minusEins;
    int erwartet;
  } faelle[] = {
      {"", true, -1},       {"", false, 0},    {"   ", true, -1},
      {"abc", false, 0},    {"abc", true, -1}, {"-5", false, 0},  // not starting with a digit
      {"  42 ", false, 42}, {"42", true, 42},  {"0", true, 0},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(StringInInteger(f.text, f.minusEins), f.erwartet) << '"' << f.text << "\" " << f.minusEins;
  // A text that starts with a digit must be a number as a whole.
  EXPECT_THROW(StringInInteger("4x", false), KonvertierungsFehler);
  EXPECT_THROW(StringInInteger(" 4 2", true), KonvertierungsFehler);
}

TEST(Explode, SplitsLimitsAndEdgeCases) {
  using V = std::vector<std::string>;
  struct Fall {
    const char* delimiter;
    const char* text;
    int limit;
    V erwartet;
  } faelle[] = {
      {",", "a,,b,", 0, {"a", "", "b"}},  // doubled gives empty, trailing gives none
      {",", "a,,b,", 2, {"a", ",b,"}},    // last piece holds the rest unsplit
      {",", "a,,b,", 3, {"a", "", "b,"}},
      {",", "a,,b,", 10, {"a", "", "b"}},
      {",", "a,,b,", 1, {"a,,b,"}},
      {",", ",a", 0, {"", "a"}},
      {",", "a", 0, {"a"}},
      {",", "", 0, {}},
      {",", "", 3, {}},
      {",", "a,b", -1, {}},
      {"", "a,b", 0, {"a,b"}},
      {"", "a,b", 1, {"a,b"}},
      {"::", "a::b:c::", 0, {"a", "b:c"}},
      {"::", "a:::b", 0, {"a", ":b"}},
      {"::", "a::b::c", 2, {"a", "b::c"}},
      {"ab", "ab", 0, {""}},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Explode(f.delimiter, f.text, f.limit), f.erwartet)
        << "delimiter \"" << f.delimiter << "\", text \"" << f.text << "\", limit " << f.limit;
}

TEST(RundeHalbGerade, HalvesGoToTheEvenNeighbour) {
  struct Fall {
    double x;
    long long erwartet;
  } faelle[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {2.4, 2},
      {2.6, 3},
      {-2.6, -3},
      {0.0, 0},
      {7.0, 7},
      {0.49999999999999994, 0},
      {1e15 + 0.5, 1000000000000000},
      {28.000000000000004, 28},
  };
  for (const auto& f : faelle) EXPECT_EQ(RundeHalbGerade(f.x), f.erwartet) << f.x;
}

// A grid whose font makes every character 7 pixels wide and a blank 3, so that the blanks
// in front of a centred text can be worked out by hand:
//   w = round(0.7 * cell width), n = round((w - 7 * characters) / 6).
class GitterMitSchrift : public testing::Test {
 protected:
  static int Breite(std::string_view t) {
    int w = 0;
    for (char c : t) w += c == ' ' ? 3 : 7;
    return w;
  }
  void SetUp() override { grid.SetMeasure(Breite); }
  StringGrid grid{5, 5};
};

TEST_F(GitterMitSchrift, ZelleposCentresByLeadingBlanks) {
  struct Fall {
    const char* text;
    int zelle;
    const char* erwartet;
  } faelle[] = {
      {"QF", 40, "  QF"},    // w 28: (28 - 14) / 6 = 2.33 -> 2
      {"Tipp", 40, "Tipp"},  // (28 - 28) / 6 = 0
      {"1", 40, "    1"},    // (28 - 7) / 6 = 3.5 -> 4
      {"1", 23, "  1"},      // w round(16.1) = 16: 9 / 6 = 1.5 -> 2
      {"1", 31, "  1"},      // w round(21.7) = 22: 15 / 6 = 2.5 -> 2, not 3
      {"1", 14, "1"},        // w round(9.8) = 10: 3 / 6 = 0.5 -> 0, not 1
      {"12", 43, "   12"},   // w round(30.1) = 30: 16 / 6 = 2.67 -> 3
      {"Tipp", 23, "Tipp"},  // wider than the cell: no blanks
      {"Tippreihe", 10, "Tippreihe"},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(ZelleposString(f.text, f.zelle, grid), f.erwartet) << f.text << " in " << f.zelle;

  EXPECT_EQ(ZelleposInt(12, 43, grid), "   12");
  EXPECT_EQ(ZelleposInt(7, 31, grid), "  7");
  EXPECT_EQ(ZelleposInt(100, 23, grid), "100");
}

TEST_F(GitterMitSchrift, ZelleposWithoutBlankWidthLeavesTheText) {
  grid.SetMeasure([](std::string_view t) { return static_cast<int>(t.size()) * (t == " " ? 0 : 7); });
  EXPECT_EQ(ZelleposString("1", 40, grid), "1");
}

TEST_F(GitterMitSchrift, GridLoeschenKeepsHeadingRowAndNumberColumn) {
  for (int r = 0; r < grid.RowCount(); ++r)
    for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, r, std::to_string(c) + ":" + std::to_string(r));
  GridLoeschen(grid);
  EXPECT_EQ(grid.ColCount(), 5);
  EXPECT_EQ(grid.RowCount(), 5);
  for (int r = 0; r < grid.RowCount(); ++r)
    for (int c = 0; c < grid.ColCount(); ++c) {
      const std::string erwartet = (r == 0 || c == 0) ? std::to_string(c) + ":" + std::to_string(r) : "";
      EXPECT_EQ(grid.Cells(c, r), erwartet) << "cell " << c << "," << r;
    }
  EXPECT_TRUE(grid.IstLeer());
}

TEST_F(GitterMitSchrift, G1BeschreibenWritesTheTipRowHeading) {
  grid.SetRowCount(20);
  grid.SetCell(3, 2, "1");  // a sign already in the grid stays
  G1Beschreiben(grid);

  ASSERT_EQ(grid.ColCount(), 15);  // grown from 5
  EXPECT_EQ(grid.RowCount(), 20);
  EXPECT_EQ(grid.ColWidth(0), 40);
  EXPECT_EQ(grid.ColWidth(14), 40);
  EXPECT_EQ(grid.Cells(0, 0), "Tipp");
  EXPECT_EQ(grid.Cells(14, 0), "  QF");
  // Match numbers centred in 23 pixels: w 16, one digit (16 - 7) / 6 = 1.5 -> 2 blanks,
  // two digits (16 - 14) / 6 -> 0.
  for (int c = 1; c <= 13; ++c) EXPECT_EQ(grid.Cells(c, 0), (c < 10 ? "  " : "") + std::to_string(c)) << "column " << c;
  // Row numbers centred in 40 pixels: w 28, (28 - 7) / 6 = 3.5 -> 4, (28 - 14) / 6 -> 2.
  for (int r = 1; r <= 12; ++r)
    EXPECT_EQ(grid.Cells(0, r), (r < 10 ? "    " : "  ") + std::to_string(r)) << "row " << r;
  for (int r = 13; r < 20; ++r) EXPECT_EQ(grid.Cells(0, r), "") << "row " << r;
  EXPECT_EQ(grid.Cells(3, 2), "1");
}

TEST_F(GitterMitSchrift, G1BeschreibenNumbersOnlyTheRowsThatExist) {
  grid.SetColCount(17);  // a wider grid keeps its columns
  grid.SetRowCount(6);
  ASSERT_NO_THROW(G1Beschreiben(grid, 18));
  EXPECT_EQ(grid.ColCount(), 17);
  EXPECT_EQ(grid.Cells(0, 5), "    5");

  StringGrid lang(15, 25);
  lang.SetMeasure(Breite);
  G1Beschreiben(lang, 18);
  EXPECT_EQ(lang.Cells(0, 18), "  18");
  EXPECT_EQ(lang.Cells(0, 19), "");
}

}  // namespace
}  // namespace rw::core
