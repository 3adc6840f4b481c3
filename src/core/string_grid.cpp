/*
 * Keeps the grid's texts in one row-major vector addressed through Index(col, row), with a
 * parallel vector of column widths. Each mutator that changes something calls Notify with Cells or
 * Shape so that the single listener can refresh; reads never notify. Reads outside the grid give
 * an empty text and SetCell outside it throws. The width setter and ZeileLeeren ignore bad
 * indices.
 */
#include "core/string_grid.h"

#include <algorithm>
#include <stdexcept>

#include "core/text.h"

namespace rw::core {

int StandardTextBreite(std::string_view text) {
  const auto blanks = static_cast<int>(std::count(text.begin(), text.end(), ' '));
  // A blank costs 6 - 3 = 3 pixels and every other character 6. ZeichenAnzahl counts a multi-byte
  // character once, so "Größe" is 30.
  return 6 * ZeichenAnzahl(text) - 3 * blanks;
}

// Both counts are clamped to at least 1. colWidths_ is declared after defaultColWidth_, so it
// starts filled with 64.
StringGrid::StringGrid(int colCount, int rowCount)
    : cols_(std::max(1, colCount)),
      rows_(std::max(1, rowCount)),
      cells_(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_)),
      colWidths_(static_cast<std::size_t>(cols_), defaultColWidth_) {}

void StringGrid::SetRowCount(int rows) {
  rows = std::max(1, rows);
  if (rows == rows_) return;
  // Row-major storage lets rows be added or dropped at the end of the vector without moving any
  // cell.
  cells_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols_));
  rows_ = rows;
  Notify(Change::Shape);
}

void StringGrid::SetColCount(int cols) {
  cols = std::max(1, cols);
  if (cols == cols_) return;
  // A new column count changes the row stride, so the cells are copied into a new vector. Each row
  // keeps its first min(old, new) columns, new columns start empty and new widths take the
  // default.
  std::vector<std::string> cells(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols));
  const int keep = std::min(cols, cols_);
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < keep; ++c) cells[static_cast<std::size_t>(r) * cols + c] = std::move(cells_[Index(c, r)]);
  cells_ = std::move(cells);
  colWidths_.resize(static_cast<std::size_t>(cols), defaultColWidth_);
  cols_ = cols;
  Notify(Change::Shape);
}

const std::string& StringGrid::Cells(int col, int row) const {
  static const std::string kNone;
  // A static empty string lets reads outside the grid return a reference without throwing, so
  // IstLeer works even on a 1x1 grid.
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return kNone;
  return cells_[Index(col, row)];
}

void StringGrid::SetCell(int col, int row, std::string text) {
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_)
    throw std::out_of_range("Gitterindex außerhalb des gültigen Bereichs (" + std::to_string(col) + ", " +
                            std::to_string(row) + ")");
  cells_[Index(col, row)] = std::move(text);
  Notify(Change::Cells);
}

bool StringGrid::IstLeer() const { return Cells(1, 1).empty(); }

void StringGrid::ZeilenUmordnen(const std::vector<int>& reihenfolge) {
  const int n = rows_ - 1;
  // Everything is checked before any cell moves. gesehen is indexed by old row number and catches
  // both duplicates and out-of-range values.
  if (static_cast<int>(reihenfolge.size()) != n) throw std::invalid_argument("Zeilenfolge passt nicht zum Gitter");
  std::vector<char> gesehen(static_cast<std::size_t>(rows_), 0);
  for (int alt : reihenfolge) {
    if (alt < 1 || alt > n || gesehen[static_cast<std::size_t>(alt)])
      throw std::invalid_argument("Zeilenfolge ist keine Umordnung der Zeilen");
    gesehen[static_cast<std::size_t>(alt)] = 1;
  }
  std::vector<std::string> cells(cells_.size());
  // Row 0 stays in place. With four rows, {3, 1, 2} makes new row 1 the old row 3, new row 2 the
  // old row 1 and new row 3 the old row 2.
  for (int c = 0; c < cols_; ++c) cells[Index(c, 0)] = std::move(cells_[Index(c, 0)]);
  for (int r = 1; r <= n; ++r) {
    const int alt = reihenfolge[static_cast<std::size_t>(r - 1)];
    for (int c = 0; c < cols_; ++c) cells[Index(c, r)] = std::move(cells_[Index(c, alt)]);
  }
  cells_ = std::move(cells);
  Notify(Change::Cells);
}

void StringGrid::ZeileLeeren(int row) {
  if (row < 0 || row >= rows_) return;
  // The fixed column-0 cell is cleared as well. A row outside the grid is ignored without
  // notifying; otherwise one Cells notification covers the whole row.
  for (int c = 0; c < cols_; ++c) cells_[Index(c, row)].clear();
  Notify(Change::Cells);
}

void StringGrid::SetDefaultColWidth(int w) {
  defaultColWidth_ = w;
  // This overwrites the width of every column, including widths set earlier with SetColWidth.
  std::fill(colWidths_.begin(), colWidths_.end(), w);
  Notify(Change::Shape);
}

int StringGrid::ColWidth(int col) const {
  if (col < 0 || col >= cols_) return defaultColWidth_;
  return colWidths_[static_cast<std::size_t>(col)];
}

void StringGrid::SetColWidth(int col, int w) {
  if (col < 0 || col >= cols_) return;
  colWidths_[static_cast<std::size_t>(col)] = w;
  Notify(Change::Shape);
}

}  // namespace rw::core
