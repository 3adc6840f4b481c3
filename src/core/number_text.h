#pragma once

// Number texts with the locale's thousands and decimal separators, in the
// style the pool lists have always been printed with ("1.594.323",
// "12,35"). Formatting never goes through the C library's locale, so a
// program running under LC_ALL=C still prints German numbers unless told
// otherwise.

#include <optional>
#include <string>
#include <string_view>

namespace rw::core {

// Separators are strings because some locales use multi-byte characters
// (for example U+202F narrow no-break space as thousands separator).
// An empty `thousands` means "no grouping".
struct NumberLocale {
  std::string thousands;
  std::string decimal;

  friend bool operator==(const NumberLocale&, const NumberLocale&) = default;
};

// {".", ","}: the default, and the fallback whenever the system offers
// nothing better.
NumberLocale German();

// The separators of the user's environment (setlocale(LC_NUMERIC, "")).
// The process locale is restored before returning. Falls back to German()
// for the "C"/"POSIX" locale, for an empty decimal separator and for the
// plain "." decimal without grouping, which is what an unconfigured system
// reports. Grouping sizes other than 3 (e.g. Indian 3;2) are ignored.
// Not thread-safe (setlocale is process-wide): call it at start-up.
NumberLocale FromSystem();

// The decision FromSystem() makes, given the locale name and the raw
// localeconv() strings; separators that are not valid UTF-8 are read as
// Latin-1 (legacy 8-bit locales). Separate so it can be tested without
// installed locales.
NumberLocale NumberLocaleFromConventions(std::string_view localeName, std::string_view decimal,
                                         std::string_view thousands);

// The process-wide locale behind the convenience overloads below. Set it
// once at start-up; it defaults to German(). Access is synchronised, but
// changing it while other threads format numbers gives mixed output.
void SetNumberLocale(const NumberLocale& locale);
NumberLocale CurrentNumberLocale();

// x with thousands separators and exactly `decimals` decimals (clamped to
// 0..18), rounded half away from zero; negatives get a leading "-", and a
// value that rounds to zero never shows a sign. NaN and infinities give
// "NAN", "INF" and "-INF".
//
// Rounding works on the shortest decimal text that reads back as x
// (std::to_chars), not on the exact binary value: 2.675 is stored as
// 2.67499999999999982..., but the number a user typed or a table holds is
// 2.675, so it becomes "2,68". Integers up to 2^53 (and 1e15) stay exact.
std::string FormatNumber(double x, int decimals, const NumberLocale& locale);
std::string FormatFixed(double x, int decimals);  // current locale

// Integer with thousands separators, rounded half away from zero
// (-1234.5 -> "-1.235").
std::string FormatThousands(double x, const NumberLocale& locale);
std::string FormatThousands(double x);
std::string FormatThousandsInt(long long x, const NumberLocale& locale);
std::string FormatThousandsInt(long long x);

// Like FormatThousands, except that a value rounding to 0 gives an empty
// text: the pattern has no mandatory digit, so nothing is printed for
// zero. Used in tables where empty cells read better than rows of zeros.
std::string FormatHash(double x, const NumberLocale& locale);
std::string FormatHash(double x);

// Thousands separators plus a precision that grows as the number shrinks,
// so small probabilities keep their significant digits: below 0.001 six
// decimals, below 1 four, below 10 three, otherwise two. The precision is
// chosen from |x| before rounding (9.9999 -> "10,000").
std::string Nachkommastellen(double x, const NumberLocale& locale);
std::string Nachkommastellen(double x);

// Reads a user-typed number: optional sign, digits, optional thousands
// separators (groups must be 1-3 digits then exactly 3, so "1.5" in a
// German locale is rejected rather than read as 15), optional decimal
// separator and fraction. Surrounding ASCII whitespace is ignored. A
// space-like thousands separator also accepts a plain space, no-break space
// and narrow no-break space, since users cannot type the latter two.
// No exponents; nullopt for anything else or on overflow.
std::optional<double> ParseNumber(const std::string& text, const NumberLocale& locale);
std::optional<double> ParseNumber(const std::string& text);

}  // namespace rw::core
