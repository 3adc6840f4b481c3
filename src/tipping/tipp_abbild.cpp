/*
 * Builds the tip picture from a grid. It takes the banker and two-way evaluation from Mehrwege and
 * derives the three-ways as the rest, then counts per match how many rows hold each sign. It also
 * formats the match-day date span and blank-for-zero counts for the summary.
 */
#include "tipping/tipp_abbild.h"

#include <stdexcept>

#include "core/day_count.h"
#include "tipping/grid_routinen.h"

namespace rw::tipping {

TippAbbild TippAbbildZaehlen(const core::StringGrid& grid) {
  TippAbbild a;
  // Without an evaluation the defaults stay: no bankers, no two-ways and 13 three-ways.
  if (const auto z = Mehrwege(grid)) {
    a.Baenke = z->Baenke;
    a.ZWe = z->ZWe;
    a.baenke = z->baenke;
    a.zw = z->zw;
    a.dw = core::kSpiele - z->baenke - z->zw;
  }
  // Row 0 is the heading row. A row counts toward reihen only if at least one of its 13 cells
  // holds a sign.
  for (int r = 1; r < grid.RowCount(); ++r) {
    bool zeile = false;
    for (int s = 1; s <= core::kSpiele; ++s) {
      const std::string& c = grid.Cells(s, r);
      if (c == "0" || c == "1" || c == "2") {
        // The digit itself is the index, so "0" goes to [0], "1" to [1] and "2" to [2].
        ++a.anz102Real[static_cast<std::size_t>(s)][static_cast<std::size_t>(c[0] - '0')];
        zeile = true;
      }
    }
    if (zeile) ++a.reihen;
  }
  return a;
}

std::string SpieltagSpanne(double datum) {
  try {
    const core::CivilDate a = core::DateFromDayCount(datum);
    // The second day is the day count plus one. For 30 April the months differ, so the text is
    // "30.4./1.5.<year>".
    const core::CivilDate b = core::DateFromDayCount(datum + 1);
    const auto z = [](int n) { return std::to_string(n); };
    if (a.month == b.month && a.year == b.year) return z(a.day) + "./" + z(b.day) + "." + z(b.month) + "." + z(b.year);
    return z(a.day) + "." + z(a.month) + "./" + z(b.day) + "." + z(b.month) + "." + z(b.year);
  } catch (const std::exception&) {
    return {};
  }
}

std::string ZahlOderNichts(int n) { return n == 0 ? std::string() : std::to_string(n); }

}  // namespace rw::tipping
