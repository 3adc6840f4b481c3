#include "core/encodings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/lookup_tables.h"

namespace rw::core {
namespace {

// All 39 codes 1..39 as a set.
constexpr Reihe kAlleCodes = ((Reihe{1} << 40) - 1) & ~Reihe{1};

// --- Lookup tables, each against its defining rule over its whole index range ------------

TEST(LookupTables, CodeTablesAgreeForEveryMatchAndSign) {
  for (int k = 1; k <= kSpiele; ++k) {
    for (int s = 1; s <= 3; ++s) {
      SCOPED_TRACE(testing::Message() << "match " << k << ", sign index " << s);
      const int code = 3 * (k - 1) + s;
      EXPECT_EQ(tr39_123[k][s], code);
      EXPECT_EQ(Code(k, s), code);
      EXPECT_EQ(tr13_102[k][SignDigitOfIndex(s)], code);
      EXPECT_EQ(Tr15[k][s], code);
      EXPECT_EQ(SystemCodeZuElement(k, s), code);
      // The inverse tables lead back to (match, sign).
      EXPECT_EQ(Tr39b[code], k);
      EXPECT_EQ(Spielnummer(code), k);
      EXPECT_EQ(Tr39z[code], s);
      EXPECT_EQ(WelchesTZ(code), s);
      EXPECT_EQ(Tr39s[code], ResultTransStr1[s]);
      EXPECT_EQ(Tr39s[code], std::string(1, SignCharOfIndex(s)));
    }
    // Two-way codes: 4 = first sign of the pair ("1"), 5 = second ("0").
    EXPECT_EQ(Tr15[k][4], tr39_123[k][1]) << "match " << k;
    EXPECT_EQ(Tr15[k][5], tr39_123[k][2]) << "match " << k;
    EXPECT_EQ(SystemCodeZuElement(k, 4), tr39_123[k][1]);
    EXPECT_EQ(SystemCodeZuElement(k, 5), tr39_123[k][2]);
    // tr13_102 by its own rule: [0] = 3k-1, [1] = 3k-2, [2] = 3k.
    EXPECT_EQ(tr13_102[k][0], 3 * k - 1);
    EXPECT_EQ(tr13_102[k][1], 3 * k - 2);
    EXPECT_EQ(tr13_102[k][2], 3 * k);
  }
  // Slot 0 of the 1-based tables is unused.
  EXPECT_EQ(tr39_123[0], (std::array<int, 4>{}));
  EXPECT_EQ(tr13_102[0], (std::array<int, 3>{}));
  EXPECT_EQ(Tr15[0], (std::array<std::uint8_t, 6>{}));
  EXPECT_EQ(trspiel[0], 0u);
  EXPECT_EQ(Tr39z[0], 0);
  EXPECT_EQ(Tr39b[0], 0);
  EXPECT_EQ(Tr39s[0], "");
  EXPECT_EQ(ErgMengen[0], 0u);
}

TEST(LookupTables, MatchAndSignOfTheBoundaryCodes) {
  EXPECT_EQ(Spielnummer(1), 1);
  EXPECT_EQ(Spielnummer(3), 1);
  EXPECT_EQ(Spielnummer(4), 2);
  EXPECT_EQ(Spielnummer(39), 13);
  EXPECT_EQ(WelchesTZ(1), 1);
  EXPECT_EQ(WelchesTZ(3), 3);
  EXPECT_EQ(WelchesTZ(4), 1);
  EXPECT_EQ(WelchesTZ(39), 3);
}

TEST(LookupTables, MatchSetsAndSignSetsCutTheCodesIntoAGrid) {
  Reihe spiele = 0;
  for (int k = 1; k <= kSpiele; ++k) {
    EXPECT_EQ(trspiel[k], CodeBit(3 * k - 2) | CodeBit(3 * k - 1) | CodeBit(3 * k)) << "match " << k;
    EXPECT_EQ(spiele & trspiel[k], 0u) << "match " << k << " overlaps an earlier match";
    spiele |= trspiel[k];
  }
  EXPECT_EQ(spiele, kAlleCodes);

  Reihe zeichen = 0;
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(Anzahl(ErgMengen[s]), kSpiele) << "sign index " << s;
    EXPECT_EQ(zeichen & ErgMengen[s], 0u) << "sign index " << s << " overlaps an earlier one";
    zeichen |= ErgMengen[s];
    for (int code = 1; code <= kCodes; ++code)
      EXPECT_EQ((ErgMengen[s] & CodeBit(code)) != 0, WelchesTZ(code) == s) << "code " << code;
  }
  EXPECT_EQ(zeichen, kAlleCodes);

