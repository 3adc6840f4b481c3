// The system catalogue on disk: loading with the rewrite rule, saving, deleting, the duplicate
// check, names and descriptions, and reading a user system's rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "core/file_io.h"
#include "systems/katalog.h"
#include "systems/sys_intern.h"
#include "systems/sys_katalog.h"

using namespace rw::systems;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

class SysKatalogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wurzel_ = fs::temp_directory_path() / ("rw_katalog_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(wurzel_);
    ordner = rw::core::ArbeitsordnerBilden("", wurzel_.string().c_str(), "/tmp");
    rw::core::ArbeitsordnerAnlegen(ordner);
  }
  void TearDown() override { fs::remove_all(wurzel_); }

  std::string Akte() const { return ordner.AnwPfad + "SysAkte.rwk"; }
  Bytes DateiBytes(const std::string& pfad) const { return rw::core::DateiLesen(pfad); }
  std::string Text(const std::string& pfad) const {
    const Bytes b = DateiBytes(pfad);
    return std::string(b.begin(), b.end());
  }
  void Schreiben(const std::string& pfad, const std::string& text) const {
    std::ofstream(pfad, std::ios::binary) << text;
  }
  static Bytes Datei(const std::vector<TSysAkte>& akte) {
    Bytes b;
    for (const auto& a : akte) {
      const Bytes r = a.Schreiben();
      b.insert(b.end(), r.begin(), r.end());
    }
    return b;
  }
  static TSysAkte Nutzer(int zw, int dw, int tr, const std::string& fn, int nRang = 11) {
    TSysAkte a;
    a.bk = 13 - zw - dw;
    a.zw = zw;
    a.dw = dw;
    a.tr = tr;
    a.nRang = nRang;
    a.gar = nRang >= 10;
    a.fn = fn;
    a.notiz = "Das System garantiert den " + std::to_string(14 - nRang) + ". Gewinnrang.";
    return a;
  }
  // Loads the catalogue, saves one proved system of two rows over two two-ways and a three-way.
  int EinesSpeichern(const std::string& satz = "Das System garantiert den 3. Gewinnrang und zwar mindestens 1-mal.") {
    return katalog.SystemSpeichern(NeueAkte({10, 2, 1, 2}, 11, true, satz), {{4, 5, 1}, {5, 4, 3}});
  }
  int SysPoolDateien() const {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(ordner.SysPfad)) ++n;
    return n;
  }

  fs::path wurzel_;
  rw::core::Arbeitsordner ordner;
  Katalog katalog;
};

}  // namespace

TEST_F(SysKatalogTest, FreshProfileHasTheBuiltInSystemsAndNoFile) {
  EXPECT_EQ(katalog.SysAkteLaden(ordner), 297);
  EXPECT_EQ(katalog.sysInternAnz(), 297);
  EXPECT_EQ(katalog.sysAkteAnz(), 297);
  EXPECT_EQ(katalog.SysAkteFN(), Akte());
  EXPECT_FALSE(fs::exists(Akte()));
  EXPECT_EQ(katalog.sysAkte()[15], SysInternAkte(16));
}

TEST_F(SysKatalogTest, FirstSaveWritesTheCatalogueAndOneRowFile) {
  katalog.SysAkteLaden(ordner);
  EXPECT_EQ(EinesSpeichern(), 297);
  const Bytes akte = DateiBytes(Akte());
  ASSERT_EQ(akte.size(), 298 * TSysAkte::kSize);
  EXPECT_EQ(TSysAkte::Lesen(akte), SysInternAkte(1));
  const TSysAkte neu = TSysAkte::Lesen(std::span(akte).subspan(297 * TSysAkte::kSize));
  EXPECT_EQ(neu, katalog.sysAkte()[297]);
  EXPECT_EQ((std::array{neu.bk, neu.zw, neu.dw, neu.tr, neu.nRang}), (std::array{10, 2, 1, 2, 11}));
  EXPECT_TRUE(neu.gar);
  EXPECT_FALSE(neu.intern);
  EXPECT_TRUE(std::regex_match(neu.fn, std::regex("[a-z]{6}")));
  EXPECT_EQ(std::set<char>(neu.fn.begin(), neu.fn.end()).size(), 6u);
  // Bytes after each text's length are zero in a new record.
  EXPECT_EQ(akte[297 * TSysAkte::kSize + 29 + 1 + neu.notiz.size()], 0);
  EXPECT_EQ(akte.back(), 0);

  EXPECT_EQ(SysPoolDateien(), 1);
  EXPECT_EQ(Text(ordner.SysPfad + neu.fn), "4,5,1\r\n5,4,3\r\n");

  // A new run reads it back unchanged.
  Katalog zweiter;
  EXPECT_EQ(zweiter.SysAkteLaden(ordner), 298);
  EXPECT_EQ(zweiter.sysAkte(), katalog.sysAkte());
}

