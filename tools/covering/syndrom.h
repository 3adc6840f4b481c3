#pragma once
// Codes defined by syndromes: a binary m2 x zw matrix H, a ternary m3 x dw matrix G and a set S
// of points of the quotient Q = Z2^m2 x Z3^m3; the code is every (x, y) with (Hx, Gy) in S.
// S = {0} gives linear codes (Hamming codes); the matrix method searches H, G and S.

#include <cstdint>
#include <vector>

#include "raum.h"

namespace rw::covering {

// Q's points are numbered h * 3^m3 + g: h the binary part as a bit mask, g the ternary part as
// a base-3 number.
struct Quotient {
  int m2 = 0, m3 = 0;
  int drei = 1;  // 3^m3
  Quotient(int binaer, int ternaer);
  int Groesse() const { return (1 << m2) * drei; }
  int Plus(int a, int b) const;  // a + b in Q
  int Minus(int a) const;        // -a
};

struct Syndromform {
  Quotient q;
  std::vector<int> spalten2;  // zw columns of H in Q (ternary part 0)
  std::vector<int> spalten3;  // dw columns of G in Q (binary part 0)
};

// The syndrome of every point of the space (zw two-way columns first).
std::vector<int> Syndrome(const Raum& raum, const Syndromform& s);

// The code {x : syndrome(x) in S}, S given as a flag per point of Q.
Code SyndromCode(int zw, int dw, const Syndromform& s, const std::vector<std::uint8_t>& inS);

// Syndromes of all errors of weight at most r (distinct positions, any nonzero value): a point
// with syndrome t is within r of the code exactly when t - m is in S for some m of this list.
std::vector<int> Fehlersyndrome(const Syndromform& s, int r);

}  // namespace rw::covering
