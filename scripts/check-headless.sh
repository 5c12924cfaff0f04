#!/usr/bin/env bash
# Builds brakmoor-cli on its own, with the editor switched off so that Qt is
# never looked for, and checks that the program links no Qt library and
# checks, scripts and draws a pyramid. A build machine needs nothing more.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-headless}
scripts/setup.sh
cmake -S . -B "$BUILD" -DBRAKMOOR_EDITOR=OFF -DBRAKMOOR_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if grep -q '^Qt6_DIR:PATH=.*cmake/Qt6$' "$BUILD/CMakeCache.txt"; then
  echo "check-headless: the configuration looked for Qt" >&2
  exit 1
fi
cmake --build "$BUILD" -j"$(nproc)" --target brakmoor-cli
cli="$BUILD/brakmoor-cli"
if ldd "$cli" | grep -i 'libqt'; then
  echo "check-headless: brakmoor-cli links Qt" >&2
  exit 1
fi
"$cli" check examples/showcase.json >/dev/null
"$cli" script examples/showcase.json >/dev/null
"$cli" render examples/showcase.json 0 -o - | head -c 8 | od -An -c | grep -q 'P   N   G'
echo "check-headless: brakmoor-cli builds and runs without Qt"
