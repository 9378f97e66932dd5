#!/usr/bin/env bash
# Runs each fuzz binary it is given for a bounded time; builds nothing.
#   tests/fuzz/run-fuzzers.sh [-t seconds] <build>/tests/fuzz/fuzz_<name> ...
# A binary fuzz_<name> starts from the seeds in tests/fuzz/corpus/<name> (copied, so the
# repository's seeds stay as they are) and uses tests/fuzz/<name>.dict when there is one.
# Findings go to $FUZZ_ARTIFACTS (default: a fresh temp folder). Exit status 1 when any
# binary found something.
set -euo pipefail

here="$(dirname "$(readlink -f "$0")")"
seconds=60
if [ "${1:-}" = "-t" ]; then
  seconds=$2
  shift 2
fi
if [ $# -eq 0 ]; then
  echo "usage: $0 [-t seconds] fuzz-binary..." >&2
  exit 2
fi

artifacts=${FUZZ_ARTIFACTS:-$(mktemp -d "${TMPDIR:-/tmp}/fuzz-artifacts-XXXXXX")}
mkdir -p "$artifacts"
failed=0
for binary in "$@"; do
  name=$(basename "$binary")
  name=${name#fuzz_}
  corpus=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-corpus-$name-XXXXXX")
  if [ -d "$here/corpus/$name" ]; then cp -R "$here/corpus/$name/." "$corpus/"; fi
  options=(-max_total_time="$seconds" -artifact_prefix="$artifacts/$name-" -print_final_stats=1)
  if [ -f "$here/$name.dict" ]; then options+=(-dict="$here/$name.dict"); fi
  echo "== fuzz_$name for ${seconds}s =="
  if ! "$binary" "${options[@]}" "$corpus"; then
    echo "fuzz_$name found a problem; inputs in $artifacts" >&2
    failed=1
  fi
  rm -rf "$corpus"
done
exit $failed
