#pragma once
// The check as the analysis window shows it: the guarantee overview g2 and the prize table g3
// (the sign distribution G4 is written by tipping/zeichenverteilung.h).

#include "analysis/reihen_analyse.h"
#include "core/string_grid.h"

namespace rw::analysis {

// Empties the cells of g2 and g3 that a check writes.
void TabellenLeeren(core::StringGrid& g2, core::StringGrid& g3);

// Writes a finished check into g2 and g3 (nothing for a stopped one). A table answer fills
// prize-table line 1 and the overview line for 13 hits and leaves the row count of g3 as it
// was; a counted one writes every overview line and one prize-table line per prize profile,
// outcomes with "#,##0".
void ErgebnisSchreiben(core::StringGrid& g2, core::StringGrid& g3, const Analyse& a);

}  // namespace rw::analysis
