#pragma once
// The guarantee check the plain way: the rows' pattern captured from a row grid, every outcome
// of it listed, every outcome against every row. Kept as the oracle of the tests and the
// baseline of the benchmarks; the program itself uses ReihenAnalyse.

#include <vector>

#include "core/encodings.h"
#include "systems/garantie.h"

namespace rw::analysis::referenz {

struct Aufzaehlung {
  systems::Garantie garantie;
  // Outcomes whose best row has fewer than 10 hits, in outcome-list order.
  std::vector<core::Reihe> ohneGewinn;
};

// Every outcome of the rows' structure against every row; prize-table lines grouped by their
// exact counts, NiedrRang 14 when there is no outcome.
Aufzaehlung ReihenAufzaehlen(const std::vector<core::Reihe>& reihen);

}  // namespace rw::analysis::referenz
