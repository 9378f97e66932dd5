#!/usr/bin/env bash
# A whole run played with the real screen reader, as a blind child plays it: Orca (Debian's orca
# package) speaks through speech-dispatcher and espeak-ng, and the child (orca_child.py) hears
# only what Orca says, from the spoken lines of Orca's debug log, and answers with real key
# presses (XTEST, through xdotool) into the program's window.
#
# Inside an X server of its own (tests/input/run-under-wm.sh), the script starts the desktop session
# (desktop_session.sh: a session bus, the accessibility bus and registry, openbox), a
# speech-dispatcher of its own (its socket, configuration and logs in the scratch folder; the
# espeak-ng module; the sound goes to ALSA's null device, so nothing is heard and no sound server
# is needed), then Orca with a private home (orca_launcher.py), and only once Orca is listening
# the program: Qt asks once, at start, whether a screen reader is there. Each process it started
# is stopped by its own id when it ends.
#   play_with_orca.sh PROGRAM CHILD LAUNCHER BUS_LAUNCHER REGISTRY
# (BUS_LAUNCHER and REGISTRY are at-spi2-core's at-spi-bus-launcher and at-spi2-registryd.)
# ORCA_CHILD_ARGS adds options to the child (orca_child.py --help). ORCA_LANE_TIME_LIMIT=SECONDS
# (one of the せいげんじかん menu's: 180, 300, ...) starts the program with that time limit
# instead of the default minute; with the child's --by-tab, which needs more than a minute for
# a run, it tries the goal's message boxes on a program without short keys. The ctest test sets
# neither. ORCA_KEEP_LOGS=FOLDER keeps the logs of a failed run there.
set -euo pipefail
[ -n "${E2E_TRACE:-}" ] && set -x

program=$1
child=$2
launcher=$3
bus_launcher=$4
registry=$5
source "$(dirname "$0")/desktop_session.sh"

# A home of the test's own for everything started from here: no setting, cache or socket of
# the user's is read or written, and none is left behind.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime" GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

start_session_bus
start_accessibility_bus "$bus_launcher" "$registry"
start_window_manager

# speech-dispatcher, from a configuration folder of its own. Every client started from here
# talks to it through SPEECHD_ADDRESS; SPEECHD_CMD makes a client that cannot reach it fail
# instead of spawning another one. Its log (at level 5, every line it is sent) shows that Orca
# speaks through it.
speechd_conf="$work/speech-dispatcher"
speechd_socket="$work/speechd.sock"
mkdir -p "$speechd_conf/modules" "$work/speechd-log"
cp /etc/speech-dispatcher/modules/espeak-ng.conf "$speechd_conf/modules/"
cat >"$speechd_conf/speechd.conf" <<EOF
CommunicationMethod "unix_socket"
SocketPath "$speechd_socket"
Timeout 0
LogLevel 5
LogDir "$work/speechd-log"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ja"
EOF
export SPEECHD_ADDRESS="unix_socket:$speechd_socket" SPEECHD_CMD=/bin/false
speech-dispatcher --run-single --config-dir "$speechd_conf" --socket-path "$speechd_socket" --timeout 0 \
  --pid-file "$work/speechd.pid" >"$work/speechd-log/stdout" 2>&1 &
started+=($!)
wait_for "speech-dispatcher socket" test -S "$speechd_socket"

# spd_answers: whether speech-dispatcher answers on its socket with the espeak-ng module loaded.
spd_answers() {
  /usr/bin/python3 -c '
import speechd, sys
client = speechd.SSIPClient("parumin-test", autospawn=False)
modules = client.list_output_modules()
client.close()
sys.exit(0 if "espeak-ng" in modules else 1)'
}
wait_for "espeak-ng module in speech-dispatcher" spd_answers

before_orca="IsEnabled=$(a11y_status IsEnabled) ScreenReaderEnabled=$(a11y_status ScreenReaderEnabled)"
# Orca, with its line-buffered debug log, which is all the child hears. It speaks its own words
# in English whatever the user's language (the child knows Orca's "alert" and "push button").
orca_log="$work/orca-debug.log"
LC_ALL=C.UTF-8 LANGUAGE='' /usr/bin/python3 "$launcher" run "$XDG_DATA_HOME/orca" "$orca_log" >"$work/orca-stdout" 2>&1 &
orca_pid=$!
started+=("$orca_pid")
orca_listening() {
  kill -0 "$orca_pid" || fail "Orca stopped at its start: $(tail -n 20 "$orca_log" "$work/orca-stdout" 2>&1)"
  grep -q "ORCA: Starting registry" "$orca_log" && grep -q "SPEECH OUTPUT:" "$orca_log" || return 1
  [ "$(a11y_status IsEnabled)" = true ] || [ "$(a11y_status ScreenReaderEnabled)" = true ]
}
wait_for "Orca listening (its registry started, its first words spoken, accessibility switched on)" orca_listening
echo "accessibility before Orca: $before_orca; with Orca:" \
  "IsEnabled=$(a11y_status IsEnabled) ScreenReaderEnabled=$(a11y_status ScreenReaderEnabled)"
speechd_log="$work/speechd-log/speech-dispatcher.log"
# orca_speaks_here: whether Orca is a client of this speech-dispatcher and espeak-ng has made
# sound of what it was sent.
orca_speaks_here() {
  grep -q "CLIENT_NAME [^|]*:Orca:" "$speechd_log" && grep -q "Sending [0-9]* samples to audio" "$speechd_log"
}
wait_for "Orca speaking through this lane's speech-dispatcher and espeak-ng" orca_speaks_here

child_args=()
if [ -n "${ORCA_LANE_TIME_LIMIT:-}" ]; then
  printf '[seigenjikan]\r\nseigenjikan=%d\r\n' "$ORCA_LANE_TIME_LIMIT" >"$work/parumin.ini"
  child_args+=(--time-limit "$ORCA_LANE_TIME_LIMIT")
fi
start_program "$program"

status=0
# shellcheck disable=SC2086  # ORCA_CHILD_ARGS are words for the child
/usr/bin/python3 "$child" --log "$orca_log" --speechd-log "$speechd_log" --program-pid "$program_pid" \
  --orca-bindings "/usr/bin/python3 $launcher bindings $work/bindings-prefs" "${child_args[@]}" ${ORCA_CHILD_ARGS:-} ||
  status=$?
kill -0 "$orca_pid" 2>/dev/null || { echo "Orca was no longer running at the end" >&2; status=1; }
if [ "$status" -ne 0 ] && [ -n "${ORCA_KEEP_LOGS:-}" ]; then
  mkdir -p "$ORCA_KEEP_LOGS"
  cp -r "$orca_log" "$work/orca-stdout" "$work/speechd-log" "$ORCA_KEEP_LOGS/"
  echo "The logs of Orca and speech-dispatcher are in $ORCA_KEEP_LOGS" >&2
fi
exit "$status"