  // Every (match, sign) cell holds exactly one code, and it is tr39_123[k][s].
  for (int k = 1; k <= kSpiele; ++k)
    for (int s = 1; s <= 3; ++s)
      EXPECT_EQ(trspiel[k] & ErgMengen[s], CodeBit(tr39_123[k][s])) << "match " << k << ", sign " << s;
}

TEST(LookupTables, SignNumberingsAreMutualInverses) {
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(ResultTrans[s], SignDigitOfIndex(s));
    EXPECT_EQ(ResultTrans2[ResultTrans[s]], s);
    EXPECT_EQ(SignIndexOfDigit(SignDigitOfIndex(s)), s);
    EXPECT_EQ(SignIndexOfChar(SignCharOfIndex(s)), s);
    EXPECT_EQ(ResultTransStr1[s], std::string(1, static_cast<char>('0' + ResultTrans[s])));
  }
  for (int d = 0; d <= 2; ++d) {
    EXPECT_EQ(ResultTrans2[d], SignIndexOfDigit(d));
    EXPECT_EQ(ResultTrans[ResultTrans2[d]], d);
  }
  // The order 1, 0, 2 within a match.
  EXPECT_EQ(SignCharOfIndex(1), '1');
  EXPECT_EQ(SignCharOfIndex(2), '0');
  EXPECT_EQ(SignCharOfIndex(3), '2');
}

TEST(LookupTables, CharacterSetsMatchTheReaders) {
  for (int c = 0; c < 256; ++c) {
    const auto ch = static_cast<unsigned char>(c);
    // TZm holds exactly the characters the row reader takes as signs.
    EXPECT_EQ(TZm.contains(ch), SignIndexOfChar(static_cast<char>(ch)).has_value()) << "character " << c;
    EXPECT_EQ(TrM.contains(ch), c == '\t' || c == ' ' || c == ',' || c == ';') << "character " << c;
  }
  EXPECT_EQ(SignIndexOfChar('X'), 2);
  EXPECT_EQ(SignIndexOfChar('x'), 2);
  for (char c : {'3', ' ', ',', 'o', 'O', '\0'}) EXPECT_FALSE(SignIndexOfChar(c).has_value()) << int(c);

  Zeichenmenge m;
  EXPECT_TRUE(m.empty());
  m.insert(200);
  EXPECT_TRUE(m.contains(200));
  EXPECT_FALSE(m.contains(72));
  EXPECT_FALSE(m.empty());
}

TEST(LookupTables, LettersAndColourBytes) {
  for (int i = 1; i <= 26; ++i) EXPECT_EQ(lit[i], std::string(1, static_cast<char>('a' + i - 1)));
  EXPECT_EQ(lit[0], "");
  // Colours are $00BBGGRR: red in the low byte.
  EXPECT_EQ(RGB(0x0B, 0x9F, 0x3C), 0x3C9F0Bu);
  for (Farbe c : defABCCol) EXPECT_EQ(RGB(Rot(c), Gruen(c), Blau(c)), c);
}

TEST(LookupTables, MultiWeightsArePowersOfHundred) {
  std::int64_t erwartet = 10;  // 10^(2*6-11)
  for (int h = 6; h <= 13; ++h) {
    EXPECT_EQ(Multi[h], erwartet) << "h = " << h;
    erwartet *= 100;
  }
  for (int h = 0; h < 6; ++h) EXPECT_EQ(Multi[h], 0) << "h = " << h;
}

