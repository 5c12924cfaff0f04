#!/usr/bin/env bash
# Builds the Debian package from a build folder (default: build, as
# scripts/run-tests.sh leaves it), lists its files, checks that it holds both
# programs, the desktop entry, the icon and the AppStream metadata with its
# dependencies declared, and validates the desktop entry and the metadata as
# the package installs them.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
scripts/setup.sh packaging
cmake -S . -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target brakmoor-cli brakmoor-editor
rm -f "$BUILD"/brakmoor-editor_*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
deb=$(ls "$BUILD"/brakmoor-editor_*.deb)
echo "== $deb"
dpkg-deb -f "$deb" Package Version Section Depends

fail() { echo "check-packaging: $*" >&2; exit 1; }
files=$(dpkg-deb -c "$deb")
echo "$files"
for f in ./usr/bin/brakmoor-editor ./usr/bin/brakmoor-cli \
         ./usr/share/applications/brakmoor-editor.desktop \
         ./usr/share/icons/hicolor/scalable/apps/brakmoor-editor.svg \
         ./usr/share/metainfo/io.github.brakmoor.leveleditor.metainfo.xml; do
  grep -q " $f\$" <<<"$files" || fail "$f is missing from the package"
done
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libstdc++6 fonts-liberation fonts-dejavu-core libqt6svg6; do
  [[ "$depends" == *"$d"* ]] || fail "the package does not depend on $d"
done

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
desktop-file-validate "$tree/usr/share/applications/brakmoor-editor.desktop"
appstreamcli validate --no-net "$tree/usr/share/metainfo/io.github.brakmoor.leveleditor.metainfo.xml"
appstreamcli validate-tree --no-net "$tree"
"$tree/usr/bin/brakmoor-cli" --version
echo "check-packaging: the package is sound"
