#include "schlechtester_fall.h"

#include <algorithm>

namespace rw::covering {

namespace {
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
}  // namespace

int RadiusVon(const Profil& p) {
  int r = 0;
  while (r < 3 && p[Z(r)] == 0) ++r;
  return r;
}

std::vector<std::int64_t> FehlerProSyndrom(const Syndromform& f) {
  const int q = f.q.Groesse();
  // Position by position: an error either leaves a position alone or adds one of its nonzero
  // multiples (one for a two-way, two for a three-way) and one to the weight.
  std::vector<std::int64_t> n(Z(4 * q), 0), neu;
  n[0] = 1;
  auto position = [&](const std::vector<int>& vielfache) {
    neu = n;
    for (int j = 1; j < 4; ++j)
      for (int u = 0; u < q; ++u) {
        const std::int64_t k = n[Z((j - 1) * q + u)];
        if (k == 0) continue;
        for (int v : vielfache) neu[Z(j * q + f.q.Plus(u, v))] += k;
      }
    n.swap(neu);
  };
  for (int h : f.spalten2) position({h});
  for (int g : f.spalten3) position({g, f.q.Plus(g, g)});
  return n;
}

Profil SchlechtesterFall(const Syndromform& f, const std::vector<std::uint8_t>& inS) {
  const int q = f.q.Groesse();
  const auto n = FehlerProSyndrom(f);
  std::vector<int> s;
  for (int p = 0; p < q; ++p)
    if (inS[Z(p)]) s.push_back(p);
  Profil schlechtest{};
  bool erster = true;
  for (int t = 0; t < q; ++t) {
    Profil a{};
    for (int p : s) {
      const int u = f.q.Plus(t, f.q.Minus(p));
      for (int j = 0; j < 4; ++j) a[Z(j)] += n[Z(j * q + u)];
    }
    if (erster || a < schlechtest) schlechtest = a;
    erster = false;
  }
  return schlechtest;
}

}  // namespace rw::covering
