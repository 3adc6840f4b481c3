#pragma once
// Whole-space tabu search for a covering of radius r with a fixed number of distinct rows, in
// the style of Östergård: pick an uncovered point, try every move of a row within r + 1 of it
// that brings the row one position closer, take the best move that is not tabu. The cost is the
// number of uncovered points; coverage counts are kept per point, so a move costs two spheres.

#include <cstdint>
#include <vector>

#include "raum.h"

namespace rw::covering {

struct Suchergebnis {
  Code code;                   // the best rows found
  std::int64_t unbedeckt = 0;  // points they leave farther than r
  std::int64_t zuege = 0;      // moves made
};

// Starts from `start` (distinct rows; filled up with random distinct points to `reihen`) and
// makes at most `zuege` moves; the same seed gives the same result.
Suchergebnis Tabusuche(const Code& start, int reihen, int r, std::int64_t zuege, std::uint64_t saat);

// A small seeded generator (SplitMix64), the same on every platform.
struct Zufall {
  std::uint64_t s;
  std::uint64_t Naechste();
  int Bis(int n) { return static_cast<int>(Naechste() % static_cast<std::uint64_t>(n)); }
};

}  // namespace rw::covering
