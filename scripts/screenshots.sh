#!/usr/bin/env bash
# Takes a screenshot of the real editor window, so that the pictures in the
# documentation stay current: starts a virtual X screen of the given size
# with the openbox window manager, starts the editor (maximised, as always)
# on a pyramid file given on its command line, plays optional xdotool steps
# and saves the whole screen.
#
#   scripts/screenshots.sh [options] SIZE PYRAMID.json OUT.png
#     SIZE              screen size, e.g. 1600x1000
#     --scale F         Qt scale factor (QT_SCALE_FACTOR), e.g. 1.5 or 2
#     --font-dpi N      font resolution (QT_FONT_DPI), e.g. 144 or 192
#     --steps "..."     xdotool commands run after the load, for example
#                       "mousemove 1190 462 click 1 mousemove 574 645"
#     --editor PATH     the editor to run (default: build/brakmoor-editor,
#                       built first)
#     --dark            the desktop's colours dark: the Fusion style with
#                       qt6ct's "darker" colour scheme, as a user of qt6ct
#                       sets it (in a settings folder of the run's own)
#
# The README's picture:
#   scripts/screenshots.sh --steps "mousemove 1190 462 click 1 mousemove 574 645" \
#     1600x1000 examples/showcase.json docs/editor.png
# (the steps select the ladder in the object list and hover over a cell; the
# pixel positions fit that screen size), and its dark twin docs/editor-dark.png
# with --dark added.
set -euo pipefail
cd "$(dirname "$0")/.."

scale="" font_dpi="" steps="" editor="" dark=""
while [[ $# -gt 0 && "$1" == --* ]]; do
  case "$1" in
    --scale) scale=$2; shift 2 ;;
    --font-dpi) font_dpi=$2; shift 2 ;;
    --steps) steps=$2; shift 2 ;;
    --editor) editor=$2; shift 2 ;;
    --dark) dark=1; shift ;;
    *) echo "screenshots.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
if [[ $# -ne 3 ]]; then
  sed -n '5,13p' "$0" >&2
  exit 2
fi
size=$1
pyramid=$(realpath "$2")
out=$(realpath -m "$3")

scripts/setup.sh screen
if [[ -z "$editor" ]]; then
  cmake -S . -B build >/dev/null
  cmake --build build -j"$(nproc)" --target brakmoor-editor >/dev/null
  editor=build/brakmoor-editor
fi

pids=()
settings=""
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  [[ -n "$settings" ]] && rm -rf "$settings"
}
trap cleanup EXIT

theme=()
if [[ -n "$dark" ]]; then
  settings=$(mktemp -d)
  mkdir -p "$settings/qt6ct"
  printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
    >"$settings/qt6ct/qt6ct.conf"
  theme=(QT_QPA_PLATFORMTHEME=qt6ct "XDG_CONFIG_HOME=$settings")
fi

# Xvfb picks a free display and writes its number to the given descriptor.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
read -r -t 10 display <&"$displayfd"
export DISPLAY=":$display"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# Started in the pyramid's folder with the file's bare name, so that the
# status bar names the file and not the folders of this machine.
editor=$(realpath "$editor")
(cd "$(dirname "$pyramid")" &&
  exec env "${theme[@]}" ${scale:+QT_SCALE_FACTOR=$scale} ${font_dpi:+QT_FONT_DPI=$font_dpi} "$editor" "$(basename "$pyramid")") \
  >/dev/null 2>&1 &
pids+=($!)
# The title names the file once it is loaded.
xdotool search --sync --onlyvisible --name "^$(basename "$pyramid") - Brakmoor Level Editor" >/dev/null
sleep 1.5

if [[ -n "$steps" ]]; then
  # shellcheck disable=SC2086  # the steps are xdotool words
  xdotool $steps
fi
sleep 1
import -window root "$out"
echo "screenshots.sh: $out ($size${scale:+, scale $scale}${font_dpi:+, font dpi $font_dpi}${dark:+, dark})"
