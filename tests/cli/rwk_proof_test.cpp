// rwk proof, run as a program: output, JSON and refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rwk_lauf.h"

namespace {

using rwk_test::Lauf;

// Runs rwk with the arguments and the text on standard input; standard error joins the output.
Lauf Rwk(const std::string& argumente, const std::string& eingabe) {
  rwk_test::Aufruf a;
  a.eingabe = eingabe;
  return rwk_test::RwkLauf(argumente, a);
}

// The blank-separated fields of a table's first line: two lines below its title.
std::vector<std::string> ErsteZeile(const std::string& aus, const std::string& titel) {
  std::istringstream in(aus);
  std::string zeile;
  while (std::getline(in, zeile) && zeile != titel) {
  }
  std::getline(in, zeile);
  std::getline(in, zeile);
  std::istringstream z(zeile);
  std::vector<std::string> felder;
  for (std::string f; z >> f;) felder.push_back(f);
  return felder;
}

}  // namespace

TEST(RwkProof, JsonOfOneRowOverTwoThreeWays) {
  const Lauf l = Rwk("proof --json", "1 1\n1 1\n");
  ASSERT_EQ(l.status, 0) << l.aus;
  // Identical rows: no two-way or three-way position is left.
  EXPECT_EQ(
      l.aus,
      "{\"baenke\": 13, \"zw\": 0, \"dw\": 0, \"reihen\": 2, \"ausgaenge\": 1, \"uebersicht\": [[13, 1], [12, 0], "
      "[11, 0], [10, 0], [9, 0], [8, 0], [7, 0], [6, 0], [5, 0], [4, 0], [3, 0], [2, 0], [1, 0], [0, 0]], "
      "\"gewinntabelle\": [[2, 0, 0, 0, 1]], \"niedr_rang\": 13, \"hoch_rang\": 13, \"gew_gar\": true, \"satz\": "
      "\"Das System garantiert den 1. Gewinnrang und zwar sogar 2-mal. Zusätzlich --mal Rang 2, --mal Rang 3 "
      "und --mal Rang 4.\"}\n");
}

TEST(RwkProof, JsonWithoutGuarantee) {
  // Three rows over six three-ways: 90 outcomes are four away from every row.
  const Lauf l = Rwk("proof --json -", "111111\n000000\n222222\n");
  ASSERT_EQ(l.status, 0) << l.aus;
  EXPECT_NE(l.aus.find("\"ausgaenge\": 729"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("[9, 90]"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("\"niedr_rang\": 9, \"hoch_rang\": 13, \"gew_gar\": false"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("Im \\\"schlimmsten\\\" Fall gibt es nur 9 Treffer."), std::string::npos) << l.aus;
}

TEST(RwkProof, ReadableOutputFromAFile) {
  const auto datei = std::filesystem::temp_directory_path() / "rwk_system.txt";
  std::ofstream(datei) << "1;0;2;1\r\n2;0;1;1\r\n";
  const Lauf l = Rwk("proof " + datei.string(), "");
  std::filesystem::remove(datei);
  ASSERT_EQ(l.status, 0) << l.aus;
  EXPECT_NE(l.aus.find("System: 11 Bänke, 2 ZW, 0 DW, 2 Reihen, 4 Ausgänge"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("System-Gewinntabelle"), std::string::npos);
  EXPECT_NE(l.aus.find("Das System garantiert den 2. Gewinnrang"), std::string::npos);
}

TEST(RwkProof, TablesReadAsInTheSystemWindow) {
  // The full system over 7 three-ways: every one of the 2 187 outcomes has one row with 13 hits,
  // 14 with 12, 84 with 11 and 280 with 10, so the prize table has one line.
  std::string zeilen;
  for (int n = 0; n < 2187; ++n) {
    std::string z;
    for (int k = 0, m = n; k < 7; ++k, m /= 3) z += "102"[m % 3];
    zeilen += z + "\n";
  }
  const Lauf l = Rwk("proof", zeilen);
  ASSERT_EQ(l.status, 0) << l.aus;
  // The window writes the overview's counts as "#,##0" and the prize table's outcome count as a
  // plain number.
  using Felder = std::vector<std::string>;
  EXPECT_EQ(ErsteZeile(l.aus, "System-Garantieübersicht"), (Felder{"13", "2.187", "100,00"})) << l.aus;
  EXPECT_EQ(ErsteZeile(l.aus, "System-Gewinntabelle"), (Felder{"1", "14", "84", "280", "2187", "100,00"})) << l.aus;
  EXPECT_NE(l.aus.find("\n      13      12      11      10        Anzahl    Anteil %\n"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("\n      12             0\n"), std::string::npos) << l.aus;  // no share for none
}

TEST(RwkProof, RefusalsGoToStandardErrorWithStatusOne) {
  const struct {
    const char* eingabe;
    const char* meldung;
  } faelle[] = {
      {"", "Das Textfeld ist leer, es gibt nichts zu verarbeiten."},
      {"1,0,2\n1,0,2,1\n",
       "Bitte korrigieren: Die erste Reihe ist 5 Zeichen lang, Reihe 2 hingegen 7 Zeichen.\n\nIch "
       "breche erst einmal ab."},
      {"1 0 2 3\n", "Es werden vier Platzhalter (1 0 2 3) verwendet"},
      {"11111111111111\n", "Die Reihen haben mehr als 13 Positionen."},
  };
  for (const auto& f : faelle) {
    const Lauf l = Rwk("proof --json", f.eingabe);
    EXPECT_EQ(l.status, 1) << f.eingabe;
    EXPECT_NE(l.aus.find(f.meldung), std::string::npos) << l.aus;
  }
  EXPECT_EQ(Rwk("proof /gibt/es/nicht.txt", "").status, 1);
}

TEST(Rwk, VersionAndHelp) {
  EXPECT_EQ(Rwk("--version", "").aus, "rwk (Reihenwerk) 1.4.1.0\n");
  const Lauf hilfe = Rwk("--help", "");
  EXPECT_EQ(hilfe.status, 0);
  EXPECT_NE(hilfe.aus.find("proof"), std::string::npos);
}
