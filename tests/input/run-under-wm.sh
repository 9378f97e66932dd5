#!/usr/bin/env bash
# Runs a command in a virtual X server of its own, under the openbox window manager, so that
# focus and activation work as on a desktop.
#
# The server is started here rather than through xvfb-run: xvfb-run waits for the server's
# ready signal with a plain `wait`, which blocks for good when a busy machine delivers the
# signal before the wait begins. Xvfb chooses a free display itself and writes its number once
# it takes connections.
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

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
server=$!
within 60 test -s "$scratch/display" || fail "Xvfb gave no display within 60 seconds"
export DISPLAY=":$(head -n 1 "$scratch/display")"
unset XAUTHORITY WAYLAND_DISPLAY

# A machine busy with a build can keep openbox from starting for some seconds; a test that ran
# without it would see no frame, no allowed actions and no activation, so wait for it or fail.
openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
wm=$!
managing() {
  kill -0 "$wm" 2>/dev/null || fail "openbox stopped before it managed the screen"
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}
within 60 managing || fail "openbox did not manage the screen within 60 seconds"

status=0
"$@" || status=$?
exit "$status"
