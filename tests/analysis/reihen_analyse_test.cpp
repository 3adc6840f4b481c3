// The guarantee check of tip rows: the transform against the plain enumeration on random tips,
// the full-system table answers, the outcomes without a prize, a stopped check.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "analysis/analyse_referenz.h"
#include "analysis/reihen_analyse.h"
#include "core/encodings.h"
#include "systems/gesm.h"
#include "systems/mimik_erfassen.h"
#include "systems/sys_intern.h"
#include "tipping/grid_routinen.h"

using namespace rw;
using namespace rw::analysis;

namespace {

core::Reihe R(const char* text) { return *core::ReiheAusText(text); }

// A random tip: per match a random set of allowed signs, rows drawn from it (repeats possible).
std::vector<core::Reihe> ZufallsTipp(std::mt19937& rng, int frei, int reihen) {
  std::vector<std::vector<int>> erlaubt(13);
  std::vector<int> spiele(13);
  for (int k = 0; k < 13; ++k) spiele[static_cast<std::size_t>(k)] = k;
  std::shuffle(spiele.begin(), spiele.end(), rng);
  for (int k = 0; k < 13; ++k) {
    std::vector<int> s{1, 2, 3};
    std::shuffle(s.begin(), s.end(), rng);
    const bool istFrei = std::find(spiele.begin(), spiele.begin() + frei, k) != spiele.begin() + frei;
    s.resize(istFrei ? 2 + rng() % 2 : 1);
    erlaubt[static_cast<std::size_t>(k)] = s;
  }
  std::vector<core::Reihe> tipp;
  for (int r = 0; r < reihen; ++r) {
    core::Reihe m = 0;
    for (int k = 1; k <= 13; ++k) {
      const auto& s = erlaubt[static_cast<std::size_t>(k - 1)];
      m |= core::CodeBit(core::Code(k, s[rng() % s.size()]));
    }
    tipp.push_back(m);
  }
  return tipp;
}

// The full system of 13 groups of signs, in generation order.
std::vector<core::Reihe> Vollsystem(const std::vector<std::string>& gruppen) {
  std::vector<core::Reihe> rows{0};
  for (int k = 1; k <= 13; ++k) {
    std::vector<core::Reihe> next;
    for (core::Reihe r : rows)
      for (char c : gruppen[static_cast<std::size_t>(k - 1)])
        next.push_back(r | core::CodeBit(core::Code(k, *core::SignIndexOfChar(c))));
    rows = next;
  }
  return rows;
}

}  // namespace

TEST(ReihenAnalyse, AgreesWithTheEnumerationOnRandomTips) {
  std::mt19937 rng(13131);
  struct Fall {
    int frei, reihenMin, reihenMax;
  };
  // Bankers only, one free match, thin and thick tips; repeated rows come with small structures.
  const Fall faelle[] = {{0, 1, 3}, {1, 1, 4}, {2, 2, 12}, {4, 1, 30}, {6, 5, 80}, {8, 1, 10}, {9, 50, 200}};
  for (const Fall& f : faelle)
    for (int lauf = 0; lauf < 6; ++lauf) {
      const int h = f.reihenMin + static_cast<int>(rng() % static_cast<unsigned>(f.reihenMax - f.reihenMin + 1));
      const std::vector<core::Reihe> tipp = ZufallsTipp(rng, f.frei, h);
      SCOPED_TRACE("frei " + std::to_string(f.frei) + ", Reihen " + std::to_string(h));
      const Analyse a = ReihenAnalyse(tipp, 0);
      const referenz::Aufzaehlung ref = referenz::ReihenAufzaehlen(tipp);
      if (a.antwort != Analyse::Antwort::Aufzaehlung) {
        // A full system by chance: the table's answer is the enumeration's.
        EXPECT_EQ(a.antwort, Analyse::Antwort::Form);
      }
      EXPECT_EQ(a.garantie.tranz13, ref.garantie.tranz13);
      EXPECT_EQ(a.garantie.gewinntabelle, ref.garantie.gewinntabelle);
      EXPECT_EQ(a.garantie.ausgaenge, ref.garantie.ausgaenge);
      EXPECT_EQ(a.garantie.reihen, h);
      EXPECT_EQ(a.garantie.NiedrRang, ref.garantie.NiedrRang);
      EXPECT_EQ(a.garantie.HochRang, ref.garantie.HochRang);
      EXPECT_EQ(a.garantie.GewGar, ref.garantie.GewGar);
      EXPECT_EQ(a.Hinweis(), !ref.garantie.GewGar);
      EXPECT_EQ(a.ohneGewinn, ref.ohneGewinn);
    }
}

