#pragma once
// What the window benchmarks share: the main program and painting a row grid as it is scrolled.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>

#include "ui/grid_model.h"
#include "ui/grid_view.h"

// Passes the grid's change to the view and paints its first page and its last.
inline void ErsteUndLetzteSeiteMalen(rw::ui::GridView& v) {
  v.Modell()->Aktualisieren();
  v.viewport()->grab();
  v.verticalScrollBar()->setValue(v.verticalScrollBar()->maximum());
  v.viewport()->grab();
}

// Runs the benchmarks under a QApplication, offscreen unless a platform is set. `aufraeumen`
// runs while the application still exists, for windows kept across the benchmarks.
inline int UiBenchmarksAusfuehren(int argc, char** argv, void (*aufraeumen)() = nullptr) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (aufraeumen) aufraeumen();
  return 0;
}
