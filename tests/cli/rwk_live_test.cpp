// rwk live, run as a program on a match day laid out byte by byte and slips as text files.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../satz_bytes.h"
#include "rwk_lauf.h"

namespace {

namespace fs = std::filesystem;
using namespace satz_bytes;
using rwk_test::Lauf;

// Standard error apart, so the JSON stands alone.
Lauf Rwk(const std::string& argumente) {
  rwk_test::Aufruf a;
  a.fehlerApart = true;
  return rwk_test::RwkLauf(argumente, a);
}

// 16 Mar 2024 (long past: its turnover and quotas are taken). Every match 1:1 (sign 0), match 1
// 2:0 (sign 1), match 13 without goals and toto sign 2; matches 1..5 ended. Tendencies 50/30/20
// with classes 1/2/3.
Bytes Spieltag(double q1, double q4) {
  Bytes b(1648, 0);
  PutF64(b, 0, 45367.0);
  for (int a = 0; a < 13; ++a) {
    for (int k = 0; k < 3; ++k) {
      PutF64(b, 816 + 24 * a + 8 * k, k == 0 ? 50.0 : k == 1 ? 30.0 : 20.0);
      b[1128 + 3 * a + k] = static_cast<std::uint8_t>(k + 1);  // Rang
      b[1245 + 3 * a + k] = static_cast<std::uint8_t>(k + 1);  // tendnum
    }
    Put32(b, 1284 + 8 * a, 1);
    Put32(b, 1288 + 8 * a, 1);
    if (a < 5) b[1401 + a] = 1;
  }
  Put32(b, 1284, 2);
  Put32(b, 1288, 0);
  b[1388] = 1;
  Put32(b, 1284 + 8 * 12, -1);
  Put32(b, 1288 + 8 * 12, -1);
  b[1388 + 12] = 2;
  PutF64(b, 1592, 5000000.0);
  PutF64(b, 1600, q1);
  PutF64(b, 1608, 100.0);
  PutF64(b, 1616, 10.0);
  PutF64(b, 1624, q4);
  return b;
}

class RwkLive : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("rwk_live_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // 13 hits, 12 hits, 1 hit (chance 8: matches 2..5 and 13 are lost).
    a_ = Datei("A.txt", "1,0,0,0,0,0,0,0,0,0,0,0,2\r\n0,0,0,0,0,0,0,0,0,0,0,0,2\r\n1,1,1,1,1,1,1,1,1,1,1,1,1\r\n");
    b_ = Datei("B.txt", "1,0,0,0,0,0,0,0,0,0,0,0,2\r\n\r\n");
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Datei(const char* name, const std::string& text) {
    const std::string p = (dir_ / name).string();
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  std::string Sptag(const Bytes& b) {
    const std::string p = (dir_ / "s.sptag").string();
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return p;
  }
  Bytes Lesen(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
  }
  std::string a_, b_;
  fs::path dir_;
};

std::string Feld(const std::string& json, const std::string& name) {
  const std::size_t p = json.find("\"" + name + "\": ");
  if (p == std::string::npos) return "<fehlt>";
  const std::size_t von = p + name.size() + 4;
  std::size_t bis = von;
  int tiefe = 0;
  for (; bis < json.size(); ++bis) {
    const char c = json[bis];
    if (c == '[' || c == '{') ++tiefe;
    if (c == ']' || c == '}') {
      if (tiefe == 0) break;
      --tiefe;
    }
    if (c == ',' && tiefe == 0) break;
  }
  return json.substr(von, bis - von);
}

TEST_F(RwkLive, TheStateRightAfterReadingTheMatchDay) {
  const Lauf l = Rwk("live --json --matchday " + Sptag(Spieltag(1000, 5)) + " --slip " + a_ + " --slip " + b_);
  ASSERT_EQ(l.status, 0) << l.fehler;
  const std::string& j = l.aus;
  EXPECT_EQ(Feld(j, "ergebnis"), "[1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2]");
  // Matches 1..5 ended by the file, 13 by having no goals.
  EXPECT_EQ(Feld(j, "offen"), "7");
  EXPECT_EQ(Feld(j, "tz"), "[1, 11, 1]");
  EXPECT_EQ(Feld(j, "tz_wechsel"), "2");
  EXPECT_EQ(Feld(j, "richtig"), "[1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0]");
  EXPECT_EQ(Feld(j, "chance"), "[1, 1, 0, 0]");
  EXPECT_EQ(Feld(j, "rang_anzahl"), "[1, 1, 0, 0]");
  EXPECT_EQ(Feld(j, "gewinn"), "[1000, 100, 0, 0]");
  EXPECT_EQ(Feld(j, "tipp_gewinn"), "1100");
  EXPECT_EQ(Feld(j, "reihen"), "[[1, 13, 13], [2, 12, 12], [3, 1, 8]]");
  EXPECT_NE(j.find("{\"datei\": \"B.txt\", \"richtig\": [1, 0,"), std::string::npos) << j;
  EXPECT_EQ(Feld(j, "richtig_ges"), "[2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0]");
  EXPECT_EQ(Feld(j, "chance_ges"), "[2, 1, 0, 0]");
  EXPECT_EQ(Feld(j, "rang_anz_ges"), "[2, 1, 0, 0]");
  EXPECT_EQ(Feld(j, "rang_euro_ges"), "[2000, 100, 0, 0]");
  EXPECT_EQ(Feld(j, "gewinn_ges"), "2100");
  EXPECT_NE(Feld(j, "qf"), "0");
}

TEST_F(RwkLive, UnoccupiedRankAndNoRank4QuotaPayNothing) {
  const struct {
    double q1, q4;
    const char *gewinn, *anzGes, *gesamt;
  } faelle[] = {
      {0, 5, "[0, 100, 0, 0]", "[0, 2, 0, 0]", "200"},
      {1000, 0, "[0, 0, 0, 0]", "[0, 0, 0, 0]", "0"},
  };
  for (const auto& f : faelle) {
    const Lauf l = Rwk("live --json --matchday " + Sptag(Spieltag(f.q1, f.q4)) + " --slip " + a_ + " --slip " + a_);
    ASSERT_EQ(l.status, 0) << l.fehler;
    EXPECT_EQ(Feld(l.aus, "gewinn"), f.gewinn);
    EXPECT_EQ(Feld(l.aus, "rang_anzahl"), "[1, 1, 0, 0]");
    EXPECT_EQ(Feld(l.aus, "rang_anz_ges"), f.anzGes);
    EXPECT_EQ(Feld(l.aus, "gewinn_ges"), f.gesamt);
  }
}

TEST_F(RwkLive, ScoresAndEndedMatchesGivenOnTheCommandLine) {
  const std::string sptag = Sptag(Spieltag(1000, 5));
  // All ended: no chances at all, and the range closes on the result.
  Lauf l = Rwk("live --json --matchday " + sptag + " --slip " + a_ +
               " --scores 0:1,0:0,0:0,0:0,0:0,0:0,0:0,0:0,0:0,0:0,0:0,0:0,E --ended all");
  ASSERT_EQ(l.status, 0) << l.fehler;
  EXPECT_EQ(Feld(l.aus, "ergebnis"), "[2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2]");
  EXPECT_EQ(Feld(l.aus, "offen"), "0");
  EXPECT_EQ(Feld(l.aus, "chance"), "null");
  EXPECT_EQ(Feld(l.aus, "chance_ges"), "null");
  EXPECT_EQ(Feld(l.aus, "reihen"), "[[1, 12, null], [2, 12, null], [3, 0, null]]");
  const double qf = std::stod(Feld(l.aus, "qf"));
  EXPECT_GT(qf, 0);
  EXPECT_NEAR(std::stod(Feld(l.aus, "qf_min")), qf, qf * 1e-12);
  EXPECT_NEAR(std::stod(Feld(l.aus, "qf_max")), qf, qf * 1e-12);

  // None ended: every row may still reach 13, the match without goals included.
  l = Rwk("live --json --matchday " + sptag + " --slip " + a_ + " --ended none");
  ASSERT_EQ(l.status, 0) << l.fehler;
  EXPECT_EQ(Feld(l.aus, "offen"), "13");
  EXPECT_EQ(Feld(l.aus, "chance"), "[3, 0, 0, 0]");
  // Goals 18:18 are a draw.
  l = Rwk("live --json --matchday " + sptag + " --slip " + a_ +
          " --scores 18:18,1:1,1:1,1:1,1:1,1:1,1:1,1:1,1:1,1:1,1:1,1:1,3:2 --ended 1,13");
  ASSERT_EQ(l.status, 0) << l.fehler;
  EXPECT_EQ(Feld(l.aus, "ergebnis"), "[0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1]");
  EXPECT_EQ(Feld(l.aus, "offen"), "11");
}

TEST_F(RwkLive, SaveWritesTheResultsAndNothingElse) {
  const Bytes alt = Spieltag(1000, 5);
  const std::string sptag = Sptag(alt);
  const Lauf l = Rwk("live --save --matchday " + sptag + " --slip " + a_ +
                     " --scores 2:0,3:1,1:1,1:1,1:1,1:1,1:1,1:1,1:1,1:1,1:1,1:1,E --ended all");
  ASSERT_EQ(l.status, 0) << l.fehler;
  Bytes neu = Lesen(sptag);
  ASSERT_EQ(neu.size(), 1648u);
  Bytes erwartet = Spieltag(1000, 5);
  Put32(erwartet, 1292, 3);  // match 2: 3:1, sign 1
  Put32(erwartet, 1296, 1);
  erwartet[1389] = 1;
  for (int a = 0; a < 13; ++a) erwartet[1401 + a] = 1;
  // Results per tendency class 1..4, signs 1 0 2, sign changes.
  const std::uint8_t statistik[] = {2, 10, 1, 0, 2, 10, 1, 2};
  std::copy(std::begin(statistik), std::end(statistik), erwartet.begin() + 1632);
  // The quota factor of 1 1 0 ... 0 2: 3^13 * 0.5^2 * 0.3^10 * 0.2 = 0.47 as shown.
  PutF64(erwartet, 1640, 0.47);
  EXPECT_EQ(neu, erwartet);
}

TEST_F(RwkLive, BadInputIsRefusedAndChangesNothing) {
  const Bytes alt = Spieltag(1000, 5);
  const std::string kurz = Datei("kurz.sptag", std::string(1000, '\0'));
  const std::string falsch = Datei("falsch.txt", "1,0,2\r\n");
  const std::string dreizehn = "1:1,1:1,1:1,1:1,1:1,1:1,1:1,1:1,1:1,1:1,1:1,1:1,";
  const struct {
    std::string argumente;
    const char* meldung;
  } faelle[] = {
      {"--matchday " + (dir_ / "fehlt.sptag").string(), "fehlt.sptag"},
      {"--matchday " + kurz, "kurz.sptag"},
      {"--matchday @ --slip " + (dir_ / "fehlt.txt").string(), "Die Spielschein-Datei"},
      {"--matchday @ --slip " + falsch, "falsch.txt"},
      {"--matchday @ --scores " + dreizehn + "19:0", "Spiel 13: \"19\" ist keine Torzahl von 0 bis 18."},
      {"--matchday @ --scores " + dreizehn + "x", "Spiel 13: \"x\" ist kein Ergebnis"},
      {"--matchday @ --scores 1:1", "--scores braucht 13"},
      {"--matchday @ --ended 1,14", "--ended: \"14\""},
  };
  for (const auto& f : faelle) {
    const std::string sptag = Sptag(alt);
    std::string arg = f.argumente;
    if (const std::size_t p = arg.find('@'); p != std::string::npos) arg.replace(p, 1, sptag);
    const Lauf l = Rwk("live --save --slip " + a_ + " " + arg);
    EXPECT_EQ(l.status, 1) << arg;
    EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
    EXPECT_TRUE(l.aus.empty()) << l.aus;
    EXPECT_EQ(Lesen(sptag), alt) << arg;
  }
}

}  // namespace