TEST_F(SysKatalogTest, ForeignBuiltInPartIsReplacedAndUserRecordsKeepTheirOrder) {
  // 250 built-in records of another program, with three user records among and after them.
  std::vector<TSysAkte> fremd;
  const std::vector<TSysAkte> nutzer = {Nutzer(2, 1, 2, "abcdef"), Nutzer(0, 4, 9, "ghijkl", 12),
                                        Nutzer(5, 0, 8, "mnopqr", 9)};
  for (int i = 0; i < 250; ++i) {
    TSysAkte a = Nutzer(i % 6, 3, 10 + i, "", 10);
    a.intern = true;
    fremd.push_back(a);
    if (i == 100) fremd.push_back(nutzer[0]);
  }
  fremd.push_back(nutzer[1]);
  fremd.push_back(nutzer[2]);
  const Bytes b = Datei(fremd);
  rw::core::DateiAtomarSchreiben(Akte(), b);

  EXPECT_EQ(katalog.SysAkteLaden(ordner), 300);
  EXPECT_EQ(katalog.sysInternAnz(), 297);
  for (int i = 0; i < 297; ++i) ASSERT_EQ(katalog.sysAkte()[static_cast<std::size_t>(i)], SysInternAkte(i + 1)) << i;
  EXPECT_EQ(std::vector<TSysAkte>(katalog.sysAkte().begin() + 297, katalog.sysAkte().end()), nutzer);
  EXPECT_EQ(DateiBytes(Akte()), Datei(katalog.sysAkte()));
}

TEST_F(SysKatalogTest, OwnCatalogueIsTakenAsItIsAndDifferingBuiltInsAreRenewed) {
  std::vector<TSysAkte> akte;
  for (int i = 1; i <= 297; ++i) akte.push_back(SysInternAkte(i));
  akte.push_back(Nutzer(2, 1, 2, "abcdef"));
  rw::core::DateiAtomarSchreiben(Akte(), Datei(akte));
  const auto vorher = fs::last_write_time(Akte());
  EXPECT_EQ(katalog.SysAkteLaden(ordner), 298);
  EXPECT_EQ(katalog.sysAkte(), akte);
  EXPECT_EQ(fs::last_write_time(Akte()), vorher);

  // 297 built-in records that are not this program's (an older set of tables): ours replace
  // them, so that an entry always describes the table it applies.
  akte[86].notiz = "Das System garantiert den 4. Gewinnrang und zwar mindestens 1-mal.";
  akte[86].nRang = 10;
  rw::core::DateiAtomarSchreiben(Akte(), Datei(akte));
  Katalog neu;
  EXPECT_EQ(neu.SysAkteLaden(ordner), 298);
  EXPECT_EQ(neu.sysAkte()[86], SysInternAkte(87));
  EXPECT_EQ(neu.sysAkte()[297], akte[297]);
  EXPECT_EQ(DateiBytes(Akte()), Datei(neu.sysAkte()));
}

TEST_F(SysKatalogTest, DamagedOrUnreadableCatalogueLosesNothing) {
  // A cut-off last record is not read and reported; the file stays as it is.
  std::vector<TSysAkte> akte;
  for (int i = 1; i <= 297; ++i) akte.push_back(SysInternAkte(i));
  akte.push_back(Nutzer(2, 1, 2, "abcdef"));
  Bytes b = Datei(akte);
  b.insert(b.end(), 57, 7);
  rw::core::DateiAtomarSchreiben(Akte(), b);
  std::string hinweis;
  EXPECT_EQ(katalog.SysAkteLaden(ordner, &hinweis), 298);
  EXPECT_NE(hinweis.find("unvollständigen Eintrag (57 Bytes)"), std::string::npos) << hinweis;
  EXPECT_EQ(DateiBytes(Akte()), b);

  // A catalogue that cannot be read: the built-in systems, and saving refuses to overwrite it.
  fs::remove(Akte());
  fs::create_directories(Akte() + "/drin");
  Katalog kaputt;
  EXPECT_THROW(kaputt.SysAkteLaden(ordner), rw::core::DateiFehler);
  EXPECT_EQ(kaputt.sysAkte().size(), 297u);
  EXPECT_TRUE(kaputt.SysAkteFN().empty());
  EXPECT_THROW(kaputt.SystemSpeichern(NeueAkte({10, 2, 1, 2}, 11, true, "x"), {{4, 5, 1}, {5, 4, 3}}),
               rw::core::DateiFehler);
  EXPECT_EQ(kaputt.sysAkte().size(), 297u);
  EXPECT_EQ(SysPoolDateien(), 0);
}

