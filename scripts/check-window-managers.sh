#!/usr/bin/env bash
# Runs the window-frame tests (centring, small screens, maximise, the About box) under the window
# managers of KDE and GNOME on X11, KWin (kwin_x11) and mutter (mutter --x11), which are too large
# to install for every test run; openbox and xfwm4 run in every run (tests/input/CMakeLists.txt).
# Installs what is missing, builds the real-input tests in build-wm, and prints one line a lane.
#   scripts/check-window-managers.sh
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

packages=(kwin-x11 kwin-style-breeze mutter dbus-bin xvfb openbox x11-utils libxtst-dev libgtest-dev qt6-base-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build-wm -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-wm -j "$(nproc)" --target input_tests

frame_tests='WindowFrame.*:WindowActions.*'
status=0
for wm in kwin_x11 mutter; do
  # KWin's Breeze frame gives every box a minimise button: KWinFrame.* clicks it.
  own_tests=$frame_tests
  [ "$wm" != kwin_x11 ] || own_tests="$frame_tests:KWinFrame.*"
  for lane in "1280x1024|$own_tests" "800x600|SmallScreen.*" "1024x600|SmallScreen.*"; do
    screen=${lane%%|*} filter=${lane#*|}
    log=$(mktemp)
    if PARUMIN_WM=$wm PARUMIN_SCREEN=$screen QT_QPA_PLATFORM=xcb \
        timeout 600 tests/input/run-under-wm.sh build-wm/tests/input/input_tests --gtest_filter="$filter" >"$log" 2>&1; then
      echo "PASS $wm $screen $filter"
    else
      echo "FAIL $wm $screen $filter"
      grep -E '^\[  FAILED  \]|Failure|frame at|did not|stopped' "$log" | sed 's/^/    /' | head -20
      status=1
    fi
    rm -f "$log"
  done
done
exit "$status"
