#!/usr/bin/env bash
# Installs a build with `cmake --install --prefix` into a scratch folder of the tester's own, with
# a settings file shipped beside the program there, and plays the installed program: though its
# folder can be written, it keeps the player's settings in the player's own file, started from
# the shipped one, and writes nothing under the prefix.
#   plays_installed_prefix.sh <build dir> <x11close>   (in an X server of its own: tests/input/run-under-wm.sh)
set -euo pipefail
source "$(dirname "$0")/installed.sh" "$1" "$2"

shipped=$prefix/bin/parumin.ini
cp932_lines '; set up by the school' '[mondaisuu]' 'mondaisuu=10' '[school]' 'room=3' > "$shipped"
cp "$shipped" "$work/shipped.ini"
installed=$(listing "$prefix")

home=$work/home
new_home "$home"
play "$home" 'Taro' "$program"
[ "$(listing "$prefix")" = "$installed" ] ||
  { diff <(echo "$installed") <(listing "$prefix") >&2 || true; fail "the close wrote under the prefix"; }
cmp "$work/shipped.ini" "$shipped" || fail "the shipped file changed"
own=$home/.config/parumin/parumin.ini
[ -f "$own" ] || fail "no settings file at $own"
for line in '; set up by the school' 'mondaisuu=10' 'room=3' 'namae=Taro'; do
  grep -q -a -F "$(cp932_lines "$line")" "$own" || { xxd "$own" | head -40; fail "the player's file lacks '$line'"; }
done
echo "PASS: the program installed into a prefix kept the settings in the player's own file"
