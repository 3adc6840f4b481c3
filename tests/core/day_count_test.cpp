/*
 * Checks the conversions between civil dates and a day count whose day 0 is 30 December 1899,
 * along with the weekday, validation, formatting and parsing helpers built on that count. Counts
 * before that day are negative. A fraction is a time of day whose sign follows the day, so the
 * date comes from truncating toward zero. Fixed dates pin down the numbering, and a day-by-day
 * walk over years 1 to 9999 checks every date. The remaining tests cover invalid input,
 * time-of-day rounding and German-format text.
 */
#include "core/day_count.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <stdexcept>

namespace rw::core {
namespace {

TEST(DayCount, KnownDates) {
  struct Case {
    int y, m, d;
    double count;
    int weekday;  // 1 = Monday
  };
  // Each case ties a date to its count and Monday-first weekday. For example, 1970-01-01 is 25569
  // days after 1899-12-30 and is a Thursday, weekday 4.
  const Case cases[] = {
      {1899, 12, 30, 0, 6},     {1899, 12, 29, -1, 5},     {1900, 1, 1, 2, 1},      {1900, 2, 28, 60, 3},
      {1900, 3, 1, 61, 4},  // 1900 is not a leap year
      {1970, 1, 1, 25569, 4},   {2000, 1, 1, 36526, 6},    {2000, 2, 29, 36585, 2}, {2021, 3, 13, 44268, 6},
      {2026, 12, 12, 46368, 6}, {1600, 2, 29, -109512, 2}, {1, 1, 1, -693593, 1},   {9999, 12, 31, 2958465, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
    EXPECT_EQ(DayCountFromDate(c.y, c.m, c.d), c.count);
    EXPECT_EQ(DateFromDayCount(c.count), (CivilDate{c.y, c.m, c.d}));
    EXPECT_EQ(DayOfWeekMondayFirst(c.count), c.weekday);
    // Noon of that day; before 1899 the time is subtracted.
    const double noon = c.count < 0 ? c.count - 0.5 : c.count + 0.5;
    // WochenTage is indexed by the case's Monday-first number, so the abbreviation must agree with
    // DayOfWeekMondayFirst.
    EXPECT_EQ(WeekdayAbbrev(noon), WochenTage[c.weekday]);
  }
  EXPECT_EQ(kFirstDayCount, DayCountFromDate(1, 1, 1));
  // kEndDayCount is one past the last valid day, a half-open bound that the walk below compares
  // with <.
  EXPECT_EQ(kEndDayCount, DayCountFromDate(9999, 12, 31) + 1);
}

// Walks the whole calendar one day at a time with a next-day rule that
// shares nothing with the conversion code.
TEST(DayCount, RoundTripOverTheWholeCalendar) {
  CivilDate date{1, 1, 1};
  double count = kFirstDayCount;
  int weekday = 1;
  // The loop runs kEndDayCount - kFirstDayCount = 2958466 + 693593 = 3652059 times, once per day
  // from 0001-01-01 through 9999-12-31.
  for (; count < kEndDayCount; count += 1) {
    ASSERT_EQ(DayCountFromDate(date.year, date.month, date.day), count)
        << date.year << "-" << date.month << "-" << date.day;
    ASSERT_EQ(DateFromDayCount(count), date) << count;
    ASSERT_EQ(DayOfWeekMondayFirst(count), weekday) << count;

    // Cycles through 1..7, so after Sunday (7) the expression 7 % 7 + 1 gives Monday (1).
    weekday = weekday % 7 + 1;
    // Month lengths and leap years come from IsValidDate, the only calendar rule the walk takes
    // from the code under test.
    if (IsValidDate(date.year, date.month, date.day + 1))
      ++date.day;
    else if (date.month < 12)
      date = {date.year, date.month + 1, 1};
    else
      date = {date.year + 1, 1, 1};
  }
  // Leaving the last day rolls the year over to 10000, which shows the walk stopped exactly at
  // kEndDayCount.
  EXPECT_EQ(date, (CivilDate{10000, 1, 1}));
}

TEST(DayCount, RejectsDatesThatDoNotExist) {
  const CivilDate invalid[] = {
      {2021, 2, 29}, {1900, 2, 29}, {2100, 2, 29}, {2021, 4, 31}, {2021, 1, 32},
      {2021, 13, 1}, {2021, 0, 1},  {2021, 1, 0},  {0, 12, 31},   {10000, 1, 1},
  };
  for (const auto& d : invalid) {
    EXPECT_FALSE(IsValidDate(d.year, d.month, d.day)) << d.year << "-" << d.month << "-" << d.day;
    // Each date that IsValidDate rejects must also make the conversion throw instead of yielding a
    // count.
    EXPECT_THROW(DayCountFromDate(d.year, d.month, d.day), std::invalid_argument);
  }
  EXPECT_TRUE(IsValidDate(2000, 2, 29));
  EXPECT_TRUE(IsValidDate(2024, 2, 29));

  // Hours must lie in 0..23 and minutes and seconds in 0..59. The last call shows that the date
  // part is validated too.
  EXPECT_THROW(DayCountFromDateTime(2021, 3, 13, 24, 0, 0), std::invalid_argument);
  EXPECT_THROW(DayCountFromDateTime(2021, 3, 13, 12, 60, 0), std::invalid_argument);
  EXPECT_THROW(DayCountFromDateTime(2021, 3, 13, 12, 0, 60), std::invalid_argument);
  EXPECT_THROW(DayCountFromDateTime(2021, 3, 13, -1, 0, 0), std::invalid_argument);
  EXPECT_THROW(DayCountFromDateTime(2021, 2, 29, 12, 0, 0), std::invalid_argument);
}

TEST(DayCount, ValuesOutsideTheCalendar) {
  const double bad[] = {
      std::numeric_limits<double>::quiet_NaN(), INFINITY, -INFINITY, kFirstDayCount - 1, kEndDayCount, 1e300};
  for (double x : bad) {
    // Only DateFromDayCount throws for NaN, infinities and counts outside the half-open range. The
    // other helpers answer 0 or empty text.
    EXPECT_THROW(DateFromDayCount(x), std::out_of_range) << x;
    EXPECT_EQ(DayOfWeekMondayFirst(x), 0) << x;
    EXPECT_EQ(WeekdayAbbrev(x), "") << x;
    EXPECT_EQ(FormatDate(x), "") << x;
    EXPECT_EQ(FormatHourMinute(x), "") << x;
  }
  // Truncation toward zero keeps the first day's afternoon inside.
  EXPECT_EQ(FormatDate(kFirstDayCount - 0.5), "01.01.0001");
  // trunc(kEndDayCount - 0.01) is 2958465, the last day, so its late evening still formats.
  EXPECT_EQ(FormatDate(kEndDayCount - 0.01), "31.12.9999");
}

// Before 1899 the date is the truncated integer part and the time the
// absolute fraction.
TEST(DayCount, NegativeCountsCarryAPositiveTimeOfDay) {
  // 6:00 is a quarter day. Before 1899 it is subtracted, giving -1 - 0.25 = -1.25.
  const double t = DayCountFromDateTime(1899, 12, 29, 6, 0, 0);
  EXPECT_EQ(t, -1.25);
  EXPECT_EQ(DateFromDayCount(t), (CivilDate{1899, 12, 29}));
  EXPECT_EQ(FormatDate(t), "29.12.1899");
  EXPECT_EQ(FormatHourMinute(t), "06:00");
  EXPECT_EQ(WeekdayAbbrev(t), "Fr");

  // -0.5 truncates to day 0, 30 December 1899, and its absolute fraction 0.5 is noon.
  EXPECT_EQ(FormatDate(-0.5), "30.12.1899");
  EXPECT_EQ(FormatHourMinute(-0.5), "12:00");
  EXPECT_EQ(WeekdayAbbrev(-0.5), "Sa");

  const double old = DayCountFromDateTime(1600, 2, 29, 18, 30, 0);
  EXPECT_EQ(FormatDate(old), "29.02.1600");
  EXPECT_EQ(FormatHourMinute(old), "18:30");

  const double after = DayCountFromDateTime(2021, 3, 13, 18, 0, 0);
  // After 1899 the time is added: 44268 + 18/24 = 44268.75.
  EXPECT_EQ(after, 44268.75);
}

TEST(FormatHourMinute, RoundsToTheSecondFirst) {
  const double day = 44268;
  struct Case {
    double t;
    const char* expected;
  };
  // Times are rounded to whole seconds before minutes are cut off. 13:59:59.6 becomes 14:00:00 and
  // shows 14:00, while 13:59:59.4 stays 13:59:59 and shows 13:59.
  const Case cases[] = {
      {0.75, "18:00"},
      {day + 0.75, "18:00"},
      {0, "00:00"},
      {14.0 / 24.0, "14:00"},
      {DayCountFromDateTime(2021, 3, 13, 14, 0, 0) - 1e-9, "14:00"},
      {day + (13 * 3600 + 59 * 60 + 59.6) / 86400, "14:00"},
      {day + (13 * 3600 + 59 * 60 + 59.4) / 86400, "13:59"},
      {day + (9 * 60 + 5) / 1440.0, "09:05"},
      {day + (23 * 3600 + 59 * 60 + 59) / 86400.0, "23:59"},
      // The last half second stays on the same day.
      {day + 0.99999999, "23:59"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatHourMinute(c.t), c.expected) << std::setprecision(17) << c.t;
}

TEST(FormatDate, GermanShortDate) {
  EXPECT_EQ(FormatDate(44268), "13.03.2021");
  // The fraction is ignored, so 44268.999 is still 13 March 2021.
  EXPECT_EQ(FormatDate(44268.999), "13.03.2021");
  EXPECT_EQ(FormatDate(2), "01.01.1900");
  EXPECT_EQ(FormatDate(-693593), "01.01.0001");
}

TEST(ParseDate, AcceptsGermanDates) {
  struct Case {
    const char* text;
    std::optional<double> expected;
  };
  // Day and month take one or two digits and the year exactly four. Surrounding whitespace is
  // skipped, but any other extra or missing character fails.
  const Case cases[] = {
      {"13.03.2021", 44268},        {"13.3.2021", 44268},
      {" 1.1.1900\t", 2},           {"29.02.2000", 36585},
      {"01.01.0001", -693593},      {"31.12.9999", 2958465},
      {"", std::nullopt},           {"29.02.2021", std::nullopt},
      {"31.04.2021", std::nullopt}, {"00.01.2021", std::nullopt},
      {"01.01.0000", std::nullopt}, {"13.03.21", std::nullopt},
      {"13.3.02021", std::nullopt}, {"013.03.2021", std::nullopt},
      {"13-03-2021", std::nullopt}, {"13.03.2021x", std::nullopt},
      {"13..2021", std::nullopt},   {"-1.01.2021", std::nullopt},
      {"1.1.", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDate(c.text), c.expected) << "'" << c.text << "'";

  // Formatting and then parsing yields the truncated count. For example, -109512.75 gives -109512,
  // which is 29 February 1600.
  for (double x : {-109512.75, 0.5, 44268.25, 46368.0}) EXPECT_EQ(ParseDate(FormatDate(x)), std::trunc(x)) << x;
}

TEST(Clock, TodayAndNowAgree) {
  const double before = Today();
  const double now = Now();
  const double after = Today();
  EXPECT_EQ(before, std::floor(before));
  // Midnight may pass between the calls, so the day of Now only has to match one of the two Today
  // readings.
  EXPECT_TRUE(std::floor(now) == before || std::floor(now) == after) << now;
  EXPECT_GT(now, DayCountFromDate(2024, 1, 1));
  EXPECT_LT(now, kEndDayCount);
}

}  // namespace
}  // namespace rw::core
