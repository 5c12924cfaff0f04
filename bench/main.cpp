// brakmoor_bench: Google Benchmark's main, and the child roles that some
// benchmarks start this program in.

#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/load_child.hpp"

int main(int argc, char** argv) {
  using namespace brakmoor::bench;
  if (argc == 3 && std::strcmp(argv[1], LOAD_CHILD_ROLE) == 0) load_child(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
