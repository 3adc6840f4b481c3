#pragma once
// Row-pattern records: per match, which signs occur in a set of rows.

#include <array>
#include <cstdint>
#include <string>

#include "core/encodings.h"
#include "core/lookup_tables.h"

namespace rw::core {

// Pattern of one column of a set of rows (the system window's and the grids' `mimik`).
struct TMimik {
  std::int32_t anz = 0;               // different signs in the column (1, 2 or 3)
  std::array<std::uint8_t, 4> arr{};  // [1..3]: element codes of those signs, in order of use
  bool bank = false;                  // anz = 1
  bool zw = false;                    // anz = 2
  bool dw = false;                    // anz = 3
  Zeichenmenge m;                     // the sign characters seen in the column
};

// Pattern of one match of a full system.
struct TVollMimik {
  std::int32_t anz = 0;
  std::array<std::string, 4> arrS;     // [1..3]: sign texts
  std::array<std::int32_t, 4> arrI{};  // [1..3]: sign indexes 1..3
};

// Pattern of one match of a tip structure.
struct TStrkMimik {
  std::int32_t anz = 0;
  std::array<std::uint8_t, 6> arr{};  // [1..5]
  bool bank = false;
  bool zw = false;
  bool dw = false;
};

// Index 1..13 is the match; slot 0 unused.
using Mimik = std::array<TMimik, kSpiele + 1>;
using VollMimik = std::array<TVollMimik, kSpiele + 1>;
using StrkMimik = std::array<TStrkMimik, kSpiele + 1>;

// Sets bank/zw/dw from anz.
inline void ArtSetzen(TMimik& m) {
  m.bank = m.anz == 1;
  m.zw = m.anz == 2;
  m.dw = m.anz == 3;
}

}  // namespace rw::core
