#pragma once
// Signs, element codes and tip rows.
//
// A match has three positions, always in the order 1, 0, 2. They are numbered three ways:
//   sign text  "1", "0", "2"  - what grids, memos and files show
//   sign digit  1,   0,   2   - the sign read as a number
//   sign index  1,   2,   3   - the position within the match
// The pair (match k in 1..13, sign index s) has the element code 3(k-1)+s in 1..39.
// A tip row, and an outcome, is the set of its 13 codes: a 64-bit mask with bit n = code n.
// Hits of a row for an outcome are popcount(row & outcome).

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rw::core {

inline constexpr int kSpiele = 13;  // matches on a slip
inline constexpr int kCodes = 39;   // element codes 1..39

// A set of element codes (bit n = code n; bit 0 is never used).
using Reihe = std::uint64_t;

inline constexpr Reihe CodeBit(int code) { return Reihe{1} << code; }

// Number of elements of a set.
inline constexpr int Anzahl(Reihe r) { return std::popcount(r); }

// Hits of a row for an outcome: the size of their intersection.
inline constexpr int Treffer(Reihe row, Reihe outcome) { return std::popcount(row & outcome); }

// Match of an element code: ceil(code / 3).
inline constexpr int Spielnummer(int code) { return (code + 2) / 3; }

// Sign index of an element code: code mod 3, with 0 read as 3.
inline constexpr int WelchesTZ(int code) { return code % 3 == 0 ? 3 : code % 3; }

// Number of elements of a bitmap of the given byte length (bit n of byte n/8 = element n),
// four bits at a time as the compact stores have always been counted.
int CountMenge(const std::uint8_t* bitmap, int byteCount);

// --- Sign numberings -------------------------------------------------------------------

// Sign index (1..3) of a sign character "1", "0"/"X"/"x", "2"; nullopt for anything else.
std::optional<int> SignIndexOfChar(char c);
// Sign digit 1, 0, 2 of a sign index 1, 2, 3.
inline constexpr int SignDigitOfIndex(int s) { return s == 1 ? 1 : s == 2 ? 0 : 2; }
// Sign index 1, 2, 3 of a sign digit 1, 0, 2.
inline constexpr int SignIndexOfDigit(int d) { return d == 1 ? 1 : d == 0 ? 2 : 3; }
// Sign text "1", "0", "2" of a sign index.
inline constexpr char SignCharOfIndex(int s) { return s == 1 ? '1' : s == 2 ? '0' : '2'; }

// Element code of (match, sign index).
inline constexpr int Code(int match, int signIndex) { return 3 * (match - 1) + signIndex; }

// --- Conversions between row texts, sign arrays and sets ------------------------------

// Signs of a row as 13 sign digits (1, 0, 2), match 1 first.
using SignDigits = std::array<int, kSpiele>;

// Row text to set: for match k with sign digit d add tr13_102[k][d].
Reihe ReiheAusZiffern(const SignDigits& digits);
// Set to sign digits; nullopt unless the set holds exactly one code of every match.
std::optional<SignDigits> ZiffernAusReihe(Reihe r);

// A row written as 13 sign characters, optionally separated by one separator (TAB, blank, ","
// or ";", the same throughout: "1,0,2,…" or "102…"); "X"/"x" read as "0". nullopt otherwise.
std::optional<Reihe> ReiheAusText(std::string_view text);
// Set to text: the sign texts of its codes in ascending order, joined by the separator
// (none when separator is 0).
std::string TextAusReihe(Reihe r, char separator = 0);

// Whether a set is a complete tip row: exactly one code of each of the 13 matches.
bool IstTippreihe(Reihe r);

// Number of matches tipped with sign index s (1..3): |row ∩ ErgMengen[s]|.
int ZeichenAnzahl(Reihe r, int signIndex);

// --- System-row codes --------------------------------------------------------------------
// A system row is written in five codes, two-way positions first: "4"/"5" = first/second
// sign of the pair, then three-way positions: "1"/"2"/"3" = sign "1"/"0"/"2".

// Whether c is a system-row code character '1'..'5'.
inline constexpr bool IstSystemCode(char c) { return c >= '1' && c <= '5'; }

// Element code of system-row code c (1..5) at match position k: Tr15[k][c].
int SystemCodeZuElement(int match, int systemCode);

}  // namespace rw::core
