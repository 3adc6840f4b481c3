#pragma once
// Export of a row grid as a spreadsheet workbook (.xlsx) for the player's own calculations:
// one sheet, the grid's data cells from A1 on, a fixed block A1:M15 formatted first.

#include <string>

#include "core/string_grid.h"

namespace rw::analysis {

// The A1 reference of a cell: columns 1..26 "A".."Z", 27 "AA", …, 702 "ZZ", then the row.
std::string RefToCell(int row, int col);

// Writes the data cells of a grid (rows 1.., columns 1..lastCol; grid cell (1, 1) in A1) into a
// new workbook file with one sheet of the given name. The block is formatted as the export has
// always done it: general number format on A1:A14 and B1:M15, columns A and B right-aligned,
// columns A..M as wide as their texts in rows 1..15. A cell whose text is a number (the locale's
// separators accepted) is written as a number, every other non-empty cell as text.
// core::DateiFehler when the file cannot be written; a half-written file never remains.
void WriteInExcel(const core::StringGrid& grid, const std::string& sheetName, int lastCol, const std::string& datei);

// A file name in the folder that did not exist: "<stem>.xlsx", then "<stem> (2).xlsx", …; the
// file is created empty so that no second export takes the same name.
std::string NeueExportDatei(const std::string& ordner, const std::string& stamm);

}  // namespace rw::analysis
