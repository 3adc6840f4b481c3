#include "tipping/vollsystem.h"

#include <array>

#include "core/lookup_tables.h"
#include "systems/sys_intern.h"
#include "tipping/grid_routinen.h"

namespace rw::tipping {

core::VollMimik VMimikBilden(const Tippstruktur& s) {
  core::VollMimik vm{};
  for (int i = 1; i <= core::kSpiele; ++i) {
    core::TVollMimik& m = vm[static_cast<std::size_t>(i)];
    m.anz = s.Kreuz(i, kZwKasten) ? 2 : s.Kreuz(i, kDwKasten) ? 3 : 1;
    int n = 0;
    for (int f = 1; f <= 3 && n < m.anz; ++f) {
      if (m.anz < 3 && !s.Kreuz(i, f)) continue;
      ++n;
      m.arrS[static_cast<std::size_t>(n)] = std::string(core::ResultTransStr1[static_cast<std::size_t>(f)]);
      m.arrI[static_cast<std::size_t>(n)] = f;
    }
  }
  return vm;
}

std::int64_t VollsystemAnzahl(const core::VollMimik& vm) {
  std::int64_t w = 1;
  for (int i = 1; i <= core::kSpiele; ++i) w *= vm[static_cast<std::size_t>(i)].anz;
  return w;
}

std::vector<core::Reihe> VollsystemReihen(const core::VollMimik& vm) {
  // An odometer over the 13 matches; the partial sets of matches 1..k are kept, so a step only
  // redoes the matches that moved.
  std::array<int, core::kSpiele + 1> anz{};
  for (int i = 1; i <= core::kSpiele; ++i) {
    const core::TVollMimik& m = vm[static_cast<std::size_t>(i)];
    anz[static_cast<std::size_t>(i)] = m.anz;
    for (int k = 1; k <= m.anz; ++k)
      if (m.arrI[static_cast<std::size_t>(k)] < 1 || m.arrI[static_cast<std::size_t>(k)] > 3) return {};
  }
  const std::int64_t w = VollsystemAnzahl(vm);
  std::vector<core::Reihe> reihen;
  if (w <= 0) return reihen;
  reihen.resize(static_cast<std::size_t>(w));

  const auto bit = [&](int i, int k) {
    return core::CodeBit(core::Code(i, vm[static_cast<std::size_t>(i)].arrI[static_cast<std::size_t>(k)]));
  };
  std::array<int, core::kSpiele + 1> e{};
  std::array<core::Reihe, core::kSpiele + 1> teil{};
  for (int i = 1; i <= core::kSpiele; ++i) {
    e[static_cast<std::size_t>(i)] = 1;
    teil[static_cast<std::size_t>(i)] = teil[static_cast<std::size_t>(i - 1)] | bit(i, 1);
  }
  // The last match alone changes in most steps: its codes are taken straight from a table.
  const int letzte = anz[core::kSpiele];
  std::array<core::Reihe, 4> ende{};
  for (int k = 1; k <= letzte; ++k) ende[static_cast<std::size_t>(k)] = bit(core::kSpiele, k);
  const core::Reihe ohneEnde = ~core::trspiel[core::kSpiele];

  std::size_t n = 0;
  for (;;) {
    const core::Reihe basis = teil[core::kSpiele] & ohneEnde;
    for (int k = 1; k <= letzte; ++k) reihen[n++] = basis | ende[static_cast<std::size_t>(k)];
    int i = core::kSpiele - 1;
    while (i >= 1 && e[static_cast<std::size_t>(i)] == anz[static_cast<std::size_t>(i)]) {
      e[static_cast<std::size_t>(i)] = 1;
      --i;
    }
    if (i < 1) break;
    ++e[static_cast<std::size_t>(i)];
    for (int j = i; j < core::kSpiele; ++j)
      teil[static_cast<std::size_t>(j)] =
          teil[static_cast<std::size_t>(j - 1)] | bit(j, e[static_cast<std::size_t>(j)]);
    teil[core::kSpiele] = teil[core::kSpiele - 1];
  }
  return reihen;
}

int VollsystemGarantieNr(const core::VollMimik& vm) {
  int zw = 0, dw = 0;
  for (int i = 1; i <= core::kSpiele; ++i) {
    zw += vm[static_cast<std::size_t>(i)].anz == 2;
    dw += vm[static_cast<std::size_t>(i)].anz == 3;
  }
  return systems::VSysGarantieNummer(zw, dw);
}

int VollsystemEntwickeln(std::int64_t count, bool toGrid, core::StringGrid& grid, const core::VollMimik& vm,
                         std::vector<core::Reihe>& alle13er) {
  std::vector<core::Reihe> reihen = VollsystemReihen(vm);
  if (count >= 0 && static_cast<std::int64_t>(reihen.size()) > count) reihen.resize(static_cast<std::size_t>(count));
  if (toGrid) {
    const int n = static_cast<int>(reihen.size());
    if (grid.ColCount() <= core::kSpiele) grid.SetColCount(core::kSpiele + 1);
    grid.SetRowCount(n + 1);
    for (int r = 1; r <= n; ++r) TippreiheSchreiben(grid, r, reihen[static_cast<std::size_t>(r - 1)]);
    ZeilennummernSchreiben(grid, 1, n, grid.ColWidth(0));
  } else {
    alle13er = std::move(reihen);
  }
  return VollsystemGarantieNr(vm);
}

}  // namespace rw::tipping
