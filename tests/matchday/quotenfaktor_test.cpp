#include "matchday/quotenfaktor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/routines.h"

namespace rw::matchday {
namespace {

// Every match: the home side the favourite with `fav` percent, the rest split evenly.
TSpieltag Favoriten(double fav) {
  TSpieltag s;
  for (int a = 1; a <= 13; ++a) {
    s.tendenz[a][1] = fav;
    s.tendenz[a][2] = (100 - fav) / 2;
    s.tendenz[a][3] = (100 - fav) / 2;
  }
  return s;
}

// A grid of tip rows as the row windows hold them, with the QF column 14.
core::StringGrid Gitter(std::initializer_list<const char*> reihen) {
  core::StringGrid g(15, static_cast<int>(reihen.size()) + 1);
  int r = 1;
  for (const char* reihe : reihen) {
    for (int a = 1; a <= 13; ++a) g.SetCell(a, r, std::string(1, reihe[a - 1]));
    ++r;
  }
  return g;
}

TEST(QF, RowOfFiftyPercentFavouritesIs194Point6) {
  const TSpieltag s = Favoriten(50);
  const double qf = *QF(s, *core::ReiheAusText("1111111111111"));
  EXPECT_NEAR(qf, 1594323 * std::pow(0.5, 13), 1e-9);
  EXPECT_EQ(QAnzeige(qf), "194,6");
  // The draw of match 1 instead: 25 % for that match.
  EXPECT_EQ(QAnzeige(*QF(s, *core::ReiheAusText("0111111111111"))), "97,31");
  // The same row written as sign digits, and an incomplete set.
  core::SignDigits eins;
  eins.fill(1);
  EXPECT_EQ(QF(s, eins), qf);
  EXPECT_FALSE(QF(s, core::Reihe{0b1110}).has_value());
}

TEST(QF, MatchDayWithoutTendenciesGivesZero) {
  const TSpieltag leer;
  EXPECT_FALSE(HatTendenzen(leer));
  const double qf = *QF(leer, *core::ReiheAusText("1021021021021"));
  EXPECT_EQ(qf, 0);
  EXPECT_EQ(QAnzeige(qf), "0,000");
}

TEST(QAnzeige, DecimalsBySize) {
  const struct {
    double qf;
    const char* text;
  } faelle[] = {
      {0.0123, "0,012"}, {1, "1,000"},        {9.9994, "9,999"},        {9.9996, "10,000"},
      {10, "10,00"},     {99.994, "99,99"},   {99.996, "100,00"},       {100, "100,0"},
      {194.62, "194,6"}, {1234.5, "1.234,5"}, {1594323, "1.594.323,0"},
  };
  for (const auto& f : faelle) EXPECT_EQ(QAnzeige(f.qf), f.text) << f.qf;
}

TEST(QFS, ClassBoundariesAndThousandsSeparators) {
  const struct {
    const char* text;
    int klasse;
  } faelle[] = {
      {"0,000", 1},
      {"0,999", 1},
      {"1", 2},
      {"1,000", 2},
      {"4,999", 2},
      {"5,000", 3},
      {"9,999", 3},
      {"10,00", 4},
      {"24,99", 4},
      {"25,00", 5},
      {"49,99", 5},
      {"50,00", 6},
      {"99,99", 6},
      {"100", 7},
      {"100,0", 7},
      {"1.234,5", 7},
      {"12.345.678,9", 7},
      // Not a number: no colour.
      {"", 0},
      {"abc", 0},
      {"1.5", 0},
  };
  for (const auto& f : faelle) EXPECT_EQ(QFS(f.text), f.klasse) << f.text;
  // A value and its text agree on the class.
  for (double qf : {0.5, 1.0, 4.2, 7.0, 12.0, 30.0, 60.0, 100.0, 2500.0})
    EXPECT_EQ(QFS(QAnzeige(qf)), QFKlasse(qf)) << qf;
}

TEST(QFschreiben, WritesColumnAndKeepsValuesAndExtremes) {
  core::StringGrid g = Gitter({"1111111111111", "0111111111111", "X111111111112"});
  const auto qf = QFschreiben(g, 14, Favoriten(50));
  EXPECT_EQ(g.Cells(14, 1), "194,6");
  EXPECT_EQ(g.Cells(14, 2), "97,31");
  EXPECT_EQ(g.Cells(14, 3), "48,65");  // "X" is the draw: 3^13 / 2^15
  ASSERT_TRUE(qf);
  ASSERT_EQ(qf->QFarr.size(), 3u);
  EXPECT_NEAR(qf->QFarr[0], 194.62, 0.005);
  EXPECT_EQ(qf->QFmax, qf->QFarr[0]);
  EXPECT_EQ(qf->QFmin, qf->QFarr[2]);

  // Another match day overwrites the column.
  QFschreiben(g, 14, Favoriten(60));
  EXPECT_EQ(g.Cells(14, 1), QAnzeige(1594323 * std::pow(0.6, 13)));
}

TEST(QFschreiben, MinimumStays10000WhenEveryRowIsAbove) {
  // The favourites' row: 3^13 * 0.9^13, about 405 000.
  core::StringGrid g = Gitter({"1111111111111", "1111111111111"});
  const auto qf = QFschreiben(g, 14, Favoriten(90));
  ASSERT_TRUE(qf);
  EXPECT_EQ(qf->QFmin, 10000);
  EXPECT_GT(qf->QFmax, 405000);
  EXPECT_EQ(g.Cells(14, 1), "405.255,5");
}

TEST(QFschreiben, NothingHappensOrChangesWhenItCannotRun) {
  const TSpieltag sp = Favoriten(50);
  const auto unveraendert = [&](const core::StringGrid& g, const char* fall) {
    for (int r = 1; r < g.RowCount(); ++r) EXPECT_EQ(g.Cells(14, r), "") << fall;
  };

  core::StringGrid leer(15, 4);  // cell [1, 1] empty
  EXPECT_FALSE(QFschreiben(leer, 14, sp));
  unveraendert(leer, "leer");

  core::StringGrid g = Gitter({"1111111111111"});
  EXPECT_FALSE(QFschreiben(g, 13, sp));  // a sign column is never overwritten
  EXPECT_EQ(g.Cells(13, 1), "1");
  unveraendert(g, "Spalte 13");

  // A damaged row further down: refused before the first row is written.
  core::StringGrid kaputt = Gitter({"1111111111111", "111111111111?"});
  try {
    QFschreiben(kaputt, 14, sp);
    FAIL();
  } catch (const core::KonvertierungsFehler& e) {
    EXPECT_STREQ(e.what(),
                 "Reihe 2 hat in Spiel 13 kein Tippzeichen (1, 0 oder 2), ihr Quotenfaktor kann nicht "
                 "berechnet werden.");
  }
  unveraendert(kaputt, "kaputt");
}

TEST(QExtrem, HighestAndLowestByRanking) {
  TSpieltag s = Favoriten(50);
  for (int a = 1; a <= 13; ++a) {
    s.tendenz[a][3] = 10;
    s.tendenz[a][2] = 40;
    s.Rang[a][1] = 1;
    s.Rang[a][3] = 3;
  }
  s.Rang[7][1] = 2;  // a ranking that disagrees with the values is still followed
  s.Rang[9][3] = 0;  // and one that is out of range gives 0
  const auto e = QExtrem(s);
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ((*e)[1][1], 50);
  EXPECT_EQ((*e)[1][2], 10);
  EXPECT_EQ((*e)[7][1], 40);
  EXPECT_EQ((*e)[9][2], 0);

  s.tendenz[13][3] = 0;  // no tendencies
  EXPECT_FALSE(QExtrem(s).has_value());
}

}  // namespace
}  // namespace rw::matchday
