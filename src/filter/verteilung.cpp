#include "filter/verteilung.h"

#include <string>

#include "core/routines.h"

namespace rw::filter {

Verteilung VerteilungAusReihen(std::span<const core::Reihe> reihen) {
  Verteilung v{};
  for (core::Reihe r : reihen)
    for (int z = 1; z <= core::kCodes; ++z)
      if (r & core::CodeBit(z)) ++v[core::Spielnummer(z)][core::SignDigitOfIndex(core::WelchesTZ(z))];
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

Struktur StrukturAusReihen(std::span<const core::Reihe> reihen) {
  core::Reihe alle = 0;
  for (core::Reihe r : reihen) alle |= r;
  Struktur s;
  for (int p = 1; p <= core::kSpiele; ++p) {
    const int d = core::Anzahl(alle & (core::Reihe{7} << core::Code(p, 1)));
    s.Baenke[p] = d == 1;
    s.ZWe[p] = d == 2;
  }
  return s;
}

Ungewollt UngewolltBestimmen(const Verteilung& v, const Spielflags& baenke, const Spielflags& zwe) {
  Ungewollt u;
  for (int i = 1; i <= core::kSpiele; ++i) {
    int d = 0;
    for (int w = 0; w < 3; ++w) d += v[i][w] > 0 ? 1 : 0;
    if (zwe[i]) {
      if (d < 2) u.bank[i] = true;
    } else if (!baenke[i]) {
      if (d == 1) u.bank[i] = true;
      if (d == 2) u.zw[i] = true;
    }
  }
  return u;
}

}  // namespace rw::filter
