/*
 * Parses integers out of cell texts, splits texts and lays out grid headings. StrToInt is the
 * strict converter; StringInInteger and TRAnzahl put their defaults in front of it. ZelleposString
 * turns a cell width and the grid's TextMeasure into a count of leading blanks, using
 * RundeHalbGerade and Eingerueckt, and G1Beschreiben uses it for every heading it writes.
 */
#include "core/routines.h"

#include <charconv>
#include <cmath>

#include "core/text.h"

namespace rw::core {

std::string_view Trim(std::string_view text) {
  // CR and LF count as blanks here too, beside space and tab.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

int StrToInt(std::string_view text) {
  const std::string_view t = Trim(text);
  std::string_view digits = t;
  // A leading '+' is dropped by hand. The message quotes the untrimmed input. An empty text, an
  // int overflow (an error code from from_chars) or trailing characters such as "12a" all throw.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size())
    throw KonvertierungsFehler("'" + std::string(text) + "' ist kein gültiger ganzzahliger Wert.");
  return value;
}

int StringInInteger(std::string_view text, bool defaultMinusOne) {
  const std::string_view t = Trim(text);
  const int fallback = defaultMinusOne ? -1 : 0;
  // Only a leading digit sends the text on to StrToInt, so "-5" gives the default while "5x"
  // throws.
  if (t.empty() || t.front() < '0' || t.front() > '9') return fallback;
  return StrToInt(t);
}

int TRAnzahl(std::string_view text) {
  // The placeholders are compared before trimming; StrToInt trims every other text.
  if (text.empty() || text == "---" || text == "-") return 0;
  return StrToInt(text);
}

std::vector<std::string> Explode(std::string_view delimiter, std::string_view text, int limit) {
  std::vector<std::string> pieces;
  if (text.empty() || limit < 0) return pieces;
  if (delimiter.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  std::size_t start = 0;
  while (start < text.size()) {
    // With limit 2, "a,b,c" split at "," stops after "a" and keeps "b,c" as the last piece. Limit
    // 1 gives the whole text as one piece.
    if (limit > 0 && static_cast<int>(pieces.size()) == limit - 1) break;
    const std::size_t at = text.find(delimiter, start);
    if (at == std::string_view::npos) break;
    pieces.emplace_back(text.substr(start, at - start));
    start = at + delimiter.size();
  }
  // A delimiter at the end leaves start equal to the size, so there is no empty last piece. A
  // delimiter at the start still gives an empty first piece.
  if (start < text.size()) pieces.emplace_back(text.substr(start));
  return pieces;
}

long long RundeHalbGerade(double x) {
  const double r = std::round(x);  // halves away from zero
  // An exact half goes to the even neighbour by halving first: 2.5 gives 2*round(1.25) = 2, 3.5
  // gives 2*round(1.75) = 4, and -2.5 gives -2.
  if (std::fabs(x - std::trunc(x)) == 0.5) return 2 * static_cast<long long>(std::round(x / 2));
  return static_cast<long long>(r);
}

std::string ZelleposString(std::string_view text, int cellWidth, const StringGrid& grid) {
  const TextMeasure& font = grid.Measure();
  const long long usable = RundeHalbGerade(cellWidth * 0.7);
  const int blank = TextLaenge(font, " ");
  long long n = 0;
  // With StandardTextBreite and width 40, usable is 28, "QF" is 12 pixels and a blank is 3, so n =
  // round(16/6) = 3 blanks. A zero-width blank leaves n at 0 instead of dividing by zero.
  if (blank > 0) n = RundeHalbGerade(static_cast<double>(usable - TextLaenge(font, text)) / (2.0 * blank));
  return Eingerueckt(text, n);
}

std::string ZelleposInt(long long number, int cellWidth, const StringGrid& grid) {
  return ZelleposString(std::to_string(number), cellWidth, grid);
}

void GridLoeschen(StringGrid& grid) {
  // Only non-fixed cells are visited, and only non-empty ones are written, because each SetCell
  // notifies the listener.
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r)
    for (int c = grid.FixedCols(); c < grid.ColCount(); ++c)
      if (!grid.Cells(c, r).empty()) grid.SetCell(c, r, {});
}

void G1Beschreiben(StringGrid& grid, int lastNumberedRow) {
  // Column 14 is written below and SetCell throws outside the grid, so at least 15 columns are
  // ensured. The row loop stops at RowCount for the same reason.
  if (grid.ColCount() < 15) grid.SetColCount(15);
  grid.SetColWidth(0, 40);
  grid.SetColWidth(14, 40);
  grid.SetCell(14, 0, ZelleposString("QF", 40, grid));
  for (int c = 1; c <= 13; ++c) grid.SetCell(c, 0, ZelleposInt(c, 23, grid));
  for (int r = 1; r <= lastNumberedRow && r < grid.RowCount(); ++r) grid.SetCell(0, r, ZelleposInt(r, 40, grid));
  grid.SetCell(0, 0, ZelleposString("Tipp", 40, grid));
}

}  // namespace rw::core
