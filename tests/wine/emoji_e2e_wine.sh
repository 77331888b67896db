#!/usr/bin/env bash
# quillreel.exe under Wine with ibus and mozc reaching it through XIM: emoji
# from mozc's candidates in the memo, the caret stepped over one with Left and
# a kana typed before it, then one deleted with BackSpace and one with Delete.
# Every caption must count each emoji as its character reference (9 bytes),
# never as two halves; the page is written with Loop 1 and Lines 1 and
# compared byte for byte. Run it inside ime_session.sh with IME_SESSION_XIM=1:
#
#   IME_SESSION_XIM=1 ime_session.sh emoji_e2e_wine.sh QUILLREEL_EXE
#
# Before the memo kept its caret off the middle of a pair, Left stopped
# between 😍's halves and て split it: caption 1, 19, 15 (each half a
# reference of 8 bytes).
set -euo pipefail
export PATH=/usr/bin:/bin:/usr/sbin:/sbin${PATH:+:$PATH}

program=$(realpath "${1:?usage: $0 QUILLREEL_EXE}")
readonly settle=0.4 # seconds after every key; mozc answers within ~20 ms
here=$(dirname "$(realpath "$0")")
source "$here/wine_desktop.sh"
[[ ${IME_SESSION_IM:-} == ibus-mozc ]] || wine_desktop_fail "IME_SESSION_IM is not ibus-mozc"
input_method=ibus-mozc

wine_ime_program_start "$program"
source "$here/../e2e/window_steps.sh"
source "$here/../e2e/conversion_steps.sh"

# Keys, then the caption they must leave.
step() {
  local caption=$1
  shift
  keys "$@"
  until_true title_is "$caption" || fail "the caption is \"$(title)\" after $*, not \"$caption\""
}
# 🍣 is the 7th candidate of すし and 😍 the 10th of はーと in a fresh profile.
step "1, 4, 4  0, 0, 0" s u s i space space space space space space space Return
step "1, 10, 10  1, 4, 4" g a d a i s u k i d a Return
step "1, 15, 15  1, 10, 10" h a minus t o space space space space space space space space space space Return
# て before 😍: 9 + 12 + 2 bytes before the caret.
step "1, 16, 11  1, 15, 15" Left t e Return
step "1, 11, 11  1, 16, 11" Right BackSpace
step "1, 7, 0  1, 11, 11" Home Delete
plain_keyboard
# From the memo: Preview, Loop, Lines, back to the memo, Preview; then Save.
keys Tab Tab 1 Tab 1 Tab Tab space Tab Tab Tab space
until_true save_dialog_shown || fail "no save dialog"
keys p a g e period h t m l Return
page_saved() { [[ -s page.html ]] && ! save_dialog_shown; }
until_true page_saved || fail "no page saved"

# Loop 1 and Lines 1: one post a frame, each of one body line. The replay
# writes at the end of the text: て after 😍, and each deletion takes the
# last character off, て and then 😍's reference whole.
post=0
frame() {
  post=$((post + 1))
  printf '%s : <a href="mailto:sage">名無しさん</a> 03/02/11 04:24 ID:???<br>\r\n' "$post"
  printf '　　　%s<br>\r\n' "$1"
}
typed() {
  local before=$1 reading=$2 result=$3 i
  for ((i = 1; i <= ${#reading}; i++)); do frame "$before${reading:0:i}"; done
  frame "$before$result"
  frame "$before$result"
}
sushi='&#x1F363;' heart='&#x1F60D;'
{
  printf '<html>\r\n<head>\r\n</head>\r\n<body>\r\n'
  typed "" すし "$sushi"
  typed "$sushi" がだいすきだ がだいすきだ
  typed "${sushi}がだいすきだ" はーと "$heart"
  typed "${sushi}がだいすきだ$heart" て て
  frame "${sushi}がだいすきだ$heart"
  frame "${sushi}がだいすきだ"
  printf '</body>\r\n</html>\r\n'
} | iconv -f UTF-8 -t CP932 >"$workdir/expected.html"
if ! cmp "$workdir/expected.html" page.html; then
  diff <(iconv -f CP932 -t UTF-8 "$workdir/expected.html") <(iconv -f CP932 -t UTF-8 page.html) |
    sed 's/^/  | /' >&2 || true
  fail "the saved page differs from the expected one"
fi
echo "emoji_e2e_wine: every caption counts whole emoji, and the page is as expected"
