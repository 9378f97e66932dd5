#!/usr/bin/env bash
# Set up a Debian 12 machine for ぱるみん, installing what is missing with apt-get (through sudo
# when you are not root), then:
#   ./setup.sh play      build the game alone (no tests) in build-play and start it
#   ./setup.sh test      build everything in build and run every test (scripts/run-tests.sh)
#   ./setup.sh package   build the Debian package build-package/parumin_<version>_<arch>.deb
# Each mode installs only what it needs.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

mode=${1:-}
play_packages=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev libfontconfig-dev libx11-dev fonts-ipafont-gothic
  qt6-translations-l10n)
package_packages=("${play_packages[@]}" dpkg-dev file)
test_packages=(
  "${package_packages[@]}" pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth xdotool openbox xfwm4 imagemagick x11-utils x11-xserver-utils
  libxdamage-dev libxfixes-dev libxtst-dev valgrind
  desktop-file-utils appstream lintian libnss-wrapper strace
  qt6-base-private-dev dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  orca speech-dispatcher espeak-ng speech-dispatcher-espeak-ng python3-speechd
  weston qt6-wayland
)
case "$mode" in
  play) packages=("${play_packages[@]}") ;;
  test) packages=("${test_packages[@]}") ;;
  package) packages=("${package_packages[@]}") ;;
  *) echo "usage: $0 play|test|package" >&2; exit 2 ;;
esac

install_missing() {
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

install_missing
case "$mode" in
  test) exec scripts/run-tests.sh ;;
  package)
    package=$(scripts/build-package.sh build-package | tail -n 1)
    echo "Built $package; install it with: sudo apt install ./$package"
    exit 0 ;;
esac

cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-play -j "$(nproc)" --target parumin
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are empty): start ./setup.sh play from a desktop session." >&2
  exit 1
fi
exec build-play/window/parumin
