#!/usr/bin/env bash
# Measures the game side by side with bench_baseline, the floor for a window of its kind on our
# toolkit, both built in this run, and writes docs/PERFORMANCE.md.
#
#   bench/run-benchmarks.sh
#
# The game starts two ways: as on its first start ever (no settings file beside it) and as a
# returning child's (the file a close writes, with her name in it, beside it).
#
# Environment: BUILD_DIR (default build-bench), RUNS (measured runs per program after one warm-up,
# default 7), PAINT_RUNS (short runs per program that only time the first paint, default 31),
# INSTRUCTION_RUNS (runs under Valgrind per program, default 3), CLICKS (measured
# clicks per program, default 50), JOBS (build jobs, default nproc), GAME (the game's binary,
# default $BUILD_DIR/window/parumin; GAME=none measures the baseline alone).
#
# Everything it runs is built from this repository. Each measure is one function that appends
# rows to the report; a measure that needs the game's window says so instead of inventing a
# figure.
set -euo pipefail

repo=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
cd "$repo"
build=${BUILD_DIR:-build-bench}
runs=${RUNS:-7}
paint_runs=${PAINT_RUNS:-31}
instruction_runs=${INSTRUCTION_RUNS:-3}
clicks=${CLICKS:-50}
jobs=${JOBS:-$(nproc)}
game=${GAME:-$build/window/parumin}
baseline=$build/bench/bench_baseline
firstpaint=$build/bench/firstpaint
clickresponse=$build/bench/clickresponse
bench_settings=$build/bench/bench_settings
results=$build/bench/results
settings_files=$build/bench/settings-files
report=docs/PERFORMANCE.md
command_line="bench/run-benchmarks.sh (RUNS=$runs PAINT_RUNS=$paint_runs INSTRUCTION_RUNS=$instruction_runs CLICKS=$clicks)"

say() { echo "== $*" >&2; }

# Builds one target if this build folder has it; says which package it is missing otherwise.
build_if_there() { # build_if_there <target> <what it measures> <Debian packages it needs>
  if grep -q "^$1:" <<<"$targets"; then
    cmake --build "$build" -j "$jobs" --target "$1" >/dev/null
  else
    rm -f "$build/bench/$1"
    say "$1 is not built ($3 missing): $2 is not measured"
  fi
}

build_programs() {
  say "building in $build"
  local launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DPARUMIN_BENCHMARKS=ON "${launcher[@]}" >/dev/null
  targets=$(cmake --build "$build" --target help)
  cmake --build "$build" -j "$jobs" --target bench_baseline >/dev/null
  build_if_there firstpaint "the start (first paint, memory, idle)" "libx11-dev libxdamage-dev libxfixes-dev"
  [ -x "$firstpaint" ] || { say "nothing to measure without firstpaint"; exit 1; }
  build_if_there clickresponse "the response to clicks" "libxtst-dev"
  build_if_there bench_settings "the settings file" "libbenchmark-dev"
  have_game=false game_missing="no run of the game painted"
  if [ "$game" = none ]; then
    game_missing="left out of this run (GAME=none)"
  else
    if [ -z "${GAME:-}" ] && grep -q '^parumin:' <<<"$targets"; then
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
scratch=
declare -A program_of=()
starts=()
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
  stop_session
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  [ -n "$runtime_dir" ] && rm -rf "$runtime_dir"
  [ -n "$scratch" ] && rm -rf "$scratch"
  return 0
}
trap stop_x EXIT

# The game keeps its settings file beside its executable: each start runs a copy in a folder of
# its own, so no file left by someone's game changes what is measured. Before every run the first
# start's folder is emptied of any file and the returning child's gets hers afresh (a run killed
# from outside writes none, but a run that closes would).
place_game() {
  scratch=$(mktemp -d)
  program_of=([baseline]=$baseline)
  starts=(baseline)
  $have_game || return 0
  local start
  for start in game returning; do
    mkdir "$scratch/$start"
    cp "$game" "$scratch/$start/parumin"
    program_of[$start]=$scratch/$start/parumin
    starts+=("$start")
  done
  write_returning_settings >"$scratch/returning-child.ini"
}

