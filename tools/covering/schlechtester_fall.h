#pragma once
// The worst case of a syndrome code, computed in its quotient instead of over every outcome:
// the rows at distance j from an outcome with syndrome t number A_j(t) = sum over s in S of
// N_j(t - s), N_j(u) the errors of weight j with syndrome u. So the proof's worst line (fewest
// rows with 13, then 12, 11, 10 hits) is the smallest profile A(t) over the points t of Q.

#include <array>
#include <cstdint>
#include <vector>

#include "syndrom.h"

namespace rw::covering {

// Rows at distance 0, 1, 2, 3 (13, 12, 11, 10 hits).
using Profil = std::array<std::int64_t, 4>;

// The covering radius a worst case of this profile means: the distance of its first nonzero
// count (3 when even the 10-hit count is zero).
int RadiusVon(const Profil& p);

// N_j(u) for j = 0..3, indexed [j * |Q| + u].
std::vector<std::int64_t> FehlerProSyndrom(const Syndromform& f);

// The smallest profile over Q (the worst outcome) of the code {x : syndrome(x) in S}.
Profil SchlechtesterFall(const Syndromform& f, const std::vector<std::uint8_t>& inS);

}  // namespace rw::covering