TEST(LookupTables, MultiFoldedCountsSortLikeTheCountLists) {
  // Counts of rows with 13, 12, …, 6 hits; below 100 each, the folded number must order
  // lists exactly as comparing them element by element from 13 hits down.
  using Liste = std::array<int, 8>;  // [0] = 13 hits … [7] = 6 hits
  const auto falten = [](const Liste& l) {
    std::int64_t f = 0;
    for (int i = 0; i < 8; ++i) f += l[i] * Multi[13 - i];
    return f;
  };
  std::mt19937 rng(4711);
  std::vector<Liste> listen;
  for (int i = 0; i < 400; ++i) {
    Liste l{};
    // Few distinct values so that equal leading counts occur often.
    std::uniform_int_distribution<int> klein(0, 2), gross(0, 99);
    for (int& x : l) x = (i % 2) ? klein(rng) * 49 : gross(rng);
    listen.push_back(l);
  }
  listen.push_back({99, 99, 99, 99, 99, 99, 99, 99});
  listen.push_back({0, 0, 0, 0, 0, 0, 0, 0});
  listen.push_back({1, 0, 0, 0, 0, 0, 0, 0});
  listen.push_back({0, 99, 99, 99, 99, 99, 99, 99});
  for (const auto& a : listen)
    for (const auto& b : listen) {
      ASSERT_EQ(falten(a) < falten(b), a < b);
      ASSERT_EQ(falten(a) == falten(b), a == b);
    }
}

// --- CountMenge ----------------------------------------------------------------------------

TEST(CountMenge, AgreesWithPopcountOnBothBitmapWidths) {
  std::mt19937 rng(13);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int runde = 0; runde < 200; ++runde) {
    std::array<std::uint8_t, 40> puffer{};
    for (auto& b : puffer) b = static_cast<std::uint8_t>(byte(rng));
    for (int laenge : {32, 5}) {
      int erwartet = 0;
      for (int i = 0; i < laenge; ++i) erwartet += std::popcount(puffer[static_cast<std::size_t>(i)]);
      // Bytes after the given length are not counted.
      ASSERT_EQ(CountMenge(puffer.data(), laenge), erwartet) << "length " << laenge;
    }
  }
  std::array<std::uint8_t, 32> voll;
  voll.fill(0xFF);
  EXPECT_EQ(CountMenge(voll.data(), 32), 256);
  EXPECT_EQ(CountMenge(voll.data(), 5), 40);
  EXPECT_EQ(CountMenge(voll.data(), 0), 0);
}

