# Helpers for the scripts that play a copy of the program as a person starts it: by its path,
# with a home of their own and nothing else of the tester's environment, the name typed into the
# name box (which has the keyboard focus at start), then closed as its close box does.
#   source play.sh          (after ../e2e/lib.sh, whose helpers it uses)

# new_home <dir> [<uid>]: a home for a player, owned by that user (the tester when not given),
# holding the X authority that lets the player reach the X server.
new_home() {
  mkdir -p "$1"
  cp "$XAUTHORITY" "$1/.Xauthority"
  [ -z "${2:-}" ] || chown -R "$2:$2" "$1"
}

# play <home> <name> <command...>: starts the command (the program, perhaps under setpriv,
# which keeps the process) with that home, types the name when one is given, closes the
# window and answers the farewell. With play_without_home=1 the home only holds the X
# authority, and HOME is not set at all. Names are typed in letters of the keyboard's own map: for
# other characters xdotool maps a spare key for a moment, and the program may read that key
# after the map has been put back.
play() {
  local home=$1 name=$2 kept=() variable home_variable=(HOME="$1")
  shift 2
  [ -z "${play_without_home:-}" ] || home_variable=()
  # A sanitizer build's options (the suppressions of other libraries' leaks) go along.
  for variable in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -z "${!variable:-}" ] || kept+=("$variable=${!variable}")
  done
  env -i "${home_variable[@]}" DISPLAY="$DISPLAY" XAUTHORITY="$home/.Xauthority" PATH=/usr/bin:/bin LANG=C.UTF-8 \
    "${kept[@]}" "$@" &
  pid=$!
  window=
  for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name 'ぱるみん' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its window showed"
    sleep 0.2
  done
  [ -n "$window" ] || fail "no window"
  sleep "$paint_wait"
  if [ -n "$name" ]; then
    xdotool windowfocus --sync "$window"
    xdotool type --delay 60 "$name"
    sleep "$click_wait"
  fi
  close_and_answer_farewell
}

# expect_first_file <file> <name>: the file holds exactly the twenty lines that the first close
# of a copy writes, with that name.
expect_first_file() {
  [ -f "$1" ] || fail "no settings file at $1"
  cp932_lines '[mondaisuu]' 'mondaisuu=2' '[seigenjikan]' 'seigenjikan=60' \
    '[syurui]' 'syurui=くりあがりありのたしざん' '[kigou]' 'kigou=＋' '[namae]' "namae=$2" \
    '[減点の有無]' '減点の有無=減点あり' '[倍率の設定]' '繰無足算=0' '繰有足算=1' '混合足算=0.5' \
    '繰無引算=0' '繰有引算=1' '混合引算=0.5' '掛算=1.5' > "$work/expected.ini"
  cmp "$work/expected.ini" "$1" || { xxd "$1" | head -40; fail "$1 differs from a first close by $2"; }
}

# listing <folder>: every path under the folder, with its type, one a line, sorted.
listing() { (cd "$1" && find . -printf '%y %p\n' | LC_ALL=C sort); }
