#!/usr/bin/env bash
# The sanitizer pass of CI, after scripts/run-tests.sh:
#  1. the whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer
#     (build-asan, gcc, no benchmarks, Qt offscreen);
#  2. every fuzz target (build-fuzz, clang) replayed over its committed corpus,
#     then fuzzed for FUZZ_SECONDS each (default 30; 0 replays only).
#
#   scripts/run-sanitizers.sh [FUZZ_SECONDS]
#
# Any sanitizer report, failed test or fuzz finding ends it with a non-zero status.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
jobs=$(nproc)
scripts/setup.sh fuzz

# A report stops the program; leaks are checked at exit. The only suppressions
# are leaks inside the libraries under Qt (see the file).
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0
export QT_QPA_PLATFORM=offscreen

echo "== Test suite with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRAKMOOR_SANITIZE=ON -DBRAKMOOR_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== Fuzz targets (build-fuzz)"
targets=(fuzz_pyramid_file fuzz_get_bytes fuzz_export fuzz_game_file)
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBRAKMOOR_FUZZ=ON -DBRAKMOOR_BENCH=OFF >/dev/null
fi
cmake --build build-fuzz -j"$jobs" --target "${targets[@]}"
unset ASAN_OPTIONS LSAN_OPTIONS  # libFuzzer sets its own
for target in "${targets[@]}"; do
  log=build-fuzz/replay-$target.log
  if ! find "fuzz/corpus/$target" -type f -print0 | xargs -0 "build-fuzz/fuzz/$target" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "run-sanitizers.sh: an input of fuzz/corpus/$target fails" >&2
    exit 1
  fi
  echo "-- $target: $(grep -c '^Running:' "$log") corpus inputs replayed"
  [ "$seconds" -gt 0 ] || continue
  log=build-fuzz/fuzz-$target.log
  if ! scripts/run-fuzz.sh "$target" "$seconds" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "run-sanitizers.sh: $target found a fault; the input is in build-fuzz/artifacts/$target/" >&2
    exit 1
  fi
  echo "-- $target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log")"
done
