#pragma once
// The check as the analysis window shows it: the guarantee overview g2, the prize table g3 and
// the sign distribution G4.

#include "analysis/reihen_analyse.h"
#include "core/string_grid.h"

namespace rw::analysis {

// Sign table headings: "TZ", the match numbers 1..13 and the signs "1", "0", "2" down column 0.
void VerteilungBeschreiben(core::StringGrid& G4);

// Empties the cells of g2 and g3 that a check writes.
void TabellenLeeren(core::StringGrid& g2, core::StringGrid& g3);

// Writes a finished check into g2 and g3 (nothing for a stopped one). A table answer fills
// prize-table line 1 and the overview line for 13 hits and leaves the row count of g3 as it
// was; a counted one writes every overview line and one prize-table line per prize profile,
// outcomes with "#,##0".
void ErgebnisSchreiben(core::StringGrid& g2, core::StringGrid& g3, const Analyse& a);

// Rows 1, 2, 3 ("1", "0", "2") of column k: the rows with that sign at match k, empty for none.
void VerteilungSchreiben(core::StringGrid& G4, const Verteilung& v);

}  // namespace rw::analysis