TEST(ReihenAnalyse, StructureAndDistributionAreThoseOfTheGrid) {
  const std::vector<core::Reihe> tipp = {R("1,0,2,1,1,1,0,2,1,0,1,2,1"), R("1,2,2,1,0,1,0,2,2,1,1,2,1"),
                                         R("1,1,2,1,2,1,0,2,1,0,1,2,1"), R("1,0,2,1,2,1,0,2,1,0,1,2,1")};
  const Reihenstruktur s = StrukturErfassen(tipp);
  core::StringGrid grid(14, 5);
  for (int r = 1; r <= 4; ++r) tipping::TippreiheSchreiben(grid, r, tipp[static_cast<std::size_t>(r - 1)]);
  core::Mimik erwartet{};
  systems::MimikErfassen(grid, erwartet);
  for (int k = 1; k <= 13; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(s.mimik[static_cast<std::size_t>(k)].anz, erwartet[static_cast<std::size_t>(k)].anz);
    EXPECT_EQ(s.mimik[static_cast<std::size_t>(k)].arr, erwartet[static_cast<std::size_t>(k)].arr);
  }
  // Matches 2 and 5 three-ways, 9 ("1"/"2") and 10 ("1"/"0") two-ways.
  EXPECT_EQ(s.baenke, 9);
  EXPECT_EQ(s.zw, 2);
  EXPECT_EQ(s.dw, 2);
  EXPECT_TRUE(s.Baenke[1]);
  EXPECT_FALSE(s.Baenke[2]);
  EXPECT_FALSE(s.ZWe[2]);
  EXPECT_TRUE(s.ZWe[9] && s.ZWe[10] && !s.ZWe[5]);
  EXPECT_EQ(s.Ausgaenge(), 36);
  const tipping::Verteilung v = tipping::VerteilungAusReihen(tipp);
  EXPECT_EQ(v[1][1], 4);  // "1" at match 1
  EXPECT_EQ(v[2][0], 2);  // "0" at match 2
  EXPECT_EQ(v[2][1], 1);
  EXPECT_EQ(v[2][2], 1);
  EXPECT_EQ(v[5][2], 2);
  EXPECT_EQ(v[5][0], 1);
  // Outcome numbers and outcomes are each other's inverse, in the order of the outcome list.
  const std::vector<core::Reihe> gesM = systems::GesMBilden(s.mimik);
  for (std::int64_t a = 0; a < s.Ausgaenge(); ++a) {
    EXPECT_EQ(Ausgang(s, a), gesM[static_cast<std::size_t>(a)]);
    EXPECT_EQ(AusgangsNummer(s, gesM[static_cast<std::size_t>(a)]), a);
  }
}

TEST(ReihenAnalyse, SingleRow) {
  const Analyse a = ReihenAnalyse({R("1,0,2,1,1,1,0,2,1,0,1,2,1")}, 0);
  EXPECT_EQ(a.antwort, Analyse::Antwort::Aufzaehlung);
  EXPECT_EQ(a.struktur.baenke, 13);
  EXPECT_EQ(a.garantie.ausgaenge, 1);
  EXPECT_EQ(a.garantie.tranz13[13], 1);
  ASSERT_EQ(a.garantie.gewinntabelle.size(), 1u);
  EXPECT_EQ(a.garantie.gewinntabelle[0], (systems::Preisprofil{{1, 0, 0, 0}, 1}));
  EXPECT_EQ(a.garantie.NiedrRang, 13);
  EXPECT_TRUE(a.garantie.GewGar);
  EXPECT_FALSE(a.Hinweis());
  EXPECT_TRUE(a.ohneGewinn.empty());
}

