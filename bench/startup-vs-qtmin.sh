#!/usr/bin/env bash
# The start against the plain Qt stand-in (../shared/tools/qtmin), both Release builds made here:
# instructions from exec to the end of the first frame (Callgrind, median of INSTRUCTION_RUNS each)
# and the wall time to the first painted content (../shared/tools/firstpaint.c, PAINT_RUNS
# interleaved runs each, median and range), for the game's first start (no settings file) and a
# returning child's (her file, her name "はなこ" in it). Xvfb, no window manager, one private
# session bus, LANG=C.UTF-8. Writes its section into docs/PERFORMANCE.md (between the markers).
#
#   bench/startup-vs-qtmin.sh        (INSTRUCTION_RUNS=3 PAINT_RUNS=21 JOBS=6)
set -euo pipefail

repo=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
cd "$repo"
shared=$(cd "$repo/../shared" && pwd)
instruction_runs=${INSTRUCTION_RUNS:-3}
paint_runs=${PAINT_RUNS:-21}
jobs=${JOBS:-6}
build=build-bench-release
report=docs/PERFORMANCE.md
say() { echo "== $*" >&2; }

if [ -z "${PARUMIN_IN_SESSION:-}" ]; then
  say "building (Release) in $build and build-qtmin"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j "$jobs" --target parumin >/dev/null
  cmake -S "$shared/tools/qtmin" -B build-qtmin -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build-qtmin -j "$jobs" >/dev/null
  cc -O2 -Wall -o "$build/firstpaint-shared" "$shared/tools/firstpaint.c" -lX11 -lXdamage -lXfixes
  n=90
  while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
  Xvfb :$n -screen 0 1280x1024x24 -noreset >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null' EXIT
  for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
  tree=$(git rev-parse --short HEAD)
  [ -z "$(git status --porcelain -- window controls engine)" ] || tree="$tree, with uncommitted changes"
  DISPLAY=:$n LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb PARUMIN_IN_SESSION=1 TREE="$tree" \
    dbus-run-session -- "$0"
  exit
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/first" "$scratch/returning" "$scratch/results"
cp "$build/window/parumin" "$scratch/first/"
cp "$build/window/parumin" "$scratch/returning/"
declare -A program=([qtmin]=build-qtmin/qtmin [first]=$scratch/first/parumin [returning]=$scratch/returning/parumin)
export XDG_CONFIG_HOME=$scratch/config  # qtmin's INI, the same empty one for every run
prepare() { # prepare <start>: the settings file that start finds
  rm -f "$scratch/first/parumin.ini"
  [ "$1" = returning ] || return 0
  printf '%s\r\n' '[mondaisuu]' 'mondaisuu=2' '[seigenjikan]' 'seigenjikan=60' \
    '[syurui]' 'syurui=くりあがりありのたしざん' '[kigou]' 'kigou=＋' '[namae]' 'namae=はなこ' \
    '[減点の有無]' '減点の有無=減点あり' '[倍率の設定]' '繰無足算=0' '繰有足算=1' '混合足算=0.5' \
    '繰無引算=0' '繰有引算=1' '混合引算=0.5' '掛算=1.5' | iconv -f UTF-8 -t CP932 >"$scratch/returning/parumin.ini"
}

# Callgrind's first profile ends where Qt's repaint manager returns from painting and flushing the
# first frame; the program is then killed.
instructions_once() { # instructions_once <start>
  local dir=$scratch/cg-$1 pid profile
  rm -rf "$dir" && mkdir "$dir"
  prepare "$1"
  valgrind --tool=callgrind --log-file="$dir/log" --callgrind-out-file="$dir/out.%p" \
    --dump-after='QWidgetRepaintManager::paintAndFlush*' "${program[$1]}" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 1200); do ls "$dir"/out.*.1 >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 0.5
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  profile=$(ls "$dir"/out.*.1 2>/dev/null | head -1 || true)
  [ -n "$profile" ] || { say "no first frame from $1 under Valgrind"; return 0; }
  awk '$1 == "totals:" { print $2 }' "$profile" >>"$scratch/results/$1-instr"
}