# What a close writes for a child who typed her name and played with the settings as they come:
# the twenty lines, CRLF, in code page 932.
write_returning_settings() {
  printf '%s\r\n' '[mondaisuu]' 'mondaisuu=2' '[seigenjikan]' 'seigenjikan=60' \
    '[syurui]' 'syurui=くりあがりありのたしざん' '[kigou]' 'kigou=＋' '[namae]' 'namae=はなこ' \
    '[減点の有無]' '減点の有無=減点あり' '[倍率の設定]' '繰無足算=0' '繰有足算=1' '混合足算=0.5' \
    '繰無引算=0' '繰有引算=1' '混合引算=0.5' '掛算=1.5' | iconv -f UTF-8 -t CP932
}

prepare_start() { # prepare_start <start>: the settings file that start finds, or none
  case $1 in
    game) rm -f "$scratch/game/parumin.ini" ;;
    returning) cp "$scratch/returning-child.ini" "$scratch/returning/parumin.ini" ;;
  esac
}

# One firstpaint line per run. A run without a paint is logged and left out of the figures.
firstpaint_once() { # firstpaint_once <start> <output file> <firstpaint options>...
  local line start=$1 output=$2
  shift 2
  prepare_start "$start"
  if line=$("$firstpaint" -t 20 "$@" -- "${program_of[$start]}" 2>/dev/null); then
    echo "$line" >>"$output"
  else
    say "no paint from $start ($*): $line"
    echo "$start $line" >>"$results/failed.txt"
  fi
}

