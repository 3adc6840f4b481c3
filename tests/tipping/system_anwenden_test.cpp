/*
 * Checks how system rows are laid onto a tip structure and written into a grid. StrkMimikBilden
 * turns a ticked Tippstruktur into per-match sign codes; SystemReihenAnwenden reads each system
 * row as one code per two-way position, then one per three-way position, in match order, and
 * returns one Reihe per system row; ReihenInsGrid replaces the grid's rows with those.
 * AnwendenPruefen decides beforehand which refusal message applies, if any.
 */
#include "tipping/system_anwenden.h"

#include <gtest/gtest.h>

#include "core/routines.h"
#include "struktur_aus_gruppen.h"
#include "systems/sys_intern.h"

namespace rw::tipping {
namespace {

using PufSys = std::vector<std::vector<std::uint8_t>>;

TEST(SystemReihenAnwenden, PositionsLieOnTwoWaysThenThreeWaysInMatchOrder) {
  // Two-ways on matches 2 ("1"/"0"), 7 ("1"/"2") and 9 ("0"/"2"), three-ways on 4 and 11.
  std::vector<std::string> g(13, "0");
  g[0] = "1";
  g[1] = "01";
  g[6] = "21";
  g[8] = "20";
  g[3] = g[10] = "102";
  g[12] = "2";
  // Struktur ticks "1", "0" and "2" as 1, 2 and 3; match 9's signs "0" and "2" are kept as codes 2
  // and 3 in arr[4] and arr[5], so system code 4 picks the lower sign and 5 the higher.
  const core::StrkMimik strk = StrkMimikBilden(Struktur(g));
  EXPECT_EQ(strk[9].anz, 2);
  EXPECT_EQ(strk[9].arr[4], 2);
  EXPECT_EQ(strk[9].arr[5], 3);

  // Each system row holds three two-way codes (matches 2, 7, 9) and then two three-way codes
  // (matches 4, 11); the call states 3 two-ways, 2 three-ways and 2 rows.
  const PufSys puf = {{4, 5, 5, 1, 3}, {5, 4, 4, 2, 1}};
  const std::vector<core::Reihe> r = SystemReihenAnwenden(strk, puf, 3, 2, 2);
  ASSERT_EQ(r.size(), 2u);
  // Match 2 its lower sign, 7 and 9 their higher, 4 the sign "1", 11 the sign "2".
  EXPECT_EQ(core::TextAusReihe(r[0]),
            "1"
            "1"
            "0"
            "1"
            "0"
            "0"
            "2"
            "0"
            "2"
            "0"
            "2"
            "0"
            "2");
  // And the other way round; a two-way on "0" and "2" maps 4 to "0".
  EXPECT_EQ(core::TextAusReihe(r[1]),
            "1"
            "0"
            "0"
            "0"
            "0"
            "0"
            "1"
            "0"
            "0"
            "0"
            "1"
            "0"
            "2");
}

TEST(SystemReihenAnwenden, BuiltInSystemOneOnAStructure) {
  // VEW50_8: five two-ways, here matches 9..13 on "1"/"0", bankers "2".
  std::vector<std::string> g(13, "2");
  for (int i = 8; i < 13; ++i) g[static_cast<std::size_t>(i)] = "10";
  const std::vector<core::Reihe> r =
      SystemReihenAnwenden(StrkMimikBilden(Struktur(g)), systems::SystemZuweisen(1, 8, 5), 5, 0, 8);
  const char* erwartet[] = {"11111", "11001", "10100", "10010", "01110", "01000", "00101", "00011"};
  ASSERT_EQ(r.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(core::TextAusReihe(r[i]), std::string("22222222") + erwartet[i]);
}

TEST(SystemReihenAnwenden, RefusesSystemRowsThatDoNotFit) {
  // One two-way on match 1 and one three-way on match 2, the rest bankers "1".
  std::vector<std::string> g(13, "1");
  g[0] = "10";
  g[1] = "102";
  const core::StrkMimik strk = StrkMimikBilden(Struktur(g));
  const struct {
    const char* name;
    PufSys puf;
    int zw, dw, tr;
  } faelle[] = {
      {"counts differ", {{4, 1}}, 2, 0, 1},
      {"fewer rows than stated", {{4, 1}}, 1, 1, 2},
      {"row too short", {{4}}, 1, 1, 1},
      {"three-way code at a two-way", {{1, 1}}, 1, 1, 1},
      {"two-way code at a three-way", {{4, 5}}, 1, 1, 1},
      {"zero", {{4, 0}}, 1, 1, 1},
  };
  for (const auto& f : faelle)
    EXPECT_THROW(SystemReihenAnwenden(strk, f.puf, f.zw, f.dw, f.tr), core::KonvertierungsFehler) << f.name;
  // Code 5 on the two-way and 3 on the three-way fit, so the same structure yields one row.
  EXPECT_EQ(SystemReihenAnwenden(strk, {{5, 3}}, 1, 1, 1).size(), 1u);
}

TEST(ReihenInsGrid, ExactlyTheRowsWhateverTheGridHeld) {
  core::StringGrid grid(15, 51);
  for (int r = 1; r <= 50; ++r) {
    grid.SetCell(1, r, "1");
    grid.SetCell(14, r, "12,34");
  }
  const std::vector<core::Reihe> reihen(8, *core::ReiheAusText("1021021021021"));
  // The 50 rows are replaced, not added to: 8 rows plus the heading, numbered afresh, with the
  // quota column emptied; column 3 holds the third sign "2".
  ReihenInsGrid(grid, reihen);
  EXPECT_EQ(grid.RowCount(), 9);
  for (int r = 1; r <= 8; ++r) {
    EXPECT_EQ(core::StrToInt(grid.Cells(0, r)), r);
    EXPECT_EQ(grid.Cells(3, r), "2");
    EXPECT_EQ(grid.Cells(14, r), "");
  }
}

TEST(AnwendenPruefen, RefusalsInOrder) {
  systems::TSysAkte sys;
  sys.zw = 3;
  sys.dw = 5;
  const std::string filter = "Bitte überprüfen Sie Ihre System-Filter.\r\rIch breche erst einmal ab.";
  const std::string beides =
      "Bitte kreuzen Sie eine zum gewählten System passende Tippstruktur an oder wählen Sie ein zur Tippstruktur "
      "passendes System.\r\rIch breche erst einmal ab.";
  const std::string passend =
      "Bitte kreuzen Sie eine zum gewählten System passende Tippstruktur an.\r\rIch breche erst einmal ab.";
  const std::string unvollst =
      "Bitte kreuzen Sie eine Tippstruktur mit maximal 10 Banken an und wählen Sie dann ein passendes System "
      "aus.\r\rIch breche erst einmal ab.";
  const std::string waehlen = "Bitte wählen Sie ein zur Tippstruktur passendes System.";
  const struct {
    bool leer;
    bool mitSystem;
    bool komplett;
    int zw, dw;
    std::string meldung;
  } faelle[] = {
      {true, false, true, 3, 5, filter},
      {false, true, true, 3, 4, beides},
      {false, true, true, 2, 5, beides},
      {false, true, false, 3, 4, passend},
      {false, false, false, 3, 5, unvollst},
      {false, true, false, 3, 5, unvollst},  // counts match, but matches without a sign
      {false, false, true, 3, 5, waehlen},
      {false, true, true, 3, 5, ""},
  };
  // The cases fix the order of checks: an empty grid comes first; a system whose counts differ
  // gives beides on a complete structure and passend on an incomplete one; an incomplete structure
  // otherwise gives unvollst; a complete one without a system gives waehlen; otherwise the result
  // is empty.
  for (const auto& f : faelle)
    EXPECT_EQ(AnwendenPruefen(f.leer, f.mitSystem ? &sys : nullptr, f.komplett, f.zw, f.dw), f.meldung)
        << f.leer << f.mitSystem << f.komplett << f.zw << f.dw;
}

}  // namespace
}  // namespace rw::tipping
