#pragma once
// Reading a tip-row file into a row grid as every row window does it: the file's faults are
// reported in message boxes, and a file the user has to mend is opened in the text editor.

#include <QString>

#include "core/string_grid.h"
#include "ui/kontext.h"

namespace rw::ui {

// Reads the file into the grid (tipping::SpielscheinToGrid): column is the grid's quota-factor
// column (13 when it has none), tipp whether the quota factors belong to the match day for
// tipping. Returns true when the grid was filled; a refused file leaves the grid as it was.
// A file that cannot be read throws core::DateiFehler (the window's error handler shows it).
bool SpielscheinToGrid(Kontext& k, core::StringGrid& grid, const QString& datei, int column, bool tipp);

}  // namespace rw::ui