paint_once() { # paint_once <start>
  local line
  prepare "$1"
  if line=$("$build/firstpaint-shared" -t 20 -m 0 -i 0 -- "${program[$1]}" 2>/dev/null); then
    grep -o '\bcontent_ms=[0-9.]*' <<<"$line" | cut -d= -f2 >>"$scratch/results/$1-paint"
  else
    say "no paint from $1: $line"
  fi
}

starts=(qtmin first returning)
for i in $(seq "$instruction_runs"); do
  say "instructions, round $i of $instruction_runs"
  for s in "${starts[@]}"; do instructions_once "$s"; done
done
say "first paint: one warm-up each, then $paint_runs rounds, each program first in turn"
for s in "${starts[@]}"; do paint_once "$s"; done
rm -f "$scratch"/results/*-paint
for i in $(seq "$paint_runs"); do
  for k in 0 1 2; do paint_once "${starts[$(((i + k) % 3))]}"; done
done

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
range() { sort -g "$1" | awk 'NR == 1 { lo = $1 } { hi = $1 } END { print lo "–" hi }'; }
r=$scratch/results
runs_of() { awk '{ printf "%s%.2f", (NR > 1 ? ", " : ""), $1 / 1e6 }' "$1"; }
row_instr() { # row_instr <start> <name>
  local m q
  m=$(median "$r/$1-instr")
  q=$(median "$r/qtmin-instr")
  printf '| %s | %.1f M (%s) | %.1f M (%s) | %.3f × |\n' "$2" "$(awk -v m="$m" 'BEGIN { print m / 1e6 }')" \
    "$(runs_of "$r/$1-instr")" "$(awk -v q="$q" 'BEGIN { print q / 1e6 }')" "$(runs_of "$r/qtmin-instr")" \
    "$(awk -v m="$m" -v q="$q" 'BEGIN { print m / q }')"
}
row_paint() { # row_paint <start> <name>
  local m q
  m=$(median "$r/$1-paint")
  q=$(median "$r/qtmin-paint")
  printf '| %s | %s ms (%s) | %s ms (%s) | %.2f × |\n' "$2" "$m" "$(range "$r/$1-paint")" "$q" \
    "$(range "$r/qtmin-paint")" "$(awk -v m="$m" -v q="$q" 'BEGIN { print m / q }')"
}
section=$scratch/section
{
  echo "<!-- startup-vs-qtmin: written by bench/startup-vs-qtmin.sh -->"
  echo "### The start against the plain Qt stand-in"
  echo
  echo "Written by \`bench/startup-vs-qtmin.sh\` (INSTRUCTION_RUNS=$instruction_runs PAINT_RUNS=$paint_runs) in one run:"
  echo "tree $TREE, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load average at the end"
  echo "$(cut -d' ' -f1-3 /proc/loadavg). Both programs Release builds made by the script; Xvfb"
  echo "1280 × 1024 with no window manager, one private session bus (dbus-run-session), LANG=C.UTF-8."
  echo
  echo "Instructions from exec to the end of the first frame (Callgrind's first profile, dumped when"
  echo "\`QWidgetRepaintManager::paintAndFlush\` returns; all threads), median of $instruction_runs runs each, every run listed:"
  echo
  echo "| start | game | qtmin | game ÷ qtmin |"
  echo "|---|---|---|---|"
  row_instr first "first start"
  row_instr returning "returning child"
  echo
  echo "Wall time from just before exec to the first painted content (\`../shared/tools/firstpaint.c\`,"
  echo "\`content_ms\`, \`-t 20 -m 0 -i 0\`), median (range) of $paint_runs interleaved runs each after one warm-up:"
  echo
  echo "| start | game | qtmin | game ÷ qtmin |"
  echo "|---|---|---|---|"
  row_paint first "first start"
  row_paint returning "returning child"
  echo "<!-- startup-vs-qtmin end -->"
} >"$section"
cat "$section"
if grep -q '^<!-- startup-vs-qtmin:' "$report"; then
  awk -v file="$section" '
    /^<!-- startup-vs-qtmin:/ { while ((getline line < file) > 0) print line; skip = 1; next }
    /^<!-- startup-vs-qtmin end -->/ { skip = 0; next }
    !skip' "$report" >"$report.new"
else
  { cat "$report"; echo; cat "$section"; } >"$report.new"
fi
mv "$report.new" "$report"
say "wrote $report"
