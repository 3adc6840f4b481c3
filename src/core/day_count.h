#pragma once

// Dates as day counts: a double holding the days since 30 Dec 1899, the
// fraction being the time of day. This is the classic spreadsheet date
// number our match-day files and old saves store, so it is kept as is
// rather than converted to std::chrono at every boundary.
//
// Calendar: proleptic Gregorian, years 1..9999.
//
// Days before 30 Dec 1899 have negative day counts. For those the integer
// part (truncated toward zero) is the date and the absolute value of the
// fraction is the time of day: -1.25 is 29 Dec 1899, 06:00. This keeps
// the date and the time independently readable, and is what existing files
// hold. As a consequence -0.5 and 0.5 both mean 30 Dec 1899, 12:00.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace rw::core {

struct CivilDate {
  int year;
  int month;  // 1..12
  int day;    // 1..31

  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Day counts of 1 Jan 0001 and of the day after 31 Dec 9999.
inline constexpr double kFirstDayCount = -693593;
inline constexpr double kEndDayCount = 2958466;

bool IsValidDate(int year, int month, int day);

// Throws std::invalid_argument for a date that does not exist
// (31 Apr, 29 Feb of a common year, year outside 1..9999).
double DayCountFromDate(int year, int month, int day);

// Date part of a day count (integer part truncated toward zero). Throws
// std::out_of_range for NaN, infinities and values outside the calendar.
CivilDate DateFromDayCount(double dayCount);

// Throws std::invalid_argument for an invalid date or a time outside
// 00:00:00..23:59:59. Before 1899 the time is subtracted (see above).
double DayCountFromDateTime(int year, int month, int day, int hour, int minute, int second);

// 1 = Monday .. 7 = Sunday; 0 for NaN, infinities and values outside the
// calendar. 30 Dec 1899 was a Saturday.
int DayOfWeekMondayFirst(double dayCount);

// Weekday abbreviations, indexed by DayOfWeekMondayFirst(). Slot 0 is the
// empty text so an invalid day count simply shows nothing.
inline constexpr std::array<std::string_view, 8> WochenTage = {"", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

// The display helpers below never throw: they are called from list and
// print code, where a damaged value should show as an empty cell. They
// return "" for NaN, infinities and values outside the calendar.

std::string WeekdayAbbrev(double dayCount);

// "hh:nn" of the time of day. Rounds to the nearest second first, so a
// time stored as 13:59:59.9999 (14/24 after floating-point arithmetic)
// shows as 14:00. The last half second of a day shows as 23:59 rather
// than 00:00, so it still agrees with FormatDate().
std::string FormatHourMinute(double dayCount);

// German short date "dd.mm.yyyy".
std::string FormatDate(double dayCount);

// The current local date (integral) and date-time from the system clock.
double Today();
double Now();

// Reads "d.m.yyyy" (day and month with one or two digits, four-digit
// year), ignoring surrounding ASCII whitespace. nullopt for anything else
// or a date that does not exist. The result has no time of day.
std::optional<double> ParseDate(const std::string& text);

}  // namespace rw::core
