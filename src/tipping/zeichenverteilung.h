#pragma once
// Sign distribution of a set of rows: per match, how many rows carry "1", "0" and "2". The filter
// window and the analysis window show it in a sign table of the same shape.

#include <array>
#include <cstdint>
#include <span>

#include "core/encodings.h"
#include "core/string_grid.h"

namespace rw::tipping {

// Per match 1..13 and sign value 0, 1, 2: how many rows carry it. [0] unused.
using Verteilung = std::array<std::array<std::int64_t, 3>, core::kSpiele + 1>;

// The distribution of rows of 13 codes; a row that occurs twice counts twice.
Verteilung VerteilungAusReihen(std::span<const core::Reihe> reihen);

// The distribution of a row grid's rows 1..RowCount-1 (columns 1..13). Cells that hold no sign
// "1", "0", "2" (an emptied grid) are not counted.
Verteilung VerteilungAusGrid(const core::StringGrid& grid);

// The headings of a sign table of 14 columns and 4 rows: "TZ", the match numbers 1..13 centred
// in columns of the given width, the signs "1", "0", "2" down column 0 (width 29).
void VerteilungBeschreiben(core::StringGrid& tabelle, int spaltenBreite);

// Writes a distribution into a sign table: row 1 sign "1", row 2 sign "0", row 3 sign "2", column
// c match c, each count as a decimal text, empty for 0. Row 0 and column 0 stay as they are.
void VerteilungSchreiben(const Verteilung& v, core::StringGrid& tabelle);

// TZVerteilung: the distribution of grid1's rows written into grid2.
void TZVerteilung(const core::StringGrid& grid1, core::StringGrid& grid2);

}  // namespace rw::tipping
