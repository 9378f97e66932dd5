#!/usr/bin/env bash
# The real program on a Wayland compositor, through real input: it starts and paints the
# window's colours; the About box's and the farewell's title bars offer no maximise, and clicking
# where Qt's own title bar has its maximise box changes nothing; a box that the compositor
# maximises or puts full screen by its own keys comes back as it was, without a protocol error;
# with PARUMIN_BOXES_OVER_WINDOW=1, each box opens over the drill window (=report prints where
# it opens); the About box opened again comes back at its own size; the drill window maximised
# or made larger by its corner keeps every control at its place; and the farewell answered with
# Enter writes the typed name into the settings file.
#   play.sh weston|mutter|kwin PROGRAM   (inside an X server: tests/input/run-under-wm.sh with
#                                    PARUMIN_WM=none; mutter and kwin under dbus-run-session)
compositor=$1
shift
source "$(dirname "$0")/compositor.sh"

start_compositor "$compositor"
start_program

# The first frame in the window's own colours: the window, two digit keys and the race bars.
at_least() { [ "$(pixels "$2" "$3" "$4" "$5" "$6")" -ge "$1" ]; }
first_frame() {
  at_least 2000 "$origin_x" "$origin_y" 200 40 '#A99C6B' &&
    at_least 3000 $((origin_x + 474)) $((origin_y + 98)) 85 85 '#800080' &&
    at_least 3000 $((origin_x + 562)) $((origin_y + 98)) 85 85 '#FF8000' &&
    at_least 5000 $((origin_x + 34)) $((origin_y + 514)) 300 60 '#325E92'
}
see "the first frame in the window's colours" first_frame
alive

# A name, and Enter for "ＯＫ！": the welcome panel goes, the kind title shows.
xdotool type --delay 50 taro
xdotool key Return
see "the kind title's panel" at_least 3000 $((origin_x + 34)) $((origin_y + 18)) 300 60 '#39868C'

