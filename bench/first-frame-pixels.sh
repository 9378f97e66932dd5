#!/usr/bin/env bash
# Compares what two builds of the game show at start, pixel by pixel, for the first start (no
# settings file) and a returning child's ("はなこ" in her file): the screen 3 s after start,
# and again after the window was unmapped and mapped, which repaints it whole with the fonts
# the program holds by then. Xvfb, no window manager, LANG=C.UTF-8.
#
#   bench/first-frame-pixels.sh OLD_PARUMIN NEW_PARUMIN      (exit 1 when a pixel differs)
set -euo pipefail
old=$(readlink -f "$1")
new=$(readlink -f "$2")
work=$(mktemp -d)
n=90
while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
Xvfb :$n -screen 0 1280x1024x24 -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
export DISPLAY=:$n LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb

shots() { # shots <binary> <start> <name>: <name>.png and <name>-repainted.png
  local dir=$work/$3 pid window
  mkdir -p "$dir"
  cp "$1" "$dir/parumin"
  if [ "$2" = returning ]; then
    printf '%s\r\n' '[mondaisuu]' 'mondaisuu=2' '[seigenjikan]' 'seigenjikan=60' \
      '[syurui]' 'syurui=くりあがりありのたしざん' '[kigou]' 'kigou=＋' '[namae]' 'namae=はなこ' \
      '[減点の有無]' '減点の有無=減点あり' '[倍率の設定]' '繰無足算=0' '繰有足算=1' '混合足算=0.5' \
      '繰無引算=0' '繰有引算=1' '混合引算=0.5' '掛算=1.5' | iconv -f UTF-8 -t CP932 >"$dir/parumin.ini"
  fi
  "$dir/parumin" >/dev/null 2>&1 &
  pid=$!
  sleep 3
  import -window root "$work/$3.png"
  window=$(xdotool search --onlyvisible --pid "$pid" --name 'ぱるみん' | head -n 1)
  xdotool windowunmap --sync "$window"
  xdotool windowmap --sync "$window"
  sleep 1
  import -window root "$work/$3-repainted.png"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
}

status=0
for start in first returning; do
  shots "$old" "$start" "old-$start"
  shots "$new" "$start" "new-$start"
  for shot in "$start" "$start-repainted"; do
    differ=$(compare -metric AE "$work/old-$shot.png" "$work/new-$shot.png" null: 2>&1 || true)
    echo "$shot: $differ pixels differ"
    [ "$differ" = 0 ] || status=1
  done
done
exit $status
