#!/usr/bin/env bash
# Start the game beside its settings file, start a run, ask for a problem, close with the
# close box, answer the farewell, and check the file written beside the program byte for byte.
source "$(dirname "$0")/lib.sh"

cp932_lines '[mondaisuu]' 'mondaisuu=5' '; kept as it is' '[extra]' 'key=value' > "$settings"
start_program

click $((32 + 152 + 44)) $((16 + 336 + 16))   # "ＯＫ！" on the welcome panel
click $((48 + 52)) $((104 + 52))             # the start key
click $((472 + 132)) $((16 + 40))            # "もんだい"
click $((472 + 44)) $((264 + 40))            # the digit key 1
[ -n "${PARUMIN_SCREENSHOT:-}" ] && import -window "$window" "$PARUMIN_SCREENSHOT"
close_and_answer_farewell

expected=$(mktemp)
cp932_lines '[mondaisuu]' 'mondaisuu=5' '; kept as it is' '[extra]' 'key=value' \
  '[seigenjikan]' 'seigenjikan=60' '[syurui]' 'syurui=くりあがりありのたしざん' '[kigou]' 'kigou=＋' \
  '[namae]' 'namae=' '[減点の有無]' '減点の有無=減点あり' '[倍率の設定]' '繰無足算=0' '繰有足算=1' \
  '混合足算=0.5' '繰無引算=0' '繰有引算=1' '混合引算=0.5' '掛算=1.5' > "$expected"
cmp "$expected" "$settings" || { xxd "$settings" | head -40; fail "settings file differs"; }
echo "PASS: played, closed and saved"
