// The catalogue in memory: filtering the lists, and where an entry's rows come from.
#include "systems/katalog.h"

#include <gtest/gtest.h>

#include "systems/sys_intern.h"

namespace rw::systems {
namespace {

TEST(KatalogFiltern, FiltersInOrderOfTheSelection) {
  const auto akte = [](int bk, int zw, int dw, int tr, int nRang) {
    TSysAkte a;
    a.bk = bk;
    a.zw = zw;
    a.dw = dw;
    a.tr = tr;
    a.nRang = nRang;
    return a;
  };
  const Katalog k({akte(5, 3, 5, 92, 11), akte(5, 3, 5, 10, 10), akte(8, 5, 0, 8, 12), akte(0, 0, 13, 1215, 10),
                   akte(6, 2, 5, 130, 9)},
                  0);
  const auto filter = [](auto f) {
    SystemFilter s;
    f(s);
    return s;
  };
  const struct {
    const char* name;
    SystemFilter f;
    std::vector<int> erwartet;
  } faelle[] = {
      {"none", {}, {0, 1, 2, 3, 4}},
      {"structure 5/3/5",
       filter([](SystemFilter& s) {
         s.bank = s.zw = s.dw = true;
         s.bankWahl = 5;
         s.zwWahl = 3;
         s.dwWahl = 5;
       }),
       {0, 1}},
      {"DW 5",
       filter([](SystemFilter& s) {
         s.dw = true;
         s.dwWahl = 5;
       }),
       {0, 1, 4}},
      {"rows 0 - 12",
       filter([](SystemFilter& s) {
         s.reihen = true;
         s.reihenWahl = 0;
       }),
       {1, 2}},
      {"rows 0 - 120 overlaps",
       filter([](SystemFilter& s) {
         s.reihen = true;
         s.reihenWahl = 6;
       }),
       {0, 1, 2}},
      {"rows checked, no range", filter([](SystemFilter& s) { s.reihen = true; }), {0, 1, 2, 3, 4}},
      {"ZW checked, nothing chosen", filter([](SystemFilter& s) { s.zw = true; }), {}},
      {"rank 2",
       filter([](SystemFilter& s) {
         s.garantie = true;
         s.garantieWahl = 0;
       }),
       {2}},
      {"rank 3",
       filter([](SystemFilter& s) {
         s.garantie = true;
         s.garantieWahl = 1;
       }),
       {0, 2}},
      {"guarantee, nothing chosen: rank 4", filter([](SystemFilter& s) { s.garantie = true; }), {0, 1, 2, 3}},
      {"unchecked choices count for nothing",
       filter([](SystemFilter& s) {
         s.bankWahl = 1;
         s.garantieWahl = 0;
       }),
       {0, 1, 2, 3, 4}},
  };
  for (const auto& f : faelle) EXPECT_EQ(k.Filtern(f.f), f.erwartet) << f.name;
  EXPECT_EQ(ReihenItems().front(), "0 - 12");
  EXPECT_EQ(ReihenItems().back(), "961 - 6000");
  EXPECT_EQ(ZahlItems(10).size(), 11u);
  EXPECT_EQ(GarantieItems()[2], "4. Rang");
}

TEST(KatalogFiltern, TheUsersSystemsAloneSkipBuiltInEntries) {
  // Two built-in entries, then two of the user's; the same shape in both parts.
  std::vector<TSysAkte> akte(4);
  for (std::size_t i = 0; i < akte.size(); ++i) {
    akte[i].bk = 8;
    akte[i].zw = 5;
    akte[i].tr = 8 + static_cast<int>(i);
    akte[i].intern = i < 2;
  }
  const Katalog k(akte, 2);
  SystemFilter zw5;
  zw5.zw = true;
  zw5.zwWahl = 5;
  EXPECT_EQ(k.Filtern(zw5), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(k.Filtern(zw5, true), (std::vector<int>{2, 3}));
  EXPECT_EQ(k.Filtern({}, true), (std::vector<int>{2, 3}));
  EXPECT_EQ(k.Eigene(), (std::vector<int>{2, 3}));
}

TEST(KatalogReihen, BuiltInEntriesComeFromTheTablesSizedAsAsked) {
  const Katalog k;
  ASSERT_EQ(k.sysAkteAnz(), kSysInternAnz);
  EXPECT_TRUE(k.Eingebaut(0));
  EXPECT_FALSE(k.Eingebaut(kSysInternAnz));
  EXPECT_EQ(k.Reihen(0), SysInternReihen(1));
  // Sized rows x cols: cut where the table is larger, zeros where it is smaller.
  const PufSys puf = k.pufSys(0, 10, 6);
  ASSERT_EQ(puf.size(), 10u);
  const std::vector<SystemReihe> tabelle = SysInternReihen(1);
  for (std::size_t r = 0; r < 10; ++r) {
    ASSERT_EQ(puf[r].size(), 6u);
    for (std::size_t c = 0; c < 6; ++c)
      EXPECT_EQ(puf[r][c], r < tabelle.size() && c < tabelle[r].size() ? tabelle[r][c] : 0) << r << "," << c;
  }
  EXPECT_THROW(k.pufSys(kSysInternAnz, 1, 1), std::out_of_range);
  EXPECT_THROW(k.Reihen(-1), std::out_of_range);
  // A catalogue tied to no file never writes.
  EXPECT_TRUE(k.SysAkteFN().empty());
}

}  // namespace
}  // namespace rw::systems
