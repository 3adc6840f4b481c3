#include <gtest/gtest.h>

#include <vector>

#include "core/encodings.h"
#include "filter/verteilung.h"

namespace rw::filter {
namespace {

std::vector<core::Reihe> Reihen(std::initializer_list<const char*> texte) {
  std::vector<core::Reihe> r;
  for (const char* t : texte) r.push_back(*core::ReiheAusText(t));
  return r;
}

TEST(Verteilung, StrukturUndUngewollteMarken) {
  // Match 1 banker, 2 two-way, 3..13 three-way in the planned rows.
  const auto geplant = Reihen({"1111111111111", "1000000000000", "1022222222222"});
  const Struktur s = StrukturAusReihen(geplant);
  EXPECT_TRUE(s.Baenke[1]);
  EXPECT_TRUE(s.ZWe[2]);
  EXPECT_FALSE(s.Baenke[3] || s.ZWe[3]);

  // After filtering: match 1 one sign (banker, never marked), match 2 one sign (two-way ->
  // unwanted banker), match 3 two signs (three-way -> unwanted two-way), match 4 one sign
  // (three-way -> unwanted banker), match 5 three signs (no mark).
  const auto rest = Reihen({"1112111111111", "1102022222222", "1112211111111"});
  const Ungewollt u = UngewolltBestimmen(tipping::VerteilungAusReihen(rest), s.Baenke, s.ZWe);
  EXPECT_FALSE(u.bank[1] || u.zw[1]);
  EXPECT_TRUE(u.bank[2]);
  EXPECT_FALSE(u.zw[2]);
  EXPECT_TRUE(u.zw[3]);
  EXPECT_FALSE(u.bank[3]);
  EXPECT_TRUE(u.bank[4]);
  EXPECT_FALSE(u.bank[5] || u.zw[5]);
}

}  // namespace
}  // namespace rw::filter
