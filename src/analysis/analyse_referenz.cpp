#include "analysis/analyse_referenz.h"

#include <algorithm>
#include <map>

#include "core/string_grid.h"
#include "systems/gesm.h"
#include "systems/mimik_erfassen.h"
#include "tipping/grid_routinen.h"

namespace rw::analysis::referenz {

Aufzaehlung ReihenAufzaehlen(const std::vector<core::Reihe>& reihen) {
  // The rows in a grid, their pattern as the grid's capture finds it, and its outcome list.
  core::StringGrid grid(14, static_cast<int>(reihen.size()) + 1);
  for (std::size_t r = 0; r < reihen.size(); ++r) tipping::TippreiheSchreiben(grid, static_cast<int>(r) + 1, reihen[r]);
  core::Mimik mimik{};
  systems::MimikErfassen(grid, mimik);
  const std::vector<core::Reihe> gesM = reihen.empty() ? std::vector<core::Reihe>{} : systems::GesMBilden(mimik);

  Aufzaehlung e;
  systems::Garantie& g = e.garantie;
  g.reihen = static_cast<std::int64_t>(reihen.size());
  g.ausgaenge = static_cast<std::int64_t>(gesM.size());
  for (int k = 1; k <= core::kSpiele; ++k) {
    if (mimik[static_cast<std::size_t>(k)].zw) ++g.form.zw;
    if (mimik[static_cast<std::size_t>(k)].dw) ++g.form.dw;
  }
  std::map<std::array<std::int64_t, 4>, std::int64_t, std::greater<>> gruppen;
  for (core::Reihe ausgang : gesM) {
    int best = 0;
    std::array<std::int64_t, 14> detail{};
    for (core::Reihe t : reihen) {
      const int c = core::Treffer(ausgang, t);
      best = std::max(best, c);
      ++detail[static_cast<std::size_t>(c)];
    }
    ++g.tranz13[static_cast<std::size_t>(best)];
    if (best < 10) e.ohneGewinn.push_back(ausgang);
    const std::array<std::int64_t, 4> t{detail[13], detail[12], detail[11], detail[10]};
    if (t != std::array<std::int64_t, 4>{}) ++gruppen[t];
  }
  for (const auto& [t, k] : gruppen) g.gewinntabelle.push_back({t, k});
  if (g.gewinntabelle.empty() && g.ausgaenge > 0) g.gewinntabelle.push_back({{0, 0, 0, 0}, g.ausgaenge});
  systems::GarantieProof(g);
  if (g.ausgaenge == 0) {
    g.NiedrRang = 14;
    g.GewGar = true;
  }
  return e;
}

}  // namespace rw::analysis::referenz
