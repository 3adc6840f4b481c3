#pragma once
// The proof as the system window and the analysis window show it: the guarantee overview
// (best hits per outcome) and the prize table (one line per prize profile).

#include "core/string_grid.h"
#include "systems/garantie.h"

namespace rw::systems {

// Overview grid: "Treffer", "Anzahl", "Anteil %" over the rows 13 … 0 hits.
void UebersichtBeschreiben(core::StringGrid& g2);
// Prize-table grid without a fixed column: "13", "12", "11", "10", "Anzahl", "Anteil %".
void GewinntabelleBeschreiben(core::StringGrid& g3);

// Row 14 - h: the outcomes whose best row has h hits ("#,##0") and their share, left empty
// for none.
void UebersichtSchreiben(core::StringGrid& g2, const Garantie& g);
// One line per profile: counts as "-" for none or "#,##0", the outcomes, their share. The row
// count becomes the number of lines + 1.
void GewinntabelleSchreiben(core::StringGrid& g3, const Garantie& g);

}  // namespace rw::systems
