#pragma once
// A grid of texts as the row windows hold their tip rows: row 0 is the heading row and
// column 0 the row-number column (both fixed); the remaining cells hold the data.
//
// RowCount counts the heading row, so a grid without data rows has RowCount 1, and
// "the grid is empty" means cell [1, 1] is empty. Cells are addressed (column, row).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rw::core {

// Width in pixels of a text in the font of the grid it will be shown in.
using TextMeasure = std::function<int(std::string_view)>;

// A measure for places without a font (the command-line tool, tests): a blank is 3 pixels,
// every other character 6, roughly an 8-point sans-serif font.
int StandardTextBreite(std::string_view text);

class StringGrid {
 public:
  enum class Change { Cells, Shape };
  using Listener = std::function<void(Change)>;

  StringGrid(int colCount = 5, int rowCount = 5);

  int ColCount() const { return cols_; }
  int RowCount() const { return rows_; }
  // Growing adds empty rows; shrinking drops the rows beyond the new count.
  void SetRowCount(int rows);
  void SetColCount(int cols);

  int FixedRows() const { return 1; }
  // Column 0 is fixed (row numbers) unless the grid has no fixed column at all.
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int n) {
    fixedCols_ = n > 0 ? 1 : 0;
    Notify(Change::Shape);
  }

  const std::string& Cells(int col, int row) const;
  void SetCell(int col, int row, std::string text);

  // The grid is empty when cell [1, 1] is empty (or does not exist).
  bool IstLeer() const;

  // Reorders the data rows: new row r (1..RowCount-1) is the old row reihenfolge[r - 1], with
  // all its cells. reihenfolge must be a permutation of 1..RowCount-1 (std::invalid_argument
  // otherwise, nothing changed).
  void ZeilenUmordnen(const std::vector<int>& reihenfolge);
  // Empties every cell of a row.
  void ZeileLeeren(int row);

  int DefaultColWidth() const { return defaultColWidth_; }
  void SetDefaultColWidth(int w);
  int ColWidth(int col) const;
  void SetColWidth(int col, int w);
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int h) { defaultRowHeight_ = h; }

  // The grid's font, for centring texts by leading blanks.
  const TextMeasure& Measure() const { return measure_; }
  void SetMeasure(TextMeasure m) { measure_ = std::move(m); }

  // One listener (the view's model) hears about every change.
  void SetListener(Listener l) { listener_ = std::move(l); }

 private:
  void Notify(Change c) const {
    if (listener_) listener_(c);
  }
  std::size_t Index(int col, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
  }

  int cols_;
  int rows_;
  std::vector<std::string> cells_;
  int fixedCols_ = 1;
  int defaultColWidth_ = 64;
  int defaultRowHeight_ = 24;
  std::vector<int> colWidths_;
  TextMeasure measure_ = StandardTextBreite;
  Listener listener_;
};

}  // namespace rw::core
