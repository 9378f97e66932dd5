#!/usr/bin/env bash
# Measures the game side by side with bench_baseline, the floor for a window of its kind on our
# toolkit, both built in this run, and writes docs/PERFORMANCE.md.
#
#   bench/run-benchmarks.sh
#
# Environment: BUILD_DIR (default build-bench), RUNS (measured runs per program after one warm-up,
# default 7), JOBS (build jobs, default nproc), GAME (the game's binary, default
# $BUILD_DIR/window/parumin; GAME=none measures the baseline alone).
#
# Each measure is one function that appends rows to the report; a measure that needs the game's
# window says so instead of inventing a figure.
set -euo pipefail

repo=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
cd "$repo"
build=${BUILD_DIR:-build-bench}
runs=${RUNS:-7}
jobs=${JOBS:-$(nproc)}
game=${GAME:-$build/window/parumin}
baseline=$build/bench/bench_baseline
firstpaint=$build/bench/firstpaint
results=$build/bench/results
report=docs/PERFORMANCE.md
command_line="bench/run-benchmarks.sh (RUNS=$runs)"

say() { echo "== $*" >&2; }

build_programs() {
  say "building in $build"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j "$jobs" --target bench_baseline >/dev/null
  gcc -O2 -Wall -o "$firstpaint" ../shared/tools/firstpaint.c -lX11 -lXdamage -lXfixes
  have_game=false game_missing="no run of the game painted"
  if [ "$game" = none ]; then
    game_missing="left out of this run (GAME=none)"
  else
    if [ -z "${GAME:-}" ] && cmake --build "$build" --target help | grep -q '^parumin:'; then
      cmake --build "$build" -j "$jobs" --target parumin >/dev/null || say "the game did not build"
    fi
    if [ -x "$game" ]; then
      have_game=true
    else
      game_missing="game not built yet"
    fi
  fi
  $have_game || say "$game_missing ($game): measuring the baseline alone"
}

xvfb_pid=
runtime_dir=
start_x() {
  local n=90
  while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
  Xvfb :$n -screen 0 1280x1024x24 -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=:$n
  for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
  [ -e /tmp/.X11-unix/X$n ] || { say "Xvfb did not start on :$n"; exit 1; }
  # The same clean session for every program: X11 platform, no window manager, a private runtime dir.
  runtime_dir=$(mktemp -d)
  export XDG_RUNTIME_DIR=$runtime_dir QT_QPA_PLATFORM=xcb
}
stop_x() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  [ -n "$runtime_dir" ] && rm -rf "$runtime_dir"
  return 0
}
trap stop_x EXIT

# One firstpaint line per run: first paint, memory 3 s later, then 10 s of idle CPU. A run without
# a paint is logged and left out of the figures.
firstpaint_once() { # firstpaint_once <program> <output file>
  local line
  if line=$("$firstpaint" -t 20 -m 3 -i 10 -- "$1" 2>/dev/null); then
    echo "$line" >>"$2"
  else
    say "no paint from $1: $line"
    echo "$line" >>"$results/failed.txt"
  fi
}

# Runs interleave the programs, and take turns going first, so that a slow spell of the machine
# or a cache left warm by the other program falls on both alike.
measure_startup() {
  mkdir -p "$results"
  rm -f "$results"/baseline.txt "$results"/game.txt "$results"/failed.txt
  say "warm-up"
  firstpaint_once "$baseline" /dev/null
  $have_game && firstpaint_once "$game" /dev/null
  local i
  for i in $(seq "$runs"); do
    say "run $i of $runs"
    if $have_game && [ $((i % 2)) -eq 0 ]; then
      firstpaint_once "$game" "$results/game.txt"
      firstpaint_once "$baseline" "$results/baseline.txt"
    else
      firstpaint_once "$baseline" "$results/baseline.txt"
      $have_game && firstpaint_once "$game" "$results/game.txt"
    fi
  done
  return 0
}

# The values of one key over the runs in a results file, one a line.
values() { # values <file> <key>
  [ -f "$1" ] || return 0
  grep -o "\\b$2=[^ ]*" "$1" | cut -d= -f2
}
scaled() { # scaled <program> <key> <divisor>: the values over the runs, divided, to one decimal
  values "$results/$1.txt" "$2" | awk -v d="$3" '{ printf "%.1f\n", $1 / d }'
}
median_of() { scaled "$@" | sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) exit;
  printf "%g\n", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
range_of() { scaled "$@" | sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { if (NR) printf "%g–%g\n", lo, hi }'; }
ratio() { # ratio <game> <baseline>
  [ -n "$1" ] && [ -n "$2" ] || { echo "—"; return; }
  awk -v g="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f ×", g / b; else print "—" }'
}