TEST_F(SysKatalogTest, FailedCatalogueWriteLeavesNoTrace) {
  katalog.SysAkteLaden(ordner);
  EinesSpeichern();
  const Bytes vorher = DateiBytes(Akte());
  // The catalogue's name now taken by a folder: replacing it fails.
  fs::remove(Akte());
  fs::create_directories(Akte() + "/drin");
  EXPECT_THROW(EinesSpeichern(), rw::core::DateiFehler);
  EXPECT_EQ(katalog.sysAkte().size(), 298u);
  EXPECT_EQ(SysPoolDateien(), 1);
  EXPECT_THROW(katalog.SystemLoeschen(297), rw::core::DateiFehler);
  EXPECT_EQ(katalog.sysAkte().size(), 298u);
  EXPECT_EQ(SysPoolDateien(), 1);
  (void)vorher;
}

TEST_F(SysKatalogTest, DuplicateCheckFindsBuiltInAndOwnSystems) {
  katalog.SysAkteLaden(ordner);
  // The numbers of built-in system 1 (8 bankers, 5 two-ways, 8 rows, 12 hits guaranteed).
  const TSysAkte wieEins = NeueAkte({8, 5, 0, 8}, 12, true, "egal");
  ASSERT_TRUE(katalog.sysVorhanden(wieEins).has_value());
  EXPECT_TRUE(*katalog.sysVorhanden(wieEins));
  // Differs only in the guarantee flag or the hits: no match.
  EXPECT_FALSE(katalog.sysVorhanden(NeueAkte({8, 5, 0, 8}, 11, true, "")).has_value());

  const TSysAkte eigen = NeueAkte({10, 2, 1, 2}, 11, true, "x");
  EXPECT_FALSE(katalog.sysVorhanden(eigen).has_value());
  EinesSpeichern();
  ASSERT_TRUE(katalog.sysVorhanden(eigen).has_value());
  EXPECT_FALSE(*katalog.sysVorhanden(eigen));
  // Saved again (the user said yes): a second entry with a row file of its own.
  EinesSpeichern();
  EXPECT_EQ(katalog.sysAkte().size(), 299u);
  EXPECT_NE(katalog.sysAkte()[297].fn, katalog.sysAkte()[298].fn);
  EXPECT_EQ(SysPoolDateien(), 2);
}

TEST_F(SysKatalogTest, SentenceIsCutAfter150Characters) {
  katalog.SysAkteLaden(ordner);
  const std::string satz = std::string(148, 'x') + "äöü";  // 151 characters
  EinesSpeichern(satz);
  EXPECT_EQ(katalog.sysAkte()[297].notiz, std::string(148, 'x') + "äö");
  const Bytes akte = DateiBytes(Akte());
  EXPECT_EQ(akte[297 * TSysAkte::kSize + 29], 150);
  EXPECT_EQ(NotizKuerzen("kurz"), "kurz");
}

TEST_F(SysKatalogTest, DeletingTheLastUserSystemThenSavingAppendsAfterTheBuiltIns) {
  katalog.SysAkteLaden(ordner);
  EinesSpeichern();
  const std::string fn = katalog.sysAkte()[297].fn;
  katalog.SystemLoeschen(297);
  EXPECT_EQ(katalog.sysAkteAnz(), 297);
  EXPECT_FALSE(fs::exists(ordner.SysPfad + fn));
  EXPECT_EQ(DateiBytes(Akte()).size(), 297 * TSysAkte::kSize);

  EXPECT_EQ(EinesSpeichern(), 297);
  EXPECT_EQ(DateiBytes(Akte()).size(), 298 * TSysAkte::kSize);

  // A user system whose row file is gone is deleted all the same; built-in ones never.
  fs::remove(ordner.SysPfad + katalog.sysAkte()[297].fn);
  katalog.SystemLoeschen(297);
  EXPECT_EQ(katalog.sysAkteAnz(), 297);
  EXPECT_THROW(katalog.SystemLoeschen(0), std::invalid_argument);
  EXPECT_THROW(katalog.SystemLoeschen(297), std::out_of_range);
  EXPECT_EQ(katalog.sysAkteAnz(), 297);
}

