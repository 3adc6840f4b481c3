// The evaluation of a slip of 100 000 rows: row masks against the result (one AND and one
// popcount per row for hits and chances) against the plain count sign by sign.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "matchday/live_auswertung.h"

namespace {

using rw::core::Reihe;
namespace md = rw::matchday;

struct Daten {
  std::vector<Reihe> reihen;
  std::vector<rw::core::SignDigits> ziffern;
  md::LiveStand st;
};

const Daten& Eingabe() {
  static const Daten d = [] {
    Daten d;
    std::mt19937 zufall(3);
    for (int i = 0; i < 100000; ++i) {
      rw::core::SignDigits z{};
      for (int& x : z) x = static_cast<int>(zufall() % 3);
      d.ziffern.push_back(z);
      d.reihen.push_back(rw::core::ReiheAusZiffern(z));
    }
    for (int a = 1; a <= 13; ++a) {
      d.st.spiel[a].zeichen = static_cast<int>(zufall() % 3);
      d.st.spiel[a].ende = a <= 7;
    }
    return d;
  }();
  return d;
}

void Masken(benchmark::State& state) {
  const Daten& d = Eingabe();
  const std::vector<std::vector<Reihe>> scheine{d.reihen};
  for (auto _ : state) benchmark::DoNotOptimize(md::Auswerten(d.st, nullptr, scheine));
}
BENCHMARK(Masken)->Unit(benchmark::kMillisecond);

// Every row, every match: compare the sign with the result and ask whether the match is open.
void ZeichenweiseReferenz(benchmark::State& state) {
  const Daten& d = Eingabe();
  for (auto _ : state) {
    std::vector<int> richtig(d.ziffern.size()), chance(d.ziffern.size());
    std::array<int, 14> ra{}, ca{};
    for (std::size_t i = 0; i < d.ziffern.size(); ++i) {
      for (int a = 1; a <= 13; ++a) {
        const bool gleich = d.ziffern[i][static_cast<std::size_t>(a - 1)] == d.st.spiel[a].zeichen;
        richtig[i] += gleich;
        chance[i] += gleich || !d.st.spiel[a].ende;
      }
      ++ra[static_cast<std::size_t>(richtig[i])];
      ++ca[static_cast<std::size_t>(chance[i])];
    }
    benchmark::DoNotOptimize(ra);
    benchmark::DoNotOptimize(ca);
  }
}
BENCHMARK(ZeichenweiseReferenz)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
