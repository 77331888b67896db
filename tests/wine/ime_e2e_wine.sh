#!/usr/bin/env bash
# quillreel.exe under Wine with a real input method: ibus with mozc reaches
# Wine through XIM. Types かんじ, converts and commits it, then writes the page
# with Loop 1 and Lines 1 through the toolbar and the save dialog and compares
# it byte for byte. Run it inside ime_session.sh, which provides the X server,
# ibus-daemon with mozc in hiragana mode, a fresh HOME and an unprivileged
# user (as root ibus passes the keys untouched):
#
#   ime_session.sh ime_e2e_wine.sh QUILLREEL_EXE
#
# What Wine 8 makes of it (measured with a probe window): GCS_COMPSTR updates
# ｋ, か, かｎ, かんｊ, かんじ and the candidate 感じ, all marked ATTR_INPUT, an
# empty update, then the result 感じ with an empty GCS_RESULTREADSTR and
# WM_IME_ENDCOMPOSITION; every message sent to the window, none posted. In a
# fresh mozc profile the first candidate of かんじ is 感じ.
set -euo pipefail
export PATH=/usr/bin:/bin:/usr/sbin:/sbin${PATH:+:$PATH}

program=$(realpath "${1:?usage: $0 QUILLREEL_EXE}")
readonly settle=0.4 # seconds after every key; mozc answers within ~20 ms
source "$(dirname "$0")/wine_desktop.sh"
[[ -n ${DISPLAY:-} && -n ${IME_SESSION_DIR:-} ]] || wine_desktop_fail "run me through ime_session.sh"
[[ -x /usr/libexec/ibus-x11 ]] || wine_desktop_fail "ibus-x11 is not installed (package ibus)"

workdir=$(mktemp -d "$IME_SESSION_DIR/wine.XXXXXX")
cleanup() {
  local status=$?
  [[ -n ${program_pid:-} ]] && kill "$program_pid" 2>/dev/null
  wine_desktop_stop
  [[ -n ${xim_pid:-} ]] && kill "$xim_pid" 2>/dev/null
  exit "$status"
}
trap cleanup EXIT
fail() {
  echo "ime_e2e_wine: $*" >&2
  [[ -s $workdir/program.log ]] && sed 's/^/  | /' "$workdir/program.log" >&2
  exit 1
}

# ibus's XIM server, for the daemon that the session started.
/usr/libexec/ibus-x11 >"$workdir/ibus-x11.log" 2>&1 &
xim_pid=$!
export XMODIFIERS=@im=ibus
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
# the focus; a key before that never reaches mozc.
sleep 1
source "$(dirname "$0")/../e2e/window_steps.sh"

# The conversion is captured before the memo inserts it: re-synced to the
# empty memo (0, 0), then 感じ is 1 line of 2 characters, caret 2.
keys k a n j i space Return
until_true title_is "1, 2, 2  0, 0, 0" || fail "the caption is \"$(title)\" after the conversion"

# With mozc on, Space on a button would commit a full-width space instead.
ibus engine xkb:us::eng || true
[[ $(ibus engine) == xkb:us::eng ]] || fail "cannot switch ibus to the plain keyboard"
keys Tab Tab 1 Tab 1 Tab Tab space Tab Tab Tab space
dialog_shown() { dialog=$(window_named '^名前を付けて保存$') && [[ -n $dialog ]]; }
until_true dialog_shown || fail "no save dialog"
keys p a g e period h t m l Return
page_saved() { [[ -s page.html ]] && ! dialog_shown; }
until_true page_saved || fail "no page saved"

# Loop 1 and Lines 1: the reading かんじ typed a character a frame, then the
# result for two frames; one post a frame, each of one body line.
line() { printf '%s\r\n' "$1"; }
indent=$'\x81\x40\x81\x40\x81\x40'
name=$'\x96\xbc\x96\xb3\x82\xb5\x82\xb3\x82\xf1' # 名無しさん
header() { line "$1 : <a href=\"mailto:sage\">$name</a> 03/02/11 04:24 ID:???<br>"; }
ka=$'\x82\xa9' n=$'\x82\xf1' ji=$'\x82\xb6' kanji=$'\x8a\xb4\x82\xb6' # か ん じ 感じ
{
  line "<html>"
  line "<head>"
  line "</head>"
  line "<body>"
  header 1; line "$indent$ka<br>"
  header 2; line "$indent$ka$n<br>"
  header 3; line "$indent$ka$n$ji<br>"
  header 4; line "$indent$kanji<br>"
  header 5; line "$indent$kanji<br>"
  line "</body>"
  line "</html>"
} >"$workdir/expected.html"
if ! cmp "$workdir/expected.html" page.html; then
  iconv -f CP932 -t UTF-8 page.html | sed 's/^/  saved | /' >&2 || true
  fail "the saved page differs from the expected one"
fi
echo "ime_e2e_wine: the reading was rebuilt as typed and the page is as expected"
