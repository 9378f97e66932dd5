#!/usr/bin/env bash
# Type a name with Japanese text into the real window, press Enter, close, and find the name
# in code page 932 in the settings file written beside the program.
source "$(dirname "$0")/lib.sh"

start_program
click $((32 + 112 + 90)) $((16 + 200 + 16))  # the name box
xdotool type --delay 60 'はなこ Hanako'
sleep 0.3
xdotool key Return
sleep 0.5
close_and_answer_farewell

grep -q -a -F "$(cp932_lines 'namae=はなこ Hanako')" "$settings" || { xxd "$settings"; fail "name not stored"; }
echo "PASS: a typed name was stored"
