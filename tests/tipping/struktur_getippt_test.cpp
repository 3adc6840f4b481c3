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
  b[0] = 1;               // x[1][1]
  b[7] = 1;               // x[2][3]
  b[61] = 1;              // x[13][2]
  b[62] = 1;              // x[13][3]
  b[18] = 1;              // x[4][4], reserved
  b[64] = 1;              // x[13][5], reserved
  Put32(b, 68, 5);        // b
  Put32(b, 72, -1);       // z
  Put32(b, 76, 0x01020304);  // d
  b[80] = 3;              // t: "K\xF6l", then leftovers after its length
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

TEST(TStrukturGetippt, NonzeroCountsAsTickedAndPaddingIsWrittenZero) {
  Bytes b = Struktur();
  b[5] = 0x7F;  // x[2][1]
  b[65] = b[66] = b[67] = b[91] = 0xAA;
  b.push_back(0x55);  // anything after the record is ignored
  const TStrukturGetippt s = TStrukturGetippt::Lesen(b);
  EXPECT_TRUE(s.x[2][1]);
  Bytes erwartet = Struktur();
  erwartet[5] = 1;
  EXPECT_EQ(s.Schreiben(), erwartet);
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
