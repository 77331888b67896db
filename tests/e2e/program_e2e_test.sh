#!/usr/bin/env bash
# The whole program as a user meets it: types a short text with the session's
# input method (ibus-mozc, fcitx5-mozc or ibus-anthy), sets Loop
# and Lines, presses Preview and Save from the keyboard, names the file in the
# save dialog and compares the saved page byte for byte. Run it inside
# ime_session.sh:
#
#   ime_session.sh program_e2e_test.sh QUILLREEL
#
# Set E2E_SCREENSHOTS to a folder to get a screenshot of every stage there.
set -euo pipefail
export LC_ALL=C # the expected page is CP932 bytes, not text of this locale

program=$(realpath "${1:?usage: $0 QUILLREEL}")
readonly settle=0.3 # seconds after every key; mozc answers within ~20 ms
readonly timeout=10 # seconds for anything awaited

fail() {
  echo "program_e2e_test: $*" >&2
  if [[ -s ${workdir:-}/program.log ]]; then sed 's/^/  | /' "$workdir/program.log" >&2; fi
  exit 1
}

[[ -n ${DISPLAY:-} && -n ${IME_SESSION_DIR:-} ]] || fail "run me through ime_session.sh"
for tool in xdotool cmp; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# A bare name typed into the save dialog lands in the program's working folder;
# a typed path would open the dialog's completion popup, which reorders keys.
# The folder stays empty but for the page, so that no name there is offered
# for completion either.
workdir=$(mktemp -d "$IME_SESSION_DIR/program.XXXXXX")
mkdir "$workdir/cwd"
cd "$workdir/cwd"

screenshot() {
  if [[ -n ${E2E_SCREENSHOTS:-} ]]; then import -window root "$E2E_SCREENSHOTS/$1.png"; fi
}

source "$(dirname "$0")/program_start.sh"
program_start "$program" "$workdir/program.log"

source "$(dirname "$0")/window_steps.sh"

# Presses keys that change the entry memo and waits for the caption that the
# change must bring: the line count, last-line length and caret in characters,
# then those of the previous change (a conversion re-syncs the first two to the
# memo without its result).
keys_then_caption() {
  local caption=$1
  shift
  keys "$@"
  until_true title_is "$caption" || fail "the caption is \"$(title)\", not \"$caption\""
}

# かんじ, converted twice to 漢字 and committed: re-synced to the empty memo,
# then 漢字 is 1 line of 2 characters, caret 2.
keys k a n j i
screenshot composing
keys_then_caption "1, 2, 2  0, 0, 0" space space Return
# Enter: the empty last line does not count; caret (4 + 2) / 2 = 3.
keys_then_caption "1, 2, 3  1, 2, 2" Return
# かん converted to 缶 on the second line: re-synced to 1 line of 2 characters.
keys_then_caption "2, 1, 4  1, 2, 3" k a n space Return
# BackSpace takes 缶 off again.
keys_then_caption "1, 2, 3  2, 1, 4" BackSpace
screenshot typed

# With the input method on, Space on a button would commit a full-width space
# instead.
if [[ ${IME_SESSION_IM:-ibus-mozc} == fcitx5-mozc ]]; then
  fcitx5-remote -s keyboard-us || true
  [[ $(fcitx5-remote -n) == keyboard-us ]] || fail "cannot switch fcitx5 to the plain keyboard"
else
  ibus engine xkb:us::eng || true
  [[ $(ibus engine) == xkb:us::eng ]] || fail "cannot switch ibus to the plain keyboard"
fi

# From the memo: Preview, Loop, Lines (Tab selects a field's whole text), Save
# is skipped while disabled, back to the memo, Preview.
keys Tab Tab 1 Tab 2 Tab Tab
screenshot toolbar
keys space
# Preview, Loop, Lines, Save.
keys Tab Tab Tab space

dialog_shown() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$program_pid" --name . 2>/dev/null); do
    [[ $id != "$window" ]] && return 0
  done
  return 1
}
until_true dialog_shown || fail "no save dialog within $timeout s"
screenshot dialog
keys p a g e period h t m l Return
page_saved() { [[ -s page.html ]] && ! dialog_shown; }
until_true page_saved || fail "no page saved within $timeout s"
title_is "1, 2, 3  2, 1, 4" || fail "the caption changed to \"$(title)\" on the toolbar"

# The page of Loop 1 and Lines 2: one post per frame, each post at least two
# body lines, spacers "<br>" making up the rest. Every line ends with CR LF.
line() { printf '%s\r\n' "$1"; }
indent=$'\x81\x40\x81\x40\x81\x40'  # three ideographic spaces before each body line
name=$'\x96\xbc\x96\xb3\x82\xb5\x82\xb3\x82\xf1'  # 名無しさん
header() { line "$1 : <a href=\"mailto:sage\">$name</a> 03/02/11 04:24 ID:???<br>"; }
ka=$'\x82\xa9' n=$'\x82\xf1' ji=$'\x82\xb6'  # か ん じ
kanji=$'\x8a\xbf\x8e\x9a'  # 漢字
kan=$'\x8a\xca'  # 缶, mozc's first candidate for かん
if [[ ${IME_SESSION_IM:-} == ibus-anthy ]]; then kan=$'\x8a\xa5'; fi  # 冠, anthy's
lf=$'\n'  # a new-line entry's line holds one LF byte
expected() {
  line "<html>"
  line "<head>"
  line "</head>"
  line "<body>"
  # Entry 0, かんじ to 漢字: the reading typed one character a frame, then the
  # result for two frames; one body line and one spacer each.
  header 1; line "$indent$ka<br>"; line "<br>"
  header 2; line "$indent$ka$n<br>"; line "<br>"
  header 3; line "$indent$ka$n$ji<br>"; line "<br>"
  header 4; line "$indent$kanji<br>"; line "<br>"
  header 5; line "$indent$kanji<br>"; line "<br>"
  # Entry 1, new line: a second line holding LF; two body lines, no spacer.
  header 6; line "$indent$kanji<br>"; line "$indent$lf<br>"
  # Entry 2, かん to 缶, typed after the LF.
  header 7; line "$indent$kanji<br>"; line "$indent$lf$ka<br>"
  header 8; line "$indent$kanji<br>"; line "$indent$lf$ka$n<br>"
  header 9; line "$indent$kanji<br>"; line "$indent$lf$kan<br>"
  header 10; line "$indent$kanji<br>"; line "$indent$lf$kan<br>"
  # Entry 3, deletion: the last line loses two bytes, the LF stays.
  header 11; line "$indent$kanji<br>"; line "$indent$lf<br>"
  line "</body>"
  line "</html>"
}
expected >"$workdir/expected.html"
if ! cmp "$workdir/expected.html" page.html; then
  diff <(od -c "$workdir/expected.html") <(od -c page.html) | head -40 >&2 || true
  fail "the saved page differs from the expected one"
fi
echo "program_e2e_test: the saved page is as expected"
