# The parts of a desktop session that the runs through the accessibility bus share, sourced by
# play_with_a_screen_reader.sh and play_with_orca.sh inside an X server of their own (tests/input/run-under-wm.sh) gives
# them: a scratch folder, a D-Bus session bus of their own, the accessibility bus with its
# registry, openbox, and the program started in the scratch folder. Each process started here
# (or handed to `started`) is stopped by its own id when the script ends, the last first.
# Needs bash with `set -euo pipefail`.

work=$(mktemp -d)
exec 9>&2  # fail's own way out, also from a check whose errors wait_for hides
started=()  # in the order of starting; stopped the other way round
# stop PID: asks the process to stop, and kills it when it has not within five seconds (Orca's
# own shutdown can wait for ever on a bus that is going away).
stop() {
  kill "$1" 2>/dev/null || return 0
  local _ state
  for _ in $(seq 50); do
    state=$(ps -o stat= -p "$1" 2>/dev/null || true)
    [ -z "$state" ] || [[ $state == Z* ]] && break  # gone, or ended and waiting to be reaped
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
stop_all() {
  local i
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do stop "${started[i]}"; done
  rm -rf "$work"
}
trap stop_all EXIT

fail() { echo "FAIL: $*" >&9; exit 1; }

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

# named BUS NAME: whether NAME has an owner on BUS. Asking this starts nothing, whereas a call
# to a name with no owner would have D-Bus start a service of its own choosing.
named() {
  dbus-send "$1" --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner "string:$2" |
    grep -q 'boolean true'
}

start_session_bus() {
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/session-bus" &
  started+=($!)
  wait_for "session bus" test -s "$work/session-bus"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/session-bus")
  export DBUS_SESSION_BUS_ADDRESS
}

# start_accessibility_bus BUS_LAUNCHER REGISTRY: the accessibility bus, which the launcher
# starts and names on the session bus, and the registry, which lists the programs on it.
# Sets a11y_address.
start_accessibility_bus() {
  "$1" --launch-immediately &
  started+=($!)
  wait_for "accessibility bus" named --session org.a11y.Bus
  a11y_address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' ')
  "$2" &
  started+=($!)
  wait_for "accessibility registry" named --bus="$a11y_address" org.a11y.atspi.Registry
}

# a11y_status PROPERTY: prints the value ("true" or "false") of PROPERTY of org.a11y.Status.
a11y_status() {
  dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Get \
    string:org.a11y.Status "string:$1" | awk '{print $NF}'
}

start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  started+=($!)
  wait_for "window manager" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
}

# start_program PROGRAM: a copy of the program in the scratch folder, started there, so that its
# settings file is a new one beside it. Sets program_pid.
start_program() {
  cp "$1" "$work/parumin"
  (cd "$work" && exec ./parumin) &
  program_pid=$!
  started+=("$program_pid")
}
