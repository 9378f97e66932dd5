#!/usr/bin/env bash
# Times `./setup.sh play` from a fresh clone of this repository to the game's window on screen,
# in a virtual X server, and prints the load average before and after.
#   scripts/time-clean-play.sh [clone folder (default: a new scratch folder, removed after)]
# Needs xvfb-run and xdotool besides what the game needs.
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$(readlink -f "$0")" "$@"
fi
repo=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
scratch=
if [ $# -eq 0 ]; then
  scratch=$(mktemp -d)
  set -- "$scratch/parumin"
fi
clone=$1
trap 'kill "${game:-0}" 2>/dev/null || true; [ -z "$scratch" ] || rm -rf "$scratch"' EXIT

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
started=$(date +%s.%N)
git clone -q "$repo" "$clone"
# setup.sh ends by exec-ing the game, so the game keeps this process's id.
(cd "$clone" && exec ./setup.sh play) >"$clone.log" 2>&1 &
game=$!
until xdotool search --onlyvisible --pid "$game" --name 'ぱるみん' >/dev/null 2>&1; do
  kill -0 "$game" 2>/dev/null || { cat "$clone.log" >&2; echo "setup.sh play ended without a window" >&2; exit 1; }
  sleep 0.2
done
ended=$(date +%s.%N)
awk -v s="$started" -v e="$ended" 'BEGIN { printf "clean clone to window: %.1f s\n", e - s }'
# The game process is the shell that ran the configure and the build, so its children's times
# (fields 16 and 17 of its stat) are the processor time they took: the time on an idle machine
# is near this over the number of cores.
read -r -a stat < <(sed 's/^.*) //' "/proc/$game/stat")
awk -v ticks="$(getconf CLK_TCK)" -v user="${stat[13]}" -v sys="${stat[14]}" \
  'BEGIN { printf "processor time of configure and build: %.1f s\n", (user + sys) / ticks }'
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
