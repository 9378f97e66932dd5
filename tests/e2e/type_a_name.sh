#!/usr/bin/env bash
# Type a name with Japanese text into the real window, press Enter, see the welcome panel go,
# close, and find the name in code page 932 in the settings file written beside the program.
source "$(dirname "$0")/lib.sh"

start_program
kind_title=(34 18 10 10)   # inside the kind title's panel, under the welcome panel until "ＯＫ！"
see "the welcome panel" at_least 90 "${kind_title[@]}" '#8FAEC5'
click $((32 + 112 + 90)) $((16 + 200 + 16)) 0   # the name box
xdotool type --delay 60 'はなこ Hanako'
xdotool key Return
see "the kind title once Enter has pressed ＯＫ！" at_least 90 "${kind_title[@]}" '#39868C'
close_and_answer_farewell

grep -q -a -F "$(cp932_lines 'namae=はなこ Hanako')" "$settings" || { xxd "$settings"; fail "name not stored"; }
echo "PASS: a typed name was stored"
