#!/usr/bin/env bash
# Runs a command in a virtual X server of its own, under a window manager, so that focus and
# activation work as on a desktop. PARUMIN_WM names the window manager: openbox (the default),
# xfwm4, kwin_x11 or mutter, or none for a command that starts its own; PARUMIN_SCREEN the
# screen's size (default 1280x1024).
#
# The server is started here rather than through xvfb-run: xvfb-run waits for the server's
# ready signal with a plain `wait`, which blocks for good when a busy machine delivers the
# signal before the wait begins. Here the signal only sets a flag that a loop looks at. (Xvfb's
# own choice of a free display, -displayfd, is no better: two servers choosing at once can
# remove each other's socket.)
set -euo pipefail
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parumin-x-XXXXXX")
server='' wm=''
stop() {
  [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$scratch"
}
trap stop EXIT
# fail <what>: says what went wrong, with what the server and the window manager said.
fail() {
  echo "$1" >&2
  cat "$scratch"/*.log >&2 2>/dev/null || true
  exit 1
}
# within <seconds> <command...>: whether the command succeeds within that many seconds.
within() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# start_server <display number>: whether a server of ours now takes connections there. A server
# that finds the display taken stops at once.
ready=0
trap 'ready=1' USR1
start_server() {
  ready=0
  (trap '' USR1; exec Xvfb ":$1" -screen 0 "${PARUMIN_SCREEN:-1280x1024}x24" -nolisten tcp >>"$scratch/xvfb.log" 2>&1) &
  server=$!
  within 60 eval '[ "$ready" = 1 ] || ! kill -0 "$server" 2>/dev/null'
  [ "$ready" = 1 ] && kill -0 "$server" 2>/dev/null
}
# A display far from xvfb-run's, which counts up from 99.
display=$((200 + RANDOM % 800))
# start_any_server: a server of ours on the next display that is free.
start_any_server() {
  for _ in $(seq 20); do
    while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
    start_server "$display" && break
    kill "$server" 2>/dev/null || true
    server=''
    display=$((display + 1))
  done
  [ -n "$server" ] || fail "Xvfb did not start"
  export DISPLAY=":$display"
}
unset XAUTHORITY WAYLAND_DISPLAY

# A machine busy with a build can keep the window manager from starting for some seconds; a test
# that ran without it would see no frame, no allowed actions and no activation, so wait for it or
# fail.
wm_name=${PARUMIN_WM:-openbox}
case "$wm_name" in
  openbox) wm_command=(openbox --sm-disable) ;;
  xfwm4) wm_command=(xfwm4 --compositor=off --sm-client-disable) ;;
  kwin_x11) wm_command=(kwin_x11 --replace) ;;
  mutter) wm_command=(mutter --x11 --replace) ;;
  none) wm_command=() ;;
  *) fail "unknown window manager $wm_name" ;;
esac
# Each window manager starts with its own settings, in a home of this run's.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
if [ "$wm_name" != openbox ] && [ "$wm_name" != none ] && [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  wm_command=(dbus-run-session -- "${wm_command[@]}")
fi
wm_gone=0
managing() {
  if ! kill -0 "$wm" 2>/dev/null; then
    wm_gone=1
    return 0
  fi
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}
# On a busy machine the window manager now and then cannot open a display whose server has just
# come up ("Failed to open the display"), while other servers start and stop: such a start is
# tried again, on another display.
for attempt in 1 2 3; do
  start_any_server
  [ ${#wm_command[@]} -eq 0 ] && break
  "${wm_command[@]}" >"$scratch/wm.log" 2>&1 &
  wm=$!
  wm_gone=0
  within 60 managing || fail "$wm_name did not manage the screen within 60 seconds"
  [ "$wm_gone" = 0 ] && break
  [ "$attempt" -lt 3 ] || fail "$wm_name stopped before it managed the screen, three times"
  echo "$wm_name stopped before it managed :$display ($(tail -n 1 "$scratch/wm.log")); starting again" >&2
  kill "$server" 2>/dev/null || true
  wait "$server" "$wm" 2>/dev/null || true
  server='' wm=''
  display=$((display + 1))
done

status=0
"$@" || status=$?
exit "$status"
