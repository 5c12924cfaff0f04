#!/usr/bin/env bash
# Installs the Debian packages the project needs, only when some are missing.
# Runs as root, or through sudo otherwise. Does nothing when all are present.
set -euo pipefail

PACKAGES=(
  g++ cmake make pkg-config
  qt6-base-dev libgl-dev libqt6svg6
  qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n
  nlohmann-json3-dev libpng-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  help2man bash-completion
  fonts-liberation
)
# Extra groups: `setup.sh fuzz` adds what the sanitizer and fuzz builds need,
# `setup.sh screen` what looking at the real window needs, `setup.sh packaging`
# what building and checking the Debian package needs, `setup.sh bench` what
# timing whole commands needs, `setup.sh emulator` the Atari emulator and the
# 6502 C compiler that the emulator test runs and builds a stand-in game with,
# `setup.sh format` what lays out and checks the C++ sources.
CONTRIB=()
for group in "$@"; do
  case "$group" in
    fuzz) PACKAGES+=(clang libclang-rt-14-dev libfuzzer-14-dev) ;;
    screen) PACKAGES+=(xvfb imagemagick x11-utils openbox xdotool fonts-dejavu-core qt6ct) ;;
    packaging) PACKAGES+=(dpkg-dev file desktop-file-utils appstream lintian shared-mime-info man-db) ;;
    bench) PACKAGES+=(hyperfine) ;;
    format) PACKAGES+=(clang-format) ;;
    # atari800 is in Debian's contrib section (it can load ROM files that
    # Debian does not ship; its built-in OS serves without them).
    emulator) PACKAGES+=(cc65); CONTRIB+=(atari800) ;;
    *) echo "setup.sh: unknown group '$group' (known: fuzz, screen, packaging, bench, emulator, format)" >&2; exit 2 ;;
  esac
done

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=()
for p in "${PACKAGES[@]}"; do installed "$p" || missing+=("$p"); done
missing_contrib=()
for p in "${CONTRIB[@]}"; do installed "$p" || missing_contrib+=("$p"); done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_contrib[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || {
    echo "setup.sh: need root or sudo to install ${missing[*]} ${missing_contrib[*]}" >&2
    exit 1
  }
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ ${#missing_contrib[@]} -gt 0 ]; then
  # A private apt configuration: the system's own sources with contrib added,
  # with package lists and downloads of its own, so that the system's apt
  # set-up is left exactly as it was. Only the packages themselves are
  # installed into the system.
  echo "Installing missing packages from Debian contrib: ${missing_contrib[*]}"
  private=$(mktemp -d)
  chmod 755 "$private"  # apt downloads as its own user
  trap '$SUDO rm -rf "$private"' EXIT
  mkdir -p "$private/sources" "$private/lists/partial" "$private/cache/archives/partial"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed -E 's/^(Components:.*\bmain\b.*)$/\1 contrib/' "$f" >"$private/sources/$(basename "$f")"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -E '/^deb /s/( main)( |$)/\1 contrib\2/' /etc/apt/sources.list >"$private/sources/sources.list.list"
  fi
  apt_private=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$private/sources"
    -o Dir::State::Lists="$private/lists" -o Dir::Cache="$private/cache"
    -o Dir::Cache::Archives="$private/cache/archives")
  $SUDO apt-get "${apt_private[@]}" update -qq
  $SUDO apt-get "${apt_private[@]}" install -y -qq --no-install-recommends "${missing_contrib[@]}"
fi
