#include <gtest/gtest.h>

#include <vector>

#include "../satz_bytes.h"
#include "core/binary_io.h"
#include "tipping/struktur_getippt.h"

namespace rw::tipping {
namespace {

using namespace satz_bytes;

// A structure file of an earlier version with every reserved field in use.
Bytes Struktur() {
  Bytes b(TStrukturGetippt::kSize, 0);
  b[0] = 1;                  // x[1][1]
  b[7] = 1;                  // x[2][3]
  b[61] = 1;                 // x[13][2]
  b[62] = 1;                 // x[13][3]
  b[18] = 1;                 // x[4][4], reserved
  b[64] = 1;                 // x[13][5], reserved
  Put32(b, 68, 5);           // b
  Put32(b, 72, -1);          // z
  Put32(b, 76, 0x01020304);  // d
  b[80] = 3;                 // t: "K\xF6l", then leftovers after its length
  b[81] = 'K';
  b[82] = 0xF6;
  b[83] = 'l';
  b[84] = 'n';
  b[90] = 0xEE;
  return b;
}

TEST(TStrukturGetippt, ReadsAndWritesAtTheStatedOffsets) {
  const Bytes b = Struktur();
  const TStrukturGetippt s = TStrukturGetippt::Lesen(b);
  int getippt = 0;
  for (int i = 1; i <= 13; ++i)
    for (int j = 1; j <= 5; ++j) getippt += s.x[i][j];
  EXPECT_EQ(getippt, 6);
  EXPECT_TRUE(s.x[1][1] && s.x[2][3] && s.x[13][2] && s.x[13][3] && s.x[4][4] && s.x[13][5]);
  EXPECT_EQ(s.b, 5);
  EXPECT_EQ(s.z, -1);
  EXPECT_EQ(s.d, 0x01020304);
  EXPECT_EQ(s.Schreiben(), b);  // reserved fields come back byte for byte
}

TEST(TStrukturGetippt, PaddingIsWrittenZeroAndBytesAfterTheRecordIgnored) {
  Bytes b = Struktur();
  b[65] = b[66] = b[67] = b[91] = 0xAA;
  b.push_back(0x55);
  const TStrukturGetippt s = TStrukturGetippt::Lesen(b);
  EXPECT_EQ(s.Schreiben(), Struktur());
}

// A box is 0 or 1. Any other byte means the file is no tip structure (a text file of 92 bytes
// or more would otherwise read as crosses everywhere, the full system of 3^13 rows).
TEST(TStrukturGetippt, ABoxOtherThanZeroOrOneIsDamage) {
  Bytes b = Struktur();
  b[5] = 0x7F;  // x[2][1]
  try {
    TStrukturGetippt::Lesen(b);
    FAIL() << "no exception";
  } catch (const core::RecordFehler& e) {
    EXPECT_STREQ(e.what(), "Der Datensatz ist beschädigt: an Position 5 steht 127, erlaubt sind nur 0 und 1.");
  }
  const std::string text =
      "1,0,2,1,0,2,1,0,2,1,0,2,1\r\n2,2,2,2,2,2,2,2,2,2,2,2,2\r\n1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"
      "0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
  EXPECT_THROW(TStrukturGetippt::Lesen(Bytes(text.begin(), text.end())), core::RecordFehler);
}

TEST(TStrukturGetippt, RefusesAShortBuffer) {
  const Bytes b(91, 0);
  try {
    TStrukturGetippt::Lesen(b);
    FAIL() << "no exception";
  } catch (const core::RecordFehler& e) {
    EXPECT_STREQ(e.what(), "Die Datei ist zu kurz für eine Tippstruktur (92 Bytes erwartet, 91 gefunden).");
  }
}

}  // namespace
}  // namespace rw::tipping
