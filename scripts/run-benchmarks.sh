#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them, printing the median of five
# repetitions of each. The figures of docs/performance.md come from this
# command.
#
#   scripts/run-benchmarks.sh [google-benchmark options...]
#   scripts/run-benchmarks.sh --benchmark_filter=Rasterise
#
# Executables (in build-bench/bench, or $BRAKMOOR_BENCH_BUILD/bench):
#   brakmoor_bench          rasteriser, export, pyramid files, tile images;
#                           the first load of a file and the memory of a
#                           million objects each in a fresh child process
#   brakmoor_bench_editor   the editor's render pass, drags and edits, offscreen
#   brakmoor_bench_startup  start-up to the settled first frame and peak memory,
#                           each iteration in a fresh child process
# JSON results go to build-bench/bench-results/.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BRAKMOOR_BENCH_BUILD:-build-bench}
scripts/setup.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target brakmoor_bench brakmoor_bench_editor brakmoor_bench_startup

results="$build/bench-results"
mkdir -p "$results"
export QT_QPA_PLATFORM=offscreen
for bench in brakmoor_bench brakmoor_bench_editor brakmoor_bench_startup; do
  echo "== $bench"
  "$build/bench/$bench" \
    --benchmark_min_time=0.5 \
    --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/$bench.json" --benchmark_out_format=json \
    "$@" 2>&1 | { grep -v -E '_(mean|stddev|cv) ' || true; }
done
