#!/bin/bash
# Gathers the marked texts of the sources into a copy of each catalogue and
# fails when the copy differs: a text new in the sources is missing from the
# catalogue, or one the sources no longer have is still in it.
# Arguments: cmake, the lupdate project script, the project's description,
# lupdate, the folder of the catalogues, then lupdate's options.
set -euo pipefail
cmake=$1 generate=$2 project=$3 lupdate=$4 catalogues=$5
shift 5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cmake" -DIN_FILE="$project" -DOUT_FILE="$work/project.json" -P "$generate" >/dev/null
status=0
for catalogue in "$catalogues"/*.ts; do
  copy="$work/$(basename "$catalogue")"
  cp "$catalogue" "$copy"
  "$lupdate" -project "$work/project.json" "$@" -silent -ts "$copy" >/dev/null 2>&1
  if ! diff -u "$catalogue" "$copy"; then
    echo "$(basename "$catalogue") is not up to date with the sources:" \
      "run cmake --build build --target update_translations and translate the new texts" >&2
    status=1
  fi
done
exit $status
