/*
 * Computes the quota factor of a tip row from a match day's tendencies and turns it into display
 * text, a colour class and a column of a row grid. QFschreiben reads each grid row's signs, rates
 * them through QF and writes the QAnzeige texts back. QExtrem supplies the per-match bounds that
 * the live evaluation uses for its range.
 */
#include "matchday/quotenfaktor.h"

#include <vector>

#include "core/lookup_tables.h"
#include "core/number_text.h"
#include "core/routines.h"

namespace rw::matchday {

// Only the first tendency of match 1 and the last of match 13 are checked to decide whether
// tendencies are present.
bool HatTendenzen(const TSpieltag& sp) { return sp.tendenz[1][1] > 0 && sp.tendenz[13][3] > 0; }

double QF(const TSpieltag& sp, const core::SignDigits& zeichen) {
  double q = kAlleReihen;
  for (int a = 1; a <= core::kSpiele; ++a) {
    // ResultTrans2 turns the sign digit into the tendency column. Example: a row whose every sign
    // has tendency 50 gets 1594323 * 0.5^13 ≈ 194.6.
    const int k = core::ResultTrans2[static_cast<std::size_t>(zeichen[static_cast<std::size_t>(a - 1)])];
    q = q * (sp.tendenz[a][k] / 100.0);
  }
  return q;
}

std::optional<double> QF(const TSpieltag& sp, core::Reihe reihe) {
  const auto z = core::ZiffernAusReihe(reihe);
  if (!z) return std::nullopt;
  return QF(sp, *z);
}

std::string QAnzeige(double qf) {
  if (qf < 10) return core::FormatFixed(qf, 3);
  if (qf < 100) return core::FormatFixed(qf, 2);
  return core::FormatFixed(qf, 1);
}

int QFKlasse(double qf) {
  if (qf < 1) return 1;
  if (qf < 5) return 2;
  if (qf < 10) return 3;
  if (qf < 25) return 4;
  if (qf < 50) return 5;
  if (qf < 100) return 6;
  return 7;
}

int QFS(const std::string& text) {
  const auto wert = core::ParseNumber(text);
  return wert ? QFKlasse(*wert) : 0;
}

std::optional<QFWerte> QFschreiben(core::StringGrid& grid, int column, const TSpieltag& sp) {
  // Requiring column 14 or above keeps the sign columns 1..13 from being overwritten, and the grid
  // needs more than 13 columns to hold them at all.
  if (grid.IstLeer() || column < 14 || column >= grid.ColCount() || grid.ColCount() <= core::kSpiele)
    return std::nullopt;

  // Every row is read before anything is written, so a damaged row changes nothing.
  std::vector<double> werte;
  werte.reserve(static_cast<std::size_t>(grid.RowCount() - 1));
  for (int i = 1; i < grid.RowCount(); ++i) {
    core::SignDigits z{};
    for (int a = 1; a <= core::kSpiele; ++a) {
      const std::string_view text = core::Trim(grid.Cells(a, i));
      const auto s = text.size() == 1 ? core::SignIndexOfChar(text[0]) : std::nullopt;
      if (!s)
        throw core::KonvertierungsFehler("Reihe " + std::to_string(i) + " hat in Spiel " + std::to_string(a) +
                                         " kein Tippzeichen (1, 0 oder 2), ihr Quotenfaktor kann nicht "
                                         "berechnet werden.");
      z[static_cast<std::size_t>(a - 1)] = core::SignDigitOfIndex(*s);
    }
    werte.push_back(QF(sp, z));
  }

  QFWerte qf;
  // With no data rows the extremes stay at 10000 and 0. A factor becomes the minimum only when it
  // is below 10000.
  qf.QFmin = 10000;
  qf.QFmax = 0;
  for (double q : werte) {
    if (q > qf.QFmax) qf.QFmax = q;
    if (q < qf.QFmin) qf.QFmin = q;
  }
  for (int i = 1; i < grid.RowCount(); ++i) grid.SetCell(column, i, QAnzeige(werte[static_cast<std::size_t>(i - 1)]));
  qf.QFarr = std::move(werte);
  return qf;
}

std::optional<Extreme> QExtrem(const TSpieltag& sp) {
  if (!HatTendenzen(sp)) return std::nullopt;
  const auto tendenz = [&](int a, int k) { return k >= 1 && k <= 3 ? sp.tendenz[a][k] : 0.0; };
  Extreme e{};
  for (int a = 1; a <= core::kSpiele; ++a) {
    e[static_cast<std::size_t>(a)][1] = tendenz(a, sp.Rang[a][1]);
    e[static_cast<std::size_t>(a)][2] = tendenz(a, sp.Rang[a][3]);
  }
  return e;
}

}  // namespace rw::matchday
