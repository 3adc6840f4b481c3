/*
 * Tests TSysAkte, a fixed 180-byte catalogue record. Lesen reads it from the first kSize bytes of
 * a buffer and Schreiben writes it back. Five 32-bit integers sit at offsets 0 to 16 and two flag
 * bytes at 20 and 21. Two length-prefixed texts follow: fn at 22 with room for 6 bytes, and notiz
 * at 29 with room for 150.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../satz_bytes.h"
#include "core/binary_io.h"
#include "systems/sys_akte.h"

namespace rw::systems {
namespace {

using namespace satz_bytes;

// A user system as written by hand at the record's offsets.
Bytes Akte() {
  // The zero fill matches what Schreiben puts behind each text, so the round trip in the first
  // test compares exactly.
  Bytes b(TSysAkte::kSize, 0);
  Put32(b, 0, 2);      // bk
  Put32(b, 4, 4);      // zw
  Put32(b, 8, 7);      // dw
  Put32(b, 12, 1215);  // tr
  Put32(b, 16, 11);    // nRang
  b[20] = 1;           // gar
  b[21] = 0;           // intern
  PutText(b, 22, "qwertz");
  PutText(b, 29, "M\xFCnchen: 11 Richtige garantiert");
  return b;
}

TEST(TSysAkte, ReadsAndWritesAtTheStatedOffsets) {
  const Bytes b = Akte();
  const TSysAkte a = TSysAkte::Lesen(b);
  EXPECT_EQ(a.bk, 2);
  EXPECT_EQ(a.zw, 4);
  EXPECT_EQ(a.dw, 7);
  EXPECT_EQ(a.tr, 1215);
  EXPECT_EQ(a.nRang, 11);
  EXPECT_TRUE(a.gar);
  EXPECT_FALSE(a.intern);
  EXPECT_EQ(a.fn, "qwertz");
  // The single 0xFC byte written at 182 is read back as the UTF-8 "ü".
  EXPECT_EQ(a.notiz, "München: 11 Richtige garantiert");
  EXPECT_EQ(a.Schreiben(), b);
}

TEST(TSysAkte, TakesTheFirstRecordAndIgnoresBytesAfterTheTextLength) {
  Bytes b = Akte();
  // The notiz text is 31 bytes long, so offset 61 is the first byte behind it. The byte at 179 is
  // the last byte of its room.
  b[29 + 1 + 31] = 'X';  // behind notiz's length
  b[179] = 'Y';          // last byte of notiz's capacity
  const Bytes sauber = b;
  b.insert(b.end(), {9, 9, 9});  // start of a second record
  const TSysAkte a = TSysAkte::Lesen(b);
  EXPECT_EQ(a.notiz, "München: 11 Richtige garantiert");
  Bytes erwartet = sauber;
  erwartet[29 + 1 + 31] = 0;
  erwartet[179] = 0;
  // Schreiben writes zeros behind each text instead of the stray bytes, and the three extra bytes
  // appended at 206 play no part.
  EXPECT_EQ(a.Schreiben(), erwartet);
}

TEST(TSysAkte, LongTextsAreCutToTheirCapacity) {
  TSysAkte a;
  a.fn = "abcdefgh";
  a.notiz = std::string(149, 'x') + "äöü";
  const Bytes b = a.Schreiben();
  ASSERT_EQ(b.size(), TSysAkte::kSize);
  // fn is cut to 6 bytes, so its length byte is 6 and its sixth letter lands at 23 + 5 = 28.
  EXPECT_EQ(b[22], 6);
  EXPECT_EQ(b[28], 'f');
  EXPECT_EQ(b[29], 150);
  // Each character is stored in one byte, so the 150-byte room ends at the "ä" and drops "öü".
  EXPECT_EQ(b[179], 0xE4);  // 'ä' is the 150th character
  EXPECT_EQ(TSysAkte::Lesen(b).notiz, std::string(149, 'x') + "ä");
}

TEST(TSysAkte, RefusesAShortBuffer) {
  const Bytes b = Akte();
  try {
    // A 57-byte buffer is refused, and the message gives both the expected and the found size.
    TSysAkte::Lesen(std::span(b).first(57));
    FAIL() << "no exception";
  } catch (const core::RecordFehler& e) {
    EXPECT_STREQ(e.what(), "Die Datei ist zu kurz für eine Systemakte (180 Bytes erwartet, 57 gefunden).");
  }
  // Even one byte short is refused, and so is an empty span.
  EXPECT_THROW(TSysAkte::Lesen(std::span(b).first(179)), core::RecordFehler);
  EXPECT_THROW(TSysAkte::Lesen({}), core::RecordFehler);
}

}  // namespace
}  // namespace rw::systems
