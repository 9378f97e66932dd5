#!/usr/bin/env bash
# A portable copy of the program (the build's own, copied into a folder with its settings file)
# started twice by a player who also has a per-user file, as an installed copy leaves one: each
# start reads the file beside the copy, so the name in it survives both closes, and the per-user
# file is never touched.
#   plays_portable_copy.sh <program> <x11close>   (in an X server of its own: tests/input/run-under-wm.sh)
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/play.sh"

home=$work/home
new_home "$home"
own=$home/.config/parumin/parumin.ini
mkdir -p "$(dirname "$own")"
cp932_lines '[namae]' 'namae=おとうさん' > "$own"
cp "$own" "$work/own.ini"
cp932_lines '[namae]' 'namae=たろう' > "$settings"

for start in 1 2; do
  play "$home" '' "$work/parumin"
  grep -q -a -F "$(cp932_lines 'namae=たろう')" "$settings" ||
    { xxd "$settings" | head -40; fail "start $start: the copy's own name is lost"; }
done
cmp "$work/own.ini" "$own" || fail "the per-user file changed"
echo "PASS: the portable copy kept its own name across two starts"
