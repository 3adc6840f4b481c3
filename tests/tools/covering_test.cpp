// The covering-code constructions of tools/covering: known codes have their size and radius,
// sums add radii, the tabu search reaches a known optimum, spare rows stay distinct.
#include <gtest/gtest.h>

#include <set>

#include "algebraisch.h"
#include "auffuellen.h"
#include "raum.h"
#include "tabusuche.h"

using namespace rw::covering;

namespace {

bool Verschieden(const Code& c) { return std::set<int>(c.worte.begin(), c.worte.end()).size() == c.worte.size(); }

}  // namespace

TEST(CoveringTest, KnownCodesHaveTheirSizeAndRadius) {
  struct Fall {
    const char* name;
    Code code;
    int zw, dw;
    std::size_t reihen;
    int radius;
  };
  const Fall faelle[] = {
      {"binary Hamming [7,4]", BinaerHamming(7), 7, 0, 16, 1},
      {"binary Hamming shortened to 13", BinaerHamming(13), 13, 0, 512, 2},
      {"tetracode", TernaerHamming(4), 0, 4, 9, 1},
      {"ternary Golay", Golay11(), 0, 11, 729, 2},
      {"blockwise sum on 13 three-ways", Golay13Blockweise(), 0, 13, 1215, 3},
      {"tetracode plus a free two-way", DirekteSumme(TernaerHamming(4), Vollraum(1, 0)), 1, 4, 18, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(f.code.zw, f.zw);
    EXPECT_EQ(f.code.dw, f.dw);
    EXPECT_EQ(f.code.worte.size(), f.reihen);
    EXPECT_TRUE(Verschieden(f.code));
    EXPECT_EQ(Ueberdeckungsradius(f.code), f.radius);
  }
}

TEST(CoveringTest, DirectSumAddsRadiiAndMultipliesSizes) {
  const Code s = DirekteSumme(BinaerHamming(3), TernaerHamming(4));  // mixed: 3 two-ways, 4 three-ways
  EXPECT_EQ(s.zw, 3);
  EXPECT_EQ(s.dw, 4);
  EXPECT_EQ(s.worte.size(), 2u * 9u);
  EXPECT_EQ(Ueberdeckungsradius(s), 2);
  EXPECT_GT(Unbedeckt(s, 1), 0);
  EXPECT_EQ(Unbedeckt(s, 2), 0);
}

TEST(CoveringTest, SmallestSumMeetsTheRadiusOrSaysThereIsNone) {
  // Golay times a free two-way: 1458 rows, radius 2, for 1 two-way and 11 three-ways.
  const auto golay2 = KleinsteSumme(1, 11, 2);
  ASSERT_TRUE(golay2);
  EXPECT_EQ(golay2->worte.size(), 1458u);
  EXPECT_EQ(Unbedeckt(*golay2, 2), 0);
  const auto nichts = KleinsteSumme(0, 0, 1);
  ASSERT_TRUE(nichts);
  EXPECT_EQ(nichts->worte.size(), 1u);
}

TEST(CoveringTest, TabuSearchFindsTheOptimalSevenWordCoveringOfFiveBits) {
  // K(5, 1) = 7: the sphere bound says 6, the optimum is 7.
  const Suchergebnis s = Tabusuche(Code{5, 0, {}}, 7, 1, 20000, 42);
  EXPECT_EQ(s.unbedeckt, 0);
  EXPECT_EQ(s.code.worte.size(), 7u);
  EXPECT_TRUE(Verschieden(s.code));
  EXPECT_EQ(Ueberdeckungsradius(s.code), 1);
  // The same seed, the same rows.
  EXPECT_EQ(Tabusuche(Code{5, 0, {}}, 7, 1, 20000, 42).code.worte, s.code.worte);
}

TEST(CoveringTest, TabuSearchKeepsTheBestWhenTheRowsCannotCover) {
  // 6 rows of radius 1 cover at most 36 of 32 points but no 6 rows cover 2^5.
  const Suchergebnis s = Tabusuche(Code{5, 0, {}}, 6, 1, 5000, 7);
  EXPECT_GT(s.unbedeckt, 0);
  EXPECT_EQ(s.unbedeckt, Unbedeckt(s.code, 1));
  EXPECT_EQ(s.code.worte.size(), 6u);
}

TEST(CoveringTest, SpareRowsAreDistinctAndRaiseTheLeastCover) {
  Code c = TernaerHamming(4);
  Auffuellen(c, 18, 1);
  EXPECT_EQ(c.worte.size(), 18u);
  EXPECT_TRUE(Verschieden(c));
  // The covering stays, and the spare rows go to points covered once: each of the 9 new
  // balls of 9 points lifts most of its points to a second cover.
  const Raum raum(0, 4);
  int zweifach = 0;
  for (int x = 0; x < raum.N; ++x) {
    int n = 0;
    for (int w : c.worte) n += raum.Abstand(x, w) <= 1;
    ASSERT_GE(n, 1) << x;
    zweifach += n >= 2;
  }
  EXPECT_GE(zweifach, 60);
  Code voll{0, 2, {}};
  Auffuellen(voll, 100, 1);  // no more rows than points
  EXPECT_EQ(voll.worte.size(), 9u);
}
