#!/usr/bin/env bash
# Type a name with Japanese text into the real window, press Enter, see the welcome panel go,
# close, and find the name in code page 932 in the settings file written beside the program.
source "$(dirname "$0")/lib.sh"

start_program
kind_title=(34 18 10 10)   # inside the kind title's panel, under the welcome panel until "ＯＫ！"
see "the welcome panel" at_least 90 "${kind_title[@]}" '#8FAEC5'
click $((32 + 112 + 90)) $((16 + 200 + 16)) 0   # the name box
# xdotool gives a character the keyboard lacks a spare key for one press and takes the key back
# at once; a busy program that reads the keymap after that loses the character. The kana get
# keys of their own for the whole test instead, as a Japanese keyboard would give them.
spare=($(xmodmap -pke | awk 'NF == 3 { print $2 }' | tail -n 3))
[ ${#spare[@]} -eq 3 ] || fail "no three spare keys in the keymap"
xmodmap -e "keycode ${spare[0]} = U306F" -e "keycode ${spare[1]} = U306A" -e "keycode ${spare[2]} = U3053"
xdotool type --delay 60 'はなこ Hanako'
xdotool key Return
see "the kind title once Enter has pressed ＯＫ！" at_least 90 "${kind_title[@]}" '#39868C'
close_and_answer_farewell

grep -q -a -F "$(cp932_lines 'namae=はなこ Hanako')" "$settings" || { xxd "$settings"; fail "name not stored"; }
echo "PASS: a typed name was stored"
