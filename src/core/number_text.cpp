/*
 * Formats doubles and integers as grouped decimal text and reads such text back under a
 * process-wide number locale. The locale is an immutable value behind a shared pointer guarded by
 * a mutex: setters swap the pointer, readers copy it and work outside the lock. FormatNumber does
 * all double formatting, with ScaledDigits rounding the shortest round-trip text in decimal and
 * Group inserting separators. ParseNumber checks grouping against the locale, then rebuilds
 * C-locale text for std::from_chars.
 */
#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <memory>
#include <mutex>
#include <system_error>

#include "core/text.h"

namespace rw::core {

namespace {

constexpr int kMaxDecimals = 18;

// Inserts `sep` between groups of three, counting from the right.
std::string Group(std::string_view digits, const std::string& sep) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 * sep.size());
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes before each digit that leaves a multiple of three digits to its right:
    // "1234567" with "." becomes "1.234.567".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += sep;
    out += digits[i];
  }
  return out;
}

// |x| scaled by 10^decimals and rounded half away from zero, as a decimal
// digit string (without leading zeros, "0" for zero). Works on the shortest
// round-trip text of x; see the header for why.
std::string ScaledDigits(double ax, int decimals) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific);
  if (ec != std::errc{}) return "0";  // cannot happen for finite values
  const std::string_view text(buf, static_cast<std::size_t>(end - buf));
  const std::size_t e = text.find('e');
  std::string mantissa;
  for (char c : text.substr(0, e))
    if (c != '.') mantissa += c;
  int exponent = 0;
  // std::from_chars accepts no leading "+", so it is skipped in the exponent.
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);

  // Digits of the mantissa that land at or above 10^-decimals.
  const long keep = static_cast<long>(exponent) + 1 + decimals;
  // For 2.675 with 2 decimals: mantissa "2675", exponent 0, keep 3, kept "267", next digit '5'
  // rounds to "268", although the binary value lies below 2.675. A negative keep means the value
  // is below half a unit of the last place.
  if (keep < 0) return "0";
  std::string kept = mantissa.substr(0, std::min<std::size_t>(static_cast<std::size_t>(keep), mantissa.size()));
  // Pads when the value has fewer significant digits than places: 1500 with 2 decimals keeps "15"
  // and pads to "150000".
  kept.resize(static_cast<std::size_t>(keep), '0');
  const bool roundUp = static_cast<std::size_t>(keep) < mantissa.size() && mantissa[keep] >= '5';
  // With keep 0 kept is empty: 0.006 at 2 decimals rounds up from nothing to "1", that is 0.01.
  if (roundUp) {
    // The carry turns trailing nines into zeros; "999" becomes "1000".
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0)
      kept.insert(kept.begin(), '1');
    else
      ++kept[i - 1];
  }
  // Leading zeros from padding are dropped; an all-zero result, zero itself included, gives "0".
  const std::size_t nonZero = kept.find_first_not_of('0');
  return nonZero == std::string::npos ? "0" : kept.substr(nonZero);
}

std::string ToUtf8(std::string_view s) {
  if (IstGueltigesUtf8(s)) return std::string(s);
  // A legacy locale's separator byte is read as Latin-1.
  std::string out;
  for (char ch : s) Utf8Anhaengen(out, static_cast<unsigned char>(ch));
  return out;
}

// Readers copy the pointer under the mutex, so a concurrent SetNumberLocale replaces the pointer
// but never the value being read. Starts as German().
struct CurrentLocale {
  std::mutex mutex;
  std::shared_ptr<const NumberLocale> value = std::make_shared<const NumberLocale>(German());
};

CurrentLocale& Current() {
  static CurrentLocale current;
  return current;
}

bool IsSpaceLike(std::string_view sep) { return sep == " " || sep == "\xC2\xA0" || sep == "\xE2\x80\xAF"; }

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

NumberLocale German() { return {".", ","}; }

NumberLocale NumberLocaleFromConventions(std::string_view localeName, std::string_view decimal,
                                         std::string_view thousands) {
  // Falls back to German() for C or POSIX, an empty decimal point, a point without grouping, and
  // equal decimal and thousands texts, which parsing could not tell apart; "." and "," become
  // thousands "," and decimal ".".
  if (localeName == "C" || localeName == "POSIX" || decimal.empty() || (decimal == "." && thousands.empty()) ||
      decimal == thousands)
    return German();
  return {ToUtf8(thousands), ToUtf8(decimal)};
}

NumberLocale FromSystem() {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  const char* name = std::setlocale(LC_NUMERIC, "");
  if (name == nullptr) return German();  // unknown locale: nothing changed
  const std::string localeName = name;
  const std::lconv* conv = std::localeconv();
  // Copied before the locale is restored, since setlocale may overwrite what localeconv returned.
  const std::string decimal = conv->decimal_point ? conv->decimal_point : "";
  const std::string thousands = conv->thousands_sep ? conv->thousands_sep : "";
  std::setlocale(LC_NUMERIC, saved.c_str());
  return NumberLocaleFromConventions(localeName, decimal, thousands);
}

void SetNumberLocale(const NumberLocale& locale) {
  auto fresh = std::make_shared<const NumberLocale>(locale);
  std::lock_guard lock(Current().mutex);
  Current().value = std::move(fresh);
}

