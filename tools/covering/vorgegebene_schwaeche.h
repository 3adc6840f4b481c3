#pragma once
// A table whose weakness is given in advance: a catalogue entry that states how often its system
// misses every prize and how few hits its worst outcome has needs rows with exactly that much
// uncovered, not the best covering.

#include <cstdint>
#include <optional>

#include "raum.h"

namespace rw::covering {

// `reihen` distinct rows such that exactly `fern` points lie at distance >= `abstand` from them
// and the largest distance is exactly `weitester`; nullopt when the search does not find them
// within `zuege` moves. Deterministic for a fixed seed.
std::optional<Code> VorgegebeneSchwaeche(int zw, int dw, int reihen, int abstand, std::int64_t fern, int weitester,
                                         std::int64_t zuege, std::uint64_t saat);

}  // namespace rw::covering
