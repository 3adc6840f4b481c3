// The congruence filter:
//   over the full system of 13 three-ways (1 594 323 rows), every limit 3..12, in a fixed
//   shuffled order;
//   the plain pass over all pairs as the baseline, on a random subset (over all rows it would
//   run for hours; it grows with the square of the rows), beside the fast pass on the same subset.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "filter/kongruenz.h"
#include "tipping/vollsystem.h"

using namespace rw;

namespace {

const std::vector<core::Reihe>& Vollsystem() {
  static const std::vector<core::Reihe> alle = [] {
    tipping::Tippstruktur s;
    s.AlleSetzen(true, true, true);
    return tipping::VollsystemReihen(tipping::VMimikBilden(s));
  }();
  return alle;
}

std::vector<core::Reihe> Teilmenge(std::size_t n) {
  std::vector<core::Reihe> r = Vollsystem();
  std::shuffle(r.begin(), r.end(), std::mt19937(3));
  r.resize(n);
  return r;
}

void Lauf(benchmark::State& state, const std::vector<core::Reihe>& rows, bool paarweise) {
  const int k = static_cast<int>(state.range(0));
  core::Zufallsgenerator z(42);
  const std::vector<std::int32_t> folge = filter::KongruenzReihenfolge(rows.size(), z);
  std::size_t behalten = 0;
  for (auto _ : state) {
    const filter::KongruenzErgebnis e =
        paarweise ? filter::KongruenzPaarweise(rows, k, folge) : filter::KongruenzFiltern(rows, k, folge);
    behalten = e.behalten.size();
    benchmark::DoNotOptimize(e.behalten.data());
  }
  state.counters["Reihen"] = static_cast<double>(rows.size());
  state.counters["behalten"] = static_cast<double>(behalten);
}

void BM_KongruenzVollsystem(benchmark::State& state) { Lauf(state, Vollsystem(), false); }
BENCHMARK(BM_KongruenzVollsystem)->DenseRange(3, 12)->Unit(benchmark::kMillisecond);

constexpr std::size_t kTeil = 20000;

void BM_KongruenzTeilmenge(benchmark::State& state) { Lauf(state, Teilmenge(kTeil), false); }
BENCHMARK(BM_KongruenzTeilmenge)->Arg(3)->Arg(8)->Arg(10)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_KongruenzPaarweiseTeilmenge(benchmark::State& state) { Lauf(state, Teilmenge(kTeil), true); }
BENCHMARK(BM_KongruenzPaarweiseTeilmenge)->Arg(3)->Arg(8)->Arg(10)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
