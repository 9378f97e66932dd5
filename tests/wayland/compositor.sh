# Helpers for the scripts that drive the real program on a Wayland compositor nested in a
# virtual X server (started by tests/input/run-under-wm.sh with PARUMIN_WM=none). The program
# runs with Qt's wayland platform and no DISPLAY; the test's pointer and keys are real X input
# into the compositor's window, which passes them on as Wayland input.
#   source compositor.sh PROGRAM
# Then: start_compositor weston|mutter|kwin, start_program, and the helpers below.

set -euo pipefail
[ -n "${WAYLAND_TRACE:-}" ] && set -x

program=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/parumin-wayland-XXXXXX")
compositor_pid='' pid=''
fullscreen_action=()
finish() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  [ -z "$compositor_pid" ] || kill "$compositor_pid" 2>/dev/null || true
  [ -n "${keep_work:-}" ] || rm -rf "$work"
}
trap finish EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp "$program" "$work/parumin"
settings="$work/parumin.ini"
# The compositor's window covers the top of the X screen; a pointer below it is outside.
outside_y=1015

# said: what the program printed, beside the protocol log.
said() { grep -v -E '^\[ *[0-9]+\.[0-9]+\] ' "$work/program.log" || true; }
# protocol: the requests the program sent and the events it received.
protocol() { grep -E '^\[ *[0-9]+\.[0-9]+\] ' "$work/program.log" || true; }

fail() {
  echo "FAIL: $*" >&2
  [ -z "$(said)" ] || { echo "the program said:" >&2; said >&2; }
  [ ! -f "$work/shot.png" ] || cp "$work/shot.png" "${TMPDIR:-/tmp}/wayland-failed.png"
  exit 1
}

cp932_lines() { printf '%s\r\n' "$@" | iconv -f UTF-8 -t CP932; }

# within <seconds> <command...>: whether the command succeeds within that many seconds.
within() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# start_compositor weston|mutter|kwin: the compositor in a window of 1280 × 1000 at the top of the X
# screen, and its keys: maximise_keys and restore_keys for the active window, fullscreen_keys
# (none on mutter and KWin, whose full-screen keys are unbound by default), and on KWin
# fullscreen_action, the command that runs its window menu's full-screen action.
start_compositor() {
  export WAYLAND_DISPLAY=parumin-test
  case "$1" in
    weston) start_weston; maximise_keys=super+shift+m restore_keys=super+shift+m fullscreen_keys=super+shift+f ;;
    mutter) start_mutter; maximise_keys=super+Up restore_keys=super+Down fullscreen_keys='' ;;
    kwin) start_kwin; maximise_keys=super+Prior restore_keys=super+Prior fullscreen_keys=''
      # KWin's full-screen action has no key by default; its window menu's entry runs the same
      # action, which KWin's shortcut service runs on request.
      fullscreen_action=(dbus-send --session --type=method_call --dest=org.kde.kglobalaccel /component/kwin
                         org.kde.kglobalaccel.Component.invokeShortcut 'string:Window Fullscreen') ;;
    *) fail "no such compositor: $1" ;;
  esac
  within 30 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || { cat "$work/compositor.log" >&2; fail "$1 did not start"; }
}
# weston with its X11 backend, without its panel.
start_weston() {
  cat >"$work/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff707070
locking=false
animation=none
startup-animation=none
EOF
  weston --backend=x11-backend.so --width=1280 --height=1000 --socket="$WAYLAND_DISPLAY" \
    --config="$work/weston.ini" >"$work/compositor.log" 2>&1 &
  compositor_pid=$!
}
# KDE's kwin_wayland, in a window on the X display. Debian gives its binary a file capability
# that a container may not grant, so a copy without it runs.
start_kwin() {
  cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
  "$work/kwin_wayland" --x11-display "$DISPLAY" --width 1280 --height 1000 --socket "$WAYLAND_DISPLAY" \
    >"$work/compositor.log" 2>&1 &
  compositor_pid=$!
}
# GNOME's mutter, nested, Wayland only; it needs a session bus (run the script under
# dbus-run-session).
start_mutter() {
  MUTTER_DEBUG_DUMMY_MODE_SPECS=1280x1000 mutter --nested --wayland --no-x11 \
    --wayland-display="$WAYLAND_DISPLAY" >"$work/compositor.log" 2>&1 &
  compositor_pid=$!
}

# shoot [FILE]: a screenshot of the whole X screen, the compositor's window in it.
shoot() { import -window root "${1:-$work/shot.png}"; }

# bounds FILE COLOUR: "X Y W H" of the smallest rectangle that holds every pixel of COLOUR.
bounds() {
  convert "$1" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" -trim \
    -format '%X %Y %w %h' info: 2>/dev/null | tr -d +
}

