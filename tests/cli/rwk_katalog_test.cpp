// rwk catalogue and rwk rows, run as a user runs them, on a working folder of their own.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "rwk_lauf.h"

namespace {

namespace fs = std::filesystem;

using rwk_test::Lauf;

class RwkKatalog : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::temp_directory_path() / ("rwk_katalog_" + std::to_string(::getpid()));
    fs::remove_all(home_);
    fs::create_directories(home_ / "SysPool");
  }
  void TearDown() override { fs::remove_all(home_); }

  // Runs rwk with the working folder; standard error joins the output.
  Lauf Rwk(const std::string& argumente) const {
    rwk_test::Aufruf a;
    a.home = home_.string();
    return rwk_test::RwkLauf(argumente, a);
  }

  // A catalogue record written at the stated offsets.
  static std::string Record(int bk, int zw, int dw, int tr, int nRang, bool gar, bool intern, const std::string& fn,
                            const std::string& notiz) {
    std::string b(180, '\0');
    const int werte[] = {bk, zw, dw, tr, nRang};
    for (int f = 0; f < 5; ++f)
      for (int i = 0; i < 4; ++i)
        b[static_cast<std::size_t>(4 * f + i)] = static_cast<char>((werte[f] >> (8 * i)) & 0xFF);
    b[20] = gar ? 1 : 0;
    b[21] = intern ? 1 : 0;
    b[22] = static_cast<char>(fn.size());
    b.replace(23, fn.size(), fn);
    b[29] = static_cast<char>(notiz.size());
    b.replace(30, notiz.size(), notiz);
    return b;
  }
  void Schreiben(const fs::path& datei, const std::string& inhalt) const {
    std::ofstream(datei, std::ios::binary) << inhalt;
  }
  std::string Lesen(const fs::path& datei) const {
    std::ifstream f(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  fs::path home_;
};

std::size_t Zaehlen(const std::string& text, const std::string& teil) {
  std::size_t n = 0;
  for (std::size_t i = text.find(teil); i != std::string::npos; i = text.find(teil, i + 1)) ++n;
  return n;
}

}  // namespace

TEST_F(RwkKatalog, JsonListsTheBuiltInSystemsOnAFreshFolder) {
  const Lauf l = Rwk("catalogue --json");
  ASSERT_EQ(l.status, 0) << l.aus;
  EXPECT_EQ(Zaehlen(l.aus, "{\"nr\": "), 297u);
  EXPECT_EQ(l.aus.rfind("[\n  {\"nr\": 1, \"bk\": 8, \"zw\": 5, \"dw\": 0, \"tr\": 8, \"nRang\": 12, \"gar\": true, "
                        "\"intern\": true, \"fn\": \"\", \"notiz\": \"Das System garantiert den 2. Gewinnrang und zwar "
                        "mindestens 1-mal. Zusätzlich 4-mal Rang 3 und 2-mal Rang 4.\", \"beschreibung\": \"8 Bänke, 5 "
                        "ZW, 0 DW in 8 Reihen *\"},\n",
                        0),
            0u)
      << l.aus.substr(0, 400);
  EXPECT_NE(l.aus.find("{\"nr\": 16, \"bk\": 0, \"zw\": 13, \"dw\": 0, \"tr\": 512, \"nRang\": 11, \"gar\": true"),
            std::string::npos);
  EXPECT_NE(l.aus.find("\"beschreibung\": \"0 Bänke, 13 ZW, 0 DW in 512 Reihen *\""), std::string::npos);
  EXPECT_TRUE(l.aus.ends_with("}\n]\n"));
  EXPECT_FALSE(fs::exists(home_ / "SysAkte.rwk"));  // listing writes nothing

  const Lauf text = Rwk("catalogue");
  ASSERT_EQ(text.status, 0);
  EXPECT_NE(text.aus.find("  16  0 Bänke, 13 ZW, 0 DW in 512 Reihen *"), std::string::npos) << text.aus.substr(0, 800);
}

TEST_F(RwkKatalog, RowsOfBuiltInAndUserSystems) {
  // A catalogue of another program (two built-in records) and one user system.
  const std::string akte = Record(8, 5, 0, 8, 12, true, true, "", "alt") +
                           Record(9, 0, 4, 9, 12, true, true, "", "alt") +
                           Record(11, 1, 1, 2, 12, true, false, "qwertz", "Mein System");
  Schreiben(home_ / "SysAkte.rwk", akte);
  Schreiben(home_ / "SysPool" / "qwertz", "4,1\r\n5,3\r\n");

  const Lauf l = Rwk("catalogue --json");
  ASSERT_EQ(l.status, 0) << l.aus;
  EXPECT_EQ(Zaehlen(l.aus, "{\"nr\": "), 298u);
  EXPECT_NE(l.aus.find("{\"nr\": 298, \"bk\": 11, \"zw\": 1, \"dw\": 1, \"tr\": 2, \"nRang\": 12, \"gar\": true, "
                       "\"intern\": false, \"fn\": \"qwertz\", \"notiz\": \"Mein System\", \"beschreibung\": \"11 "
                       "Bänke, 1 ZW, 1 DW in 2 Reihen\"}"),
            std::string::npos)
      << l.aus.substr(l.aus.size() - 600);
  EXPECT_EQ(Lesen(home_ / "SysAkte.rwk"), akte);  // the program rewrites it, the listing does not

  EXPECT_EQ(Rwk("rows 298").aus, "4,1\n5,3\n");
  const Lauf eins = Rwk("rows 1");
  EXPECT_EQ(eins.status, 0);
  EXPECT_EQ(eins.aus, "4,4,4,4,4\n4,4,5,5,4\n4,5,4,5,5\n4,5,5,4,5\n5,4,4,4,5\n5,4,5,5,5\n5,5,4,5,4\n5,5,5,4,4\n");
  EXPECT_EQ(Zaehlen(Rwk("rows 290").aus, "\n"), 5832u);

  const struct {
    const char* argumente;
    const char* meldung;
  } fehler[] = {
      {"rows 0", "Ein System Nr. 0 gibt es im Katalog nicht (1 bis 298)."},
      {"rows 299", "Ein System Nr. 299 gibt es im Katalog nicht (1 bis 298)."},
  };
  for (const auto& f : fehler) {
    const Lauf r = Rwk(f.argumente);
    EXPECT_EQ(r.status, 1) << f.argumente;
    EXPECT_NE(r.aus.find(f.meldung), std::string::npos) << r.aus;
  }
  fs::remove(home_ / "SysPool" / "qwertz");
  const Lauf weg = Rwk("rows 298");
  EXPECT_EQ(weg.status, 1);
  EXPECT_NE(weg.aus.find("gibt es nicht."), std::string::npos) << weg.aus;
}
