/*
 * Lists every outcome of a row pattern as a set of codes, counts those outcomes, and builds the
 * pattern for a system form. GesMBilden sizes its result with AusgangsAnzahl and then steps an
 * odometer, with match 13 as the fastest digit. It keeps the partial unions of codes so that each
 * step rebuilds only the matches that changed.
 */
#include "systems/gesm.h"

#include <stdexcept>

namespace rw::systems {

std::int64_t AusgangsAnzahl(const core::Mimik& mimik) {
  std::int64_t w = 1;
  // A match with anz 0 makes the product 0, and GesMBilden then returns an empty list.
  for (int k = 1; k <= core::kSpiele; ++k) w *= mimik[static_cast<std::size_t>(k)].anz;
  return w;
}

std::vector<core::Reihe> GesMBilden(const core::Mimik& mimik) {
  const std::int64_t w = AusgangsAnzahl(mimik);
  // The size is checked before resize, so an oversized pattern throws instead of allocating.
  if (w > 0x7FFFFFFF) throw std::length_error("Zu viele Ausgänge für eine Aufzählung.");
  std::vector<core::Reihe> gesM;
  if (w <= 0) return gesM;
  gesM.resize(static_cast<std::size_t>(w));
  // An odometer over the 13 matches; the partial sets of matches 1..k are kept so each step
  // changes only what moved.
  std::array<int, core::kSpiele + 1> e{};
  std::array<core::Reihe, core::kSpiele + 1> teil{};
  // Every digit starts at 1. teil[k] is the union of the chosen codes of matches 1 to k, and
  // teil[0] stays empty.
  for (int k = 1; k <= core::kSpiele; ++k) {
    e[static_cast<std::size_t>(k)] = 1;
    teil[static_cast<std::size_t>(k)] =
        teil[static_cast<std::size_t>(k - 1)] | core::CodeBit(mimik[static_cast<std::size_t>(k)].arr[1]);
  }
  for (std::int64_t a = 0; a < w; ++a) {
    gesM[static_cast<std::size_t>(a)] = teil[core::kSpiele];
    int k = core::kSpiele;
    // Digits at their maximum reset to 1 and carry to the left. For example, match 13 with anz 2
    // and e = 2 resets, and match 12 then advances.
    while (k >= 1 && e[static_cast<std::size_t>(k)] == mimik[static_cast<std::size_t>(k)].anz) {
      e[static_cast<std::size_t>(k)] = 1;
      --k;
    }
    // Every digit was at its maximum, so the last outcome has been written and exactly w outcomes
    // exist.
    if (k < 1) break;
    ++e[static_cast<std::size_t>(k)];
    // Matches before k did not change, so only the partial sets from k onward are rebuilt.
    for (int j = k; j <= core::kSpiele; ++j) {
      const auto& m = mimik[static_cast<std::size_t>(j)];
      teil[static_cast<std::size_t>(j)] =
          teil[static_cast<std::size_t>(j - 1)] |
          core::CodeBit(m.arr[static_cast<std::size_t>(e[static_cast<std::size_t>(j)])]);
    }
  }
  return gesM;
}

core::Mimik SystemMimik(int zw, int dw) {
  core::Mimik m{};
  for (int p = 1; p <= core::kSpiele; ++p) {
    auto& r = m[static_cast<std::size_t>(p)];
    // For zw = 2 and dw = 3, positions 1 and 2 get 2 values, positions 3 to 5 get 3, and positions
    // 6 to 13 get 1.
    r.anz = p <= zw ? 2 : p <= zw + dw ? 3 : 1;
    // Position p owns the codes 3p - 2 to 3p, so p = 2 gives 4, 5 and 6.
    for (int s = 1; s <= 3; ++s) r.arr[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(3 * p - 3 + s);
    core::ArtSetzen(r);
  }
  return m;
}

}  // namespace rw::systems