# Runs interleave the programs, and take turns going first, so that a slow spell of the machine
# or a cache left warm by another program falls on all alike.
interleave() { # interleave <function> <start>...: calls <function> <start> for each, warm-up first
  local measure=$1 i k
  shift
  local order=("$@")
  say "$measure: warm-up"
  for k in "${order[@]}"; do "$measure" "$k" "warmup-$k"; done
  for i in $(seq "$runs"); do
    say "$measure: run $i of $runs"
    for k in $(seq 0 $((${#order[@]} - 1))); do
      local start=${order[$(((i + k) % ${#order[@]}))]}
      "$measure" "$start" "$start"
    done
  done
  rm -f "$results"/warmup-*.txt
}

# First paint, memory 3 s later, then 10 s of idle CPU.
startup_run() { firstpaint_once "$1" "$results/$2.txt" -m 3 -i 10; }

measure_startup() {
  load_startup=$(load_now)
  interleave startup_run "${starts[@]}"
}

# The first paint alone: each program is stopped as soon as it has painted, so that many runs,
# interleaved the same way, fit in a minute or two.
paint_run() { firstpaint_once "$1" "$results/$2-paint.txt" -m 0 -i 0; }

measure_paint() {
  local runs=$paint_runs
  load_paint=$(load_now)
  interleave paint_run "${starts[@]}"
}

# ---- A program's window, driven by real input events ----

session_pid=
session_window=
start_session() { # start_session <program>: starts it and finds its window and client area
  "$1" >/dev/null 2>&1 &
  session_pid=$!
  session_window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$session_pid" --name 'ぱるみん' |
                   head -n 1) || true
  [ -n "$session_window" ] || { say "no window from $1"; return 1; }
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$session_window")"
  window_x=$X window_y=$Y
  # The client area starts below the menu bar: the first row of the window's own colour.
  menu_height=$(import -window "$session_window" png:- | convert - -crop 1x120+3+0 +repage -depth 8 txt:- |
                awk -F'[ ,:]+' '/#A99C6B/ && !found { print $2; found = 1 }')
  [ -n "$menu_height" ] || { say "no client area in the window of $1"; return 1; }
}
stop_session() {
  if [ -n "$session_pid" ]; then
    kill "$session_pid" 2>/dev/null || true
    wait "$session_pid" 2>/dev/null || true
  fi
  session_pid=
}
click() { # click X Y: a left click at a place of the client area
  xdotool mousemove --sync $((window_x + $1)) $((window_y + menu_height + $2)) click 1
  sleep 0.3
}
# A picture of one rectangle of the client area, as a checksum.
client_picture() { # client_picture X Y W H
  import -window "$session_window" -crop "$3x$4+$1+$((menu_height + $2))" +repage rgb:- | md5sum
}

# "<utime+stime ms> <scheduler run time ns>" of a process, all its threads together.
cpu_now() {
  local fields sched=0 ns task
  read -r -a fields < <(cut -d')' -f2- "/proc/$1/stat")
  for task in /proc/"$1"/task/*/schedstat; do
    { read -r ns _ <"$task"; } 2>/dev/null && sched=$((sched + ns))
  done
  echo "$(((fields[11] + fields[12]) * 1000 / $(getconf CLK_TCK))) $sched"
}

# Into a run: "ＯＫ！" on the welcome panel, then the start key.
start_a_run() {
  click $((32 + 152 + 44)) $((16 + 336 + 16))
  click $((48 + 52)) $((104 + 52))
}

# 10 s with the race clock ticking once a second. The computer's bar is pictured before and
# after: if it did not move, the clock did not run and the figure is left out.
idle_run() { # idle_run <start> <name>
  local before after start end computer_bar=(96 544 417 25)
  prepare_start "$1"
  start_session "${program_of[$1]}" || { stop_session; return 0; }
  [ "$1" = baseline ] || start_a_run
  sleep 1
  before=$(client_picture "${computer_bar[@]}")
  read -r -a start < <(cpu_now "$session_pid")
  sleep 10
  read -r -a end < <(cpu_now "$session_pid")
  after=$(client_picture "${computer_bar[@]}")
  if [ "$1" != baseline ] && [ "$before" = "$after" ]; then
    say "the race clock did not run in $1: left out"
  else
    echo "run_stat_ms=$((end[0] - start[0])) run_sched_ms=$(awk -v a="${start[1]}" -v b="${end[1]}" \
      'BEGIN { printf "%.1f", (b - a) / 1e6 }')" >>"$results/$2-run.txt"
  fi
  stop_session
}

measure_idle_during_run() {
  load_idle_run=$(load_now)
  interleave idle_run "${starts[@]:0:2}"
}

# The response to clicks on the digit key "1": in the game after "ＯＫ！", the start key and
# "もんだい" (which enables the digit keys), wiping the answer after every third digit as a child
# would; in the baseline on its push button "1". The game's time limit is set to five minutes
# in its file, a choice of its menu, so that the clicks never meet the time-out.
response_session() { # response_session <start>
  local key wipe=() program=${program_of[$1]}
  if [ "$1" = baseline ]; then
    start_session "$program" || { stop_session; return 0; }
    key="456,$((menu_height + 464)),65,65"
  else
    printf '[seigenjikan]\r\nseigenjikan=300\r\n' >"$(dirname "$program")/parumin.ini"
    start_session "$program" || { stop_session; rm -f "$(dirname "$program")/parumin.ini"; return 0; }
    start_a_run
    click $((472 + 132)) $((16 + 40))
    key="472,$((menu_height + 264)),89,81"
    wipe=(-r "$((560 + 88)),$((menu_height + 344 + 40))" -e 3)
  fi
  "$clickresponse" -n "$clicks" "${wipe[@]}" "$session_window" "$key" >>"$results/$1-click.txt" ||
    say "some clicks on $1 got no answer"
  stop_session
  rm -f "$(dirname "$program")/parumin.ini"
}

measure_response() {
  load_response=$(load_now)
  [ -x "$clickresponse" ] || return 0
  say "response to $clicks clicks"
  response_session baseline
  if $have_game; then response_session game; fi
}

# Instructions counted by Callgrind (no cache simulation): unlike the times, a count that other
# work on the machine does not change, so it shows what a change to start-up saves even on a busy
# machine. Callgrind writes a profile each time the widgets' repaint manager has painted and
# flushed a frame (--dump-after), so the first profile holds the instructions from exec to the
# end of the first frame, however late the harness notices the paint. firstpaint stops the
# program 3 s after its first paint; Callgrind's "Collected" line then holds them all.
instructions_once() { # instructions_once <start>
  local dir=$results/callgrind/$1 line pid first all
  mkdir -p "$dir"
  prepare_start "$1"
  if ! line=$("$firstpaint" -t 300 -m 3 -i 0 -g 300 -- valgrind --tool=callgrind \
      --log-file="$dir/valgrind.%p.log" --callgrind-out-file="$dir/callgrind.out.%p" \
      --dump-after='QWidgetRepaintManager::paintAndFlush*' "${program_of[$1]}" 2>/dev/null); then
    say "no paint from $1 under Valgrind: $line"
    return 0
  fi
  pid=$(grep -o '\bpid=[0-9]*' <<<"$line" | cut -d= -f2)
  first=$(awk '$1 == "totals:" { print $2 }' "$dir/callgrind.out.$pid.1" 2>/dev/null)
  all=$(sed -n "s/^==$pid== Collected : *//p" "$dir/valgrind.$pid.log")
  if [ -z "$first" ] || [ -z "$all" ]; then
    say "no count from $1 under Valgrind ($dir)"
    return 0
  fi
  echo "first_frame=$first to_3s=$all" >>"$results/$1-instr.txt"
  rm -f "$dir"/callgrind.out.*
}

measure_instructions() {
  load_instructions=$(load_now)
  command -v valgrind >/dev/null || { say "no Valgrind: instructions not counted"; return 0; }
  local i start
  for i in $(seq "$instruction_runs"); do
    say "instructions under Valgrind: run $i of $instruction_runs"
    for start in "${starts[@]}"; do instructions_once "$start"; done
  done
}

# Google Benchmark's medians over repetitions, on the disc of the build folder.
measure_settings() {
  load_settings=$(load_now)
  [ -x "$bench_settings" ] || return 0
  say "settings file"
  mkdir -p "$settings_files"
  PARUMIN_BENCH_DIR=$settings_files "$bench_settings" --benchmark_repetitions=9 \
    --benchmark_report_aggregates_only=true >"$results/settings.txt" 2>"$results/settings.log" ||
    say "bench_settings failed: $results/settings.log"
}

# ---- The report ----

# The values of one key over the runs in a results file, one a line.
values() { # values <file> <key>
  [ -f "$1" ] || return 0
  grep -o "\\b$2=[^ ]*" "$1" | cut -d= -f2
}
scaled() { # scaled <results name> <key> <divisor>: the values over the runs, divided, to one decimal
  values "$results/$1.txt" "$2" | awk -v d="$3" '{ printf "%.1f\n", $1 / d }'
}
median_of() { scaled "$@" | sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) exit;
  printf "%g\n", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
range_of() { scaled "$@" | sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { if (NR) printf "%g–%g\n", lo, hi }'; }
ratio() { # ratio <game> <baseline>
  [ -n "$1" ] && [ -n "$2" ] || { echo "—"; return; }
  awk -v g="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f ×", g / b; else print "—" }'
}

cell() { # cell <results name> <key> <divisor> <unit>: "median unit (min–max)"
  local m
  m=$(median_of "$1" "$2" "$3")
  if [ -n "$m" ]; then echo "$m${4:+ $4} ($(range_of "$1" "$2" "$3"))"; fi
}
row() { # row <measure> <start> <key> <divisor> <unit> <goal> <load> [<results suffix>]
  local bcell gcell suffix=${8:-}
  bcell=$(cell "baseline$suffix" "$3" "$4" "$5")
  gcell=$(cell "$2$suffix" "$3" "$4" "$5")
  echo "| $1 | ${bcell:-—} | ${gcell:-$game_missing} |" \
       "$(ratio "$(median_of "$2$suffix" "$3" "$4")" "$(median_of "baseline$suffix" "$3" "$4")") | $6 | $7 |"
}
both_starts() { # both_starts <measure> <key> ...: one row for each start of the game
  row "$1, first start" game "${@:2}"
  row "$1, returning child" returning "${@:2}"
}
load1() { echo "${1%% *}"; }

startup_rows() {
  local l
  l=$(load1 "$load_paint")
  both_starts "first paint after exec, $paint_runs short runs ⁶" paint_ms 1 ms "≤ 1.0 × baseline" "$l" -paint
  l=$(load1 "$load_startup")
  both_starts "first paint after exec" paint_ms 1 ms "≤ 1.0 × baseline" "$l"
  both_starts "first content (two colours)" content_ms 1 ms "" "$l"
  both_starts "CPU until the memory sample" cpu_startup_ms 1 ms "" "$l"
  both_starts "PSS 3 s after first paint" pss_kb 1024 MB "≤ 1.15 × baseline" "$l"
  both_starts "RSS 3 s after first paint" rss_kb 1024 MB "" "$l"
  both_starts "CPU over 10 s idle, between runs ¹" idle_sched_ms 1 ms "≤ 20 ms" "$l"
  both_starts "threads" threads 1 "" "" "$l"
}

instruction_rows() {
  local l
  l=$(load1 "$load_instructions")
  if ! command -v valgrind >/dev/null; then
    echo "| instructions, exec to the first frame | — | not measured: no Valgrind | — | ≤ 1.05 × baseline | $l |"
    return
  fi
  both_starts "instructions, exec to the first frame ⁵" first_frame 1000000 M "≤ 1.05 × baseline" "$l" -instr
  both_starts "instructions, exec to 3 s after first paint ⁵" to_3s 1000000 M "" "$l" -instr
}

idle_during_run_rows() {
  local l
  l=$(load1 "$load_idle_run")
  row "CPU over 10 s during a run ²" game run_sched_ms 1 ms "≤ 60 ms" "$l" -run
  row "the same, utime + stime (10 ms ticks)" game run_stat_ms 1 ms "≤ 60 ms" "$l" -run
}

response_rows() {
  local l
  l=$(load1 "$load_response")
  if [ ! -x "$clickresponse" ]; then
    echo "| click on a digit key to its repaint | — | not measured: no XTest header (libxtst-dev) | — | ≤ 16 ms | $l |"
    return
  fi
  click_row "press on a digit key to the damage of its face ³" press "$l"
  click_row "release (the click) to the damage of its face ³" release "$l"
}
click_cell() { # click_cell <results name> <press|release>: "median ms (p90 …, max …)"
  local m
  m=$(values "$results/$1-click.txt" "$2_median")
  [ -n "$m" ] || return 0
  echo "$m ms (p90 $(values "$results/$1-click.txt" "$2_p90"), max $(values "$results/$1-click.txt" "$2_max"))"
}
click_row() { # click_row <measure> <press|release> <load>
  local b g
  b=$(click_cell baseline "$2")
  g=$(click_cell game "$2")
  echo "| $1 | ${b:-—} | ${g:-$game_missing} |" \
       "$(ratio "$(values "$results/game-click.txt" "$2_median")" "$(values "$results/baseline-click.txt" "$2_median")") |" \
       "≤ 16 ms | $3 |"
}

# One row per benchmark: the median wall-clock time, in a unit that suits it.
settings_rows() {
  local l
  l=$(load1 "$load_settings")
  if [ ! -s "$results/settings.txt" ]; then
    echo "| settings file | — | not measured: no Google Benchmark (libbenchmark-dev) or it failed | — | none | $l |"
    return
  fi
  awk -v load="$l" '
    BEGIN {
      what["ReadInMemory"] = "settings: read from memory (ReadSettingsFrom)"
      what["WriteInMemory"] = "settings: written into memory (WriteSettingsInto)"
      what["LoadFile"] = "settings: load from the file (LoadSettings)"
      what["FileRoundTrip"] = "settings: load, then save to the file (round trip) ⁴"
      what["ColdLoadFile"] = "settings: the first load in a freshly started process (LoadSettings)"
      size["typical"] = ", typical file"
      size["large"] = ", 1 MiB file"
      size["manual_time"] = ", typical file"
    }
    $1 ~ /_median$/ {
      name = $1
      sub(/_median$/, "", name)
      split(name, part, "/")
      time = $2; unit = $3
      ns = unit == "ms" ? time * 1e6 : unit == "us" ? time * 1e3 : time
      shown = ns >= 1e6 ? sprintf("%.1f ms", ns / 1e6) : sprintf("%.1f µs", ns / 1e3)
      printf "| %s%s | — | %s | — | none | %s |\n", what[part[1]], size[part[2]], shown, load
    }' "$results/settings.txt"
}

window_sizes() {
  local b g
  b=$(values "$results/baseline.txt" win | sort -u | paste -sd, -)
  g=$(cat "$results/game.txt" "$results/returning.txt" 2>/dev/null | grep -o '\bwin=[^ ]*' | cut -d= -f2 |
      sort -u | paste -sd, -)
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
  echo "- settings files on $(stat -f -c %T "$settings_files" 2>/dev/null || echo '?') ($settings_files)"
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
    echo "Medians of $runs runs after one warm-up, with the range in brackets. The baseline and the"
    echo "game's two starts take turns, one run each, going first in turn, under the same Xvfb. The"
    echo "first start finds no settings file beside the game; the returning child's finds the twenty"
    echo "lines a close writes (code page 932, CRLF), her name \"はなこ\" in them. Times are from just"
    echo "before exec, measured from outside with X damage events by \`bench/firstpaint.c\`"
    echo "(\`-t 20 -m 3 -i 10\`). Each row of the game is read against the baseline's runs of the same"
    echo "measure. Window sizes: $(window_sizes). The last column is the load average over one minute when"
    echo "that measure began: above the number of cores, other work shared the machine, and the"
    echo "times spread accordingly."
    if [ -s "$results/failed.txt" ]; then
      echo "Runs without a paint, left out: $(wc -l <"$results/failed.txt") (\`$results/failed.txt\`)."
    fi
    echo
    echo "| measure | baseline | game | game ÷ baseline | goal | load |"
    echo "|---|---|---|---|---|---|"
    startup_rows
    instruction_rows
    idle_during_run_rows
    response_rows
    settings_rows
    echo
    echo "¹ Scheduler run time of all threads over the 10 s after the memory sample, the game on its"
    echo "welcome panel with no clock running. The baseline's one-second timer ticks throughout."
    echo
    echo "² The game after \"ＯＫ！\" and the start key (xdotool), the race clock ticking once a second;"
    echo "sampled from /proc/PID/stat and /proc/PID/task/*/schedstat over 10 s, starting 1 s after the"
    echo "start key. A run whose computer bar did not move in that time is left out. The baseline"
    echo "the same way, 1.5 s after its window showed."
    echo
    echo "³ \`bench/clickresponse.c\`: XTest presses and releases the left button at the key's centre,"
    echo "as xdotool does, and times each until the first X damage on the window that meets the key;"
    echo "median (90th percentile, maximum) of $clicks clicks after 3 uncounted ones, each click at"
    echo "least 0.5 s after the last so that none is taken for a double-click. Game: the digit key"
    echo "\"1\" during a run after \"もんだい\", the answer wiped with \"やりなおし\" after every third"
    echo "digit; the release runs the click (the digit goes into the answer) before the face comes"
    echo "up. Baseline: its push button \"1\", which only repaints."
    echo
    echo "⁴ \`bench/settings_bench.cpp\` (Google Benchmark), median wall-clock time of 9"
    echo "repetitions. The typical file is the twenty lines the program writes; the 1 MiB file holds"
    echo "thousands of sections the program does not know before its own. Saving writes a new file"
    echo "beside the old one, flushes it to the disc and renames it over the old one."
    echo
    echo "⁵ \`valgrind --tool=callgrind\` (no cache simulation), $instruction_runs runs each, in millions, all"
    echo "threads of the process. To the first frame: Callgrind's first profile, written by"
    echo "\`--dump-after='QWidgetRepaintManager::paintAndFlush*'\` when the widgets' repaint manager"
    echo "returns from painting and flushing the first frame, so the figure does not depend on when the"
    echo "harness notices the paint. To 3 s after first paint: every instruction until \`bench/firstpaint\`"
    echo "stopped the program 3 s after its first paint, the game on its welcome panel."
    echo
    echo "⁶ The same time from $paint_runs further runs of each after one warm-up, interleaved the same"
    echo "way, each program stopped as soon as it has painted (\`-t 20 -m 0 -i 0\`). With three times"
    echo "the samples of the long runs, its medians are the steadier reading of the first paint."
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
mkdir -p "$results"
rm -f "$results"/*.txt
start_x
place_game
measure_startup
measure_paint
measure_instructions
measure_idle_during_run
measure_response
stop_x
trap - EXIT
measure_settings
write_report
