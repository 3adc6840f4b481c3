#include "systems/mimik_erfassen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "systems/roh_eingabe.h"

namespace rw::systems {
namespace {

using Zeilen = std::vector<std::string>;
using Liste = std::vector<std::vector<std::string>>;

std::array<int, 3> Arr(const core::TMimik& m) { return {m.arr[1], m.arr[2], m.arr[3]}; }

// Every position p of a captured raw system carries the codes 3p-2, 3p-1, 3p; the positions
// after the two-ways and three-ways are bankers that always hit (anz 1, no flags).
void PruefePositionen(const Rohsystem& st, int zwDw) {
  for (int p = 1; p <= 13; ++p) {
    const core::TMimik& m = st.mimik[p];
    EXPECT_EQ(Arr(m), (std::array<int, 3>{3 * p - 2, 3 * p - 1, 3 * p})) << "position " << p;
    if (p > zwDw) {
      EXPECT_EQ(m.anz, 1) << "position " << p;
      EXPECT_FALSE(m.bank || m.zw || m.dw) << "position " << p;
      EXPECT_TRUE(m.m.empty()) << "position " << p;
    }
  }
}

// Eight rows over five two-way positions, with the banker columns typed or left out.
TEST(Mimikerfassen, EightRowsOverFiveTwoWays) {
  const char* mitBaenken =
      "1 1 0 1 1 1 1 1 1 1 1 1 1\n"
      "1 2 2 1 2 1 1 1 1 1 1 1 1\n"
      "0 1 2 0 2 1 1 1 1 1 1 1 1\n"
      "0 2 0 0 1 1 1 1 1 1 1 1 1\n"
      "1 1 2 0 2 1 1 1 1 1 1 1 1\n"
      "1 2 0 0 1 1 1 1 1 1 1 1 1\n"
      "0 1 0 1 1 1 1 1 1 1 1 1 1\n"
      "0 2 2 1 2 1 1 1 1 1 1 1 1\n";
  const char* ohneBaenke = "11011\n12212\n01202\n02001\n11202\n12001\n01011\n02212\n";
  for (const char* text : {mitBaenken, ohneBaenke}) {
    Zeilen memo = MemoZeilen(text);
    int zeile = 0;
    ASSERT_EQ(ProofMemo(memo, zeile), kMemoOk);
    const Rohsystem st = Mimikerfassen(memo);
    EXPECT_EQ(st.strukturAnz, (std::array<std::int32_t, 4>{8, 5, 0, 8}));
    ASSERT_EQ(st.SlMimik.size(), 8u);
    EXPECT_EQ(st.SlMimik[0], (Zeilen{"1", "1", "0", "1", "1"}));
    EXPECT_EQ(st.SlMimik[7], (Zeilen{"0", "2", "2", "1", "2"}));
    for (int p = 1; p <= 5; ++p) {
      EXPECT_TRUE(st.mimik[p].zw) << p;
      EXPECT_EQ(st.mimik[p].anz, 2) << p;
    }
    EXPECT_TRUE(st.mimik[3].m.contains('0') && st.mimik[3].m.contains('2') && !st.mimik[3].m.contains('1'));
    PruefePositionen(st, 5);
  }
}

// Columns: three-way, banker, two-way, three-way, two-way. The banker goes, two-ways come first.
TEST(Mimikerfassen, TwoWaysFirstThenThreeWaysBankersDropped) {
  const Zeilen memo{
      "1,1,1,0,0",
      "0,1,2,2,0",
      "2,1,1,1,2",
  };
  const Rohsystem st = Mimikerfassen(memo);

  EXPECT_EQ(st.strukturAnz, (std::array<std::int32_t, 4>{9, 2, 2, 3}));
  EXPECT_EQ(st.SlMimik, (Liste{{"1", "0", "1", "0"}, {"2", "0", "0", "2"}, {"1", "2", "2", "1"}}));

  struct Erwartet {
    int position;
    bool zw, dw;
    const char* zeichen;  // the signs of m
  } erwartet[] = {
      {1, true, false, "12"},   // column 3
      {2, true, false, "02"},   // column 5
      {3, false, true, "102"},  // column 1
      {4, false, true, "102"},  // column 4
  };
  for (const auto& e : erwartet) {
    const core::TMimik& m = st.mimik[e.position];
    EXPECT_EQ(m.zw, e.zw) << e.position;
    EXPECT_EQ(m.dw, e.dw) << e.position;
    EXPECT_FALSE(m.bank) << e.position;
    EXPECT_EQ(m.anz, static_cast<int>(std::string(e.zeichen).size())) << e.position;
    for (char c : std::string(e.zeichen)) EXPECT_TRUE(m.m.contains(c)) << e.position << ' ' << c;
  }
  PruefePositionen(st, 4);
}

TEST(Mimikerfassen, ScanOfAColumnStopsOnceAllThreeSignsAreSeen) {
  // Column 1 shows a stray "7" only after 1, 0 and 2: a three-way. Column 2 shows it earlier,
  // so it counts as a fourth sign and the column is neither two-way nor three-way.
  // Only the first character of an item is looked at.
  const Zeilen memo{"1,1", "0,7", "20,0", "7,2"};
  const Rohsystem st = Mimikerfassen(memo);
  EXPECT_EQ(st.strukturAnz, (std::array<std::int32_t, 4>{12, 0, 1, 4}));
  EXPECT_TRUE(st.mimik[1].dw);
  EXPECT_FALSE(st.mimik[1].m.contains('7'));
  EXPECT_EQ(st.SlMimik, (Liste{{"1"}, {"0"}, {"20"}, {"7"}}));
  PruefePositionen(st, 1);
}

TEST(Mimikerfassen, EmptyMemoGivesThirteenBankers) {
  const Rohsystem st = Mimikerfassen({});
  EXPECT_EQ(st.strukturAnz, (std::array<std::int32_t, 4>{13, 0, 0, 0}));
  EXPECT_TRUE(st.SlMimik.empty());
  PruefePositionen(st, 0);
}

// A row grid of the usual layout: heading row, number column, 13 sign columns, the QF column.
core::StringGrid Gitter(const std::vector<std::string>& reihen) {
  core::StringGrid g(15, static_cast<int>(reihen.size()) + 1);
  for (std::size_t r = 0; r < reihen.size(); ++r)
    for (int k = 1; k <= 13; ++k) g.SetCell(k, static_cast<int>(r) + 1, std::string(1, reihen[r][k - 1]));
  return g;
}

TEST(MimikErfassen, TwoWayCodesInTheOrderOneTwoZero) {
  // Match 4 owns the codes 10 ("1"), 11 ("0"), 12 ("2").
  struct Fall {
    char erstes, zweites;  // signs in the order of the rows
    std::array<int, 3> arr;
  } faelle[] = {
      {'1', '0', {10, 11, 0}}, {'0', '1', {10, 11, 0}}, {'0', '2', {12, 11, 0}},
      {'2', '0', {12, 11, 0}}, {'1', '2', {10, 12, 0}}, {'2', '1', {10, 12, 0}},
  };
  for (const auto& f : faelle) {
    std::string a = "1111111111111", b = a;
    a[3] = f.erstes;
    b[3] = f.zweites;
    core::Mimik mimik{};
    MimikErfassen(Gitter({a, b, a}), mimik);
    EXPECT_TRUE(mimik[4].zw) << f.erstes << f.zweites;
    EXPECT_EQ(mimik[4].anz, 2) << f.erstes << f.zweites;
    EXPECT_EQ(Arr(mimik[4]), f.arr) << f.erstes << f.zweites;
  }
}

TEST(MimikErfassen, BankerCodeAndThreeWayCodesInMatchOrder) {
  core::Mimik mimik{};
  // Match 1 banker "1", 2 two-way 1/0, 3 three-way, 4 two-way 0/2, 5..12 bankers "2", 13 three-way
  // whose "X" in the last row comes after all three signs and is not looked at.
  MimikErfassen(Gitter({
                    "1110"
                    "22222222"
                    "2",
                    "1002"
                    "22222222"
                    "0",
                    "1122"
                    "22222222"
                    "1",
                    "1102"
                    "22222222"
                    "X",
                }),
                mimik);
  struct Erwartet {
    int k;
    int anz;
    std::array<int, 3> arr;
  } erwartet[] = {
      {1, 1, {1, 0, 0}},  {2, 2, {4, 5, 0}},   {3, 3, {7, 8, 9}},     {4, 2, {12, 11, 0}},
      {5, 1, {15, 0, 0}}, {12, 1, {36, 0, 0}}, {13, 3, {37, 38, 39}},
  };
  for (const auto& e : erwartet) {
    const core::TMimik& m = mimik[e.k];
    EXPECT_EQ(m.anz, e.anz) << e.k;
    EXPECT_EQ(m.bank, e.anz == 1) << e.k;
    EXPECT_EQ(m.zw, e.anz == 2) << e.k;
    EXPECT_EQ(m.dw, e.anz == 3) << e.k;
    EXPECT_EQ(Arr(m), e.arr) << e.k;
  }
  EXPECT_FALSE(mimik[13].m.contains('X'));

  // A banker on "0" at match 7.
  MimikErfassen(Gitter({"1111110111111", "1111110111111"}), mimik);
  EXPECT_TRUE(mimik[7].bank);
  EXPECT_EQ(Arr(mimik[7]), (std::array<int, 3>{20, 0, 0}));
}

TEST(MimikErfassen, EmptyGridLeavesEveryRecordCleared) {
  core::Mimik mimik{};
  MimikErfassen(Gitter({"1111111111111"}), mimik);
  ASSERT_EQ(mimik[1].anz, 1);

  core::StringGrid leer(15, 5);  // rows without signs
  leer.SetCell(2, 1, "1");       // cell [1, 1] empty: the grid counts as empty
  MimikErfassen(leer, mimik);
  for (int k = 1; k <= 13; ++k) {
    EXPECT_EQ(mimik[k].anz, 0) << k;
    EXPECT_FALSE(mimik[k].bank || mimik[k].zw || mimik[k].dw) << k;
    EXPECT_EQ(Arr(mimik[k]), (std::array<int, 3>{0, 0, 0})) << k;
    EXPECT_TRUE(mimik[k].m.empty()) << k;
  }
}

}  // namespace
}  // namespace rw::systems
