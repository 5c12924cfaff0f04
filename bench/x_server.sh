#!/usr/bin/env bash
# The editor on a real X server (Xvfb with the openbox window manager), as a
# user's session runs it:
#  - start-up: a new editor process to its settled first frame (the room
#    canvas painted with its tiles fitted to the maximised window, the
#    200 ms resize debounce in place) on a 1600 x 1000 screen, and the
#    process's peak memory then; median of RUNS starts;
#  - a drag: one pointer motion of a wall drag with the window on the server,
#    until the server is done with the frame (BM_EditorDragMotion, canvases
#    of 1600 x 900 and 3840 x 2160).
#
#   bench/x_server.sh [RUNS]            (default 20)
#   BRAKMOOR_BENCH_DISPLAY=:97          the display to start Xvfb on (:97)
#   BRAKMOOR_BENCH_BUILD=build-bench    the build folder (Release unless
#   BRAKMOOR_BENCH_BUILD_TYPE says otherwise)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-20}
display=${BRAKMOOR_BENCH_DISPLAY:-:97}
build=${BRAKMOOR_BENCH_BUILD:-build-bench}
scripts/setup.sh screen
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE="${BRAKMOOR_BENCH_BUILD_TYPE:-Release}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target brakmoor-editor brakmoor_bench_editor

# The editor's settings, recovery files and runtime folder stay out of the user's.
home=$(mktemp -d)
server=""
manager=""
stop_server() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  server=""
  manager=""
}
trap 'stop_server; rm -rf "$home"' EXIT
export DISPLAY=$display XDG_RUNTIME_DIR=$home/runtime XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# Starts Xvfb with one screen of the given size and openbox on it.
start_server() {
  Xvfb "$display" -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done
  openbox >/dev/null 2>&1 &
  manager=$!
  sleep 1  # openbox owns the screen before the first window maps
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

echo "== start-up to the settled first frame, Xvfb 1600 x 1000, openbox ($runs runs, load: $(cut -d' ' -f1-3 /proc/loadavg))"
start_server 1600x1000
times=()
peaks=()
sizes=()
for _ in $(seq "$runs"); do
  started=$EPOCHREALTIME
  exec {report}< <(BRAKMOOR_REPORT_SETTLED_FRAME=1 exec "$build/brakmoor-editor" 2>/dev/null)
  editor=$!
  if ! read -r -t 10 -u "$report" word at peak size || [ "$word" != settled-frame ]; then
    echo "the editor reported no settled frame" >&2
    exit 1
  fi
  kill "$editor" 2>/dev/null || true
  exec {report}<&-
  sizes+=("$size")
  times+=("$(awk -v a="$started" -v b="$at" 'BEGIN {printf "%.1f", (b / 1e6 - a) * 1000}')")
  peaks+=("$(awk -v k="$peak" 'BEGIN {printf "%.1f", k / 1024}')")
  sleep 0.2
done
echo "times (ms): ${times[*]}"
echo "canvas sizes at the settled frame: $(printf '%s\n' "${sizes[@]}" | sort | uniq -c | tr -s ' ' | tr '\n' ';')"
printf 'median %s ms, peak memory median %s MiB\n' "$(printf '%s\n' "${times[@]}" | median)" \
  "$(printf '%s\n' "${peaks[@]}" | median)"
stop_server

echo "== one drag motion with the window on Xvfb (load: $(cut -d' ' -f1-3 /proc/loadavg))"
start_server 5120x2880
BRAKMOOR_BENCH_PLATFORM=xcb "$build/bench/brakmoor_bench_editor" --benchmark_filter='BM_EditorDragMotion' \
  --benchmark_min_time=0.5 --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>&1 |
  { grep -v -E '_(mean|stddev|cv) ' || true; }
