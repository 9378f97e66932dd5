# Helpers for the scripts that drive the real program in an X server (the end-to-end tests and
# the memcheck run): start it in a scratch folder of its own, find its window and click its
# controls by their places in the window's client area.
#   source lib.sh PROGRAM [X11CLOSE]
# A script may set, before it sources this: keep_work=1 to keep the scratch folder (and a log
# in it), and paint_wait and click_wait, the seconds to let the window paint after it shows
# and after each click (a program under valgrind runs many times slower).

set -euo pipefail
[ -n "${E2E_TRACE:-}" ] && set -x

program=$1
x11close=${2:-}
paint_wait=${paint_wait:-0.5}
click_wait=${click_wait:-0.3}
work=$(mktemp -d)
trap 'kill "${pid:-0}" 2>/dev/null || true; [ -n "${keep_work:-}" ] || rm -rf "$work"' EXIT
cp "$program" "$work/parumin"
settings="$work/parumin.ini"

fail() { echo "FAIL: $*" >&2; exit 1; }

# Text from UTF-8 to the settings file's code page, lines ending in CR LF.
cp932_lines() { printf '%s\r\n' "$@" | iconv -f UTF-8 -t CP932; }

# start_program [LAUNCHER...]: starts the copy, under LAUNCHER (e.g. valgrind) when given, and
# finds its window and the top of its client area.
start_program() {
  (cd "$work" && exec "$@" ./parumin) &
  pid=$!
  window=$(xdotool search --sync --onlyvisible --pid "$pid" --name 'ぱるみん' | head -n 1)
  [ -n "$window" ] || fail "no window"
  sleep "$paint_wait"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  origin_x=$X
  origin_y=$Y
  # The client area starts below the menu bar: the first row of the window's own colour.
  import -window "$window" "$work/top.png"
  menu_height=$(convert "$work/top.png" -crop 1x120+3+0 +repage -depth 8 txt:- |
                awk -F'[ ,:]+' '/#A99C6B/ && !found { print $2; found = 1 }')
  [ -n "$menu_height" ] || fail "cannot find the client area below the menu bar"
}

# click X Y [PAUSE]: a left click at a place of the client area, then PAUSE seconds
# (click_wait when not given).
click() {
  xdotool mousemove --sync $((origin_x + $1)) $((origin_y + menu_height + $2)) click 1
  sleep "${3:-$click_wait}"
}

# pixels X Y W H COLOUR: how many pixels of exactly COLOUR (#RRGGBB) the last screenshot shows
# in that rectangle of the client area.
pixels() {
  convert "$work/shot.png" -crop "$3x$4+$1+$((menu_height + $2))" +repage -alpha off -depth 8 \
    -fill black +opaque "$5" -fill white -opaque "$5" -format '%[fx:round(mean*w*h)]' info:
}

# at_least N X Y W H COLOUR, and none X Y W H COLOUR: the last screenshot shows at least N
# pixels, or none, of COLOUR in that rectangle.
at_least() { [ "$(pixels "$2" "$3" "$4" "$5" "$6")" -ge "$1" ]; }
none() { [ "$(pixels "$@")" -eq 0 ]; }

# see WHAT CHECK...: takes screenshots of the window until the command CHECK succeeds on one;
# fails, naming WHAT, when 20 seconds pass without it.
see() {
  local what=$1 deadline=$((SECONDS + 20))
  shift
  while :; do
    import -window "$window" "$work/shot.png"
    "$@" && return 0
    [ "$SECONDS" -lt "$deadline" ] || { cp "$work/shot.png" "${TMPDIR:-/tmp}/e2e-failed.png"; fail "never saw: $what (last screenshot in ${TMPDIR:-/tmp}/e2e-failed.png)"; }
    sleep 0.2
  done
}

# Closes the window as its close box does, then answers the farewell with Enter; the program
# must then end of itself.
close_and_answer_farewell() {
  "$x11close" "$window"
  local box="" candidate
  for _ in $(seq 50); do
    for candidate in $(xdotool search --onlyvisible --pid "$pid" --name 'ぱるみん' || true); do
      [ "$candidate" != "$window" ] && box=$candidate
    done
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || fail "no farewell box"
  eval "$(xdotool getwindowgeometry --shell "$box")"
  xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  sleep 0.3
  xdotool key --clearmodifiers Return
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  ! kill -0 "$pid" 2>/dev/null || fail "the program did not end after the farewell"
  local status=0
  wait "$pid" || status=$?
  # expect_killed=1: the program runs under a launcher that kills it on purpose (SIGKILL, 137).
  if [ -n "${expect_killed:-}" ]; then
    [ "$status" -eq 137 ] || fail "the program was not killed as planned (status $status)"
  else
    [ "$status" -eq 0 ] || fail "the program ended with an error"
  fi
}
