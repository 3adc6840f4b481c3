#include "matchday/tipp_spieltag.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "core/day_count.h"
#include "core/file_io.h"
#include "core/routines.h"

namespace rw::matchday {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A folder of its own for each test.
class Ordner : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("rw_spieltag_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Pfad(const char* name) const { return (dir_ / name).string(); }
  static void Schreiben(const std::string& pfad, const Bytes& b) {
    std::ofstream(pfad, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  fs::path dir_;
};

TSpieltag Beispiel() {
  TSpieltag s;
  s.datum = core::DayCountFromDate(2024, 3, 16);
  for (int a = 1; a <= 13; ++a) {
    s.team[a][1] = "Heim " + std::to_string(a);
    s.team[a][2] = "Gast " + std::to_string(a);
    s.tendenz[a][1] = 50;
    s.tendenz[a][2] = 30;
    s.tendenz[a][3] = 20;
    s.tendnum[a][1] = 1;
    s.tendnum[a][2] = 2;
    s.tendnum[a][3] = 3;
  }
  return s;
}

using SpieltagDatei = Ordner;

TEST_F(SpieltagDatei, ShortOrMissingFileIsRefusedNamingIt) {
  Schreiben(Pfad("kurz.sptag"), Bytes(1647, 0));
  try {
    SpieltagDateiLesen(Pfad("kurz.sptag"));
    FAIL();
  } catch (const core::DateiFehler& e) {
    EXPECT_EQ(std::string(e.what()), "Der Spieltag \"" + Pfad("kurz.sptag") +
                                         "\" kann nicht gelesen werden. Die Datei ist zu kurz für einen Spieltag "
                                         "(1648 Bytes erwartet, 1647 gefunden).");
  }
  EXPECT_THROW(SpieltagDateiLesen(Pfad("fehlt.sptag")), core::DateiFehler);
  // One record and more: the first is taken.
  Bytes zwei = Beispiel().Schreiben();
  zwei.resize(2 * TSpieltag::kSize, 0x55);
  Schreiben(Pfad("zwei.sptag"), zwei);
  EXPECT_EQ(SpieltagDateiLesen(Pfad("zwei.sptag")), Beispiel());
}

TEST(AnpfiffText, WeekdayAndTime) {
  EXPECT_EQ(AnpfiffText(core::DayCountFromDateTime(2024, 3, 16, 15, 30, 0)), "Sa 15:30");
  EXPECT_EQ(AnpfiffText(core::DayCountFromDateTime(2024, 3, 15, 20, 30, 0)), "Fr 20:30");
  EXPECT_EQ(AnpfiffText(core::DayCountFromDateTime(2024, 3, 18, 9, 5, 0)), "Mo 09:05");
  EXPECT_EQ(AnpfiffText(1e12), "");
}

TEST(TippSpieltagUebernehmen, ClassFourIsShownAndCountedAsThree) {
  TSpieltag s = Beispiel();
  s.tendnum[2][3] = 4;
  s.tendnum[5][2] = 0;  // no class: plain panel, in no set
  s.tendnum[6][1] = 9;
  const TippSpieltag st = TippSpieltagUebernehmen(s);
  const SpieltagAnzeige& anz = st.anzeige;

  EXPECT_EQ(st.spieltag.tendnum[2][3], 3);
  EXPECT_EQ(anz.spiel[2].klasse[3], 3);
  EXPECT_TRUE(st.TendM[3] & core::CodeBit(core::Code(2, 3)));
  EXPECT_EQ(anz.spiel[5].klasse[2], 0);
  EXPECT_EQ(anz.spiel[6].klasse[1], 0);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_FALSE(st.TendM[c] & core::CodeBit(core::Code(5, 2)));
    EXPECT_FALSE(st.TendM[c] & core::CodeBit(core::Code(6, 1)));
  }
  // 13 home wins minus the unclassed one.
  EXPECT_EQ(core::Anzahl(st.TendM[1]), 12);
  EXPECT_EQ(core::Anzahl(st.TendM[2]), 12);
  EXPECT_EQ(core::Anzahl(st.TendM[3]), 13);
}

TEST(TippSpieltagUebernehmen, MatchLinesAsShown) {
  TSpieltag s = Beispiel();
  s.team[1][1] = "Bayern München";
  s.tendenz[1][1] = 1234.5;
  s.tendenz[1][2] = 0;
  s.anpfiff[1] = core::DayCountFromDateTime(2024, 3, 16, 15, 30, 0);
  // Ended: the score, bold, even when drawn by lot; a negative goal count has no number.
  s.spEnde[2] = true;
  s.auslosung[2] = true;
  s.ergebnis[2][1] = 3;
  s.ergebnis[2][2] = 1;
  s.spEnde[3] = true;
  s.ergebnis[3][1] = -1;
  s.ergebnis[3][2] = -1;
  // Drawn by lot without kick-off: the lot colour stays; with a kick-off it gives way.
  s.auslosung[4] = true;
  s.auslosung[5] = true;
  s.anpfiff[5] = s.anpfiff[1];
  const SpieltagAnzeige anz = TippSpieltagUebernehmen(s).anzeige;

  EXPECT_EQ(anz.datum, "16.03.2024");
  EXPECT_EQ(anz.spiel[1].paarung, "Bayern München - Gast 1");
  EXPECT_EQ(anz.spiel[1].quote[1], "1.234,50");
  EXPECT_EQ(anz.spiel[1].quote[2], "0,00");
  EXPECT_EQ(anz.spiel[1].quote[3], "20,00");

  const struct {
    int spiel;
    const char* zeit;
    bool gefaerbt;
    core::Farbe farbe;
    int groesse;
    bool fett;
  } zeilen[] = {
      {1, "Sa 15:30", true, kFarbeAnpfiff, 8, false}, {2, "3 : 1", true, kFarbeBeendet, 9, true},
      {3, "- : -", true, kFarbeBeendet, 9, true},     {4, "", true, kFarbeAusgelost, 8, false},
      {5, "Sa 15:30", true, kFarbeAnpfiff, 8, false}, {6, "", false, 0, 8, false},
  };
  for (const auto& z : zeilen) {
    const SpielAnzeige& a = anz.spiel[static_cast<std::size_t>(z.spiel)];
    EXPECT_EQ(a.zeit, z.zeit) << z.spiel;
    EXPECT_EQ(a.zeitGefaerbt, z.gefaerbt) << z.spiel;
    if (z.gefaerbt) {
      EXPECT_EQ(a.zeitFarbe, z.farbe) << z.spiel;
    }
    EXPECT_EQ(a.zeitGroesse, z.groesse) << z.spiel;
    EXPECT_EQ(a.zeitFett, z.fett) << z.spiel;
  }
  EXPECT_EQ(kFarbeAusgelost, core::RGB(0xBE, 0xF8, 0xE8));
}

// --- Saving the results ---------------------------------------------------------------------------

ErgebnisStand Stand() {
  ErgebnisStand e;
  for (int a = 1; a <= 13; ++a) e.spiel[static_cast<std::size_t>(a)] = {"1", "0", "1", true};
  e.spiel[1] = {"E", "E", "1", true};  // no result in goals
  e.spiel[2] = {"A", " 2 ", "2", true};
  e.spiel[3] = {"", "---", "", false};  // not started
  e.spiel[4] = {"-", "0", "0", false};
  e.Umsatz = 1184920;
  e.Quoten = {0, 31564.7, 1270.4, 98.5, 11.2};
  e.qFaktor = "1.234,5";
  e.tzWechsel = "4";
  e.tzAnzahl = {"", "10", "1", "1"};
  return e;
}

TEST(SpieltagMitErgebnissen, TakesTheShownValuesAndKeepsTheRest) {
  TSpieltag gelesen = Beispiel();
  gelesen.liga[7] = 2;
  gelesen.Rang39[4][2] = 9;
  gelesen.anpfiff[3] = 45000.5;
  gelesen.tendnum[2][3] = 4;  // match 2 ends "2": class 4, counted apart from class 3
  gelesen.tendnum[4][2] = 4;  // match 4 shows "0" while open: counted as well
  const TSpieltag s = SpieltagMitErgebnissen(gelesen, Stand());

  EXPECT_EQ(s.ergebnis[1][1], -1);
  EXPECT_EQ(s.ergebnis[1][2], -1);
  EXPECT_EQ(s.ergebnis[2][1], -1);
  EXPECT_EQ(s.ergebnis[2][2], 2);
  EXPECT_EQ(s.ergebnis[3][1], 0);
  EXPECT_EQ(s.ergebnis[3][2], 0);
  EXPECT_EQ(s.ergebnis[5][1], 1);
  EXPECT_EQ(s.toto[1], 1);
  EXPECT_EQ(s.toto[2], 2);
  EXPECT_EQ(s.toto[3], 0);
  EXPECT_EQ(s.toto[4], 0);
  EXPECT_TRUE(s.spEnde[1] && !s.spEnde[3] && !s.spEnde[4]);
  EXPECT_EQ(s.Umsatz, 1184920);
  EXPECT_EQ(s.Quoten[1], 31564.7);
  EXPECT_EQ(s.Quoten[4], 11.2);
  EXPECT_EQ(s.QFaktor, 1234.5);
  EXPECT_EQ(s.tzWechsel, 4);
  EXPECT_EQ(s.tzAnzahl[1], 10);
  EXPECT_EQ(s.tzAnzahl[2], 1);
  // Ten home wins of class 1, the draw of match 4 and the away win of match 2 of class 4;
  // match 3 has no sign yet.
  EXPECT_EQ(s.tendAnzahl[1], 10);
  EXPECT_EQ(s.tendAnzahl[2], 0);
  EXPECT_EQ(s.tendAnzahl[3], 0);
  EXPECT_EQ(s.tendAnzahl[4], 2);
  EXPECT_EQ(s.liga[7], 2);
  EXPECT_EQ(s.Rang39[4][2], 9);
  EXPECT_EQ(s.anpfiff[3], 45000.5);
  EXPECT_EQ(s.team[13][2], "Gast 13");
  EXPECT_EQ(s.tendnum[2][3], 4);
}

using SpieltagSpeichernTest = Ordner;

TEST_F(SpieltagSpeichernTest, WritesTheRecordOrNothingAtAll) {
  const std::string datei = Pfad("s.sptag");
  const Bytes alt = Beispiel().Schreiben();
  Schreiben(datei, alt);

  // No match day read: nothing happens.
  EXPECT_FALSE(SpieltagSpeichern("", Beispiel(), Stand()));

  // A value that does not convert: refused before the file is touched.
  const struct {
    void (*verderben)(ErgebnisStand&);
    const char* meldung;
  } faelle[] = {
      {[](ErgebnisStand& e) { e.spiel[13].gast = "x"; }, "Spiel 13: \"x\" ist keine Torzahl."},
      {[](ErgebnisStand& e) { e.qFaktor = "1.5"; }, "Der Q-Faktor \"1.5\" ist keine Zahl."},
      {[](ErgebnisStand& e) { e.spiel[6].zeichen = "3"; }, "Spiel 6: \"3\" ist kein Tippzeichen (1, 0 oder 2)."},
      {[](ErgebnisStand& e) { e.tzWechsel = "300"; }, "Zeichenwechsel: \"300\" ist keine gültige Anzahl."},
  };
  for (const auto& f : faelle) {
    ErgebnisStand e = Stand();
    f.verderben(e);
    try {
      SpieltagSpeichern(datei, Beispiel(), e);
      ADD_FAILURE() << f.meldung;
    } catch (const core::KonvertierungsFehler& ex) {
      EXPECT_STREQ(ex.what(), f.meldung);
    }
    EXPECT_EQ(core::DateiLesen(datei), alt) << f.meldung;
  }

  ASSERT_TRUE(SpieltagSpeichern(datei, Beispiel(), Stand()));
  const Bytes neu = core::DateiLesen(datei);
  ASSERT_EQ(neu.size(), TSpieltag::kSize);
  EXPECT_EQ(TSpieltag::Lesen(neu), SpieltagMitErgebnissen(Beispiel(), Stand()));
  // The goals of match 1 ("E") at offset 1284 as -1.
  EXPECT_EQ(neu[1284], 0xFF);
  EXPECT_EQ(neu[1287], 0xFF);
  // Nothing but the file is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace rw::matchday
