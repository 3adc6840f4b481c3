#pragma once
// Sign distribution of a set of rows per match, and the marks on matches whose planned two-way
// or three-way the rows have narrowed down.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/encodings.h"
#include "core/string_grid.h"

namespace rw::filter {

// Per match 1..13 and sign value 0, 1, 2: how many rows carry it. [0] unused.
using Verteilung = std::array<std::array<std::int64_t, 3>, core::kSpiele + 1>;

// Per match 1..13 ([0] unused): banker / two-way.
using Spielflags = std::array<bool, core::kSpiele + 1>;

Verteilung VerteilungAusReihen(std::span<const core::Reihe> reihen);

// The distribution of a row grid's rows 1..RowCount-1 (columns 1..13). Cells that hold no sign
// "1", "0", "2" (an emptied grid) are not counted.
Verteilung VerteilungAusGrid(const core::StringGrid& grid);

// Writes a distribution into a sign table: row 1 sign "1", row 2 sign "0", row 3 sign "2", column
// c match c, each count as a decimal text, empty for 0. Row 0 and column 0 stay as they are.
void VerteilungSchreiben(const Verteilung& v, core::StringGrid& tabelle);

// TZVerteilung: the distribution of grid1's rows written into grid2.
void TZVerteilung(const core::StringGrid& grid1, core::StringGrid& grid2);

// The planned structure of a set of rows: a match with one distinct sign is a banker, with two
// a two-way, with three neither.
struct Struktur {
  Spielflags Baenke{};
  Spielflags ZWe{};
};
Struktur StrukturAusReihen(std::span<const core::Reihe> reihen);

// Matches the filtering narrowed down against the planned structure: 1 = unwanted banker (a
// planned two-way or three-way showing one sign), 2 = unwanted two-way (a planned three-way
// showing two signs). Planned bankers are never marked.
struct Ungewollt {
  Spielflags bank{};
  Spielflags zw{};
};
Ungewollt UngewolltBestimmen(const Verteilung& v, const Spielflags& baenke, const Spielflags& zwe);

}  // namespace rw::filter
