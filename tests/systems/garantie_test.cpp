// The guarantee proof: the transform against the every-outcome-against-every-row reference,
// the worked examples, the sentence, and the prize table's grouping.
#include <gtest/gtest.h>

#include <random>

#include "core/number_text.h"
#include "systems/garantie.h"
#include "systems/garantie_referenz.h"

using namespace rw::systems;

namespace {

SystemReihe ZufallsReihe(const Systemform& f, std::mt19937& rng) {
  SystemReihe r;
  for (int p = 0; p < f.Positionen(); ++p) {
    const int v = static_cast<int>(rng() % static_cast<unsigned>(f.Werte(p)));
    r.push_back(static_cast<std::uint8_t>(p < f.zw ? 4 + v : 1 + v));
  }
  return r;
}

// All rows of a form (the full system).
std::vector<SystemReihe> Vollsystem(const Systemform& f) {
  std::vector<SystemReihe> rows{{}};
  for (int p = 0; p < f.Positionen(); ++p) {
    std::vector<SystemReihe> next;
    for (const auto& r : rows)
      for (int v = 0; v < f.Werte(p); ++v) {
        auto n = r;
        n.push_back(static_cast<std::uint8_t>(p < f.zw ? 4 + v : 1 + v));
        next.push_back(n);
      }
    rows = next;
  }
  return rows;
}

Garantie Schnell(const Systemform& f, const std::vector<SystemReihe>& rows) {
  auto g = SystemBeweisen(f, rows);
  EXPECT_TRUE(g.has_value());
  return *g;
}

class GarantieTest : public ::testing::Test {
 protected:
  void SetUp() override { rw::core::SetNumberLocale(rw::core::German()); }
};

}  // namespace

TEST_F(GarantieTest, TransformAgreesWithReferenceOnRandomSystems) {
  std::mt19937 rng(20261212);
  struct Fall {
    int zw, dw, reihenMin, reihenMax;
  };
  // Bankers present and absent, two-ways only, three-ways only, tiny and thin systems.
  const Fall faelle[] = {{0, 0, 1, 4},    {1, 0, 1, 3},   {0, 1, 1, 3},   {5, 0, 1, 12},  {0, 5, 1, 30},
                         {3, 3, 2, 40},   {7, 2, 1, 60},  {2, 7, 5, 120}, {13, 0, 1, 40}, {0, 8, 1, 3},
                         {4, 5, 20, 200}, {9, 4, 30, 90}, {6, 7, 10, 60}};
  for (const Fall& fall : faelle) {
    const Systemform form{fall.zw, fall.dw};
    for (int wiederholung = 0; wiederholung < 6; ++wiederholung) {
      const int anzahl =
          fall.reihenMin + static_cast<int>(rng() % static_cast<unsigned>(fall.reihenMax - fall.reihenMin + 1));
      std::vector<SystemReihe> rows;
      for (int i = 0; i < anzahl; ++i) rows.push_back(ZufallsReihe(form, rng));
      // Duplicates: repeat some rows.
      for (int i = 0; i < anzahl / 4; ++i) rows.push_back(rows[rng() % rows.size()]);
      SCOPED_TRACE(testing::Message() << "zw=" << fall.zw << " dw=" << fall.dw << " Reihen=" << rows.size());
      EXPECT_EQ(Schnell(form, rows), referenz::SystemBeweisen(form, rows));
    }
  }
}