TEST(CountMenge, CountsATipRowStoredAsFiveBytes) {
  const Reihe r = *ReiheAusText("1021021021021");
  std::array<std::uint8_t, 5> bytes{};
  for (int i = 0; i < 5; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(r >> (8 * i));
  EXPECT_EQ(CountMenge(bytes.data(), 5), 13);
  EXPECT_EQ(Treffer(r, r), 13);
}

// --- Rows: text, digits and sets ---------------------------------------------------------

std::vector<SignDigits> BeispielReihen() {
  std::vector<SignDigits> reihen;
  for (int d : {1, 0, 2}) {
    SignDigits gleich;
    gleich.fill(d);
    reihen.push_back(gleich);
  }
  std::mt19937 rng(1994);
  std::uniform_int_distribution<int> zeichen(0, 2);
  for (int i = 0; i < 500; ++i) {
    SignDigits d;
    for (int& x : d) x = zeichen(rng);
    reihen.push_back(d);
  }
  return reihen;
}

std::string Ziffernfolge(const SignDigits& d, char trenner = 0) {
  std::string s;
  for (int k = 0; k < kSpiele; ++k) {
    if (k > 0 && trenner != 0) s += trenner;
    s += static_cast<char>('0' + d[static_cast<std::size_t>(k)]);
  }
  return s;
}

TEST(Reihen, DigitsTextAndSetConvertBothWays) {
  for (const SignDigits& d : BeispielReihen()) {
    const std::string text = Ziffernfolge(d);
    SCOPED_TRACE(text);
    Reihe erwartet = 0;
    for (int k = 1; k <= kSpiele; ++k) erwartet |= CodeBit(Code(k, SignIndexOfDigit(d[k - 1])));

    const Reihe r = ReiheAusZiffern(d);
    ASSERT_EQ(r, erwartet);
    EXPECT_TRUE(IstTippreihe(r));
    EXPECT_EQ(ZiffernAusReihe(r), d);
    EXPECT_EQ(TextAusReihe(r), text);
    EXPECT_EQ(ReiheAusText(text), r);

    for (char trenner : {',', ';', ' ', '\t'}) {
      const std::string getrennt = Ziffernfolge(d, trenner);
      EXPECT_EQ(TextAusReihe(r, trenner), getrennt);
      EXPECT_EQ(ReiheAusText(getrennt), r) << "separator " << int(trenner);
    }

    // The draw may be written X or x.
    std::string mitX = text, mitx = text;
    std::replace(mitX.begin(), mitX.end(), '0', 'X');
    std::replace(mitx.begin(), mitx.end(), '0', 'x');
    EXPECT_EQ(ReiheAusText(mitX), r);
    EXPECT_EQ(ReiheAusText(mitx), r);

    // Sign counts: one per match, split by sign.
    int summe = 0;
    for (int s = 1; s <= 3; ++s) {
      const int n = ZeichenAnzahl(r, s);
      EXPECT_EQ(n, static_cast<int>(std::count(d.begin(), d.end(), SignDigitOfIndex(s)))) << "sign index " << s;
      summe += n;
    }
    EXPECT_EQ(summe, kSpiele);
  }
}

TEST(Reihen, TextOfAnArbitrarySetListsItsCodesInOrder) {
  EXPECT_EQ(TextAusReihe(0), "");
  EXPECT_EQ(TextAusReihe(0, ','), "");
  EXPECT_EQ(TextAusReihe(trspiel[2] | CodeBit(39), ','), "1,0,2,2");
}

TEST(Reihen, MalformedRowTextsAreRefused) {
  const std::string base = "1021021021021";
  const std::string kommas = "1,0,2,1,0,2,1,0,2,1,0,2,1";
  const std::string refused[] = {
      "",
      ",",
      base.substr(0, 12),                       // 12 signs
      base + "1",                               // 14 signs
      kommas.substr(0, 23),                     // 12 separated signs
      kommas + ",0",                            // 14 separated signs
      "1,0;2,1,0,2,1,0,2,1,0,2,1",              // mixed separators
      "1,0,2 1,0,2,1,0,2,1,0,2,1",              // mixed separators
      "10,2,1,0,2,1,0,2,1,0,2,1",               // separator missing at first, then used
      "1,02,1,0,2,1,0,2,1,0,2,1",               // separator used, then missing
      "1,,0,2,1,0,2,1,0,2,1,0,2,1",             // doubled separator
      "1, 0, 2, 1, 0, 2, 1, 0, 2, 1, 0, 2, 1",  // two-character separator
      ",1,0,2,1,0,2,1,0,2,1,0,2,1",             // leading separator
      kommas + ",",                             // trailing separator
      base + ",",                               // trailing separator without separators
      "1021a021021021",                         // stray character
      "1021321021021",                          // 3 is no sign
      "1,0,2,1,a,2,1,0,2,1,0,2,1",              // stray character in place of a sign
      "102102102102o",                          // letter o for a zero
      "1-0-2-1-0-2-1-0-2-1-0-2-1",              // not a separator of tip rows
  };
  for (const auto& t : refused) EXPECT_FALSE(ReiheAusText(t).has_value()) << '"' << t << '"';
}

TEST(Reihen, OnlyOneCodePerMatchIsATipRow) {
  const Reihe r = *ReiheAusText("1021021021021");
  ASSERT_TRUE(IstTippreihe(r));

  const Reihe faelle[] = {
      0,                                            // empty set: a deleted row
      r | CodeBit(tr39_123[5][3]),                  // two codes of match 5 (14 codes)
      (r & ~trspiel[5]) | trspiel[5],               // all three codes of match 5
      (r & ~trspiel[7]) | CodeBit(tr39_123[5][3]),  // 13 codes, match 5 twice, match 7 missing
      r & ~trspiel[13],                             // 12 codes
      r | CodeBit(0),                               // bit 0 is never a code
      r | CodeBit(40),                              // beyond code 39
      kAlleCodes,
  };
  for (Reihe f : faelle) {
    EXPECT_FALSE(IstTippreihe(f)) << std::hex << f;
    EXPECT_FALSE(ZiffernAusReihe(f).has_value()) << std::hex << f;
  }
}

}  // namespace
}  // namespace rw::core
