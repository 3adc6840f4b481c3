#pragma once
// Routines on row grids (row 0 headings, column 0 row numbers, columns 1..13 the signs of
// matches 1..13, column 14 the quota factor where a window shows it): writing rows and row
// numbers, the per-match evaluation, and sorting.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/encodings.h"
#include "core/string_grid.h"

namespace rw::tipping {

// Writes a tip row into grid row r: the row's cells are emptied (row number and quota factor
// too), then columns 1..13 get the sign texts "1", "0", "2" of the row's codes in match order.
// The row set must hold one code of every match.
void TippreiheSchreiben(core::StringGrid& grid, int r, core::Reihe reihe);

// Column 0 of rows von..bis gets the row number centred for the given cell width (ZelleposInt).
void ZeilennummernSchreiben(core::StringGrid& grid, int von, int bis, int breite);

// The row set of grid row r from the signs in columns 1..13; nullopt when a cell does not hold
// one sign "1", "0"/"X"/"x" or "2" (surrounding blanks allowed).
std::optional<core::Reihe> ReiheAusGrid(const core::StringGrid& grid, int r);

// What the per-match evaluation of a grid found.
struct MehrwegZahlen {
  int baenke = 0;  // columns holding one distinct sign
  int zw = 0;      // columns holding two (and not one)
  int dw = 0;      // the rest: 13 - baenke - zw
  // Per match 1..13 ([0] unused, false): banker / two-way.
  std::array<bool, core::kSpiele + 1> Baenke{};
  std::array<bool, core::kSpiele + 1> ZWe{};
  // Rows of the full system over the signs found: 3^dw * 2^zw.
  std::int64_t Vollsystemreihen() const;
};

// Evaluates a row grid per match: a column whose cells hold one distinct value is a banker, two
// distinct values a two-way (the window keeps the flags as Baenke[n] and ZWe[n] of its grid n). Cells are read as
// integers; each column is read until it has shown 0, 1 and 2 or the last row is read. Nothing happens (nullopt) when
// cell [1, 1] is empty. A cell that is not an integer throws core::KonvertierungsFehler before anything is changed.
std::optional<MehrwegZahlen> Mehrwege(const core::StringGrid& grid);

// Sorts the data rows (whole rows, row numbers included) by the integer value of a column,
// stably: rows of equal value keep their order. Nothing happens when cell [column, 1] reads
// "---". A cell that is not an integer throws core::KonvertierungsFehler before anything moves.
void GridSortierung(core::StringGrid& grid, int column, bool absteigend);

// Sorts the data rows by the decimal value of a column (the locale's decimal comma, thousands
// separators allowed). Rows of equal value are placed in reverse order when ascending and in
// their order when descending. Nothing happens when cell [column, 1] reads "---" or is empty. A
// cell that is not a number throws core::KonvertierungsFehler before anything moves.
void GridSortierungDezi(core::StringGrid& grid, int column, bool absteigend);

}  // namespace rw::tipping
