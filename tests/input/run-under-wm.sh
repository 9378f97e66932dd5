#!/usr/bin/env bash
# Runs a command in a virtual X server of its own, under the openbox window manager, so that
# focus and activation work as on a desktop.
set -euo pipefail
inner='
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# A machine busy with a build can keep openbox from starting for many seconds; a test that ran
# without it would see no frame, no allowed actions and no activation, so wait for it or fail.
ready=0
for _ in $(seq 1200); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then ready=1; break; fi
  sleep 0.05
done
if [ "$ready" != 1 ]; then
  echo "openbox did not start within 60 seconds" >&2
  kill "$wm" 2>/dev/null || true
  exit 1
fi
status=0
"$@" || status=$?
kill "$wm" 2>/dev/null || true
exit "$status"'
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$inner" bash "$@"
