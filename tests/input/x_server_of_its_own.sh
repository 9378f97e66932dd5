#!/usr/bin/env bash
# The X server that run-under-wm.sh starts for a test stays that test's own while it runs: it
# keeps what its clients left on it when the last one goes (a server that resets then turns away
# a client connecting meanwhile), no client without the run's cookie can connect, the window
# manager manages the screen before the test begins, and the test's exit status is the run's.
#   x_server_of_its_own.sh <run-under-wm.sh>
set -euo pipefail
starter=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

# Each check runs as a test would, inside the starter; its output says what it saw.
inside() { "$starter" bash -c "$1" 2>&1; }

seen=$(PARUMIN_WM=none inside 'xprop -root -f PARUMIN_MARK 8s -set PARUMIN_MARK kept && xprop -root PARUMIN_MARK')
[[ $seen == *'"kept"'* ]] || fail "the server reset when its last client left: $seen"

seen=$(PARUMIN_WM=none inside 'XAUTHORITY=/dev/null xprop -root _XKB_RULES_NAMES >/dev/null 2>&1 && echo "let in"
  xprop -root _XKB_RULES_NAMES >/dev/null && echo "cookie let in"')
[ "$seen" = "cookie let in" ] || fail "a client without the cookie connected, or one with it did not: $seen"

seen=$(inside 'xprop -root _NET_SUPPORTING_WM_CHECK')
[[ $seen == *'window id'* ]] || fail "the test began before openbox managed the screen: $seen"

status=0
PARUMIN_WM=none "$starter" bash -c 'exit 3' || status=$?
[ "$status" = 3 ] || fail "the starter ended with $status for a test that ended with 3"
echo "PASS: the X server was the test's own"
