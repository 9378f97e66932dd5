#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs to find the program:
# the menu entry, the metainfo, the icon at every size as hard-edged pixel art, and the binary
# that the entry starts by its full path.
#   check-install.sh <build dir> <scratch prefix> <app id> [<binary target name>]
set -euo pipefail
build=$1 prefix=$2 app_id=$3 binary=${4:-}
case $prefix in /*) ;; *) prefix=$PWD/$prefix ;; esac

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

entry=$prefix/share/applications/parumin.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ -f "$entry" ] || fail "no menu entry at $entry"
[ -f "$metainfo" ] || fail "no metainfo at $metainfo"
desktop-file-validate "$entry"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "installed metainfo does not validate"
grep -q '<launchable type="desktop-id">parumin.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not name the installed menu entry"

icon_name=$(sed -n 's/^Icon=//p' "$entry")
for size in 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon_name.png
  [ -f "$png" ] || fail "no ${size}x${size} icon named '$icon_name'"
  read -r w h colours < <(identify -format '%w %h %k\n' "$png")
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x${h}"
  # Smooth scaling would blend neighbouring pixels into new colours.
  [ "$colours" -le 16 ] || fail "$png has $colours colours: it was not scaled pixel for pixel"
done

# Exec names the installed program by its full path; a path the entry format must quote is
# unquoted here as a desktop would: the string value's "\\" first, then the quoted argument's "\x".
exec_value=$(sed -n 's/^Exec=//p' "$entry")
program=$exec_value
if [[ $program == \"*\" ]]; then
  program=$(printf '%s' "${program:1:${#program}-2}" | sed -e 's/\\\\/\\/g' -e 's/\\\(.\)/\1/g')
fi
program=${program//%%/%}
if [ -n "$binary" ]; then
  [ "$program" = "$prefix/bin/$binary" ] || fail "the entry starts '$exec_value', the program is $prefix/bin/$binary"
  [ -x "$program" ] || fail "the program is not installed at $program"
else
  echo "note: the program target is not part of this build; its installation was not checked"
fi
echo "install layout ok under $prefix"
