#pragma once
// A tip structure ticked as the user ticks it on the slip, from 13 groups of signs.

#include <string>
#include <vector>

#include "tipping/tippstruktur.h"

namespace rw::tipping {

// A structure from 13 groups of ticked signs, e.g. {"1", "10", "102", …}.
inline Tippstruktur Struktur(const std::vector<std::string>& gruppen) {
  Tippstruktur s;
  for (int i = 1; i <= 13; ++i)
    for (char c : gruppen[static_cast<std::size_t>(i - 1)]) s.KreuzVerwerten(i, c == '1' ? 1 : c == '0' ? 2 : 3, true);
  return s;
}

}  // namespace rw::tipping
