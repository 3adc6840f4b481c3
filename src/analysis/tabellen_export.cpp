/*
 * Writes a string grid into an .xlsx workbook through libxlsxwriter. The workbook is built in a
 * hidden temporary file beside the target and renamed onto it only after workbook_close reported
 * success. A failure on the way removes that file and throws core::DateiFehler. Column widths come
 * from the character counts of the first 15 data rows, and the cells of the fixed block get their
 * formats even where empty. NeueExportDatei reserves a free name by creating an empty file, which
 * the rename in WriteInExcel then replaces.
 */
#include "analysis/tabellen_export.h"

#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "core/file_io.h"
#include "core/number_text.h"
#include "core/text.h"

namespace rw::analysis {
namespace {

namespace fs = std::filesystem;

// The formatted block: A1:A14 and B1:M15.
constexpr int kBlockZeilen = 15;
constexpr int kBlockSpalten = 13;
// Width given to a block column that has no text in its first 15 rows.
constexpr double kStandardBreite = 8.43;

// Characters a text takes in a cell, counting UTF-8 sequences once.
std::size_t Zeichen(const std::string& s) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "ä", two bytes, counts
  // as one character.
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Column A ends at row 14 and columns B..M at row 15: (15, 1) lies outside the block, (15, 2)
// inside.
bool ImBlock(int zeile, int spalte) {  // 1-based, as in A1 notation
  if (spalte == 1) return zeile <= kBlockZeilen - 1;
  return spalte <= kBlockSpalten && zeile <= kBlockZeilen;
}

// Closes the workbook when an exception leaves the block before the explicit close.
struct Workbook {
  lxw_workbook* wb = nullptr;
  ~Workbook() {
    if (wb) workbook_close(wb);
  }
};

}  // namespace

std::string RefToCell(int row, int col) {
  std::string buchstaben;
  // Two letters at most: column 28 gives (27 / 26) - 1 = 0 → 'A' and 27 % 26 = 1 → 'B', so "AB".
  if (col > 26) buchstaben += static_cast<char>('A' + (col - 1) / 26 - 1);
  buchstaben += static_cast<char>('A' + (col - 1) % 26);
  return buchstaben + std::to_string(row);
}

void WriteInExcel(const core::StringGrid& grid, const std::string& sheetName, int lastCol, const std::string& datei) {
  const fs::path ziel(datei);
  // Same folder as the target, so the final rename does not cross file systems.
  const fs::path temp = ziel.parent_path() / ("." + ziel.filename().string() + ".tmp");
  const auto fehler = [&](const std::string& grund) {
    std::error_code ec;
    fs::remove(temp, ec);
    return core::DateiFehler("Die Tabelle \"" + datei + "\" kann nicht geschrieben werden: " + grund);
  };
  // Index 0 on both axes of the grid is not exported.
  const int zeilen = grid.RowCount() - 1;  // data rows
  const int spalten = std::min(lastCol, grid.ColCount() - 1);
  {
    Workbook w;
    w.wb = workbook_new(temp.string().c_str());
    if (!w.wb) throw fehler("die Datei lässt sich nicht anlegen.");
    lxw_worksheet* ws = workbook_add_worksheet(w.wb, sheetName.c_str());
    if (!ws) throw fehler("der Blattname \"" + sheetName + "\" geht nicht.");
    lxw_format* standard = workbook_add_format(w.wb);
    format_set_num_format(standard, "General");
    lxw_format* standardRechts = workbook_add_format(w.wb);
    format_set_num_format(standardRechts, "General");
    format_set_align(standardRechts, LXW_ALIGN_RIGHT);
    lxw_format* rechts = workbook_add_format(w.wb);
    format_set_align(rechts, LXW_ALIGN_RIGHT);

    // Column widths fitted to the texts of rows 1..15, as an automatic fit would.
    for (int s = 1; s <= kBlockSpalten; ++s) {
      std::size_t breite = 0;
      for (int z = 1; z <= std::min(zeilen, kBlockZeilen); ++z)
        if (s <= spalten) breite = std::max(breite, Zeichen(grid.Cells(s, z)));
      // One character of room: a longest text of 4 characters gives width 5.
      const double b = breite == 0 ? kStandardBreite : static_cast<double>(breite) + 1.0;
      worksheet_set_column(ws, static_cast<lxw_col_t>(s - 1), static_cast<lxw_col_t>(s - 1), b,
                           s <= 2 ? rechts : nullptr);
    }

    // Grid cell (i, j) goes to row j, column i; the formatted block gets its format even where empty.
    for (int z = 1; z <= std::max(zeilen, kBlockZeilen); ++z)
      for (int s = 1; s <= std::max(spalten, kBlockSpalten); ++s) {
        lxw_format* f = ImBlock(z, s) ? (s <= 2 ? standardRechts : standard) : (s <= 2 ? rechts : nullptr);
        const std::string* text = z <= zeilen && s <= spalten ? &grid.Cells(s, z) : nullptr;
        const auto zr = static_cast<lxw_row_t>(z - 1);
        const auto sp = static_cast<lxw_col_t>(s - 1);
        lxw_error e = LXW_NO_ERROR;
        if (text && !text->empty()) {
          if (const std::optional<double> zahl = core::ParseNumber(*text))
            e = worksheet_write_number(ws, zr, sp, *zahl, f);
          else
            e = worksheet_write_string(ws, zr, sp, text->c_str(), f);
        } else if (ImBlock(z, s)) {
          // Outside the block an empty cell is not written at all.
          e = worksheet_write_blank(ws, zr, sp, f);
        }
        if (e != LXW_NO_ERROR) throw fehler(lxw_strerror(e));
      }
    const lxw_error e = workbook_close(w.wb);
    // Cleared so that the destructor does not close the workbook a second time.
    w.wb = nullptr;
    if (e != LXW_NO_ERROR) throw fehler(lxw_strerror(e));
  }
  std::error_code ec;
  // rename replaces an existing target, such as the empty file NeueExportDatei left there.
  fs::rename(temp, ziel, ec);
  if (ec) throw fehler(ec.message());
}

std::string NeueExportDatei(const std::string& ordner, const std::string& stamm) {
  for (int n = 1; n < 100000; ++n) {
    const std::string name = n == 1 ? stamm + ".xlsx" : stamm + " (" + std::to_string(n) + ").xlsx";
    const std::string pfad = (fs::path(ordner) / name).string();
    // Created exclusively: a name another export took meanwhile is never reused.
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::close(fd);
      return pfad;
    }
    // EEXIST means the name is taken and the next number is tried; any other error ends the
    // search.
    if (errno != EEXIST)
      throw core::DateiFehler("Im Ordner \"" + ordner + "\" kann ich keine Tabelle anlegen: " + std::strerror(errno));
  }
  throw core::DateiFehler("Im Ordner \"" + ordner + "\" ist kein freier Name für die Tabelle.");
}

}  // namespace rw::analysis
