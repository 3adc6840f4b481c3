#pragma once
// All outcomes of a row pattern.

#include <cstdint>
#include <vector>

#include "core/encodings.h"
#include "core/mimik.h"

namespace rw::systems {

// Number of outcomes of the pattern: the product of anz over the 13 matches (0 when a match has
// no sign at all).
std::int64_t AusgangsAnzahl(const core::Mimik& mimik);

// Every outcome of the pattern as a set of 13 codes: for each match k one of mimik[k].arr[1..anz],
// match 13 varying fastest. Throws std::length_error when there are more than 2^31 - 1.
std::vector<core::Reihe> GesMBilden(const core::Mimik& mimik);

// The pattern of a system with zw two-ways then dw three-ways: position p owns the codes
// 3p-2, 3p-1, 3p; positions after the system are bankers that always hit (anz 1).
core::Mimik SystemMimik(int zw, int dw);

}  // namespace rw::systems
