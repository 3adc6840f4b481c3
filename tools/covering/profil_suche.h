#pragma once
// Syndrome codes whose worst case is a given profile: from each covering the matrix method
// finds, annealing over H, G and S with the cost "points of Q whose profile lies below the
// target (plus one while none meets it exactly)". The profile of every outcome is computed in
// Q (schlechtester_fall.h), so a step costs a few |Q| additions, not a proof.

#include <cstdint>
#include <optional>

#include "raum.h"
#include "schlechtester_fall.h"

namespace rw::covering {

// A code of exactly `reihen` rows whose smallest profile (rows at distance 0..3 from the worst
// outcome) is exactly `ziel`, from quotients where `reihen` is a whole number of cosets;
// `schritte` steps for the matrix method per quotient and for each profile search. The same
// seed gives the same code.
std::optional<Code> CodeMitProfil(int zw, int dw, int reihen, const Profil& ziel, std::int64_t schritte,
                                  std::uint64_t saat);

}  // namespace rw::covering
