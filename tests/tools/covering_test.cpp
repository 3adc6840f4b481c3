// The covering-code constructions of tools/covering: known codes have their size and radius,
// sums add radii, the tabu search reaches a known optimum, the matrix method finds tight codes,
// spare rows stay distinct, every candidate of a table has its rows, a stated weakness is met
// exactly, the worst case computed in the quotient is the worst outcome, a stated worst case
// is met exactly.
#include <gtest/gtest.h>

#include <tuple>

#include <algorithm>
#include <set>

#include "algebraisch.h"
#include "auffuellen.h"
#include "eintrag_bauen.h"
#include "matrixmethode.h"
#include "profil_suche.h"
#include "raum.h"
#include "schlechtester_fall.h"
#include "tabusuche.h"
#include "vorgegebene_schwaeche.h"

using namespace rw::covering;

namespace {

bool Verschieden(const Code& c) { return std::set<int>(c.worte.begin(), c.worte.end()).size() == c.worte.size(); }

// The worst outcome counted over the whole space: the smallest (rows at distance 0, 1, 2, 3).
Profil SchlechtesterAusgang(const Code& c) {
  const Raum raum(c.zw, c.dw);
  std::vector<Profil> a(static_cast<std::size_t>(raum.N), Profil{});
  for (int w : c.worte)
    for (int d = 0; d < 4; ++d)
      raum.Sphaere(w, d, -1, [&](int x) { ++a[static_cast<std::size_t>(x)][static_cast<std::size_t>(d)]; });
  return *std::min_element(a.begin(), a.end());
}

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

TEST(CoveringTest, MatrixMethodFindsTightCodes) {
  // Each within 1.1x of the sphere-covering bound, where the whole-space search stalls.
  struct Fall {
    int zw, dw, reihen, radius;
  };
  const Fall faelle[] = {
      {0, 4, 9, 1},      // the tetracode, perfect
      {8, 4, 1296, 1},   // bound 1 227
      {0, 8, 486, 1},    // bound 387
      {0, 10, 3645, 1},  // bound 2 812
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.zw << " two-ways, " << f.dw << " three-ways, " << f.reihen << " rows");
    const auto e = MatrixMethode(f.zw, f.dw, f.reihen, f.radius, 1000000, 1);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code.zw, f.zw);
    EXPECT_EQ(e->code.dw, f.dw);
    EXPECT_EQ(static_cast<int>(e->code.worte.size()), f.reihen);
    EXPECT_TRUE(Verschieden(e->code));
    EXPECT_EQ(Ueberdeckungsradius(e->code), f.radius);
    // The same seed, the same rows.
    EXPECT_EQ(MatrixMethode(f.zw, f.dw, f.reihen, f.radius, 1000000, 1)->code.worte, e->code.worte);
  }
}

TEST(CoveringTest, MatrixMethodFindsNothingWhereNoCodeExists) {
  // K(5, 1) = 7: six rows cannot cover 2^5 at radius 1, whatever the quotient.
  EXPECT_FALSE(MatrixMethode(5, 0, 6, 1, 50000, 3));
  MatrixOptionen lang;
  lang.festeMatrixLaeufe = 3;
  EXPECT_FALSE(MatrixMethode(5, 0, 6, 1, 50000, 3, lang));
}

TEST(CoveringTest, LongRunsWithFixedMatricesFindTightCodes) {
  MatrixOptionen lang;
  lang.festeMatrixLaeufe = 3;
  for (auto [zw, dw, reihen] : {std::tuple{0, 4, 9}, std::tuple{8, 4, 1296}}) {
    SCOPED_TRACE(testing::Message() << zw << " two-ways, " << dw << " three-ways");
    const auto e = MatrixMethode(zw, dw, reihen, 1, 200000, 1, lang);
    ASSERT_TRUE(e);
    EXPECT_EQ(static_cast<int>(e->code.worte.size()), reihen);
    EXPECT_TRUE(Verschieden(e->code));
    EXPECT_EQ(Ueberdeckungsradius(e->code), 1);
    EXPECT_EQ(MatrixMethode(zw, dw, reihen, 1, 200000, 1, lang)->code.worte, e->code.worte);
  }
}