NumberLocale CurrentNumberLocale() {
  std::shared_ptr<const NumberLocale> value;
  {
    std::lock_guard lock(Current().mutex);
    value = Current().value;
  }
  return *value;
}

std::string FormatNumber(double x, int decimals, const NumberLocale& locale) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  decimals = std::clamp(decimals, 0, kMaxDecimals);

  std::string digits = ScaledDigits(std::fabs(x), decimals);
  const bool zero = digits == "0";
  // Ensures at least one integer digit: "5" with 2 decimals becomes "005", shown "0,05" with
  // German().
  if (digits.size() <= static_cast<std::size_t>(decimals))
    digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
  const std::size_t intLen = digits.size() - static_cast<std::size_t>(decimals);

  // A value that rounds to zero gets no sign: -0.001 with 2 decimals is "0,00".
  std::string out = (x < 0 && !zero) ? "-" : "";
  out += Group(std::string_view(digits).substr(0, intLen), locale.thousands);
  if (decimals > 0) {
    out += locale.decimal;
    out += std::string_view(digits).substr(intLen);
  }
  return out;
}

std::string FormatFixed(double x, int decimals) { return FormatNumber(x, decimals, CurrentNumberLocale()); }

std::string FormatThousands(double x, const NumberLocale& locale) { return FormatNumber(x, 0, locale); }

std::string FormatThousands(double x) { return FormatThousands(x, CurrentNumberLocale()); }

std::string FormatThousandsInt(long long x, const NumberLocale& locale) {
  // Via the unsigned magnitude so LLONG_MIN does not overflow.
  const unsigned long long magnitude =
      x < 0 ? 0ULL - static_cast<unsigned long long>(x) : static_cast<unsigned long long>(x);
  const std::string out = Group(std::to_string(magnitude), locale.thousands);
  return x < 0 ? "-" + out : out;
}

std::string FormatThousandsInt(long long x) { return FormatThousandsInt(x, CurrentNumberLocale()); }

std::string FormatHash(double x, const NumberLocale& locale) {
  // Zero, or anything that rounds to it such as 0.4, shows as empty text.
  std::string out = FormatNumber(x, 0, locale);
  return out == "0" ? std::string() : out;
}

std::string FormatHash(double x) { return FormatHash(x, CurrentNumberLocale()); }

std::string Nachkommastellen(double x, const NumberLocale& locale) {
  const double ax = std::fabs(x);
  // Fewer places for larger magnitudes: 0.0005 gets 6, 0.5 gets 4, 5 gets 3, 12.345 gets 2 and
  // shows "12,35" with German().
  const int decimals = ax < 0.001 ? 6 : ax < 1 ? 4 : ax < 10 ? 3 : 2;
  return FormatNumber(x, decimals, locale);
}

std::string Nachkommastellen(double x) { return Nachkommastellen(x, CurrentNumberLocale()); }

std::optional<double> ParseNumber(const std::string& text, const NumberLocale& locale) {
  std::string_view s(text);
  while (!s.empty() && IsAsciiSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsAsciiSpace(s.back())) s.remove_suffix(1);

  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }

  const std::string_view dec = locale.decimal;
  const std::string_view thou = locale.thousands;
  // Length of a thousands separator at the start of rest, 0 if none; a space-like separator also
  // accepts the other two listed space forms.
  auto separatorAt = [&](std::string_view rest) -> std::size_t {
    if (thou.empty()) return 0;
    if (rest.starts_with(thou)) return thou.size();
    if (IsSpaceLike(thou))
      for (std::string_view alias : {" ", "\xC2\xA0", "\xE2\x80\xAF"})
        if (rest.starts_with(alias)) return alias.size();
    return 0;
  };

  std::string intDigits, fracDigits;
  std::size_t group = 0;
  bool grouped = false, inFraction = false;
  while (!s.empty()) {
    const char c = s.front();
    if (c >= '0' && c <= '9') {
      (inFraction ? fracDigits : intDigits) += c;
      ++group;
      s.remove_prefix(1);
    } else if (!inFraction && !dec.empty() && s.starts_with(dec)) {
      // A decimal point after grouping needs a full last group: "1.23,5" is refused.
      if (grouped && group != 3) return std::nullopt;
      inFraction = true;
      s.remove_prefix(dec.size());
    } else if (std::size_t n = inFraction ? 0 : separatorAt(s); n > 0) {
      // The first group may hold 1 to 3 digits, every later one exactly 3: with German() "1234.5"
      // and ".5" both fail.
      if (group == 0 || group > 3 || (grouped && group != 3)) return std::nullopt;
      grouped = true;
      group = 0;
      s.remove_prefix(n);
    } else {
      return std::nullopt;
    }
  }
  // A lone sign or empty text is no number; ",5" reads as 0.5 and "5," as 5.
  if (intDigits.empty() && fracDigits.empty()) return std::nullopt;
  if (grouped && !inFraction && group != 3) return std::nullopt;

  // The same number as C-locale text, which from_chars reads.
  std::string plain = negative ? "-" : "";
  plain += intDigits.empty() ? "0" : intDigits;
  if (!fracDigits.empty()) plain += "." + fracDigits;

  double value = 0;
  const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // Also refuses magnitudes outside the double range, which from_chars reports as
  // result_out_of_range.
  if (ec != std::errc{} || ptr != plain.data() + plain.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseNumber(const std::string& text) { return ParseNumber(text, CurrentNumberLocale()); }

}  // namespace rw::core
