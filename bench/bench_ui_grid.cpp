// Filling and showing a row grid of 99 999 tip rows x 15 columns.
#include "bench_ui.h"
#include "core/routines.h"

namespace {
constexpr int kZeilen = 99'999;
const char* const kZeichen[] = {"1", "0", "2"};

void Fuellen(rw::core::StringGrid& grid) {
  grid.SetRowCount(kZeilen + 1);
  for (int r = 1; r <= kZeilen; ++r) {
    grid.SetCell(0, r, std::to_string(r));
    for (int c = 1; c <= 13; ++c) grid.SetCell(c, r, kZeichen[(r * 7 + c * 5) % 3]);
    grid.SetCell(14, r, "12,34");
  }
}

// The core grid alone.
void BM_GridFuellen(benchmark::State& state) {
  for (auto _ : state) {
    rw::core::StringGrid grid(15, 1);
    Fuellen(grid);
    benchmark::DoNotOptimize(grid.Cells(13, kZeilen).data());
  }
}
BENCHMARK(BM_GridFuellen)->Unit(benchmark::kMillisecond);

// Fill, pass the change to the view, lay it out and paint the first page and the last.
void BM_GridFuellenUndZeigen(benchmark::State& state) {
  for (auto _ : state) {
    rw::core::StringGrid grid(15, 1);
    grid.SetDefaultColWidth(23);
    grid.SetDefaultRowHeight(16);
    rw::ui::GridView view(grid);
    view.resize(420, 600);
    view.show();
    Fuellen(grid);
    ErsteUndLetzteSeiteMalen(view);
  }
}
BENCHMARK(BM_GridFuellenUndZeigen)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return UiBenchmarksAusfuehren(argc, argv); }
