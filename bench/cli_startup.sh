#!/usr/bin/env bash
# brakmoor-cli as a user's shell runs it, whole process, measured with
# hyperfine (median of many runs): text commands that read nothing
# (--version, --help), and `script` on a pyramid at the game's capacity (the
# legal worst case of bench/workloads.cpp, written out as a file first). The
# load average is printed with the figures: on a shared machine it moves them,
# and so the same run also times a program that does nothing, linked as the
# CLI is (bench/do_nothing.cpp): the CLI's own start-up is what it takes above
# that floor.
#
#   bench/cli_startup.sh [hyperfine options...]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BRAKMOOR_BENCH_BUILD:-build-bench}
scripts/setup.sh bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target brakmoor-cli brakmoor_workload_file brakmoor_do_nothing

results="$build/bench-results"
mkdir -p "$results"
capacity="$results/capacity.json"
"$build/bench/brakmoor_workload_file" legal-worst-case "$capacity"
hyperfine --shell=none --warmup 20 --min-runs 200 --export-json "$results/cli_startup.json" "$@" \
  "$build/bench/brakmoor_do_nothing" "$build/brakmoor-cli --version" "$build/brakmoor-cli --help" \
  "$build/brakmoor-cli script $capacity" >&2
uptime
# The medians, in milliseconds.
awk -F'[:,]' '/"command"/ {command = $2} /"median"/ {printf "%-70s median %.2f ms\n", command, $2 * 1000}' \
  "$results/cli_startup.json"
