#pragma once
// The proof the plain way: every outcome against every row. Kept as the oracle of the tests and
// the baseline of the benchmarks; the program itself uses SystemBeweisen.

#include "systems/garantie.h"

namespace rw::systems::referenz {

// Best hits and rows with 13..0 hits of one outcome.
struct AusgangsBild {
  int best = 0;
  std::array<std::int64_t, 14> detail{};
};

// Every outcome in outcome order.
std::vector<AusgangsBild> AusgangsBilder(const Systemform& form, const std::vector<SystemReihe>& reihen);

// The whole proof; prize-table lines grouped by their exact counts.
Garantie SystemBeweisen(const Systemform& form, const std::vector<SystemReihe>& reihen);

// The prize table as it was first built: counts folded into one weight with two decimal
// digits each (10^9, 10^11, 10^13, 10^15), lines taken by falling weight, each showing the
// counts of the first outcome with that weight. Counts of 100 or more collide in this fold.
std::vector<Preisprofil> GewinntabelleNachWerten(const std::vector<AusgangsBild>& bilder);

}  // namespace rw::systems::referenz
