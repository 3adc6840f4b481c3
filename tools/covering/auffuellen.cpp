#include "auffuellen.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace rw::covering {

void Auffuellen(Code& c, int reihen, int r) {
  const Raum raum(c.zw, c.dw);
  const auto Z = [](int i) { return static_cast<std::size_t>(i); };
  std::vector<std::int32_t> anzahl(Z(raum.N), 0);
  std::vector<std::uint8_t> istReihe(Z(raum.N), 0);
  for (int w : c.worte) {
    istReihe[Z(w)] = 1;
    raum.Kugel(w, r, [&](int p) { ++anzahl[Z(p)]; });
  }
  reihen = std::min(reihen, raum.N);
  int stufe = *std::min_element(anzahl.begin(), anzahl.end());
  int zeiger = 0;
  while (static_cast<int>(c.worte.size()) < reihen) {
    // The next point at or below the level of cover aimed at; the next level when none is left.
    while (zeiger < raum.N && anzahl[Z(zeiger)] > stufe) ++zeiger;
    if (zeiger == raum.N) {
      ++stufe;  // what is left at the old level cannot rise
      zeiger = 0;
      continue;
    }
    // Of the free rows near it, the one whose ball holds the most points at that level.
    int bester = -1, besterWert = -1;
    raum.Kugel(zeiger, r, [&](int k) {
      if (istReihe[Z(k)]) return;
      int wert = 0;
      raum.Kugel(k, r, [&](int p) { wert += anzahl[Z(p)] <= stufe; });
      if (wert > besterWert) {
        besterWert = wert;
        bester = k;
      }
    });
    if (bester < 0) {
      // Every row near it is taken: its cover cannot rise, so it counts as done at this level.
      ++zeiger;
      continue;
    }
    istReihe[Z(bester)] = 1;
    c.worte.push_back(bester);
    raum.Kugel(bester, r, [&](int p) { ++anzahl[Z(p)]; });
  }
  std::sort(c.worte.begin(), c.worte.end());
}

}  // namespace rw::covering
