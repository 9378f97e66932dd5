#!/usr/bin/env bash
# A whole run played the way a screen reader plays it: through the desktop's accessibility bus
# (AT-SPI) alone. Inside the X server that xvfb-run gives it, the script starts what a desktop
# session would: a D-Bus session bus of its own, the accessibility bus with its registry, and
# openbox; it says that a screen reader is listening, starts the program in a scratch folder
# and lets the client (Debian's python3 with pyatspi) play. Each process it started is stopped
# by its own id when it ends.
#   play_with_a_screen_reader.sh PROGRAM CLIENT BUS_LAUNCHER REGISTRY
# (BUS_LAUNCHER and REGISTRY are at-spi2-core's at-spi-bus-launcher and at-spi2-registryd.)
set -euo pipefail
[ -n "${E2E_TRACE:-}" ] && set -x

program=$1
client=$2
bus_launcher=$3
registry=$4
work=$(mktemp -d)
started=()  # in the order of starting; stopped the other way round
stop_all() {
  local i
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    kill "${started[i]}" 2>/dev/null || true
    wait "${started[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop_all EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# wait_for WHAT COMMAND...: runs COMMAND until it succeeds, for at most 30 seconds.
wait_for() {
  local what=$1
  shift
  for _ in $(seq 300); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "no $what after 30 s"
}

# The session bus.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/session-bus" &
started+=($!)
wait_for "session bus" test -s "$work/session-bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/session-bus")
export DBUS_SESSION_BUS_ADDRESS

# named BUS NAME: whether NAME has an owner on BUS. Asking this starts nothing, whereas a call
# to a name with no owner would have D-Bus start a service of its own choosing.
named() {
  dbus-send "$1" --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner "string:$2" |
    grep -q 'boolean true'
}

# The accessibility bus, which the launcher starts and names on the session bus.
"$bus_launcher" --launch-immediately &
started+=($!)
wait_for "accessibility bus" named --session org.a11y.Bus
a11y_address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress | tr -d ' ')

# The registry, which lists the programs on the accessibility bus.
"$registry" &
started+=($!)
wait_for "accessibility registry" named --bus="$a11y_address" org.a11y.atspi.Registry

# A screen reader says it is listening, as Orca does. Qt reads this once, when a program starts.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null

openbox --sm-disable >/dev/null 2>&1 &
started+=($!)
wait_for "window manager" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

cp "$program" "$work/parumin"
(cd "$work" && exec ./parumin) &
started+=($!)

/usr/bin/python3 "$client"
