#!/usr/bin/env bash
# The Wayland lane of the tests (tests/wayland/play.sh) on the two compositors that the test
# command leaves out: GNOME's mutter and KDE's kwin_wayland, each nested in a virtual X server
# of its own. Installs them when they are missing (mutter, kwin-wayland). KWin must place every
# box over the drill window; on mutter the place is printed (mutter 43 places a window that
# names a parent, but is no dialog of GTK's own protocol, at the first free place of the screen).
# Not part of the test command: run it once after a change to the windows or the boxes.
#   scripts/check-wayland-compositors.sh [build dir]   (default: build)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
build=${1:-build}
program=$build/window/parumin
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 2; }

missing=()
command -v mutter >/dev/null || missing+=(mutter)
command -v kwin_wayland >/dev/null || missing+=(kwin-wayland)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

status=0
for run in "mutter report" "kwin 1"; do
  read -r compositor placement <<<"$run"
  echo "== $compositor =="
  # Each compositor needs a session bus of its own.
  PARUMIN_WM=none PARUMIN_BOXES_OVER_WINDOW=$placement \
    tests/input/run-under-wm.sh dbus-run-session tests/wayland/play.sh "$compositor" "$program" 2>&1 |
    grep -v -F 'Failed to set fd limit' || status=1
done
exit "$status"