TEST(ReihenAnalyse, FullSystemsAnsweredFromTheTableOnlyWhenTheRowsAreDistinct) {
  // Three two-ways: the table's entry by shape; so is any order of the same rows.
  std::vector<core::Reihe> voll = Vollsystem({"1", "10", "1", "02", "1", "1", "12", "1", "1", "1", "1", "1", "1"});
  ASSERT_EQ(voll.size(), 8u);
  std::reverse(voll.begin(), voll.end());
  const Analyse a = ReihenAnalyse(voll, 0);
  EXPECT_EQ(a.antwort, Analyse::Antwort::Form);
  EXPECT_EQ(a.tabellenNr, systems::VSysGarantieNummer(3, 0));
  EXPECT_EQ(a.garantie.tranz13[13], 8);
  ASSERT_EQ(a.garantie.gewinntabelle.size(), 1u);
  EXPECT_EQ(a.garantie.gewinntabelle[0], (systems::Preisprofil{{1, 3, 3, 1}, 8}));
  EXPECT_EQ(a.garantie.NiedrRang, 13);
  EXPECT_EQ(a.garantie.HochRang, 13);
  EXPECT_TRUE(a.garantie.GewGar);
  EXPECT_TRUE(a.struktur.ZWe[2] && a.struktur.ZWe[4] && a.struktur.ZWe[7]);
  // The table says what the enumeration finds.
  const referenz::Aufzaehlung ref = referenz::ReihenAufzaehlen(voll);
  EXPECT_EQ(a.garantie.tranz13, ref.garantie.tranz13);
  EXPECT_EQ(a.garantie.gewinntabelle, ref.garantie.gewinntabelle);

  // Eight rows over the same three two-ways with one repeated: no full system, counted.
  std::vector<core::Reihe> doppelt = voll;
  doppelt[7] = doppelt[0];
  const Analyse d = ReihenAnalyse(doppelt, 0);
  EXPECT_EQ(d.antwort, Analyse::Antwort::Aufzaehlung);
  EXPECT_EQ(d.garantie.tranz13[13], 7);
  EXPECT_EQ(d.garantie.tranz13[12], 1);
  EXPECT_EQ(d.garantie.gewinntabelle, referenz::ReihenAufzaehlen(doppelt).garantie.gewinntabelle);

  // By origin: the entry named, whatever the rows; structure and distribution are the rows'.
  const Analyse h = ReihenAnalyse(doppelt, systems::VSysGarantieNummer(3, 0));
  EXPECT_EQ(h.antwort, Analyse::Antwort::Herkunft);
  EXPECT_EQ(h.garantie.gewinntabelle[0], (systems::Preisprofil{{1, 3, 3, 1}, 8}));
  EXPECT_EQ(h.struktur.zw, 3);
  EXPECT_EQ(h.verteilung, tipping::VerteilungAusReihen(doppelt));

  // Fewer than three free matches have no entry: counted.
  const Analyse z = ReihenAnalyse(Vollsystem({"1", "10", "1", "02", "1", "1", "1", "1", "1", "1", "1", "1", "1"}), 0);
  EXPECT_EQ(z.antwort, Analyse::Antwort::Aufzaehlung);
  EXPECT_EQ(z.garantie.gewinntabelle[0], (systems::Preisprofil{{1, 2, 1, 0}, 4}));
}

TEST(ReihenAnalyse, OutcomesWithoutAPrize) {
  // Three rows, constant "1", "0", "2" over nine three-ways: an outcome's best row agrees with
  // it in the matches of its most frequent sign, 7 to 13 hits.
  const std::vector<core::Reihe> tipp = {R("1,1,1,1,1,1,1,1,1,1,1,1,1"), R("0,0,0,0,0,0,0,0,0,1,1,1,1"),
                                         R("2,2,2,2,2,2,2,2,2,1,1,1,1")};
  const Analyse a = ReihenAnalyse(tipp, 0);
  const referenz::Aufzaehlung ref = referenz::ReihenAufzaehlen(tipp);
  EXPECT_EQ(a.garantie.ausgaenge, 19683);
  EXPECT_EQ(a.garantie.NiedrRang, 7);
  EXPECT_EQ(a.garantie.HochRang, 13);
  EXPECT_FALSE(a.garantie.GewGar);
  EXPECT_TRUE(a.Hinweis());
  EXPECT_EQ(a.garantie.tranz13, ref.garantie.tranz13);
  EXPECT_EQ(static_cast<std::int64_t>(a.ohneGewinn.size()),
            a.garantie.tranz13[7] + a.garantie.tranz13[8] + a.garantie.tranz13[9]);
  EXPECT_EQ(a.ohneGewinn, ref.ohneGewinn);
  EXPECT_TRUE(std::is_sorted(a.ohneGewinn.begin(), a.ohneGewinn.end(), [&](core::Reihe x, core::Reihe y) {
    return AusgangsNummer(a.struktur, x) < AusgangsNummer(a.struktur, y);
  }));
  for (core::Reihe x : a.ohneGewinn)
    for (core::Reihe t : tipp) EXPECT_LT(core::Treffer(x, t), 10);
  // The prize table leaves them out: its outcomes and the missing ones make all.
  std::int64_t gelistet = 0;
  for (const auto& p : a.garantie.gewinntabelle) gelistet += p.ausgaenge;
  EXPECT_EQ(gelistet + static_cast<std::int64_t>(a.ohneGewinn.size()), 19683);
}

