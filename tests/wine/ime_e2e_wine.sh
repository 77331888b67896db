#!/usr/bin/env bash
# quillreel.exe under Wine with a real input method reaching it through XIM:
# ibus-mozc, ibus-anthy or fcitx5-mozc, as IME_SESSION_IM says. Types a
# conversion, a composition committed in parts, a key typed on a candidate
# (which commits it), a candidate of symbols and a katakana conversion, then
# writes the page with Loop 1 and Lines 1 through the toolbar and the save
# dialog and compares it byte for byte with the page of the Linux build's
# readings. Run it inside ime_session.sh with IME_SESSION_XIM=1, which
# provides the X server, the input method in hiragana mode serving XIM and
# listed in XIM_SERVERS before Wine starts, a fresh HOME and an unprivileged
# user (mozc does not run as root):
#
#   IME_SESSION_XIM=1 ime_session.sh ime_e2e_wine.sh QUILLREEL_EXE
#
# What Wine 8 makes of the input methods' messages is in the hook's tests
# (tests/win32/RecordedWineMessages.h). The candidates are those of fresh
# profiles, in this order of typing: mozc learns what was committed.
set -euo pipefail
export PATH=/usr/bin:/bin:/usr/sbin:/sbin${PATH:+:$PATH}

program=$(realpath "${1:?usage: $0 QUILLREEL_EXE}")
readonly settle=0.4 # seconds after every key; mozc answers within ~20 ms
here=$(dirname "$(realpath "$0")")
source "$here/wine_desktop.sh"
[[ -n ${DISPLAY:-} && -n ${IME_SESSION_DIR:-} && -n ${XMODIFIERS:-} ]] ||
  wine_desktop_fail "run me through ime_session.sh with IME_SESSION_XIM=1"
input_method=${IME_SESSION_IM:-ibus-mozc}

workdir=$(mktemp -d "$IME_SESSION_DIR/wine.XXXXXX")
cleanup() {
  local status=$?
  [[ -n ${program_pid:-} ]] && kill "$program_pid" 2>/dev/null
  wine_desktop_stop
  exit "$status"
}
trap cleanup EXIT
fail() {
  echo "ime_e2e_wine: $*" >&2
  [[ -s $workdir/program.log ]] && sed 's/^/  | /' "$workdir/program.log" >&2
  exit 1
}

wine_prefix_start "$workdir"
mkdir "$workdir/cwd"
cd "$workdir/cwd"
wine "$program" >"$workdir/program.log" 2>&1 &
program_pid=$!

window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
main_window_shown() { window=$(window_named '^Quillreel$') && [[ -n $window ]]; }
timeout=30 until_true main_window_shown || fail "no main window"
xdotool windowfocus --sync "$window"
# Wine opens its input context on the X input method once the window has
# the focus; a key before that never reaches the input method.
sleep 1
source "$here/../e2e/window_steps.sh"

# Each composition's keys and the conversions that the Linux build records
# for them, reading and result: typed one after the other into one line.
conversions=()
committed=""
# Types the keys and waits until the caption shows the line grown by the
# results: the capture re-syncs to the memo before each result is inserted.
type_composition() {
  local keys_of_it=$1 pair
  shift
  # shellcheck disable=SC2086 # the keys are words
  keys $keys_of_it
  for pair in "$@"; do
    conversions+=("$pair")
    committed+=${pair#*=}
  done
  local chars=${#committed}
  caption_grown() { [[ $(title) == "1, $chars, $chars "* ]]; }
  until_true caption_grown || fail "the caption is \"$(title)\" after $keys_of_it"
}

type_composition "k a n j i space Return" "かんじ=感じ"
if [[ $input_method == ibus-anthy ]]; then
  # In three parts: anthy's 強は, いい, 天気.
  type_composition "k y o u h a i i t e n k i space Control_L+Down Control_L+Down Return" \
    "きょうは=強は" "いい=いい" "てんき=天気"
else
  # In two parts: mozc's second Ctrl+Down would commit all of the rest.
  type_composition "k y o u h a i i t e n k i space Control_L+Down Return" \
    "きょうは=今日は" "いいてんき=いい天気"
fi
# w on the second candidate commits it and starts を; k on the first, か.
type_composition "k a n j i space space w o Return" "かんじ=漢字" "を=を"
type_composition "k a n j i space k a Return" "かんじ=漢字" "か=か"
if [[ $input_method == ibus-anthy ]]; then
  type_composition "k a k k o space space space space Return" "かっこ=各個"
else
  # The fourth candidate of かっこ is （）, made of symbols alone.
  type_composition "k a k k o space space space space Return" "かっこ=（）"
fi
type_composition "k a k k o space F7 Return" "かっこ=カッコ"

# With the input method on, Space on a button would commit a full-width
# space instead.
if [[ $input_method == fcitx5-mozc ]]; then
  fcitx5-remote -s keyboard-us || true
  [[ $(fcitx5-remote -n) == keyboard-us ]] || fail "cannot switch fcitx5 to the plain keyboard"
else
  ibus engine xkb:us::eng || true
  [[ $(ibus engine) == xkb:us::eng ]] || fail "cannot switch ibus to the plain keyboard"
fi
keys Tab Tab 1 Tab 1 Tab Tab space Tab Tab Tab space
dialog_shown() { dialog=$(window_named '^名前を付けて保存$') && [[ -n $dialog ]]; }
until_true dialog_shown || fail "no save dialog"
keys p a g e period h t m l Return
page_saved() { [[ -s page.html ]] && ! dialog_shown; }
until_true page_saved || fail "no page saved"

# Loop 1 and Lines 1: every reading typed a character a frame after the
# results before it, then its result for two frames; one post a frame, each
# of one body line. Written as text, then in CP932.
post=0
frame() {
  post=$((post + 1))
  printf '%s : <a href="mailto:sage">名無しさん</a> 03/02/11 04:24 ID:???<br>\r\n' "$post"
  printf '　　　%s<br>\r\n' "$1"
}
{
  printf '<html>\r\n<head>\r\n</head>\r\n<body>\r\n'
  before=""
  for pair in "${conversions[@]}"; do
    reading=${pair%%=*} result=${pair#*=}
    for ((i = 1; i <= ${#reading}; i++)); do frame "$before${reading:0:i}"; done
    frame "$before$result"
    frame "$before$result"
    before+=$result
  done
  printf '</body>\r\n</html>\r\n'
} | iconv -f UTF-8 -t CP932 >"$workdir/expected.html"
if ! cmp "$workdir/expected.html" page.html; then
  diff <(iconv -f CP932 -t UTF-8 "$workdir/expected.html") <(iconv -f CP932 -t UTF-8 page.html) |
    sed 's/^/  | /' >&2 || true
  fail "the saved page differs from the expected one"
fi
echo "ime_e2e_wine: $input_method: the readings are the Linux build's and the page is as expected"
