#!/usr/bin/env bash
# Builds the Debian package from a build folder (default: build, as
# scripts/run-tests.sh leaves it), lists its files, checks that it holds both
# programs, their manual pages and bash completion, the desktop entry, the
# icon, the file type, the AppStream metadata and the documentation with its
# dependencies declared, runs lintian on it (an error fails), and validates
# the desktop entry, the metadata and the file type as the package installs
# them.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
scripts/setup.sh packaging
cmake -S . -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target installable
rm -f "$BUILD"/brakmoor-editor_*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
deb=$(ls "$BUILD"/brakmoor-editor_*.deb)
echo "== $deb"
dpkg-deb -f "$deb" Package Version Section Depends

fail() { echo "check-packaging: $*" >&2; exit 1; }
files=$(dpkg-deb -c "$deb")
echo "$files"
id=io.github.brakmoor.leveleditor
for f in ./usr/bin/brakmoor-editor ./usr/bin/brakmoor-cli \
         ./usr/share/man/man1/brakmoor-editor.1.gz ./usr/share/man/man1/brakmoor-cli.1.gz \
         ./usr/share/bash-completion/completions/brakmoor-cli \
         ./usr/share/applications/$id.desktop \
         ./usr/share/icons/hicolor/scalable/apps/$id.svg \
         ./usr/share/mime/packages/$id.xml \
         ./usr/share/metainfo/$id.metainfo.xml \
         ./usr/share/doc/brakmoor-editor/copyright ./usr/share/doc/brakmoor-editor/changelog.Debian.gz \
         ./usr/share/doc/brakmoor-editor/README.md ./usr/share/doc/brakmoor-editor/docs/pyramid-format.md; do
  grep -q " $f\$" <<<"$files" || fail "$f is missing from the package"
done
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libstdc++6 libpng16-16 fonts-liberation fonts-dejavu-core libqt6svg6; do
  [[ "$depends" == *"$d"* ]] || fail "the package does not depend on $d"
done

# Errors fail; warnings, notes and pedantic tags are shown for whoever reads
# the log.
echo "== lintian"
lintian --fail-on error --pedantic --display-info "$deb" || fail "lintian reports errors (above)"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
desktop=$tree/usr/share/applications/$id.desktop
desktop-file-validate "$desktop"
# The editor claims pyramid files only, not every JSON file.
grep -qx 'MimeType=application/x-brakmoor-pyramid+json;' "$desktop" || fail "the desktop entry claims other file types"
appstreamcli validate --pedantic --no-net "$tree/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate-tree --no-net "$tree"
# The file type as shared-mime-info compiles it: *.brakmoor.json, a kind of JSON.
update-mime-database "$tree/usr/share/mime"
grep -qx '50:application/x-brakmoor-pyramid+json:\*.brakmoor.json' "$tree/usr/share/mime/globs2" ||
  fail "the file type does not claim *.brakmoor.json"
grep -qx 'application/x-brakmoor-pyramid+json application/json' "$tree/usr/share/mime/subclasses" ||
  fail "the file type is no sub-class of application/json"
for page in brakmoor-cli brakmoor-editor; do
  man --warnings -l "$tree/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null | grep . && fail "the manual of $page has faults"
  zgrep -q '^\.SH DESCRIPTION' "$tree/usr/share/man/man1/$page.1.gz" || fail "the manual of $page is empty"
done
"$tree/usr/bin/brakmoor-cli" --version
echo "check-packaging: the package is sound"
