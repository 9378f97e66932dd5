#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs to find the program:
# the menu entry, the metainfo, the icon at every size as hard-edged pixel art, and the binary
# that the entry starts.
#   check-install.sh <build dir> <scratch prefix> <app id> [<binary target name>]
set -euo pipefail
build=$1 prefix=$2 app_id=$3 binary=${4:-}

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

exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
if [ -n "$binary" ]; then
  [ "$exec_name" = "$binary" ] || fail "the entry starts '$exec_name', the program is '$binary'"
  [ -x "$prefix/bin/$binary" ] || fail "the program is not installed at $prefix/bin/$binary"
else
  echo "note: the program target is not part of this build; its installation was not checked"
fi
echo "install layout ok under $prefix"
