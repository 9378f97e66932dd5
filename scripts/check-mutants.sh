#!/usr/bin/env bash
# Our own mutation check: small faults, made on purpose one at a time in a copy of the sources,
# each of which the tests must catch. For every mutant it builds the copy again and runs the
# tests until the first failure; a mutant whose build passes every test has survived. Prints
# each mutant with the test that killed it, and ends with an error when one survived or when a
# mutant's text is no longer found where it should be (the code has moved on: mend the mutant).
# Not part of the test command: it takes about an hour on two cores.
#
#   scripts/check-mutants.sh [scratch folder] [mutant name...]
#
# The scratch folder (default ${TMPDIR:-/tmp}/parumin-mutants) keeps its build between runs.
# PARUMIN_MUTANT_LABELS chooses the test layers (default: every layer that needs no X server,
# the monkey aside); the tests of the unchanged copy must pass first.
set -euo pipefail
# The whole script is read before it runs: editing it during a run changes nothing.
{
repo=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
scratch=$(readlink -f "${1:-${TMPDIR:-/tmp}/parumin-mutants}")
shift || true
labels=${PARUMIN_MUTANT_LABELS:-engine|settings|controls|window|robustness}
jobs=$(nproc)

names=() files=() olds=() news=()
# mutant NAME FILE OLD NEW: OLD must occur exactly once in FILE.
mutant() { names+=("$1"); files+=("$2"); olds+=("$3"); news+=("$4"); }

# ---- The window: places, stacking, lists, focus, the race bars ----
mutant "a digit key moved one pixel right" window/MainLayout.cpp \
  'PARUMIN_SLOT(ColorButton5), {}, 560, 184, 89, 81' 'PARUMIN_SLOT(ColorButton5), {}, 561, 184, 89, 81'
mutant "a label of the summary moved one pixel down" window/MainLayout.cpp \
  'PARUMIN_SLOT(Label13), PARUMIN_SLOT(Panel2), 8, 296,' 'PARUMIN_SLOT(Label13), PARUMIN_SLOT(Panel2), 8, 297,'
mutant "the bonus panel's close button one pixel wider" window/MainLayout.cpp \
  'PARUMIN_SLOT(Button4), PARUMIN_SLOT(Panel7), 384, 328, 113, 25,' \
  'PARUMIN_SLOT(Button4), PARUMIN_SLOT(Panel7), 384, 328, 114, 25,'
mutant "the About box's button one pixel down" window/Unit2.cpp \
  'ok->setGeometry(111, 180, 75, 25);' 'ok->setGeometry(111, 181, 75, 25);'
mutant "the wipe key stacked under the 0 key" window/MainLayout.cpp \
  'PARUMIN_SLOT(ColorButton10), PARUMIN_SLOT(ColorButton11), PARUMIN_SLOT(ColorButton12),' \
  'PARUMIN_SLOT(ColorButton11), PARUMIN_SLOT(ColorButton10), PARUMIN_SLOT(ColorButton12),'
mutant "a list chooses when the mouse is released off its items" controls/Widgets.cpp \
  'if (SelectedIndex() >= 0 && (onItem || SelectedIndex() != m_selectedAtPress)) Chosen();' \
  'if (onItem || SelectedIndex() != m_selectedAtPress) Chosen();'
mutant "a list chooses on a key that moves nothing" controls/Widgets.cpp \
  'if (SelectedIndex() != before && SelectedIndex() >= 0) Chosen();' \
  'if ((SelectedIndex() != before || true) && SelectedIndex() >= 0) Chosen();'
mutant "a focused control hidden while the window is inactive keeps the focus" window/Unit1.cpp \
  $'    GiveUpLostFocus();\n}' $'}'
mutant "a disabled focused key hands the focus to the next control" window/Unit1.cpp \
  '    if (GiveUpLostFocus()) return true;' ''
mutant "the mouse moves the race bars" controls/Widgets.cpp \
  $'    setFocusPolicy(Qt::NoFocus);\n    setAttribute(Qt::WA_TransparentForMouseEvents);\n}\n\nvoid TTrackBar::Show' \
  $'    setFocusPolicy(Qt::NoFocus);\n}\n\nvoid TTrackBar::Show'
mutant "the second operand shows the first" window/Unit1.cpp \
  'c.Label7->SetCaption(screen.SecondOperandText);' 'c.Label7->SetCaption(screen.FirstOperandText);'
mutant "the carrying addition's multiplier shows in the next kind's label" window/Unit1.cpp \
  '{Kind::CarryAddition, &C::ListBox3, &TForm1::ListBox3Click, &C::Label37},' \
  '{Kind::CarryAddition, &C::ListBox3, &TForm1::ListBox3Click, &C::Label38},'
mutant "the fifteen-minute item reads twenty minutes" window/Unit1Menu.cpp \
  '{"N24", "１５ふん", &TForm1::N24Click}' '{"N24", "２０ふん", &TForm1::N24Click}'

# ---- The engine: the rules of the drill ----
mutant "the time-back works at exactly four seconds" engine/DrillEngine.cpp \
  'if (m_state.Elapsed <= kTimeBackSeconds || m_state.TimeBacksLeft <= 0) return;' \
  'if (m_state.Elapsed < kTimeBackSeconds || m_state.TimeBacksLeft <= 0) return;'
mutant "an exact half minute rounds up" engine/DrillEngine.cpp \
  'if (rest > 30 || (rest == 30 && minutes % 2 != 0)) ++minutes;' 'if (rest >= 30) ++minutes;'
mutant "a goal with the time just up still wins" engine/DrillEngine.cpp \
  'if (m_state.Elapsed >= m_state.TimeLimit) return;' 'if (m_state.Elapsed > m_state.TimeLimit) return;'
mutant "a stop keeps the run's points" engine/DrillEngine.cpp \
  'm_state.Points = WrappingAdd(m_state.Points, -std::int64_t{m_state.Solved});' \
  'm_state.Points = WrappingAdd(m_state.Points, 0);'
mutant "a run starts with nineteen time-backs" engine/InitialValues.h \
  'inline constexpr std::int32_t kTimeBacksPerRun = 20;' 'inline constexpr std::int32_t kTimeBacksPerRun = 19;'

# ---- Files and answers, checked from outside ----
# Faults that a round trip through our own reader, or a test typing the drill's own answer key,
# cannot see: the tests compare the written file with literal lines and work the answer out from
# the sum on the screen.
mutant "the sign's key spelt kigo by the writer and the reader alike" engine/settings/Settings.cpp \
  '{"kigou", &StoredSettings::OperatorSign},' '{"kigo", &StoredSettings::OperatorSign},'
mutant "the borrowing subtraction's answer key adds" engine/Kinds.h \
  'Operation::Subtract, DrawBorrowSubtraction}' 'Operation::Add, DrawBorrowSubtraction}'

# ---- The colour button's painting ----
mutant "the focus outline one pixel further in on the left" controls/ColorButtonPaint.cpp \
  'canvas.DrawFocusRect({R.Left + S - 1, R.Top + S - 1,' 'canvas.DrawFocusRect({R.Left + S, R.Top + S - 1,'
mutant "the disabled caption's light copy is not offset" controls/ColorButtonPaint.cpp \
  'DrawCaption(canvas, 1);' 'DrawCaption(canvas, 0);'
mutant "the picture of a right-aligned caption one pixel off the inset" controls/ColorButtonPaint.cpp \
  $'else if (FAlignment == alMiddleRight)\n                left = m;' \
  $'else if (FAlignment == alMiddleRight)\n                left = m + 1;'

# ---- The look and the fixed texts ----
mutant "the 8 key's face in another orange" window/MainLayout.cpp \
  'Hex(0xFF8000), Hex(0x800000)' 'Hex(0xFF8040), Hex(0x800000)'
mutant "the 5 key's caption in white" window/MainLayout.cpp \
  'Hex(0x808000), Hex(0xFFFF00)' 'Hex(0x808000), Hex(0xFFFFFF)'
mutant "the points drawn upright" window/MainLayout.cpp \
  'Hex(0x0000FF), 21, Italic}' 'Hex(0x0000FF), 21, Regular}'
mutant "the verdict in regular weight" window/MainLayout.cpp \
  'Hex(0xFF0000), 24, Bold}' 'Hex(0xFF0000), 24, Regular}'
mutant "the computer's label in white" window/MainLayout.cpp \
  '"ｺﾝﾋﾟｭｰﾀ", kParentColor, Hex(0xFFFF00)' '"ｺﾝﾋﾟｭｰﾀ", kParentColor, Hex(0xFFFFFF)'
mutant "the time-backs left one pixel larger" window/MainLayout.cpp \
  'Hex(0x83BA83), Hex(0xFFFF00), 11}' 'Hex(0x83BA83), Hex(0xFFFF00), 12}'
mutant "the digits drawn smaller" window/MainLayout.cpp \
  'constexpr int kDigitFont = 64;' 'constexpr int kDigitFont = 60;'
mutant "the problem key's caption one pixel smaller" window/MainLayout.cpp \
  '"もんだい", kParentColor, clWindowText, 37}' '"もんだい", kParentColor, clWindowText, 36}'
mutant "the kind title's frame in another teal" window/MainLayout.cpp \
  'PARUMIN_SLOT(Panel5), {}, 32, 16, 337, 73, "", Hex(0x39868C)' \
  'PARUMIN_SLOT(Panel5), {}, 32, 16, 337, 73, "", Hex(0x39968C)'
mutant "a correct answer shows the grimacing face" window/MainLayout.cpp \
  '120, 32, 33, 33, "yattane"' '120, 32, 33, 33, "gaan"'
mutant "the bonus panel's title mistyped" window/MainLayout.cpp \
  '"ボーナスばいりつのせってい"' '"ボーナスばいりつのせってえ"'
mutant "the bonus panel's hint loses its last arrow" window/MainLayout.cpp \
  '"↓リストからえらんだばいりつをクリック↓"' '"↓リストからえらんだばいりつをクリック"'
mutant "a word of the settings summary mistyped" window/MainLayout.cpp \
  'PARUMIN_SLOT(Label15), PARUMIN_SLOT(Panel2), 56, 320, 0, 0, "もん"' \
  'PARUMIN_SLOT(Label15), PARUMIN_SLOT(Panel2), 56, 320, 0, 0, "もの"'
mutant "the About box's comment mistyped" window/Unit2.cpp \
  '"がんばっておべんきょうしてね"' '"がんばっておべんきょうしてれ"'
mutant "an error box without its stop icon" window/Unit1.cpp \
  'QMessageBox::Critical : QMessageBox::NoIcon' 'QMessageBox::NoIcon : QMessageBox::NoIcon'

# ---- Running them ----
selected=("$@")
chosen() {
  [ ${#selected[@]} -eq 0 ] && return 0
  local name
  for name in "${selected[@]}"; do [ "$name" = "$1" ] && return 0; done
  return 1
}

# replace FILE OLD NEW: exactly one occurrence, or a loud failure.
replace() {
  OLD=$2 NEW=$3 perl -0777 -i -pe '
    my ($old, $new) = ($ENV{OLD}, $ENV{NEW});
    my $count = () = /\Q$old\E/g;
    die "found $count times\n" unless $count == 1;
    s/\Q$old\E/$new/;' "$1"
}

src=$scratch/src build=$scratch/build
mkdir -p "$src"
# The copy holds the repository's files as they stand in the working tree.
(cd "$repo" && git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf -) | tar -C "$src" -xf -

# Every mutant's text must be where it should, before an hour goes into building.
missing=0
for i in "${!names[@]}"; do
  chosen "${names[$i]}" || continue
  file=$src/${files[$i]}
  count=$(OLD=${olds[$i]} perl -0777 -ne 'my $n = () = /\Q$ENV{OLD}\E/g; print $n' "$file")
  if [ "$count" != 1 ]; then
    echo "MUTANT TEXT NOT FOUND ($count times in ${files[$i]}): ${names[$i]}" >&2
    missing=1
  fi
done
[ "$missing" -eq 0 ] || exit 2

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARUMIN_BENCHMARKS=OFF \
  -DPARUMIN_REQUIRE_ALL_LAYERS=OFF >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log"; exit 1; }
run_tests() {
  ctest --test-dir "$build" -L "$labels" -E '^Seeds/MonkeyRun' --stop-on-failure -j "$jobs" >"$scratch/tests.log" 2>&1
}
echo "== the unchanged copy (labels: $labels) =="
cmake --build "$build" -j "$jobs" >"$scratch/build.log" 2>&1 || { tail -40 "$scratch/build.log"; exit 1; }
run_tests || { grep -E 'Failed|\*\*\*' "$scratch/tests.log"; echo "the unchanged copy fails its tests" >&2; exit 1; }
echo "$(grep -c 'Test *#' "$scratch/tests.log") tests pass"

survivors=()
for i in "${!names[@]}"; do
  chosen "${names[$i]}" || continue
  file=$src/${files[$i]}
  cp -p "$file" "$scratch/original"
  replace "$file" "${olds[$i]}" "${news[$i]}"
  started=$SECONDS
  if ! cmake --build "$build" -j "$jobs" >"$scratch/build.log" 2>&1; then
    result="DID NOT BUILD (mend the mutant)"
    survivors+=("${names[$i]} (did not build)")
  elif run_tests; then
    result="SURVIVED"
    survivors+=("${names[$i]}")
  else
    killer=$(grep -m1 -E '^[[:space:]]+[0-9]+ - ' "$scratch/tests.log" | sed -E 's/^[[:space:]]+[0-9]+ - //')
    result="killed by ${killer:-a failing test}"
  fi
  cp -p "$scratch/original" "$file"
  touch "$file"
  printf '%-72s %s (%d s)\n' "${names[$i]}" "$result" $((SECONDS - started))
done
cmake --build "$build" -j "$jobs" >"$scratch/build.log" 2>&1 || true

if [ ${#survivors[@]} -gt 0 ]; then
  echo "${#survivors[@]} mutants survived:" >&2
  printf '  %s\n' "${survivors[@]}" >&2
  exit 1
fi
echo "every mutant was killed"
exit
}
