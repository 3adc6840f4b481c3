// Tip rows in the core:
//   the full system of 13 three-ways (1 594 323 rows) into memory;
//   99 999 rows into a grid, the quota factors, the per-match evaluation;
//   sorting 99 999 rows by quota factor, and by row number back;
//   the rank sort of the decimal column, pair by pair, as the baseline (on 6 000 rows, the most a
//   system gives; on 99 999 rows it would take minutes).
#include <benchmark/benchmark.h>

#include <random>

#include "core/number_text.h"
#include "core/routines.h"
#include "matchday/quotenfaktor.h"
#include "tipping/grid_routinen.h"
#include "tipping/system_anwenden.h"
#include "tipping/vollsystem.h"

using namespace rw;

namespace {

tipping::Tippstruktur DreizehnDW() {
  tipping::Tippstruktur s;
  s.AlleSetzen(true, true, true);
  return s;
}

void BM_VollsystemInDenSpeicher(benchmark::State& state) {
  const core::VollMimik vm = tipping::VMimikBilden(DreizehnDW());
  std::vector<core::Reihe> alle13er;
  core::StringGrid grid(15, 18);
  for (auto _ : state) {
    benchmark::DoNotOptimize(tipping::VollsystemEntwickeln(1594323, false, grid, vm, alle13er));
    benchmark::DoNotOptimize(alle13er.data());
  }
  state.counters["Reihen"] = static_cast<double>(alle13er.size());
}
BENCHMARK(BM_VollsystemInDenSpeicher)->Unit(benchmark::kMillisecond);

// A match day whose tendencies differ from match to match, so the quota factors spread.
matchday::TSpieltag Spieltag() {
  matchday::TSpieltag sp;
  std::mt19937 rng(7);
  for (int a = 1; a <= 13; ++a) {
    const double x = 20 + static_cast<double>(rng() % 50),
                 y = static_cast<double>(rng() % static_cast<unsigned>(100 - x));
    sp.tendenz[a][1] = x;
    sp.tendenz[a][2] = y;
    sp.tendenz[a][3] = 100 - x - y;
  }
  return sp;
}

// The first n rows of the full system of 13 three-ways, in random order.
std::vector<core::Reihe> Reihen(int n) {
  std::vector<core::Reihe> r = tipping::VollsystemReihen(tipping::VMimikBilden(DreizehnDW()));
  std::shuffle(r.begin(), r.end(), std::mt19937(3));
  r.resize(static_cast<std::size_t>(n));
  return r;
}

struct Gefuellt {
  core::StringGrid grid{15, 1};
  explicit Gefuellt(int n) {
    core::SetNumberLocale(core::German());
    tipping::ReihenInsGrid(grid, Reihen(n));
    matchday::QFschreiben(grid, 14, Spieltag());
  }
};

void BM_ReihenInsGridMitQF(benchmark::State& state) {
  core::SetNumberLocale(core::German());
  const std::vector<core::Reihe> r = Reihen(static_cast<int>(state.range(0)));
  const matchday::TSpieltag sp = Spieltag();
  for (auto _ : state) {
    core::StringGrid grid(15, 18);
    tipping::ReihenInsGrid(grid, r);
    benchmark::DoNotOptimize(tipping::Mehrwege(grid));
    benchmark::DoNotOptimize(matchday::QFschreiben(grid, 14, sp));
    benchmark::DoNotOptimize(grid.Cells(14, grid.RowCount() - 1).data());
  }
}
BENCHMARK(BM_ReihenInsGridMitQF)->Arg(99999)->Unit(benchmark::kMillisecond);

void BM_SortierungQF(benchmark::State& state) {
  Gefuellt g(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    tipping::GridSortierungDezi(g.grid, 14, false);
    state.PauseTiming();
    tipping::GridSortierung(g.grid, 0, false);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SortierungQF)->Arg(6000)->Arg(99999)->Unit(benchmark::kMillisecond);

void BM_SortierungNummer(benchmark::State& state) {
  Gefuellt g(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    tipping::GridSortierungDezi(g.grid, 14, false);
    state.ResumeTiming();
    tipping::GridSortierung(g.grid, 0, false);
  }
}
BENCHMARK(BM_SortierungNummer)->Arg(99999)->Unit(benchmark::kMillisecond);

// The rank sort: every row's place is the number of rows of smaller value plus those of equal
// text further down; a row moves to its place.
void BM_RangsortierungPaarweise(benchmark::State& state) {
  Gefuellt g(static_cast<int>(state.range(0)));
  const int n = g.grid.RowCount() - 1;
  for (auto _ : state) {
    std::vector<double> wert(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) wert[static_cast<std::size_t>(i - 1)] = *core::ParseNumber(g.grid.Cells(14, i));
    std::vector<int> ziel(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
      int j = 0;
      for (int k = 1; k <= n; ++k) {
        if (k > i && g.grid.Cells(14, k) == g.grid.Cells(14, i)) ++j;
        if (wert[static_cast<std::size_t>(k - 1)] < wert[static_cast<std::size_t>(i - 1)]) ++j;
      }
      ziel[static_cast<std::size_t>(j)] = i;
    }
    benchmark::DoNotOptimize(ziel.data());
  }
}
BENCHMARK(BM_RangsortierungPaarweise)->Arg(6000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
