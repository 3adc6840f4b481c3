#pragma once
// System rows from captured raw rows: two-way positions as "4"/"5", three-way positions as
// "1"/"2"/"3", bankers implied.

#include <string>
#include <vector>

#include "systems/garantie.h"
#include "systems/mimik_erfassen.h"

namespace rw::systems {

// The system rows SlSys from SlMimik and mimik as the pattern capture left them. A two-way's pair is
// fixed from the signs seen: without "0" ("1", "2"), else without "1" ("0", "2"), else ("1",
// "0"); a row gets "4" for the pair's first sign and "5" otherwise. A three-way gives "2" for
// "0", "3" for "2" and "1" for anything else.
std::vector<SystemReihe> SystemBilden(const Rohsystem& st);

// The form of the captured system: strukturAnz[1] two-ways, [2] three-ways.
inline Systemform FormAus(const Rohsystem& st) { return {st.strukturAnz[1], st.strukturAnz[2]}; }

// A system row as its codes joined by "," (as shown and as stored in system files).
std::string SystemZeile(const SystemReihe& reihe);

}  // namespace rw::systems
