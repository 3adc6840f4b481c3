#include "raum.h"

#include <algorithm>

namespace rw::covering {

namespace {
std::int64_t Binom(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::int64_t b = 1;
  for (int i = 1; i <= k; ++i) b = b * (n - k + i) / i;
  return b;
}
}  // namespace

Raum::Raum(int zweiwege, int dreiwege) : zw(zweiwege), dw(dreiwege), n(zweiwege + dreiwege) {
  for (int p = 0; p < n; ++p) radix[static_cast<std::size_t>(p)] = p < zw ? 2 : 3;
  for (int p = n - 1; p >= 0; --p) {
    gewicht[static_cast<std::size_t>(p)] = N;
    N *= radix[static_cast<std::size_t>(p)];
  }
}

Ziffern Raum::Zerlegen(int x) const {
  Ziffern d{};
  for (int p = n - 1; p >= 0; --p) {
    const auto i = static_cast<std::size_t>(p);
    d[i] = static_cast<std::uint8_t>(x % radix[i]);
    x /= radix[i];
  }
  return d;
}

int Raum::Punkt(const Ziffern& d) const {
  int x = 0;
  for (int p = 0; p < n; ++p) x = x * radix[static_cast<std::size_t>(p)] + d[static_cast<std::size_t>(p)];
  return x;
}

int Raum::Abstand(int x, int y) const {
  int a = 0;
  for (int p = n - 1; p >= 0; --p) {
    const auto i = static_cast<std::size_t>(p);
    a += x % radix[i] != y % radix[i];
    x /= radix[i];
    y /= radix[i];
  }
  return a;
}

std::int64_t Raum::KugelGroesse(int r) const {
  std::int64_t v = 0;
  for (int i = 0; i <= r; ++i)
    for (int a = 0; a <= i; ++a) v += Binom(dw, a) * (std::int64_t{1} << a) * Binom(zw, i - a);
  return v;
}

std::int64_t Raum::KugelSchranke(int r) const {
  const std::int64_t v = KugelGroesse(r);
  return (N + v - 1) / v;
}

int Ueberdeckungsradius(const Code& c) {
  if (c.worte.empty()) return -1;
  const Raum raum(c.zw, c.dw);
  std::vector<std::int8_t> abstand(static_cast<std::size_t>(raum.N), -1);
  std::vector<int> schicht, naechste;
  for (int w : c.worte)
    if (abstand[static_cast<std::size_t>(w)] < 0) {
      abstand[static_cast<std::size_t>(w)] = 0;
      schicht.push_back(w);
    }
  int r = 0;
  while (true) {
    naechste.clear();
    for (int x : schicht)
      raum.Sphaere(x, 1, -1, [&](int y) {
        if (abstand[static_cast<std::size_t>(y)] < 0) {
          abstand[static_cast<std::size_t>(y)] = static_cast<std::int8_t>(r + 1);
          naechste.push_back(y);
        }
      });
    if (naechste.empty()) return r;
    ++r;
    schicht.swap(naechste);
  }
}

std::int64_t Unbedeckt(const Code& c, int r) {
  const Raum raum(c.zw, c.dw);
  std::vector<std::uint8_t> bedeckt(static_cast<std::size_t>(raum.N), 0);
  for (int w : c.worte) raum.Kugel(w, r, [&](int y) { bedeckt[static_cast<std::size_t>(y)] = 1; });
  return std::count(bedeckt.begin(), bedeckt.end(), 0);
}

}  // namespace rw::covering
