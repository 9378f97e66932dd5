#!/usr/bin/env bash
# The real program under valgrind's memcheck in a virtual X server, driven by real input
# events: the name, a run with a problem, a right and a wrong answer, a time-back, the clock
# for a few seconds, the bonus panel, then "しゅうりょう" and the farewell. Prints memcheck's
# summary and every definite leak or invalid access whose stack passes through our code.
# Not part of the test command (it takes minutes); run it by hand:
#   PARUMIN_SCREEN=1024x768 tests/input/run-under-wm.sh tests/robustness/memcheck-window.sh build/window/parumin

# memcheck runs the program some fifty times slower: let it paint, and pause after each click.
# The scratch folder stays for the log.
keep_work=1
paint_wait=20
click_wait=3
source "$(dirname "$0")/../e2e/lib.sh" "$1"
log="$work/memcheck.log"

start_program valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --track-origins=yes --num-callers=40 --child-silent-after-fork=yes \
  --log-file="$log"

press() { xdotool key --clearmodifiers "$1"; sleep "${2:-3}"; }
answer_box() { sleep 10; press Return 10; }  # the focus is on the box's one button
menu_bar=$((-menu_height / 2))

xdotool type --delay 300 "taro"; sleep 3
click 228 368                        # "ＯＫ！"
click 100 156                        # the start key
click 604 56                         # "もんだい"
for key in 1 2; do click $((472 + 44)) $((264 + 40)); done   # the digit key 1, twice
click 604 460                         # "こたえあわせ": most likely a wrong answer
click 648 388                         # "やりなおし"
sleep 12                              # the clock runs
click 720 560                         # the time-back picture
click 100 156                         # stop
click 20 $menu_bar; press Up 2; press Up 2; press Return 5   # "ボーナスのばいりつ"
click 472 356                         # the bonus panel's "とじる"
click 20 $menu_bar; press Up 2; press Return; answer_box     # "しゅうりょう", the farewell
for _ in $(seq 120); do kill -0 "$pid" 2>/dev/null || break; sleep 1; done
wait "$pid" || true

echo "== memcheck summary =="
sed -n '/ERROR SUMMARY/p;/definitely lost/p;/indirectly lost/p;/possibly lost/p;/Invalid/p' "$log"
echo "== records whose stack passes through our code =="
awk '/^==[0-9]+== $/ { if (block ~ /parumin::|\/work\/|Unit1|DrillEngine|ColorButton/ && block ~ /(definitely lost|Invalid|uninitialised|Mismatched)/) print block; block = ""; next }
     { block = block $0 "\n" }' "$log"
echo "(full log: $log)"
