/*
 * Lays out and fills two string grids that show a proof: the overview of best hits per outcome,
 * and the prize table. The Beschreiben functions set the size, the widths and the headers. The
 * Schreiben functions then write one Garantie into the prepared grid, and their row numbers depend
 * on that layout.
 */
#include "systems/garantie_anzeige.h"

#include "core/number_text.h"
#include "core/routines.h"

namespace rw::systems {

namespace {
// Gives k as a percent of w. For example, k = 27 and w = 108 give 25.
std::string Anteil(std::int64_t k, std::int64_t w) {
  return core::Nachkommastellen(static_cast<double>(k) / static_cast<double>(w) * 100.0);
}
}  // namespace

void UebersichtBeschreiben(core::StringGrid& g2) {
  g2.SetColCount(3);
  g2.SetRowCount(15);
  for (int c = 0; c < 3; ++c) g2.SetColWidth(c, 60);
  g2.SetDefaultRowHeight(18);
  g2.SetCell(0, 0, core::ZelleposString("Treffer", 60, g2));
  g2.SetCell(1, 0, core::ZelleposString("Anzahl", 60, g2));
  g2.SetCell(2, 0, core::ZelleposString("Anteil %", 60, g2));
  // Label row r shows 14 - r hits, so row 1 is 13 hits and row 14 is 0 hits.
  for (int r = 1; r <= 14; ++r) g2.SetCell(0, r, core::ZelleposInt(14 - r, 60, g2));
}

void GewinntabelleBeschreiben(core::StringGrid& g3) {
  g3.SetFixedCols(0);
  g3.SetColCount(6);
  // Keeps the header row plus at least one line before any table is written. A grid that already
  // has more rows keeps them.
  if (g3.RowCount() < 2) g3.SetRowCount(2);
  for (int c = 0; c < 6; ++c) g3.SetColWidth(c, 30);
  // Columns 4 and 5 hold the outcome count and the percentage, so they are wider than the four hit
  // columns.
  g3.SetColWidth(4, 50);
  g3.SetColWidth(5, 58);
  g3.SetDefaultRowHeight(18);
  const char* const titel[] = {"13", "12", "11", "10", "Anzahl", "Anteil %"};
  for (int c = 0; c < 6; ++c) g3.SetCell(c, 0, core::ZelleposString(titel[c], g3.ColWidth(c), g3));
}

void UebersichtSchreiben(core::StringGrid& g2, const Garantie& g) {
  for (int h = 0; h <= 13; ++h) {
    const std::int64_t n = g.tranz13[static_cast<std::size_t>(h)];
    // Writing h hits into row 14 - h matches the labels; h = 13 lands in row 1. A count of zero
    // shows its number but leaves the share empty.
    g2.SetCell(1, 14 - h, core::FormatThousandsInt(n));
    g2.SetCell(2, 14 - h, n > 0 ? Anteil(n, g.ausgaenge) : std::string());
  }
}

void GewinntabelleSchreiben(core::StringGrid& g3, const Garantie& g) {
  // Sets the grid to one header row plus one row per profile, which drops rows left over from a
  // longer earlier table.
  g3.SetRowCount(static_cast<int>(g.gewinntabelle.size()) + 1);
  int zeile = 0;
  for (const Preisprofil& p : g.gewinntabelle) {
    ++zeile;
    for (int c = 0; c < 4; ++c) {
      const std::int64_t n = p.treffer[static_cast<std::size_t>(c)];
      g3.SetCell(c, zeile, n == 0 ? "-" : core::FormatThousandsInt(n));
    }
    // The outcome count uses plain digits, unlike the hit counts, which use thousands separators.
    g3.SetCell(4, zeile, std::to_string(p.ausgaenge));
    g3.SetCell(5, zeile, Anteil(p.ausgaenge, g.ausgaenge));
  }
}

}  // namespace rw::systems
