#include "tipping/zeichenverteilung.h"

#include <bit>
#include <string>

#include "core/routines.h"

namespace rw::tipping {

Verteilung VerteilungAusReihen(std::span<const core::Reihe> reihen) {
  // Per code first, one step per set bit of a row; then spread over matches and signs.
  std::array<std::int64_t, 64> je{};
  for (core::Reihe r : reihen)
    for (core::Reihe b = r; b != 0; b &= b - 1) ++je[static_cast<std::size_t>(std::countr_zero(b))];
  Verteilung v{};
  for (int z = 1; z <= core::kCodes; ++z)
    v[static_cast<std::size_t>(core::Spielnummer(z))]
     [static_cast<std::size_t>(core::SignDigitOfIndex(core::WelchesTZ(z)))] = je[static_cast<std::size_t>(z)];
  return v;
}

Verteilung VerteilungAusGrid(const core::StringGrid& grid) {
  Verteilung v{};
  for (int r = 1; r < grid.RowCount(); ++r)
    for (int c = 1; c <= core::kSpiele; ++c) {
      const std::string_view t = core::Trim(grid.Cells(c, r));
      if (t == "1")
        ++v[c][1];
      else if (t == "0")
        ++v[c][0];
      else if (t == "2")
        ++v[c][2];
    }
  return v;
}

void VerteilungBeschreiben(core::StringGrid& tabelle, int spaltenBreite) {
  tabelle.SetColCount(14);
  tabelle.SetRowCount(4);
  tabelle.SetColWidth(0, 29);
  tabelle.SetCell(0, 0, core::ZelleposString("TZ", 29, tabelle));
  for (int c = 1; c <= core::kSpiele; ++c) {
    tabelle.SetColWidth(c, spaltenBreite);
    tabelle.SetCell(c, 0, core::ZelleposInt(c, spaltenBreite, tabelle));
  }
  const char* zeichen[] = {"1", "0", "2"};
  for (int r = 1; r <= 3; ++r) tabelle.SetCell(0, r, core::ZelleposString(zeichen[r - 1], 29, tabelle));
}

void VerteilungSchreiben(const Verteilung& v, core::StringGrid& tabelle) {
  // Rows 1, 2, 3 are the signs "1", "0", "2".
  constexpr std::array<int, 4> kWert{0, 1, 0, 2};
  for (int zeile = 1; zeile <= 3; ++zeile)
    for (int c = 1; c <= core::kSpiele; ++c) {
      const std::int64_t n = v[c][kWert[zeile]];
      tabelle.SetCell(c, zeile, n > 0 ? std::to_string(n) : std::string());
    }
}

void TZVerteilung(const core::StringGrid& grid1, core::StringGrid& grid2) {
  VerteilungSchreiben(VerteilungAusGrid(grid1), grid2);
}

}  // namespace rw::tipping