TEST(ReihenAnalyse, StoppedCheckKeepsStructureAndLeavesNoResult) {
  std::mt19937 rng(7);
  const std::vector<core::Reihe> tipp = ZufallsTipp(rng, 10, 300);
  int meldungen = 0;
  const Analyse a = ReihenAnalyse(tipp, 0, [&](int) { return ++meldungen < 5; });
  EXPECT_TRUE(a.abgebrochen);
  EXPECT_EQ(meldungen, 5);
  EXPECT_FALSE(a.Hinweis());
  EXPECT_TRUE(a.garantie.gewinntabelle.empty());
  EXPECT_EQ(a.struktur.zw + a.struktur.dw, 10);
  EXPECT_EQ(a.verteilung, tipping::VerteilungAusReihen(tipp));
  // The next check runs to the end, with progress up to 1000 in about 1000 steps.
  int letzte = -1, schritte = 0;
  bool steigend = true;
  const Analyse b = ReihenAnalyse(tipp, 0, [&](int p) {
    steigend = steigend && p > letzte;
    letzte = p;
    ++schritte;
    return true;
  });
  EXPECT_FALSE(b.abgebrochen);
  EXPECT_TRUE(steigend);
  EXPECT_EQ(letzte, 1000);
  EXPECT_GT(schritte, 300);
  EXPECT_EQ(b.garantie.gewinntabelle, referenz::ReihenAufzaehlen(tipp).garantie.gewinntabelle);
}

TEST(ReihenAnalyse, ThirteenThreeWays) {
  // One row short of the full system: counted, and every outcome but the missing row's is hit
  // with 13; the missing outcome's best row has 12.
  std::vector<core::Reihe> voll = Vollsystem(std::vector<std::string>(13, "102"));
  const core::Reihe fehlt = voll[12345];
  voll.erase(voll.begin() + 12345);
  const Analyse a = ReihenAnalyse(voll, 0);
  EXPECT_EQ(a.antwort, Analyse::Antwort::Aufzaehlung);
  EXPECT_EQ(a.garantie.ausgaenge, 1594323);
  EXPECT_EQ(a.garantie.tranz13[13], 1594322);
  EXPECT_EQ(a.garantie.tranz13[12], 1);
  EXPECT_EQ(a.garantie.NiedrRang, 12);
  // Outcomes at distance 1, 2, 3 of the missing row lose one row with 12, 11, 10 hits.
  const std::vector<systems::Preisprofil> erwartet = {{{1, 26, 312, 2288}, 1594323 - 1 - 26 - 312 - 2288},
                                                      {{1, 26, 312, 2287}, 2288},
                                                      {{1, 26, 311, 2288}, 312},
                                                      {{1, 25, 312, 2288}, 26},
                                                      {{0, 26, 312, 2288}, 1}};
  EXPECT_EQ(a.garantie.gewinntabelle, erwartet);
  EXPECT_TRUE(a.ohneGewinn.empty());
  // The missing row is the outcome whose best row has 12.
  EXPECT_EQ(AusgangsNummer(a.struktur, fehlt), 12345);
}

TEST(ReihenAnalyse, RefusesSetsThatAreNoTipRows) {
  EXPECT_THROW(ReihenAnalyse({core::CodeBit(1)}, 0), std::invalid_argument);
}
