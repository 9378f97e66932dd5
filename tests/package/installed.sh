# Installs a build with `cmake --install --prefix` into a scratch folder of the tester's own and
# sets `program` to the installed program, then sources ../e2e/lib.sh and play.sh for it; the
# scratch folder goes when the script ends.
#   source installed.sh <build dir> <x11close>
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
program=$prefix/bin/parumin
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh" "$program" "$2"
source "$(dirname "${BASH_SOURCE[0]}")/play.sh"
trap 'kill "${pid:-0}" 2>/dev/null || true; rm -rf "$work" "$prefix"' EXIT
