#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "../satz_bytes.h"
#include "core/binary_io.h"
#include "matchday/spieltag.h"

namespace rw::matchday {
namespace {

using namespace satz_bytes;

// A played match day written by hand, the first and last slot of every array filled, and the
// fields that are carried unchanged nonzero.
Bytes Spieltag() {
  Bytes b(TSpieltag::kSize, 0);
  PutF64(b, 0, 45000.0);                 // datum
  PutText(b, 8, "M\xFCnchen");           // team[1][1]
  PutText(b, 39, "K\xF6ln");             // team[1][2]
  PutText(b, 783, "Greuther F\xFCrth");  // team[13][2]
  PutF64(b, 816, 45.5);                  // tendenz[1][1]
  PutF64(b, 824, 30.0);                  // tendenz[1][2]
  PutF64(b, 1120, 20.25);                // tendenz[13][3]
  b[1128] = 1;                           // Rang[1][1]
  b[1166] = 3;                           // Rang[13][3]
  b[1167] = 9;                           // Rang39[1][1]
  b[1205] = 8;                           // Rang39[13][3]
  b[1206] = 7;                           // Rang3x13[1][1]
  b[1218] = 5;                           // Rang3x13[1][13]
  b[1244] = 6;                           // Rang3x13[3][13]
  b[1248] = 4;                           // tendnum[2][1]
  b[1283] = 2;                           // tendnum[13][3]
  Put32(b, 1284, 2);                     // ergebnis[1][1]
  Put32(b, 1288, 1);                     // ergebnis[1][2]
  Put32(b, 1384, -1);                    // ergebnis[13][2]
  b[1388] = 1;                           // toto[1]
  b[1400] = 2;                           // toto[13]
  b[1401] = 1;                           // spEnde[1]
  b[1413] = 1;                           // spEnde[13]
  b[1426] = 1;                           // auslosung[13]
  PutF64(b, 1432, 45000.6458);           // anpfiff[1]
  PutF64(b, 1528, 45001.75);             // anpfiff[13]
  Put32(b, 1536, 1);                     // liga[1]
  Put32(b, 1584, 77);                    // liga[13]
  PutF64(b, 1592, 1234567.5);            // Umsatz
  PutF64(b, 1600, -1.0);                 // Quoten[1]
  PutF64(b, 1624, 12.3);                 // Quoten[4]
  b[1632] = 5;                           // tendAnzahl[1]
  b[1635] = 0xFE;                        // tendAnzahl[4] = -2
  b[1636] = 6;                           // tzAnzahl[1]
  b[1638] = 3;                           // tzAnzahl[3]
  b[1639] = 9;                           // tzWechsel
  PutF64(b, 1640, 0.75);                 // QFaktor
  return b;
}

TEST(TSpieltag, ReadsAndWritesAtTheStatedOffsets) {
  const Bytes b = Spieltag();
  const TSpieltag s = TSpieltag::Lesen(b);
  EXPECT_EQ(s.datum, 45000.0);
  EXPECT_EQ(s.team[1][1], "München");
  EXPECT_EQ(s.team[1][2], "Köln");
  EXPECT_EQ(s.team[2][1], "");
  EXPECT_EQ(s.team[13][2], "Greuther Fürth");
  EXPECT_EQ(s.tendenz[1][1], 45.5);
  EXPECT_EQ(s.tendenz[1][2], 30.0);
  EXPECT_EQ(s.tendenz[13][3], 20.25);
  EXPECT_EQ(s.Rang[1][1], 1);
  EXPECT_EQ(s.Rang[13][3], 3);
  EXPECT_EQ(s.Rang39[1][1], 9);
  EXPECT_EQ(s.Rang39[13][3], 8);
  EXPECT_EQ(s.Rang3x13[1][1], 7);
  EXPECT_EQ(s.Rang3x13[1][13], 5);
  EXPECT_EQ(s.Rang3x13[3][13], 6);
  EXPECT_EQ(s.tendnum[2][1], 4);
  EXPECT_EQ(s.tendnum[13][3], 2);
  EXPECT_EQ(s.ergebnis[1][1], 2);
  EXPECT_EQ(s.ergebnis[1][2], 1);
  EXPECT_EQ(s.ergebnis[13][2], -1);
  EXPECT_EQ(s.toto[1], 1);
  EXPECT_EQ(s.toto[13], 2);
  EXPECT_TRUE(s.spEnde[1] && s.spEnde[13] && !s.spEnde[2]);
  EXPECT_TRUE(s.auslosung[13] && !s.auslosung[1]);
  EXPECT_EQ(s.anpfiff[1], 45000.6458);
  EXPECT_EQ(s.anpfiff[13], 45001.75);
  EXPECT_EQ(s.liga[1], 1);
  EXPECT_EQ(s.liga[13], 77);
  EXPECT_EQ(s.Umsatz, 1234567.5);
  EXPECT_EQ(s.Quoten[1], -1.0);
  EXPECT_EQ(s.Quoten[4], 12.3);
  EXPECT_EQ(s.tendAnzahl[1], 5);
  EXPECT_EQ(s.tendAnzahl[4], -2);
  EXPECT_EQ(s.tzAnzahl[1], 6);
  EXPECT_EQ(s.tzAnzahl[3], 3);
  EXPECT_EQ(s.tzWechsel, 9);
  EXPECT_EQ(s.QFaktor, 0.75);
  EXPECT_EQ(s.Schreiben(), b);
}

TEST(TSpieltag, PaddingAndBytesAfterTeamNamesAreWrittenZero) {
  Bytes b = Spieltag();
  for (std::size_t off : {814, 815, 1427, 1428, 1429, 1430, 1431, 1588, 1589, 1590, 1591}) b[off] = 0xAA;
  b[8 + 1 + 7] = 'X';                    // behind "München"
  b[8 + 31 - 1] = 'Y';                   // last byte of team[1][1]'s capacity
  b.resize(2 * TSpieltag::kSize, 0x33);  // a second record is ignored
  const TSpieltag s = TSpieltag::Lesen(b);
  EXPECT_EQ(s.team[1][1], "München");
  EXPECT_EQ(s.Schreiben(), Spieltag());
}

TEST(TSpieltag, TeamNamesAreCutToThirtyCharacters) {
  TSpieltag s;
  s.team[7][2] = "Borussia Mönchengladbach II und noch mehr";
  const Bytes b = s.Schreiben();
  ASSERT_EQ(b.size(), TSpieltag::kSize);
  const std::size_t off = 8 + 13 * 31;  // team[7][2]
  EXPECT_EQ(b[off], 30);
  EXPECT_EQ(b[off + 11], 0xF6);
  EXPECT_EQ(TSpieltag::Lesen(b).team[7][2], "Borussia Mönchengladbach II un");
}

TEST(TSpieltag, RefusesAShortBuffer) {
  const Bytes b = Spieltag();
  for (std::size_t n : {0, 57, 1647}) {
    try {
      TSpieltag::Lesen(std::span(b).first(n));
      FAIL() << n;
    } catch (const core::RecordFehler& e) {
      EXPECT_EQ(std::string(e.what()),
                "Die Datei ist zu kurz für einen Spieltag (1648 Bytes erwartet, " + std::to_string(n) + " gefunden).");
    }
  }
}

// Values a match day cannot hold make it damaged; taken as they are they showed "Toto 179",
// tendencies of 7.4e60 and a quota factor NaN. Fields carried unchanged are not judged.
TEST(TSpieltag, ValuesTheRecordCannotHoldAreRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    std::function<void(Bytes&)> aendern;
    std::string meldung;
  } faelle[] = {
      {"toto 179", [](Bytes& b) { b[1388] = 179; }, "Das Toto-Zeichen von Spiel 1 ist 179, erlaubt sind 0, 1 und 2."},
      {"tendency NaN", [&](Bytes& b) { PutF64(b, 816, nan); },
       "Die Tendenz von Spiel 1 (nan) liegt nicht zwischen 0 und 100 %."},
      {"tendency huge", [](Bytes& b) { PutF64(b, 1120, 7.4e60); },
       "Die Tendenz von Spiel 13 (7.4e+60) liegt nicht zwischen 0 und 100 %."},
      {"tendency negative", [](Bytes& b) { PutF64(b, 824, -0.5); },
       "Die Tendenz von Spiel 1 (-0.5) liegt nicht zwischen 0 und 100 %."},
      {"class 5", [](Bytes& b) { b[1283] = 5; }, "Die Tendenzklasse von Spiel 13 ist 5, erlaubt sind 0 bis 4."},
      {"rank 4", [](Bytes& b) { b[1166] = 4; }, "Die Rangfolge von Spiel 13 nennt den Ausgang 4, es gibt nur 1 bis 3."},
      {"ended flag 2", [](Bytes& b) { b[1401] = 2; }, "an Position 1401 steht 2, erlaubt sind nur 0 und 1."},
      {"team length 255", [](Bytes& b) { b[8] = 255; },
       "an Position 8 steht die Textlänge 255, Platz ist für höchstens 30 Zeichen."},
      {"date infinite", [&](Bytes& b) { PutF64(b, 0, inf); }, "Das Datum (inf) liegt außerhalb des Kalenders."},
      {"date after 9999", [](Bytes& b) { PutF64(b, 0, 3e6); }, "Das Datum (3e+06) liegt außerhalb des Kalenders."},
      {"kick-off NaN", [&](Bytes& b) { PutF64(b, 1528, nan); },
       "Der Anpfiff von Spiel 13 (nan) liegt außerhalb des Kalenders."},
      {"turnover NaN", [&](Bytes& b) { PutF64(b, 1592, nan); }, "Der Umsatz ist keine Zahl."},
      {"quota infinite", [&](Bytes& b) { PutF64(b, 1624, -inf); }, "Die Quote von Rang 4 ist keine Zahl."},
      {"quota factor NaN", [&](Bytes& b) { PutF64(b, 1640, nan); }, "Der Quotenfaktor ist keine Zahl."},
  };
  for (const auto& f : faelle) {
    Bytes b = Spieltag();
    f.aendern(b);
    try {
      TSpieltag::Lesen(b);
      FAIL() << f.name;
    } catch (const core::RecordFehler& e) {
      EXPECT_EQ(std::string(e.what()), "Der Datensatz ist beschädigt: " + f.meldung) << f.name;
    }
  }

  // What a match day may legitimately hold stays readable: the edges of every range, no kick-off,
  // no result in goals, no winner in a rank, class 4, a zero record.
  Bytes rand = Spieltag();
  PutF64(rand, 816, 0.0);
  PutF64(rand, 824, 100.0);
  PutF64(rand, 0, -693593.0);
  PutF64(rand, 1432, 0.0);
  rand[1388] = 0;
  rand[1283] = 4;
  Put32(rand, 1284, -1);
  PutF64(rand, 1600, -5.0);
  EXPECT_NO_THROW(TSpieltag::Lesen(rand));
  EXPECT_NO_THROW(TSpieltag::Lesen(Bytes(TSpieltag::kSize, 0)));
}

}  // namespace
}  // namespace rw::matchday
