#pragma once
// The quota factor ("QF") of a tip row: how likely the row is under a match day's tendencies,
// compared with a row drawn at random. QF 1 is an average row, larger values are rows of
// favourites.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/encodings.h"
#include "core/string_grid.h"
#include "matchday/spieltag.h"

namespace rw::matchday {

// 3^13: the number of all tip rows.
inline constexpr double kAlleReihen = 1594323.0;

// Whether a match day has tendencies: tendenz[1][1] > 0 and tendenz[13][3] > 0.
bool HatTendenzen(const TSpieltag& sp);

// QF = 3^13 * product over the matches of (tendency of the row's sign / 100), formed in match
// order starting from 3^13.
double QF(const TSpieltag& sp, const core::SignDigits& zeichen);
// The same for a row set; nullopt unless it holds one sign of every match.
std::optional<double> QF(const TSpieltag& sp, core::Reihe reihe);

// A quota factor as text: below 10 three decimals, below 100 two, from 100 on one, always
// with thousands separators ("1.234,5").
std::string QAnzeige(double qf);

// The colour class 1..7 of a quota factor given as text (thousands separators accepted):
// below 1 -> 1, below 5 -> 2, below 10 -> 3, below 25 -> 4, below 50 -> 5, below 100 -> 6,
// otherwise 7. 0 for a text that is not a number (such a cell is not coloured).
int QFS(const std::string& text);
// The colour class of a value.
int QFKlasse(double qf);

// The quota factors of the rows last written to a grid, with their extremes.
struct QFWerte {
  std::vector<double> QFarr;
  double QFmin = 0;
  double QFmax = 0;
};

// Writes the quota factor of every data row of a row grid into the given column, with the
// tendencies of the given match day, and returns the values with their extremes (QFmin starts
// at 10000, QFmax at 0). Does nothing (nullopt) when the grid is empty or the column is below 14.
// A row whose signs cannot be read is refused with core::KonvertierungsFehler before anything
// is changed.
std::optional<QFWerte> QFschreiben(core::StringGrid& grid, int column, const TSpieltag& sp);

// The highest ([a][1]) and lowest ([a][2]) tendency of each match, by the ranking Rang[a][1]
// and Rang[a][3]; nullopt when the match day has no tendencies. A ranking entry outside 1..3
// gives 0.
using Extreme = std::array<std::array<double, 3>, 14>;
std::optional<Extreme> QExtrem(const TSpieltag& sp);

}  // namespace rw::matchday
