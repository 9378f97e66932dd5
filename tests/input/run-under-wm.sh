#!/usr/bin/env bash
# Runs a command in a virtual X server of its own, under the openbox window manager, so that
# focus and activation work as on a desktop.
set -euo pipefail
inner='
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.05
done
status=0
"$@" || status=$?
kill "$wm" 2>/dev/null || true
exit "$status"'
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$inner" bash "$@"
