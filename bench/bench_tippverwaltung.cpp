// Merging two sets of tip rows: the hash set against the line-by-line comparison of every right
// row with every left row, and removing repeats within one set.
//   2 000 + 2 000 rows (the pairwise comparison is quadratic: larger sets take minutes)
//   100 000 + 100 000 rows with the hash set only
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "tipping/tippverwaltung.h"

namespace {

using Zeilen = std::vector<std::string>;

// Rows "1 0 2 …" over all 13 matches; half of the right rows also stand on the left.
std::pair<Zeilen, Zeilen> Mengen(int n, unsigned seed) {
  std::mt19937 g(seed);
  const auto reihe = [&] {
    std::string s;
    for (int m = 0; m < 13; ++m) {
      if (m) s += ' ';
      s += "102"[g() % 3];
    }
    return s;
  };
  Zeilen l, r;
  for (int i = 0; i < n; ++i) l.push_back(reihe());
  for (int i = 0; i < n; ++i) r.push_back(i % 2 ? l[static_cast<std::size_t>(g() % n)] : reihe());
  return {l, r};
}

// The window's algorithm as it was: every right row against every left row.
rw::tipping::Zusammenfuehrung Paarweise(const Zeilen& l, const Zeilen& r) {
  rw::tipping::Zusammenfuehrung e{l, 0};
  for (const std::string& s : r) {
    bool gleich = false;
    for (const std::string& t : l)
      if (s == t) {
        gleich = true;
        break;
      }
    if (gleich)
      ++e.doppelt;
    else
      e.zeilen.push_back(s);
  }
  return e;
}

void BM_Zusammenfuehren(benchmark::State& st) {
  const auto [l, r] = Mengen(static_cast<int>(st.range(0)), 7);
  for (auto _ : st) benchmark::DoNotOptimize(rw::tipping::Zusammenfuehren(l, r));
}
BENCHMARK(BM_Zusammenfuehren)->Arg(2000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ZusammenfuehrenPaarweise(benchmark::State& st) {
  const auto [l, r] = Mengen(static_cast<int>(st.range(0)), 7);
  for (auto _ : st) benchmark::DoNotOptimize(Paarweise(l, r));
}
BENCHMARK(BM_ZusammenfuehrenPaarweise)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_DoppelteLoeschen(benchmark::State& st) {
  const auto [l, r] = Mengen(static_cast<int>(st.range(0)), 9);
  Zeilen beide = l;
  beide.insert(beide.end(), r.begin(), r.end());
  for (auto _ : st) {
    Zeilen z = beide;
    benchmark::DoNotOptimize(rw::tipping::DoppelteLoeschen(z));
  }
}
BENCHMARK(BM_DoppelteLoeschen)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
