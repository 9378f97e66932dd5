#!/usr/bin/env bash
# The desktop's font settings reach the real window: the user's fontconfig rendering rules
# (antialiasing, subpixel order, hinting) in the text of the first frame, the fallback faces for
# a character the program's face lacks in a typed name, and the desktop's font size in the menu
# bar. Each case starts the program afresh
# with a configuration folder of its own.
source "$(dirname "$0")/lib.sh"

# crop NAME X Y W H: that rectangle of the client area in the last screenshot, as NAME.png
crop() { convert "$work/shot.png" -crop "$4x$5+$2+$((menu_height + $3))" +repage "$work/$1.png"; }
colours() { convert "$work/$1.png" -format %k info:; }
same() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)" = 0 ]; }
# Pixels whose channels are not one blend of black and the welcome panel's #8FAEC5: coloured
# fringes of subpixel rendering, never seen in greyscale antialiasing.
fringes() {
  convert "$work/$1.png" -depth 8 txt:- | awk -F'[(),]+' 'NR > 1 {
    r = $3 / 143; g = $4 / 174; b = $5 / 197
    hi = r > g ? r : g; hi = hi > b ? hi : b; lo = r < g ? r : g; lo = lo < b ? lo : b
    if (hi - lo > 0.25) n++ } END { print n + 0 }'
}

start_with() { # start_with CONFIG_NAME: the program with $work/CONFIG_NAME as XDG_CONFIG_HOME
  export XDG_CONFIG_HOME=$work/$1
  mkdir -p "$XDG_CONFIG_HOME"
  start_program
  sleep 0.5
  import -window "$window" "$work/shot.png"
}
stop() { kill "$pid"; wait "$pid" 2>/dev/null || true; }
user_rule() { # user_rule CONFIG_NAME ELEMENT NAME VALUE: a user's fonts.conf that assigns one property
  mkdir -p "$work/$1/fontconfig"
  cat >"$work/$1/fontconfig/fonts.conf" <<EOF
<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><match target="font"><edit name="$3" mode="assign"><$2>$4</$2></edit></match></fontconfig>
EOF
}
title=(130 48 160 20)   # "ぱるみんにようこそ" on the welcome panel, 19 px
name_box=(146 219 40 26)

# The desktop as it comes.
start_with plain
crop plain-title "${title[@]}"
[ "$(colours plain-title)" -gt 4 ] || fail "the title is not antialiased on a plain desktop"
[ "$(fringes plain-title)" -eq 0 ] || fail "subpixel fringes on a plain desktop"
plain_menu_height=$menu_height
stop

# The user's rendering rules, one case each.
user_rule no-antialias bool antialias false
start_with no-antialias
crop no-antialias-title "${title[@]}"
[ "$(colours no-antialias-title)" -le 2 ] || fail "antialiasing the user turned off: $(colours no-antialias-title) colours"
stop

user_rule rgb const rgba rgb
start_with rgb
crop rgb-title "${title[@]}"
[ "$(fringes rgb-title)" -gt 10 ] || fail "no subpixel fringes with the user's rgba=rgb"
stop

user_rule no-hinting const hintstyle hintnone
start_with no-hinting
crop no-hinting-title "${title[@]}"
same plain-title no-hinting-title && fail "the user's hintstyle=hintnone drew the title as the desktop's default"
stop

# A typed character the program's face lacks (of all code page 932 only ∑) comes from a
# fallback face: on the desktop as it comes it is drawn unlike on a desktop whose user keeps
# only the program's face, where it is the face's missing-glyph mark.
mkdir -p "$work/face-only/fontconfig"
cat >"$work/face-only/fontconfig/fonts.conf" <<EOF
<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><selectfont>
<acceptfont><pattern><patelt name="family"><string>IPAPGothic</string></patelt></pattern></acceptfont>
<rejectfont><pattern/></rejectfont></selectfont></fontconfig>
EOF
spare=$(xmodmap -pke | awk 'NF == 3 { print $2 }' | tail -n 1)
[ -n "$spare" ] || fail "no spare key in the keymap"
xmodmap -e "keycode $spare = U2211"
for config in plain face-only; do
  start_with "$config"
  click $((32 + 112 + 90)) $((16 + 200 + 16)) 0.3
  xdotool type --delay 60 '∑'
  xdotool key Tab   # the focus leaves the box, and with it the blinking cursor
  sleep 0.5
  import -window "$window" "$work/shot.png"
  crop "$config-sum" "${name_box[@]}"
  stop
done
[ "$(colours plain-sum)" -gt 2 ] || fail "nothing drawn for a typed ∑"
same plain-sum face-only-sum && fail "the typed ∑ was drawn as a missing glyph: no fallback face"

# The desktop's font, at whose size the menu bar shows the program's face: KDE's, read from its
# kdeglobals by Qt's own KDE theme, at 20 points.
mkdir -p "$work/kde"
printf '[General]\nfont=DejaVu Sans,20,-1,5,50,0,0,0,0,0\n' >"$work/kde/kdeglobals"
XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 start_with kde
[ "$menu_height" -gt $((plain_menu_height + 6)) ] ||
  fail "the menu bar is $menu_height px high, as without the desktop's 20-point font ($plain_menu_height px)"
stop
echo "PASS: the desktop's rendering rules, fallback faces and menu font reach the window"
