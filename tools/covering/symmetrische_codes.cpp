#include "symmetrische_codes.h"

#include <algorithm>

namespace rw::covering {

namespace {

std::vector<SymmetrischerCode> Liste() {
  return {
      // 2 two-ways + 6 three-ways, radius 3, 16 rows: two orbits of 8 under one symmetry of order
      // 12 (seed 7).
      {2, 6, 3, {{{1, 0, 4, 2, 6, 7, 5, 3}, {"01", "10", "021", "102", "102", "012", "201", "120"}}}, {280, 332}},
      // 12 two-ways, radius 3, 28 rows (K(12, 3) <= 28): orbits of 12, 4 and 12 rows under one
      // symmetry of order 12 (seed 3, at most 800 orbits).
      {12,
       0,
       3,
       {{{5, 2, 10, 8, 3, 1, 0, 11, 7, 4, 6, 9},
         {"10", "10", "01", "10", "10", "01", "10", "10", "01", "01", "01", "01"}}},
       {112, 317, 486}},
      // 4 two-ways + 5 three-ways, radius 3, 21 rows: orbits of 6, 4, 4, 2, 2, 2 and 1 rows under
      // one symmetry of order 12 (seed 21, at most 500 orbits).
      {4,
       5,
       3,
       {{{1, 3, 0, 2, 6, 5, 7, 4, 8}, {"10", "01", "10", "01", "201", "102", "210", "201", "012"}}},
       {383, 523, 669, 1711, 1788, 1953, 2086}},
      // 2 two-ways + 5 three-ways, radius 2, 21 rows: ten orbits of 1 to 3 rows under one
      // permutation of the three-way positions of order 6 (seed 202, at most 600 orbits).
      {2, 5, 2, {{{0, 1, 4, 2, 3, 6, 5}, {"01", "01", "012", "012", "012", "012", "012"}}},
       {1, 63, 121, 238, 296, 539, 729, 796, 847, 964}},
      // 10 two-ways, radius 2, 30 rows (K(10, 2) <= 30): orbits of 12, 6, 4, 2, 2, 2 and 2 rows
      // under one symmetry of order 12 (seed 201, at most 600 orbits).
      {10,
       0,
       2,
       {{{8, 0, 7, 5, 2, 6, 3, 9, 1, 4}, {"01", "01", "01", "01", "10", "01", "10", "01", "01", "10"}}},
       {10, 20, 76, 415, 790, 818, 819}},
      // 10 two-ways + 1 three-way, radius 2, 60 rows: three orbits of 12 and six of 4 under one
      // symmetry of order 12 (seed 204, at most 600 orbits).
      {10,
       1,
       2,
       {{{2, 8, 0, 4, 1, 7, 9, 3, 5, 6, 10}, {"01", "10", "10", "01", "10", "01", "01", "10", "01", "10", "210"}}},
       {6, 8, 34, 151, 177, 365, 1116, 1118, 1144}},
      // 7 two-ways + 3 three-ways, radius 3, 20 rows: twelve single rows and four pairs, kept by
      // a permutation of order 6 of the positions (two swaps of two-ways, a 3-cycle of the
      // three-ways). It is the square of a symmetry of order 12 the search found with seed 401
      // (one symmetry, at most 900 orbits), whose 484 orbits need 22 rows; the 880 orbits of the
      // square were covered with the solver's time raised to 1500 s.
      {7, 3, 3, {{{4, 1, 2, 5, 0, 3, 6, 9, 7, 8}, {"01", "01", "01", "01", "01", "01", "01", "012", "012", "012"}}},
       {26, 40, 189, 728, 742, 756, 1134, 1241, 1323, 1471, 2119, 2321, 2713, 2726, 3442, 3455}},
  };
}

}  // namespace

const std::vector<SymmetrischerCode>& SymmetrischeCodes() {
  static const std::vector<SymmetrischerCode> liste = Liste();
  return liste;
}

int Abbilden(const Raum& raum, const Symmetrie& s, int x) {
  const Ziffern d = raum.Zerlegen(x);
  Ziffern e{};
  for (int p = 0; p < raum.n; ++p) {
    const auto i = static_cast<std::size_t>(p);
    e[static_cast<std::size_t>(s.ziel[i])] = static_cast<std::uint8_t>(s.werte[i][d[i]] - '0');
  }
  return raum.Punkt(e);
}

Code AusSymmetrie(const SymmetrischerCode& c) {
  const Raum raum(c.zw, c.dw);
  std::vector<char> drin(static_cast<std::size_t>(raum.N), 0);
  std::vector<int> offen;
  for (int v : c.vertreter)
    if (!drin[static_cast<std::size_t>(v)]) {
      drin[static_cast<std::size_t>(v)] = 1;
      offen.push_back(v);
    }
  Code code{c.zw, c.dw, {}};
  while (!offen.empty()) {
    const int x = offen.back();
    offen.pop_back();
    code.worte.push_back(x);
    for (const Symmetrie& s : c.erzeuger) {
      const int y = Abbilden(raum, s, x);
      if (!drin[static_cast<std::size_t>(y)]) {
        drin[static_cast<std::size_t>(y)] = 1;
        offen.push_back(y);
      }
    }
  }
  std::sort(code.worte.begin(), code.worte.end());
  return code;
}

std::string SymmetrieName(const SymmetrischerCode& c) {
  return "Symmetrisch(Erzeuger=" + std::to_string(c.erzeuger.size()) + ",Bahnen=" + std::to_string(c.vertreter.size()) +
         ")";
}

}  // namespace rw::covering
