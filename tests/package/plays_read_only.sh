#!/usr/bin/env bash
# Unpacks the package into a scratch root that nobody may write, starts its program there as a
# user who is not root with a scratch home and no settings file, closes it as its close box does,
# and finds the settings of the first close in that user's own file, byte for byte.
#   plays_read_only.sh <package.deb> <x11close>   (under xvfb-run)
set -euo pipefail
package=$1 x11close=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"
program=$root/usr/bin/parumin
source "$(dirname "$0")/../e2e/lib.sh" "$program" "$x11close"
trap 'kill "${pid:-0}" 2>/dev/null || true; rm -rf "$work" "$root"' EXIT

# The player: nobody (65534) when the test runs as root, else the user running it.
player=()
if [ "$(id -u)" -eq 0 ]; then
  player=(setpriv --reuid 65534 --regid 65534 --clear-groups --)
fi
home=$work/home
mkdir "$home"
cp "$XAUTHORITY" "$home/.Xauthority"
chmod 755 "$root"
chmod -R a-w "$root"
chmod 711 "$work"
[ ${#player[@]} -eq 0 ] || chown -R 65534:65534 "$home"

env -i HOME="$home" DISPLAY="$DISPLAY" XAUTHORITY="$home/.Xauthority" PATH=/usr/bin:/bin LANG=C.UTF-8 \
  "${player[@]}" "$program" &
pid=$!
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --pid "$pid" --name 'ぱるみん' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its window showed"
  sleep 0.2
done
[ -n "$window" ] || fail "no window"
sleep 0.5
close_and_answer_farewell

settings=$home/.config/parumin/parumin.ini
[ -f "$settings" ] || { find "$home" -name '*.ini' >&2; fail "no settings file at $settings"; }
expected=$work/expected.ini
cp932_lines '[mondaisuu]' 'mondaisuu=2' '[seigenjikan]' 'seigenjikan=60' \
  '[syurui]' 'syurui=くりあがりありのたしざん' '[kigou]' 'kigou=＋' '[namae]' 'namae=' \
  '[減点の有無]' '減点の有無=減点あり' '[倍率の設定]' '繰無足算=0' '繰有足算=1' '混合足算=0.5' \
  '繰無引算=0' '繰有引算=1' '混合引算=0.5' '掛算=1.5' > "$expected"
cmp "$expected" "$settings" || { xxd "$settings" | head -40; fail "settings file differs"; }
echo "PASS: the installed program kept its settings in the player's own file"
