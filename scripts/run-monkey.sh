#!/usr/bin/env bash
# A random-event storm against the editor built with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan, made when missing): the editor runs
# on a pyramid file in Xvfb under openbox with no menus and no key bindings,
# and for SECONDS it gets random clicks, drags, keys, typed words and menu
# choices inside its own windows (xdotool). Then:
#   - it must still answer: after Escape closes its dialogs, Ctrl+S saves;
#   - the saved file must load (brakmoor-cli check);
#   - undoing every step must give back the starting file byte for byte.
# A sanitizer report or a crash stops it at once. The seed is printed first;
# the same seed sends the same events again (where they land can still
# differ with timing, as with any input through a window system).
#
#   scripts/run-monkey.sh SECONDS [SEED]
#
# MONKEY_DISPLAY=N runs on display :N (default: a free one). Run as root,
# the editor runs as the user nobody in a folder of its own, so that no
# random choice in a dialog can write over a file of the machine's. The
# commands that replace or write the pyramid file (the File menu, Ctrl+O,
# Ctrl+S) are left out of the storm: the checks at its end need the
# starting file to stay the document's.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/run-monkey.sh SECONDS [SEED]}
seed=${2:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
say() { echo "run-monkey.sh [seed $seed]: $*"; }
say "$seconds s; replay with: scripts/run-monkey.sh $seconds $seed"

scripts/setup.sh fuzz screen
# Two storms at once share one build.
mkdir -p build-asan
flock build-asan/.monkey-build.lock bash -c '
  [ -f build-asan/CMakeCache.txt ] ||
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRAKMOOR_SANITIZE=ON -DBRAKMOOR_BENCH=OFF >/dev/null
  cmake --build build-asan -j"$(nproc)" --target brakmoor-editor brakmoor-cli >/dev/null'
cli=$PWD/build-asan/brakmoor-cli

work=$(mktemp -d "${TMPDIR:-/tmp}/brakmoor-monkey.XXXXXX")
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

# --- The display and the window manager ---
if [ -n "${MONKEY_DISPLAY:-}" ]; then
  Xvfb ":$MONKEY_DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -ac >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  display=$MONKEY_DISPLAY
else
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ac 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  display=$(tr -d '\n' <"$work/display")
fi
export DISPLAY=":$display"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { say "Xvfb did not start on $DISPLAY"; cat "$work/xvfb.log"; exit 1; }

# Focus and raise on a click, nothing else: no root menu, no key bindings.
cat >"$work/openbox.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <desktops><number>1</number></desktops>
  <keyboard></keyboard>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
  </mouse>
  <menu></menu>
</openbox_config>
EOF
HOME=$work openbox --config-file "$work/openbox.xml" >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

# --- The editor, on a pyramid file in the editor's own layout ---
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
"$cli" format examples/showcase.json -o "$work/start.json"
cp "$work/start.json" "$work/original.json"
cp build-asan/brakmoor-editor "$work/"
run_as=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$work"
  run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
"${run_as[@]}" env HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
  BRAKMOOR_EMULATOR="true {file}" \
  ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$work/brakmoor-editor" "$work/start.json" >"$work/editor.log" 2>&1 &
editor=$!
pids+=("$editor")

fail() {
  say "FAILED: $*"
  import -window root "$work/failure.png" 2>/dev/null || true
  tail -n 60 "$work/editor.log" || true
  say "the editor's log, a screenshot and the files are in $work; replay with: scripts/run-monkey.sh $seconds $seed"
  exit 1
}
alive() { kill -0 "$editor" 2>/dev/null; }

main=""
for _ in $(seq 600); do
  alive || fail "the editor stopped while starting"
  main=$(xdotool search --onlyvisible --pid "$editor" --name 'Brakmoor Level Editor 1\.0 - Room' 2>/dev/null | head -n 1 || true)
  [ -n "$main" ] && break
  sleep 0.1
done
[ -n "$main" ] || fail "no window within a minute"
say "the editor runs on $DISPLAY"

# --- The storm ---
RANDOM=$seed
chars=({a..z} {0..9})
keys=(Return Escape Tab shift+Tab space Left Right Up Down shift+Left shift+Right Delete BackSpace Home End
  Prior Next "${chars[@]}" minus plus ctrl+z ctrl+y ctrl+shift+z ctrl+x ctrl+c ctrl+v ctrl+d ctrl+a F1 F5 F8 F9 ctrl+shift+l ctrl+m
  ctrl+plus ctrl+minus ctrl+0 alt+Left alt+Right alt+Up alt+Down)
inputs=0
windows=()
geometry() { # sets X Y WIDTH HEIGHT of a window; false when it is gone
  local shell
  shell=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || return 1
  eval "$shell"
}
point() { # a random point inside the window, below the main window's menu bar
  local top=0
  [ "$1" = "$main" ] && top=30
  px=$((X + RANDOM % WIDTH))
  py=$((Y + top + RANDOM % (HEIGHT > top ? HEIGHT - top : 1)))
}
end=$((SECONDS + seconds))
events=0
while ((SECONDS < end)); do
  alive || fail "the editor stopped after $events events"
  if ((events % 10 == 0)); then
    mapfile -t windows < <(xdotool search --onlyvisible --pid "$editor" 2>/dev/null || true)
  fi
  ((${#windows[@]} > 0)) || { sleep 0.1; events=$((events + 1)); continue; }
  window=${windows[RANDOM % ${#windows[@]}]}
  choice=$((RANDOM % 100))
  if ! geometry "$window"; then
    events=$((events + 1))
    continue
  fi
  if ((choice < 35)); then
    point "$window"
    button=1
    ((RANDOM % 6 == 0)) && button=3
    repeat=1
    ((RANDOM % 8 == 0)) && repeat=2
    xdotool mousemove "$px" "$py" click --repeat "$repeat" "$button" 2>/dev/null || true
    inputs=$((inputs + repeat))
  elif ((choice < 55)); then
    point "$window"
    xdotool mousemove "$px" "$py" mousedown 1 2>/dev/null || true
    for _ in 1 2 3; do
      point "$window"
      xdotool mousemove "$px" "$py" 2>/dev/null || true
    done
    xdotool mouseup 1 2>/dev/null || true
    inputs=$((inputs + 1))
  elif ((choice < 85)); then
    xdotool key "${keys[RANDOM % ${#keys[@]}]}" 2>/dev/null || true
    inputs=$((inputs + 1))
  elif ((choice < 95)); then
    # A menu by the keyboard: Alt, then one to four menus to the right of
    # File (Edit, View, Tools, Help), down to an entry, and choose it.
    moves=(alt)
    for ((i = 0; i <= RANDOM % 4; i++)); do moves+=(Right); done
    for ((i = 0; i <= RANDOM % 9; i++)); do moves+=(Down); done
    moves+=(Return)
    xdotool key --delay 30 "${moves[@]}" 2>/dev/null || true
    inputs=$((inputs + 1))
  else
    word=""
    for ((i = 0; i <= RANDOM % 6; i++)); do word+=${chars[RANDOM % ${#chars[@]}]}; done
    xdotool type --delay 10 "$word" 2>/dev/null || true
    inputs=$((inputs + ${#word}))
  fi
  events=$((events + 1))
  sleep 0.02
done
say "$events events sent ($inputs inputs)"

# --- It still answers, saves a file that loads, and undoes back to the start ---
file_state() { stat -c '%i %y' "$work/start.json"; }
settle() { # closes dialogs and menus, then puts the focus on the room canvas
  for _ in $(seq 8); do
    alive || fail "the editor stopped while its dialogs were closed"
    xdotool key Escape 2>/dev/null || true
    sleep 0.2
  done
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  geometry "$main" || fail "the main window is gone"
  # The right button drops a drag and changes nothing; the press gives the canvas the focus.
  xdotool mousemove $((X + 60)) $((Y + 110)) click 3 2>/dev/null || true
}
save() { # Ctrl+S, and the file on disk changes
  local before
  before=$(file_state)
  xdotool key ctrl+s
  for _ in $(seq 300); do
    [ "$(file_state)" != "$before" ] && return 0
    alive || fail "the editor stopped on Ctrl+S"
    sleep 0.1
  done
  return 1
}
answered=""
for _ in 1 2 3; do
  settle
  if save; then
    answered=yes
    break
  fi
done
[ -n "$answered" ] || fail "the editor did not answer Ctrl+S within 30 s"
cp "$work/start.json" "$work/saved.json"
report=$("$cli" check --json "$work/saved.json" 2>"$work/check.log" || true)
[ "${report:0:1}" = "{" ] || fail "the saved file does not load: $(head -c 300 "$work/check.log")"
changed="the same pyramid as at the start"
cmp -s "$work/saved.json" "$work/original.json" ||
  changed="a pyramid of $(($(grep -c '"type"' "$work/saved.json") - $(grep -c '"type"' "$work/original.json"))) objects more than at the start"
say "it answers, and Ctrl+S saved a file that loads: $changed"

undone=0
while ! cmp -s "$work/start.json" "$work/original.json"; do
  ((undone <= inputs + 400)) || fail "$undone presses of Ctrl+Z did not give back the starting file"
  settle
  batch=()
  for _ in $(seq 200); do batch+=(ctrl+z); done
  xdotool key --delay 2 "${batch[@]}"
  undone=$((undone + 200))
  save || fail "the editor did not answer Ctrl+S after Ctrl+Z"
done
alive || fail "the editor stopped"
if grep -q -E 'ERROR: AddressSanitizer|runtime error:' "$work/editor.log"; then fail "a sanitizer report"; fi
say "passed: $events events in $seconds s; $undone presses of Ctrl+Z gave back the starting file"
rm -rf "$work"
