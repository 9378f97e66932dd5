#!/usr/bin/env bash
# A whole run played the way a screen reader plays it: through the desktop's accessibility bus
# (AT-SPI) alone. Inside an X server of its own (tests/input/run-under-wm.sh), the script starts what a desktop
# session would (desktop_session.sh): a D-Bus session bus of its own, the accessibility bus with
# its registry, and openbox; it says that a screen reader is listening, starts the program in a
# scratch folder and lets the client (Debian's python3 with pyatspi) play. Each process it
# started is stopped by its own id when it ends.
#   play_with_a_screen_reader.sh PROGRAM CLIENT BUS_LAUNCHER REGISTRY
# (BUS_LAUNCHER and REGISTRY are at-spi2-core's at-spi-bus-launcher and at-spi2-registryd.)
set -euo pipefail
[ -n "${E2E_TRACE:-}" ] && set -x

program=$1
client=$2
bus_launcher=$3
registry=$4
source "$(dirname "$0")/desktop_session.sh"

start_session_bus
start_accessibility_bus "$bus_launcher" "$registry"

# A screen reader says it is listening, as Orca does. Qt reads this once, when a program starts.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null

start_window_manager
start_program "$program"

/usr/bin/python3 "$client"
