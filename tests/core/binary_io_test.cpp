#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "core/cp1252.h"
#include "core/file_io.h"

namespace rw::core {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes B(std::string_view s) { return Bytes(s.begin(), s.end()); }

// --- Windows-1252 ------------------------------------------------------------------------

TEST(Cp1252, ConvertsBothWays) {
  struct Fall {
    std::string utf8, cp1252;
  } faelle[] = {
      {"München", "M\xFCnchen"},
      {"Fürth Köln Gießen",
       "F\xFCrth K\xF6ln Gie\xDF"
       "en"},
      {"€ Œ “x”", "\x80 \x8C \x93x\x94"},
      {"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},  // undefined in the code page
      {"", ""},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Utf8ToCp1252(f.utf8), f.cp1252) << f.utf8;
    EXPECT_EQ(Cp1252ToUtf8(f.cp1252), f.utf8) << f.utf8;
  }
}

TEST(Cp1252, EveryByteRoundTrips) {
  std::string alle;
  for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(alle)), alle);
}

TEST(Cp1252, UnmappableAndBrokenInputBecomesQuestionMark) {
  EXPECT_EQ(Utf8ToCp1252("a→b"), "a?b");
  EXPECT_EQ(Utf8ToCp1252("日本ü"), "??\xFC");
  EXPECT_EQ(Utf8ToCp1252("a\xFF"
                         "b"),
            "a?b");                          // not UTF-8 at all
  EXPECT_EQ(Utf8ToCp1252("ab\xC3"), "ab?");  // cut inside a character
  // An overlong form of U+0081 is not that character: it must not become the byte 0x81.
  EXPECT_EQ(Utf8ToCp1252("a\xE0\x82\x81"
                         "b"),
            "a???b");
}

// --- ByteWriter / ByteReader ----------------------------------------------------------------

TEST(ByteWriter, NumbersAreLittleEndian) {
  ByteWriter w;
  w.I32(-2);
  w.I16(0x1234);
  w.U32(0xA1B2C3D4u);
  w.F64(1.0);
  w.I8(-1);
  w.Bool(true);
  w.Bool(false);
  w.Padding(2);
  EXPECT_EQ(w.Bytes(), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0xD4, 0xC3, 0xB2, 0xA1, 0, 0,
                              0,    0,    0,    0,    0xF0, 0x3F, 0xFF, 1,    0,    0,    0}));

  ByteReader r(w.Bytes());
  EXPECT_EQ(r.I32(), -2);
  EXPECT_EQ(r.I16(), 0x1234);
  EXPECT_EQ(r.U32(), 0xA1B2C3D4u);
  EXPECT_EQ(r.F64(), 1.0);
  EXPECT_EQ(r.I8(), -1);
  EXPECT_TRUE(r.Bool());
  EXPECT_FALSE(r.Bool());
}

TEST(ByteWriter, ShortStringIsLengthCharactersThenZeros) {
  struct Fall {
    std::string text;
    std::size_t kapazitaet;
    Bytes erwartet;
  } faelle[] = {
      {"München", 10, {7, 'M', 0xFC, 'n', 'c', 'h', 'e', 'n', 0, 0, 0}},
      {"", 3, {0, 0, 0, 0}},
      {"Mönchengladbach", 6, {6, 'M', 0xF6, 'n', 'c', 'h', 'e'}},  // cut to the capacity
      {"€100", 2, {2, 0x80, '1'}},                                 // counted in Windows-1252 bytes
  };
  for (const auto& f : faelle) {
    ByteWriter w;
    w.ShortString(f.text, f.kapazitaet);
    EXPECT_EQ(w.Bytes(), f.erwartet) << f.text;
  }
}

TEST(ByteReader, ShortStringIgnoresBytesAfterLength) {
  const Bytes b{3, 'K', 0xF6, 'l', 'n', 'X', /*next*/ 2, 'a', 'b', /*next*/ 0xEE};
  ByteReader r(b);
  EXPECT_EQ(r.ShortString(5), "Köl");
  EXPECT_EQ(r.ShortString(2), "ab");
  EXPECT_EQ(r.U8(), 0xEE);
}

// A length the field cannot hold, or a flag other than 0/1, is damage, not data to guess at.
TEST(ByteReader, ValuesAFieldCannotHoldAreRefused) {
  const Bytes lang{0, 'K', 0xF6, /*next*/ 200, 'a', 'b'};
  ByteReader r(lang);
  EXPECT_EQ(r.ShortString(2), "");
  try {
    r.ShortString(2);
    FAIL() << "no exception";
  } catch (const RecordFehler& e) {
    EXPECT_STREQ(e.what(),
                 "Der Datensatz ist beschädigt: an Position 3 steht die Textlänge 200, Platz ist für höchstens 2 "
                 "Zeichen.");
  }
  const Bytes flags{0, 1, 2};
  ByteReader f(flags);
  EXPECT_FALSE(f.Bool());
  EXPECT_TRUE(f.Bool());
  try {
    f.Bool();
    FAIL() << "no exception";
  } catch (const RecordFehler& e) {
    EXPECT_STREQ(e.what(), "Der Datensatz ist beschädigt: an Position 2 steht 2, erlaubt sind nur 0 und 1.");
  }
}