TEST_F(SysKatalogTest, Descriptions) {
  katalog.SysAkteLaden(ordner);
  EXPECT_EQ(katalog.SysBeschreibung(0), "8 Bänke, 5 ZW, 0 DW in 8 Reihen *");
  EXPECT_EQ(katalog.SysBeschreibung(15), "0 Bänke, 13 ZW, 0 DW in 512 Reihen *");
  EXPECT_EQ(katalog.SysBeschreibung(16), "5 Bänke, 6 ZW, 2 DW in 64 Reihen");
  EXPECT_EQ(SysBeschreibung(Nutzer(7, 5, 1215, "abcdef"), 297), "1 Bank, 7 ZW, 5 DW in 1215 Reihen");
  EXPECT_EQ(SysBeschreibung(Nutzer(7, 5, 3, "abcdef"), 3), "1 Bank, 7 ZW, 5 DW in 3 Reihen *");
}

TEST_F(SysKatalogTest, FileNamesAreSixDifferentLettersNotInUse) {
  std::set<std::string> namen;
  for (int i = 0; i < 200; ++i) {
    const std::string n = fnBilden(ordner.SysPfad);
    ASSERT_TRUE(std::regex_match(n, std::regex("[a-z]{6}"))) << n;
    ASSERT_EQ(std::set<char>(n.begin(), n.end()).size(), 6u) << n;
    namen.insert(n);
    Schreiben(ordner.SysPfad + n, "");
  }
  EXPECT_EQ(namen.size(), 200u);  // every name was free when drawn
}

TEST_F(SysKatalogTest, RowFileIsReadOrRefusedWithNothingApplied) {
  katalog.SysAkteLaden(ordner);
  EinesSpeichern();  // 2 rows over 2 two-ways and 1 three-way
  const std::string datei = ordner.SysPfad + katalog.sysAkte()[297].fn;
  EXPECT_EQ(katalog.pufSys(297, 2, 3), (PufSys{{4, 5, 1}, {5, 4, 3}}));
  EXPECT_EQ(katalog.Reihen(297), (PufSys{{4, 5, 1}, {5, 4, 3}}));
  // Lines written without commas or with LF only read the same.
  Schreiben(datei, "451\n543");
  EXPECT_EQ(katalog.pufSys(297, 2, 3), (PufSys{{4, 5, 1}, {5, 4, 3}}));

  const struct {
    const char* inhalt;  // nullptr: the file is missing
    const char* meldung;
  } faelle[] = {
      {nullptr, "gibt es nicht"},
      {"4,5,1\r\n", "enthält nur 1 Reihen, das System hat aber 2."},
      {"4,5,1\r\n5,4\r\n", "ist Reihe 2 zu kurz: 2 statt 3 Zeichen."},
      {"4,5,1\r\n5,x,3\r\n", "in Reihe 2 an Stelle 2 das Zeichen \"x\"; erlaubt sind dort nur 4 und 5."},
      {"4,5,4\r\n5,4,3\r\n", "in Reihe 1 an Stelle 3 das Zeichen \"4\"; erlaubt sind dort nur 1, 2 und 3."},
      {"4,5,1\r\n5,ä,3\r\n", "das Zeichen \"ä\""},
      // Nothing beyond the system's rows and codes is passed over.
      {"4,5,1x\r\n5,4,3\r\n", "ist Reihe 1 zu lang: 4 statt 3 Zeichen."},
      {"4,5,1\r\n5,4,3\r\n4,4,1\r\n", "enthält nach den 2 Reihen des Systems noch mehr, in Zeile 3: \"4,4,1\"."},
      {"4,5,1\r\n5,4,3\r\n\x1b[2J\r\n", "in Zeile 3: \"\\x1B[2J\"."},
  };
  for (const auto& f : faelle) {
    if (f.inhalt)
      Schreiben(datei, f.inhalt);
    else
      fs::remove(datei);
    try {
      katalog.pufSys(297, 2, 3);
      ADD_FAILURE() << "accepted: " << (f.inhalt ? f.inhalt : "(missing)");
    } catch (const rw::core::DateiFehler& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find(f.meldung), std::string::npos) << m;
      EXPECT_NE(m.find("Ich breche erst einmal ab."), std::string::npos) << m;
    }
  }
}

