#pragma once
// Capturing the row pattern: which signs occur at each position of a set of rows, so that the
// positions are known as bankers (one sign), two-ways (two signs) or three-ways (three signs).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/mimik.h"
#include "core/string_grid.h"

namespace rw::systems {

// A raw system of the system window as the pattern capture leaves it: the rows' items re-ordered
// to the two-way positions first, then the three-way positions (banker items dropped); their
// pattern records in the same order followed by empty records up to 13; and the counts
// {13 - two-ways - three-ways, two-ways, three-ways, rows}. SystemBilden adds the system rows.
struct Rohsystem {
  std::vector<std::vector<std::string>> SlMimik;
  core::Mimik mimik{};
  std::array<std::int32_t, 4> strukturAnz{};
  std::vector<std::vector<std::uint8_t>> SlSys;
};

// Pattern of the cleaned raw rows of the system window (see ProofMemo): each memo row is a list
// of comma-separated items, only the first character of an item counts.
//
// Every record p = 1..13 gets arr[1..3] = 3p-2, 3p-1, 3p (system positions, not matches), and
// every empty record anz = 1 (a banker that always hits; its flags stay off). Positions beyond 13
// are not looked at (ProofMemo refuses such rows); an item a row lacks counts as empty. The
// system rows SlSys stay empty.
Rohsystem Mimikerfassen(const std::vector<std::string>& memo);

// Pattern of the tip rows of a row grid (rows 1..RowCount-1, signs in columns 1..13), match by
// match without re-ordering. arr holds the element codes of the signs seen: a banker's sign in
// arr[1]; a two-way's two signs in the order "1", "2", "0"; a three-way's three codes of its
// match. An empty grid (cell [1, 1] empty) leaves every record cleared (anz 0).
void MimikErfassen(const core::StringGrid& grid, core::Mimik& mimik);

}  // namespace rw::systems