TEST(ByteReader, ReadingPastTheEndThrowsAndNamesThePosition) {
  const Bytes drei{1, 2, 3};
  ByteReader r(drei);
  r.Skip(1);
  try {
    r.I32();
    FAIL() << "no exception";
  } catch (const RecordFehler& e) {
    EXPECT_STREQ(e.what(), "Der Datensatz ist unvollständig: an Position 1 fehlen 2 Bytes.");
  }
  EXPECT_THROW(ByteReader(drei).ShortString(3), RecordFehler);
  EXPECT_THROW(ByteReader(std::span<const std::uint8_t>{}).U8(), RecordFehler);
}

// --- Files -------------------------------------------------------------------------------

class DateiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (std::filesystem::temp_directory_path() / "rw_file_io_XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    ordner_ = muster;
  }
  void TearDown() override {
    std::filesystem::permissions(ordner_, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(ordner_);
  }
  std::string Pfad(const std::string& name) const { return (ordner_ / name).string(); }
  // Names in the folder, to see that no temporary is left behind.
  std::vector<std::string> Inhalt() const {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner_)) namen.push_back(e.path().filename());
    std::sort(namen.begin(), namen.end());
    return namen;
  }

  std::filesystem::path ordner_;
};

TEST_F(DateiTest, WritesCreatesAndReplaces) {
  const std::string p = Pfad("a.sptag");
  DateiAtomarSchreiben(p, B("alt und lang"));
  DateiAtomarSchreiben(p, B("neu"));
  EXPECT_EQ(DateiLesen(p), B("neu"));
  DateiAtomarSchreiben(p, Bytes{});
  EXPECT_EQ(DateiLesen(p), Bytes{});
  EXPECT_EQ(Inhalt(), std::vector<std::string>{"a.sptag"});
}

