#!/usr/bin/env bash
# The installed program (a build installed with `cmake --install --prefix`) started with neither
# HOME nor XDG_CONFIG_HOME set, as some launchers and service managers start programs: it keeps
# the player's settings in the home that the user's account names in the password database
# (here a database of the test's own, through nss_wrapper), and writes nothing under the prefix.
# A save killed between its temp file and the rename leaves the old file whole, and a later save
# removes that temp file once it is old, and nothing else.
#   plays_without_home.sh <build dir> <x11close> <libnss_wrapper.so>   (in an X server of its own: tests/input/run-under-wm.sh)
set -euo pipefail
nss_wrapper=$3
source "$(dirname "$0")/installed.sh" "$1" "$2"
installed=$(listing "$prefix")

account=$work/account
mkdir -p "$account"
echo "player:x:$(id -u):$(id -g):Player:$account:/bin/sh" > "$work/passwd"
echo "player:x:$(id -g):" > "$work/group"
accounts=(env LD_PRELOAD="$nss_wrapper" NSS_WRAPPER_PASSWD="$work/passwd" NSS_WRAPPER_GROUP="$work/group")
xauth_home=$work/x
new_home "$xauth_home"

play_without_home=1 play "$xauth_home" 'Jiro' "${accounts[@]}" "$program"
own=$account/.config/parumin/parumin.ini
expect_first_file "$own" 'Jiro'
[ "$(listing "$prefix")" = "$installed" ] || fail "the close wrote under the prefix"
[ "$(find "$xauth_home" -mindepth 1)" = "$xauth_home/.Xauthority" ] || fail "the close wrote where no variable pointed"

# A save killed between its temp file and the rename (strace kills the program as it asks for
# the rename) leaves the temp file and the old settings file as they were.
folder=$(dirname "$own")
cp "$own" "$work/before.ini"
killed_at_rename=(strace -f -qq -o /dev/null -e trace=rename,renameat,renameat2
                  -e inject=rename,renameat,renameat2:signal=KILL)
expect_killed=1 play_without_home=1 play "$xauth_home" 'Saburo' "${killed_at_rename[@]}" "${accounts[@]}" "$program"
cmp "$work/before.ini" "$own" || fail "the killed save changed the settings file"
mapfile -t leftovers < <(find "$folder" -name '.parumin.ini.*.tmp')
[ ${#leftovers[@]} -eq 1 ] || fail "the killed save left ${#leftovers[@]} temp files, not one"
# Long after, beside a fresh temp file of a save running now and files that only look like one,
# the next save removes the killed save's temp file and nothing else.
touch -d '1 hour ago' "${leftovers[0]}"
fresh=$folder/.parumin.ini.89ef4567.tmp
look_alikes=("$folder/.parumin.ini.0123abc.tmp" "$folder/.other.ini.0123abcd.tmp" "$folder/parumin.ini.0123abcd.tmp")
for file in "$fresh" "${look_alikes[@]}"; do echo other > "$file"; done
touch -d '1 hour ago' "${look_alikes[@]}"
play_without_home=1 play "$xauth_home" '' "${accounts[@]}" "$program"
[ ! -e "${leftovers[0]}" ] || fail "the old temp file of the killed save is still there"
for file in "$fresh" "${look_alikes[@]}"; do [ -e "$file" ] || fail "the save removed $file"; done
grep -q -a -F "$(cp932_lines 'namae=Jiro')" "$own" || fail "the later close lost the name"
echo "PASS: without HOME the installed program kept the settings in the account's home"
