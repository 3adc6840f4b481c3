#pragma once
// Full systems: every combination of the ticked signs of a tip structure. Below 100 000 rows
// they go into a row grid; larger ones are kept in memory (Alle13er), where the filter window
// can still work on them.

#include <cstdint>
#include <vector>

#include "core/encodings.h"
#include "core/mimik.h"
#include "core/string_grid.h"
#include "tipping/tippstruktur.h"

namespace rw::tipping {

// Full systems of this many rows or more stay out of the grid.
inline constexpr std::int64_t kVollsystemGrenze = 100'000;

// The full-system pattern of a structure: per match anz 1, 2 or 3 by its markers (two-way
// marker 2, three-way marker 3, else 1) and the ticked signs in box order (a three-way all
// three). A banker without a tick (an incomplete structure) gets anz 1 and no sign.
core::VollMimik VMimikBilden(const Tippstruktur& s);

// Rows of the full system of a pattern: the product of anz over the matches.
std::int64_t VollsystemAnzahl(const core::VollMimik& vm);

// All rows of the full system in order: match 1 varies slowest, match 13 fastest, the signs of
// a match in box order ("1" before "0" before "2"). Empty when a match has no sign.
std::vector<core::Reihe> VollsystemReihen(const core::VollMimik& vm);

// The number 1..99 of the full-system guarantee table entry with the two-way and three-way
// counts of the pattern, 0 when there is none.
int VollsystemGarantieNr(const core::VollMimik& vm);

// Writes the `count` rows of the full system of a pattern into the grid (toGrid: count + 1 rows,
// columns 1..13 the signs, column 0 the centred row number for the current width of column 0,
// the rest of each row emptied) or into alle13er (replaced). Returns VollsystemGarantieNr.
int VollsystemEntwickeln(std::int64_t count, bool toGrid, core::StringGrid& grid, const core::VollMimik& vm,
                         std::vector<core::Reihe>& alle13er);

// The refusal of "Tippreihen als Voll-System generieren" for an incomplete structure.
inline constexpr const char* kVollsystemUnvollstaendig =
    "Bitte kreuzen Sie eine Tippstruktur mit maximal 10 Banken an.\r\rIch breche erst einmal ab.";

}  // namespace rw::tipping
