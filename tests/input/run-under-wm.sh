#!/usr/bin/env bash
# Runs a command in a virtual X server of its own, under a window manager, so that focus and
# activation work as on a desktop; every test layer that needs an X server starts it here.
#   run-under-wm.sh COMMAND [ARGUMENTS...]
# PARUMIN_WM names the window manager: openbox (the default), xfwm4, kwin_x11 or mutter, or none
# for a command that starts its own; PARUMIN_SCREEN the screen's size (default 1280x1024). The
# command runs with DISPLAY and XAUTHORITY set for that server, and HOME and XDG_CONFIG_HOME in a
# scratch folder; when it ends, the server, the window manager and whatever else is left with that
# home are stopped and the folder removed, and its exit status is the script's.
#
# Xvfb chooses the display itself (-displayfd): it takes the first number whose abstract socket
# no live server holds, which no other server can then take until it stops, whatever number that
# one asks for; a script that guesses a number can lose it to another server meanwhile. Clients
# connect through that abstract socket, so a server that stops elsewhere and removes a socket
# file of the same number does not cut this one off. The server also never resets (-noreset):
# after a reset at the last client's exit, a client connecting meanwhile fails to open the
# display.
set -euo pipefail
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parumin-x-XXXXXX")
server='' wm='' lock=''
# stop_ours: stops every process that the run started and that is still there, the window
# manager and what it started among them (a session bus, xfconfd, the accessibility bus), which
# D-Bus may have put in sessions of their own: they have this run's home, which they would write
# into after it went. Each is asked to stop, and killed when it has not within five seconds.
stop_ours() {
  local pids=() left=() pid state
  for pid in $(grep -lzxF "HOME=$scratch/home" /proc/[0-9]*/environ 2>/dev/null | tr -dc '0-9\n'); do
    [ "$pid" = $$ ] || [ "$pid" = "$BASHPID" ] || pids+=("$pid")
  done
  [ ${#pids[@]} -gt 0 ] || return 0
  kill "${pids[@]}" 2>/dev/null || true
  for _ in $(seq 100); do
    left=()
    for pid in "${pids[@]}"; do
      state=$(ps -o stat= -p "$pid" 2>/dev/null) && [[ $state != Z* ]] && left+=("$pid")
    done
    [ ${#left[@]} -gt 0 ] || break
    sleep 0.05
  done
  [ ${#left[@]} -eq 0 ] || kill -KILL "${left[@]}" 2>/dev/null || true
  [ -z "$wm" ] || wait "$wm" 2>/dev/null || true
}
stop() {
  stop_ours
  # The lock goes first: once the server has stopped, the number may be another server's.
  [ -z "$lock" ] || rm -f "$lock"
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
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

wm_name=${PARUMIN_WM:-openbox}
case "$wm_name" in
  openbox) wm_command=(openbox --sm-disable) ;;
  xfwm4) wm_command=(xfwm4 --compositor=off --sm-client-disable) ;;
  kwin_x11) wm_command=(kwin_x11 --replace) ;;
  mutter) wm_command=(mutter --x11 --replace) ;;
  none) wm_command=() ;;
  *) fail "unknown window manager $wm_name" ;;
esac
# Only clients holding this run's cookie may connect: a program that guessed this display for a
# server of its own that then failed to start cannot reach this one instead. The server reads
# the cookie at its start, under any display number; the entry for the real number follows.
export XAUTHORITY="$scratch/xauthority"
cookie=$(mcookie)
: >"$XAUTHORITY"
: >"$scratch/display"
xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
Xvfb -displayfd 3 -screen 0 "${PARUMIN_SCREEN:-1280x1024}x24" -nolisten tcp -noreset -auth "$XAUTHORITY" \
  3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
server=$!
# The number comes, with its newline, once the server takes connections.
told() {
  read -r display <"$scratch/display" && return 0
  kill -0 "$server" 2>/dev/null || fail "Xvfb stopped before it took connections"
  return 1
}
within 60 told || fail "Xvfb gave no display within 60 seconds"
xauth -q -f "$XAUTHORITY" remove :0
xauth -q -f "$XAUTHORITY" add ":$display" . "$cookie"
export DISPLAY=":$display"
unset WAYLAND_DISPLAY
# A lock file such as a server started on a given number writes, so that scripts which choose a
# number by the lock files pass this one by (the hard link fails when another lock is there).
printf '%10d\n' "$server" >"$scratch/lock"
if ln "$scratch/lock" "/tmp/.X$display-lock" 2>/dev/null; then lock="/tmp/.X$display-lock"; fi

# Each window manager starts with its own settings, in a home of this run's.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
if [ "$wm_name" != openbox ] && [ "$wm_name" != none ] && [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  wm_command=(dbus-run-session -- "${wm_command[@]}")
fi
# A machine busy with a build can keep the window manager from starting for some seconds; a test
# that ran without it would see no frame, no allowed actions and no activation, so wait for it or
# fail. managing: whether the window manager has put its check window on the root, as it does once
# it manages the screen; fails the run when the window manager stopped instead.
managing() {
  kill -0 "$wm" 2>/dev/null || fail "$wm_name stopped before it managed the screen"
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}
if [ ${#wm_command[@]} -gt 0 ]; then
  "${wm_command[@]}" >"$scratch/wm.log" 2>&1 &
  wm=$!
  within 60 managing || fail "$wm_name did not manage the screen within 60 seconds"
fi

status=0
"$@" || status=$?
exit "$status"
