#!/usr/bin/env bash
# Builds the program and its tests in every CMake build type with GCC and with clang, warnings
# as errors: 8 builds in build-types/<compiler>-<type>, through ccache when it is installed.
# Slow; not part of the test command. Prints one line per build and fails if any build failed.
#   scripts/check-build-types.sh [build folder root (default build-types)] [build...]
# A build is <compiler>-<type>, e.g. clang-Release; without any, all eight are built.
set -uo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
root=${1:-build-types}
shift || true

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
declare -A compilers=([gcc]="g++ gcc" [clang]="clang++ clang")
# The optimised types first: the optimisers' warnings are the ones a debug build never shows.
builds=(gcc-Release gcc-MinSizeRel clang-Release clang-MinSizeRel
        gcc-Debug clang-Debug clang-RelWithDebInfo gcc-RelWithDebInfo)
[ $# -eq 0 ] || builds=("$@")
failed=0
for build in "${builds[@]}"; do
  compiler=${build%%-*} type=${build#*-}
  read -r cxx cc <<<"${compilers[$compiler]}"
  dir=$root/$build
  log=$dir.log
  mkdir -p "$root"
  started=$SECONDS
  # Benchmarks aside: they are measured, not shipped or tested.
  if cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DCMAKE_CXX_COMPILER="$cxx" \
       -DCMAKE_C_COMPILER="$cc" -DPARUMIN_WERROR=ON -DPARUMIN_BENCHMARKS=OFF "${launcher[@]}" >"$log" 2>&1 &&
     cmake --build "$dir" -j "$(nproc)" -- -k 0 >>"$log" 2>&1; then
    echo "ok     $compiler $type ($((SECONDS - started)) s)"
  else
    echo "FAILED $compiler $type ($((SECONDS - started)) s): see $log"
    grep -m 5 -E 'error|Error' "$log" | sed 's/^/       /'
    failed=1
  fi
done
exit $failed
