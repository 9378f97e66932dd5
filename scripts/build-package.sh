#!/usr/bin/env bash
# Builds the Debian package parumin_<version>_<arch>.deb in a build folder of its own: a Release
# build without tests, with Debian's hardening flags, then `cpack -G DEB`. Prints the package's
# path as its last line.
#   scripts/build-package.sh <build dir> [cmake options...]
# Needs cmake, ninja-build, g++, qt6-base-dev, libx11-dev, dpkg-dev (dpkg-buildflags, dpkg-shlibdeps) and file.
set -euo pipefail
source_dir=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
build_dir=${1:?usage: $0 <build dir> [cmake options...]}
shift

# The flags Debian builds its own packages with: stack protector, fortified functions, full RELRO.
# Asked from the source folder, whose path they map out of the binary.
CPPFLAGS="$(cd "$source_dir" && dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(cd "$source_dir" && dpkg-buildflags --get CXXFLAGS) $CPPFLAGS"
LDFLAGS="$(cd "$source_dir" && dpkg-buildflags --get LDFLAGS) -Wl,-z,now"
export CPPFLAGS CXXFLAGS LDFLAGS

log=$(mktemp)
trap 'rm -f "$log"' EXIT
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "$@" \
  >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
cmake --build "$build_dir" -j "$(nproc)"
rm -f "$build_dir"/parumin_*.deb
(cd "$build_dir" && cpack -G DEB >"$log" 2>&1) || { cat "$log" >&2; exit 1; }

packages=("$build_dir"/parumin_*_"$(dpkg --print-architecture)".deb)
[ -f "${packages[0]}" ] || { cat "$log" >&2; echo "cpack made no package" >&2; exit 1; }
echo "${packages[0]}"
