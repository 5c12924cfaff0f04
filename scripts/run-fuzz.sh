#!/usr/bin/env bash
# Builds one libFuzzer target (clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# and fuzzes it for SECONDS, starting from its committed corpus.
#
#   scripts/run-fuzz.sh TARGET SECONDS [libFuzzer options...]
#   scripts/run-fuzz.sh fuzz_pyramid_file 600
#
# Targets: fuzz_pyramid_file, fuzz_get_bytes, fuzz_export, fuzz_game_file. New inputs are kept
# in build-fuzz/corpus/TARGET, findings (crash-*, timeout-*, leak-*) in
# build-fuzz/artifacts/TARGET/. Replay a finding with: build-fuzz/fuzz/TARGET FILE
# The exit status is 0 when the time ran out without a finding.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ]; then
  sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
fi
target=$1
seconds=$2
shift 2
case "$target" in
  fuzz_get_bytes) dict=fuzz/command.dict max_len=256 ;;
  # The pyramid file reader gets inputs of up to 1 MiB, large enough for
  # objects of tens of thousands of fields, where a cost that is not linear
  # in the size shows as a timeout.
  fuzz_pyramid_file) dict=fuzz/pyramid.dict max_len=1048576 ;;
  fuzz_export) dict=fuzz/pyramid.dict max_len=16384 ;;
  # Game files of up to 64 KiB: a table, rooms over several segments, and
  # room data larger than the game's capacity.
  fuzz_game_file) dict=fuzz/game_file.dict max_len=65536 ;;
  *) echo "run-fuzz.sh: unknown target '$target' (fuzz_pyramid_file, fuzz_get_bytes, fuzz_export, fuzz_game_file)" >&2; exit 2 ;;
esac

build=${BRAKMOOR_FUZZ_BUILD:-build-fuzz}
scripts/setup.sh fuzz
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBRAKMOOR_FUZZ=ON -DBRAKMOOR_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target "$target"

mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
root=$PWD
cd "$build"  # with -jobs, libFuzzer writes its fuzz-N.log files here
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec "fuzz/$target" "corpus/$target" "$root/fuzz/corpus/$target" \
  -dict="$root/$dict" -max_len="$max_len" -timeout=5 -rss_limit_mb=2048 \
  -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="artifacts/$target/" "$@"