# maximise_box_survives NAME BOX...: with the box at X Y W H, a click where Qt's own title bar
# would have its maximise box, then the compositor's maximise and full-screen keys: each leaves
# the screen as it was and the program running.
maximise_box_survives() {
  local name=$1 x=$2 y=$3 w=$4
  still "$work/box.png"
  # Qt's title bar: buttons 18 pixels wide, 5 apart, 8 from the right edge, centred in 30 rows.
  click $((x + w - 8 - 18 - 5 - 9)) $((y + 15))
  still
  alive
  [ "$(differences "$work/box.png" "$work/shot.png")" -eq 0 ] || fail "a click on the $name's title bar where maximise would be changed the screen"
  # A double click on its title bar, which maximises a window on many desktops.
  xdotool mousemove $((x + w / 3)) $((y + 12))
  sleep 0.15
  xdotool click --repeat 2 --delay 80 1
  still
  alive
  [ "$(differences "$work/box.png" "$work/shot.png")" -eq 0 ] || fail "a double click on the $name's title bar changed the screen"
  local keys
  for keys in $maximise_keys $fullscreen_keys; do
    xdotool mousemove $((x + w / 2)) $((y + 60))
    sleep 0.2
    xdotool key "$keys"
    sleep 1
    alive
    still
    [ "$(differences "$work/box.png" "$work/shot.png")" -eq 0 ] || fail "the $name did not come back as it was after $keys"
  done
  if [ ${#fullscreen_action[@]} -gt 0 ]; then
    "${fullscreen_action[@]}"
    sleep 1
    alive
    still
    [ "$(differences "$work/box.png" "$work/shot.png")" -eq 0 ] || fail "the $name did not come back as it was after the window menu's full screen"
  fi
}

# over_the_window NAME: whether the box's centre lies in the drill window's client area. With
# PARUMIN_BOXES_OVER_WINDOW=1 it must (a compositor that places a box over its parent); with
# =report the place is only printed.
over_the_window() {
  local centre_x=$((box_x + box_w / 2)) centre_y=$((box_y + box_h / 2)) where
  where="the $1 at $box_x,$box_y ($box_w × $box_h), the drill window's client area at $origin_x,$origin_y ($client_width × $client_height)"
  if [ "$centre_x" -ge "$origin_x" ] && [ "$centre_x" -lt $((origin_x + client_width)) ] &&
    [ "$centre_y" -ge "$origin_y" ] && [ "$centre_y" -lt $((origin_y + client_height)) ]; then
    where="over the window: $where"
  else
    where="not over the window: $where"
    [ "${PARUMIN_BOXES_OVER_WINDOW:-}" != 1 ] || fail "$where"
  fi
  [ "${PARUMIN_BOXES_OVER_WINDOW:-}" != report ] || echo "PLACEMENT on $compositor: $where"
}

# The About box, from the menu by the pointer.
still "$work/before-about.png"
click $((origin_x + 80)) $((origin_y - 11))
click $((origin_x + 134)) $((origin_y + 10))
still "$work/about.png"
read -r box_x box_y box_w box_h <<<"$(new_window "$work/before-about.png" "$work/about.png")"
[ "${box_w:-0}" -ge 298 ] || fail "no About box came up (${box_w:-none} × ${box_h:-none})"
over_the_window "About box"
convert "$work/about.png" -crop "${box_w}x${box_h}+$box_x+$box_y" +repage "$work/about-box.png"
maximise_box_survives "About box" "$box_x" "$box_y" "$box_w"
# Its own close box closes it; opened again, it comes back at its own size.
click $((box_x + box_w - 14)) $((box_y + 14))
still
[ "$(differences "$work/before-about.png" "$work/shot.png")" -eq 0 ] || fail "the About box's close box left the screen changed"
click $((origin_x + 80)) $((origin_y - 11))
click $((origin_x + 134)) $((origin_y + 10))
still "$work/about-again.png"
read -r box_x box_y box_w box_h <<<"$(new_window "$work/before-about.png" "$work/about-again.png")"
[ "${box_w:-0}x${box_h:-0}" = "$(identify -format '%wx%h' "$work/about-box.png")" ] ||
  fail "the About box came back at ${box_w:-?} × ${box_h:-?}, not at its own size"
xdotool key Return
still
[ "$(differences "$work/before-about.png" "$work/shot.png")" -eq 0 ] || fail "Enter on the About box's オーケー left the screen changed"

# The drill window maximised by the compositor: every control where it was in the client area.
client_before=$work/client.png
convert "$work/before-about.png" -crop "759x594+$origin_x+$origin_y" +repage "$client_before"
# A click on a bare place of the client area makes the drill window the active one.
click $((origin_x + 4)) $((origin_y + 4))
xdotool key $maximise_keys
sleep 1
alive
see "the maximised window" client_area_found
[ "$client_width" -gt 1000 ] || fail "the window was not maximised (its client area is $client_width wide)"
still
convert "$work/shot.png" -crop "759x594+$origin_x+$origin_y" +repage "$work/client-maximised.png"
[ "$(differences "$client_before" "$work/client-maximised.png")" -eq 0 ] || fail "a control moved when the window was maximised"
xdotool key $restore_keys
sleep 1
see "the window back at its size" client_area_found
[ "$client_width" -lt 800 ] || fail "the window did not come back from maximised"

# The drill window made larger by its corner, where Qt draws the title bar (the compositor's
# own frame has its corner elsewhere): every control stays where it was.
if [ "$compositor" != kwin ]; then
  xdotool mousemove $((origin_x + client_width + 1)) $((origin_y + client_height + 1))
  sleep 0.2
  xdotool mousedown 1
  for step in 1 2 3 4 5; do
    xdotool mousemove $((origin_x + client_width + 1 + 20 * step)) $((origin_y + client_height + 1 + 12 * step))
    sleep 0.1
  done
  xdotool mouseup 1
  sleep 0.5
  alive
  width_before=$client_width
  see "the larger window" client_area_found
  [ "$client_width" -gt "$width_before" ] || fail "the window's corner did not resize it"
  click $((origin_x + 4)) $((origin_y + 4))
  still
  convert "$work/shot.png" -crop "759x594+$origin_x+$origin_y" +repage "$work/client-larger.png"
  # After a resize by hand Qt draws the three tick marks of a race bar in another shade (a dozen
  # pixels); a control moved by one pixel differs by thousands.
  [ "$(differences "$client_before" "$work/client-larger.png")" -le 20 ] || fail "a control moved when the window was made larger"
fi

# The farewell, from the drill window's close box on Qt's title bar (8 pixels from the right,
# 18 wide, in the 30 rows above the menu bar).
still "$work/before-farewell.png"
click $((origin_x + client_width + 3 - 8 - 9)) $((origin_y - 22 - 15))
still "$work/farewell.png"
read -r box_x box_y box_w box_h <<<"$(new_window "$work/before-farewell.png" "$work/farewell.png")"
[ "${box_h:-0}" -gt 40 ] || fail "no farewell came up"
over_the_window "farewell"
maximise_box_survives "farewell" "$box_x" "$box_y" "$box_w"
xdotool mousemove $((box_x + box_w / 2)) $((box_y + box_h / 2))
sleep 0.2
xdotool key Return
within 10 eval '! kill -0 "$pid" 2>/dev/null' || fail "the program did not end after the farewell"
status=0
wait "$pid" || status=$?
pid=''
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ -z "$(said)" ] || fail "the program printed something"
boxes=$(boxes_are_transient) || fail "a box was not made transient for the drill window"
[ "$boxes" -ge 2 ] || fail "the protocol log shows $boxes boxes, not the About box and the farewell"
[ -f "$settings" ] || fail "the farewell wrote no settings file"
grep -q -a -F "$(cp932_lines 'namae=taro')" "$settings" || { xxd "$settings" >&2; fail "the typed name is not in the settings file"; }
echo "PASS: the program plays on $compositor, its boxes offer no maximise and survive the compositor's, and the farewell saves"
