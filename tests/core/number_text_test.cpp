/*
 * Checks number-to-text conversion and back under a NumberLocale, which pairs a thousands
 * separator with a decimal separator. FormatNumber rounds half away from zero to a clamped
 * precision and groups digits by three. FormatThousands, FormatHash and Nachkommastellen produce
 * the same kind of text with fixed or size-dependent precision. ParseNumber accepts grouped input
 * only in strict groups of three. NumberLocaleFromConventions maps C library conventions to a
 * locale, and the one-argument overloads read a current locale that a fixture saves and restores.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace rw::core {
namespace {

// The first field is the thousands separator and the second the decimal separator, as the expected
// text -1,234.50 shows.
const NumberLocale kEnglish{",", "."};
// The separator is three UTF-8 bytes, so grouping has to insert whole strings, not single
// characters.
const NumberLocale kFrench{"\xE2\x80\xAF", ","};  // narrow no-break space

struct FormatCase {
  double x;
  int decimals;
  const char* expected;
};

TEST(FormatNumber, GermanSeparatorsAndRounding) {
  // Rounding follows the decimal the double reads as. 2.675 is stored slightly below 2.675 yet
  // must give 2,68, and 999.995 carries through every group to 1.000,00.
  const FormatCase cases[] = {
      {-1234.5, 2, "-1.234,50"},
      {1594323, 0, "1.594.323"},
      {0.0005, 6, "0,000500"},
      {0, 3, "0,000"},
      // Grouping boundaries.
      {999, 0, "999"},
      {1000, 0, "1.000"},
      {100000, 0, "100.000"},
      {1000000, 0, "1.000.000"},
      {-1000, 0, "-1.000"},
      // Half away from zero, on the decimal the value reads as.
      {2.675, 2, "2,68"},
      {1.005, 2, "1,01"},
      {0.125, 2, "0,13"},
      {-0.125, 2, "-0,13"},
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {0.5, 0, "1"},
      {0.49999999999999994, 0, "0"},
      {0.1 + 0.2, 2, "0,30"},
      // A carry that runs through the separators.
      {999.995, 2, "1.000,00"},
      {999999.5, 0, "1.000.000"},
      // Large values stay exact.
      {1e15, 2, "1.000.000.000.000.000,00"},
      {9007199254740992.0, 0, "9.007.199.254.740.992"},
      {123456789012.34, 2, "123.456.789.012,34"},
      // Tiny values: digits far below or right at the rounding position.
      {1e-7, 6, "0,000000"},
      {4.9e-7, 6, "0,000000"},
      {5e-7, 6, "0,000001"},
      {1e-300, 2, "0,00"},
      // No sign once the value has rounded to zero.
      {-0.001, 2, "0,00"},
      {-0.4, 0, "0"},
      {-0.0, 0, "0"},
      // Precision is clamped to 0..18.
      {1234.56, -3, "1.235"},
      {0.5, 30, "0,500000000000000000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumber(c.x, c.decimals, German()), c.expected) << "x=" << c.x << " decimals=" << c.decimals;
}

TEST(FormatNumber, NonFiniteAndHugeValues) {
  EXPECT_EQ(FormatNumber(std::nan(""), 2, German()), "NAN");
  EXPECT_EQ(FormatNumber(INFINITY, 2, German()), "INF");
  EXPECT_EQ(FormatNumber(-INFINITY, 0, German()), "-INF");

  // 301 digits in 101 groups.
  const std::string huge = FormatNumber(1e300, 0, German());
  // 301 digits split into a one-digit leading group plus 100 groups of three, which needs 100
  // separators, hence the 1.000. prefix.
  EXPECT_EQ(huge.size(), 301u + 100u);
  EXPECT_EQ(huge.substr(0, 6), "1.000.");
}

TEST(FormatNumber, OtherLocalesIncludingMultiByteSeparators) {
  EXPECT_EQ(FormatNumber(-1234.5, 2, kEnglish), "-1,234.50");
  EXPECT_EQ(FormatNumber(1234567.891, 2, kFrench),
            "1\xE2\x80\xAF"
            "234\xE2\x80\xAF"
            "567,89");
  // An empty thousands separator leaves the integer digits ungrouped.
  EXPECT_EQ(FormatNumber(1234567.891, 1, NumberLocale{"", ","}), "1234567,9");
  EXPECT_EQ(FormatThousandsInt(-1234567, kFrench),
            "-1\xE2\x80\xAF"
            "234\xE2\x80\xAF"
            "567");
}

TEST(FormatThousands, IntegersWithSeparators) {
  // Rounds to an integer with the same half-away-from-zero rule, so -1234.5 becomes -1.235, and a
  // value rounding to zero loses its sign.
  EXPECT_EQ(FormatThousands(-1234.5, German()), "-1.235");
  EXPECT_EQ(FormatThousands(1594323.4, German()), "1.594.323");
  EXPECT_EQ(FormatThousands(0.0, German()), "0");
  EXPECT_EQ(FormatThousands(-0.4, German()), "0");

  EXPECT_EQ(FormatThousandsInt(0, German()), "0");
  EXPECT_EQ(FormatThousandsInt(-999, German()), "-999");
  EXPECT_EQ(FormatThousandsInt(1594323, German()), "1.594.323");
  // LLONG_MIN must keep all 19 digits even though its negation does not fit in long long.
  EXPECT_EQ(FormatThousandsInt(LLONG_MAX, German()), "9.223.372.036.854.775.807");
  EXPECT_EQ(FormatThousandsInt(LLONG_MIN, German()), "-9.223.372.036.854.775.808");
}

TEST(FormatHash, ZeroGivesEmptyText) {
  // The text is empty exactly when the value rounds to zero; otherwise it matches FormatThousands.
  EXPECT_EQ(FormatHash(0.0, German()), "");
  EXPECT_EQ(FormatHash(0.4, German()), "");
  EXPECT_EQ(FormatHash(-0.4, German()), "");
  EXPECT_EQ(FormatHash(0.5, German()), "1");
  EXPECT_EQ(FormatHash(-1234.5, German()), "-1.235");
  EXPECT_EQ(FormatHash(1594323, German()), "1.594.323");
}

TEST(Nachkommastellen, PrecisionGrowsAsTheNumberShrinks) {
  // Decimals follow |x| before rounding: six below 0.001, four below 1, three below 10, otherwise
  // two. So 0.99999 keeps four decimals and shows 1,0000.
  const FormatCase cases[] = {
      {0.0005, 0, "0,000500"},
      {0.5, 0, "0,5000"},
      {5, 0, "5,000"},
      {12.3456, 0, "12,35"},
      {1234567.891, 0, "1.234.567,89"},
      {0, 0, "0,000000"},
      // Boundaries belong to the coarser precision.
      {0.00099999, 0, "0,001000"},
      {0.001, 0, "0,0010"},
      {1, 0, "1,000"},
      {10, 0, "10,00"},
      // Precision is picked before rounding.
      {0.99999, 0, "1,0000"},
      {9.9999, 0, "10,000"},
      // Negatives use |x| for the precision.
      {-0.5, 0, "-0,5000"},
  };
  for (const auto& c : cases) EXPECT_EQ(Nachkommastellen(c.x, German()), c.expected) << "x=" << c.x;
}

struct ParseCase {
  const char* text;
  std::optional<double> expected;
};

// Presence must match exactly. Values use EXPECT_DOUBLE_EQ, which tolerates a few units in the
// last place for inputs like 0,1.
void ExpectParses(const NumberLocale& locale, std::initializer_list<ParseCase> cases) {
  for (const auto& c : cases) {
    const auto got = ParseNumber(c.text, locale);
    EXPECT_EQ(got.has_value(), c.expected.has_value()) << "'" << c.text << "'";
    if (got && c.expected) {
      EXPECT_DOUBLE_EQ(*got, *c.expected) << "'" << c.text << "'";
    }
  }
}

TEST(ParseNumber, GermanInput) {
  // A leading sign, blanks around the number, a missing integer or fraction part beside the comma,
  // and ungrouped digits are all accepted.
  ExpectParses(German(), {
                             {"1.234,5", 1234.5},
                             {"1234,5", 1234.5},
                             {"-1.234.567,891", -1234567.891},
                             {"+3", 3},
                             {"  42\t", 42},
                             {",5", 0.5},
                             {"-,25", -0.25},
                             {"5,", 5},
                             {"0", 0},
                             {"1.000", 1000},
                             {"0,1", 0.1},
                         });
}

TEST(ParseNumber, RejectsMalformedInput) {
  // Thousands separators are valid only after a first group of one to three digits and before
  // groups of exactly three, so 1.000 passes while 1.5, 1.2345 and .123 fail.
  ExpectParses(German(), {
                             {"", std::nullopt},
                             {"   ", std::nullopt},
                             {"-", std::nullopt},
                             {",", std::nullopt},
                             {"+-1", std::nullopt},
                             {"--1", std::nullopt},
                             // A dot typed as decimal point must not turn 1.5 into 15.
                             {"1.5", std::nullopt},
                             {"1.2345", std::nullopt},
                             {"1.23,4", std::nullopt},
                             {"1..234", std::nullopt},
                             {".123", std::nullopt},
                             {"1.234.", std::nullopt},
                             {"1234.567", std::nullopt},
                             {"1,2,3", std::nullopt},
                             {"1,234.5", std::nullopt},
                             {"1 234", std::nullopt},
                             {"1e5", std::nullopt},
                             {"0x10", std::nullopt},
                             {"12a", std::nullopt},
                             {"1 2", std::nullopt},
                         });
  // A 401-digit integer is beyond the range of double, and parsing it must report no value.
  EXPECT_FALSE(ParseNumber("1" + std::string(400, '0'), German()));
}

TEST(ParseNumber, OtherLocales) {
  // English input groups with commas and refuses the German form. The French cases also take a
  // plain space and the UTF-8 no-break space, but 1 23,5 still fails its group of three.
  ExpectParses(kEnglish, {
                             {"1,234.5", 1234.5},
                             {"-0.25", -0.25},
                             {"1.234,5", std::nullopt},
                         });
  // All space-like separators are accepted for a space-like locale.
  ExpectParses(kFrench, {
                            {"1\xE2\x80\xAF"
                             "234,5",
                             1234.5},
                            {"1 234,5", 1234.5},
                            {"1\xC2\xA0"
                             "234\xC2\xA0"
                             "567",
                             1234567},
                            {"1 23,5", std::nullopt},
                        });
}

TEST(ParseNumber, ReadsBackFormattedNumbers) {
  // Six decimals write each of these values exactly, so parsing the text back must return the same
  // double in all three locales.
  for (double x : {0.0, 0.000123, -1.5, 1234.5678, 1594323.0, -98765432.125})
    for (const NumberLocale& locale : {German(), kEnglish, kFrench}) {
      const std::string text = FormatNumber(x, 6, locale);
      const auto back = ParseNumber(text, locale);
      ASSERT_TRUE(back) << text;
      EXPECT_DOUBLE_EQ(*back, x) << text;
    }
}

TEST(NumberLocaleFromConventions, FallsBackToGermanForUnconfiguredSystems) {
  struct Case {
    const char* name;
    const char* decimal;
    const char* thousands;
    NumberLocale expected;
  };
  // German is chosen for C, POSIX and C.UTF-8, for an empty decimal separator, and when both
  // separators are equal. Otherwise the given separators are kept, including an empty thousands
  // separator.
  const Case cases[] = {
      {"C", ".", "", German()},
      {"POSIX", ",", ".", German()},
      {"C.UTF-8", ".", "", German()},
      {"xx_XX", "", ",", German()},
      {"xx_XX", ",", ",", German()},
      {"de_DE.UTF-8", ",", ".", German()},
      {"en_US.UTF-8", ".", ",", kEnglish},
      {"fr_FR.UTF-8", ",", "\xE2\x80\xAF", kFrench},
      {"sv_SE.UTF-8", ",", "", NumberLocale{"", ","}},
      // Legacy 8-bit locale: Latin-1 no-break space becomes UTF-8.
      {"fr_FR.ISO-8859-1", ",", "\xA0", NumberLocale{"\xC2\xA0", ","}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NumberLocaleFromConventions(c.name, c.decimal, c.thousands), c.expected) << c.name;
}

TEST(FromSystem, LeavesTheProcessLocaleAlone) {
#ifdef _WIN32
  GTEST_SKIP() << "driven through LC_ALL, which Windows does not read";
#else
  // LC_ALL is saved so that the environment is put back before the expectations run.
  const char* old = std::getenv("LC_ALL");
  const std::string saved = old ? old : "";
  // LC_NUMERIC is set to C so that reading it after FromSystem shows whether the process locale
  // was left as it was.
  ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);

  // C.UTF-8 differs from "C" by name, so a missing restore shows.
  setenv("LC_ALL", "C.UTF-8", 1);
  // C.UTF-8 falls back to German, as in the conventions cases above.
  const NumberLocale fromSystem = FromSystem();
  const std::string after = std::setlocale(LC_NUMERIC, nullptr);
  if (old)
    setenv("LC_ALL", saved.c_str(), 1);
  else
    unsetenv("LC_ALL");

  EXPECT_EQ(fromSystem, German());
  EXPECT_EQ(after, "C");
#endif
}

class CurrentLocaleTest : public ::testing::Test {
 protected:
  // The current number locale is shared by the whole process, so each test ends with the locale it
  // started with, whatever it sets in between.
  void SetUp() override { saved_ = CurrentNumberLocale(); }
  void TearDown() override { SetNumberLocale(saved_); }

 private:
  NumberLocale saved_;
};

TEST_F(CurrentLocaleTest, ConvenienceOverloadsFollowTheCurrentLocale) {
  // Overloads without a locale argument use whichever locale SetNumberLocale stored last.
  SetNumberLocale(German());
  EXPECT_EQ(FormatFixed(-1234.5, 2), "-1.234,50");

  SetNumberLocale(kEnglish);
  EXPECT_EQ(CurrentNumberLocale(), kEnglish);
  EXPECT_EQ(FormatFixed(-1234.5, 2), "-1,234.50");
  EXPECT_EQ(FormatThousands(1234567.5), "1,234,568");
  EXPECT_EQ(FormatThousandsInt(1234567), "1,234,567");
  EXPECT_EQ(FormatHash(0), "");
  EXPECT_EQ(FormatHash(1234), "1,234");
  // 1234.5 is at least 10, so two decimals are used.
  EXPECT_EQ(Nachkommastellen(1234.5), "1,234.50");
  EXPECT_EQ(ParseNumber("1,234.5"), 1234.5);
}

}  // namespace
}  // namespace rw::core
