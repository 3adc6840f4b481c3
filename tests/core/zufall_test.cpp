// The shuffle: a permutation of the shuffled part, the rest untouched, reproducible with a seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/zufall.h"

using rw::core::aZufMix;
using rw::core::Zufallsgenerator;

TEST(Zufall, ShufflesExactlyTheIndexesUpToHigh) {
  std::vector<std::int32_t> v(40);
  std::iota(v.begin(), v.end(), 0);
  Zufallsgenerator z(12345);
  aZufMix(v, 29, z);
  std::vector<std::int32_t> vorne(v.begin(), v.begin() + 30);
  std::sort(vorne.begin(), vorne.end());
  for (int i = 0; i < 30; ++i) EXPECT_EQ(vorne[static_cast<std::size_t>(i)], i);
  for (int i = 30; i < 40; ++i) EXPECT_EQ(v[static_cast<std::size_t>(i)], i);

  // The same seed gives the same order; another seed another one.
  std::vector<std::int32_t> a(30), b(30), c(30);
  std::iota(a.begin(), a.end(), 0);
  b = a;
  c = a;
  Zufallsgenerator z1(7), z2(7), z3(8);
  aZufMix(a, 29, z1);
  aZufMix(b, 29, z2);
  aZufMix(c, 29, z3);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST(Zufall, EdgeCasesAndUniformity) {
  std::vector<std::int32_t> leer;
  aZufMix(leer, 5);  // nothing to do, no harm
  std::vector<std::int32_t> v = {1, 2, 3};
  aZufMix(v, -1);
  EXPECT_EQ(v, (std::vector<std::int32_t>{1, 2, 3}));
  aZufMix(v, 99);  // high beyond the end shuffles the whole array
  std::sort(v.begin(), v.end());
  EXPECT_EQ(v, (std::vector<std::int32_t>{1, 2, 3}));

  // Each of the 6 orders of three values turns up about equally often.
  Zufallsgenerator z(99);
  std::array<int, 6> haeufig{};
  for (int i = 0; i < 6000; ++i) {
    std::vector<std::int32_t> w = {0, 1, 2};
    aZufMix(w, 2, z);
    haeufig[static_cast<std::size_t>(w[0] * 2 + (w[1] > w[2] ? 1 : 0))]++;
  }
  for (int n : haeufig) EXPECT_NEAR(n, 1000, 150);
  EXPECT_EQ(Zufallsgenerator(1).Random(0), 0);
}
