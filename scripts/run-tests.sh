#!/usr/bin/env bash
# Runs every test suite against the builds that setup.sh made. Called by `./setup.sh test`.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

echo "== tests (all labels) =="
ctest --test-dir build --output-on-failure -j "$(nproc)"
