#pragma once
// The outcome space 2^zw * 3^dw of a reduced system and its Hamming balls. A point is a number in
// mixed radix: two-way positions (radix 2) first, the last position varying fastest — the
// numbering of the proof and of data/sys_intern.inc.

#include <array>
#include <cstdint>
#include <vector>

namespace rw::covering {

using Ziffern = std::array<std::uint8_t, 13>;

struct Raum {
  int zw = 0, dw = 0, n = 0;
  int N = 1;  // number of points
  std::array<int, 13> radix{}, gewicht{};

  Raum(int zweiwege, int dreiwege);

  Ziffern Zerlegen(int x) const;
  int Punkt(const Ziffern& d) const;
  int Abstand(int x, int y) const;
  // Points within distance r of a point: the ball's size and the sphere-covering bound
  // ceil(N / ball) on the rows of a covering of radius r.
  std::int64_t KugelGroesse(int r) const;
  std::int64_t KugelSchranke(int r) const;

  // Calls f for every point within distance r of x.
  template <typename F>
  void Kugel(int x, int r, F&& f) const {
    const Ziffern d = Zerlegen(x);
    for (int s = 0; s <= r; ++s) Schale(x, d, 0, s, -1, f);
  }
  // Calls f for every point at distance exactly r from x whose position `fest` equals x's
  // (fest = -1: no such condition). When a row moves at position p, only these points with
  // fest = p change whether they lie within r of it.
  template <typename F>
  void Sphaere(int x, int r, int fest, F&& f) const {
    Schale(x, Zerlegen(x), 0, r, fest, f);
  }

 private:
  template <typename F>
  void Schale(int x, const Ziffern& d, int ab, int rest, int fest, F& f) const {
    if (rest == 0) {
      f(x);
      return;
    }
    for (int q = ab; q < n; ++q) {
      if (q == fest) continue;
      const auto i = static_cast<std::size_t>(q);
      for (int v = 0; v < radix[i]; ++v)
        if (v != d[i]) Schale(x + (v - d[i]) * gewicht[i], d, q + 1, rest - 1, fest, f);
    }
  }
};

// A set of rows in a space; the rows are points and distinct.
struct Code {
  int zw = 0, dw = 0;
  std::vector<int> worte;
};

// The covering radius: the largest distance of a point to its nearest row (breadth-first search
// from all rows at once). -1 for an empty code.
int Ueberdeckungsradius(const Code& c);

// Points farther than r from every row.
std::int64_t Unbedeckt(const Code& c, int r);

}  // namespace rw::covering
