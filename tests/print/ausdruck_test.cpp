#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../satz_bytes.h"
#include "core/binary_io.h"
#include "print/ausdruck.h"

namespace rw::print {
namespace {

using namespace satz_bytes;

// Where each value lies in the file, written out by hand.
struct Fall {
  std::size_t off;
  std::int32_t wert;
  std::function<std::int32_t&(TAusdruck&)> feld;
};

const std::vector<Fall>& Faelle() {
  static const std::vector<Fall> faelle = {{0, 6, [](TAusdruck & a) -> auto& {return a.FelderAnz;
}
}  // namespace
, {4, 1, [](TAusdruck& a) -> auto& {return a.Reihen;
}  // namespace rw::print
}
, {8, 76, [](TAusdruck& a) -> auto& {return a.Abstandh;
}
}
, {12, 480, [](TAusdruck& a) -> auto& {return a.Abstandv;
}
}
, {16, -5, [](TAusdruck& a) -> auto& {return a.HKorrektur;
}
}
, {20, 3, [](TAusdruck& a) -> auto& {return a.VKorrektur;
}
}
, {24, -1, [](TAusdruck& a) -> auto& {return a.ScheinNr[kX];
}
}
, {28, 1850, [](TAusdruck& a) -> auto& {return a.ScheinNr[kY];
}
}
, {32, 200, [](TAusdruck& a) -> auto& {return a.Kreuz[1][1][1][kX];
}
}
, {36, 210, [](TAusdruck& a) -> auto& {return a.Kreuz[1][1][1][kY];
}
}
, {40, 238, [](TAusdruck& a) -> auto& {return a.Kreuz[1][1][2][kX];
}
}
, {48, 276, [](TAusdruck& a) -> auto& {return a.Kreuz[1][1][3][kX];
}
}
, {60, 250, [](TAusdruck& a) -> auto& {return a.Kreuz[1][2][1][kY];
}
}
, {344, 400, [](TAusdruck& a) -> auto& {return a.Kreuz[2][1][1][kX];
}
}
, {3464, -1, [](TAusdruck& a) -> auto& {return a.Kreuz[12][1][1][kX];
}
}
, {3772, 786, [](TAusdruck& a) -> auto& {return a.Kreuz[12][13][3][kY];
}
}
, {3776, 1500, [](TAusdruck& a) -> auto& {return a.ZusatzKreuze[1][1][kX];
}
}
, {3780, 90, [](TAusdruck& a) -> auto& {return a.ZusatzKreuze[1][1][kY];
}
}
, {3784, 1540, [](TAusdruck& a) -> auto& {return a.ZusatzKreuze[1][2][kX];
}
}
, {3792, 1600, [](TAusdruck& a) -> auto& {return a.ZusatzKreuze[2][1][kX];
}
}
, {3836, -1, [](TAusdruck& a) -> auto& {return a.ZusatzKreuze[4][2][kY];
}
}
,
}
;
return faelle;
}

TEST(TAusdruck, ReadsAndWritesAtTheStatedOffsets) {
  Bytes b(TAusdruck::kSize, 0);
  for (const auto& f : Faelle()) Put32(b, f.off, f.wert);

  TAusdruck a = TAusdruck::Lesen(b);
  for (const auto& f : Faelle()) EXPECT_EQ(f.feld(a), f.wert) << "offset " << f.off;
  EXPECT_EQ(a.Kreuz[12][13][3][kX], 0);
  EXPECT_EQ(a.Schreiben(), b);

  // Each value written from the struct lands at its own offset alone.
  for (const auto& f : Faelle()) {
    TAusdruck einzeln;
    f.feld(einzeln) = 0x01020304;
    const Bytes w = einzeln.Schreiben();
    Bytes erwartet(TAusdruck::kSize, 0);
    Put32(erwartet, f.off, 0x01020304);
    EXPECT_EQ(w, erwartet) << "offset " << f.off;
  }
}

TEST(TAusdruck, TakesTheFirstRecordAndRefusesAShortOne) {
  Bytes b(TAusdruck::kSize + 4, 0xFF);
  Put32(b, 0, 4);
  EXPECT_EQ(TAusdruck::Lesen(b).FelderAnz, 4);
  EXPECT_EQ(TAusdruck::Lesen(b).ZusatzKreuze[4][2][kY], -1);
  try {
    TAusdruck::Lesen(std::span(b).first(3839));
    FAIL() << "no exception";
  } catch (const core::RecordFehler& e) {
    EXPECT_STREQ(e.what(), "Die Datei ist zu kurz für ein Scheinformat (3840 Bytes erwartet, 3839 gefunden).");
  }
}

}  // namespace
}  // namespace rw::print
