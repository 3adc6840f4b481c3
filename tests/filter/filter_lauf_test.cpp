// The filter run: the order of the criteria, the counters, the messages and when the run ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encodings.h"
#include "filter/filter_lauf.h"
#include "matchday/tipp_spieltag.h"

namespace rw::filter {
namespace {

std::vector<core::Reihe> Reihen(std::initializer_list<const char*> texte) {
  std::vector<core::Reihe> r;
  for (const char* t : texte) r.push_back(*core::ReiheAusText(t));
  return r;
}

FilterEinstellungen Aus() {
  FilterEinstellungen e = StandardEinstellungen();
  return e;
}

// A match day on which sign "1" has 100 % everywhere: the row of thirteen "1" has the quota
// factor 3^13 exactly, every other row 0. Class A is sign "1", B sign "0", C sign "2".
struct Tag {
  matchday::TSpieltag sp{};
  FilterSpieltag fs;
  Tag() {
    for (int p = 1; p <= 13; ++p) {
      sp.tendenz[p][1] = 100;
      for (int s = 1; s <= 3; ++s) fs.TendM[static_cast<std::size_t>(s)] |= core::CodeBit(core::Code(p, s));
    }
    fs.spieltag = &sp;
  }
};

FilterErgebnis Lauf(const std::vector<core::Reihe>& rows, const FilterEinstellungen& e, const FilterSpieltag& sp = {}) {
  core::Zufallsgenerator z(77);
  return FilterLauf(rows, e, sp, z);
}

TEST(FilterLauf, OhneFilterBleibtDieEingabe) {
  const auto rows = Reihen({"1111111111111", "2222222222222", "1111111111111"});
  const FilterErgebnis f = Lauf(rows, Aus());
  EXPECT_EQ(f.ergebnis, rows);
  EXPECT_EQ(f.Gesamt(), 0);
  EXPECT_EQ(f.stufe, 1);
  EXPECT_TRUE(f.meldungen.empty());
}

TEST(FilterLauf, ZeichenfilterZaehltJeZeichenNurWasNochDaIst) {
  // "1" count / "0" count / "2" count per row.
  const auto rows = Reihen({
      "1111100000222",  // 5/5/3: passes 1 (5-9), fails 0 (2-4)
      "1111111111111",  // 13/0/0: fails 1
      "1111110000222",  // 6/4/3: passes all
      "1111112222200",  // 6/2/5: fails 2 (2-4)
      "0000000000000",  // fails 1 first, never counted again
  });
  FilterEinstellungen e = Aus();
  e.tz = true;
  e.spannen[2][2] = "4";
  e.spannen[3][2] = "4";
  const FilterErgebnis f = Lauf(rows, e);
  EXPECT_EQ(f.raus[1], 2);
  EXPECT_EQ(f.raus[2], 1);
  EXPECT_EQ(f.raus[3], 1);
  EXPECT_EQ(f.ergebnis, Reihen({"1111110000222"}));
  EXPECT_EQ(f.stufe, 4);
  EXPECT_EQ(f.Gesamt() + static_cast<std::int64_t>(f.ergebnis.size()), 5);
}

TEST(FilterLauf, SpannenGrenzfaelle) {
  const auto rows = Reihen({"1111100000222", "1021021021021"});
  struct Fall {
    const char *min, *max;
    std::size_t bleiben;
  };
  for (const Fall& c : {Fall{"0", "13", 2}, Fall{"9", "5", 0}, Fall{"5", "5", 2}, Fall{"05", "300", 2}}) {
    FilterEinstellungen e = Aus();
    e.tz = true;
    for (int a = 1; a <= 3; ++a) e.spannen[a] = {"", "0", "13"};
    e.spannen[1] = {"", c.min, c.max};
    EXPECT_EQ(Lauf(rows, e).ergebnis.size(), c.bleiben) << c.min << "-" << c.max;
  }
}

TEST(FilterLauf, LeereSpanneBeendetDenLauf) {
  const auto rows = Reihen({"1111110000222", "1111111111111"});
  Tag tag;
  // Sign spans incomplete: the run ends at once, nothing counted.
  FilterEinstellungen e = Aus();
  e.tz = e.ten = e.qf = e.kon = true;
  e.spannen[3][1] = "";
  FilterErgebnis f = Lauf(rows, e, tag.fs);
  EXPECT_TRUE(f.beendet);
  EXPECT_EQ(f.meldungen, std::vector<std::string>{kSpannenTZ});
  EXPECT_EQ(f.Gesamt(), 0);
  EXPECT_FALSE(f.tzGezeigt);

  // Tendency spans incomplete: the sign filter's counts stay.
  e = Aus();
  e.tz = e.ten = e.qf = true;
  e.spannen[6][2] = "";
  f = Lauf(rows, e, tag.fs);
  EXPECT_TRUE(f.beendet);
  EXPECT_EQ(f.meldungen, std::vector<std::string>{kSpannenTen});
  EXPECT_TRUE(f.tzGezeigt);
  EXPECT_EQ(f.raus[1], 1);
  // Without a match day the same empty field is never read: the filter is skipped instead.
  f = Lauf(rows, e);
  EXPECT_FALSE(f.beendet);
}

TEST(FilterLauf, OhneSpieltagWerdenTendenzUndQFUebersprungen) {
  const auto rows = Reihen({"1111110000222", "1111111111111"});
  FilterEinstellungen e = Aus();
  e.ten = e.qf = e.kon = true;
  e.qfPos1 = 30;
  e.qfPos2 = 30;  // also no difference: both messages, the match day's first
  const FilterErgebnis f = Lauf(rows, e);
  EXPECT_EQ(f.meldungen, (std::vector<std::string>{kTenOhneSpieltag, kQFOhneSpieltag, kQFDifferenz}));
  EXPECT_FALSE(f.beendet);
  EXPECT_FALSE(f.tenGezeigt || f.qfGezeigt);
  EXPECT_TRUE(f.konGezeigt);
  EXPECT_EQ(f.stufe, 2);
  EXPECT_EQ(f.ergebnis.size(), 2u);  // they agree in 6 matches
}

TEST(FilterLauf, QFGrenzenEinschliesslich) {
  const auto rows = Reihen({"1111111111111", "1111111111110"});  // QF 1 594 323 and 0
  Tag tag;
  struct Fall {
    int lo, hi;
    std::int64_t unten, oben;
  };
  for (const Fall& c :
       {Fall{0, 15943230, 0, 0}, Fall{0, 15943229, 0, 1}, Fall{1, 15943230, 1, 0}, Fall{15943230, 15943231, 1, 0}}) {
    FilterEinstellungen e = Aus();
    e.qf = true;
    e.qfPos1 = c.lo;
    e.qfPos2 = c.hi;
    const FilterErgebnis f = Lauf(rows, e, tag.fs);
    EXPECT_EQ(f.raus[4], c.unten) << c.lo << "-" << c.hi;
    EXPECT_EQ(f.raus[5], c.oben) << c.lo << "-" << c.hi;
  }
  EXPECT_EQ(QFWert(tag.sp, rows[0]), 1594323.0);
  EXPECT_EQ(QFWert(matchday::TSpieltag{}, rows[0]), 0.0);
}

TEST(FilterLauf, TendenzfilterNachKlassen) {
  Tag tag;
  const auto rows = Reihen({"1111111111111", "1111100000222", "0000000000000"});
  FilterEinstellungen e = Aus();
  e.ten = true;  // A 5-9, B 2-6, C 2-5
  const FilterErgebnis f = Lauf(rows, e, tag.fs);
  EXPECT_EQ(f.raus[7], 2);  // 13 and 0 matches of class A
  EXPECT_EQ(f.raus[8], 0);
  EXPECT_EQ(f.raus[9], 0);
  EXPECT_EQ(f.ergebnis, Reihen({"1111100000222"}));
  EXPECT_EQ(f.stufe, 4);
}

TEST(FilterLauf, AlleVierInDerFestenReihenfolge) {
  Tag tag;
  // The sign filter removes the first row; the classes follow the signs, so the tendency filter
  // keeps the rest, and so does the quota factor (0) with a lower bound of 0. Rows 2, 3 and 4
  // agree in 12 or 13 matches, the last in at most 11 with any: one of the three stays.
  const auto rows = Reihen({"1111111111111", "1111100000222", "1111100000222", "1111110000222", "1111100022222"});
  FilterEinstellungen e = Aus();
  e.tz = e.ten = e.qf = e.kon = true;
  e.qfPos1 = 0;
  e.qfPos2 = 10;
  e.konMax = 11;
  const FilterErgebnis f = Lauf(rows, e, tag.fs);
  EXPECT_EQ(f.raus[1], 1);  // thirteen "1"
  EXPECT_EQ(f.raus[4] + f.raus[5], 0);
  EXPECT_EQ(f.raus[6], 2);
  EXPECT_EQ(f.stufe, 9);
  EXPECT_EQ(f.ergebnis.size(), 2u);
  EXPECT_EQ(f.Gesamt() + 2, 5);
}

TEST(FilterLauf, FilterSatzWirdZuEinstellungen) {
  TFilPara p;
  p.gr = {false, true, false, true, false};
  p.spvalue[4][1] = "3";
  p.slQFPos = {0, 5, 60};
  p.slKon = 9;
  const FilterEinstellungen e = EinstellungenAus(p);
  EXPECT_TRUE(e.tz && e.kon);
  EXPECT_FALSE(e.qf || e.ten);
  EXPECT_EQ(e.spannen[4][1], "3");
  EXPECT_EQ(e.qfPos1, 5);
  EXPECT_EQ(e.qfPos2, 60);
  EXPECT_EQ(e.konMax, 9);
}

}  // namespace
}  // namespace rw::filter
