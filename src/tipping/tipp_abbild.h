#pragma once
// The tip picture: per match how many rows carry each sign, and the texts of its summary.

#include <array>
#include <string>

#include "core/encodings.h"
#include "core/string_grid.h"

namespace rw::tipping {

struct TippAbbild {
  // Rows per match 1..13 ([0] unused) and sign digit 0, 1, 2.
  std::array<std::array<int, 3>, core::kSpiele + 1> anz102Real{};
  // Per match: banker / two-way (the window keeps them as Baenke[4], ZWe[4]).
  std::array<bool, core::kSpiele + 1> Baenke{};
  std::array<bool, core::kSpiele + 1> ZWe{};
  int baenke = 0, zw = 0, dw = core::kSpiele;
  int reihen = 0;
};

// Counts the signs of the grid's data rows (columns 1..13 holding "1", "0" or "2") and
// evaluates each match (Mehrwege). A grid without rows gives no counts and 13 three-ways.
TippAbbild TippAbbildZaehlen(const core::StringGrid& grid);

// The two days of a match day from its date d: "13./14.4.2024" within a month,
// "30.4./1.5.2024" across two; empty for a day count outside the calendar.
std::string SpieltagSpanne(double datum);

// A summary count as the picture writes it: nothing for 0.
std::string ZahlOderNichts(int n);

}  // namespace rw::tipping
