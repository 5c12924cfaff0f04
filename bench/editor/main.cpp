// The editor benchmarks share one offscreen QApplication.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/editor/editor_harness.hpp"

// Benchmark flags are parsed first, so an unknown one exits with 1 before Qt starts; the platform
// must be chosen before QApplication exists.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  brakmoor::bench::prepare_offscreen_platform();
  QApplication app(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
