#include "core/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace rw::core {
namespace {

using Zeilen = std::vector<std::string>;

std::vector<std::uint8_t> Bytes(std::initializer_list<int> b) {
  std::vector<std::uint8_t> v;
  for (int x : b) v.push_back(static_cast<std::uint8_t>(x));
  return v;
}

// The edges of the UTF-8 table: the first and last sequence of every length, and just past them.
TEST(Utf8, AcceptsExactlyTheWellFormedSequences) {
  const struct {
    const char* bytes;
    bool gueltig;
    const char* was;
  } faelle[] = {
      {"", true, "empty"},
      {"\x7F", true, "U+007F"},
      {"\xC2\x80", true, "U+0080, smallest two-byte"},
      {"\xDF\xBF", true, "U+07FF"},
      {"\xC0\x80", false, "overlong U+0000"},
      {"\xC1\xBF", false, "overlong U+007F"},
      {"\xE0\xA0\x80", true, "U+0800, smallest three-byte"},
      {"\xE0\x9F\xBF", false, "overlong U+07FF"},
      {"\xE0\x80\xAF", false, "overlong '/'"},
      {"\xED\x9F\xBF", true, "U+D7FF, below the surrogates"},
      {"\xED\xA0\x80", false, "U+D800, first surrogate"},
      {"\xED\xBF\xBF", false, "U+DFFF, last surrogate"},
      {"\xEE\x80\x80", true, "U+E000, above the surrogates"},
      {"\xEF\xBF\xBF", true, "U+FFFF"},
      {"\xF0\x90\x80\x80", true, "U+10000, smallest four-byte"},
      {"\xF0\x8F\xBF\xBF", false, "overlong U+FFFF"},
      {"\xF4\x8F\xBF\xBF", true, "U+10FFFF, the last code point"},
      {"\xF4\x90\x80\x80", false, "U+110000"},
      {"\xF5\x80\x80\x80", false, "lead byte F5"},
      {"\xFF", false, "byte FF"},
      {"\x80", false, "lone continuation byte"},
      {"\xC3", false, "cut after the lead byte"},
      {"\xE2\x82", false, "cut inside a three-byte sequence"},
      {"\xC3\x28", false, "lead byte followed by ASCII"},
      {"M\xC3\xBCnchen \xE2\x82\xAC \xF0\x9F\x98\x80", true, "mixed text"},
  };
  for (const auto& f : faelle) EXPECT_EQ(IstGueltigesUtf8(f.bytes), f.gueltig) << f.was;
}

TEST(Utf8, ReadsAndWritesCodePoints) {
  for (char32_t cp :
       {U'\0', U'A', U'\u00E4', U'\u07FF', U'\u0800', U'\u20AC', U'\uFFFF', U'\U00010000', U'\U0010FFFF'}) {
    std::string s;
    Utf8Anhaengen(s, cp);
    char32_t gelesen = 0xFFFFFFFF;
    EXPECT_EQ(Utf8ZeichenLesen(s, gelesen), s.size()) << static_cast<std::uint32_t>(cp);
    EXPECT_EQ(gelesen, cp);
  }
  // Nothing that is not a character is ever written.
  std::string s;
  Utf8Anhaengen(s, 0xD800);
  Utf8Anhaengen(s, 0x110000);
  EXPECT_EQ(s, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, CountsAndSplitsCharacters) {
  EXPECT_EQ(ZeichenAnzahl(""), 0);
  EXPECT_EQ(ZeichenAnzahl("Gießen €"), 8);
  EXPECT_EQ(ZeichenAufteilen("1ä€"), (std::vector<std::string_view>{"1", "ä", "€"}));
  EXPECT_EQ(ZeichenAb("aüb", 1), "ü");
  EXPECT_EQ(ZeichenAb("ab", 5), "");
}

TEST(TextDekodieren, ByteOrderMarksAndCodePages) {
  EXPECT_EQ(TextDekodieren(Bytes({0xEF, 0xBB, 0xBF, '1', ',', '0'})), "1,0");
  EXPECT_EQ(TextDekodieren(Bytes({0xFF, 0xFE, '1', 0, ';', 0, 'X', 0})), "1;X");
  EXPECT_EQ(TextDekodieren(Bytes({0xFE, 0xFF, 0, '2', 0, 0xE4})), "2\xC3\xA4");
  EXPECT_EQ(TextDekodieren(Bytes({'1', 0xE4})), "1\xC3\xA4");        // Windows-1252
  EXPECT_EQ(TextDekodieren(Bytes({'1', 0xC3, 0xA4})), "1\xC3\xA4");  // UTF-8 without a mark
  EXPECT_EQ(TextDekodieren(Bytes({})), "");
  // A surrogate pair in UTF-16 is one character; a lone surrogate becomes U+FFFD.
  EXPECT_EQ(TextDekodieren(Bytes({0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE, 0x00, 0xD8, '1', 0})),
            "\xF0\x9F\x98\x80\xEF\xBF\xBD"
            "1");
}

TEST(TextDekodieren, BytesThatOnlyLookLikeUtf8AreWindows1252) {
  // Overlong and surrogate forms are not UTF-8: the file is read byte by byte in the code page,
  // so no invisible character and no broken sequence reaches the program.
  EXPECT_EQ(TextDekodieren(std::string_view("\xC0\xAF")), "\xC3\x80\xC2\xAF");                  // "À¯"
  EXPECT_EQ(TextDekodieren(std::string_view("\xED\xA0\x80")), "\xC3\xAD\xC2\xA0\xE2\x82\xAC");  // "í" NBSP "€"
  EXPECT_TRUE(IstGueltigesUtf8(TextDekodieren(std::string_view("\xF4\x90\x80\x80"))));
}

TEST(Zeilen, SplitAtEveryKindOfLineEnd) {
  const struct {
    const char* text;
    Zeilen erwartet;
  } faelle[] = {
      {"", {}},
      {"1,0,2", {"1,0,2"}},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\r\n", {"a"}},  // a final line end starts no further line
      {"a\r\n\r\n", {"a", ""}},
      {"\n\na", {"", "", "a"}},
      {"a\n\rb", {"a", "", "b"}},  // LF CR is two line ends, not one
  };
  for (const auto& f : faelle) EXPECT_EQ(ZeilenTrennen(f.text), f.erwartet) << '"' << f.text << '"';
  EXPECT_EQ(ZeilenVerbinden({"1,0,2", "", "2,0,1"}, "\n"), "1,0,2\n\n2,0,1");
  EXPECT_EQ(ZeilenVerbinden({}, "\n"), "");
}

TEST(Zeilen, LineEndsReplaced) {
  const struct {
    const char* text;
    const char* lf;
    const char* crlf;
  } faelle[] = {
      {"", "", ""},
      {"a\r\rb", "a\n\nb", "a\r\n\r\nb"},  // a message's "\r\r" is two line breaks
      {"a\r\nb", "a\nb", "a\r\nb"},
      {"a\n\rb\n", "a\n\nb\n", "a\r\n\r\nb\r\n"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(ZeilenendenErsetzen(f.text, "\n"), f.lf) << f.text;
    EXPECT_EQ(ZeilenendenErsetzen(f.text, kZeilenende), f.crlf) << f.text;
  }
}

TEST(Auffuellen, PadsByCharactersNeverCuts) {
  const struct {
    const char* text;
    int breite;
    const char* rechts;
    const char* links;
  } faelle[] = {
      {"12", 5, "   12", "12   "},    {"Köln", 6, "  Köln", "Köln  "},  // ö is one character, two bytes
      {"1.234", 5, "1.234", "1.234"}, {"Anteil %", 3, "Anteil %", "Anteil %"}, {"", 2, "  ", "  "}, {"x", -1, "x", "x"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(RechtsBuendig(f.text, f.breite), f.rechts) << f.text;
    EXPECT_EQ(LinksBuendig(f.text, f.breite), f.links) << f.text;
  }
  EXPECT_EQ(Eingerueckt("7", 3), "   7");
  EXPECT_EQ(Eingerueckt("7", 0), "7");
  EXPECT_EQ(Eingerueckt("7", -4), "7");
}

// Input quoted in a message neither floods the terminal nor drives it.
TEST(Zitat, EscapesControlsAndForeignBytesAndShortens) {
  const struct {
    std::string text;
    int hoechstens;
    std::string zitat;
  } faelle[] = {
      {"Köln", 40, "Köln"},
      {"a\x1B[2Jb", 40, "a\\x1B[2Jb"},  // an escape sequence shown, not obeyed
      {"\r\n\t", 40, "\\x0D\\x0A\\x09"},
      {"\xFF\xFEx", 40, "\\xFF\\xFEx"},  // no UTF-8: each byte shown
      {"\xC2\x85", 40, "\\u0085"},       // a C1 control in UTF-8
      {"1234567890", 4, "1234…"},
      {"ääää", 2, "ää…"},  // counted in characters
      {std::string(10'000'000, 'x'), 40, std::string(40, 'x') + "…"},
      {"", 40, ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(Zitat(f.text, f.hoechstens), f.zitat) << f.zitat;
}

}  // namespace
}  // namespace rw::core
