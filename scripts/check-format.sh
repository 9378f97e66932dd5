#!/usr/bin/env bash
# Fails when a C or C++ source of the repository differs from .clang-format's layout, and names
# the files. The code page table is generated and left as its generator writes it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
command -v clang-format >/dev/null || { echo "clang-format is missing (Debian package clang-format)" >&2; exit 1; }
mapfile -t sources < <(git ls-files '*.c' '*.cpp' '*.h' | grep -v '^engine/settings/Cp932Table.cpp$')
unformatted=()
for file in "${sources[@]}"; do
  clang-format --style=file --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "not formatted (run: clang-format -i FILE):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "format: ${#sources[@]} sources follow .clang-format"
