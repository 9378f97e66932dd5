#!/usr/bin/env bash
# Takes docs/hidpi.png: the game at device pixel ratio 2 (QT_SCALE_FACTOR=2) under Xvfb, on its
# welcome panel (left) and after one answer (right, with the verdict's picture), side by side.
# Look at it: every text whole, the keys at their places, the pixel art in sharp 2 × 2 blocks.
#
#   bench/hidpi-screenshot.sh [game binary] [output]
#
# Defaults: build-bench/window/parumin, docs/hidpi.png. The game runs as a copy in a scratch
# folder, so no settings file of anyone's is read or written.
set -euo pipefail

repo=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
game=$(readlink -f "${1:-$repo/build-bench/window/parumin}")
output=$(readlink -f "${2:-$repo/docs/hidpi.png}")
scale=2
[ -x "$game" ] || { echo "no game at $game: build it first (cmake --build build-bench --target parumin)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid= pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

n=90
while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
Xvfb :$n -screen 0 2000x1500x24 -noreset >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=:$n XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done

cp "$game" "$work/parumin"
(cd "$work" && exec ./parumin >/dev/null 2>&1) &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name 'ぱるみん' | head -n 1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
# The client area starts below the menu bar: the first row of the window's own colour.
menu_height=$(import -window "$window" png:- | convert - -crop 1x240+6+0 +repage -depth 8 txt:- |
              awk -F'[ ,:]+' '/#A99C6B/ && !found { print $2; found = 1 }')
click() { # click X Y: a left click at a place of the client area, in the window's own pixels
  xdotool mousemove --sync $((X + scale * $1)) $((Y + menu_height + scale * $2)) click 1
  sleep 0.5
}

import -window "$window" "$work/welcome.png"
click $((32 + 152 + 44)) $((16 + 336 + 16))   # "ＯＫ！"
click $((48 + 52)) $((104 + 52))             # the start key
click $((472 + 132)) $((16 + 40))            # "もんだい"
click $((472 + 44)) $((264 + 40))            # the digit key 1
click $((472 + 132)) $((424 + 36))           # "こたえあわせ"
import -window "$window" "$work/answered.png"
convert \( "$work/welcome.png" -background '#808080' -gravity east -splice 16x0 \) "$work/answered.png" \
  +append +repage -define png:exclude-chunks=date,time "$output"
echo "wrote $output ($(identify -format '%wx%h' "$output")), window ${WIDTH}x${HEIGHT} at scale $scale"
