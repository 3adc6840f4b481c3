#pragma once
// Applying a reduced system to a tip structure: the system's rows are written over two-way and
// three-way positions only; laid onto the structure, the bankers get their one sign in every
// row, two-way position m lies on the (m + 1)-th two-way match and the three-way positions on
// the three-way matches in match order.

#include <cstdint>
#include <string>
#include <vector>

#include "core/encodings.h"
#include "core/mimik.h"
#include "core/string_grid.h"
#include "systems/sys_akte.h"
#include "tipping/tippstruktur.h"

namespace rw::tipping {

// --- Applying -------------------------------------------------------------------------------

// The refusals of "System anwenden", in the order they are checked; empty when the system may be
// applied. `system` is the chosen catalogue entry, or null when none is chosen. An incomplete
// structure is refused also when its counts match the system, since its matches without a sign
// have nothing to write.
std::string AnwendenPruefen(bool listeLeer, const systems::TSysAkte* system, bool allesGekr, int strukturZw,
                            int strukturDw);

// The structure pattern from the tick marks: anz 2 for a two-way marker (arr[4], arr[5] the lower
// and the higher ticked box), 3 for a three-way marker (arr[1..3] = 1, 2, 3), else 1 (arr[1] the
// ticked box).
core::StrkMimik StrkMimikBilden(const Tippstruktur& s);

// The tip rows of `tr` system rows (pufSys: zw two-way codes 4/5, then dw three-way codes 1/2/3)
// laid onto the structure pattern, row r of the system giving row r. A structure whose two-way
// and three-way counts are not zw and dw, or system rows too few, too short or with codes that
// do not belong to their position, throw core::KonvertierungsFehler.
std::vector<core::Reihe> SystemReihenAnwenden(const core::StrkMimik& strk,
                                              const std::vector<std::vector<std::uint8_t>>& pufSys, int zw, int dw,
                                              int tr);

// Replaces the grid's rows by the given tip rows: row count n + 1, centred row numbers (cell
// width 40), columns 1..13 the signs, every other cell of those rows emptied.
void ReihenInsGrid(core::StringGrid& grid, const std::vector<core::Reihe>& reihen);

}  // namespace rw::tipping