TEST(CoveringTest, EveryCandidateOfATableHasItsRowsAndTheTightOneItsRadius) {
  struct Fall {
    Auftrag auftrag;
    bool radiusErreicht;
  };
  const Fall faelle[] = {
      {{8, 4, 1296, 2, 20000, 1000000, 1}, true},  // the matrix method
      {{0, 4, 18, 2, 20000, 1000000, 1}, true},    // the tetracode and nine spare rows
      {{5, 0, 6, 2, 2000, 20000, 1}, false},       // below K(5, 1): the best the search keeps
  };
  for (const Fall& f : faelle) {
    const Auftrag& a = f.auftrag;
    SCOPED_TRACE(testing::Message() << a.zw << " two-ways, " << a.dw << " three-ways, " << a.tr << " rows");
    const std::vector<Bau> kandidaten = EintragBauen(a);
    ASSERT_FALSE(kandidaten.empty());
    for (const Bau& b : kandidaten) {
      SCOPED_TRACE(b.weg);
      EXPECT_EQ(static_cast<int>(b.code.worte.size()), a.tr);
      EXPECT_TRUE(Verschieden(b.code));
      EXPECT_EQ(b.radius, a.rang - 1);
      EXPECT_EQ(b.unbedeckt, Unbedeckt(b.code, b.radius));
      EXPECT_EQ(b.unbedeckt == 0, f.radiusErreicht);
    }
  }
}

TEST(CoveringTest, StatedWeaknessIsMetExactly) {
  // 128 rows on 10 two-ways that miss every prize (distance >= 4) in exactly 22 outcomes and
  // leave the worst outcome at distance 5, although 120 rows could cover at radius 1.
  const auto c = VorgegebeneSchwaeche(10, 0, 128, 4, 22, 5, 20000, 1);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->worte.size(), 128u);
  EXPECT_TRUE(Verschieden(*c));
  EXPECT_EQ(Unbedeckt(*c, 3), 22);
  EXPECT_EQ(Ueberdeckungsradius(*c), 5);
  EXPECT_EQ(VorgegebeneSchwaeche(10, 0, 128, 4, 22, 5, 20000, 1)->worte, c->worte);
  // A wish that contradicts itself (an outcome at distance 3, the worst at 2) is not met.
  EXPECT_FALSE(VorgegebeneSchwaeche(3, 0, 2, 3, 1, 2, 2000, 1));
}

TEST(CoveringTest, WorstCaseComputedInTheQuotientIsTheWorstOutcome) {
  struct Fall {
    int zw, dw, reihen, radius;
  };
  const Fall faelle[] = {{0, 4, 9, 1}, {4, 4, 162, 1}, {2, 6, 108, 2}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.zw << " two-ways, " << f.dw << " three-ways, " << f.reihen << " rows");
    std::optional<Profil> imQuotienten;
    MatrixOptionen o;
    o.annehmen = [&](const Syndromform& form, const std::vector<std::uint8_t>& inS) {
      imQuotienten = SchlechtesterFall(form, inS);
      return true;
    };
    const auto e = MatrixMethode(f.zw, f.dw, f.reihen, f.radius, 200000, 1, o);
    ASSERT_TRUE(e && imQuotienten);
    EXPECT_EQ(*imQuotienten, SchlechtesterAusgang(e->code));
  }
}

TEST(CoveringTest, ProfileSearchMeetsAStatedWorstCaseExactly) {
  // The first coverings the matrix method finds for this shape have at best 7 rows at distance
  // 2 and 23 at distance 3 from their worst outcome; the search lifts that to the stated
  // profile exactly, not beyond.
  const Profil ziel{0, 1, 7, 25};
  const auto c = CodeMitProfil(4, 4, 162, ziel, 100000, 1);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->worte.size(), 162u);
  EXPECT_TRUE(Verschieden(*c));
  EXPECT_EQ(SchlechtesterAusgang(*c), ziel);
}
