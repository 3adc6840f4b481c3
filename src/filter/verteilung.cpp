/*
 * Finds which matches a set of rows plans as banker or two-way, from the signs their union holds
 * per match. It then flags the matches whose planned choice a sign distribution has narrowed down.
 */
#include "filter/verteilung.h"

#include "core/routines.h"

namespace rw::filter {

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

Ungewollt UngewolltBestimmen(const tipping::Verteilung& v, const Spielflags& baenke, const Spielflags& zwe) {
  Ungewollt u;
  for (int i = 1; i <= core::kSpiele; ++i) {
    int d = 0;
    for (int w = 0; w < 3; ++w) d += v[i][w] > 0 ? 1 : 0;
    if (zwe[i]) {
      // d < 2 includes d = 0, so a planned two-way that keeps no sign at all is also marked as a
      // banker.
      if (d < 2) u.bank[i] = true;
    } else if (!baenke[i]) {
      if (d == 1) u.bank[i] = true;
      if (d == 2) u.zw[i] = true;
    }
  }
  return u;
}

}  // namespace rw::filter
