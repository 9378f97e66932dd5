#!/usr/bin/env bash
# Unpacks the package into a scratch root and plays its program there twice, each player with a
# home of their own and no settings file, each typing their own name:
#  1. as root (the tester when not root), with the program's folder as the package leaves it,
#     mode 0755 and so writable by root, as /usr/bin is;
#  2. as a user who is not root (nobody, 65534; the tester again when not root) once nobody may
#     write the root.
# The program writes nothing into its own folder, ever; each player's own file holds that
# player's name and nothing of the other's.
#   plays_read_only.sh <package.deb> <x11close>   (in an X server of its own: tests/input/run-under-wm.sh)
set -euo pipefail
package=$1 x11close=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"
program=$root/usr/bin/parumin
source "$(dirname "$0")/../e2e/lib.sh" "$program" "$x11close"
source "$(dirname "$0")/play.sh"
trap 'kill "${pid:-0}" 2>/dev/null || true; chmod -R u+w "$root"; rm -rf "$work" "$root"' EXIT
chmod 755 "$root"
chmod 711 "$work"
unpacked=$(listing "$root")

first_home=$work/first
new_home "$first_home"
play "$first_home" 'Papa' "$program"
[ "$(listing "$root")" = "$unpacked" ] ||
  { diff <(echo "$unpacked") <(listing "$root") >&2 || true; fail "the first player's close wrote into the program's folder"; }
expect_first_file "$first_home/.config/parumin/parumin.ini" 'Papa'

chmod -R a-w "$root"
second=()
second_owner=
if [ "$(id -u)" -eq 0 ]; then
  second=(setpriv --reuid 65534 --regid 65534 --clear-groups --)
  second_owner=65534
fi
second_home=$work/second
new_home "$second_home" "$second_owner"
play "$second_home" 'Hanako' "${second[@]}" "$program"
[ "$(listing "$root")" = "$unpacked" ] || fail "the second player's close wrote into the program's folder"
expect_first_file "$second_home/.config/parumin/parumin.ini" 'Hanako'
expect_first_file "$first_home/.config/parumin/parumin.ini" 'Papa'
echo "PASS: the installed program kept each player's settings in that player's own file"
