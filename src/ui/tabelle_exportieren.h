#pragma once
// The export button of a betting slip: its row grid as a new workbook, opened in the desktop's
// spreadsheet program.

#include "core/string_grid.h"
#include "ui/kontext.h"

namespace rw::ui {

// Refuses an empty grid, writes the workbook under a new name in the working folder (a second
// export makes a second workbook) and opens it. Without a spreadsheet program the workbook
// stays where it was written and the message names it. A failed write throws core::DateiFehler.
void TabelleExportieren(Kontext& k, const core::StringGrid& grid);

}  // namespace rw::ui