# pixels X Y W H COLOUR: how many pixels of exactly COLOUR the last screenshot shows there.
pixels() {
  convert "$work/shot.png" -crop "$3x$4+$1+$2" +repage -alpha off -depth 8 \
    -fill black +opaque "$5" -fill white -opaque "$5" -format '%[fx:round(mean*w*h)]' info:
}

# see WHAT CHECK...: screenshots until CHECK succeeds on one; fails naming WHAT after 20 s.
see() {
  local what=$1 deadline=$((SECONDS + 20))
  shift
  until shoot && "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "never saw: $what (last screenshot in ${TMPDIR:-/tmp}/wayland-failed.png)"
    sleep 0.2
  done
}

# alive: the program still runs and has printed no error of the Wayland connection.
alive() {
  kill -0 "$pid" 2>/dev/null || fail "the program ended"
  ! said | grep -q -i -E 'protocol error|fatal error|error [0-9]+:' || fail "the Wayland connection failed"
}

# start_program: the copy in the scratch folder, on the compositor, with no X display; then the
# window's client area, found by the window's own colour: origin_x, origin_y, its top-left.
start_program() {
  # Under AddressSanitizer, leaks are not looked for here: Qt's wayland platform leaves its
  # keyboard maps and protocol objects to the end of the process and is unloaded before the
  # report, which then cannot name it. The same code runs leak-checked on X11.
  local asan=${ASAN_OPTIONS:-}
  [ -z "$asan" ] || asan="$asan:detect_leaks=0"
  # The client's side of the protocol is logged too (WAYLAND_DEBUG), to see what each window asks.
  (cd "$work" && exec env -u DISPLAY QT_QPA_PLATFORM=wayland HOME="$work" XDG_CONFIG_HOME="$work/config" \
    WAYLAND_DEBUG=client ${asan:+ASAN_OPTIONS="$asan"} ./parumin) >"$work/program.log" 2>&1 &
  pid=$!
  see "the window's colour" client_area_found
  # The compositor hears of the X pointer once it enters its window.
  xdotool mousemove 640 "$outside_y"
  sleep 0.1
  xdotool mousemove 640 500
}
client_area_found() {
  local found
  found=$(bounds "$work/shot.png" '#A99C6B')
  [ -n "$found" ] || return 1
  read -r origin_x origin_y client_width client_height <<<"$found"
  [ "$client_width" -ge 700 ] && [ "$client_height" -ge 500 ]
}

# click X Y: a left click at a place of the screen, then a moment for the program.
click() {
  xdotool mousemove "$1" "$2"
  sleep 0.15
  xdotool click 1
  sleep 0.4
}

# still [FILE]: a screenshot with the pointer parked in a corner of the compositor's window,
# so that two such screenshots differ only where the program's windows do.
still() {
  xdotool mousemove 1270 990
  sleep 0.5
  shoot "${1:-$work/shot.png}"
}

# differences A B: how many pixels differ between two screenshots, by more than the shade of a
# glyph's smoothed edge (a control moved by one pixel differs by thousands).
differences() { compare -fuzz 5% -metric AE "$1" "$2" null: 2>&1 | awk '{ printf "%d\n", $1 }' || true; }

# new_window BEFORE AFTER: "X Y W H" of what AFTER shows that BEFORE did not, leaving out the
# drill window's title and menu bars (they only turn inactive when a box opens).
new_window() {
  compare -fuzz 5% "$1" "$2" -compose src -highlight-color white -lowlight-color black "$work/diff.png" 2>/dev/null || true
  convert "$work/diff.png" -fill black -draw "rectangle 0,$((origin_y - 50)) 1279,$((origin_y - 1))" \
    -alpha off -fill black +opaque white -trim -format '%X %Y %w %h' info: 2>/dev/null | tr -d +
}

# boxes_are_transient: every top-level window after the first (the drill window) named the
# drill window its parent as it was made; prints how many there were.
boxes_are_transient() {
  protocol | awk '
    match($0, /get_toplevel\(new id xdg_toplevel@[0-9]+\)/) {
      id = substr($0, RSTART, RLENGTH); gsub(/[^0-9]/, "", id)
      if (main == "") main = id; else { boxes++; pending[id] = 1 }
    }
    match($0, /xdg_toplevel@[0-9]+\.set_parent\(xdg_toplevel@[0-9]+\)/) {
      split(substr($0, RSTART, RLENGTH), part, /[^0-9]+/)
      if (part[3] == main) delete pending[part[2]]
    }
    END { for (id in pending) { print "xdg_toplevel@" id " has no parent" > "/dev/stderr"; bad = 1 }
          print boxes + 0; exit bad }'
}
