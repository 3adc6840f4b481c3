// rwk matchday and rwk qf, run as a program on match-day files laid out byte by byte.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../satz_bytes.h"
#include "rwk_lauf.h"

namespace {

namespace fs = std::filesystem;
using namespace satz_bytes;
using rwk_test::Lauf;

// Runs rwk with the arguments and the text on standard input; standard error joins the output.
Lauf Rwk(const std::string& argumente, const std::string& eingabe = "") {
  rwk_test::Aufruf a;
  a.eingabe = eingabe;
  return rwk_test::RwkLauf(argumente, a);
}

class RwkSpieltag : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("rwk_md_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Datei(const char* name, const Bytes& b) {
    const std::string p = (dir_ / name).string();
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return p;
  }
  fs::path dir_;
};

// Match 1 played and ended, match 13 drawn by lot; everything else zero.
Bytes Gespielt() {
  Bytes b(1648, 0);
  PutF64(b, 0, 45367.0);           // 16 Mar 2024
  PutText(b, 8, "M\xFCnchen");     // team[1][1]
  PutText(b, 39, "K\xF6ln");       // team[1][2]
  PutText(b, 783, "Gast \"13\"");  // team[13][2]
  PutF64(b, 816, 50.0);            // tendenz[1][1..3]
  PutF64(b, 824, 30.0);
  PutF64(b, 832, 20.0);
  PutF64(b, 1120, 20.25);  // tendenz[13][3]
  b[1245] = 1;             // tendnum[1][1..3], class 4 as stored
  b[1246] = 2;
  b[1247] = 4;
  Put32(b, 1284, 2);  // ergebnis[1]
  Put32(b, 1288, -1);
  b[1388] = 2;                           // toto[1]
  b[1401] = 1;                           // spEnde[1]
  b[1426] = 1;                           // auslosung[13]
  PutF64(b, 1432, 45367.0 + 15.5 / 24);  // anpfiff[1]: 15:30
  PutF64(b, 1592, 1234567.5);            // Umsatz
  PutF64(b, 1600, -1.0);                 // Quoten[1..4]
  PutF64(b, 1616, 98.5);
  PutF64(b, 1624, 12.25);
  return b;
}

// Every match: 50 % for the home win, 25 % each for the others.
Bytes Tendenzen() {
  Bytes b(1648, 0);
  for (int a = 0; a < 13; ++a) {
    PutF64(b, 816 + 24 * a, 50.0);
    PutF64(b, 824 + 24 * a, 25.0);
    PutF64(b, 832 + 24 * a, 25.0);
  }
  return b;
}

TEST_F(RwkSpieltag, JsonHoldsEveryFieldAsStored) {
  const Lauf l = Rwk("matchday --json " + Datei("g.sptag", Gespielt()));
  ASSERT_EQ(l.status, 0) << l.aus;
  std::string spiele =
      "{\"heim\": \"München\", \"gast\": \"Köln\", \"anpfiff\": \"2024-03-16T15:30\", \"tendenz\": [50, 30, 20], "
      "\"klasse\": [1, 2, 4], \"ergebnis\": [2, -1], \"toto\": 2, \"ende\": true, \"auslosung\": false}";
  const std::string leer =
      "{\"heim\": \"\", \"gast\": \"\", \"anpfiff\": null, \"tendenz\": [0, 0, 0], \"klasse\": [0, 0, 0], "
      "\"ergebnis\": [0, 0], \"toto\": 0, \"ende\": false, \"auslosung\": false}";
  for (int a = 2; a <= 12; ++a) spiele += ", " + leer;
  spiele +=
      ", {\"heim\": \"\", \"gast\": \"Gast \\\"13\\\"\", \"anpfiff\": null, \"tendenz\": [0, 0, 20.25], "
      "\"klasse\": [0, 0, 0], \"ergebnis\": [0, 0], \"toto\": 0, \"ende\": false, \"auslosung\": true}";
  EXPECT_EQ(l.aus, "{\"datum\": \"2024-03-16\", \"spiele\": [" + spiele +
                       "], \"umsatz\": 1234567.5, \"quoten\": [-1, 0, 98.5, 12.25]}\n");
}

