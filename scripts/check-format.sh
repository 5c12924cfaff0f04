#!/usr/bin/env bash
# Fails when a C++ file of the tree is not laid out as .clang-format says;
# `scripts/check-format.sh --fix` lays them out.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh format
mapfile -t files < <(git ls-files '*.cpp' '*.hpp')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "check-format: the files above are not laid out as .clang-format says; scripts/check-format.sh --fix lays them out" >&2
  exit 1
fi
echo "check-format: every C++ file is laid out as .clang-format says"