TEST_F(DateiTest, ReplacingKeepsThePermissionsOfTheOldFile) {
  const std::string p = Pfad("SysAkte.rwk");
  DateiAtomarSchreiben(p, B("alt"));
  ASSERT_EQ(chmod(p.c_str(), 0640), 0);
  DateiAtomarSchreiben(p, B("neu"));
  struct stat st;
  ASSERT_EQ(stat(p.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// The file system treats root as the owner of everything; while this lives, this thread
// accesses files as "nobody" so that folder permissions take effect.
struct AlsNiemand {
  AlsNiemand() {
    if (geteuid() == 0) setfsuid(65534);
  }
  ~AlsNiemand() {
    if (geteuid() == 0) setfsuid(0);
  }
};

TEST_F(DateiTest, FailedReplaceLeavesTheOldFile) {
  const std::string p = Pfad("format.ttadr");
  DateiAtomarSchreiben(p, B("alt"));
  // The file itself may be written by anyone; the folder refuses the new one.
  ASSERT_EQ(chmod(p.c_str(), 0666), 0);
  ASSERT_EQ(chmod(ordner_.c_str(), 0555), 0);
  {
    AlsNiemand niemand;
    try {
      DateiAtomarSchreiben(p, B("neu"));
      FAIL() << "no exception";
    } catch (const DateiFehler& e) {
      // The reason in German, not the system's English text.
      EXPECT_EQ(std::string(e.what()), "Die Datei \"" + p + "\" kann nicht geschrieben werden: Zugriff verweigert.");
    }
  }
  ASSERT_EQ(chmod(ordner_.c_str(), 0700), 0);
  EXPECT_EQ(DateiLesen(p), B("alt"));
  EXPECT_EQ(Inhalt(), std::vector<std::string>{"format.ttadr"});
}

TEST_F(DateiTest, TargetThatIsAFolderIsRefusedWithoutLeftovers) {
  const std::string p = Pfad("Spieltage");
  std::filesystem::create_directory(p);
  std::ofstream(p + "/x.sptag") << "bleibt";
  EXPECT_THROW(DateiAtomarSchreiben(p, B("neu")), DateiFehler);
  EXPECT_TRUE(std::filesystem::is_directory(p));
  EXPECT_EQ(DateiLesen(p + "/x.sptag"), B("bleibt"));
  EXPECT_EQ(Inhalt(), std::vector<std::string>{"Spieltage"});
  EXPECT_THROW(DateiLesen(p), DateiFehler);  // reading a folder
}

// What is not a regular file is refused by name at once: reading a device or a FIFO would not
// end, or block for ever when no one writes.
TEST_F(DateiTest, ReadingRefusesFoldersDevicesFifosAndTooMuch) {
  const std::string fifo = Pfad("rohr");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string pfad;
    std::string meldung;
  } faelle[] = {
      {ordner_.string(), "\"" + ordner_.string() + "\" ist ein Ordner, keine Datei."},
      {"/dev/zero", "\"/dev/zero\" ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein Socket)."},
      {fifo, "\"" + fifo + "\" ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein Socket)."},
  };
  for (const auto& f : faelle) {
    for (const bool anfang : {false, true}) {
      try {
        anfang ? DateiAnfangLesen(f.pfad, 10) : DateiLesen(f.pfad);
        FAIL() << f.pfad;
      } catch (const DateiFehler& e) {
        EXPECT_EQ(std::string(e.what()), f.meldung);
      }
    }
  }

  const std::string p = Pfad("zehn.txt");
  DateiAtomarSchreiben(p, B("0123456789"));
  EXPECT_EQ(DateiLesen(p, 10), B("0123456789"));
  try {
    DateiLesen(p, 9);
    FAIL() << "no exception";
  } catch (const DateiFehler& e) {
    EXPECT_EQ(std::string(e.what()),
              "Die Datei \"" + p + "\" ist zu groß: Mehr als 9 Bytes kann sie nicht sinnvoll enthalten.");
  }
  // A record file is read only as far as its one record.
  EXPECT_EQ(DateiAnfangLesen(p, 4), B("0123"));
  EXPECT_EQ(DateiAnfangLesen(p, 40), B("0123456789"));
}

TEST_F(DateiTest, WritingGoesThroughLinksAndRefusesSpecialAndReadOnlyFiles) {
  // A link stays a link; the file it points to gets the bytes, also one that does not exist yet.
  const std::string ziel = Pfad("ziel.txt");
  DateiAtomarSchreiben(ziel, B("alt"));
  std::filesystem::create_symlink("ziel.txt", Pfad("link.txt"));
  std::filesystem::create_symlink("neu.txt", Pfad("vorlaeufig.txt"));
  DateiAtomarSchreiben(Pfad("link.txt"), B("neu"));
  DateiAtomarSchreiben(Pfad("vorlaeufig.txt"), B("erst"));
  EXPECT_TRUE(std::filesystem::is_symlink(Pfad("link.txt")));
  EXPECT_EQ(DateiLesen(ziel), B("neu"));
  EXPECT_TRUE(std::filesystem::is_symlink(Pfad("vorlaeufig.txt")));
  EXPECT_EQ(DateiLesen(Pfad("neu.txt")), B("erst"));

  // A FIFO or a device is not replaced by a regular file.
  const std::string fifo = Pfad("rohr");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& p : {fifo, std::string("/dev/null")}) {
    try {
      DateiAtomarSchreiben(p, B("x"));
      FAIL() << p;
    } catch (const DateiFehler& e) {
      EXPECT_EQ(std::string(e.what()), "Die Datei \"" + p +
                                           "\" kann nicht geschrieben werden: Sie ist keine gewöhnliche Datei "
                                           "(sondern ein Gerät, eine Pipe oder ein Socket).");
    }
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));

  // A file marked read-only stays as it is, also for root, also behind a link.
  const std::string fest = Pfad("fest.txt");
  DateiAtomarSchreiben(fest, B("bleibt"));
  ASSERT_EQ(chmod(fest.c_str(), 0444), 0);
  std::filesystem::create_symlink("fest.txt", Pfad("zu-fest.txt"));
  for (const std::string& p : {fest, Pfad("zu-fest.txt")}) {
    try {
      DateiAtomarSchreiben(p, B("neu"));
      FAIL() << p;
    } catch (const DateiFehler& e) {
      EXPECT_EQ(std::string(e.what()),
                "Die Datei \"" + p + "\" kann nicht geschrieben werden: Sie ist schreibgeschützt.");
    }
  }
  EXPECT_EQ(DateiLesen(fest), B("bleibt"));
  // Writable by its mode, but not for this user.
  ASSERT_EQ(chmod(fest.c_str(), 0644), 0);
  ASSERT_EQ(chown(fest.c_str(), 0, 0), geteuid() == 0 ? 0 : -1);
  if (geteuid() == 0) {
    AlsNiemand niemand;
    EXPECT_THROW(DateiAtomarSchreiben(fest, B("neu")), DateiFehler);
  }
  EXPECT_EQ(DateiLesen(fest), B("bleibt"));
  std::vector<std::string> erwartet{"fest.txt",       "link.txt", "neu.txt",    "rohr",
                                    "vorlaeufig.txt", "ziel.txt", "zu-fest.txt"};
  EXPECT_EQ(Inhalt(), erwartet);  // no temporary left behind
}

TEST_F(DateiTest, MissingFileIsNamedInGerman) {
  const std::string p = Pfad("fehlt.fil");
  try {
    DateiLesen(p);
    FAIL() << "no exception";
  } catch (const DateiFehler& e) {
    EXPECT_EQ(std::string(e.what()), "Die Datei \"" + p + "\" gibt es nicht.");
  }
  EXPECT_THROW(DateiAtomarSchreiben(Pfad("kein/ordner.fil"), B("x")), DateiFehler);
}

}  // namespace
}  // namespace rw::core
