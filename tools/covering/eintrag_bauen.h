#pragma once
// One table: the construction or search that reaches the smallest radius with its row count.

#include <cstdint>
#include <string>

#include "raum.h"

namespace rw::covering {

struct Auftrag {
  int zw = 0, dw = 0, tr = 0;
  int rang = 0;                 // the named prize rank (radius rang - 1); 0: the best that fits
  std::int64_t zuege = 200000;  // tabu moves per radius tried
  std::uint64_t saat = 1;
};

struct Bau {
  Code code;
  int radius = -1;             // radius aimed at last
  std::int64_t unbedeckt = 0;  // points farther than it
  std::string weg;             // how the rows were made
};

Bau EintragBauen(const Auftrag& a);

}  // namespace rw::covering