TEST_F(RwkSpieltag, ReadableOutput) {
  const Lauf l = Rwk("matchday " + Datei("g.sptag", Gespielt()));
  ASSERT_EQ(l.status, 0) << l.aus;
  EXPECT_NE(l.aus.find("Spieltag Sa 16.03.2024"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("Sa 15:30 16.03."), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("München - Köln"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("50,00  30,00  20,00  1 2 4    2:-  Toto 2"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("Umsatz: 1.234.567,50 €"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("13 Richtige -, 12 Richtige -, 11 Richtige 98,50 €, 10 Richtige 12,25 €"), std::string::npos)
      << l.aus;
}

TEST_F(RwkSpieltag, QuotaFactorOfEachRow) {
  const std::string sptag = Datei("t.sptag", Tendenzen());
  // Rows as a tip-row file writes them, with either separator and CR LF; blank lines are skipped.
  const std::string reihen = "1,1,1,1,1,1,1,1,1,1,1,1,1\r\n\r\n0;1;1;1;1;1;1;1;1;1;1;1;2\r\n";
  const Lauf json = Rwk("qf --json --matchday " + sptag, reihen);
  ASSERT_EQ(json.status, 0) << json.aus;
  // 3^13 * 0.5^13 and 3^13 * 0.5^11 * 0.25^2, exact in binary.
  EXPECT_EQ(json.aus,
            "[{\"reihe\": \"1,1,1,1,1,1,1,1,1,1,1,1,1\", \"qf\": 194.6195068359375}, "
            "{\"reihe\": \"0,1,1,1,1,1,1,1,1,1,1,1,2\", \"qf\": 48.654876708984375}]\n");

  const Lauf text = Rwk("qf --matchday " + sptag + " " + Datei("r.txt", Bytes(reihen.begin(), reihen.end())));
  ASSERT_EQ(text.status, 0) << text.aus;
  EXPECT_EQ(text.aus,
            "1,1,1,1,1,1,1,1,1,1,1,1,1         194,6\n"
            "0,1,1,1,1,1,1,1,1,1,1,1,2         48,65\n");
}

TEST_F(RwkSpieltag, RefusalsGoToStandardErrorWithStatusOne) {
  Bytes kurz = Gespielt();
  kurz.resize(1647);
  const std::string abgeschnitten = Datei("kurz.sptag", kurz);
  const std::string gut = Datei("t.sptag", Tendenzen());
  const struct {
    std::string argumente, eingabe, meldung;
  } faelle[] = {
      {"matchday " + abgeschnitten, "",
       "Die Datei ist zu kurz für einen Spieltag (1648 Bytes erwartet, 1647 gefunden)."},
      {"matchday --json " + abgeschnitten, "", "zu kurz"},
      {"qf --matchday " + abgeschnitten, "1111111111111\n", "zu kurz"},
      {"matchday " + (dir_ / "fehlt.sptag").string(), "", "gibt es nicht"},
      {"qf --matchday " + gut, "1111111111111\n111111111111\n", "Zeile 2 ist keine Tippreihe"},
      {"qf --matchday " + gut, "1111111111111\r111111111111\r", "Zeile 2 ist keine Tippreihe"},  // CR alone
      {"qf --matchday " + gut + " " + (dir_ / "fehlt.txt").string(), "", "fehlt.txt\" gibt es nicht."},
      {"qf --matchday " + gut + " " + dir_.string(), "", "ist ein Ordner, keine Datei."},
      {"matchday " + dir_.string(), "", "ist ein Ordner, keine Datei."},
      {"matchday /dev/zero", "", "\"/dev/zero\" ist keine gewöhnliche Datei"},
  };
  for (const auto& f : faelle) {
    const Lauf l = Rwk(f.argumente, f.eingabe);
    EXPECT_EQ(l.status, 1) << f.argumente;
    EXPECT_NE(l.aus.find(f.meldung), std::string::npos) << l.aus;
  }
  EXPECT_NE(Rwk("qf", "1111111111111\n").status, 0);  // the match day is required
}

}  // namespace