cell() { # cell <program> <key> <divisor> <unit>: "median unit (min–max)"
  local m
  m=$(median_of "$1" "$2" "$3")
  if [ -n "$m" ]; then echo "$m${4:+ $4} ($(range_of "$1" "$2" "$3"))"; fi
}
row() { # row <measure> <key> <divisor> <unit> <goal>
  local bcell gcell
  bcell=$(cell baseline "$2" "$3" "$4")
  gcell=$(cell game "$2" "$3" "$4")
  echo "| $1 | ${bcell:-—} | ${gcell:-$game_missing} |" \
       "$(ratio "$(median_of game "$2" "$3")" "$(median_of baseline "$2" "$3")") | $5 |"
}
startup_rows() {
  row "first paint after exec" paint_ms 1 ms "≤ 1.1 × baseline"
  row "first content (two colours)" content_ms 1 ms ""
  row "CPU until the memory sample" cpu_startup_ms 1 ms ""
  row "PSS 3 s after first paint" pss_kb 1024 MB "≤ 1.15 × baseline"
  row "RSS 3 s after first paint" rss_kb 1024 MB ""
  row "CPU over 10 s idle, between runs ¹" idle_sched_ms 1 ms "≤ 20 ms"
  row "threads" threads 1 "" ""
}

# To come: start a run in the game with xdotool, then 10 s of the clock ticking.
idle_during_run_row() {
  echo "| CPU over 10 s idle, during a run ¹ | $(cell baseline idle_sched_ms 1 ms) |" \
       "not measured yet: needs a run started with xdotool | — | ≤ 60 ms |"
}
# To come: a real click on a digit key (xdotool) to the damage of its face, median of 50 clicks.
response_row() {
  echo "| click on a digit key to its repaint | — | not measured yet: needs xdotool clicks | — | ≤ 16 ms |"
}
# Needs the settings code: Google Benchmark over a typical file and a 1 MB file.
settings_rows() {
  echo "| settings load and save | — | not measured yet: needs the settings benchmark | — | none |"
}

window_sizes() {
  local b g
  b=$(values "$results/baseline.txt" win | sort -u | paste -sd, -)
  g=$(values "$results/game.txt" win | sort -u | paste -sd, -)
  echo "baseline ${b:-?}, game ${g:-$game_missing}"
}

machine() {
  local cpu qt compiler
  cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
  qt=$(pkg-config --modversion Qt6Core 2>/dev/null || echo unknown)
  compiler=$(c++ --version | head -1)
  echo "- CPU: ${cpu:-unknown}, $(nproc) cores available"
  echo "- Qt $qt, $compiler, RelWithDebInfo build"
  echo "- $(uname -sr), Xvfb 1280 × 1024 × 24 with no window manager"
  echo "- tree built: $tree_at_build"
  echo "- date: $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "- load average (1, 5, 15 min) at the start: $load_before; at the end: $(load_now)"
}
load_now() { cut -d' ' -f1-3 /proc/loadavg; }
# What was measured: others may have work in progress in the tree, and it is built too.
tree_state() {
  local dirty
  dirty=$(git status --porcelain -- . ":!$report" | awk '{ print $2 }' | cut -d/ -f1 | sort -u | paste -sd' ' -)
  echo "commit $(git rev-parse --short HEAD)${dirty:+, with uncommitted changes under: $dirty}"
}

# Everything below a line "## Notes" in the old report is kept: it is written by hand.
kept_notes() {
  [ -f "$report" ] && sed -n '/^## Notes/,$p' "$report"
  return 0
}

write_report() {
  local notes
  notes=$(kept_notes)
  {
    echo "# Performance"
    echo
    echo "Written by \`$command_line\` from one run; do not edit above the notes."
    echo
    echo "## Machine"
    echo
    machine
    echo
    echo "## Figures"
    echo
    echo "Medians of $runs runs after one warm-up, with the range in brackets. The programs take"
    echo "turns, one run each, going first in turn, under the same Xvfb. Times are from just before exec, measured from"
    echo "outside with X damage events by \`../shared/tools/firstpaint.c\` (\`-t 20 -m 3 -i 10\`)."
    echo "Window sizes: $(window_sizes). A load average above the number of cores means other"
    echo "work shared the machine during the run, and the times spread accordingly."
    if [ -s "$results/failed.txt" ]; then
      echo "Runs without a paint, left out: $(wc -l <"$results/failed.txt") (\`$results/failed.txt\`)."
    fi
    echo
    echo "| measure | baseline | game | game ÷ baseline | goal |"
    echo "|---|---|---|---|---|"
    startup_rows
    idle_during_run_row
    response_row
    settings_rows
    echo
    echo "¹ Scheduler run time over the 10 s after the memory sample. The baseline's one-second"
    echo "timer ticks throughout, as the race clock does during a run, so its one figure stands in"
    echo "both idle rows; between runs the game has no clock running and should cost less."
    echo
    echo "PSS shares each library page among the processes that map it, so other Qt programs"
    echo "running at the same time (tests, other builds' programs) lower it; RSS is steadier. Only"
    echo "the side-by-side ratio from one run means much."
    echo
    echo "The baseline (\`bench/baseline.cpp\`) is a Qt 6 Widgets main window with two menus, forty"
    echo "labels and push buttons at fixed places in the game's font (IPAPGothic standing in for"
    echo "ＭＳ Ｐゴシック, 13 to 133 px) on the game's 759 × 594 client area, and a one-second timer that"
    echo "rewrites one label."
    if [ -n "$notes" ]; then
      echo
      echo "$notes"
    fi
  } >"$report.new"
  mv "$report.new" "$report"
  say "wrote $report"
}

tree_at_build=$(tree_state)
build_programs
load_before=$(load_now)
start_x
measure_startup
write_report
