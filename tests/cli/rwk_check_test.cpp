// rwk check, run as a program: JSON with and without the outcomes without a prize, the table
// answer of a full system, text output and refusals.
#include <gtest/gtest.h>

#include <string>

#include "rwk_lauf.h"

namespace {

using rwk_test::Lauf;

Lauf Rwk(const std::string& argumente, const std::string& eingabe) {
  rwk_test::Aufruf a;
  a.eingabe = eingabe;
  a.fehlerApart = true;
  return rwk_test::RwkLauf(argumente, a);
}

}  // namespace

TEST(RwkCheck, JsonOfASingleRow) {
  const Lauf l = Rwk("check --json --holes -", "1,0,2,1,1,1,0,2,1,0,1,2,1\r\n");
  ASSERT_EQ(l.status, 0) << l.fehler;
  EXPECT_EQ(
      l.aus,
      "{\"baenke\": 13, \"zw\": 0, \"dw\": 0, \"reihen\": 1, \"ausgaenge\": 1, \"uebersicht\": [[13, 1], [12, 0], "
      "[11, 0], [10, 0], [9, 0], [8, 0], [7, 0], [6, 0], [5, 0], [4, 0], [3, 0], [2, 0], [1, 0], [0, 0]], "
      "\"gewinntabelle\": [[1, 0, 0, 0, 1]], \"niedr_rang\": 13, \"hoch_rang\": 13, \"gew_gar\": true, "
      "\"tabelle\": false, \"hinweis\": false, \"ohne_gewinn\": []}\n");
}

TEST(RwkCheck, FullSystemFromTheTableUnlessARowRepeats) {
  std::string voll;
  for (const char* a : {"1", "0"})
    for (const char* b : {"0", "2"})
      for (const char* c : {"1", "2"}) voll += std::string("1,") + a + ",1," + b + ",1,1," + c + ",1,1,1,1,1,1\r\n";
  Lauf l = Rwk("check --json -", voll);
  ASSERT_EQ(l.status, 0) << l.fehler;
  EXPECT_NE(l.aus.find("\"baenke\": 10, \"zw\": 3, \"dw\": 0, \"reihen\": 8, \"ausgaenge\": 8"), std::string::npos)
      << l.aus;
  EXPECT_NE(l.aus.find("\"gewinntabelle\": [[1, 3, 3, 1, 8]]"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("\"tabelle\": true, \"hinweis\": false}"), std::string::npos) << l.aus;
  EXPECT_EQ(l.aus.find("ohne_gewinn"), std::string::npos);

  // The last row replaced by the first: counted, one outcome at 12 hits.
  std::string doppelt = voll.substr(0, voll.size() - 27) + voll.substr(0, 27);
  l = Rwk("check --json -", doppelt);
  ASSERT_EQ(l.status, 0) << l.fehler;
  EXPECT_NE(l.aus.find("[13, 7], [12, 1]"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("\"tabelle\": false"), std::string::npos) << l.aus;
}

TEST(RwkCheck, OutcomesWithoutAPrize) {
  // Constant rows "1", "0", "2" over nine three-ways (the rest "1"): the outcomes whose most
  // frequent sign occurs at most five times win nothing.
  const Lauf l = Rwk("check --json --holes -", "1111111111111\r\n0000000001111\r\n2222222221111\r\n");
  ASSERT_EQ(l.status, 0) << l.fehler;
  EXPECT_NE(l.aus.find("\"ausgaenge\": 19683"), std::string::npos) << l.aus;
  EXPECT_NE(
      l.aus.find("\"niedr_rang\": 7, \"hoch_rang\": 13, \"gew_gar\": false, \"tabelle\": false, \"hinweis\": true"),
      std::string::npos);
  // In outcome-list order: match 13 fastest, signs "1", "0", "2".
  EXPECT_NE(l.aus.find("\"ohne_gewinn\": [\"1,1,1,1,1,0,0,0,0,1,1,1,1\", \"1,1,1,1,1,0,0,0,2,1,1,1,1\""),
            std::string::npos)
      << l.aus.substr(l.aus.find("ohne_gewinn"), 200);
}

TEST(RwkCheck, TextShowsBothTables) {
  const Lauf l = Rwk("check -", "1,0,2,1,1,1,0,2,1,0,1,2,1\r\n1,0,2,1,1,1,0,2,1,0,1,2,2\r\n");
  ASSERT_EQ(l.status, 0) << l.fehler;
  EXPECT_NE(l.aus.find("System-Garantieübersicht"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("System-Gewinntabelle"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("Anteil %"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("12 Bänke, 1 ZW, 0 DW, 2 Reihen, 2 Ausgänge"), std::string::npos) << l.aus;
}

TEST(RwkCheck, RefusedFilesGiveTheReadersMessage) {
  struct Fall {
    const char* text;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"", "Das Textfeld ist leer, es gibt nichts zu verarbeiten."},
      {"1,0,2\r\n1,0,2,1\r\n", "Die Reihen in der Datei weisen eine unterschiedliche Anzahl an Zeichen auf."},
      {"1,0,2,1\r\n", "Die Reihe 1 in der Datei besteht nicht aus 13 Tippzeichen (1 0/X 2)."},
  };
  for (const Fall& f : faelle) {
    const Lauf l = Rwk("check --json -", f.text);
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.aus, "");
    EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
  }
  const Lauf fehlt = rwk_test::RwkLauf("check /gibt/es/nicht.txt");
  EXPECT_EQ(fehlt.status, 1);
}