TEST_F(GarantieTest, ManyRowsUseWideCountersAndStayExact) {
  // More than 65 535 rows: counters need more than 16 bits per lane.
  const Systemform form{3, 1};
  std::mt19937 rng(7);
  std::vector<SystemReihe> rows;
  for (int i = 0; i < 70'000; ++i) rows.push_back(ZufallsReihe(form, rng));
  rows.insert(rows.end(), 66'000, SystemReihe{4, 4, 4, 1});  // one row far more often than 65 535 times
  EXPECT_EQ(Schnell(form, rows), referenz::SystemBeweisen(form, rows));
}

TEST_F(GarantieTest, FullSystemOfFiveTwoWays) {
  const Systemform form{5, 0};
  const Garantie g = Schnell(form, Vollsystem(form));
  EXPECT_EQ(g.ausgaenge, 32);
  EXPECT_EQ(g.tranz13[13], 32);
  EXPECT_EQ(g.NiedrRang, 13);
  EXPECT_TRUE(g.GewGar);
  ASSERT_EQ(g.gewinntabelle.size(), 1u);
  EXPECT_EQ(g.gewinntabelle[0], (Preisprofil{{1, 5, 10, 10}, 32}));
  EXPECT_EQ(SysBewertung(g),
            "Das System garantiert den 1. Gewinnrang und zwar sogar 1-mal. Zusätzlich 5-mal Rang 2, 10-mal Rang 3 "
            "und 10-mal Rang 4.");
}

TEST_F(GarantieTest, OneRowOverTwoThreeWays) {
  const Garantie g = Schnell({0, 2}, {{1, 1}});
  EXPECT_EQ(g.ausgaenge, 9);
  EXPECT_EQ(g.tranz13[13], 1);
  EXPECT_EQ(g.tranz13[12], 4);
  EXPECT_EQ(g.tranz13[11], 4);
  EXPECT_EQ(g.NiedrRang, 11);
  EXPECT_EQ(g.HochRang, 13);
  EXPECT_TRUE(g.GewGar);
  EXPECT_EQ(g.gewinntabelle, (std::vector<Preisprofil>{{{1, 0, 0, 0}, 1}, {{0, 1, 0, 0}, 4}, {{0, 0, 1, 0}, 4}}));
  EXPECT_EQ(SysBewertung(g), "Das System garantiert den 3. Gewinnrang und zwar mindestens 1-mal.");
}

TEST_F(GarantieTest, IdenticalRowsLeaveOneOutcome) {
  const Garantie g = Schnell({0, 0}, {{}, {}, {}});
  EXPECT_EQ(g.ausgaenge, 1);
  EXPECT_EQ(g.tranz13[13], 1);
  EXPECT_EQ(g.gewinntabelle, (std::vector<Preisprofil>{{{3, 0, 0, 0}, 1}}));
  EXPECT_EQ(SysBewertung(g),
            "Das System garantiert den 1. Gewinnrang und zwar sogar 3-mal. Zusätzlich --mal Rang 2, --mal Rang 3 und "
            "--mal Rang 4.");
}

TEST_F(GarantieTest, SentenceTails) {
  // Rank 2 guaranteed: zero counts appear as "-".
  Garantie g;
  g.ausgaenge = 10;
  g.tranz13[12] = 10;
  g.gewinntabelle = {{{0, 1, 0, 2}, 10}};
  GarantieProof(g);
  EXPECT_EQ(SysBewertung(g),
            "Das System garantiert den 2. Gewinnrang und zwar mindestens 1-mal. Zusätzlich --mal Rang 3 "
            "und 2-mal Rang 4.");
  // Rank 3 with rank-4 rows in the worst case.
  g.tranz13 = {};
  g.tranz13[11] = 10;
  g.gewinntabelle = {{{0, 0, 2, 1234}, 10}};
  GarantieProof(g);
  EXPECT_EQ(SysBewertung(g),
            "Das System garantiert den 3. Gewinnrang und zwar mindestens 2-mal. Zusätzlich 1.234-mal Rang 4.");
  // Rank 4.
  g.tranz13 = {};
  g.tranz13[10] = 10;
  g.gewinntabelle = {{{0, 0, 0, 3}, 10}};
  GarantieProof(g);
  EXPECT_EQ(SysBewertung(g), "Das System garantiert den 4. Gewinnrang und zwar mindestens 3-mal.");
}

TEST_F(GarantieTest, NoGuaranteeNamesTheMissedShareAndTheWorstCase) {
  // One row over 4 three-ways: 81 outcomes, 16 of them (all four wrong) give 9 hits.
  const Garantie g = Schnell({0, 4}, {{1, 1, 1, 1}});
  EXPECT_FALSE(g.GewGar);
  EXPECT_EQ(g.NiedrRang, 9);
  EXPECT_EQ(g.tranz13[9], 16);
  EXPECT_EQ(SysBewertung(g),
            "Das System garantiert keinen Gewinnrang. In 19,75 % der Fälle wird er verfehlt. Im "
            "\"schlimmsten\" Fall gibt es nur 9 Treffer.");
  // The prize table lists only the outcomes with a prize.
  std::int64_t gelistet = 0;
  for (const auto& p : g.gewinntabelle) gelistet += p.ausgaenge;
  EXPECT_EQ(gelistet, 81 - 16);
}

TEST_F(GarantieTest, NoOutcomeWithAPrizeGivesTheSingleEmptyLine) {
  // Eight three-ways and one row: at worst 5 hits, and 10 hits need at most 3 wrong.
  const Systemform form{0, 8};
  const Garantie g = Schnell(form, {{1, 1, 1, 1, 1, 1, 1, 1}});
  EXPECT_EQ(g, referenz::SystemBeweisen(form, {{1, 1, 1, 1, 1, 1, 1, 1}}));
  Garantie ohne = Schnell({0, 4}, {});
  EXPECT_EQ(ohne.tranz13[0], 81);
  EXPECT_EQ(ohne.gewinntabelle, (std::vector<Preisprofil>{{{0, 0, 0, 0}, 81}}));
  EXPECT_FALSE(ohne.GewGar);
}

TEST_F(GarantieTest, ExactGroupingMatchesTheWeightFoldBelowOneHundred) {
  std::mt19937 rng(99);
  for (int i = 0; i < 20; ++i) {
    const Systemform form{static_cast<int>(rng() % 5), 2 + static_cast<int>(rng() % 4)};
    std::vector<SystemReihe> rows;
    for (int r = 0; r < 2 + static_cast<int>(rng() % 30); ++r) rows.push_back(ZufallsReihe(form, rng));
    const auto bilder = referenz::AusgangsBilder(form, rows);
    EXPECT_EQ(Schnell(form, rows).gewinntabelle, referenz::GewinntabelleNachWerten(bilder));
  }
}

TEST_F(GarantieTest, CountsOfOneHundredAndMoreKeepTheirOwnLine) {
  // Two outcomes whose counts differ only beyond two digits: (11 hits 1, 10 hits 100) and
  // (11 hits 2). The old weight fold gives both 2 * 10^11 and shows one line for two profiles.
  referenz::AusgangsBild a, b;
  a.best = b.best = 11;
  a.detail[11] = 1;
  a.detail[10] = 100;
  b.detail[11] = 2;
  EXPECT_EQ(referenz::GewinntabelleNachWerten({a, b}).size(), 1u);

  // The same situation in a real system: full system over 6 three-ways (160 rows with 10 hits
  // for every outcome) plus one more row, so that profiles with counts above 100 differ.
  const Systemform form{0, 6};
  std::vector<SystemReihe> rows = Vollsystem(form);
  rows.push_back({1, 1, 1, 1, 1, 1});
  const Garantie g = Schnell(form, rows);
  EXPECT_EQ(g, referenz::SystemBeweisen(form, rows));
  EXPECT_EQ(g.gewinntabelle.front(), (Preisprofil{{2, 12, 60, 160}, 1}));
  EXPECT_EQ(g.gewinntabelle.back(), (Preisprofil{{1, 12, 60, 160}, 729 - 1 - 12 - 60 - 160}));
  EXPECT_EQ(g.gewinntabelle.size(), 5u);
}

TEST_F(GarantieTest, ProgressRisesToOneThousandAndCanStop) {
  const Systemform form{2, 9};
  std::mt19937 rng(3);
  std::vector<SystemReihe> rows;
  for (int i = 0; i < 50; ++i) rows.push_back(ZufallsReihe(form, rng));
  std::vector<int> meldungen;
  ASSERT_TRUE(SystemBeweisen(form, rows, [&](int p) {
                meldungen.push_back(p);
                return true;
              }).has_value());
  ASSERT_FALSE(meldungen.empty());
  EXPECT_TRUE(std::is_sorted(meldungen.begin(), meldungen.end()));
  EXPECT_EQ(meldungen.back(), 1000);
  EXPECT_LE(meldungen.size(), 1001u);
  EXPECT_GE(meldungen.size(), 100u);
  EXPECT_FALSE(SystemBeweisen(form, rows, [](int p) { return p < 500; }).has_value());
}

TEST_F(GarantieTest, RowsThatDoNotFitTheFormAreRefused) {
  EXPECT_THROW(SystemBeweisen({1, 1}, {{4, 4}}), std::invalid_argument);  // a two-way code on a three-way
  EXPECT_THROW(SystemBeweisen({1, 1}, {{4}}), std::invalid_argument);     // too short
  EXPECT_THROW(SystemBeweisen({7, 7}, {}), std::invalid_argument);        // more than 13 positions
}
