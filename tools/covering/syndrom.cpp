#include "syndrom.h"

#include <algorithm>

namespace rw::covering {

Quotient::Quotient(int binaer, int ternaer) : m2(binaer), m3(ternaer) {
  for (int i = 0; i < m3; ++i) drei *= 3;
}

int Quotient::Plus(int a, int b) const {
  const int h = (a / drei) ^ (b / drei);
  int ga = a % drei, gb = b % drei, g = 0, stelle = 1;
  for (int i = 0; i < m3; ++i) {
    g += ((ga % 3 + gb % 3) % 3) * stelle;
    ga /= 3;
    gb /= 3;
    stelle *= 3;
  }
  return h * drei + g;
}

int Quotient::Minus(int a) const {
  int ga = a % drei, g = 0, stelle = 1;
  for (int i = 0; i < m3; ++i) {
    g += ((3 - ga % 3) % 3) * stelle;
    ga /= 3;
    stelle *= 3;
  }
  return (a / drei) * drei + g;
}

std::vector<int> Syndrome(const Raum& raum, const Syndromform& s) {
  // Built position by position: the syndromes of the points of the first p positions.
  std::vector<int> syn{0};
  for (int p = 0; p < raum.n; ++p) {
    const bool binaer = p < raum.zw;
    const int spalte =
        binaer ? s.spalten2[static_cast<std::size_t>(p)] : s.spalten3[static_cast<std::size_t>(p - raum.zw)];
    const int doppelt = s.q.Plus(spalte, spalte);
    std::vector<int> neu;
    neu.reserve(syn.size() * (binaer ? 2 : 3));
    for (int t : syn) {
      neu.push_back(t);
      neu.push_back(s.q.Plus(t, spalte));
      if (!binaer) neu.push_back(s.q.Plus(t, doppelt));
    }
    syn.swap(neu);
  }
  return syn;
}

Code SyndromCode(int zw, int dw, const Syndromform& s, const std::vector<std::uint8_t>& inS) {
  const Raum raum(zw, dw);
  const std::vector<int> syn = Syndrome(raum, s);
  Code c{zw, dw, {}};
  for (int x = 0; x < raum.N; ++x)
    if (inS[static_cast<std::size_t>(syn[static_cast<std::size_t>(x)])]) c.worte.push_back(x);
  return c;
}

std::vector<int> Fehlersyndrome(const Syndromform& s, int r) {
  // The nonzero multiples of each column: one for a binary position, two for a ternary one.
  std::vector<std::vector<int>> werte;
  for (int h : s.spalten2) werte.push_back({h});
  for (int g : s.spalten3) werte.push_back({g, s.q.Plus(g, g)});
  std::vector<std::uint8_t> gesehen(static_cast<std::size_t>(s.q.Groesse()), 0);
  std::vector<int> liste;
  auto merken = [&](int t) {
    if (!gesehen[static_cast<std::size_t>(t)]) {
      gesehen[static_cast<std::size_t>(t)] = 1;
      liste.push_back(t);
    }
  };
  auto tiefer = [&](auto& self, std::size_t ab, int rest, int summe) -> void {
    merken(summe);
    if (rest == 0) return;
    for (std::size_t p = ab; p < werte.size(); ++p)
      for (int v : werte[p]) self(self, p + 1, rest - 1, s.q.Plus(summe, v));
  };
  tiefer(tiefer, 0, r, 0);
  return liste;
}

}  // namespace rw::covering
