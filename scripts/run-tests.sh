#!/usr/bin/env bash
# Builds and runs every test suite; `./setup.sh test` calls it once the packages are installed.
#   0. every C and C++ source in the layout of .clang-format;
#   1. the whole suite (every label, the Debian package's included) on `build`;
#   2. the whole suite again on an AddressSanitizer + UndefinedBehaviorSanitizer build
#      (build-asan), which must report nothing; the package, built without sanitizers, once is
#      enough;
#   3. the libFuzzer targets, built with clang (build-fuzz) and run for a bounded time each.
# Every build treats warnings as errors and stops when a test layer's tools are missing, so the
# run never passes with fewer tests. FUZZ_SECONDS (default 60) is the time per fuzz target.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}
started=$SECONDS
lap() { echo "-- $1 after $((SECONDS - started)) s"; }
# configure <build dir> [cmake options...]: quiet unless it fails.
configure() {
  local dir=$1 log
  shift
  log=$(mktemp)
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$log" 2>&1 || { cat "$log" >&2; rm -f "$log"; return 1; }
  rm -f "$log"
}

strict=(-DPARUMIN_WERROR=ON -DPARUMIN_REQUIRE_ALL_LAYERS=ON)

echo "== format =="
scripts/check-format.sh

echo "== build =="
configure build "${strict[@]}"
cmake --build build -j "$jobs"
lap "build"

echo "== tests (all labels) =="
ctest --test-dir build --output-on-failure -j "$jobs"
lap "tests"

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer (all labels but package) =="
# -O1 with line tables only, as the sanitizers advise: it builds in two thirds of the time of
# -O2 -g on two cores, and the tests run as fast.
configure build-asan -DPARUMIN_SANITIZE=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "${strict[@]}"
cmake --build build-asan -j "$jobs"
lap "sanitizer build"
# Every report goes to a file of its own as well as failing its test, so that a report from a
# child process whose exit status nobody looks at is still seen.
reports=$(mktemp -d "${TMPDIR:-/tmp}/sanitizer-reports-XXXXXX")
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:log_path=$reports/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-third-party.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE package || { cat "$reports"/* 2>/dev/null; exit 1; }
if compgen -G "$reports/*" >/dev/null; then
  echo "sanitizer reports:" >&2
  cat "$reports"/* >&2
  exit 1
fi
rm -rf "$reports"
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
lap "sanitizer tests"

echo "== fuzzing, ${fuzz_seconds} s per target =="
configure build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DPARUMIN_FUZZ=ON "${strict[@]}"
settings_fuzzer=build-fuzz/tests/fuzz/fuzz_settings
engine_fuzzers=(answer_text multiplier_text drill)
cmake --build build-fuzz -j "$jobs" --target fuzz_settings "${engine_fuzzers[@]/#/fuzz_}"

artifacts=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-artifacts-XXXXXX")
export FUZZ_ARTIFACTS=$artifacts
# Runs one engine target from a copy of its seeds; the seeds in the repository stay as they are.
fuzz_engine() {
  local name=$1 corpus
  corpus=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-corpus-$name-XXXXXX")
  cp -R "tests/fuzz/engine/corpus/$name/." "$corpus/"
  echo "== fuzz_$name for ${fuzz_seconds}s =="
  build-fuzz/tests/fuzz/engine/fuzz_$name -max_total_time="$fuzz_seconds" -print_final_stats=1 \
    -artifact_prefix="$artifacts/$name-" "$corpus" 2>&1 | grep -v -E '^#[0-9]+ +(NEW|REDUCE|pulse)'
  local status=${PIPESTATUS[0]}
  rm -rf "$corpus"
  return "$status"
}
# Two lanes, one per core: the settings file and the typed answer; the drill and the multiplier.
lane() {
  local status=0 target
  for target in "$@"; do
    if [ "$target" = settings ]; then
      tests/fuzz/run-fuzzers.sh -t "$fuzz_seconds" "$settings_fuzzer" || status=1
    else
      fuzz_engine "$target" || status=1
    fi
  done
  return $status
}
failed=0
lane settings answer_text > "$artifacts/lane.log" 2>&1 &
other_lane=$!
lane drill multiplier_text || failed=1
wait "$other_lane" || failed=1
cat "$artifacts/lane.log"
if [ "$failed" -ne 0 ]; then
  echo "a fuzz target found a problem; inputs in $artifacts" >&2
  exit 1
fi
rm -rf "$artifacts"
lap "fuzzing"
echo "== every suite passed =="
