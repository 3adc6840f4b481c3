#include "core/arbeitsordner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace rw::core {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Unterordner(const Arbeitsordner& a) {
  return {a.SysPfad, a.ShotPfad, a.ScheinPfad, a.SpielPfad, a.strkPfad, a.OpPfad};
}

void ErwarteBaum(const Arbeitsordner& a, const std::string& anw) {
  EXPECT_EQ(a.AnwPfad, anw);
  EXPECT_EQ(a.SysPfad, anw + "SysPool/");
  EXPECT_EQ(a.ShotPfad, anw + "shots/");
  EXPECT_EQ(a.ScheinPfad, anw + "Spielscheine/");
  EXPECT_EQ(a.SpielPfad, anw + "Spieltage/");
  EXPECT_EQ(a.strkPfad, anw + "Tippstrukturen/");
  EXPECT_EQ(a.OpPfad, anw + "Einstellungen/");
  EXPECT_EQ(a.OptionenIni(), anw + "Einstellungen/optionen.ini");
}

TEST(ArbeitsordnerBilden, OverrideReplacesTheWholeTopFolder) {
  for (const char* ueber : {"/srv/rw/test", "/srv/rw/test/"}) {
    SCOPED_TRACE(ueber);
    const Arbeitsordner a = ArbeitsordnerBilden("/home/anna/.local/share", ueber, "/tmp");
    ErwarteBaum(a, "/srv/rw/test/");
  }
}

TEST(ArbeitsordnerBilden, WithoutOverrideUnderTheApplicationDataFolder) {
  ErwarteBaum(ArbeitsordnerBilden("/home/anna/.local/share", nullptr, "/tmp"), "/home/anna/.local/share/Reihenwerk/");
  ErwarteBaum(ArbeitsordnerBilden("/home/anna/.local/share/", nullptr, "/tmp"), "/home/anna/.local/share/Reihenwerk/");
  // An empty override is no override.
  ErwarteBaum(ArbeitsordnerBilden("/home/anna/.local/share", "", "/tmp"), "/home/anna/.local/share/Reihenwerk/");
}

// Sets an environment variable for one test and puts the old value back.
class Umgebung {
 public:
  Umgebung(const char* name, const char* wert) : name_(name) {
    if (const char* alt = std::getenv(name)) alt_ = alt;
    if (wert)
      setenv(name, wert, 1);
    else
      unsetenv(name);
  }
  ~Umgebung() {
    if (alt_)
      setenv(name_, alt_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> alt_;
};

TEST(ArbeitsordnerBilden, WithoutApplicationDataFolderFallsBackToHomeThenRoot) {
  {
    Umgebung home("HOME", "/home/bernd");
    ErwarteBaum(ArbeitsordnerBilden("", nullptr, "/tmp"), "/home/bernd/Reihenwerk/");
  }
  {
    Umgebung home("HOME", nullptr);
    ErwarteBaum(ArbeitsordnerBilden("", nullptr, "/tmp"), "/Reihenwerk/");
  }
}

TEST(ArbeitsordnerBilden, TempFileInTheTemporaryFolder) {
  EXPECT_EQ(ArbeitsordnerBilden("/a", nullptr, "/tmp").TempFile, "/tmp/tmp.tmp");
  EXPECT_EQ(ArbeitsordnerBilden("/a", nullptr, "/var/tmp/").TempFile, "/var/tmp/tmp.tmp");
  EXPECT_EQ(ArbeitsordnerBilden("/a", "/b", "/tmp").TempFile, "/tmp/tmp.tmp");
}

class ArbeitsordnerAnlegenTest : public testing::Test {
 protected:
  void SetUp() override {
    wurzel = fs::temp_directory_path() / ("rw_arbeitsordner_" + std::to_string(::getpid()) + "_" +
                                          testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(wurzel);
    // The top folder sits two levels below folders that do not exist yet.
    ordner = ArbeitsordnerBilden("", (wurzel / "profil" / "daten" / "Reihenwerk").c_str(), "/tmp");
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(wurzel, ignored);
  }
  void ErwarteAlleOrdner() {
    EXPECT_TRUE(fs::is_directory(ordner.AnwPfad)) << ordner.AnwPfad;
    for (const auto& p : Unterordner(ordner)) EXPECT_TRUE(fs::is_directory(p)) << p;
  }
  static void DateiSchreiben(const fs::path& p) { std::ofstream(p) << "kein Ordner"; }

  fs::path wurzel;
  Arbeitsordner ordner;
};

TEST_F(ArbeitsordnerAnlegenTest, CreatesTheWholeTreeAndIsHarmlessTwice) {
  ASSERT_FALSE(fs::exists(wurzel));
  ArbeitsordnerAnlegen(ordner);
  ErwarteAlleOrdner();

  DateiSchreiben(fs::path(ordner.OpPfad) / "optionen.ini");
  ASSERT_NO_THROW(ArbeitsordnerAnlegen(ordner));
  ErwarteAlleOrdner();
  EXPECT_TRUE(fs::is_regular_file(ordner.OptionenIni()));  // existing content is left alone
}

TEST_F(ArbeitsordnerAnlegenTest, FileInPlaceOfAFolderIsNotAnError) {
  fs::create_directories(ordner.AnwPfad);
  const fs::path sysPool = fs::path(ordner.AnwPfad) / "SysPool";
  const fs::path spieltage = fs::path(ordner.AnwPfad) / "Spieltage";
  DateiSchreiben(sysPool);
  DateiSchreiben(spieltage);

  ASSERT_NO_THROW(ArbeitsordnerAnlegen(ordner));
  EXPECT_TRUE(fs::is_regular_file(sysPool));
  EXPECT_TRUE(fs::is_regular_file(spieltage));
  // The other folders do not depend on the ones that failed.
  for (const auto& p : {ordner.ShotPfad, ordner.ScheinPfad, ordner.strkPfad, ordner.OpPfad})
    EXPECT_TRUE(fs::is_directory(p)) << p;
}

TEST_F(ArbeitsordnerAnlegenTest, FileInPlaceOfTheTopFolderIsNotAnError) {
  const fs::path oben = fs::path(ordner.AnwPfad).parent_path();
  fs::create_directories(oben.parent_path());
  DateiSchreiben(oben);

  ASSERT_NO_THROW(ArbeitsordnerAnlegen(ordner));
  EXPECT_TRUE(fs::is_regular_file(oben));
  for (const auto& p : Unterordner(ordner)) EXPECT_FALSE(fs::exists(p)) << p;
}

}  // namespace
}  // namespace rw::core
