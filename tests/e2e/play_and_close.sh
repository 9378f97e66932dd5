#!/usr/bin/env bash
# Start the game beside its settings file, pass the welcome, start a run, ask for a problem and
# type a digit, each click seen to take effect on the screen; then close with the close box,
# answer the farewell, and check the file written beside the program byte for byte.
source "$(dirname "$0")/lib.sh"

cp932_lines '[mondaisuu]' 'mondaisuu=5' '; kept as it is' '[extra]' 'key=value' > "$settings"
start_program

# Places of the client area that show what a click did.
kind_title=(34 18 10 10)        # inside the kind title's panel, left of its text
kind_key=(368 16 73 73)         # "⇔"
key_one=(472 264 89 81)         # the digit key 1
first_number=(232 92 183 126)   # the sum's first number, right-aligned on x 415
answer=(240 366 175 125)        # the typed answer, below the rule

see "the welcome panel over the kind title" at_least 90 "${kind_title[@]}" '#8FAEC5'
click $((32 + 152 + 44)) $((16 + 336 + 16)) 0   # "ＯＫ！" on the welcome panel
see "the kind title once the welcome panel is gone" at_least 90 "${kind_title[@]}" '#39868C'
see "the kind key in its green caption" at_least 20 "${kind_key[@]}" '#00FF00'

click $((48 + 52)) $((104 + 52)) 0               # the start key
see "the kind key greyed during the run" none "${kind_key[@]}" '#00FF00'
see "the sum's question marks" at_least 50 "${answer[@]}" '#FF0000'
unknown_first=$(pixels "${first_number[@]}" '#000080')

click $((472 + 132)) $((16 + 40)) 0              # "もんだい"
first_changed() { [ "$(pixels "${first_number[@]}" '#000080')" != "$unknown_first" ]; }
see "a problem in place of the question mark" first_changed
see "the digit keys ready for the answer" at_least 20 "${key_one[@]}" '#FF0000'
see "an empty answer" none "${answer[@]}" '#FF0000'

click $((472 + 44)) $((264 + 40)) 0              # the digit key 1
see "the digit typed under the sum" at_least 50 "${answer[@]}" '#FF0000'
[ -n "${PARUMIN_SCREENSHOT:-}" ] && import -window "$window" "$PARUMIN_SCREENSHOT"
close_and_answer_farewell

expected=$(mktemp)
cp932_lines '[mondaisuu]' 'mondaisuu=5' '; kept as it is' '[extra]' 'key=value' \
  '[seigenjikan]' 'seigenjikan=60' '[syurui]' 'syurui=くりあがりありのたしざん' '[kigou]' 'kigou=＋' \
  '[namae]' 'namae=' '[減点の有無]' '減点の有無=減点あり' '[倍率の設定]' '繰無足算=0' '繰有足算=1' \
  '混合足算=0.5' '繰無引算=0' '繰有引算=1' '混合引算=0.5' '掛算=1.5' > "$expected"
cmp "$expected" "$settings" || { xxd "$settings" | head -40; fail "settings file differs"; }
echo "PASS: played (welcome passed, run started, problem shown, digit typed), closed and saved"
