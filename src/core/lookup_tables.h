#pragma once
// The shared lookup tables. Index ranges follow the program's 1-based numbering of matches,
// sign indexes and codes: slot 0 of a 1-based table is unused and holds 0 (or an empty text),
// so that tr39_123[k][s] reads exactly as it is written everywhere else.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/encodings.h"

namespace rw::core {

namespace detail {
template <typename T, std::size_t N, typename F>
constexpr std::array<T, N> Build(F f) {
  std::array<T, N> a{};
  for (std::size_t i = 0; i < N; ++i) a[i] = f(static_cast<int>(i));
  return a;
}
}  // namespace detail

// Code of (match, sign index): [k][s] = 3(k-1)+s.
inline constexpr auto tr39_123 = detail::Build<std::array<int, 4>, 14>([](int k) {
  std::array<int, 4> r{};
  if (k > 0)
    for (int s = 1; s <= 3; ++s) r[s] = 3 * (k - 1) + s;
  return r;
});

// Code of (match, sign digit): [k][0] = 3k-1, [k][1] = 3k-2, [k][2] = 3k.
inline constexpr auto tr13_102 = detail::Build<std::array<int, 3>, 14>([](int k) {
  if (k == 0) return std::array<int, 3>{};
  return std::array<int, 3>{3 * k - 1, 3 * k - 2, 3 * k};
});

// The three codes of match k.
inline constexpr auto trspiel = detail::Build<Reihe, 14>([](int k) -> Reihe {
  if (k == 0) return 0;
  return CodeBit(3 * k - 2) | CodeBit(3 * k - 1) | CodeBit(3 * k);
});

// Code of system-row code c (1..5) at position k: 1,2,3 -> the three signs; 4 -> first, 5 -> second.
inline constexpr auto Tr15 = detail::Build<std::array<std::uint8_t, 6>, 14>([](int k) {
  std::array<std::uint8_t, 6> r{};
  if (k == 0) return r;
  r[1] = static_cast<std::uint8_t>(3 * k - 2);
  r[2] = static_cast<std::uint8_t>(3 * k - 1);
  r[3] = static_cast<std::uint8_t>(3 * k);
  r[4] = static_cast<std::uint8_t>(3 * k - 2);
  r[5] = static_cast<std::uint8_t>(3 * k - 1);
  return r;
});

// Sign index of a code: 1, 2, 3 repeating.
inline constexpr auto Tr39z = detail::Build<int, 40>([](int c) { return c == 0 ? 0 : WelchesTZ(c); });

// Sign text of a code: "1", "0", "2" repeating.
inline constexpr auto Tr39s = detail::Build<std::string_view, 40>([](int c) -> std::string_view {
  if (c == 0) return "";
  constexpr std::string_view texts[] = {"", "1", "0", "2"};
  return texts[WelchesTZ(c)];
});

// Match of a code: 1, 1, 1, 2, 2, 2, …, 13, 13, 13.
inline constexpr auto Tr39b = detail::Build<int, 40>([](int c) { return c == 0 ? 0 : Spielnummer(c); });

// All codes of sign index 1, 2, 3.
inline constexpr auto ErgMengen = detail::Build<Reihe, 4>([](int s) -> Reihe {
  Reihe r = 0;
  if (s > 0)
    for (int k = 1; k <= kSpiele; ++k) r |= CodeBit(3 * (k - 1) + s);
  return r;
});

// Sign index -> sign digit.
inline constexpr std::array<int, 4> ResultTrans = {0, 1, 0, 2};
// Sign index -> sign text.
inline constexpr std::array<std::string_view, 4> ResultTransStr1 = {"", "1", "0", "2"};
// Sign digit -> sign index.
inline constexpr std::array<int, 3> ResultTrans2 = {2, 1, 3};
// Character codes in the order in which the two signs of a two-way match are listed.
inline constexpr std::array<int, 4> ResultTrans4850 = {0, 49, 50, 48};

// A set of 8-bit characters.
struct Zeichenmenge {
  std::array<std::uint64_t, 4> bits{};
  constexpr Zeichenmenge() = default;
  constexpr Zeichenmenge(std::initializer_list<unsigned char> chars) {
    for (unsigned char c : chars) bits[c / 64] |= std::uint64_t{1} << (c % 64);
  }
  constexpr bool contains(unsigned char c) const { return (bits[c / 64] >> (c % 64)) & 1u; }
  constexpr void insert(unsigned char c) { bits[c / 64] |= std::uint64_t{1} << (c % 64); }
  constexpr bool empty() const { return !(bits[0] | bits[1] | bits[2] | bits[3]); }
  constexpr bool operator==(const Zeichenmenge&) const = default;
};

// Characters accepted as tip signs: "0", "1", "2", "X", "x".
inline constexpr Zeichenmenge TZm = {48, 49, 50, 88, 120};
// Separator characters that may end a raw row: TAB, space, ",", ";".
inline constexpr Zeichenmenge TrM = {9, 32, 44, 59};
// Separators tried when rows are pasted, in this order.
inline constexpr std::array<char16_t, 5> Trenner = {0, u' ', u',', u';', u'\t'};

// Weight 10^(2h-11) of a count of rows with h hits (h = 6..13).
inline constexpr auto Multi = detail::Build<std::int64_t, 14>([](int h) -> std::int64_t {
  if (h < 6) return 0;
  std::int64_t w = 10;
  for (int i = 6; i < h; ++i) w *= 100;
  return w;
});

// "a" to "z".
inline constexpr auto lit = detail::Build<std::string_view, 27>([](int i) -> std::string_view {
  constexpr std::string_view abc = "abcdefghijklmnopqrstuvwxyz";
  return i == 0 ? std::string_view{} : abc.substr(static_cast<std::size_t>(i - 1), 1);
});

// Match types.
inline constexpr std::array<std::string_view, 4> LSpArtBez = {"offen", "Bank", "ZW", "DW"};

// Colours are 32-bit values in the $00BBGGRR form of the files and tables.
using Farbe = std::uint32_t;
inline constexpr int Rot(Farbe c) { return static_cast<int>(c & 0xFF); }
inline constexpr int Gruen(Farbe c) { return static_cast<int>((c >> 8) & 0xFF); }
inline constexpr int Blau(Farbe c) { return static_cast<int>((c >> 16) & 0xFF); }
inline constexpr Farbe RGB(int r, int g, int b) {
  return static_cast<Farbe>(r) | (static_cast<Farbe>(g) << 8) | (static_cast<Farbe>(b) << 16);
}

inline constexpr std::array<Farbe, 5> LSpArtCol = {0xFFFFFF, 0x93FF93, 0xFAE2BC, 0xCCF3FD, 0x9B9BFF};
// Cell and font colours of tendency classes A, B, C and 4.
inline constexpr std::array<Farbe, 5> defABCCol = {0, 0x3C9F0B, 0xC8FAAF, 0xC4C4FF, 0xC4C4FF};
inline constexpr std::array<Farbe, 5> defABCfont = {0, 0xFFFFFF, 0x000000, 0x000000, 0x000000};
// Quota-factor colour classes 1..7.
inline constexpr std::array<Farbe, 8> QFarben = {0,        0x008000, 0x00AA55, 0x00D5AA,
                                                 0x00FFFF, 0x00AAFF, 0x0055FF, 0x0000C6};

// Left edges of the five tick boxes of a match line of the on-screen slip.
inline constexpr std::array<int, 6> kaestenX = {0, 32, 55, 78, 112, 136};
// Vertical positions of the 13 match lines of the on-screen slip.
inline constexpr std::array<int, 14> kaesteny = {0, 12, 38, 64, 90, 115, 140, 166, 191, 218, 242, 267, 293, 319};
// Rows per slip offered by the "Tipps pro Schein" spinners.
inline constexpr std::array<int, 7> tippsPro = {0, 8, 10, 12, 14, 16, 18};

// Row-count classes of the system filters: (low, high).
inline constexpr std::array<std::pair<int, int>, 11> Rstaff = {{{0, 12},
                                                                {13, 48},
                                                                {49, 96},
                                                                {97, 144},
                                                                {145, 216},
                                                                {217, 300},
                                                                {0, 120},
                                                                {121, 240},
                                                                {241, 480},
                                                                {481, 960},
                                                                {961, 6000}}};

}  // namespace rw::core
