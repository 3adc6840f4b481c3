#include <gtest/gtest.h>

#include <vector>

#include "../satz_bytes.h"
#include "core/binary_io.h"
#include "filter/fil_para.h"

namespace rw::filter {
namespace {

using namespace satz_bytes;

void PutSpan(Bytes& b, std::size_t off, std::uint8_t len, std::uint8_t c1, std::uint8_t c2) {
  b[off] = len;
  b[off + 1] = c1;
  b[off + 2] = c2;
}

Bytes FilterSatz() {
  Bytes b(TFilPara::kSize, 0);
  b[0] = 1;                     // gr[1]
  b[2] = 1;                     // gr[3]
  b[3] = 1;                     // gr[4]
  PutSpan(b, 4, 1, '3', 0);     // spvalue[1][1]
  PutSpan(b, 7, 2, '1', '0');   // spvalue[1][2]
  PutSpan(b, 10, 1, 0xE4, 0);   // spvalue[2][1] "ä"
  PutSpan(b, 37, 2, '1', '2');  // spvalue[6][2]
  Put32(b, 40, 5);              // slQFvalue[1][1]
  Put32(b, 44, 300);            // slQFvalue[1][2]
  Put32(b, 48, 7);              // slQFvalue[2][1]
  Put32(b, 52, 900);            // slQFvalue[2][2]
  Put32(b, 56, 12);             // slQFPos[1]
  Put32(b, 60, 450);            // slQFPos[2]
  Put32(b, 64, 10);             // slKon
  return b;
}

TEST(TFilPara, ReadsAndWritesAtTheStatedOffsets) {
  const Bytes b = FilterSatz();
  const TFilPara f = TFilPara::Lesen(b);
  EXPECT_EQ(f.gr, (std::array<bool, 5>{false, true, false, true, true}));
  EXPECT_EQ(f.spvalue[1][1], "3");
  EXPECT_EQ(f.spvalue[1][2], "10");
  EXPECT_EQ(f.spvalue[2][1], "ä");
  EXPECT_EQ(f.spvalue[2][2], "");
  EXPECT_EQ(f.spvalue[6][2], "12");
  EXPECT_EQ(f.slQFvalue[1][1], 5);
  EXPECT_EQ(f.slQFvalue[1][2], 300);
  EXPECT_EQ(f.slQFvalue[2][1], 7);
  EXPECT_EQ(f.slQFvalue[2][2], 900);
  EXPECT_EQ(f.slQFPos[1], 12);
  EXPECT_EQ(f.slQFPos[2], 450);
  EXPECT_EQ(f.slKon, 10);
  EXPECT_EQ(f.Schreiben(), b);
}

TEST(TFilPara, SpanFieldsHoldTwoCharacters) {
  Bytes b = FilterSatz();
  PutSpan(b, 13, 9, '5', '6');  // spvalue[2][2] with a length beyond the capacity: damaged
  EXPECT_THROW(TFilPara::Lesen(b), core::RecordFehler);
  PutSpan(b, 13, 2, '5', '6');
  b[5 + 1] = 'x';  // behind spvalue[1][1]'s length
  TFilPara f = TFilPara::Lesen(b);
  EXPECT_EQ(f.spvalue[2][2], "56");
  EXPECT_EQ(f.spvalue[1][1], "3");

  f.spvalue[3][1] = "100";  // a span of 100 keeps its first two digits
  const Bytes w = f.Schreiben();
  ASSERT_EQ(w.size(), TFilPara::kSize);
  EXPECT_EQ((Bytes{w[13], w[14], w[15]}), (Bytes{2, '5', '6'}));
  EXPECT_EQ((Bytes{w[4], w[5], w[6]}), (Bytes{1, '3', 0}));
  EXPECT_EQ((Bytes{w[16], w[17], w[18]}), (Bytes{2, '1', '0'}));
}

TEST(TFilPara, RefusesAShortBuffer) {
  const Bytes b = FilterSatz();
  try {
    TFilPara::Lesen(std::span(b).first(67));
    FAIL() << "no exception";
  } catch (const core::RecordFehler& e) {
    EXPECT_STREQ(e.what(), "Die Datei ist zu kurz für einen Filtersatz (68 Bytes erwartet, 67 gefunden).");
  }
}

}  // namespace
}  // namespace rw::filter
