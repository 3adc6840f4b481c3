/*
 * Converts tip rows between sign digits, sign text and 64-bit code sets, checks whether a set is a
 * complete row and counts set elements, all through the shared tables of lookup_tables.h.
 */
#include "core/encodings.h"

#include "core/lookup_tables.h"

namespace rw::core {

int CountMenge(const std::uint8_t* bitmap, int byteCount) {
  // Bits set in each 4-bit value 0..15; a byte counts as its low nibble plus its high nibble.
  static constexpr std::array<std::uint8_t, 16> kNibbleBits = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
  int n = 0;
  for (int i = 0; i < byteCount; ++i) n += kNibbleBits[bitmap[i] & 0x0F] + kNibbleBits[bitmap[i] >> 4];
  return n;
}

std::optional<int> SignIndexOfChar(char c) {
  switch (c) {
    case '1':
      return 1;
    case '0':
    case 'X':
    case 'x':
      return 2;
    case '2':
      return 3;
    default:
      return std::nullopt;
  }
}

Reihe ReiheAusZiffern(const SignDigits& digits) {
  Reihe r = 0;
  // Each digit indexes a three-slot table, so it must be 0, 1 or 2; match 2 with digit 0 adds code
  // 5.
  for (int k = 1; k <= kSpiele; ++k) r |= CodeBit(tr13_102[k][digits[k - 1]]);
  return r;
}

bool IstTippreihe(Reihe r) {
  // (2^40 - 2) has bits 1..39 set, so bit 0 or any bit above 39 rejects the set.
  if (r & ~((CodeBit(kCodes) << 1) - 2)) return false;  // only codes 1..39
  for (int k = 1; k <= kSpiele; ++k)
    if (Anzahl(r & trspiel[k]) != 1) return false;
  return true;
}

std::optional<SignDigits> ZiffernAusReihe(Reihe r) {
  if (!IstTippreihe(r)) return std::nullopt;
  SignDigits d{};
  for (int code = 1; code <= kCodes; ++code)
    if (r & CodeBit(code)) d[Tr39b[code] - 1] = ResultTrans[Tr39z[code]];
  return d;
}

std::optional<Reihe> ReiheAusText(std::string_view text) {
  Reihe r = 0;
  int match = 0;
  bool expectSign = true;
  char separator = 0;
  for (char c : text) {
    if (expectSign) {
      auto s = SignIndexOfChar(c);
      if (!s || match == kSpiele) return std::nullopt;
      r |= CodeBit(Code(++match, *s));
      expectSign = false;
      continue;
    }
    // After a sign: either the next sign directly or one separator, the same every time.
    if (SignIndexOfChar(c)) {
      // Once a separator is fixed, a sign directly after a sign is refused, so signs are either
      // all adjacent or all separated.
      if (separator != 0 || match == kSpiele) return std::nullopt;
      r |= CodeBit(Code(++match, *SignIndexOfChar(c)));
      continue;
    }
    // A separator is taken only right after the first sign; any later non-sign then differs from
    // the still-zero separator and fails.
    if (separator == 0 && match == 1 && TrM.contains(static_cast<unsigned char>(c))) separator = c;
    if (c != separator) return std::nullopt;
    expectSign = true;
  }
  // Rejects fewer than 13 signs and a trailing separator.
  if (match != kSpiele || expectSign) return std::nullopt;
  return r;
}

std::string TextAusReihe(Reihe r, char separator) {
  std::string text;
  for (int code = 1; code <= kCodes; ++code) {
    if (!(r & CodeBit(code))) continue;
    if (separator != 0 && !text.empty()) text += separator;
    text += Tr39s[code];
  }
  return text;
}

int ZeichenAnzahl(Reihe r, int signIndex) { return Anzahl(r & ErgMengen[signIndex]); }

int SystemCodeZuElement(int match, int systemCode) { return Tr15[match][systemCode]; }

}  // namespace rw::core
