/*
 * Converts between civil dates and day counts, where the integer part of a double is the day and
 * the fraction is the time of day. Dates become days and back through era arithmetic on a
 * March-based year, and each conversion from a count first checks it with InCalendar. For a
 * negative count the time is stored as a negative fraction, so the date is the count truncated
 * toward zero and SecondOfDay reads the time from the fraction's magnitude. Today and Now read the
 * local clock.
 */
#include "core/day_count.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace rw::core {

namespace {

// Day count of 1 Jan 1970, the epoch of the civil-day arithmetic below.
constexpr long kUnixEpochDayCount = 25569;
constexpr long kSecondsPerDay = 86400;

// Days since 1 Jan 1970 for a proleptic Gregorian date. Counts in 400-year
// eras (146097 days each) with March as the first month, so the leap day
// is the last day of the shifted year and needs no special case.
long DaysFromCivil(long y, int m, int d) {
  y -= m <= 2;
  // Floor division: negative years fall into the era before, so yoe stays within 0..399.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;                                    // 0..399
  // Month 3 day 1 gives (0 + 2) / 5 = 0; month 1 day 1 gives (153 * 10 + 2) / 5 = 306.
  const long doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // 0..365
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // 0..146096
  // Year 1970 month 1 day 1 gives era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 + 135080
  // - 719468 = 0.
  return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(long z) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  // Leap days are removed before dividing by 365; the last day of an era (doe 146096) still lands
  // in year 399.
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yoe + era * 400 + (month <= 2)), month, day};
}

bool InCalendar(double dayCount) {
  if (!std::isfinite(dayCount)) return false;
  // trunc rather than floor: a negative count's date is its integer part, matching
  // DayCountFromDateTime.
  const double date = std::trunc(dayCount);
  return date >= kFirstDayCount && date < kEndDayCount;
}

// Seconds since midnight, rounded, at most 23:59:59 (see FormatHourMinute).
long SecondOfDay(double dayCount) {
  const double fraction = std::fabs(dayCount - std::trunc(dayCount));
  const long seconds = std::lround(fraction * kSecondsPerDay);
  // Rounding a time past 23:59:59.5 would reach 86400; it is held at 86399 so the hour never shows
  // as 24.
  return seconds < kSecondsPerDay ? seconds : kSecondsPerDay - 1;
}

std::tm LocalNow(long& milliseconds) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  milliseconds =
      static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  if (milliseconds < 0) milliseconds += 1000;
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &t);
#else
  localtime_r(&t, &local);
#endif
  return local;
}

}  // namespace

bool IsValidDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Gregorian rule: 1900 is not a leap year, 2000 is.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap);
}

double DayCountFromDate(int year, int month, int day) {
  if (!IsValidDate(year, month, day)) throw std::invalid_argument("DayCountFromDate: no such date");
  return static_cast<double>(DaysFromCivil(year, month, day) + kUnixEpochDayCount);
}

CivilDate DateFromDayCount(double dayCount) {
  if (!InCalendar(dayCount)) throw std::out_of_range("DateFromDayCount: outside the calendar");
  return CivilFromDays(static_cast<long>(std::trunc(dayCount)) - kUnixEpochDayCount);
}

double DayCountFromDateTime(int year, int month, int day, int hour, int minute, int second) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    throw std::invalid_argument("DayCountFromDateTime: no such time");
  const double date = DayCountFromDate(year, month, day);
  const double time = static_cast<double>(hour * 3600 + minute * 60 + second) / kSecondsPerDay;
  // For a negative date the time is subtracted: date -2 at 06:00:00 gives -2.25, whose integer
  // part is still -2.
  return date < 0 ? date - time : date + time;
}

int DayOfWeekMondayFirst(double dayCount) {
  if (!InCalendar(dayCount)) return 0;
  // Day 0 is a Saturday (6); shift so that Monday lands on residue 0.
  const long r = (static_cast<long>(std::trunc(dayCount)) + 5) % 7;
  // Day 0 gives (0 + 5) % 7 = 5, so 6; a count outside the calendar gives 0.
  return static_cast<int>(r < 0 ? r + 7 : r) + 1;
}

std::string WeekdayAbbrev(double dayCount) { return std::string(WochenTage[DayOfWeekMondayFirst(dayCount)]); }

std::string FormatHourMinute(double dayCount) {
  if (!InCalendar(dayCount)) return {};
  const long seconds = SecondOfDay(dayCount);
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02ld:%02ld", seconds / 3600, seconds / 60 % 60);
  return buf;
}

std::string FormatDate(double dayCount) {
  if (!InCalendar(dayCount)) return {};
  const CivilDate date = DateFromDayCount(dayCount);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", date.day, date.month, date.year);
  return buf;
}

double Today() {
  long ms = 0;
  const std::tm t = LocalNow(ms);
  // The date only, with fraction 0.
  return DayCountFromDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

double Now() {
  long ms = 0;
  const std::tm t = LocalNow(ms);
  // tm_sec can be 60 during a leap second; fold it into 59.
  const double whole = DayCountFromDateTime(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                                            t.tm_sec > 59 ? 59 : t.tm_sec);
  // The milliseconds of the same clock reading, added as a fraction of a day.
  return whole + static_cast<double>(ms) / (1000.0 * kSecondsPerDay);
}

std::optional<double> ParseDate(const std::string& text) {
  std::size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return std::nullopt;
  const std::size_t end = text.find_last_not_of(" \t\r\n") + 1;
  const std::string_view s(text.data() + begin, end - begin);

  // Three numeric fields separated by '.', with the allowed widths.
  int fields[3] = {0, 0, 0};
  std::size_t pos = 0;
  for (int f = 0; f < 3; ++f) {
    const std::size_t start = pos;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') fields[f] = fields[f] * 10 + (s[pos++] - '0');
    const std::size_t width = pos - start;
    // Day and month take one or two digits, the year exactly four.
    if (f < 2 ? (width < 1 || width > 2) : width != 4) return std::nullopt;
    if (f < 2) {
      if (pos >= s.size() || s[pos] != '.') return std::nullopt;
      ++pos;
    }
  }
  // Trailing characters are refused; the fields are day, month, year in that order.
  if (pos != s.size() || !IsValidDate(fields[2], fields[1], fields[0])) return std::nullopt;
  return DayCountFromDate(fields[2], fields[1], fields[0]);
}

}  // namespace rw::core
