#!/usr/bin/env bash
# quillreel.exe under Wine with a real input method, reached through XIM:
# ibus with mozc (ibus-x11) or fcitx5 with mozc (its own XIM server, on the
# spot), as IME_SESSION_IM says. Types かんじ and leaves it composing, clicks
# into the Loop field, clicks back into the memo and types て with Return:
# かんじ must be committed in the memo where it was typed, and て must start a
# composition of its own. Then it writes the page with Loop as it stands, 3,
# and Lines 1, and compares it byte for byte. Run it inside ime_session.sh,
# which starts the input method's XIM server:
#
#   IME_SESSION_XIM=1 ime_session.sh focus_e2e_wine.sh QUILLREEL_EXE
#
# What Wine 8 does with a composition left open (measured, WINEDEBUG=+imm,+xim,
# +edit): the click moves the focus and nothing more, and the next keys carry
# the composition on in the Loop field. Told to complete it on WM_KILLFOCUS,
# Wine commits its own copy of the composition, sends the messages to the
# window that has the focus already, and leaves the X input method composing.
# The program hands those messages to the memo, then has Wine reset the X
# input context of the main window. After the click, from the X event queue,
# ibus empties and ends its composition and commits かんじ once more, which the
# program drops; fcitx5 empties and ends it and commits nothing.
set -euo pipefail
export PATH=/usr/bin:/bin:/usr/sbin:/sbin${PATH:+:$PATH}

program=$(realpath "${1:?usage: $0 QUILLREEL_EXE}")
readonly settle=0.4 # seconds after every key or click
here=$(dirname "$(realpath "$0")")
source "$here/wine_desktop.sh"

case ${IME_SESSION_IM:-} in
  ibus-mozc)
    plain_keyboard() { ibus engine xkb:us::eng && [[ $(ibus engine) == xkb:us::eng ]]; }
    ;;
  fcitx5-mozc)
    plain_keyboard() { fcitx5-remote -s keyboard-us && [[ $(fcitx5-remote -n) == keyboard-us ]]; }
    ;;
  *) wine_desktop_fail "IME_SESSION_IM is ${IME_SESSION_IM:-unset}, not ibus-mozc or fcitx5-mozc" ;;
esac
wine_ime_program_start "$program"
source "$here/../e2e/window_steps.sh"

# A point of the client area, for a click: Wine draws the frame itself
# (Managed=N) and the X window holds it: a border of 4 pixels all round and a
# caption of 19 (as a screenshot shows), so the client area starts at 4, 23.
click_client() {
  xdotool mousemove --window "$window" $((4 + $1)) $((23 + $2)) click 1
  sleep "$settle"
}

keys k a n j i
until_true title_is "Quillreel" || fail "the composition changed the memo: \"$(title)\""
# Into the Loop field (40, 8, 33 x 20 in the toolbar at the top left).
click_client 56 18
# かんじ is committed in the memo: 1 line of 3 characters, caret 3, the
# trackers re-synced to the empty memo before it.
until_true title_is "1, 3, 3  0, 0, 0" || fail "the caption is \"$(title)\" after the click"
# Back into the memo, below its one line: the caret goes to its end.
click_client 200 200
keys t e Return
until_true title_is "1, 4, 4  1, 3, 3" || fail "the caption is \"$(title)\" after て"

# With mozc on, Space on a button would commit a full-width space instead.
plain_keyboard || fail "cannot switch $IME_SESSION_IM to the plain keyboard"
# Preview, Loop (kept), Lines 1, Save skipped, back to the memo, Preview.
keys Tab Tab Tab 1 Tab Tab space
# From Preview: Loop, Lines, Save.
keys Tab Tab Tab space
until_true save_dialog_shown || fail "no save dialog: Loop did not keep its 3, or Preview failed"
keys p a g e period h t m l Return
page_saved() { [[ -s page.html ]] && ! save_dialog_shown; }
until_true page_saved || fail "no page saved"

# Loop 3 and Lines 1: かんじ typed a character a frame and committed as it
# stood, two frames; then て typed and committed, two frames. Three posts a
# frame, each of one body line.
line() { printf '%s\r\n' "$1"; }
indent=$'\x81\x40\x81\x40\x81\x40'
name=$'\x96\xbc\x96\xb3\x82\xb5\x82\xb3\x82\xf1' # 名無しさん
post=0
frame() {
  local i
  for ((i = 0; i < 3; i++)); do
    post=$((post + 1))
    line "$post : <a href=\"mailto:sage\">$name</a> 03/02/11 04:24 ID:???<br>"
    line "$indent$1<br>"
  done
}
ka=$'\x82\xa9' n=$'\x82\xf1' ji=$'\x82\xb6' te=$'\x82\xc4' # か ん じ て
{
  line "<html>"
  line "<head>"
  line "</head>"
  line "<body>"
  frame "$ka"
  frame "$ka$n"
  frame "$ka$n$ji"
  frame "$ka$n$ji"
  frame "$ka$n$ji"
  frame "$ka$n$ji$te"
  frame "$ka$n$ji$te"
  frame "$ka$n$ji$te"
  line "</body>"
  line "</html>"
} >"$workdir/expected.html"
if ! cmp "$workdir/expected.html" page.html; then
  iconv -f CP932 -t UTF-8 page.html | sed 's/^/  saved | /' >&2 || true
  fail "the saved page differs from the expected one"
fi
echo "focus_e2e_wine: かんじ was committed in the memo where it was typed, and Loop kept its 3"
