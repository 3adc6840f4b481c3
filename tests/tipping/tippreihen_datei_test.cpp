/*
 * Checks reading and writing tip rows as text files: GridtoSpielschein writes each row as thirteen
 * signs with comma or semicolon separators, GridinZwischenablageText gives the same lines as text,
 * TippreihenAusText parses text of many forms into the comma form or a refusal, and
 * SpielscheinToGrid reads a file into a grid. The Ordner fixture gives each test its own empty
 * folder and sets the German locale, so quota factors appear with decimal commas.
 */
#include "tipping/tippreihen_datei.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/file_io.h"
#include "core/number_text.h"
#include "core/routines.h"

namespace rw::tipping {
namespace {

namespace fs = std::filesystem;

// A row grid with the QF column 14, rows given as 13 sign characters.
core::StringGrid Gitter(std::initializer_list<const char*> reihen) {
  // Each row carries the quota text "12,34", so tests can see whether reading clears or keeps it.
  core::StringGrid g(15, static_cast<int>(reihen.size()) + 1);
  int r = 1;
  for (const char* reihe : reihen) {
    g.SetCell(0, r, std::to_string(r));
    for (int a = 1; a <= 13; ++a) g.SetCell(a, r, std::string(1, reihe[a - 1]));
    g.SetCell(14, r, "12,34");
    ++r;
  }
  return g;
}

// Data rows of a grid as 13-character texts.
std::vector<std::string> Reihen(const core::StringGrid& g) {
  std::vector<std::string> out;
  for (int r = 1; r < g.RowCount(); ++r) {
    std::string s;
    for (int a = 1; a <= 13; ++a) s += g.Cells(a, r);
    out.push_back(s);
  }
  return out;
}

class Ordner : public ::testing::Test {
 protected:
  void SetUp() override {
    core::SetNumberLocale(core::German());
    // Naming the folder by process id and test name keeps concurrent runs and separate tests
    // apart; removing it first clears leftovers from an aborted run.
    dir_ = fs::temp_directory_path() / ("rw_tippreihen_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Pfad(const std::string& name) const { return (dir_ / name).string(); }
  // Binary mode keeps "\r\n" exactly as written and read, so the expected line endings can be
  // compared byte for byte.
  void Schreiben(const std::string& name, const std::string& inhalt) const {
    std::ofstream(Pfad(name), std::ios::binary) << inhalt;
  }
  std::string Lesen(const std::string& name) const {
    std::ifstream f(Pfad(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  fs::path dir_;
};

TEST_F(Ordner, WritesBothFormsWithCrLfAfterEveryLine) {
  const core::StringGrid g = Gitter({"1021021021021", "0000000000002"});
  // false writes commas and true writes semicolons; each line, the last included, ends in "\r\n".
  GridtoSpielschein(g, Pfad("a.txt"), false);
  GridtoSpielschein(g, Pfad("a.csv"), true);
  EXPECT_EQ(Lesen("a.txt"), "1,0,2,1,0,2,1,0,2,1,0,2,1\r\n0,0,0,0,0,0,0,0,0,0,0,0,2\r\n");
  EXPECT_EQ(Lesen("a.csv"), "1;0;2;1;0;2;1;0;2;1;0;2;1\r\n0;0;0;0;0;0;0;0;0;0;0;0;2\r\n");
  // The clipboard gets the lines of the text form.
  EXPECT_EQ(GridinZwischenablageText(g), Lesen("a.txt"));
  // Replacing a file leaves no temporary behind.
  GridtoSpielschein(Gitter({"2222222222222"}), Pfad("a.txt"), false);
  EXPECT_EQ(Lesen("a.txt"), "2,2,2,2,2,2,2,2,2,2,2,2,2\r\n");
  // Only a.txt and a.csv remain after the replacement.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 2);
}

TEST_F(Ordner, WriteIntoAMissingFolderFailsWithoutLeavingAFile) {
  // The write throws DateiFehler, and the missing folder is not created.
  EXPECT_THROW(GridtoSpielschein(Gitter({"1111111111111"}), Pfad("fehlt/a.txt"), false), core::DateiFehler);
  EXPECT_FALSE(fs::exists(Pfad("fehlt")));
}

TEST_F(Ordner, RoundTripInBothFormsReplacesRowsAndNumbersThem) {
  const core::StringGrid quelle = Gitter({"1021021021021", "0000000000002", "2221110001020"});
  for (bool csv : {false, true}) {
    const std::string datei = Pfad(csv ? "r.csv" : "r.txt");
    GridtoSpielschein(quelle, datei, csv);
    // The target held more rows, and quota factors that no longer belong to them.
    core::StringGrid ziel = Gitter({"1111111111111", "1111111111111", "1111111111111", "1111111111111"});
    // With no match day, rows are read but no quota factors are computed.
    const EinleseErgebnis e = SpielscheinToGrid(ziel, datei, 14, nullptr);
    EXPECT_TRUE(e.gefuellt);
    EXPECT_TRUE(e.meldung.empty());
    // Three rows plus the heading: the fourth old row is gone.
    EXPECT_EQ(ziel.RowCount(), 4);
    EXPECT_EQ(Reihen(ziel), Reihen(quelle));
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(core::StrToInt(ziel.Cells(0, r)), r);
      EXPECT_EQ(ziel.Cells(14, r), "") << "no match day: no quota factor";
    }
  }
}

TEST(TippreihenAusText, TolerantReadingGivesTheCommaForm) {
  const std::vector<std::string> erwartet = {"1,0,2,1,0,2,1,0,2,1,0,2,1", "2,2,2,0,0,0,1,1,1,2,0,1,1"};
  const struct {
    const char* name;
    std::string text;
  } faelle[] = {
      {"commas", "1,0,2,1,0,2,1,0,2,1,0,2,1\r\n2,2,2,0,0,0,1,1,1,2,0,1,1\r\n"},
      {"semicolons", "1;0;2;1;0;2;1;0;2;1;0;2;1\r\n2;2;2;0;0;0;1;1;1;2;0;1;1\r\n"},
      {"blanks", "1 0 2 1 0 2 1 0 2 1 0 2 1\n2 2 2 0 0 0 1 1 1 2 0 1 1"},
      {"tabs", "1\t0\t2\t1\t0\t2\t1\t0\t2\t1\t0\t2\t1\n2\t2\t2\t0\t0\t0\t1\t1\t1\t2\t0\t1\t1\n"},
      {"no separators", "1021021021021\r\n2220001112011\r\n"},
      {"X and x", "1X21x21X21x21\n222XXX1112011\n"},
      {"empty lines and trailing separator",
       "\r\n1,0,2,1,0,2,1,0,2,1,0,2,1,\r\n\r\n  \r\n2,2,2,0,0,0,1,1,1,2,0,1,1,\r\n\r\n"},
      {"comma and blank", "1, 0, 2, 1, 0, 2, 1, 0, 2, 1, 0, 2, 1\n2, 2, 2, 0, 0, 0, 1, 1, 1, 2, 0, 1, 1\n"},
  };
  for (const auto& f : faelle) {
    // Every form ends up comma-separated, with "X" and "x" read as "0" and empty lines, blanks and
    // trailing separators dropped.
    const TippreihenText t = TippreihenAusText(f.text);
    EXPECT_EQ(t.art, TippreihenText::Art::Reihen) << f.name << ": " << t.meldung;
    EXPECT_EQ(t.zeilen, erwartet) << f.name;
  }
}

TEST(TippreihenAusText, RefusalsNameTheFault) {
  const std::string ungleich =
      "Die Reihen in der Datei weisen eine unterschiedliche Anzahl an Zeichen auf.\r\rIch habe die Datei `mal in "
      "Notepad von Windows geöffnet, breche hier aber erst einmal ab.";
  const std::string keinZeichen =
      "Ich kann bereits in der ersten Reihe in der Datei kein Tippzeichen (1 0/X 2) ausmachen.\r\rIch habe die Datei "
      "`mal in Notepad von Windows geöffnet, breche hier aber erst einmal ab.";
  const struct {
    const char* name;
    std::string text;
    std::string meldung;
    bool editor;
  } faelle[] = {
      {"lengths differ", "1,0,2,1,0,2,1,0,2,1,0,2,1\n1,0,2,1,0,2,1,0,2,1,0,2\n", ungleich, true},
      {"no sign first", "a,0,2,1,0,2,1,0,2,1,0,2,1\n", keinZeichen, true},
      {"placeholders 1 0 2 3", "1,0,2,3,0,2,1,0,2,1,0,2,1\n",
       "Es werden vier Platzhalter (1 0 2 3) verwendet, so dass keine eindeutige Zuordnung auf die Tippzeichen 1 0 2 "
       "möglich ist.\r\rIch breche erst einmal ab.",
       false},
      {"placeholders 1 X 2 3", "1,X,2,3,1,2,1,1,2,1,1,2,1\n",
       "Es werden vier Platzhalter (1 X 2 3) verwendet, so dass keine eindeutige Zuordnung auf die Tippzeichen 1 0 2 "
       "möglich ist.\r\rIch breche erst einmal ab.",
       false},
      {"twelve signs", "1,0,2,1,0,2,1,0,2,1,0,2\n", ZeichenAnzahlMeldung(1), false},
      {"fourteen signs", "1,0,2,1,0,2,1,0,2,1,0,2,1,1\n", ZeichenAnzahlMeldung(1), false},
      {"not a sign in row 2", "1,0,2,1,0,2,1,0,2,1,0,2,1\n1,0,2,1,0,2,1,0,2,1,0,2,7\n", ZeichenAnzahlMeldung(2), false},
      {"two items glued", "1,0,2,1,0,2,1,0,2,1,0,2,1\n1,0,2,1,0,2,1,0,2,1,0,,21\n", ZeichenAnzahlMeldung(2), false},
  };
  // Only unequal line lengths and a first row without any sign set the editor flag; the other
  // refusals only report.
  for (const auto& f : faelle) {
    const TippreihenText t = TippreihenAusText(f.text);
    EXPECT_EQ(t.art, TippreihenText::Art::Abgelehnt) << f.name;
    EXPECT_EQ(t.meldung, f.meldung) << f.name;
    EXPECT_EQ(t.editorOeffnen, f.editor) << f.name;
  }
  EXPECT_EQ(ZeichenAnzahlMeldung(2),
            "Die Reihe 2 in der Datei besteht nicht aus 13 Tippzeichen (1 0/X 2).\r\rIch breche erst einmal ab.");
}

TEST_F(Ordner, RefusedFileLeavesTheGridUnchanged) {
  // The second line is shorter than the first, so the whole file is refused as of unequal length.
  Schreiben("kaputt.txt", "1,0,2,1,0,2,1,0,2,1,0,2,1\r\n1,0,2\r\n");
  core::StringGrid g = Gitter({"1111111111111", "2222222222222"});
  const EinleseErgebnis e = SpielscheinToGrid(g, Pfad("kaputt.txt"), 14, nullptr);
  EXPECT_FALSE(e.gefuellt);
  EXPECT_TRUE(e.editorOeffnen);
  EXPECT_EQ(g.RowCount(), 3);
  EXPECT_EQ(Reihen(g), (std::vector<std::string>{"1111111111111", "2222222222222"}));
  EXPECT_EQ(g.Cells(14, 1), "12,34");
}

TEST_F(Ordner, EmptyFileReportsAndLeavesHeadingsOnly) {
  for (const std::string inhalt : {std::string(), std::string("\r\n  \r\n\t\r\n")}) {
    Schreiben("leer.txt", inhalt);
    core::StringGrid g = Gitter({"1111111111111"});
    const EinleseErgebnis e = SpielscheinToGrid(g, Pfad("leer.txt"), 14, nullptr);
    // An empty file still counts as filled: the grid keeps only its heading row, and the message
    // says there was nothing to process.
    EXPECT_TRUE(e.gefuellt);
    EXPECT_EQ(e.meldung, "Das Textfeld ist leer, es gibt nichts zu verarbeiten.");
    EXPECT_EQ(g.RowCount(), 1);
    EXPECT_TRUE(g.IstLeer());
  }
}

TEST_F(Ordner, MissingFileThrows) {
  core::StringGrid g = Gitter({"1111111111111"});
  // A missing file throws rather than returning a refusal, and the grid keeps both rows.
  EXPECT_THROW(SpielscheinToGrid(g, Pfad("gibtsnicht.txt"), 14, nullptr), core::DateiFehler);
  EXPECT_EQ(g.RowCount(), 2);
}

TEST_F(Ordner, QuotaFactorsFromTheMatchDayOfTheCaller) {
  Schreiben("q.txt", "1111111111111\r\n0111111111111\r\n");
  matchday::TSpieltag favoriten, gleich;
  // Each match gets tendencies of 50, 25 and 25 for signs 1, 0 and 2 in favoriten, and a third
  // each in gleich.
  for (int a = 1; a <= 13; ++a) {
    favoriten.tendenz[a][1] = 50;
    favoriten.tendenz[a][2] = 25;
    favoriten.tendenz[a][3] = 25;
    for (int k = 1; k <= 3; ++k) gleich.tendenz[a][k] = 100.0 / 3;
  }
  core::StringGrid g(15, 1);
  // No match day: no quota factors.
  EXPECT_FALSE(SpielscheinToGrid(g, Pfad("q.txt"), 14, nullptr).qf);
  EXPECT_EQ(g.Cells(14, 1), "");
  const EinleseErgebnis e = SpielscheinToGrid(g, Pfad("q.txt"), 14, &favoriten);
  // 1594323 is 3^13, so QFmax = (3 × 0.5)^13 ≈ 194.6, the all-"1" row; putting "0" in match 1
  // swaps one factor of 1.5 for 3 × 0.25 = 0.75, which halves it to 97.31.
  EXPECT_EQ(g.Cells(14, 1), "194,6");
  EXPECT_EQ(g.Cells(14, 2), "97,31");
  ASSERT_TRUE(e.qf);
  EXPECT_NEAR(e.qf->QFmax, 1594323 * std::pow(0.5, 13), 1e-9);
  EXPECT_EQ(e.qf->QFarr.size(), 2u);
  // Another column; a grid without a QF column gets none.
  core::StringGrid live(17, 1);
  SpielscheinToGrid(live, Pfad("q.txt"), 16, &gleich);
  // With a third on every sign, each factor is 3 × 1/3 = 1, giving 1,000 in column 16.
  EXPECT_EQ(live.Cells(16, 1), "1,000");
  core::StringGrid ohne(14, 1);
  // Column 13 does not exist as a quota column in a 14-column grid, so no factors are written, yet
  // both rows are read and no column is added.
  EXPECT_FALSE(SpielscheinToGrid(ohne, Pfad("q.txt"), 13, &gleich).qf);
  EXPECT_EQ(ohne.RowCount(), 3);
  EXPECT_EQ(ohne.ColCount(), 14);
}

}  // namespace
}  // namespace rw::tipping
