#!/usr/bin/env bash
# Other X servers starting and stopping, for trying the X test layers on a machine where that
# happens: on each display given, a server lives for 0.1 to 0.9 seconds, then stops (one time in
# five by SIGKILL, which leaves a stale lock and socket file behind), again and again, until this
# script is stopped (SIGTERM or Ctrl-C); it then removes the stale files it left.
#   scripts/churn-x-servers.sh 0 1 2 3 99 100 101 &
#   ctest --test-dir build -L 'input|e2e|package|accessibility|robustness' -j4; kill %1
set -u
[ $# -gt 0 ] || { echo "usage: $0 DISPLAY_NUMBER..." >&2; exit 2; }
churn() {
  local number=$1 server=''
  trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; exit 0' TERM
  while :; do
    Xvfb ":$number" -nolisten tcp -screen 0 640x480x24 >/dev/null 2>&1 &
    server=$!
    sleep "0.$((1 + RANDOM % 9))"
    if [ $((RANDOM % 5)) = 0 ]; then kill -KILL "$server" 2>/dev/null; else kill "$server" 2>/dev/null; fi
    wait "$server" 2>/dev/null
  done
}
# tidy: the lock files of these displays whose server is gone, and their socket files when no
# server listens on the display's abstract socket.
tidy() {
  local number lock pid
  for number in "$@"; do
    lock=/tmp/.X$number-lock
    [ -e "$lock" ] || continue
    pid=$(tr -d ' ' <"$lock")
    kill -0 "$pid" 2>/dev/null && continue
    rm -f "$lock"
    grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix || rm -f "/tmp/.X11-unix/X$number"
  done
}
churners=()
trap 'kill "${churners[@]}" 2>/dev/null; wait; tidy "$@"; exit 0' TERM INT
for number in "$@"; do
  churn "$number" &
  churners+=($!)
done
wait