// A user's system whose record has the built-in flag set is left out of a rewrite; the old file
// is kept and every such entry named, so that nothing is lost unnoticed.
TEST_F(SysKatalogTest, RewriteKeepsACopyAndNamesEveryEntryLeftOut) {
  std::vector<TSysAkte> akte;
  for (int i = 1; i <= 297; ++i) akte.push_back(SysInternAkte(i));
  TSysAkte markiert = Nutzer(2, 1, 2, "abcdef");
  markiert.intern = true;
  akte.push_back(markiert);
  akte.push_back(Nutzer(0, 4, 9, "ghijkl"));
  const Bytes alt = Datei(akte);
  rw::core::DateiAtomarSchreiben(Akte(), alt);

  std::string hinweis;
  EXPECT_EQ(katalog.SysAkteLaden(ordner, &hinweis), 298);
  EXPECT_EQ(DateiBytes(Akte() + ".bak"), alt);
  EXPECT_NE(hinweis.find("die alte Datei ist als \"" + Akte() + ".bak\" gesichert."), std::string::npos) << hinweis;
  EXPECT_NE(hinweis.find("Eintrag 298: 10 Bänke, 2 ZW, 1 DW in 2 Reihen, Reihendatei \"abcdef\""), std::string::npos)
      << hinweis;
  EXPECT_EQ(katalog.sysAkte()[297].fn, "ghijkl");

  // What a reading tool learns before any rewrite, and a second copy beside the first.
  rw::core::DateiAtomarSchreiben(Akte(), alt);
  std::string vorher;
  Katalog::Lesen(ordner, &vorher);
  EXPECT_NE(vorher.find("beim nächsten Programmstart wird sie neu geschrieben"), std::string::npos) << vorher;
  EXPECT_NE(vorher.find("Reihendatei \"abcdef\""), std::string::npos) << vorher;
  EXPECT_EQ(DateiBytes(Akte()), alt);
  Katalog zweiter;
  zweiter.SysAkteLaden(ordner);
  EXPECT_EQ(DateiBytes(Akte() + ".bak2"), alt);
}

TEST_F(SysKatalogTest, DamagedRecordsAndNamesAreRefusedBeforeUse) {
  // A length byte beyond its field: the file is not read, so never overwritten.
  std::vector<TSysAkte> akte;
  for (int i = 1; i <= 297; ++i) akte.push_back(SysInternAkte(i));
  akte.push_back(Nutzer(2, 1, 2, "abcdef"));
  Bytes b = Datei(akte);
  b[297 * 180 + 22] = 200;  // fn length of entry 298
  rw::core::DateiAtomarSchreiben(Akte(), b);
  try {
    katalog.SysAkteLaden(ordner);
    FAIL() << "no exception";
  } catch (const rw::core::DateiFehler& e) {
    EXPECT_NE(std::string(e.what()).find("ist beschädigt und wird nicht gelesen. Eintrag 298: Der Datensatz ist "
                                         "beschädigt: an Position 22 steht die Textlänge 200"),
              std::string::npos)
        << e.what();
  }
  EXPECT_TRUE(katalog.SysAkteFN().empty());
  EXPECT_EQ(DateiBytes(Akte()), b);

  // Counts far out of range, and file names that leave SysPool.
  const std::string draussen = wurzel_.string() + "/draussen";
  Schreiben(draussen, "4,1\r\n5,3\r\n");
  TSysAkte riesig = Nutzer(1, 1, 2, "abcdef");
  riesig.zw = 2147483647;
  TSysAkte viele = Nutzer(1, 1, 2, "abcdef");
  viele.tr = 2000000000;
  akte.back() = riesig;
  akte.push_back(viele);
  akte.push_back(Nutzer(1, 1, 2, "../../draussen"));
  akte.push_back(Nutzer(1, 1, 2, ".."));
  rw::core::DateiAtomarSchreiben(Akte(), Datei(akte));
  Katalog k;
  ASSERT_EQ(k.SysAkteLaden(ordner), 301);
  for (int pos : {297, 298}) {
    try {
      k.Reihen(pos);
      ADD_FAILURE() << pos;
    } catch (const rw::core::DateiFehler& e) {
      EXPECT_NE(std::string(e.what()).find("hat keine gültige Form."), std::string::npos) << e.what();
    }
  }
  for (int pos : {299, 300}) {
    try {
      k.Reihen(pos);
      ADD_FAILURE() << pos;
    } catch (const rw::core::DateiFehler& e) {
      EXPECT_NE(std::string(e.what()).find("erlaubt ist nur ein einfacher Dateiname im Ordner SysPool."),
                std::string::npos)
          << e.what();
    }
    EXPECT_THROW(k.SystemLoeschen(pos), rw::core::DateiFehler);
  }
  EXPECT_EQ(k.sysAkteAnz(), 301);
  EXPECT_TRUE(fs::exists(draussen));
}
