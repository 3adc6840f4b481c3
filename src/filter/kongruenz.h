#pragma once
// Maximal congruence: rows are visited in a random order and a row is kept when no row kept
// before it agrees with it in more than k matches. The kept set depends on that order; the rows
// kept agree pairwise in at most k matches, and every removed row agrees in more than k matches
// with some kept row.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/encodings.h"
#include "core/zufall.h"

namespace rw::filter {

// Progress of a long pass, 1..100 in about 100 steps; returning false stops the pass.
using Fortschritt = std::function<bool(int)>;

struct KongruenzErgebnis {
  std::vector<core::Reihe> behalten;  // the kept rows in input order
  int entfernt = 0;                   // rows removed
  bool abgebrochen = false;           // stopped by the progress callback: nothing else holds
};

// The visiting order: 0..n-1 shuffled by aZufMix with the given generator.
std::vector<std::int32_t> KongruenzReihenfolge(std::size_t n, core::Zufallsgenerator& zufall);

// The filter without the pass over all pairs: a row can only remove rows that differ from it in
// at most 12 - k matches. When a row is kept, that ball around it is marked in a bitmap over all
// 3^13 rows, and each later row is tested by its bit; where the ball is larger than half the
// input (small inputs, small k) the rows are tested against the list of kept rows instead, as
// are rows that are not one sign per match.
KongruenzErgebnis KongruenzFiltern(std::span<const core::Reihe> reihen, int k, std::span<const std::int32_t> folge,
                                   const Fortschritt& fortschritt = {});

// The plain pass over all pairs in the visiting order, as the filter has always been described:
// the reference for tests and the baseline for the benchmark.
KongruenzErgebnis KongruenzPaarweise(std::span<const core::Reihe> reihen, int k, std::span<const std::int32_t> folge,
                                     const Fortschritt& fortschritt = {});

}  // namespace rw::filter
