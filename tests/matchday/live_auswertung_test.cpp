#include "matchday/live_auswertung.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <random>

#include "core/day_count.h"
#include "core/file_io.h"
#include "core/number_text.h"

namespace rw::matchday {
namespace {

using core::Reihe;

TSpieltag Beispiel() {
  TSpieltag s;
  s.datum = core::DayCountFromDate(2024, 3, 16);
  for (int a = 1; a <= 13; ++a) {
    s.team[a][1] = "Heim " + std::to_string(a);
    s.team[a][2] = "Gast " + std::to_string(a);
    s.tendenz[a] = {0, 50, 30, 20};
    s.Rang[a] = {0, 1, 2, 3};
    s.tendnum[a] = {0, 1, 2, 3};
    s.ergebnis[a] = {0, 1, 1};
    s.toto[a] = 0;
    s.anpfiff[a] = s.datum + 0.625;
  }
  s.Umsatz = 1234567.5;
  s.Quoten = {0, 50000, 1200.5, 80.25, 9.75};
  return s;
}

Reihe AusText(const char* t) { return *core::ReiheAusText(t); }

// The plain evaluation: sign by sign, every row against the result and against every open match.
void Referenz(const LiveStand& st, Reihe r, int& treffer, int& chance) {
  const core::SignDigits z = *core::ZiffernAusReihe(r);
  treffer = chance = 0;
  for (int a = 1; a <= 13; ++a) {
    const bool gleich = z[static_cast<std::size_t>(a - 1)] == st.spiel[a].zeichen;
    treffer += gleich;
    chance += gleich || !st.spiel[a].ende;
  }
}

TEST(Anpfiff, ColoursAtTheBoundaries) {
  const double jetzt = 45000.5;
  const double minute = 1.0 / 1440;
  const struct {
    double anpfiff;
    AnpfiffPhase phase;
    core::Farbe farbe;
  } faelle[] = {
      {jetzt + 16 * minute, AnpfiffPhase::Spaeter, core::RGB(0x16, 0x86, 0xBC)},
      {jetzt + 14 * minute, AnpfiffPhase::Gleich, core::RGB(0x16, 0xBC, 0x8E)},
      // Exactly now: neither strict comparison holds.
      {jetzt, AnpfiffPhase::Vorbei, core::RGB(0x06, 0x39, 0x57)},
      {jetzt - minute, AnpfiffPhase::Laeuft, core::RGB(0xFF, 0xFF, 0x80)},
      {jetzt - 114 * minute, AnpfiffPhase::Laeuft, core::RGB(0xFF, 0xFF, 0x80)},
      {jetzt - 116 * minute, AnpfiffPhase::Vorbei, core::RGB(0x06, 0x39, 0x57)},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Anpfiffphase(f.anpfiff, jetzt), f.phase) << (f.anpfiff - jetzt) / minute;
    EXPECT_EQ(AnpfiffFarbe(f.phase), f.farbe);
  }
  EXPECT_EQ(AnpfiffSchrift(AnpfiffPhase::Laeuft), core::RGB(0, 0, 0));
  EXPECT_EQ(AnpfiffSchrift(AnpfiffPhase::Vorbei), core::RGB(0xFF, 0xFF, 0xFF));
}

TEST(LiveStandTest, ReadingTakesTotoSignsAndQuotasOnlyTwoDaysAfterTheDate) {
  TSpieltag sp = Beispiel();
  sp.ergebnis[2] = {0, 3, 1};
  sp.toto[2] = 2;  // the file's sign wins over the goals
  sp.ergebnis[3] = {0, -1, -1};
  sp.toto[3] = 1;
  sp.auslosung[3] = true;
  sp.spEnde[4] = true;
  sp.ergebnis[5] = {0, 25, 0};  // beyond the up-down's range

  LiveStand st;
  st.PufQuoten = {0, 1, 2, 3, 4};
  st.Umsatz = 99;
  // On the date and the next day the quotas in use stay.
  for (double spaeter : {0.0, 1.99}) {
    st.SpieltagUebernehmen(sp, sp.datum + spaeter);
    EXPECT_EQ(st.Umsatz, 99);
    EXPECT_EQ(st.PufQuoten[4], 4);
  }
  st.SpieltagUebernehmen(sp, sp.datum + 2);
  EXPECT_EQ(st.Umsatz, sp.Umsatz);
  EXPECT_EQ(st.PufQuoten, sp.Quoten);

  EXPECT_EQ(st.spiel[2].zeichen, 2);
  EXPECT_TRUE(st.spiel[3].ohneTore());
  EXPECT_EQ(st.spiel[5].tore[1], 18);
  EXPECT_EQ(st.MspEnde(), 1u << 4);
  EXPECT_EQ(st.Statusfarbe(3), kStatusAusgelost);
  EXPECT_EQ(st.Statusfarbe(4), kStatusEnde);
  EXPECT_EQ(st.Statusfarbe(1), kStatusOffen);

  // The time recolouring ends the match without goals; it keeps its toto sign.
  st.OhneToreBeenden();
  EXPECT_EQ(st.MspEnde(), (1u << 3) | (1u << 4));
  EXPECT_EQ(st.spiel[3].zeichen, 1);
  EXPECT_EQ(st.Statusfarbe(3), kStatusAusgelost);
  EXPECT_EQ(st.Offen(), 11);

  // Ending a match with goals takes the sign of its score.
  st.Umschalten(2, true);
  EXPECT_EQ(st.spiel[2].zeichen, 1);

  st.TorSetzen(1, 1, 18);
  st.TorSetzen(1, 2, 18);
  EXPECT_EQ(st.spiel[1].zeichen, 0);
  st.TorSetzen(1, 2, 0);
  EXPECT_EQ(st.spiel[1].zeichen, 1);

  st.SpieltagStart();
  EXPECT_EQ(st.MspEnde(), 0);
  EXPECT_EQ(st.spiel[1].tore[1], 0);
  EXPECT_EQ(st.spiel[1].zeichen, 0);
  EXPECT_EQ(st.spiel[3].zeichen, 1);
}

TEST(LiveAuswertung, HitsAndChancesMatchThePlainCount) {
  std::mt19937 zufall(7);
  std::vector<Reihe> reihen;
  for (int i = 0; i < 500; ++i) {
    core::SignDigits z{};
    for (int& d : z) d = static_cast<int>(zufall() % 3);
    reihen.push_back(core::ReiheAusZiffern(z));
  }
  LiveStand st;
  st.SpieltagUebernehmen(Beispiel(), 0);
  for (int a = 1; a <= 13; ++a) {
    st.TorSetzen(a, 1, static_cast<int>(zufall() % 3));
    if (a % 3 != 0) st.Umschalten(a, true);
  }
  const Auswertung w = Auswerten(st, nullptr, {reihen, {}});
  ASSERT_EQ(w.scheine.size(), 2u);
  std::array<int, 14> richtig{}, chance{};
  for (std::size_t i = 0; i < reihen.size(); ++i) {
    int t = 0, c = 0;
    Referenz(st, reihen[i], t, c);
    EXPECT_EQ(w.scheine[0].richtig[i], t);
    EXPECT_EQ(w.scheine[0].chance[i], c);
    ++richtig[static_cast<std::size_t>(t)];
    ++chance[static_cast<std::size_t>(c)];
  }
  EXPECT_EQ(w.scheine[0].richtigAnz, richtig);
  EXPECT_EQ(w.scheine[0].chanceAnz, chance);
  EXPECT_EQ(w.richtigGes, richtig);
  EXPECT_TRUE(w.scheine[1].richtig.empty());
}

TEST(LiveAuswertung, NoneEndedEveryChanceIs13AllEndedNoChances) {
  const std::vector<Reihe> reihen = {AusText("1111111111111"), AusText("0000000000000"), AusText("2222222222222")};
  LiveStand st;
  st.SpieltagUebernehmen(Beispiel(), 0);
  Auswertung w = Auswerten(st, nullptr, {reihen});
  EXPECT_TRUE(w.offen);
  EXPECT_EQ(w.scheine[0].chanceAnz[13], 3);
  EXPECT_EQ(w.scheine[0].richtigAnz[13], 1);
  EXPECT_EQ(w.scheine[0].richtigAnz[0], 2);

  for (int a = 1; a <= 13; ++a) st.Umschalten(a, true);
  w = Auswerten(st, nullptr, {reihen});
  EXPECT_FALSE(w.offen);
  EXPECT_TRUE(w.scheine[0].chance.empty());
  EXPECT_EQ(w.chanceGes, (std::array<int, 14>{}));
  EXPECT_EQ(w.scheine[0].richtig, (std::vector<std::uint8_t>{0, 13, 0}));
}

TEST(LiveAuswertung, WinningsPerRankWithUnoccupiedRanksAndTheRank4Rule) {
  // Results all "0"; rows with 13, 12, 12, 10 and 3 hits.
  const std::vector<Reihe> reihen = {AusText("0000000000000"), AusText("1000000000000"), AusText("0000000000002"),
                                     AusText("1120000000000"), AusText("1111111111000")};
  LiveStand st;
  st.SpieltagUebernehmen(Beispiel(), 0);

  const struct {
    Feld<double, 4> quoten;
    std::array<const char*, 4> texte;
    Feld<double, 4> gewinn;
    Feld<int, 4> gesAnz;
  } faelle[] = {
      {{0, 1000, 100.5, 10, 2}, {"1.000,00", "100,50", "10,00", "2,00"}, {0, 1000, 201, 0, 2}, {0, 1, 2, 0, 1}},
      // Rank 1 without winner: "unbesetzt", nothing for the row of 13 hits.
      {{0, 0, 100, 10, 2}, {"unbesetzt", "100,00", "10,00", "2,00"}, {0, 0, 200, 0, 2}, {0, 0, 2, 0, 1}},
      // No rank-4 quota: no quota texts, no winnings at all.
      {{0, 1000, 100, 10, 0}, {"", "", "", ""}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
  };
  for (const auto& f : faelle) {
    st.PufQuoten = f.quoten;
    const Auswertung w = Auswerten(st, nullptr, {reihen, reihen});
    const ScheinAuswertung& s = w.scheine[0];
    double summe = 0;
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(QuoteText(f.quoten, k), f.texte[static_cast<std::size_t>(k - 1)]);
      EXPECT_DOUBLE_EQ(s.gewinn[k], f.gewinn[k]) << k;
      EXPECT_EQ(w.RangGewGesAnz[k], 2 * f.gesAnz[k]) << k;
      EXPECT_DOUBLE_EQ(w.RangGewGesEuro[k], 2 * f.gewinn[k]);
      summe += f.gewinn[k];
    }
    // A row counts in the rank of its own hits only.
    EXPECT_EQ(s.rangAnzahl, (Feld<int, 4>{0, 1, 2, 0, 1}));
    EXPECT_DOUBLE_EQ(s.tippGewinn, summe);
    EXPECT_DOUBLE_EQ(w.GewinnGesEuro, 2 * summe);
  }
}

TEST(LiveAuswertung, SignStatisticsAndQuotaFactorRange) {
  TSpieltag sp = Beispiel();
  LiveStand st;
  st.SpieltagUebernehmen(sp, 0);
  st.TorSetzen(1, 1, 2);  // 1
  st.TorSetzen(2, 2, 3);  // 2
  st.TorSetzen(4, 1, 4);  // 1; the rest 0
  const Auswertung w = Auswerten(st, &sp, {});
  EXPECT_EQ(w.zeichen.tz, (std::array<int, 4>{0, 2, 10, 1}));
  EXPECT_EQ(w.zeichen.wechsel, 4);
  // Nothing ended: the range spans all favourites to all outsiders.
  const double dritt13 = 1594323.0;
  EXPECT_NEAR(w.qf.qmax, dritt13 * std::pow(0.5, 13), 1e-9);
  EXPECT_NEAR(w.qf.qmin, dritt13 * std::pow(0.2, 13), 1e-12);
  EXPECT_NEAR(w.qf.q, dritt13 * 0.5 * 0.2 * std::pow(0.3, 10) * 0.5, 1e-9);
  EXPECT_EQ(QFText(w.qf.qmax), "194,62");
  EXPECT_EQ(QFText(0.01234567), "0,0123");

  // Every match ended: the range closes on the result.
  for (int a = 1; a <= 13; ++a) st.Umschalten(a, true);
  const QFSpanne z = QFSpanneBerechnen(sp, st);
  EXPECT_NEAR(z.qmin, z.q, 1e-12);
  EXPECT_NEAR(z.qmax, z.q, 1e-12);

  // Without tendencies no figures.
  const QFSpanne leer = QFSpanneBerechnen(TSpieltag{}, st);
  EXPECT_EQ(leer.q + leer.qmin + leer.qmax, 0);
}

TEST(TippProfil, BankersTwoWaysAndThreeWays) {
  const std::vector<Reihe> reihen = {AusText("1111111111111"), AusText("1011111111111"), AusText("1211111111112"),
                                     AusText("1111111111110")};
  const TTippProfil p = MakeTippProfil(reihen);
  EXPECT_EQ(p.art[1], 1);
  EXPECT_EQ(p.Bank[1], 1);
  EXPECT_EQ(p.tz[1], (Feld<std::int32_t, 3>{0, 4, 0, 0}));
  EXPECT_EQ(p.m102[1], 1u << 1);
  EXPECT_EQ(p.art[2], 3);
  EXPECT_EQ(p.Bank[2], -1);
  EXPECT_EQ(p.m102[2], 0b111);
  EXPECT_EQ(p.art[13], 3);
  // Match 13 has 1, 2, 0 -> three ways; match 2 as well. A two-way:
  const TTippProfil zw = MakeTippProfil({AusText("1111111111112"), AusText("1111111111110")});
  EXPECT_EQ(zw.art[13], 2);
  EXPECT_EQ(zw.Bank[13], -1);
  EXPECT_EQ(zw.Zw[13], (Feld<std::int32_t, 2>{0, 2, 3}));
  EXPECT_EQ(zw.Zw[1], (Feld<std::int32_t, 2>{}));
  EXPECT_EQ(MakeTippProfil({}).art[1], 0);
}

TEST(LiveSpeichern, SavedResultsReadBackWithEverythingElseUnchanged) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("rw_live_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string datei = (dir / "s.sptag").string();
  TSpieltag sp = Beispiel();
  sp.ergebnis[7] = {0, -1, -1};
  sp.toto[7] = 2;
  sp.Rang39[3][2] = 9;
  sp.liga[5] = 77;
  core::DateiAtomarSchreiben(datei, sp.Schreiben());

  LiveStand st;
  st.SpieltagUebernehmen(sp, sp.datum + 3);
  st.OhneToreBeenden();
  st.TorSetzen(1, 1, 18);
  st.TorSetzen(1, 2, 17);
  st.Umschalten(1, true);
  const QFSpanne q = QFSpanneBerechnen(sp, st);
  ASSERT_TRUE(SpieltagSpeichern(datei, sp, ErgebnisStandAus(st, QFText(q.q))));

  const TSpieltag neu = TSpieltag::Lesen(core::DateiLesen(datei));
  TSpieltag erwartet = sp;
  erwartet.ergebnis[1] = {0, 18, 17};
  erwartet.toto[1] = 1;
  erwartet.spEnde[1] = true;
  erwartet.spEnde[7] = true;
  erwartet.tzAnzahl = {0, 1, 11, 1};
  erwartet.tzWechsel = 3;
  erwartet.tendAnzahl = {0, 1, 11, 1, 0};
  erwartet.QFaktor = *core::ParseNumber(QFText(q.q));
  EXPECT_EQ(neu, erwartet);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace rw::matchday
