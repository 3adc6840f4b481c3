#pragma once
// Small shared routines used across the windows.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/string_grid.h"

namespace rw::core {

// A text the user or a file gave that does not convert; the text is the German message.
class KonvertierungsFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// 0 for true, 1 for false. Callers pass the negation of their flag where they want 1 for true.
inline constexpr int BoolToInt(bool flag) { return flag ? 0 : 1; }

// Blanks (spaces and tabs) removed at both ends.
std::string_view Trim(std::string_view text);

// Converts a whole text to an integer; leading and trailing blanks are skipped, as cells
// centred by leading blanks must still read as numbers. Throws KonvertierungsFehler.
int StrToInt(std::string_view text);

// Trimmed text to integer: an empty text gives -1 when defaultMinusOne is set, else 0; a
// text starting with a digit is converted as a whole (throws when it is not a number); any
// other text gives the same default as the empty text.
int StringInInteger(std::string_view text, bool defaultMinusOne);

// Count cells of the tables: "", "---" and "-" are 0, anything else is converted.
int TRAnzahl(std::string_view text);

// Splits at every occurrence of the delimiter. An empty text or a negative limit gives no
// pieces; an empty delimiter gives the whole text. A positive limit caps the number of pieces,
// the last one holding the rest unsplit. A delimiter at the very end gives no empty last piece.
std::vector<std::string> Explode(std::string_view delimiter, std::string_view text, int limit = 0);

// Width in pixels of a text in the given font.
inline int TextLaenge(const TextMeasure& font, std::string_view text) { return font(text); }

// Rounds to the nearest integer, halves to the even neighbour.
long long RundeHalbGerade(double x);

// Centres a heading text by leading blanks: w = 0.7 * cellWidth rounded; n = (w - width of
// text) / (2 * width of a blank) rounded; n blanks then the text (none when n <= 0).
std::string ZelleposString(std::string_view text, int cellWidth, const StringGrid& grid);
std::string ZelleposInt(long long number, int cellWidth, const StringGrid& grid);

// Empties every non-fixed cell.
void GridLoeschen(StringGrid& grid);

// Writes the tip-row heading: columns 0 and 14 are 40 pixels wide, "Tipp" and "QF", the match
// numbers 1..13 over the sign columns and the row numbers 1..lastNumberedRow down column 0.
void G1Beschreiben(StringGrid& grid, int lastNumberedRow = 12);

}  // namespace rw::core
