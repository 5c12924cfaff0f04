#!/usr/bin/env bash
# Installs the Debian packages the project needs, only when some are missing.
# Runs as root, or through sudo otherwise. Does nothing when all are present.
set -euo pipefail

PACKAGES=(
  g++ cmake make pkg-config
  qt6-base-dev libgl-dev libqt6svg6
  nlohmann-json3-dev libpng-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation
)
# Extra groups: `setup.sh fuzz` adds what the sanitizer and fuzz builds need,
# `setup.sh screen` what looking at the real window needs, `setup.sh packaging`
# what building and checking the Debian package needs, `setup.sh bench` what
# timing whole commands needs.
for group in "$@"; do
  case "$group" in
    fuzz) PACKAGES+=(clang libclang-rt-14-dev libfuzzer-14-dev) ;;
    screen) PACKAGES+=(xvfb imagemagick x11-utils openbox xdotool fonts-dejavu-core) ;;
    packaging) PACKAGES+=(dpkg-dev file desktop-file-utils appstream) ;;
    bench) PACKAGES+=(hyperfine) ;;
    *) echo "setup.sh: unknown group '$group' (known: fuzz, screen, packaging, bench)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup.sh: need root or sudo to install ${missing[*]}" >&2; exit 1; }
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
